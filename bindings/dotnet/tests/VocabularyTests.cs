// One vocabulary with vorn.h: every enumeration of the assembly holds the codes of its family of
// macros, the same members with the same values, each named as its macro's suffix in
// PascalCase; every family of codes in the header has its enumeration; and the counts the
// assembly sizes its arrays by are the header's.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text.RegularExpressions;
using Vorn;

static partial class Tests {
  // Each enumeration and the prefix of its macros. The kinds have none: they are the macros of
  // the header's section of entity kinds. Status.Ok is VORN_OK beside the VORN_E_ codes.
  static readonly Dictionary<Type, string> MacroFamilies = new Dictionary<Type, string> {
    {typeof(Status), "VORN_E_"},           {typeof(Kind), ""},
    {typeof(Encoding), "VORN_ENCODING_"},  {typeof(ReadStatus), "VORN_READ_"},
    {typeof(TextField), "VORN_FIELD_"},    {typeof(Role), "VORN_ROLE_"},
    {typeof(SaveFailure), "VORN_SAVE_"},   {typeof(Rule), "VORN_RULE_"},
    {typeof(ChangeRule), "VORN_CHANGE_"},  {typeof(Risk), "VORN_RISK_"},
    {typeof(Polylines), "VORN_POLYLINES_"}, {typeof(Background), "VORN_BACKGROUND_"},
    {typeof(DiffChange), "VORN_DIFF_"},    {typeof(Work), "VORN_WORK_"},
  };
  // The mode of the A_ setters is described in words, without macros.
  static readonly Type[] WithoutMacros = {typeof(NumberMode)};
  // The numbers of the header that are no codes: sizes and counts, which the assembly holds in
  // NativeMethods (the interface version it uses is its own).
  static readonly Dictionary<string, int> Sizes = new Dictionary<string, int> {
    {"VORN_LISTED", NativeMethods.Listed},         {"VORN_GEOMETRY_MAX", NativeMethods.GeometryMax},
    {"VORN_RULE_COUNT", NativeMethods.RuleCount},  {"VORN_CHANGE_COUNT", NativeMethods.ChangeRuleCount},
    {"VORN_RISK_COUNT", NativeMethods.RiskCount},  {"VORN_INTERFACE_VERSION", -1},
  };

  static void Vocabulary() {
    string header = File.ReadAllText(Path.Combine(root, "capi", "vorn.h"));
    var macros = new Dictionary<string, int>();
    foreach (Match m in Regex.Matches(header, @"^#define (VORN_[A-Z0-9_]+) (-?\d+)\b", RegexOptions.Multiline))
      macros.Add(m.Groups[1].Value, int.Parse(m.Groups[2].Value));
    Check(macros.Count > 100, "only " + macros.Count + " numeric macros found in vorn.h");
    int kindsAt = header.IndexOf("/* ---- Entity kinds"), kindsEnd = header.IndexOf("/* ----", kindsAt + 1);
    var kinds = new HashSet<string>();
    foreach (Match m in Regex.Matches(header.Substring(kindsAt, kindsEnd - kindsAt), @"#define (VORN_\w+) "))
      kinds.Add(m.Groups[1].Value);
    Equal(15, kinds.Count, "entity kinds in vorn.h");

    // Every macro is a code of one family, or a size.
    var covered = new HashSet<string>(kinds) {"VORN_OK"};
    foreach (string name in Sizes.Keys) covered.Add(name);
    foreach (var family in MacroFamilies) {
      var expected = new SortedDictionary<string, int>(StringComparer.Ordinal);
      foreach (var macro in macros) {
        bool member = family.Value == "" ? kinds.Contains(macro.Key)
                                         : macro.Key.StartsWith(family.Value) && !Sizes.ContainsKey(macro.Key);
        if (!member) continue;
        covered.Add(macro.Key);
        expected.Add(Squeezed(macro.Key.Substring(family.Value == "" ? "VORN_".Length : family.Value.Length)),
                     macro.Value);
      }
      if (family.Key == typeof(Status)) expected.Add("ok", macros["VORN_OK"]);
      var actual = new SortedDictionary<string, int>(StringComparer.Ordinal);
      foreach (object value in Enum.GetValues(family.Key))
        actual.Add(Squeezed(Enum.GetName(family.Key, value)), Convert.ToInt32(value));
      EqualItems(expected.Select(p => p.Key + "=" + p.Value), actual.Select(p => p.Key + "=" + p.Value),
                 family.Key.Name + " against vorn.h");
      foreach (string name in Enum.GetNames(family.Key))
        Check(char.IsUpper(name[0]) && !name.Contains("_"), family.Key.Name + "." + name + " is not in PascalCase");
    }
    EqualItems(new string[0], macros.Keys.Where(k => !covered.Contains(k)).OrderBy(k => k, StringComparer.Ordinal),
               "macros of vorn.h that no enumeration holds");

    // Every public enumeration of the assembly is one of them.
    var enums = typeof(Model).Assembly.GetExportedTypes().Where(t => t.IsEnum);
    EqualItems(new string[0],
               enums.Where(t => !MacroFamilies.ContainsKey(t) && Array.IndexOf(WithoutMacros, t) < 0)
                    .Select(t => t.Name).OrderBy(n => n, StringComparer.Ordinal),
               "enumerations that hold no macros of vorn.h");

    foreach (var size in Sizes) {
      if (size.Value >= 0) Equal(macros[size.Key], size.Value, size.Key + " in NativeMethods");
    }
  }

  // A name compared without underscores and case: NOT_A_FILE and NotAFile are "notafile".
  static string Squeezed(string name) {
    return name.Replace("_", "").ToLowerInvariant();
  }
}
