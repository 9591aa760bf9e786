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

  /// <summary>The name of a kind: "Line", "Circle" ... "SolidG".</summary>
  public static string KindName(Kind kind) {
    return KindInfo.Of(kind).Name;
  }

  /// <summary>The name of a rule: "NonFinite", "BlockReference", "LineShape" ...</summary>
  public static string RuleName(LossRule rule) {
    return Utf8.DecodeEnded(NativeMethods.vorn_rule_name(RuleCode(rule)));
  }

  // The code of a rule, which must name one.
  internal static int RuleCode(LossRule rule) {
    if (rule < 0 || (int)rule >= NativeMethods.RuleCount)
      throw new System.ArgumentOutOfRangeException(nameof(rule), rule, "no rule has this code");
    return (int)rule;
  }
}

}
