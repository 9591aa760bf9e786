// The vorn library's C interface (vorn.h) for .NET: P/Invoke declarations, one per call, with
// the structs laid out as in C. The library is "vorn": vorn.dll on Windows; on Linux, Mono maps
// the name to libvorn-c.so through the program's .config file (a dllmap entry).
//
// Texts go in as UTF-8 bytes ended by a NUL (Vorn.Utf8) and come out as pointers to UTF-8 owned
// by the handle, valid until its next call (Vorn.Utf8Text copies them). One handle per thread.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace VornInterop {

[StructLayout(LayoutKind.Sequential)]
public struct ReadReport {
  public uint Size;
  public int Status, Lines, Ignored, FirstIgnoredN;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 10)] public int[] FirstIgnored;
  public int Recognised, NulLine, BadNumbers, FirstBadNumbersN;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 10)] public int[] FirstBadNumbers;
  public int BlockReferences;
  public int Encoding;  // interface version 2
}

[StructLayout(LayoutKind.Sequential)]
public struct Attr {
  public int IpNo, LayerGroup, Layer, Colour, LineType, Width, Flags;
}

[StructLayout(LayoutKind.Sequential)]
public struct WriteOptions {
  public uint Size;
  public int KeepPolylines, ResetWriter, PollEscape, RefuseBlocks;
  public int RefuseLosses;  // interface version 2
}

[StructLayout(LayoutKind.Sequential)]
public struct WriteReport {
  public uint Size;
  public int BlocksLeftOut, Escaped, Saved, Refused, SaveFailure;
  // Interface version 2: what does not come back, by entry index.
  public int LeftOut, FirstLeftOutN;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 10)] public int[] FirstLeftOut;
  public int TextsNotHeld, FirstTextsNotHeldN;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 10)] public int[] FirstTextsNotHeld;
}

[StructLayout(LayoutKind.Sequential)]
public struct Settings {
  public uint Size;
  public int LayerGroup, Layer, Colour, LineType, Width, SizeKind, TextColour;
  public double TextWidth, TextHeight, TextSpacing;
  public int EncodingRead, EncodingWritten;
}

[StructLayout(LayoutKind.Sequential)]
public struct TextSize {
  public double Width, Height, Spacing;
  public int Colour;
}

// The point (x, y) goes to (A·x + B·y + E, C·x + D·y + F).
[StructLayout(LayoutKind.Sequential)]
public struct Matrix {
  public double A, B, C, D, E, F;
}

[StructLayout(LayoutKind.Sequential)]
public struct TransformReport {
  public uint Size;
  public int Transformed, Inexact, Refused;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 16)] public int[] InexactByKind;  // by kind
  public int FirstInexactN;
  [MarshalAs(UnmanagedType.ByValArray, SizeConst = 10)] public int[] FirstInexact;
}

// What one geometry number of a kind is (vorn_kind_field).
[StructLayout(LayoutKind.Sequential)]
public struct FieldInfo {
  public uint Size;
  public int Role, Partner, Integer;
  public IntPtr Name;  // a static UTF-8 text
}

public static class Vorn {
  const string Lib = "vorn";

  public const int Ok = 0, ENullHandle = 1, EArgument = 2, EIndex = 3, EKind = 4, EBuffer = 5,
                   EText = 6, ERead = 7, EWrite = 8, EMemory = 9, EInternal = 10,
                   ERefused = 11;
  public const int Line = 1, Circle = 2, Arc = 3, Text = 4, Point = 5, Mark = 6, Dim = 7,
                   Block = 8, Solid2 = 9, Solid3 = 10, Solid4 = 11, SolidC = 12, SolidE = 13,
                   SolidO = 14, SolidG = 15;
  public const int FieldContent = 0, FieldFont = 1, GeometryMax = 15, Listed = 10;
  public const int EncodingAnsi = 0, EncodingUtf8 = 1, EncodingUtf16LE = 2, EncodingUtf16BE = 3;
  // Why an entry is left out of a write-back; vorn_rule_name gives each one's name.
  public const int RuleNonFinite = 0, RuleBlockReference = 1, RuleNoRecord = 2,
                   RuleLineShape = 3, RuleCircleShape = 4, RuleArcShape = 5, RuleTextShape = 6,
                   RuleDimShape = 7, RuleSolid2Shape = 8, RuleSolid3Shape = 9,
                   RuleSolid4Shape = 10, RuleSolidCShape = 11, RuleSolidEShape = 12,
                   RuleRingShape = 13, RuleCount = 14;

  [DllImport(Lib)] public static extern IntPtr vorn_version();
  [DllImport(Lib)] public static extern int vorn_interface_version();
  [DllImport(Lib)] public static extern IntPtr vorn_create();
  [DllImport(Lib)] public static extern void vorn_free(IntPtr model);
  [DllImport(Lib)] public static extern IntPtr vorn_last_error(IntPtr model);

  // The _init_size calls fill the size bytes given (Marshal.SizeOf of the struct, as the New
  // helpers below pass it); the _init ones only the fields of interface version 1.
  [DllImport(Lib)] public static extern void vorn_read_report_init_size(ref ReadReport report,
                                                                        uint size);
  [DllImport(Lib)] public static extern void vorn_read_report_init(ref ReadReport report);
  [DllImport(Lib)] public static extern int vorn_read_file(IntPtr model, byte[] path,
                                                           ref ReadReport report);
  [DllImport(Lib)] public static extern int vorn_read_bytes(IntPtr model, byte[] bytes, long size,
                                                            ref ReadReport report);

  [DllImport(Lib)] public static extern int vorn_entry_count(IntPtr model, out int count);
  [DllImport(Lib)] public static extern int vorn_entry_kind(IntPtr model, int index, out int kind);
  [DllImport(Lib)] public static extern int vorn_entry_attr(IntPtr model, int index, out Attr attr);
  [DllImport(Lib)] public static extern int vorn_set_entry_attr(IntPtr model, int index,
                                                                ref Attr attr);
  [DllImport(Lib)] public static extern int vorn_entry_geometry(IntPtr model, int index,
                                                                double[] values, int capacity,
                                                                out int count);
  [DllImport(Lib)] public static extern int vorn_set_entry_geometry(IntPtr model, int index,
                                                                    double[] values, int count);
  [DllImport(Lib)] public static extern int vorn_entry_text(IntPtr model, int index, int field,
                                                            out IntPtr text, out int length);
  [DllImport(Lib)] public static extern int vorn_set_entry_text(IntPtr model, int index,
                                                                int field, byte[] text);
  [DllImport(Lib)] public static extern int vorn_remove_entries(IntPtr model, int[] indexes,
                                                                int count);
  [DllImport(Lib)] public static extern int vorn_insert_appended(IntPtr model, int index,
                                                                 int count);
  [DllImport(Lib)] public static extern int vorn_replace_entry(IntPtr model, int index, int count);

  // Transforms: the maps to start from (degrees, counter-clockwise), and the transform of the
  // entries at indexes, or of every entry when indexes is null.
  [DllImport(Lib)] public static extern void vorn_matrix_move(out Matrix m, double dx, double dy);
  [DllImport(Lib)] public static extern void vorn_matrix_rotate(out Matrix m, double degrees,
                                                                double cx, double cy);
  [DllImport(Lib)] public static extern void vorn_matrix_scale(out Matrix m, double sx, double sy,
                                                               double cx, double cy);
  [DllImport(Lib)] public static extern void vorn_matrix_mirror(out Matrix m, double x1, double y1,
                                                                double x2, double y2);
  [DllImport(Lib)] public static extern void vorn_matrix_then(out Matrix m, ref Matrix first,
                                                              ref Matrix second);
  [DllImport(Lib)] public static extern void vorn_matrix_inverse(out Matrix m, ref Matrix map);
  [DllImport(Lib)] public static extern void vorn_transform_report_init_size(
      ref TransformReport report, uint size);
  [DllImport(Lib)] public static extern int vorn_transform(IntPtr model, ref Matrix matrix,
                                                           int[] indexes, int count,
                                                           int refuseInexact,
                                                           ref TransformReport report);
  [DllImport(Lib)] public static extern void vorn_field_info_init_size(ref FieldInfo info,
                                                                       uint size);
  [DllImport(Lib)] public static extern int vorn_kind_field_count(int kind, out int count);
  [DllImport(Lib)] public static extern int vorn_kind_field(int kind, int index,
                                                            ref FieldInfo info);

  [DllImport(Lib)] public static extern int vorn_layer_name(IntPtr model, int group, int layer,
                                                            out IntPtr name);
  [DllImport(Lib)] public static extern void vorn_settings_init_size(ref Settings settings,
                                                                    uint size);
  [DllImport(Lib)] public static extern int vorn_get_settings(IntPtr model, ref Settings settings);
  [DllImport(Lib)] public static extern int vorn_current_font(IntPtr model, out IntPtr font);
  [DllImport(Lib)] public static extern int vorn_size_table(IntPtr model, int sizeKind,
                                                            out TextSize size);
  [DllImport(Lib)] public static extern int vorn_set_output_encoding(IntPtr model, int encoding);

  [DllImport(Lib)] public static extern int vorn_a_layer_group(IntPtr model, int group);
  [DllImport(Lib)] public static extern int vorn_a_layer(IntPtr model, int layer);
  [DllImport(Lib)] public static extern int vorn_a_colour(IntPtr model, int colour, int mode);
  [DllImport(Lib)] public static extern int vorn_a_line_type(IntPtr model, int lineType, int mode);
  [DllImport(Lib)] public static extern int vorn_a_width(IntPtr model, int width);
  [DllImport(Lib)] public static extern int vorn_a_text_size(IntPtr model, int sizeKind,
                                                             double width, double height,
                                                             double spacing, int colour, int mode);
  [DllImport(Lib)] public static extern int vorn_a_base_point(IntPtr model, int basePoint);
  [DllImport(Lib)] public static extern int vorn_a_font(IntPtr model, byte[] font);
  [DllImport(Lib)] public static extern int vorn_a_point_colour(IntPtr model, int colour, int mode);
  [DllImport(Lib)] public static extern int vorn_a_solid_colour(IntPtr model, int colour);
  [DllImport(Lib)] public static extern int vorn_a_solid_rgb(IntPtr model, int red, int green,
                                                             int blue);
  [DllImport(Lib)] public static extern int vorn_a_flags(IntPtr model, int flags);
  [DllImport(Lib)] public static extern int vorn_append(IntPtr model, int kind, double[] values,
                                                        int count, byte[] text);

  [DllImport(Lib)] public static extern int vorn_list_texts(IntPtr model, out int count,
                                                            out IntPtr items, out long size);
  [DllImport(Lib)] public static extern int vorn_preview_texts(IntPtr model, byte[] selected,
                                                               int selectedCount, out int count,
                                                               out IntPtr items, out long size);
  [DllImport(Lib)] public static extern int vorn_convert_texts(IntPtr model, byte[] selected,
                                                               int selectedCount);

  [DllImport(Lib)] public static extern void vorn_write_options_init_size(ref WriteOptions options,
                                                                          uint size);
  [DllImport(Lib)] public static extern void vorn_write_report_init_size(ref WriteReport report,
                                                                         uint size);
  [DllImport(Lib)] public static extern void vorn_write_options_init(ref WriteOptions options);
  [DllImport(Lib)] public static extern void vorn_write_report_init(ref WriteReport report);
  [DllImport(Lib)] public static extern int vorn_check_write(IntPtr model, ref WriteOptions options,
                                                             ref WriteReport report);
  [DllImport(Lib)] public static extern int vorn_left_out_count(IntPtr model, int kind, int rule,
                                                                out int count);
  [DllImport(Lib)] public static extern IntPtr vorn_rule_name(int rule);
  [DllImport(Lib)] public static extern IntPtr vorn_kind_name(int kind);
  [DllImport(Lib)] public static extern int vorn_loss_text(IntPtr model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_write_file(IntPtr model, byte[] path,
                                                            ref WriteOptions options,
                                                            ref WriteReport report);
  [DllImport(Lib)] public static extern int vorn_save_text(IntPtr model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_model_json(IntPtr model, out IntPtr json,
                                                            out long size);
  [DllImport(Lib)] public static extern int vorn_write_bytes(IntPtr model, ref WriteOptions options,
                                                             ref WriteReport report,
                                                             out IntPtr bytes, out long size);

  // The struct as this program lays it out, its size and defaults set by the library.
  public static ReadReport NewReadReport() {
    var r = new ReadReport();
    vorn_read_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(ReadReport)));
    return r;
  }
  public static Settings NewSettings() {
    var s = new Settings();
    vorn_settings_init_size(ref s, (uint)Marshal.SizeOf(typeof(Settings)));
    return s;
  }
  public static TransformReport NewTransformReport() {
    var r = new TransformReport();
    vorn_transform_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(TransformReport)));
    return r;
  }
  public static WriteOptions NewWriteOptions() {
    var o = new WriteOptions();
    vorn_write_options_init_size(ref o, (uint)Marshal.SizeOf(typeof(WriteOptions)));
    return o;
  }
  public static WriteReport NewWriteReport() {
    var r = new WriteReport();
    vorn_write_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(WriteReport)));
    return r;
  }

  // A text as UTF-8 bytes ended by a NUL, as the calls take it.
  public static byte[] Utf8(string text) {
    return Encoding.UTF8.GetBytes(text + "\0");
  }

  // A copy of length bytes of UTF-8 the library handed out, as a string.
  public static string Utf8Text(IntPtr text, int length) {
    var bytes = new byte[length];
    Marshal.Copy(text, bytes, 0, length);
    return Encoding.UTF8.GetString(bytes);
  }

  // A copy of a UTF-8 text ended by a NUL that the library handed out.
  // The losses of the last write-back or check, as the library words them; "" for none.
  public static string LossText(IntPtr model) {
    IntPtr text;
    return vorn_loss_text(model, out text) == Ok ? Utf8Text(text) : "";
  }

  // A kind's name, as the library gives it: "Line" .. "SolidG".
  public static string KindName(int kind) {
    return Utf8Text(vorn_kind_name(kind));
  }

  public static string Utf8Text(IntPtr text) {
    int length = 0;
    while (Marshal.ReadByte(text, length) != 0) ++length;
    return Utf8Text(text, length);
  }
}

}
