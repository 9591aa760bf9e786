// Reading a model: from a file or bytes into a new model, or again into one a tool has set up
// (its thread limit and progress handler stay), and the report of the read with its words.
using System;

namespace Vorn {

public sealed partial class Model {
  /// <summary>Reads the file at path into a new model (UTF-8 or UTF-16 with a byte-order mark,
  /// else the ANSI code page). A text that is no exchange file reads as a model without entries:
  /// <see cref="ReadReport.Recognised"/> tells it apart.</summary>
  /// <exception cref="VornReadException">The file could not be read or decoded; the message
  /// names it and why: "JWC_TEMP.TXT: no such file".</exception>
  public static Model Read(string path) {
    return Made(m => m.ReadFile(path));
  }

  /// <summary>Reads the bytes, as they would stand in a file, into a new model.</summary>
  /// <exception cref="VornReadException">The bytes could not be decoded.</exception>
  public static Model FromBytes(byte[] bytes) {
    return Made(m => m.ReadBytes(bytes));
  }

  /// <summary>Reads the file at path into this model, which is emptied first (see
  /// <see cref="Read"/>); its <see cref="MaxThreads"/> and <see cref="Progress"/> handlers
  /// stay. Entry objects taken before no longer serve.</summary>
  /// <exception cref="VornReadException">The file could not be read or decoded: the model is
  /// empty.</exception>
  public ReadReport ReadFile(string path) {
    Carried.Path(path, nameof(path));
    lock (sync) {
      var report = NativeMethods.NewReadReport();
      int status = NativeMethods.vorn_read_file(H, path, ref report);
      return Loaded(status, report, path);
    }
  }

  /// <summary>Reads the bytes, as they would stand in a file, into this model, which is emptied
  /// first (see <see cref="ReadFile"/>).</summary>
  /// <exception cref="VornReadException">The bytes could not be decoded: the model is
  /// empty.</exception>
  public unsafe ReadReport ReadBytes(byte[] bytes) {
    if (bytes == null) throw new ArgumentNullException(nameof(bytes));
    lock (sync) {
      var report = NativeMethods.NewReadReport();
      int status;
      fixed (byte* p = bytes) status = NativeMethods.vorn_read_bytes(H, p, bytes.Length, ref report);
      return Loaded(status, report, null);
    }
  }

  /// <summary>The report of the model's last read; null for a model never read.</summary>
  public ReadReport ReadReport { get; private set; }

  // After a read of the file at path (null for bytes): the model holds what the library read,
  // nothing after a failure, which throws with the file's name and the library's words for why.
  ReadReport Loaded(int status, NativeReadReport native, string path) {
    bool failed = status != NativeMethods.Ok;
    Exception failure = failed && status != NativeMethods.ERead ? Failure(status) : null;
    Renumbered(true);
    var texts = new ReadTexts {NulCut = Text(NativeMethods.vorn_nul_cut_text),
                               BadNumbers = Text(NativeMethods.vorn_bad_number_text),
                               Ignored = Text(NativeMethods.vorn_ignored_text)};
    ReadReport = new ReadReport(native, texts);
    ProgressDone();
    if (failure != null) throw failure;
    if (failed)
      throw new VornReadException((path ?? "the bytes") + ": " + ReadReport.StatusText, ReadReport, path);
    return ReadReport;
  }

  // A new model, made by f; disposed again when f throws.
  static Model Made(Action<Model> f) {
    var model = new Model();
    try {
      f(model);
    } catch {
      model.Dispose();
      throw;
    }
    return model;
  }
}

}  // namespace Vorn
