// The calls of vorn.h, declared once for the whole assembly, with the structs laid out as in C.
// The library is "vorn": vorn.dll beside the program on Windows; on Linux the dllmap of
// Vorn.Net.dll.config leads Mono to libvorn-c.so. Nothing here is public: Model, Entry and the
// reports turn these calls into the library's API.
using System;
using System.Runtime.InteropServices;

namespace Vorn {

// A model of the C library, freed by vorn_free when disposed or collected.
internal sealed class ModelHandle : SafeHandle {
  ModelHandle() : base(IntPtr.Zero, true) {}

  public override bool IsInvalid {
    get { return handle == IntPtr.Zero; }
  }

  protected override bool ReleaseHandle() {
    NativeMethods.vorn_free(handle);
    return true;
  }
}

[StructLayout(LayoutKind.Sequential)]
internal unsafe struct NativeReadReport {
  public uint Size;
  public int Status, Lines, Ignored, FirstIgnoredN;
  public fixed int FirstIgnored[NativeMethods.Listed];
  public int Recognised, NulLine, BadNumbers, FirstBadNumbersN;
  public fixed int FirstBadNumbers[NativeMethods.Listed];
  public int BlockReferences;
  public int Encoding;  // interface version 2
  public int OddByte;   // interface version 4
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeWriteOptions {
  public uint Size;
  public int Polylines, ResetWriter, PollEscape, RefuseBlocks;
  public int RefuseLosses;  // interface version 2
  // Interface version 4: the other risks.
  public int RefuseChanges, RefuseNulCut, RefuseBadNumbers, RefuseIgnoredLines;
}

[StructLayout(LayoutKind.Sequential)]
internal unsafe struct NativeWriteReport {
  public uint Size;
  public int BlocksLeftOut, Escaped, Saved, Refused, SaveFailure;
  // Interface version 2: what does not come back, by entry index.
  public int LeftOut, FirstLeftOutN;
  public fixed int FirstLeftOut[NativeMethods.Listed];
  public int TextsNotHeld, FirstTextsNotHeldN;
  public fixed int FirstTextsNotHeld[NativeMethods.Listed];
  // Interface version 4: what comes back different, and every risk.
  public int Changed, ValuesChanged, FirstChangesN;
  public fixed int FirstChanges[NativeMethods.Listed];
  public fixed int Risks[NativeMethods.RiskCount];
  public int RefusedBy;  // bit 1 << risk
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeChange {
  public uint Size;
  public int Index, Kind, Rule;
  public IntPtr Field, Before, After;  // UTF-8 texts owned by the handle
}

[StructLayout(LayoutKind.Sequential)]
internal unsafe struct NativeTransformReport {
  public uint Size;
  public int Transformed, Inexact, Refused;
  public fixed int InexactByKind[NativeMethods.KindCodes];
  public int FirstInexactN;
  public fixed int FirstInexact[NativeMethods.Listed];
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeSettings {
  public uint Size;
  public int LayerGroup, Layer, Colour, LineType, Width, SizeKind, TextColour;
  public double TextWidth, TextHeight, TextSpacing;
  public int EncodingRead, EncodingWritten;
  // Interface version 5: the rest of what a text in the current style takes.
  public int BasePoint;
  public IntPtr Font;  // a UTF-8 text owned by the handle
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeTextSize {
  public double Width, Height, Spacing;
  public int Colour;
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeFieldInfo {
  public uint Size;
  public int Role, Partner, Integer;
  public IntPtr Name;  // a static UTF-8 text
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeExtents {
  public uint Size;
  public int Empty;
  public double MinX, MinY, MaxX, MaxY;
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeRenderOptions {
  public uint Size;
  public int Width, Height, Background;
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeDiffReport {
  public uint Size;
  public int Entries, Removed, Added, Changed, Same;
}

[StructLayout(LayoutKind.Sequential)]
internal struct NativeDiffEntry {
  public uint Size;
  public int Change, IndexA, IndexB, Kind, Fields;
}

internal static unsafe class NativeMethods {
  const string Lib = "vorn";

  // The interface version whose calls and struct fields this assembly uses.
  public const int InterfaceVersion = 5;
  public const int Listed = 10;       // VORN_LISTED
  public const int GeometryMax = 15;  // VORN_GEOMETRY_MAX
  public const int KindCodes = 16;    // kind codes 0 .. VORN_SOLIDG
  public const int RuleCount = 14;    // VORN_RULE_COUNT
  public const int ChangeRuleCount = 15;  // VORN_CHANGE_COUNT
  public const int RiskCount = 6;         // VORN_RISK_COUNT

  public const int Ok = 0;
  public const int ERead = 7;
  public const int EWrite = 8;
  public const int ERefused = 11;

  // ---- Handle and versions
  [DllImport(Lib)] public static extern IntPtr vorn_version();
  [DllImport(Lib)] public static extern int vorn_interface_version();
  [DllImport(Lib)] public static extern ModelHandle vorn_create();
  [DllImport(Lib)] public static extern void vorn_free(IntPtr model);
  [DllImport(Lib)] public static extern IntPtr vorn_last_error(ModelHandle model);

  // ---- Reading. The _init_size calls fill the size bytes given (Marshal.SizeOf of the struct);
  // the _init ones, those of version 1, only the fields of that version.
  [DllImport(Lib)] public static extern void vorn_read_report_init_size(ref NativeReadReport report,
                                                                        uint size);
  [DllImport(Lib)] public static extern void vorn_read_report_init(ref NativeReadReport report);
  [DllImport(Lib)] public static extern int vorn_read_file(
      ModelHandle model, [MarshalAs(UnmanagedType.LPUTF8Str)] string path,
      ref NativeReadReport report);
  [DllImport(Lib)] public static extern int vorn_read_bytes(ModelHandle model, byte* bytes,
                                                            long size, ref NativeReadReport report);
  [DllImport(Lib)] public static extern IntPtr vorn_read_status_text(int status);
  [DllImport(Lib)] public static extern int vorn_nul_cut_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_bad_number_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_ignored_text(ModelHandle model, out IntPtr text);

  // ---- Walking and changing entries, one at a time
  [DllImport(Lib)] public static extern int vorn_entry_count(ModelHandle model, out int count);
  [DllImport(Lib)] public static extern int vorn_entry_kind(ModelHandle model, int index,
                                                            out int kind);
  [DllImport(Lib)] public static extern int vorn_entry_attr(ModelHandle model, int index,
                                                            out Attr attr);
  [DllImport(Lib)] public static extern int vorn_set_entry_attr(ModelHandle model, int index,
                                                                ref Attr attr);

  // ---- Attributes by name
  [DllImport(Lib)] public static extern int vorn_kind_attribute_count(int kind, out int count);
  [DllImport(Lib)] public static extern int vorn_kind_attribute(int kind, int n, out IntPtr name,
                                                                out int written);
  [DllImport(Lib)] public static extern int vorn_entry_attribute(
      ModelHandle model, int index, [MarshalAs(UnmanagedType.LPUTF8Str)] string name,
      out int value);
  [DllImport(Lib)] public static extern int vorn_set_entry_attribute(
      ModelHandle model, int index, [MarshalAs(UnmanagedType.LPUTF8Str)] string name, int value);
  [DllImport(Lib)] public static extern int vorn_entry_geometry(ModelHandle model, int index,
                                                                double* values, int capacity,
                                                                out int count);
  [DllImport(Lib)] public static extern int vorn_set_entry_geometry(ModelHandle model, int index,
                                                                    double* values, int count);
  // Pointers rather than out parameters: a walk makes this call for every text, and Mono
  // marshals a handle with out parameters in twice the time.
  [DllImport(Lib)] public static extern int vorn_entry_text(ModelHandle model, int index,
                                                            int field, IntPtr* text,
                                                            int* length);
  [DllImport(Lib)] public static extern int vorn_set_entry_text(
      ModelHandle model, int index, int field, [MarshalAs(UnmanagedType.LPUTF8Str)] string text);
  [DllImport(Lib)] public static extern int vorn_carried_count(ModelHandle model, int index,
                                                               out int count);
  [DllImport(Lib)] public static extern int vorn_carried_at(ModelHandle model, int index, int n,
                                                            out IntPtr field, out IntPtr value);

  // ---- Many entries in one call
  [DllImport(Lib)] public static extern int vorn_entries(ModelHandle model, int first, int count,
                                                         int* kinds, Attr* attrs);
  [DllImport(Lib)] public static extern int vorn_entries_geometry(ModelHandle model, int first,
                                                                  int count, double* values,
                                                                  long capacity, out long size);
  [DllImport(Lib)] public static extern int vorn_kind_counts(ModelHandle model, int* counts,
                                                             int capacity);
  [DllImport(Lib)] public static extern int vorn_kind_entries(ModelHandle model, int kind,
                                                              int* indexes, double* values,
                                                              int capacity, out int count);
  [DllImport(Lib)] public static extern int vorn_set_kind_geometry(ModelHandle model, int kind,
                                                                   double* values, int count);
  [DllImport(Lib)] public static extern int vorn_kind_texts(ModelHandle model, int kind,
                                                            int field, out int count,
                                                            out IntPtr texts, out long size);
  // Tables the library makes, owned by the handle.
  [DllImport(Lib)] public static extern int vorn_kind_table(ModelHandle model, int kind,
                                                            out IntPtr indexes, out IntPtr values,
                                                            out int rows, out int width);
  [DllImport(Lib)] public static extern int vorn_entries_table(ModelHandle model, int first,
                                                               int count, out IntPtr kinds,
                                                               out IntPtr attrs, out IntPtr starts,
                                                               out IntPtr values);

  // ---- Removing, inserting and replacing entries
  [DllImport(Lib)] public static extern int vorn_remove_entries(ModelHandle model, int* indexes,
                                                                int count);
  [DllImport(Lib)] public static extern int vorn_insert_appended(ModelHandle model, int index,
                                                                 int count);
  [DllImport(Lib)] public static extern int vorn_replace_entry(ModelHandle model, int index,
                                                               int count);

  // ---- Transforms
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
      ref NativeTransformReport report, uint size);
  [DllImport(Lib)] public static extern int vorn_transform(ModelHandle model, ref Matrix matrix,
                                                           int* indexes, int count,
                                                           int refuseInexact,
                                                           ref NativeTransformReport report);
  [DllImport(Lib)] public static extern int vorn_inexact_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_copy_entries(ModelHandle model, int* indexes,
                                                              int count, Matrix* matrix,
                                                              int refuseInexact, int* positions,
                                                              ref NativeTransformReport report);

  // ---- Drawing settings
  [DllImport(Lib)] public static extern int vorn_layer_name(ModelHandle model, int group,
                                                            int layer, out IntPtr name);
  [DllImport(Lib)] public static extern void vorn_settings_init_size(ref NativeSettings settings,
                                                                    uint size);
  [DllImport(Lib)] public static extern int vorn_get_settings(ModelHandle model,
                                                              ref NativeSettings settings);
  [DllImport(Lib)] public static extern int vorn_current_font(ModelHandle model, out IntPtr font);
  [DllImport(Lib)] public static extern IntPtr vorn_default_font();
  [DllImport(Lib)] public static extern int vorn_size_table(ModelHandle model, int sizeKind,
                                                            out NativeTextSize size);
  [DllImport(Lib)] public static extern int vorn_set_output_encoding(ModelHandle model,
                                                                     int encoding);
  [DllImport(Lib)] public static extern int vorn_first_not_held(ModelHandle model, byte* text,
                                                                out int offset);

  // ---- Appending, with the pending attributes
  [DllImport(Lib)] public static extern int vorn_a_layer_group(ModelHandle model, int group);
  [DllImport(Lib)] public static extern int vorn_a_layer(ModelHandle model, int layer);
  [DllImport(Lib)] public static extern int vorn_a_colour(ModelHandle model, int colour, int mode);
  [DllImport(Lib)] public static extern int vorn_a_line_type(ModelHandle model, int lineType,
                                                             int mode);
  [DllImport(Lib)] public static extern int vorn_a_width(ModelHandle model, int width);
  [DllImport(Lib)] public static extern int vorn_a_text_size(ModelHandle model, int sizeKind,
                                                             double width, double height,
                                                             double spacing, int colour, int mode);
  [DllImport(Lib)] public static extern int vorn_a_base_point(ModelHandle model, int basePoint);
  [DllImport(Lib)] public static extern int vorn_a_font(
      ModelHandle model, [MarshalAs(UnmanagedType.LPUTF8Str)] string font);
  [DllImport(Lib)] public static extern int vorn_a_point_colour(ModelHandle model, int colour,
                                                                int mode);
  [DllImport(Lib)] public static extern int vorn_a_solid_colour(ModelHandle model, int colour);
  [DllImport(Lib)] public static extern int vorn_a_solid_rgb(ModelHandle model, int red, int green,
                                                             int blue);
  [DllImport(Lib)] public static extern int vorn_a_flags(ModelHandle model, int flags);
  [DllImport(Lib)] public static extern int vorn_append(
      ModelHandle model, int kind, double* values, int count,
      [MarshalAs(UnmanagedType.LPUTF8Str)] string text);
  [DllImport(Lib)] public static extern int vorn_append_text(
      ModelHandle model, [MarshalAs(UnmanagedType.LPUTF8Str)] string text, double x, double y,
      double angleDegrees);

  // ---- The 2.5D text job
  [DllImport(Lib)] public static extern int vorn_list_texts(ModelHandle model, out int count,
                                                            out IntPtr items, out long size);
  [DllImport(Lib)] public static extern int vorn_preview_texts(ModelHandle model, byte* selected,
                                                               int selectedCount, out int count,
                                                               out IntPtr items, out long size);
  [DllImport(Lib)] public static extern int vorn_convert_texts(ModelHandle model, byte* selected,
                                                               int selectedCount);

  // ---- Writing back
  [DllImport(Lib)] public static extern void vorn_write_options_init_size(
      ref NativeWriteOptions options, uint size);
  [DllImport(Lib)] public static extern void vorn_write_report_init_size(
      ref NativeWriteReport report, uint size);
  [DllImport(Lib)] public static extern void vorn_write_options_init(
      ref NativeWriteOptions options);
  [DllImport(Lib)] public static extern void vorn_write_report_init(ref NativeWriteReport report);
  [DllImport(Lib)] public static extern int vorn_check_write(ModelHandle model,
                                                             ref NativeWriteOptions options,
                                                             ref NativeWriteReport report);
  [DllImport(Lib)] public static extern int vorn_left_out_count(ModelHandle model, int kind,
                                                                int rule, out int count);
  [DllImport(Lib)] public static extern int vorn_loss_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern IntPtr vorn_rule_name(int rule);
  [DllImport(Lib)] public static extern IntPtr vorn_kind_name(int kind);
  [DllImport(Lib)] public static extern int vorn_change_count(ModelHandle model, int rule,
                                                              out int count);
  [DllImport(Lib)] public static extern void vorn_change_init_size(ref NativeChange change,
                                                                   uint size);
  [DllImport(Lib)] public static extern int vorn_change_at(ModelHandle model, int n,
                                                           ref NativeChange change);
  [DllImport(Lib)] public static extern IntPtr vorn_change_rule_name(int rule);
  [DllImport(Lib)] public static extern int vorn_change_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern IntPtr vorn_risk_name(int risk);
  [DllImport(Lib)] public static extern int vorn_verdict_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_written_back_difference(ModelHandle model,
                                                                         ModelHandle back,
                                                                         int polylines,
                                                                         out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_write_file(
      ModelHandle model, [MarshalAs(UnmanagedType.LPUTF8Str)] string path,
      ref NativeWriteOptions options, ref NativeWriteReport report);
  [DllImport(Lib)] public static extern int vorn_save_text(ModelHandle model, out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_save_failure_text(ModelHandle model,
                                                                   out IntPtr text);
  [DllImport(Lib)] public static extern int vorn_write_bytes(ModelHandle model,
                                                             ref NativeWriteOptions options,
                                                             ref NativeWriteReport report,
                                                             out IntPtr bytes, out long size);

  // ---- Threads and progress
  [DllImport(Lib)] public static extern int vorn_set_max_threads(ModelHandle model, int n);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate void ProgressFn(IntPtr user, int work, long done, long total);
  [DllImport(Lib)] public static extern int vorn_set_progress(ModelHandle model,
                                                              ProgressFn callback, IntPtr user);

  // ---- What each kind's geometry numbers are
  [DllImport(Lib)] public static extern void vorn_field_info_init_size(ref NativeFieldInfo info,
                                                                       uint size);
  [DllImport(Lib)] public static extern int vorn_kind_field_count(int kind, out int count);
  [DllImport(Lib)] public static extern int vorn_kind_field(int kind, int index,
                                                            ref NativeFieldInfo info);
  [DllImport(Lib)] public static extern int vorn_kind_text_field(int kind, int field,
                                                                 out IntPtr name);

  // ---- Inspection
  [DllImport(Lib)] public static extern int vorn_model_json(ModelHandle model, out IntPtr json,
                                                            out long size);

  // ---- Pictures, extents and what changed
  [DllImport(Lib)] public static extern void vorn_extents_init_size(ref NativeExtents extents,
                                                                    uint size);
  [DllImport(Lib)] public static extern int vorn_entry_extents(ModelHandle model, int index,
                                                               ref NativeExtents extents);
  [DllImport(Lib)] public static extern int vorn_entries_extents(ModelHandle model, int* indexes,
                                                                 int count,
                                                                 ref NativeExtents extents);
  [DllImport(Lib)] public static extern void vorn_render_options_init_size(
      ref NativeRenderOptions options, uint size);
  [DllImport(Lib)] public static extern int vorn_render_svg(ModelHandle model,
                                                            ref NativeRenderOptions options,
                                                            int* highlighted, int count,
                                                            out IntPtr svg, out long size);
  [DllImport(Lib)] public static extern void vorn_diff_report_init_size(
      ref NativeDiffReport report, uint size);
  [DllImport(Lib)] public static extern int vorn_diff(ModelHandle a, ModelHandle b,
                                                      ref NativeDiffReport report);
  [DllImport(Lib)] public static extern void vorn_diff_entry_init_size(ref NativeDiffEntry entry,
                                                                       uint size);
  [DllImport(Lib)] public static extern int vorn_diff_entry_at(ModelHandle model, int n,
                                                               ref NativeDiffEntry entry);
  [DllImport(Lib)] public static extern int vorn_diff_field_at(ModelHandle model, int n, int f,
                                                               out IntPtr field,
                                                               out IntPtr before,
                                                               out IntPtr after);
  [DllImport(Lib)] public static extern int vorn_diff_svg(ModelHandle a, ModelHandle b,
                                                          ref NativeRenderOptions options,
                                                          out IntPtr svg, out long size);

  // A struct with a size member, its size and defaults set by the library for all the bytes
  // this assembly lays out.
  public static NativeReadReport NewReadReport() {
    var r = new NativeReadReport();
    vorn_read_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(NativeReadReport)));
    return r;
  }

  public static NativeWriteOptions NewWriteOptions() {
    var o = new NativeWriteOptions();
    vorn_write_options_init_size(ref o, (uint)Marshal.SizeOf(typeof(NativeWriteOptions)));
    return o;
  }

  public static NativeWriteReport NewWriteReport() {
    var r = new NativeWriteReport();
    vorn_write_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(NativeWriteReport)));
    return r;
  }

  public static NativeTransformReport NewTransformReport() {
    var r = new NativeTransformReport();
    vorn_transform_report_init_size(ref r, (uint)Marshal.SizeOf(typeof(NativeTransformReport)));
    return r;
  }

  public static NativeSettings NewSettings() {
    var s = new NativeSettings();
    vorn_settings_init_size(ref s, (uint)Marshal.SizeOf(typeof(NativeSettings)));
    return s;
  }

  public static NativeChange NewChange() {
    var c = new NativeChange();
    vorn_change_init_size(ref c, (uint)Marshal.SizeOf(typeof(NativeChange)));
    return c;
  }

  public static NativeFieldInfo NewFieldInfo() {
    var f = new NativeFieldInfo();
    vorn_field_info_init_size(ref f, (uint)Marshal.SizeOf(typeof(NativeFieldInfo)));
    return f;
  }
}

}
