// The model of one exchange file, over a handle of the C library: reading and the entries here;
// bulk access, editing, the settings and the text job, and the write-back in the Model*.cs files
// beside it. Every call checks the library's status and throws (Exceptions.cs).
//
// A walk reads the entries through a window: the kinds, attributes and geometry rows of a run
// of entries, fetched with two calls (vorn_entries, vorn_entries_geometry) instead of three per
// entry. The window is read again when a walk leaves it, when a call changes many records at
// once, and, for the one entry, when an Entry setter changes it; so what an entry gives is
// always what the library holds.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Threading;

namespace Vorn {

/// <summary>One drawing selection as the host handed it over: the model of an exchange file.
/// Dispose it (or let a <c>using</c> block do it) to free the library's memory. A model may
/// be used from several threads: its calls, and those of its entries, take turns (a lock per
/// model), so each gives what it gives on one thread; separate models work in parallel.</summary>
public sealed partial class Model : IDisposable, IEnumerable<Entry> {
  const int WindowSize = 2048;  // entries a window holds

  readonly ModelHandle handle;
  // Held by every member that calls the library or reads the window: the calls on one model,
  // and what the handle hands out until its next call, belong to one thread at a time.
  internal readonly object sync = new object();
  static long made;  // models made so far
  readonly long serial = System.Threading.Interlocked.Increment(ref made);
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
  internal Attr[] attrs;
  internal double[] values;
  internal int[] rowAt;
  // The entries' fonts: a drawing has a few, which a walk meets again and again.
  readonly Utf8.Cache fonts = new Utf8.Cache();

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
    progressFn = OnProgress;
  }

  /// <summary>Frees the library's model. Any later use of the model or of its entries throws
  /// <see cref="ObjectDisposedException"/>.</summary>
  public void Dispose() {
    lock (sync) {
      if (disposed) return;
      disposed = true;
      handle.Dispose();
      // The window's arrays stay, for a getter on another thread that reads them meanwhile;
      // the new view sends every later one to Valid, which throws.
      Changed();
    }
  }

  // ---- Entries

  /// <summary>The number of entries.</summary>
  public int Count {
    get {
      lock (sync) {
        Alive();
        return count;
      }
    }
  }

  /// <summary>The entry at index, 0 .. Count - 1, in reading order (the file's order,
  /// appended entities last).</summary>
  public Entry this[int index] {
    get {
      lock (sync) {
        Alive();
        if ((uint)index >= (uint)count)
          throw new ArgumentOutOfRangeException(nameof(index), index,
                                                "the model has " + count + " entries");
        return new Entry(this, index, order);
      }
    }
  }

  /// <summary>The entries in reading order. Appending during the walk is allowed (the walk
  /// covers the entries there were when it began); removing, inserting or replacing entries
  /// ends it with <see cref="InvalidOperationException"/>.</summary>
  public Enumerator GetEnumerator() {
    lock (sync) {
      Alive();
      return new Enumerator(this);
    }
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
      lock (model.sync) {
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
    }

    /// <summary>Goes back to before the first entry.</summary>
    public void Reset() {
      index = -1;
      current = null;
    }

    /// <summary>Nothing to free.</summary>
    public void Dispose() {}
  }

  // ---- Inspection

  /// <summary>What the file carries of the entry at index: every value its kind writes and a
  /// read gives back, by its field as Json names it ("att.LGrp", "lin.att.Col", "txt.st" ...),
  /// as the file holds it (numbers in fifteen significant digits), in the order of Json. Two
  /// entries of one kind are the same drawing when these agree.</summary>
  public IReadOnlyList<KeyValuePair<string, string>> CarriedValues(int index) {
    lock (sync) {
      int count;
      Check(NativeMethods.vorn_carried_count(H, index, out count));
      var carried = new List<KeyValuePair<string, string>>(count);
      for (int n = 0; n < count; ++n) {
        IntPtr field, value;
        Check(NativeMethods.vorn_carried_at(H, index, n, out field, out value));
        carried.Add(new KeyValuePair<string, string>(Utf8.DecodeEnded(field), Utf8.DecodeEnded(value)));
      }
      return carried;
    }
  }

  /// <summary>Whether back, a model read from the file this model's write-back wrote (with the
  /// polylines as given), is this model as its report said it would come back: every entry not
  /// left out, in order, with every carried value but those a change names. "" when it is, else
  /// the first difference, as "entry 3 (Text): txt.cn 5 -> 1".</summary>
  public string WrittenBackDifference(Model back, Polylines polylines = Polylines.InPlace) {
    if (back == null) throw new ArgumentNullException("back");
    return Both(back, () => {
      IntPtr text;
      Check(NativeMethods.vorn_written_back_difference(H, back.H, (int)polylines, out text));
      return Utf8.DecodeEnded(text);
    });
  }

  // Runs work under both models' locks, taken always in the order the models were made, so
  // that two threads working on the two models each way round do not wait for each other for
  // ever.
  T Both<T>(Model other, Func<T> work) {
    Model first = serial < other.serial ? this : other, second = first == this ? other : this;
    lock (first.sync) lock (second.sync) return work();
  }

  /// <summary>The whole model as one JSON object: the settings and every entity in reading
  /// order, the members named as the C++ model's fields.</summary>
  public string Json() {
    lock (sync) {
      IntPtr json;
      long size;
      Check(NativeMethods.vorn_model_json(H, out json, out size));
      return Utf8.Decode(json, checked((int)size));
    }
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

  // Counts the changes of the window, each made under the lock: odd while one is under way. An
  // entry's getter reads the window without the lock (a lock for each more than doubled the
  // time of a walk), and keeps what it read when the count was the same, and even, before and
  // after. The count is volatile: its reads are acquire reads, and on x86-64, the one machine
  // vorn.dll and libvorn-c.so are built for, loads keep their order, so the window's loads stand
  // between the two reads of the count.
  volatile int changes;

  // Begins a read of the entry's place in the window: the place k, and the count of changes the
  // read must end with (Unchanged). Takes the lock, and the entry's run into the window, when
  // the window lacks the entry or is changing.
  internal int ReadFrom(Entry e, out int k) {
    int before = changes;
    if ((before & 1) == 0 && e.view == view) {
      k = e.slot;
      return before;
    }
    lock (sync) {
      k = Slot(e);
      return changes;
    }
  }

  // Whether the window stayed as it was since the read that ReadFrom began with before.
  internal bool Unchanged(int before) {
    return changes == before;
  }

  // Bracket a change of the window: Changing before it, ChangeMade after it (in a finally).
  void Changing() {
    changes = changes + 1;
    Thread.MemoryBarrier();  // the odd count stands before any store into the window
  }

  void ChangeMade() {
    changes = changes + 1;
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
    e.view = view;  // after the slot, which a getter reads after the view (volatile)
    return k;
  }

  // After a call that may have changed many records, their kinds among them: the window is
  // read again when next used, the kinds counted again when next asked.
  void Changed() {
    Changing();
    windowCount = 0;
    ++view;
    ChangeMade();
  }

  int Fill(int index) {
    Changing();
    try {
      return Filled(index);
    } finally {
      ChangeMade();
    }
  }

  unsafe int Filled(int index) {
    if (kinds == null) {
      kinds = new int[WindowSize];
      attrs = new Attr[WindowSize];
      values = new double[WindowSize * NativeMethods.GeometryMax];
      rowAt = new int[WindowSize + 1];
    }
    windowCount = 0;
    ++view;
    int first = index - index % WindowSize;
    int n = Math.Min(WindowSize, count - first);
    long size;
    fixed (int* k = kinds) fixed (Attr* a = attrs) {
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
    lock (sync) {
      if (row == null) throw new ArgumentNullException("value");
      Valid(e);
      fixed (double* p = row) Check(NativeMethods.vorn_set_entry_geometry(handle, e.index, p, row.Length));
      int k = InWindow(e.index);
      if (k < 0) return;
      long size;
      Changing();
      try {
        fixed (double* v = values) {
          Check(NativeMethods.vorn_entries_geometry(handle, e.index, 1, v + rowAt[k],
                                                    rowAt[k + 1] - rowAt[k], out size));
        }
      } finally {
        ChangeMade();
      }
    }
  }

  internal void SetAttr(Entry e, Attr a) {
    lock (sync) {
      Carried.Layer(a.LayerGroup, "layer groups", "value");
      Carried.Layer(a.Layer, "layers", "value");
      Valid(e);
      Check(NativeMethods.vorn_set_entry_attr(handle, e.index, ref a));
      AttrChanged(e);
    }
  }

  internal int Attribute(Entry e, string name) {
    if (name == null) throw new ArgumentNullException(nameof(name));
    lock (sync) {
      Valid(e);
      int value;
      Check(NativeMethods.vorn_entry_attribute(handle, e.index, name, out value));
      return value;
    }
  }

  internal void SetAttribute(Entry e, string name, int value) {
    if (name == null) throw new ArgumentNullException(nameof(name));
    lock (sync) {
      Valid(e);
      Check(NativeMethods.vorn_set_entry_attribute(handle, e.index, name, value));
      AttrChanged(e);
    }
  }

  // After the entry's attributes changed: the window's copy of them is read again.
  unsafe void AttrChanged(Entry e) {
    int k = InWindow(e.index);
    if (k < 0) return;
    Changing();
    try {
      fixed (Attr* p = attrs) Check(NativeMethods.vorn_entries(handle, e.index, 1, null, p + k));
    } finally {
      ChangeMade();
    }
  }

  // The entry's place in the window, else -1.
  int InWindow(int index) {
    int k = index - windowFirst;
    return (uint)k < (uint)windowCount ? k : -1;
  }

  internal unsafe string Text(Entry e, TextField field) {
    lock (sync) {
      Valid(e);
      IntPtr text;
      int length;
      Check(NativeMethods.vorn_entry_text(handle, e.index, (int)field, &text, &length));
      return field == TextField.Font ? fonts.Decode(text, length) : Utf8.Decode(text, length);
    }
  }

  internal void SetText(Entry e, TextField field, string text) {
    lock (sync) {
      Carried.Text(text, "text", "value");
      Valid(e);
      Check(NativeMethods.vorn_set_entry_text(handle, e.index, (int)field, text));
    }
  }

  // Makes the call on the handle under the model's lock, and checks its status.
  internal void Locked(Func<ModelHandle, int> call) {
    lock (sync) Check(call(H));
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

  internal delegate int TextCall(ModelHandle model, out IntPtr text);

  // A text the handle hands out, copied.
  internal string Text(TextCall call) {
    IntPtr text;
    Check(call(H, out text));
    return Utf8.DecodeEnded(text);
  }

  static Exception Renumbered() {
    return new InvalidOperationException(
        "the entries were removed, inserted or replaced since this entry or walk was taken");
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

}  // namespace Vorn
