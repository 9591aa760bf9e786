// The thread limit and the progress of reads and write-backs: the reports in order, a handler's
// exception thrown by the call once the library has finished it, a call back into the model
// refused as busy, and the same bytes whatever the limit.
using System;
using System.Collections.Generic;
using Vorn;

static partial class Tests {
  static void Progress() {
    byte[] drawing = Drawing();
    using (var m = new Model()) {
      Equal(0, m.MaxThreads, "the default thread limit");
      var reports = new List<ProgressEventArgs>();
      EventHandler<ProgressEventArgs> keep = (sender, e) => {
        Check(sender == m, "the sender is not the model");
        reports.Add(e);
      };
      m.Progress += keep;
      var works = new[] {
        new {Work = Work.Reading, Call = (Action)(() => m.ReadBytes(drawing)), Total = (long)drawing.Length - 3},
        new {Work = Work.Writing, Call = (Action)(() => m.WriteBytes()), Total = -1L},
      };
      foreach (var w in works) {
        reports.Clear();
        w.Call();
        string what = w.Work + ": ";
        Check(reports.Count >= 2, what + reports.Count + " reports");
        if (reports.Count == 0) continue;
        long total = reports[0].Total;
        if (w.Total >= 0) Equal(w.Total, total, what + "the total, the text's bytes after the mark");
        Equal(0L, reports[0].Done, what + "the first report's done");
        Equal(total, reports[reports.Count - 1].Done, what + "the last report's done");
        for (int k = 0; k < reports.Count; ++k) {
          ProgressEventArgs r = reports[k];
          Equal(w.Work, r.Work, what + "report " + k + "'s work");
          Equal(total, r.Total, what + "report " + k + "'s total");
          if (k > 0) Check(r.Done >= reports[k - 1].Done, what + "report " + k + " goes back");
          if (k < reports.Count - 1) Check(r.Done < total, what + "report " + k + " of " + reports.Count + " is done");
        }
      }
      Equal(m.Count, (int)reports[0].Total, "entries written, as many as the model holds");

      // The same bytes with one thread as with the machine's.
      byte[] many = m.WriteBytes();
      m.MaxThreads = 1;
      Equal(1, m.MaxThreads, "the thread limit set");
      m.ReadBytes(drawing);
      EqualItems(many, m.WriteBytes(), "the write-back read and written on one thread");
      var negative = Throws<VornException>(() => m.MaxThreads = -1, "a negative thread limit");
      if (negative != null) Equal(Status.Argument, negative.Status, "a negative thread limit");
      Equal(1, m.MaxThreads, "the thread limit after the refusal");

      // A handler that throws: its exception, once, after the read has finished; no reports
      // after it.
      m.Progress -= keep;
      reports.Clear();
      var thrown = new InvalidOperationException("stop");
      int calls = 0;
      EventHandler<ProgressEventArgs> throwing = (sender, e) => {
        ++calls;
        if (e.Done > 0) throw thrown;
      };
      m.Progress += throwing;
      var caught = Throws<InvalidOperationException>(() => m.ReadBytes(drawing), "a handler that throws");
      Check(caught == thrown, "the handler's exception is not the one thrown");
      Equal(0, reports.Count, "reports to a handler removed");
      Equal(2, calls, "calls of a handler up to its exception");
      Equal(19 * Copies, m.Count, "entries read while the handler threw");
      Check(caught == null || caught.StackTrace.Contains("Tests"), "the handler's stack is lost");
      m.Progress -= throwing;

      // A handler that calls the model is refused: the model is busy with the call.
      m.Progress += (sender, e) => m.Json();
      var busy = Throws<VornException>(() => m.ReadBytes(drawing), "a handler that calls the model");
      if (busy != null) Equal(Status.Busy, busy.Status, "a handler that calls the model");
      Equal(19 * Copies, m.Count, "entries read while the handler was refused");
    }
  }
}
