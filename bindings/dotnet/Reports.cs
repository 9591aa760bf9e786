// What the library reports, as plain objects copied out of its structs: a read, a write-back
// (or its check), a transform, the drawing's settings, and the options of a write-back.
using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Vorn {

/// <summary>What a read found besides the model, and its words.</summary>
[Serializable]
public sealed class ReadReport {
  internal unsafe ReadReport(NativeReadReport r, ReadTexts texts) {
    Status = (ReadStatus)r.Status;
    StatusText = Utf8.DecodeEnded(NativeMethods.vorn_read_status_text(r.Status));
    Lines = r.Lines;
    Ignored = r.Ignored;
    FirstIgnored = Listed.Copy(r.FirstIgnored, r.FirstIgnoredN);
    Recognised = r.Recognised != 0;
    NulLine = r.NulLine;
    BadNumbers = r.BadNumbers;
    FirstBadNumbers = Listed.Copy(r.FirstBadNumbers, r.FirstBadNumbersN);
    BlockReferences = r.BlockReferences;
    Encoding = (Encoding)r.Encoding;
    OddByte = r.OddByte != 0;
    NulCutText = texts.NulCut;
    BadNumberText = texts.BadNumbers;
    IgnoredText = texts.Ignored;
  }

  /// <summary><see cref="ReadStatus.Ok"/>, or why nothing was read.</summary>
  public ReadStatus Status { get; }
  /// <summary>Why nothing was read, in the words that follow a file's name and a colon: "no
  /// such file", "is a folder" ...; "" for a read that succeeded.</summary>
  public string StatusText { get; }
  /// <summary>Lines read, blank ones included.</summary>
  public int Lines { get; }
  /// <summary>Lines not blank that no command word with its token count took.</summary>
  public int Ignored { get; }
  /// <summary>The line numbers (from 1) of the first ten ignored lines.</summary>
  public IReadOnlyList<int> FirstIgnored { get; }
  /// <summary>Some line was taken: the text reads as an exchange file.</summary>
  public bool Recognised { get; }
  /// <summary>The line (from 1) whose NUL cut the text short; 0 when none did. The model lacks
  /// every line after it: writing it back would delete them from the drawing.</summary>
  public int NulLine { get; }
  /// <summary>Entity lines taken although a number word of theirs is no number (read as 0).</summary>
  public int BadNumbers { get; }
  /// <summary>Their first ten line numbers (from 1).</summary>
  public IReadOnlyList<int> FirstBadNumbers { get; }
  /// <summary>A UTF-16 file of odd length: its last byte, half a code unit, was not read.</summary>
  public bool OddByte { get; }
  /// <summary>Block references read: a write-back cannot carry them back.</summary>
  public int BlockReferences { get; }
  /// <summary>How the text was encoded: the code page, or what the byte-order mark named.</summary>
  public Encoding Encoding { get; }
  /// <summary>The NUL cut in one line of English: "a NUL character on line 12 cuts the file
  /// short"; "" when none did.</summary>
  public string NulCutText { get; }
  /// <summary>The lines whose numbers are no numbers in one line of English: "2 lines hold
  /// numbers that are no numbers, read as 0 (lines 3, 9)"; "" when there are none.</summary>
  public string BadNumberText { get; }
  /// <summary>The lines no command took in one line of English: "1 line that no command takes
  /// is left out (line 4)"; "" when there are none.</summary>
  public string IgnoredText { get; }
}

// The library's words for a read's risks.
internal struct ReadTexts {
  public string NulCut, BadNumbers, Ignored;
}

/// <summary>How a write-back writes, and what it refuses. A new object holds the library's
/// defaults.</summary>
public sealed class WriteOptions {
  /// <summary>The library's defaults.</summary>
  public WriteOptions() {
    var o = NativeMethods.NewWriteOptions();
    Polylines = (Polylines)o.Polylines;
    ResetWriter = o.ResetWriter != 0;
    PollEscape = o.PollEscape != 0;
    RefuseBlocks = o.RefuseBlocks != 0;
    RefuseLosses = o.RefuseLosses != 0;
    RefuseChanges = o.RefuseChanges != 0;
    RefuseNulCut = o.RefuseNulCut != 0;
    RefuseBadNumbers = o.RefuseBadNumbers != 0;
    RefuseIgnoredLines = o.RefuseIgnoredLines != 0;
  }

  /// <summary>How the lines of a polyline are written (default
  /// <see cref="Vorn.Polylines.InPlace"/>: in their place, as the same groups).</summary>
  public Polylines Polylines { get; set; }
  /// <summary>Reset the writer first (default on).</summary>
  public bool ResetWriter { get; set; }
  /// <summary>Escape held (Windows) empties the output (default on).</summary>
  public bool PollEscape { get; set; }
  /// <summary>With block references, write nothing: <see cref="VornRefusedException"/>.</summary>
  public bool RefuseBlocks { get; set; }
  /// <summary>With any loss (an entry left out, block references among them, or a text the
  /// file cannot hold), write nothing: <see cref="VornRefusedException"/>.</summary>
  public bool RefuseLosses { get; set; }
  /// <summary>With any value that would come back different, write nothing.</summary>
  public bool RefuseChanges { get; set; }
  /// <summary>When a NUL cut the model's last read short, write nothing: the lines after it
  /// would be lost. The read-side risks are those of the model's last read; a model never read
  /// runs none.</summary>
  public bool RefuseNulCut { get; set; }
  /// <summary>When lines of the last read held numbers that are no numbers (read as 0), write
  /// nothing.</summary>
  public bool RefuseBadNumbers { get; set; }
  /// <summary>When the last read had lines that no command took, write nothing.</summary>
  public bool RefuseIgnoredLines { get; set; }

  internal NativeWriteOptions ToNative() {
    var o = NativeMethods.NewWriteOptions();
    o.Polylines = (int)Polylines;
    o.ResetWriter = ResetWriter ? 1 : 0;
    o.PollEscape = PollEscape ? 1 : 0;
    o.RefuseBlocks = RefuseBlocks ? 1 : 0;
    o.RefuseLosses = RefuseLosses ? 1 : 0;
    o.RefuseChanges = RefuseChanges ? 1 : 0;
    o.RefuseNulCut = RefuseNulCut ? 1 : 0;
    o.RefuseBadNumbers = RefuseBadNumbers ? 1 : 0;
    o.RefuseIgnoredLines = RefuseIgnoredLines ? 1 : 0;
    return o;
  }
}

/// <summary>One value that a write-back brings back different.</summary>
[Serializable]
public sealed class Change {
  internal Change(NativeChange c) {
    Index = c.Index;
    Kind = (Kind)c.Kind;
    Rule = (ChangeRule)c.Rule;
    Field = Utf8.DecodeEnded(c.Field);
    Before = Utf8.DecodeEnded(c.Before);
    After = Utf8.DecodeEnded(c.After);
  }

  /// <summary>The entry's index in the reading order.</summary>
  public int Index { get; }
  /// <summary>The entry's kind.</summary>
  public Kind Kind { get; }
  /// <summary>Why the value comes back different.</summary>
  public ChangeRule Rule { get; }
  /// <summary>The field as <see cref="Model.Json"/> names it: "att.Wid", "txt.cn", "bai" ...</summary>
  public string Field { get; }
  /// <summary>The value as it stands, as text: numbers as the file writes them.</summary>
  public string Before { get; }
  /// <summary>The value as it comes back.</summary>
  public string After { get; }

  /// <summary>"3 Text txt.cn: -3 -> 1".</summary>
  public override string ToString() {
    return Index + " " + Kind + " " + Field + ": " + Before + " -> " + After;
  }
}

/// <summary>What a write-back or its check found, before anything is written: what does not
/// come back, what comes back different, every risk it runs and the verdict on them; and
/// whether the file was saved.</summary>
[Serializable]
public sealed class WriteReport {
  readonly int[,] leftOut;     // by rule and kind code; kind 0 for every kind
  readonly int[] changes;      // by change rule
  readonly int[] risks;        // by risk
  readonly int refusedBy;      // bit 1 << risk

  internal unsafe WriteReport(NativeWriteReport r, WriteTexts texts, int[,] leftOut, int[] changes,
                              IReadOnlyList<Change> firstChanges) {
    BlocksLeftOut = r.BlocksLeftOut;
    Escaped = r.Escaped != 0;
    Saved = r.Saved != 0;
    Refused = r.Refused != 0;
    SaveFailure = (SaveFailure)r.SaveFailure;
    SaveFailureText = texts.SaveFailure;
    LeftOut = r.LeftOut;
    FirstLeftOut = Listed.Copy(r.FirstLeftOut, r.FirstLeftOutN);
    TextsNotHeld = r.TextsNotHeld;
    FirstTextsNotHeld = Listed.Copy(r.FirstTextsNotHeld, r.FirstTextsNotHeldN);
    LossText = texts.Losses;
    this.leftOut = leftOut;
    Changed = r.Changed;
    ValuesChanged = r.ValuesChanged;
    FirstChanges = firstChanges;
    ChangeText = texts.Changes;
    this.changes = changes;
    risks = new int[NativeMethods.RiskCount];
    for (int k = 0; k < risks.Length; ++k) risks[k] = r.Risks[k];
    refusedBy = r.RefusedBy;
    Verdict = texts.Verdict;
  }

  /// <summary>Block references the file cannot carry back.</summary>
  public int BlocksLeftOut { get; }
  /// <summary>Escape ended the walk: the output holds no entity.</summary>
  public bool Escaped { get; }
  /// <summary>The file was written (<see cref="Model.Write"/> only).</summary>
  public bool Saved { get; }
  /// <summary>The options held the write-back back (or would have, for a check).</summary>
  public bool Refused { get; }
  /// <summary>Why the save failed; <see cref="Vorn.SaveFailure.None"/> when it did not.</summary>
  public SaveFailure SaveFailure { get; }
  /// <summary>Why the save failed in the words that follow "FILE: ", the system's own in
  /// parentheses when it gave some: "cannot be written: read-only (Permission denied)"; "" when
  /// the file was written or none was (a check, the bytes, a refusal).</summary>
  public string SaveFailureText { get; }
  /// <summary>Entries that do not come back, block references included.</summary>
  public int LeftOut { get; }
  /// <summary>The indexes of the first ten of them.</summary>
  public IReadOnlyList<int> FirstLeftOut { get; }
  /// <summary>Texts and dimensions whose content or font holds a character the file's
  /// encoding lacks, or a control character: they come back with other characters.</summary>
  public int TextsNotHeld { get; }
  /// <summary>The indexes of the first ten of them.</summary>
  public IReadOnlyList<int> FirstTextsNotHeld { get; }
  /// <summary>The losses in one line of English for a tool's user ("2 block references cannot
  /// be written back"); "" when nothing is lost.</summary>
  public string LossText { get; }

  /// <summary>Entries with at least one value that comes back different.</summary>
  public int Changed { get; }
  /// <summary>The values that come back different, of every rule.</summary>
  public int ValuesChanged { get; }
  /// <summary>The first ten of them, in reading order.</summary>
  public IReadOnlyList<Change> FirstChanges { get; }
  /// <summary>The changes in one line of English for a tool's user ("2 values come back
  /// different in 2 entities: 1 by SizeKind, 1 by Font"); "" when there is none.</summary>
  public string ChangeText { get; }
  /// <summary>Every value comes back as it stands.</summary>
  public bool Unchanged {
    get { return Changed == 0; }
  }
  /// <summary>Every risk found in one line of English that a tool prints as it stands, and
  /// "; nothing is written" when the options refused it; "" when the write-back is safe. A
  /// refusal's message is the same.</summary>
  public string Verdict { get; }
  /// <summary>No risk is run: the drawing comes back as it stands.</summary>
  public bool Safe {
    get { return Array.TrueForAll(risks, n => n == 0); }
  }

  /// <summary>Values that come back different by the rule.</summary>
  public int ChangeCount(ChangeRule rule) {
    if (rule < 0 || (int)rule >= changes.Length)
      throw new ArgumentOutOfRangeException(nameof(rule), rule, "no change rule has this code");
    return changes[(int)rule];
  }

  /// <summary>What the risk counts; 0 when it is not run: 1 for a NUL cut, the lines of
  /// numbers that are no numbers, the lines no command took, the block references, the entries
  /// left out and texts that lose characters, the values that change.</summary>
  public int RiskCount(Risk risk) {
    return risks[RiskCode(risk)];
  }

  /// <summary>Whether the options refuse the risk, found.</summary>
  public bool RefusedBy(Risk risk) {
    return (refusedBy & (1 << RiskCode(risk))) != 0;
  }

  static int RiskCode(Risk risk) {
    if (risk < 0 || (int)risk >= NativeMethods.RiskCount)
      throw new ArgumentOutOfRangeException(nameof(risk), risk, "no risk has this code");
    return (int)risk;
  }

  /// <summary>Entries left out by the rule.</summary>
  public int LeftOutCount(Rule rule) {
    return leftOut[Library.RuleCode(rule), 0];
  }

  /// <summary>Entries of the kind left out by the rule.</summary>
  public int LeftOutCount(Rule rule, Kind kind) {
    return leftOut[Library.RuleCode(rule), (int)KindInfo.Of(kind).Kind];
  }
}

// The library's words for a write-back: its losses, its changes, its verdict and a failed save.
internal struct WriteTexts {
  public string Losses, Changes, Verdict, SaveFailure;
}

/// <summary>What a transform (or a copy's map) changed, and what could not follow the map
/// exactly.</summary>
[Serializable]
public sealed class TransformReport {
  internal unsafe TransformReport(NativeTransformReport r, string inexactText) {
    Transformed = r.Transformed;
    Inexact = r.Inexact;
    Refused = r.Refused != 0;
    var byKind = new SortedDictionary<Kind, int>();
    for (int code = (int)Kind.Line; code <= (int)Kind.SolidG; ++code) {
      if (r.InexactByKind[code] != 0) byKind.Add((Kind)code, r.InexactByKind[code]);
    }
    InexactByKind = new ReadOnlyDictionary<Kind, int>(byKind);
    FirstInexact = Listed.Copy(r.FirstInexact, r.FirstInexactN);
    InexactText = inexactText;
  }

  /// <summary>Entries changed, each once; 0 when refused.</summary>
  public int Transformed { get; }
  /// <summary>Entries whose shape cannot follow the map exactly: a text under a skew, a mark
  /// under a map that is no similarity, a block reference under anything but a move.</summary>
  public int Inexact { get; }
  /// <summary>The transform was refused for them: nothing changed.</summary>
  public bool Refused { get; }
  /// <summary>Those entries by kind, the kinds that have any, in the order of their codes.</summary>
  public IReadOnlyDictionary<Kind, int> InexactByKind { get; }
  /// <summary>The indexes of the first ten of them.</summary>
  public IReadOnlyList<int> FirstInexact { get; }
  /// <summary>Those but block references in one line of English for a tool's user ("2 entities
  /// cannot follow the map exactly and were brought as close as they allow: 1 Text, 1 Mark");
  /// "" when there is none. A write-back leaves every block reference out, which its verdict
  /// says.</summary>
  public string InexactText { get; }
}

/// <summary>The host's current settings, each as the first line of its kind in the file gave
/// it (the defaults where none did), and the encodings.</summary>
public sealed class Settings {
  internal Settings(NativeSettings s) {
    LayerGroup = s.LayerGroup;
    Layer = s.Layer;
    Colour = s.Colour;
    LineType = s.LineType;
    Width = s.Width;
    SizeKind = s.SizeKind;
    TextColour = s.TextColour;
    TextWidth = s.TextWidth;
    TextHeight = s.TextHeight;
    TextSpacing = s.TextSpacing;
    EncodingRead = (Encoding)s.EncodingRead;
    EncodingWritten = (Encoding)s.EncodingWritten;
    BasePoint = s.BasePoint;
    Font = Utf8.DecodeEnded(s.Font);
  }

  /// <summary>The current layer group, 0..15 ("lg").</summary>
  public int LayerGroup { get; }
  /// <summary>The current layer within it, 0..15 ("ly").</summary>
  public int Layer { get; }
  /// <summary>The current pen colour ("lc").</summary>
  public int Colour { get; }
  /// <summary>The current line type ("lt").</summary>
  public int LineType { get; }
  /// <summary>The current line width ("lw").</summary>
  public int Width { get; }
  /// <summary>The current text size kind: 1..10 of the size table, 0 the free size.</summary>
  public int SizeKind { get; }
  /// <summary>The text colour of the free size.</summary>
  public int TextColour { get; }
  /// <summary>The character width of the free size.</summary>
  public double TextWidth { get; }
  /// <summary>The character height of the free size.</summary>
  public double TextHeight { get; }
  /// <summary>The spacing between characters of the free size.</summary>
  public double TextSpacing { get; }
  /// <summary>The encoding of the last read; <see cref="Encoding.Ansi"/> for a new model.</summary>
  public Encoding EncodingRead { get; }
  /// <summary>What a write-back writes: <see cref="Encoding.Ansi"/> or
  /// <see cref="Encoding.Utf8"/>.</summary>
  public Encoding EncodingWritten { get; }
  /// <summary>The current text base point, 0..8 ("cc"); 0 when the file gave none.</summary>
  public int BasePoint { get; }
  /// <summary>The font a new text gets: the current font ("cn$"), or
  /// <see cref="Library.DefaultFont"/> when the file gave none or "&lt;&gt;".</summary>
  public string Font { get; }
}

/// <summary>One text size kind of the size table.</summary>
public sealed class TextSize {
  internal TextSize(NativeTextSize s) {
    Width = s.Width;
    Height = s.Height;
    Spacing = s.Spacing;
    Colour = s.Colour;
  }

  /// <summary>The character width ("hcw").</summary>
  public double Width { get; }
  /// <summary>The character height ("hch").</summary>
  public double Height { get; }
  /// <summary>The spacing between characters ("hcd").</summary>
  public double Spacing { get; }
  /// <summary>The text colour ("hcc").</summary>
  public int Colour { get; }
}

// The first numbers a report lists: n of them are filled, at most VORN_LISTED.
internal static unsafe class Listed {
  public static IReadOnlyList<int> Copy(int* first, int n) {
    var numbers = new int[Math.Max(0, Math.Min(n, NativeMethods.Listed))];
    for (int k = 0; k < numbers.Length; ++k) numbers[k] = first[k];
    return Array.AsReadOnly(numbers);
  }
}

}
