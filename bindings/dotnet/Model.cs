// The model of one exchange file, over a handle of the C library: reading, the entries, bulk
// access by kind, editing, appending, transforms, the settings, the 2.5D text job and the
// write-back. Every call checks the library's status and throws (Exceptions.cs).
//
// A walk reads the entries through a window: the kinds, attributes and geometry rows of a run
// of entries, fetched with two calls (vorn_entries, vorn_entries_geometry) instead of three per
// entry. The window is read again when a walk leaves it, when a call changes many records at
// once, and, for the one entry, when an Entry setter changes it; so what an entry gives is
// always what the library holds.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

/// <summary>One drawing selection as the host handed it over: the model of an exchange file.
/// Dispose it (or let a <c>using</c> block do it) to free the library's memory. A model is
/// used by one thread at a time.</summary>
public sealed class Model : IDisposable, IEnumerable<Entry> {
  const int WindowSize = 2048;  // entries a window holds

  readonly ModelHandle handle;
  internal readonly KindInfo[] kindInfo = KindInfo.Table;
  bool disposed;
  int count;  // entries, as the library last counted them
  int order;  // changes when entries are renumbered: removed, inserted, replaced

  // The window: the entries windowFirst .. windowFirst + windowCount - 1. rowAt[k] is where the
  // row of entry windowFirst + k starts in values. view changes whenever the window is filled or
  // emptied: an entry that keeps its place in the window (Entry.slot) keeps it with the view.
  int windowFirst, windowCount;
  internal int view = 1;
  internal int[] kinds;
  internal Attributes[] attrs;
  internal double[] values;
  internal int[] rowAt;
  // The entries' fonts: a drawing has a few, which a walk meets again and again.
  readonly Utf8.Cache fonts = new Utf8.Cache();
  // The number of entries of each kind, counted in one pass of the library; null until asked
  // again after a change of the entries' kinds or number.
  int[] kindCounts;

  /// <summary>A new, empty model.</summary>
  /// <exception cref="NotSupportedException">The library is older than this assembly.</exception>
  public Model() {
    int version = NativeMethods.vorn_interface_version();
    if (version < NativeMethods.InterfaceVersion)
      throw new NotSupportedException("the vorn library has interface version " + version +
                                      "; Vorn.Net needs " + NativeMethods.InterfaceVersion);
    handle = NativeMethods.vorn_create();
    if (handle.IsInvalid) throw new OutOfMemoryException("the vorn library could not make a model");
    Pending = new PendingAttributes(this);
  }

  /// <summary>Reads the file at path (UTF-8 or UTF-16 with a byte-order mark, else the ANSI
  /// code page). A text that is no exchange file reads as a model without entries:
  /// <see cref="ReadReport.Recognised"/> tells it apart.</summary>
  /// <exception cref="VornReadException">The file could not be read or decoded.</exception>
  public static Model Read(string path) {
    if (path == null) throw new ArgumentNullException(nameof(path));
    return Made(m => {
      var report = NativeMethods.NewReadReport();
      m.Loaded(NativeMethods.vorn_read_file(m.H, path, ref report), report);
    });
  }

  /// <summary>Reads the bytes as they would stand in a file.</summary>
  /// <exception cref="VornReadException">The bytes could not be decoded.</exception>
  public static unsafe Model ReadBytes(byte[] bytes) {
    if (bytes == null) throw new ArgumentNullException(nameof(bytes));
    return Made(m => {
      var report = NativeMethods.NewReadReport();
      fixed (byte* p = bytes) {
        m.Loaded(NativeMethods.vorn_read_bytes(m.H, p, bytes.Length, ref report), report);
      }
    });
  }

  /// <summary>The report of the read that made the model; null for a new one.</summary>
  public ReadReport ReadReport { get; private set; }

  /// <summary>Frees the library's model. Any later use of the model or of its entries throws
  /// <see cref="ObjectDisposedException"/>.</summary>
  public void Dispose() {
    if (disposed) return;
    disposed = true;
    handle.Dispose();
    Changed();
    kinds = null;
    attrs = null;
    values = null;
    rowAt = null;
  }

  // ---- Entries

  /// <summary>The number of entries.</summary>
  public int Count {
    get {
      Alive();
      return count;
    }
  }

  /// <summary>The entry at index, 0 .. Count - 1, in reading order (the file's order,
  /// appended entities last).</summary>
  public Entry this[int index] {
    get {
      Alive();
      if ((uint)index >= (uint)count)
        throw new ArgumentOutOfRangeException(nameof(index), index,
                                              "the model has " + count + " entries");
      return new Entry(this, index, order);
    }
  }

  /// <summary>The entries in reading order. Appending during the walk is allowed (the walk
  /// covers the entries there were when it began); removing, inserting or replacing entries
  /// ends it with <see cref="InvalidOperationException"/>.</summary>
  public Enumerator GetEnumerator() {
    Alive();
    return new Enumerator(this);
  }

  IEnumerator<Entry> IEnumerable<Entry>.GetEnumerator() {
    return GetEnumerator();
  }

  IEnumerator IEnumerable.GetEnumerator() {
    return GetEnumerator();
  }

  /// <summary>Walks the entries of a model.</summary>
  public struct Enumerator : IEnumerator<Entry> {
    readonly Model model;
    readonly int order, end;
    int index;
    Entry current;

    internal Enumerator(Model model) {
      this.model = model;
      order = model.order;
      end = model.count;
      index = -1;
      current = null;
    }

    /// <summary>The entry reached.</summary>
    public Entry Current {
      get { return current; }
    }

    object IEnumerator.Current {
      get { return current; }
    }

    /// <summary>Goes to the next entry; false after the last.</summary>
    public bool MoveNext() {
      model.Alive();
      if (model.order != order) throw Renumbered();
      if (index + 1 >= end) {
        index = end;
        current = null;
        return false;
      }
      current = new Entry(model, ++index, order);
      return true;
    }

    /// <summary>Goes back to before the first entry.</summary>
    public void Reset() {
      index = -1;
      current = null;
    }

    /// <summary>Nothing to free.</summary>
    public void Dispose() {}
  }

  // ---- Many entries in one call: what fast tools use

  /// <summary>The kinds of all the entries, in reading order.</summary>
  public unsafe Kind[] EntryKinds() {
    var kinds = new Kind[Count];
    fixed (Kind* k = kinds) Check(NativeMethods.vorn_entries(H, 0, kinds.Length, (int*)k, null));
    return kinds;
  }

  /// <summary>The attributes of all the entries, in reading order.</summary>
  public unsafe Attributes[] EntryAttributes() {
    var attributes = new Attributes[Count];
    fixed (Attributes* a = attributes) {
      Check(NativeMethods.vorn_entries(H, 0, attributes.Length, null, a));
    }
    return attributes;
  }

  /// <summary>The indexes of the entries of the kind, in reading order.</summary>
  public int[] IndexesOf(Kind kind) {
    int[] indexes;
    Numbers(kind, out indexes);
    return indexes;
  }

  /// <summary>The geometry rows of every entry of the kind, in reading order, one after
  /// another in one array: each as long as the kind's <see cref="KindInfo.Fields"/>, row r
  /// starting at r * Fields.Count.</summary>
  public double[] Numbers(Kind kind) {
    int[] indexes;
    return Numbers(kind, out indexes);
  }

  /// <summary>The geometry rows of every entry of the kind (see <see cref="Numbers(Kind)"/>),
  /// and the entries' indexes, one per row.</summary>
  public unsafe double[] Numbers(Kind kind, out int[] indexes) {
    int length = KindInfo.Of(kind).FieldCount;
    int n = KindCounts()[(int)kind];
    indexes = new int[n];
    var rows = new double[n * length];
    fixed (int* ip = indexes) fixed (double* vp = rows) {
      Check(NativeMethods.vorn_kind_entries(H, (int)kind, ip, vp, n, out n));
    }
    return rows;
  }

  /// <summary>Sets the geometry of every entry of the kind, in reading order, from rows laid
  /// out as <see cref="Numbers(Kind)"/> gives them: one row per entry of the kind.</summary>
  /// <exception cref="VornException">Another number of rows, or an integer field that is not a
  /// whole number in the range of int (<see cref="Status.Argument"/>); nothing changed.</exception>
  public unsafe void SetNumbers(Kind kind, double[] rows) {
    if (rows == null) throw new ArgumentNullException(nameof(rows));
    KindInfo info = KindInfo.Of(kind);
    if (rows.Length % info.FieldCount != 0)
      throw new ArgumentException(rows.Length + " numbers are no whole number of rows of " +
                                  info.FieldCount + " (a " + info.Name + "'s)", nameof(rows));
    fixed (double* p = rows) {
      Check(NativeMethods.vorn_set_kind_geometry(H, (int)kind, p, rows.Length / info.FieldCount));
    }
    Changed();
  }

  /// <summary>The text field of every entry of the kind, in reading order.</summary>
  /// <exception cref="VornException">The kind has no such field
  /// (<see cref="Status.WrongKind"/>).</exception>
  public string[] Texts(Kind kind, TextField field) {
    KindInfo.Of(kind);
    int n;
    IntPtr block;
    long size;
    Check(NativeMethods.vorn_kind_texts(H, (int)kind, (int)field, out n, out block, out size));
    return Utf8.Split(block, size, n, field == TextField.Font ? fonts : null);
  }

  unsafe int[] KindCounts() {
    if (kindCounts == null) {
      var counts = new int[NativeMethods.KindCodes];
      fixed (int* p = counts) Check(NativeMethods.vorn_kind_counts(H, p, counts.Length));
      kindCounts = counts;
    }
    return kindCounts;
  }

  // ---- Removing, inserting and replacing entries

  /// <summary>Removes the entries at the indexes, in one pass however many they are; an index
  /// given twice is removed once. A removed entry is not written back. The entries after it
  /// move up; Entry objects taken before no longer serve.</summary>
  /// <exception cref="VornException">An index names no entry (<see cref="Status.Index"/>);
  /// nothing removed.</exception>
  public void Remove(params int[] indexes) {
    Remove((IEnumerable<int>)indexes);
  }

  /// <summary>Removes the entries at the indexes (see <see cref="Remove(int[])"/>).</summary>
  public unsafe void Remove(IEnumerable<int> indexes) {
    int[] list = Listed(indexes, nameof(indexes));
    if (list.Length == 0) return;
    fixed (int* p = list) Check(NativeMethods.vorn_remove_entries(H, p, list.Length));
    Renumbered(true);
  }

  /// <summary>Moves the last count entries (those appended last) to stand before the entry at
  /// index, in their order: index 0 puts them first.</summary>
  /// <exception cref="VornException">count or index out of range; nothing moved.</exception>
  public void InsertAppended(int index, int count) {
    Check(NativeMethods.vorn_insert_appended(H, index, count));
    Renumbered(false);
  }

  /// <summary>Replaces the entry at index by the last count entries (those appended last), in
  /// their order; count 0 removes it.</summary>
  /// <exception cref="VornException">index or count out of range; nothing changed.</exception>
  public void Replace(int index, int count) {
    Check(NativeMethods.vorn_replace_entry(H, index, count));
    Renumbered(true);
  }

  // ---- Appending

  /// <summary>The attributes the next appended entities take.</summary>
  public PendingAttributes Pending { get; }

  /// <summary>Appends one entity of the kind with the numbers of its append operation
  /// (docs/c-api.md lists them: a line's x1, y1, x2, y2; a circle's cx, cy, r ...). The new
  /// entry is the last of the reading order. Texts and dimensions take their content too.</summary>
  /// <exception cref="VornException">A count that does not fit the kind, or a shape the
  /// append rules leave out (<see cref="Status.Argument"/>); a block reference, which cannot be
  /// appended (<see cref="Status.WrongKind"/>). Nothing is appended.</exception>
  public Entry Append(Kind kind, params double[] values) {
    return Appended(kind, values, null);
  }

  /// <summary>Appends a text or a dimension with its content (see
  /// <see cref="Append(Kind, double[])"/>).</summary>
  public Entry Append(Kind kind, string content, params double[] values) {
    if (content == null) throw new ArgumentNullException(nameof(content));
    return Appended(kind, values, content);
  }

  unsafe Entry Appended(Kind kind, double[] numbers, string content) {
    if (numbers == null) throw new ArgumentNullException(nameof(numbers));
    fixed (double* p = numbers) {
      Check(NativeMethods.vorn_append(H, (int)kind, p, numbers.Length, content));
    }
    Recount();
    kindCounts = null;
    return new Entry(this, count - 1, order);
  }

  // ---- Transforms

  /// <summary>Transforms the entries at the indexes, or every entry when indexes is null, by
  /// the map; each kind follows it as a drawing does (docs/format.md, "Transforms"). A circle
  /// that the map makes an ellipse becomes an arc: its entry keeps its place but changes kind.</summary>
  /// <exception cref="VornException">A matrix with a number that is not finite or without an
  /// inverse (<see cref="Status.Argument"/>), an index that names no entry
  /// (<see cref="Status.Index"/>); nothing changed.</exception>
  /// <exception cref="VornRefusedException">refuseInexact is set and an entry cannot follow
  /// the map exactly: nothing changed, the report says which.</exception>
  public unsafe TransformReport Transform(Matrix matrix, IEnumerable<int> indexes = null,
                                          bool refuseInexact = false) {
    int[] list = indexes == null ? null : Listed(indexes, nameof(indexes));
    var report = NativeMethods.NewTransformReport();
    int status, none = 0;
    fixed (int* given = list) {
      // An empty list transforms nothing; a null pointer would transform everything.
      int* p = list == null ? null : list.Length == 0 ? &none : given;
      status = NativeMethods.vorn_transform(H, ref matrix, p, list == null ? 0 : list.Length,
                                            refuseInexact ? 1 : 0, ref report);
    }
    if (status == NativeMethods.ERefused)
      throw new VornRefusedException(LastError(), new TransformReport(report));
    Check(status);
    Changed();
    return new TransformReport(report);
  }

  // ---- Drawing settings

  /// <summary>The host's current settings as the file gave them, and the encodings.</summary>
  public Settings Settings {
    get {
      var s = NativeMethods.NewSettings();
      Check(NativeMethods.vorn_get_settings(H, ref s));
      return new Settings(s);
    }
  }

  /// <summary>The current font name as the file gave it first; "" when it gave none.</summary>
  public string CurrentFont {
    get {
      IntPtr font;
      Check(NativeMethods.vorn_current_font(H, out font));
      return Utf8.DecodeEnded(font);
    }
  }

  /// <summary>Size kind 1..10 of the size table, as the file gave it (the defaults where it
  /// gave none).</summary>
  /// <exception cref="VornException">Another size kind (<see cref="Status.Argument"/>).</exception>
  public TextSize SizeTable(int sizeKind) {
    NativeTextSize size;
    Check(NativeMethods.vorn_size_table(H, sizeKind, out size));
    return new TextSize(size);
  }

  /// <summary>The name of layer 0..15 of layer group 0..15 as the file gave it; "" when it
  /// gave none.</summary>
  public string LayerName(int group, int layer) {
    IntPtr name;
    Check(NativeMethods.vorn_layer_name(H, group, layer, out name));
    return Utf8.DecodeEnded(name);
  }

  /// <summary>The encoding a write-back writes: <see cref="FileEncoding.Ansi"/> or
  /// <see cref="FileEncoding.Utf8"/>. A read sets it to UTF-8 for a UTF-8 file and to ANSI for
  /// any other.</summary>
  public FileEncoding OutputEncoding {
    get { return Settings.EncodingWritten; }
    set { Check(NativeMethods.vorn_set_output_encoding(H, (int)value)); }
  }

  // ---- The 2.5D text job

  /// <summary>The 2.5D texts, in reading order, as stored.</summary>
  public IReadOnlyList<string> ListTexts() {
    int n;
    IntPtr items;
    long size;
    Check(NativeMethods.vorn_list_texts(H, out n, out items, out size));
    return Utf8.Split(items, size, n);
  }

  /// <summary>The preview of the listed texts: converted where selected, unchanged elsewhere,
  /// a full-width space where the result is empty. Missing flags count as not selected.</summary>
  public unsafe IReadOnlyList<string> PreviewTexts(IEnumerable<bool> selected) {
    byte[] flags = Flags(selected);
    int n;
    IntPtr items;
    long size;
    fixed (byte* p = flags) {
      Check(NativeMethods.vorn_preview_texts(H, p, flags.Length, out n, out items, out size));
    }
    return Utf8.Split(items, size, n);
  }

  /// <summary>Converts, in the model, the listed 2.5D texts that are selected.</summary>
  public unsafe void ConvertTexts(IEnumerable<bool> selected) {
    byte[] flags = Flags(selected);
    fixed (byte* p = flags) Check(NativeMethods.vorn_convert_texts(H, p, flags.Length));
    Changed();
  }

  static byte[] Flags(IEnumerable<bool> selected) {
    if (selected == null) throw new ArgumentNullException(nameof(selected));
    var flags = new List<byte>();
    foreach (bool on in selected) flags.Add(on ? (byte)1 : (byte)0);
    return flags.ToArray();
  }

  // ---- Writing back

  /// <summary>What a write-back with the options would report, without writing: the losses,
  /// and whether the options refuse them (<see cref="WriteReport.Refused"/>; nothing is thrown
  /// for it). The model and every file stay as they are.</summary>
  public WriteReport CheckWrite(WriteOptions options = null) {
    var o = (options ?? new WriteOptions()).ToNative();
    var report = NativeMethods.NewWriteReport();
    Check(NativeMethods.vorn_check_write(H, ref o, ref report));
    return Reported(report);
  }

  /// <summary>Writes the model back to the file at path, replacing it atomically.</summary>
  /// <exception cref="VornRefusedException">The options refused the losses: the file is
  /// untouched, the report says what would have been lost.</exception>
  /// <exception cref="VornWriteException">The file could not be written: it is as it was.</exception>
  public WriteReport Write(string path, WriteOptions options = null) {
    if (path == null) throw new ArgumentNullException(nameof(path));
    var o = (options ?? new WriteOptions()).ToNative();
    var report = NativeMethods.NewWriteReport();
    WriteDone(NativeMethods.vorn_write_file(H, path, ref o, ref report), report);
    return Reported(report);
  }

  /// <summary>The bytes a write-back would put in the file.</summary>
  /// <exception cref="VornRefusedException">The options refused the losses.</exception>
  public byte[] WriteBytes(WriteOptions options = null) {
    WriteReport report;
    return WriteBytes(options, out report);
  }

  /// <summary>The bytes a write-back would put in the file, and its report.</summary>
  /// <exception cref="VornRefusedException">The options refused the losses.</exception>
  public byte[] WriteBytes(WriteOptions options, out WriteReport report) {
    var o = (options ?? new WriteOptions()).ToNative();
    var r = NativeMethods.NewWriteReport();
    IntPtr bytes;
    long size;
    WriteDone(NativeMethods.vorn_write_bytes(H, ref o, ref r, out bytes, out size), r);
    var copy = new byte[size];
    System.Runtime.InteropServices.Marshal.Copy(bytes, copy, 0, copy.Length);
    report = Reported(r);
    return copy;
  }

  // Throws for a write-back that did not succeed.
  void WriteDone(int status, NativeWriteReport report) {
    if (status == NativeMethods.Ok) return;
    string message = LastError();
    if (status == NativeMethods.ERefused)
      throw new VornRefusedException(message, Reported(report));
    if (status == NativeMethods.EWrite) {
      IntPtr why;
      Check(NativeMethods.vorn_save_text(H, out why));
      string systemMessage = Utf8.DecodeEnded(why);
      throw new VornWriteException(message, Reported(report), systemMessage);
    }
    throw new VornException((Status)status, message);
  }

  // The report of the handle's last write-back or check, with its losses by rule and kind.
  WriteReport Reported(NativeWriteReport report) {
    IntPtr text;
    Check(NativeMethods.vorn_loss_text(H, out text));
    string lossText = Utf8.DecodeEnded(text);
    var leftOut = new int[NativeMethods.RuleCount, NativeMethods.KindCodes];
    for (int rule = 0; rule < NativeMethods.RuleCount; ++rule) {
      // Kind 0 counts every kind; the kinds are asked only for a rule that left any out.
      for (int kind = 0; kind < NativeMethods.KindCodes && (kind == 0 || leftOut[rule, 0] > 0);
           ++kind) {
        int n;
        Check(NativeMethods.vorn_left_out_count(H, kind, rule, out n));
        leftOut[rule, kind] = n;
      }
    }
    return new WriteReport(report, lossText, leftOut);
  }

  // ---- Inspection

  /// <summary>The whole model as one JSON object: the settings and every entity in reading
  /// order, the members named as the C++ model's fields.</summary>
  public string ToJson() {
    IntPtr json;
    long size;
    Check(NativeMethods.vorn_model_json(H, out json, out size));
    return Utf8.Decode(json, checked((int)size));
  }

  // ---- What the entries use

  internal ModelHandle H {
    get {
      Alive();
      return handle;
    }
  }

  internal void Alive() {
    if (disposed) throw new ObjectDisposedException(nameof(Model));
  }

  // Throws unless the entry still names what it named when it was taken.
  internal void Valid(Entry e) {
    Alive();
    if (e.order != order) throw Renumbered();
  }

  // The place of the entry in the window, which takes the entry's run first when it lacks it;
  // the entry keeps it while the view lasts.
  internal int Slot(Entry e) {
    Valid(e);
    int k = e.index - windowFirst;
    if ((uint)k >= (uint)windowCount) k = Fill(e.index);
    e.slot = k;
    e.view = view;
    return k;
  }

  // After a call that may have changed many records, their kinds among them: the window is
  // read again when next used, the kinds counted again when next asked.
  void Changed() {
    windowCount = 0;
    ++view;
    kindCounts = null;
  }

  unsafe int Fill(int index) {
    if (kinds == null) {
      kinds = new int[WindowSize];
      attrs = new Attributes[WindowSize];
      values = new double[WindowSize * NativeMethods.GeometryMax];
      rowAt = new int[WindowSize + 1];
    }
    windowCount = 0;
    ++view;
    int first = index - index % WindowSize;
    int n = Math.Min(WindowSize, count - first);
    long size;
    fixed (int* k = kinds) fixed (Attributes* a = attrs) {
      Check(NativeMethods.vorn_entries(handle, first, n, k, a));
    }
    fixed (double* v = values) {
      Check(NativeMethods.vorn_entries_geometry(handle, first, n, v, values.Length, out size));
    }
    int at = 0;
    for (int k = 0; k < n; ++k) {
      rowAt[k] = at;
      at += kindInfo[kinds[k]].FieldCount;
    }
    rowAt[n] = at;
    windowFirst = first;
    windowCount = n;
    return index - first;
  }

  internal unsafe void SetGeometry(Entry e, double[] row) {
    if (row == null) throw new ArgumentNullException("value");
    Valid(e);
    fixed (double* p = row) Check(NativeMethods.vorn_set_entry_geometry(handle, e.index, p, row.Length));
    int k = InWindow(e.index);
    if (k < 0) return;
    long size;
    fixed (double* v = values) {
      Check(NativeMethods.vorn_entries_geometry(handle, e.index, 1, v + rowAt[k],
                                                rowAt[k + 1] - rowAt[k], out size));
    }
  }

  internal unsafe void SetAttributes(Entry e, Attributes a) {
    Valid(e);
    Check(NativeMethods.vorn_set_entry_attr(handle, e.index, ref a));
    int k = InWindow(e.index);
    if (k < 0) return;
    fixed (Attributes* p = attrs) Check(NativeMethods.vorn_entries(handle, e.index, 1, null, p + k));
  }

  // The entry's place in the window, else -1.
  int InWindow(int index) {
    int k = index - windowFirst;
    return (uint)k < (uint)windowCount ? k : -1;
  }

  internal unsafe string Text(Entry e, TextField field) {
    Valid(e);
    IntPtr text;
    int length;
    Check(NativeMethods.vorn_entry_text(handle, e.index, (int)field, &text, &length));
    return field == TextField.Font ? fonts.Decode(text, length) : Utf8.Decode(text, length);
  }

  internal void SetText(Entry e, TextField field, string text) {
    if (text == null) throw new ArgumentNullException("value");
    Valid(e);
    Check(NativeMethods.vorn_set_entry_text(handle, e.index, (int)field, text));
  }

  internal void Check(int status) {
    if (status != NativeMethods.Ok) throw Failure(status);
  }

  Exception Failure(int status) {
    return new VornException((Status)status, LastError());
  }

  // What the last failed call said; read before any other call, which clears it.
  string LastError() {
    return Utf8.DecodeEnded(NativeMethods.vorn_last_error(handle));
  }

  static Exception Renumbered() {
    return new InvalidOperationException(
        "the entries were removed, inserted or replaced since this entry or walk was taken");
  }

  // A new model, made by f; disposed again when f throws.
  static Model Made(Action<Model> f) {
    var model = new Model();
    try {
      f(model);
    } catch {
      model.Dispose();
      throw;
    }
    return model;
  }

  void Loaded(int status, NativeReadReport report) {
    if (status == NativeMethods.ERead)
      throw new VornReadException(LastError(), new ReadReport(report));
    Check(status);
    ReadReport = new ReadReport(report);
    Renumbered(true);
  }

  // After a call that renumbered the entries; counted again when their number may have changed.
  void Renumbered(bool recount) {
    ++order;
    Changed();
    if (recount) Recount();
  }

  void Recount() {
    Check(NativeMethods.vorn_entry_count(H, out count));
  }

  static int[] Listed(IEnumerable<int> indexes, string name) {
    if (indexes == null) throw new ArgumentNullException(name);
    return indexes as int[] ?? new List<int>(indexes).ToArray();
  }
}

/// <summary>The attributes the next appended entities take, set as the C++ A_ operations set
/// them (docs/format.md tells what each number means).</summary>
public sealed class PendingAttributes {
  readonly Model model;

  internal PendingAttributes(Model model) {
    this.model = model;
  }

  /// <summary>The layer group (A_LGrp).</summary>
  public void SetLayerGroup(int group) {
    model.Check(NativeMethods.vorn_a_layer_group(model.H, group));
  }

  /// <summary>The layer (A_Lay).</summary>
  public void SetLayer(int layer) {
    model.Check(NativeMethods.vorn_a_layer(model.H, layer));
  }

  /// <summary>The pen colour (A_Col).</summary>
  public void SetColour(int colour, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_colour(model.H, colour, (int)mode));
  }

  /// <summary>The line type (A_Ltp).</summary>
  public void SetLineType(int lineType, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_line_type(model.H, lineType, (int)mode));
  }

  /// <summary>The line width (A_Wid).</summary>
  public void SetWidth(int width) {
    model.Check(NativeMethods.vorn_a_width(model.H, width));
  }

  /// <summary>The text size kind, and for kind 0 the free size (A_Mjs).</summary>
  public void SetTextSize(int sizeKind, double width, double height, double spacing, int colour,
                          NumberMode mode) {
    model.Check(NativeMethods.vorn_a_text_size(model.H, sizeKind, width, height, spacing, colour,
                                               (int)mode));
  }

  /// <summary>The base point of texts (A_Mbs).</summary>
  public void SetBasePoint(int basePoint) {
    model.Check(NativeMethods.vorn_a_base_point(model.H, basePoint));
  }

  /// <summary>The font of texts (A_Font).</summary>
  public void SetFont(string font) {
    if (font == null) throw new ArgumentNullException(nameof(font));
    model.Check(NativeMethods.vorn_a_font(model.H, font));
  }

  /// <summary>The point colour (A_PCol).</summary>
  public void SetPointColour(int colour, NumberMode mode) {
    model.Check(NativeMethods.vorn_a_point_colour(model.H, colour, (int)mode));
  }

  /// <summary>The solid colour (A_SCol).</summary>
  public void SetSolidColour(int colour) {
    model.Check(NativeMethods.vorn_a_solid_colour(model.H, colour));
  }

  /// <summary>The solid colour as red, green and blue (A_SColRGB).</summary>
  public void SetSolidRgb(int red, int green, int blue) {
    model.Check(NativeMethods.vorn_a_solid_rgb(model.H, red, green, blue));
  }

  /// <summary>The flags, bits 1, 2, 4, 8, 16 for "z1" .. "z5" (A_Attr).</summary>
  public void SetFlags(int flags) {
    model.Check(NativeMethods.vorn_a_flags(model.H, flags));
  }
}

}
