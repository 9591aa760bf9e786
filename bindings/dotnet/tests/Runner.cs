// A small test runner: each group of checks is a method; a check that fails prints what
// differed and makes the exit status 1, and an exception that escapes a group fails it.
//
// Usage: VornTests.exe ROOT WORK [GROUP...]
//   ROOT   the source tree (its fixtures and capi/vorn.h)
//   WORK   a folder the tests may fill
//   GROUP  the groups to run; without any, every group but those run alone ("declarations")
using System;
using System.Collections.Generic;
using System.IO;

static partial class Tests {
  static string root, work;
  static string group;
  static int failures;

  static readonly Dictionary<string, Action> groups = new Dictionary<string, Action> {
    {"read", Read},         {"walk", Walk},         {"set", Set},
    {"bulk", Bulk},         {"write", Write},       {"append", Append},
    {"edit", Edit},         {"transform", Transform}, {"settings", SettingsAndNames},
    {"textjob", TextJob},   {"dispose", Dispose},   {"layout", Layout},
    {"carried", NotCarried}, {"verdict", Verdict}, {"threads", Threads},
    {"pictures", Pictures}, {"vocabulary", Vocabulary}, {"attributes", Attributes},
    {"exceptions", Exceptions}, {"copies", CopyEntries},
    {"progress", Progress}, {"style", Style},
    {"declarations", Declarations},
  };
  static readonly string[] alone = {"declarations"};

  static int Main(string[] args) {
    if (args.Length < 2) {
      Console.Error.Write("usage: VornTests.exe ROOT WORK [GROUP...]\n");
      return 2;
    }
    root = args[0];
    work = args[1];
    var chosen = new List<string>();
    for (int k = 2; k < args.Length; ++k) chosen.Add(args[k]);
    if (chosen.Count == 0) {
      foreach (string name in groups.Keys) {
        if (Array.IndexOf(alone, name) < 0) chosen.Add(name);
      }
    }
    foreach (string name in chosen) {
      Action run;
      if (!groups.TryGetValue(name, out run)) {
        Console.Error.Write("no test group \"" + name + "\"\n");
        return 2;
      }
      group = name;
      int before = failures;
      Directory.CreateDirectory(Path.Combine(work, name));
      try {
        run();
      } catch (Exception e) {
        Fail("threw " + e);
      }
      Console.Write((failures == before ? "ok   " : "FAIL ") + name + "\n");
    }
    return failures == 0 ? 0 : 1;
  }

  // ---- Checks

  static void Fail(string what) {
    ++failures;
    Console.Error.Write(group + ": " + what + "\n");
  }

  static void Check(bool ok, string what) {
    if (!ok) Fail(what);
  }

  static void Equal<T>(T expected, T actual, string what) {
    if (!EqualityComparer<T>.Default.Equals(expected, actual))
      Fail(what + ": expected " + Show(expected) + ", got " + Show(actual));
  }

  static void EqualItems<T>(IEnumerable<T> expected, IEnumerable<T> actual, string what) {
    var e = new List<T>(expected);
    var a = new List<T>(actual);
    bool same = e.Count == a.Count;
    for (int k = 0; same && k < e.Count; ++k) same = EqualityComparer<T>.Default.Equals(e[k], a[k]);
    if (!same) Fail(what + ": expected " + Show(e) + ", got " + Show(a));
  }

  // The exception of type E that f throws; a failure when it throws nothing or another.
  static E Throws<E>(Action f, string what) where E : Exception {
    try {
      f();
    } catch (E e) {
      return e;
    } catch (Exception e) {
      Fail(what + ": threw " + e.GetType().Name + " (" + e.Message + "), not " + typeof(E).Name);
      return null;
    }
    Fail(what + ": threw nothing, not " + typeof(E).Name);
    return null;
  }

  // The same for f that gives a value, such as a property's getter.
  static E Throws<E>(Func<object> f, string what) where E : Exception {
    return Throws<E>(() => { f(); }, what);
  }

  static string Show(object value) {
    if (value == null) return "null";
    if (value is string) return "\"" + value + "\"";
    if (value is double) return ((double)value).ToString("R");
    var list = value as System.Collections.IEnumerable;
    if (list != null) {
      var words = new List<string>();
      foreach (object item in list) words.Add(Show(item));
      return "[" + string.Join(", ", words) + "]";
    }
    return value.ToString();
  }

  // ---- Files

  static string Fixture(string path) {
    return Path.Combine(root, path);
  }

  // A copy of the fixture in this group's folder, to be written over.
  static string Copy(string fixture, string name) {
    string copy = Path.Combine(work, group, name);
    File.Copy(Fixture(fixture), copy, true);
    return copy;
  }
}
