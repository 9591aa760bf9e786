// The values the file cannot carry back, refused before they reach the library: a layer group
// or layer outside 0..15, and a text with a control character (a code unit below U+0020),
// which no line of the file can carry and at whose NUL the library would see the text end; and
// for the same reason a file name with a NUL, which would name the file of the shorter name.
using System;

namespace Vorn {

internal static class Carried {
  // n when it is a layer group or layer (what names them: "layer groups", "layers").
  public static int Layer(int n, string what, string parameter) {
    if (n < 0 || n > 15)
      throw new ArgumentOutOfRangeException(parameter, what + " run from 0 to 15, not " + n);
    return n;
  }

  // text when the file can carry it (name names it in the message: "text", "font").
  public static string Text(string text, string name, string parameter) {
    if (text == null) throw new ArgumentNullException(parameter);
    foreach (char c in text) {
      if (c < ' ')
        throw new ArgumentException(
            name + " holds a control character, which no line of the file can carry", parameter);
    }
    return text;
  }

  // path when it can be a file's name.
  public static string Path(string path, string parameter) {
    if (path == null) throw new ArgumentNullException(parameter);
    if (path.IndexOf('\0') >= 0)
      throw new ArgumentException("a file name cannot hold a NUL character", parameter);
    return path;
  }
}

}
