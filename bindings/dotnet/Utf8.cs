// Texts the library hands out, copied into strings at once: they belong to the handle and are
// gone at its next call. The library's output is valid UTF-8; short texts, which a walk reads
// by the hundred thousand, are decoded here, since Mono's own decoder takes several times as
// long for them. Anything else, or a sequence that is not valid, goes to the framework's decoder.
using System;

namespace Vorn {

internal static unsafe class Utf8 {
  const int Short = 256;  // bytes decoded on the stack here

  public static string Decode(IntPtr text, int length) {
    if (length == 0) return "";
    byte* p = (byte*)text;
    if (length <= Short) {
      char* chars = stackalloc char[length];
      int n = DecodeShort(p, length, chars);
      if (n >= 0) return new string(chars, 0, n);
    }
    return System.Text.Encoding.UTF8.GetString(p, length);
  }

  // The text in UTF-8, ended by a NUL, as the library takes it (a lone surrogate becomes
  // U+FFFD, one character as it was).
  public static byte[] Ended(string text) {
    var bytes = new byte[System.Text.Encoding.UTF8.GetByteCount(text) + 1];
    System.Text.Encoding.UTF8.GetBytes(text, 0, text.Length, bytes, 0);
    return bytes;
  }

  // A text ended by a NUL.
  public static string DecodeEnded(IntPtr text) {
    if (text == IntPtr.Zero) return "";
    byte* p = (byte*)text;
    int length = 0;
    while (p[length] != 0) ++length;
    return Decode(text, length);
  }

  // count texts, each ended by a NUL, in the size bytes at block: the library's lists. Those
  // in the cache, when one is given, come from it.
  public static string[] Split(IntPtr block, long size, int count, Cache cache = null) {
    var texts = new string[count];
    byte* p = (byte*)block;
    byte* end = p + size;
    for (int k = 0; k < count && p < end; ++k) {
      byte* start = p;
      while (p < end && *p != 0) ++p;
      int length = (int)(p - start);
      texts[k] = cache != null ? cache.Decode((IntPtr)start, length) : Decode((IntPtr)start, length);
      ++p;
    }
    return texts;
  }

  // Strings already made for texts that come again and again, such as fonts: finding a string
  // here takes a fraction of making it. Direct-mapped by a hash of the bytes; each model has its
  // own, used under the model's lock.
  public sealed class Cache {
    const int Slots = 256;    // a power of 2
    const int Longest = 64;   // bytes of the longest text kept
    readonly byte[][] keys = new byte[Slots][];
    readonly string[] strings = new string[Slots];

    public string Decode(IntPtr text, int length) {
      if (length == 0 || length > Longest) return Utf8.Decode(text, length);
      byte* p = (byte*)text;
      uint hash = 2166136261;  // FNV-1a
      for (int k = 0; k < length; ++k) hash = (hash ^ p[k]) * 16777619;
      int slot = (int)(hash & (Slots - 1));
      byte[] key = keys[slot];
      if (key != null && key.Length == length) {
        int k = 0;
        while (k < length && key[k] == p[k]) ++k;
        if (k == length) return strings[slot];
      }
      string s = Utf8.Decode(text, length);
      key = new byte[length];
      for (int k = 0; k < length; ++k) key[k] = p[k];
      keys[slot] = key;
      strings[slot] = s;
      return s;
    }
  }

  // The chars of length bytes of valid UTF-8 (length at most Short, so that chars has room),
  // or -1 for bytes that are not.
  static int DecodeShort(byte* p, int length, char* chars) {
    byte* end = p + length;
    int n = 0;
    while (p < end) {
      uint b = *p;
      if (b < 0x80) {
        chars[n++] = (char)b;
        ++p;
        continue;
      }
      int trail = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
      if (trail < 0 || b > 0xF4 || end - p <= trail) return -1;
      uint c = b & (0x3Fu >> trail);
      for (int k = 1; k <= trail; ++k) {
        uint t = p[k];
        if ((t & 0xC0) != 0x80) return -1;
        c = (c << 6) | (t & 0x3F);
      }
      // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
      if ((trail == 2 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
          (trail == 3 && (c < 0x10000 || c > 0x10FFFF)))
        return -1;
      p += trail + 1;
      if (c < 0x10000) {
        chars[n++] = (char)c;
      } else {
        c -= 0x10000;
        chars[n++] = (char)(0xD800 + (c >> 10));
        chars[n++] = (char)(0xDC00 + (c & 0x3FF));
      }
    }
    return n;
  }
}

}
