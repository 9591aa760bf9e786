// The verdict on a write-back: every risk counted and worded, each refused only by its own
// option with the verdict as the refusal's message; the changes listed with their fields; the
// polylines written as the option says.
using System;
using System.Collections.Generic;
using System.Linq;
using Vorn;

static partial class Tests {
  // Each risk and the option that refuses it.
  static readonly Dictionary<Risk, Action<WriteOptions>> Refusing = new Dictionary<Risk, Action<WriteOptions>> {
    {Risk.NulCut, o => o.RefuseNulCut = true},
    {Risk.BadNumbers, o => o.RefuseBadNumbers = true},
    {Risk.IgnoredLines, o => o.RefuseIgnoredLines = true},
    {Risk.BlockReferences, o => o.RefuseBlocks = true},
    {Risk.Losses, o => o.RefuseLosses = true},
    {Risk.Changes, o => o.RefuseChanges = true},
  };

  static byte[] Bytes(string text) {
    return System.Text.Encoding.UTF8.GetBytes(text);
  }

  static void Verdict() {
    // Read: which of the read report's words say the risk (the verdict's words of a read risk).
    var cases = new[] {
      new {What = "a NUL cut", Text = "0 0 1 1\r\n2 2 3 3\0\r\n4 4 5 5\r\n",
           Risks = new[] {Risk.NulCut}, Verdict = "a NUL character on line 2 cuts the file short",
           Read = (Func<ReadReport, string>)(r => r.NulCutText)},
      new {What = "a bad number", Text = "0 0 1 1\r\n0 0 1 x\r\n", Risks = new[] {Risk.BadNumbers},
           Verdict = "1 line holds numbers that are no numbers, read as 0 (line 2)",
           Read = (Func<ReadReport, string>)(r => r.BadNumberText)},
      new {What = "an ignored line", Text = "what\r\n0 0 1 1\r\n", Risks = new[] {Risk.IgnoredLines},
           Verdict = "1 line that no command takes is left out (line 1)",
           Read = (Func<ReadReport, string>)(r => r.IgnoredText)},
      // A block reference is a loss too.
      new {What = "a block", Text = "BL 1 2 door\r\n0 0 1 1\r\n",
           Risks = new[] {Risk.BlockReferences, Risk.Losses},
           Verdict = "1 block reference is left out of the output", Read = (Func<ReadReport, string>)null},
      new {What = "a loss", Text = "0 0 1 1\r\n5 5 5 5\r\n", Risks = new[] {Risk.Losses},
           Verdict = "1 entity by LineShape is left out of the output", Read = (Func<ReadReport, string>)null},
      new {What = "a change", Text = "cn-3\r\nch 0 0 1 0 \"a\r\n", Risks = new[] {Risk.Changes},
           Verdict = "1 value comes back different in 1 entity: 1 by SizeKind", Read = (Func<ReadReport, string>)null},
    };
    foreach (var c in cases) {
      using (Model m = Model.FromBytes(Bytes(c.Text))) {
        WriteReport report = m.CheckWrite();
        Equal(c.Verdict, report.Verdict, c.What + ": the verdict");
        ReadReport read = m.ReadReport;
        string words = c.Read == null ? "" : c.Read(read);
        Equal(c.Read == null ? "" : c.Verdict, words, c.What + ": the read report's words");
        Equal(words, read.NulCutText + read.BadNumberText + read.IgnoredText, c.What + ": the read report's other words");
        Check(!report.Safe && !report.Refused, c.What + ": safe or refused");
        foreach (Risk risk in Refusing.Keys) {
          bool runs = Array.IndexOf(c.Risks, risk) >= 0;
          Equal(runs ? 1 : 0, report.RiskCount(risk), c.What + ": the count of " + Library.RiskName(risk));
          var options = new WriteOptions();
          Refusing[risk](options);
          string by = c.What + " with " + Library.RiskName(risk) + " refused";
          if (!runs) {
            Check(m.WriteBytes(options).Length > 0, by + ": nothing written");
            continue;
          }
          var refused = Throws<VornRefusedException>(() => m.WriteBytes(options), by);
          if (refused == null) continue;
          WriteReport r = refused.WriteReport;
          foreach (Risk other in Refusing.Keys)
            Equal(other == risk, r.RefusedBy(other), by + ": refused by " + Library.RiskName(other));
          Equal(c.Verdict + "; nothing is written", refused.Message, by + ": the message");
          Equal(refused.Message, r.Verdict, by + ": the verdict");
        }
      }
    }

    // Every risk at once, joined in their order; the changes one by one.
    string every = "0 0 1 x\r\nwhat\r\nBL 1 2 door\r\n5 5 5 5\r\ncn\"$<>\r\ncn-3\r\n" +
                   "ch 0 0 1 0 \"a\r\nch 0 5 1 0 \"b\r\n2 2 3 3\0\r\n4 4 5 5\r\n";
    using (Model m = Model.FromBytes(Bytes(every))) {
      WriteReport r = m.CheckWrite(new WriteOptions {RefuseNulCut = true});
      EqualItems(new[] {1, 1, 1, 1, 2, 4},
                 Array.ConvertAll((Risk[])Enum.GetValues(typeof(Risk)), r.RiskCount), "every risk's count");
      Equal("a NUL character on line 9 cuts the file short; 1 line holds numbers that are no " +
            "numbers, read as 0 (line 1); 1 line that no command takes is left out (line 2); 1 " +
            "block reference is left out of the output, and 1 entity by LineShape; 4 values " +
            "come back different in 2 entities: 2 by SizeKind, 2 by Font; nothing is written",
            r.Verdict, "the verdict on every risk");
      Equal("4 values come back different in 2 entities: 2 by SizeKind, 2 by Font", r.ChangeText,
            "the change text");
      var readWords = new[] {
        new {What = "NUL cut", Expected = "a NUL character on line 9 cuts the file short", Actual = m.ReadReport.NulCutText},
        new {What = "bad numbers", Expected = "1 line holds numbers that are no numbers, read as 0 (line 1)",
             Actual = m.ReadReport.BadNumberText},
        new {What = "ignored lines", Expected = "1 line that no command takes is left out (line 2)",
             Actual = m.ReadReport.IgnoredText},
      };
      foreach (var w in readWords) Equal(w.Expected, w.Actual, "the read report's words of the " + w.What);
      Equal(2, r.Changed, "entries changed");
      Equal(4, r.ValuesChanged, "values changed");
      Equal(2, r.ChangeCount(ChangeRule.Font), "fonts changed");
      Equal(0, r.ChangeCount(ChangeRule.Width), "widths changed");
      var listed = new List<string>();
      foreach (Change change in r.FirstChanges) listed.Add(change.Rule + " " + change);
      EqualItems(new[] {"SizeKind 3 Text txt.cn: -3 -> 1", "Font 3 Text txt.fo: <> -> <ＭＳ ゴシック>",
                        "SizeKind 4 Text txt.cn: -3 -> 1", "Font 4 Text txt.fo: <> -> <ＭＳ ゴシック>"},
                 listed, "the changes listed");
      Equal("SolidCorners", Library.ChangeRuleName(ChangeRule.SolidCorners), "a change rule's name");
      Throws<ArgumentOutOfRangeException>(() => Library.RiskName((Risk)6), "a risk of no code");
    }

    // A model never read has no read to judge; every option on, it writes.
    var all = new WriteOptions();
    foreach (var refuse in Refusing.Values) refuse(all);
    using (var m = new Model()) {
      m.Append(Kind.Line, 0, 0, 1, 1);
      WriteReport r = m.CheckWrite(all);
      Check(r.Safe && !r.Refused && r.Verdict == "", "a model never read: " + r.Verdict);
    }

    // The polylines as the option says: one group in place, at the end, or lines alone.
    var polylines = new[] {
      new {Polylines = Polylines.InPlace, Lines = "pl,0 0 1 0,1 0 1 1,#,ci 0 0 5", Changed = 0},
      new {Polylines = Polylines.AtTheEnd, Lines = "ci 0 0 5,pl,0 0 1 0,1 0 1 1,#", Changed = 2},
      new {Polylines = Polylines.Apart, Lines = "0 0 1 0,1 0 1 1,ci 0 0 5", Changed = 2},
    };
    Equal(Polylines.InPlace, new WriteOptions().Polylines, "the default polylines");
    using (Model m = Model.FromBytes(Bytes("pl\r\n0 0 1 0\r\n1 0 1 1\r\n#\r\nci 0 0 5\r\n"))) {
      foreach (var c in polylines) {
        WriteReport r;
        string written = System.Text.Encoding.ASCII.GetString(m.WriteBytes(new WriteOptions {Polylines = c.Polylines}, out r));
        var lines = new List<string>();
        foreach (string line in written.Split(new[] {"\r\n"}, StringSplitOptions.None)) {
          if (Array.IndexOf(new[] {"pl", "#", "0 0 1 0", "1 0 1 1", "ci 0 0 5"}, line) >= 0) lines.Add(line);
        }
        Equal(c.Lines, string.Join(",", lines), c.Polylines + ": the lines");
        Equal(c.Changed, r.ChangeCount(ChangeRule.Polyline), c.Polylines + ": the polyline changes");
      }
      var wrong = Throws<VornException>(() => m.WriteBytes(new WriteOptions {Polylines = (Polylines)3}),
                                        "polylines of no code");
      if (wrong != null) Equal(Status.Argument, wrong.Status, "status of polylines of no code");
    }

    // A read-back compared by what the file carries: the size kind -3 comes back as 1, as the
    // report says; a colour that comes back otherwise is a difference.
    const string drawing = "lc3\r\n0 0 1 1\r\ncn-3\r\nch 0 0 1 0 \"a\r\n";
    using (Model m = Model.FromBytes(Bytes(drawing))) {
      var line = m.CarriedValues(0);
      Equal("att.LGrp=0,att.Lay=0,att.Attr=0,att.Col=3,att.Ltp=1,x1=0,y1=0,x2=1,y2=1",
            string.Join(",", line.Select(p => p.Key + "=" + p.Value)), "the line's carried values");
      using (Model back = Model.FromBytes(m.WriteBytes())) {
        Equal("", m.WrittenBackDifference(back), "the write-back read back");
      }
      using (Model other = Model.FromBytes(Bytes(drawing.Replace("lc3", "lc4")))) {
        Equal("entry 0 (Line): att.Col 3 -> 4", m.WrittenBackDifference(other), "another colour");
      }
      Throws<VornException>(() => m.CarriedValues(2), "the carried values of no entry");
    }
  }
}
