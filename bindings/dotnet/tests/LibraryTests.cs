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

  // The structs as this assembly lays them out, against the layout docs/c-api.md gives, which
  // its own test compiles against vorn.h (the listing VORN_C_LAYOUT: "vorn_attr 28",
  // "vorn_attr.flags 24"). Each C struct is NativeName or Name here (vorn_read_report is
  // NativeReadReport, vorn_attr is Attr), with the same fields in the same order, named alike
  // but for case and underscores. The guide gives the offsets of 64-bit machines.
  static void Layout() {
    string listing = Environment.GetEnvironmentVariable("VORN_C_LAYOUT");
    Check(!string.IsNullOrEmpty(listing) && File.Exists(listing), "no layout listing: VORN_C_LAYOUT");
    if (string.IsNullOrEmpty(listing) || !File.Exists(listing) || IntPtr.Size != 8) return;
    var sizes = new SortedDictionary<string, int>();
    var offsets = new SortedDictionary<string, List<KeyValuePair<string, int>>>();
    foreach (string line in File.ReadAllLines(listing)) {
      string[] parts = line.Split(' ');
      string[] name = parts[0].Split('.');
      int value = int.Parse(parts[1]);
      if (name.Length == 1) {
        sizes[name[0]] = value;
      } else {
        if (!offsets.ContainsKey(name[0])) offsets[name[0]] = new List<KeyValuePair<string, int>>();
        offsets[name[0]].Add(new KeyValuePair<string, int>(name[1], value));
      }
    }
    Check(offsets.Count > 10, "only " + offsets.Count + " structs listed");
    Func<string, string> plain = n => n.Replace("_", "").ToLowerInvariant();
    Assembly assembly = typeof(Model).Assembly;
    foreach (var s in offsets) {
      string title = "";
      foreach (string word in s.Key.Substring("vorn_".Length).Split('_'))
        title += char.ToUpperInvariant(word[0]) + word.Substring(1);
      Type type = assembly.GetType("Vorn.Native" + title) ?? assembly.GetType("Vorn." + title);
      Check(type != null, s.Key + " has no struct Native" + title + " or " + title);
      if (type == null) continue;
      if (sizes.ContainsKey(s.Key)) Equal(sizes[s.Key], Marshal.SizeOf(type), s.Key + " in bytes");
      FieldInfo[] fields = type.GetFields(BindingFlags.Instance | BindingFlags.Public |
                                          BindingFlags.NonPublic);
      EqualItems(s.Value.ConvertAll(f => plain(f.Key)),
                 Array.ConvertAll(fields, f => plain(f.Name)), s.Key + "'s fields");
      foreach (var f in s.Value) {
        FieldInfo field = Array.Find(fields, x => plain(x.Name) == plain(f.Key));
        if (field != null)
          Equal(f.Value, (int)Marshal.OffsetOf(type, field.Name), s.Key + "." + f.Key + "'s offset");
      }
    }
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
