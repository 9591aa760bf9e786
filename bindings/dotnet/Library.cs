// The library itself: its version, the interface version it implements, and its names.
namespace Vorn {

/// <summary>The vorn library this assembly calls.</summary>
public static class Library {
  /// <summary>The interface version whose calls this assembly uses: it runs with a library of
  /// this version or later.</summary>
  public const int RequiredInterfaceVersion = NativeMethods.InterfaceVersion;

  /// <summary>The library's version, "major.minor.patch.build".</summary>
  public static string Version {
    get { return Utf8.DecodeEnded(NativeMethods.vorn_version()); }
  }

  /// <summary>The interface version the library implements.</summary>
  public static int InterfaceVersion {
    get { return NativeMethods.vorn_interface_version(); }
  }

  /// <summary>The default font, "&lt;ＭＳ ゴシック&gt;": what a font that is empty or "&lt;&gt;"
  /// becomes when the file gave no current font.</summary>
  public static string DefaultFont {
    get { return Utf8.DecodeEnded(NativeMethods.vorn_default_font()); }
  }

  /// <summary>The name of a kind: "Line", "Circle" ... "SolidG".</summary>
  public static string KindName(Kind kind) {
    return KindInfo.Of(kind).Name;
  }

  /// <summary>The name of a rule: "NonFinite", "BlockReference", "LineShape" ...</summary>
  public static string RuleName(Rule rule) {
    return Utf8.DecodeEnded(NativeMethods.vorn_rule_name(RuleCode(rule)));
  }

  /// <summary>The name of a change rule: "SizeKind", "Font" ...</summary>
  public static string ChangeRuleName(ChangeRule rule) {
    if (rule < 0 || (int)rule >= NativeMethods.ChangeRuleCount)
      throw new System.ArgumentOutOfRangeException(nameof(rule), rule, "no change rule has this code");
    return Utf8.DecodeEnded(NativeMethods.vorn_change_rule_name((int)rule));
  }

  /// <summary>The name of a risk: "NulCut", "BadNumbers", "IgnoredLines", "BlockReferences",
  /// "Losses", "Changes".</summary>
  public static string RiskName(Risk risk) {
    if (risk < 0 || (int)risk >= NativeMethods.RiskCount)
      throw new System.ArgumentOutOfRangeException(nameof(risk), risk, "no risk has this code");
    return Utf8.DecodeEnded(NativeMethods.vorn_risk_name((int)risk));
  }

  // The code of a rule, which must name one.
  internal static int RuleCode(Rule rule) {
    if (rule < 0 || (int)rule >= NativeMethods.RuleCount)
      throw new System.ArgumentOutOfRangeException(nameof(rule), rule, "no rule has this code");
    return (int)rule;
  }
}

}
