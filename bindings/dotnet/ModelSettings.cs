// The host's settings as the file gave them, the output encoding, and the 2.5D text job.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

public sealed partial class Model {
  // ---- Drawing settings

  /// <summary>The host's current settings as the file gave them, and the encodings.</summary>
  public Settings Settings {
    get {
      lock (sync) {
        var s = NativeMethods.NewSettings();
        Check(NativeMethods.vorn_get_settings(H, ref s));
        return new Settings(s);
      }
    }
  }

  /// <summary>The current font name as the file gave it first; "" when it gave none.</summary>
  public string CurrentFont {
    get {
      lock (sync) {
        IntPtr font;
        Check(NativeMethods.vorn_current_font(H, out font));
        return Utf8.DecodeEnded(font);
      }
    }
  }

  /// <summary>Size kind 1..10 of the size table, as the file gave it (the defaults where it
  /// gave none).</summary>
  /// <exception cref="VornException">Another size kind (<see cref="Status.Argument"/>).</exception>
  public TextSize SizeTable(int sizeKind) {
    lock (sync) {
      NativeTextSize size;
      Check(NativeMethods.vorn_size_table(H, sizeKind, out size));
      return new TextSize(size);
    }
  }

  /// <summary>The name of layer 0..15 of layer group 0..15 as the file gave it; "" when it
  /// gave none.</summary>
  public string LayerName(int group, int layer) {
    lock (sync) {
      IntPtr name;
      Check(NativeMethods.vorn_layer_name(H, group, layer, out name));
      return Utf8.DecodeEnded(name);
    }
  }

  /// <summary>The encoding a write-back writes: <see cref="Encoding.Ansi"/> or
  /// <see cref="Encoding.Utf8"/>. A read sets it to UTF-8 for a UTF-8 file and to ANSI for
  /// any other.</summary>
  public Encoding OutputEncoding {
    get { return Settings.EncodingWritten; }
    set {
      lock (sync) Check(NativeMethods.vorn_set_output_encoding(H, (int)value));
    }
  }
  /// <summary>Where the encoding a write-back writes (<see cref="OutputEncoding"/>) cannot hold
  /// the text as it stands: the index of the first character it lacks, a control character
  /// (below U+0020) included, or -1 when it holds them all. Code page 932 is judged by the table
  /// the library writes with.</summary>
  public unsafe int FirstNotHeld(string text) {
    if (text == null) throw new ArgumentNullException(nameof(text));
    // The library reads a text up to its NUL, a control character, which is the first one not
    // held when all before it are.
    int nul = text.IndexOf('\0');
    byte[] bytes = Utf8.Ended(nul < 0 ? text : text.Substring(0, nul));
    int offset;
    lock (sync) {
      fixed (byte* p = bytes) Check(NativeMethods.vorn_first_not_held(H, p, out offset));
    }
    return offset < 0 ? nul : System.Text.Encoding.UTF8.GetCharCount(bytes, 0, offset);
  }
  // ---- The 2.5D text job

  /// <summary>The 2.5D texts, in reading order, as stored.</summary>
  public IReadOnlyList<string> ListTexts() {
    lock (sync) {
      int n;
      IntPtr items;
      long size;
      Check(NativeMethods.vorn_list_texts(H, out n, out items, out size));
      return Utf8.Split(items, size, n);
    }
  }

  /// <summary>The preview of the listed texts: converted where selected, unchanged elsewhere,
  /// a full-width space where the result is empty. Missing flags count as not selected.</summary>
  public unsafe IReadOnlyList<string> PreviewTexts(IEnumerable<bool> selected) {
    lock (sync) {
      byte[] flags = Flags(selected);
      int n;
      IntPtr items;
      long size;
      fixed (byte* p = flags) {
        Check(NativeMethods.vorn_preview_texts(H, p, flags.Length, out n, out items, out size));
      }
      return Utf8.Split(items, size, n);
    }
  }

  /// <summary>Converts, in the model, the listed 2.5D texts that are selected.</summary>
  public unsafe void ConvertTexts(IEnumerable<bool> selected) {
    lock (sync) {
      byte[] flags = Flags(selected);
      fixed (byte* p = flags) Check(NativeMethods.vorn_convert_texts(H, p, flags.Length));
      Changed();
    }
  }

  static byte[] Flags(IEnumerable<bool> selected) {
    if (selected == null) throw new ArgumentNullException(nameof(selected));
    var flags = new List<byte>();
    foreach (bool on in selected) flags.Add(on ? (byte)1 : (byte)0);
    return flags.ToArray();
  }
}

}  // namespace Vorn
