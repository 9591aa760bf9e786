// A model used from several threads gives what it gives on one: its calls, and its entries',
// take turns, and what the handle hands out is copied before the next call. Separate models
// work in parallel.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text;
using System.Threading;
using Vorn;

static partial class Tests {
  const int ThreadCount = 4, Rounds = 20;
  const int Copies = 100;  // of the fixture in one model: calls long enough for threads to meet

  // The bytes of a drawing of every kind, many times over.
  static byte[] Drawing() {
    byte[] one = File.ReadAllBytes(Fixture("tests/fixtures/every-kind-but-blocks.txt"));
    var all = new byte[one.Length * Copies];
    for (int k = 0; k < Copies; ++k) Array.Copy(one, 0, all, k * one.Length, one.Length);
    return all;
  }

  // Calls that only read the entries, texts and blocks the handle hands out among them, each
  // giving its result as a text.
  static readonly Func<Model, string>[] Readings = {
    m => m.Json(),
    m => Convert.ToBase64String(m.WriteBytes()),
    m => m.CheckWrite(new WriteOptions {RefuseLosses = true}).Verdict,
    m => string.Join("|", m.Texts(Kind.Text, TextField.Content)),
    m => m.LayerName(0, 0) + m.CurrentFont + m.Count,
    m => string.Join("|", m.ListTexts()),
    m => Walked(m, Kind.Dim),
  };

  // Every field of every entry of the kind.
  static string Walked(Model m, Kind kind) {
    var walked = new StringBuilder();
    foreach (Entry e in m) {
      if (e.Kind != kind) continue;
      walked.Append(e.Index).Append(' ').Append(e.Attr.Colour).Append(' ');
      foreach (double v in e.Geometry) walked.Append(v.ToString("R")).Append(' ');
      walked.Append(e.Content).Append(e.Font).Append('\n');
    }
    return walked.ToString();
  }

  // What each of Readings gives, from the first on, round. A write-back leaves the writer's
  // pending attributes as it wrote them, which the JSON shows: from the second time on, each
  // time gives the same.
  static string[] ReadAll(Model m, int first) {
    var results = new string[Readings.Length];
    for (int k = 0; k < results.Length; ++k) results[k] = Readings[(first + k) % results.Length](m);
    return results;
  }

  // Runs each work on a thread of its own, all started together; what each returned. An
  // exception on a thread fails the group.
  static T[] OnThreads<T>(params Func<T>[] works) {
    var start = new Barrier(works.Length);
    var results = new T[works.Length];
    var errors = new Exception[works.Length];
    var threads = new Thread[works.Length];
    for (int k = 0; k < works.Length; ++k) {
      int n = k;
      threads[k] = new Thread(() => {
        start.SignalAndWait();
        try {
          results[n] = works[n]();
        } catch (Exception e) {
          errors[n] = e;
        }
      });
      threads[k].Start();
    }
    foreach (Thread t in threads) t.Join();
    foreach (Exception e in errors) {
      if (e != null) Fail("a thread threw " + e);
    }
    return results;
  }

  static void Threads() {
    byte[] drawing = Drawing();

    // Threads that only read one model, each in another order, get what one thread gets.
    using (Model m = Model.FromBytes(drawing)) {
      ReadAll(m, 0);
      string[] alone = ReadAll(m, 0);
      var works = new Func<bool>[ThreadCount];
      for (int k = 0; k < ThreadCount; ++k) {
        int first = k;
        works[k] = () => {
          bool same = true;
          for (int r = 0; r < Rounds; ++r) {
            string[] got = ReadAll(m, first);
            for (int j = 0; j < got.Length; ++j) same &= got[j] == alone[(first + j) % got.Length];
          }
          return same;
        };
      }
      EqualItems(new[] {true, true, true, true}, OnThreads(works), "each thread's readings");
    }

    // Appends of the same text on two threads while two others walk the model and take its
    // write-back: each reading is that of the model after some number of the appends, and at
    // the end it holds them all. The first write-back sets the pending attributes the appends
    // take; each one after leaves them so.
    const int appends = 2 * Rounds;
    var walks = new HashSet<string>();
    var written = new HashSet<string>();
    string final;
    using (Model alone = Model.FromBytes(drawing)) {
      alone.WriteBytes();
      for (int k = 0; k <= appends; ++k) {
        walks.Add(Walked(alone, Kind.Text));
        written.Add(Convert.ToBase64String(alone.WriteBytes()));
        if (k < appends) alone.Append(Kind.Text, "added", 1, 2, 0, 1, 0);
      }
      final = Convert.ToBase64String(alone.WriteBytes());
    }
    using (Model m = Model.FromBytes(drawing)) {
      m.WriteBytes();
      Func<bool> append = () => {
        for (int k = 0; k < appends / 2; ++k) m.Append(Kind.Text, "added", 1, 2, 0, 1, 0);
        return true;
      };
      Func<bool> read = () => {
        bool seen = true;
        for (int r = 0; r < Rounds; ++r) {
          seen &= walks.Contains(Walked(m, Kind.Text));
          seen &= written.Contains(Convert.ToBase64String(m.WriteBytes()));
        }
        return seen;
      };
      EqualItems(new[] {true, true, true, true}, OnThreads(append, append, read, read),
                 "appends, and readings of one state after another");
      Equal(final, Convert.ToBase64String(m.WriteBytes()), "the write-back after the appends");
      Equal(19 * Copies + appends, m.Count, "the entries after the appends");
    }

    // Separate models on separate threads give their one-thread results, and their calls
    // alternate: nothing makes one model wait for another.
    using (Model first = Model.FromBytes(drawing)) using (Model second = Model.FromBytes(drawing)) {
      ReadAll(first, 0);
      ReadAll(second, 0);
      string[] alone = ReadAll(first, 0);
      var order = new List<char>();
      Func<Model, char, bool> work = (m, name) => {
        bool same = true;
        for (int r = 0; r < Rounds; ++r) {
          string[] got = ReadAll(m, 0);
          for (int j = 0; j < got.Length; ++j) same &= got[j] == alone[j];
          lock (order) order.Add(name);
        }
        return same;
      };
      EqualItems(new[] {true, true}, OnThreads(() => work(first, 'a'), () => work(second, 'b')),
                 "each model's readings on its own thread");
      int switches = 0;
      for (int k = 1; k < order.Count; ++k) switches += order[k] != order[k - 1] ? 1 : 0;
      Check(switches > 1, "one thread ran all its calls before the other began: " + switches);
    }

    // Disposing on one thread while another reads: the reader gets its result or
    // ObjectDisposedException, never a crash.
    Model disposed = Model.FromBytes(drawing);
    bool[] outcomes = OnThreads(() => {
      disposed.Dispose();
      return true;
    }, () => {
      for (int r = 0; r < Rounds; ++r) {
        try {
          disposed.Json();
          Walked(disposed, Kind.Dim);
        } catch (ObjectDisposedException) {
          return true;
        }
      }
      return true;
    });
    EqualItems(new[] {true, true}, outcomes, "a dispose while another thread reads");
  }
}
