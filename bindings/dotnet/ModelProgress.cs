// The threads a model's reads and write-backs may use, and their progress. The library calls
// the model back while a read or write-back runs, on the thread that made the call; a handler's
// exception must not unwind through the library, so it is kept and thrown when the call has
// returned.
using System;
using System.Runtime.ExceptionServices;

namespace Vorn {

/// <summary>How far a read or a write-back of a model has got (<see cref="Model.Progress"/>).</summary>
public sealed class ProgressEventArgs : EventArgs {
  internal ProgressEventArgs(Work work, long done, long total) {
    Work = work;
    Done = done;
    Total = total;
  }

  /// <summary>What is under way: a read (units are bytes of its text) or a write-back (units
  /// are entries).</summary>
  public Work Work { get; }
  /// <summary>The units done: 0 at the start, <see cref="Total"/> in the last report only.</summary>
  public long Done { get; }
  /// <summary>The units in all.</summary>
  public long Total { get; }
}

public sealed partial class Model {
  int maxThreads;
  EventHandler<ProgressEventArgs> progress;
  // The callback the library is given: kept here, so that it lives as long as the model.
  readonly NativeMethods.ProgressFn progressFn;
  // What a handler threw during the call under way; thrown when the call has returned.
  ExceptionDispatchInfo progressFailure;

  /// <summary>The most threads a read or a write-back runs at once, the calling one included:
  /// 1 starts no thread, 0 (the default) leaves it to the machine. It stays across reads.</summary>
  /// <exception cref="VornException">A negative number (<see cref="Status.Argument"/>).</exception>
  public int MaxThreads {
    get {
      lock (sync) {
        Alive();
        return maxThreads;
      }
    }
    set {
      lock (sync) {
        Check(NativeMethods.vorn_set_max_threads(H, value));
        maxThreads = value;
      }
    }
  }

  /// <summary>Told how far a read (<see cref="ReadFile"/>, <see cref="ReadBytes"/>) or a
  /// write-back (<see cref="Write"/>, <see cref="WriteBytes(WriteOptions)"/>) of this model has
  /// got: at the start, as it goes (no more often than about every hundredth of the work), and
  /// at the end. A handler runs on the thread that made the call, while it runs; a call on this
  /// model from a handler throws <see cref="VornException"/> with <see cref="Status.Busy"/>. An exception a handler throws
  /// ends the reports of that call and is thrown by the call when the library has finished it.</summary>
  public event EventHandler<ProgressEventArgs> Progress {
    add {
      lock (sync) {
        if (progress == null && value != null)
          Check(NativeMethods.vorn_set_progress(H, progressFn, IntPtr.Zero));
        progress += value;
      }
    }
    remove {
      lock (sync) {
        progress -= value;
        if (progress == null) Check(NativeMethods.vorn_set_progress(H, null, IntPtr.Zero));
      }
    }
  }

  // The library's report, given to the handlers until one throws.
  void OnProgress(IntPtr user, int work, long done, long total) {
    EventHandler<ProgressEventArgs> handlers = progress;
    if (progressFailure != null || handlers == null) return;
    try {
      handlers(this, new ProgressEventArgs((Work)work, done, total));
    } catch (Exception e) {
      progressFailure = ExceptionDispatchInfo.Capture(e);
    }
  }

  // After a call that reports progress: throws what a handler threw during it.
  void ProgressDone() {
    ExceptionDispatchInfo failure = progressFailure;
    progressFailure = null;
    if (failure != null) failure.Throw();
  }
}

}  // namespace Vorn
