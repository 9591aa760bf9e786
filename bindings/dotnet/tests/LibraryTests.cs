// The drawing's settings, the library's names and versions, the 2.5D text job, disposal, the
// layout of the structs and the declarations of every call of vorn.h.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text.RegularExpressions;
using Vorn;

static partial class Tests {
  static void SettingsAndNames() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      Settings s = m.Settings;
      // As the first "lg", "ly", "lc", "lt", "lw" and "cn" lines of the file give them.
      var expected = new[] {
        new {What = "layer group", Expected = 1, Actual = s.LayerGroup},
        new {What = "layer", Expected = 2, Actual = s.Layer},
        new {What = "colour", Expected = 3, Actual = s.Colour},
        new {What = "line type", Expected = 2, Actual = s.LineType},
        new {What = "width", Expected = 4, Actual = s.Width},
        new {What = "size kind", Expected = 1, Actual = s.SizeKind},
      };
      foreach (var c in expected) Equal(c.Expected, c.Actual, "current " + c.What);
      Equal(Encoding.Utf8, s.EncodingRead, "encoding read");
      Equal(Encoding.Utf8, s.EncodingWritten, "encoding written");
      Equal("<ＭＳ 明朝>", m.CurrentFont, "current font");
      // The file gives no size table: the defaults.
      TextSize size = m.SizeTable(1);
      Equal(3.0, size.Width, "width of size 1");
      Equal(2, size.Colour, "colour of size 1");
      foreach (int sizeKind in new[] {0, 11}) {
        var e = Throws<VornException>(() => m.SizeTable(sizeKind), "size kind " + sizeKind);
        if (e != null) Equal(Status.Argument, e.Status, "size kind " + sizeKind);
      }

      m.OutputEncoding = Encoding.Ansi;
      Equal(Encoding.Ansi, m.OutputEncoding, "encoding written, set");
      var utf16 = Throws<VornException>(() => m.OutputEncoding = Encoding.Utf16LE, "writing UTF-16");
      if (utf16 != null) Equal(Status.Argument, utf16.Status, "writing UTF-16");
      Check(m.Json().Contains("日本語 テキスト"), "the JSON lacks a text's content");
    }
    using (Model m = Model.FromBytes(System.Text.Encoding.UTF8.GetBytes("\uFEFFlg2\r\nly3\r\nlyn 通り芯\r\n"))) {
      Equal(" 通り芯", m.LayerName(2, 3), "a layer's name, with the blank after \"lyn\"");
      Equal("", m.LayerName(0, 0), "a layer without a name");
    }

    Equal(typeof(Model).Assembly.GetName().Version.ToString(), Library.Version,
          "the library's version against the assembly's");
    Check(Library.InterfaceVersion >= Library.RequiredInterfaceVersion, "the library is too old");
    Equal("SolidG", Library.KindName(Kind.SolidG), "a kind's name");
    Equal("LineShape", Library.RuleName(Rule.LineShape), "a rule's name");
    Throws<ArgumentOutOfRangeException>(() => Library.KindName((Kind)16), "kind 16's name");
    Throws<ArgumentOutOfRangeException>(() => Library.RuleName((Rule)14), "rule 14's name");
  }

  static void TextJob() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      EqualItems(new[] {"1.2,3.4V"}, m.ListTexts(), "the 2.5D texts");
      EqualItems(new[] {"1.2,3.4V"}, m.PreviewTexts(new bool[0]), "the preview of none");
      EqualItems(new[] {"1200,3400V"}, m.PreviewTexts(new[] {true}), "the preview of the text");
      m.ConvertTexts(new[] {true});
      Equal("1200,3400V", m[5].Content, "the text converted");
    }
  }

  static void Dispose() {
    Model m = Model.Read(Fixture(EveryKind));
    Entry e = m[5];
    Equal(Kind.Text, e.Kind, "the entry before the model was disposed");
    Model.Enumerator walk = m.GetEnumerator();
    walk.MoveNext();
    m.Dispose();
    m.Dispose();
    var uses = new Dictionary<string, Action> {
      {"Count", () => { int n = m.Count; }},
      {"an entry", () => { Entry x = m[0]; }},
      {"a walk", () => { foreach (Entry x in m) {} }},
      {"a walk begun before", () => walk.MoveNext()},
      {"an entry's kind", () => { Kind k = e.Kind; }},
      {"an entry's geometry", () => { double[] g = e.Geometry; }},
      {"an entry's content", () => { string c = e.Content; }},
      {"setting a name", () => e["x1"] = 1},
      {"setting an attribute", () => e.Colour = 1},
      {"the bulk numbers", () => m.Numbers(Kind.Line)},
      {"a write-back", () => m.WriteBytes()},
      {"a pending attribute", () => m.Pending.SetLayer(1)},
      {"a transform", () => m.Transform(Matrix.Identity)},
    };
    foreach (var use in uses) Throws<ObjectDisposedException>(use.Value, use.Key + " after Dispose");
  }

  // The structs as this assembly lays them out, against their sizes in C (docs/c-api.md).
  static void Layout() {
    var sizes = new[] {
      new {Type = typeof(NativeReadReport), Size = 128},
      new {Type = typeof(NativeWriteOptions), Size = 40},
      new {Type = typeof(NativeWriteReport), Size = 200},
      new {Type = typeof(NativeChange), Size = 16 + 3 * IntPtr.Size},
      new {Type = typeof(NativeTransformReport), Size = 124},
      new {Type = typeof(NativeSettings), Size = 64 + 2 * IntPtr.Size},
      new {Type = typeof(NativeTextSize), Size = 32},
      new {Type = typeof(NativeFieldInfo), Size = 16 + IntPtr.Size},
      new {Type = typeof(Attr), Size = 28},
      new {Type = typeof(Matrix), Size = 48},
      new {Type = typeof(NativeExtents), Size = 40},
      new {Type = typeof(NativeRenderOptions), Size = 16},
      new {Type = typeof(NativeDiffReport), Size = 24},
      new {Type = typeof(NativeDiffEntry), Size = 24},
    };
    foreach (var c in sizes) Equal(c.Size, Marshal.SizeOf(c.Type), c.Type.Name + " in bytes");
  }

  // Every call vorn.h declares is declared for the assembly, and nothing else; each one is
  // found in the library.
  static void Declarations() {
    string header = File.ReadAllText(Path.Combine(root, "capi", "vorn.h"));
    var declared = new SortedSet<string>();
    // "VORN_API <type> vorn_name(" or, for the version-1 init functions, "VORN_API void(vorn_name)(".
    foreach (Match match in Regex.Matches(header, @"VORN_API[^;(]*?\(?(vorn_\w+)\)?\("))
      declared.Add(match.Groups[1].Value);
    Check(declared.Count > 60, "only " + declared.Count + " calls found in vorn.h");

    Type native = typeof(Model).Assembly.GetType("Vorn.NativeMethods", true);
    var imported = new SortedSet<string>();
    foreach (MethodInfo method in native.GetMethods(BindingFlags.Static | BindingFlags.Public |
                                                    BindingFlags.NonPublic)) {
      var import = (DllImportAttribute)Attribute.GetCustomAttribute(method, typeof(DllImportAttribute));
      if (import == null) continue;
      Equal("vorn", import.Value, method.Name + "'s library");
      imported.Add(import.EntryPoint ?? method.Name);
      try {
        Marshal.Prelink(method);
      } catch (Exception e) {
        Fail(method.Name + " is not in the library: " + e.Message);
      }
    }
    var missing = new SortedSet<string>(declared);
    missing.ExceptWith(imported);
    var unknown = new SortedSet<string>(imported);
    unknown.ExceptWith(declared);
    EqualItems(new string[0], missing, "calls of vorn.h that NativeMethods lacks");
    EqualItems(new string[0], unknown, "calls of NativeMethods that vorn.h lacks");
  }
}
