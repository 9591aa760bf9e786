// Writing a model back: the check of what would not come back, the file and the bytes.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

public sealed partial class Model {
  // ---- Writing back

  /// <summary>What a write-back with the options would report, without writing: the losses,
  /// and whether the options refuse them (<see cref="WriteReport.Refused"/>; nothing is thrown
  /// for it). The model and every file stay as they are.</summary>
  public WriteReport CheckWrite(WriteOptions options = null) {
    lock (sync) {
      var o = (options ?? new WriteOptions()).ToNative();
      var report = NativeMethods.NewWriteReport();
      Check(NativeMethods.vorn_check_write(H, ref o, ref report));
      return Reported(report, false);
    }
  }

  /// <summary>Writes the model back to the file at path, replacing it atomically.</summary>
  /// <exception cref="VornRefusedException">The options refused the losses: the file is
  /// untouched, the report says what would have been lost.</exception>
  /// <exception cref="VornWriteException">The file could not be written: it is as it was.</exception>
  public WriteReport Write(string path, WriteOptions options = null) {
    lock (sync) {
      Carried.Path(path, nameof(path));
      var o = (options ?? new WriteOptions()).ToNative();
      var report = NativeMethods.NewWriteReport();
      int status = NativeMethods.vorn_write_file(H, path, ref o, ref report);
      ProgressDone();
      WriteDone(status, report, path);
      return Reported(report, true);
    }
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
    lock (sync) {
      var o = (options ?? new WriteOptions()).ToNative();
      var r = NativeMethods.NewWriteReport();
      IntPtr bytes;
      long size;
      int status = NativeMethods.vorn_write_bytes(H, ref o, ref r, out bytes, out size);
      ProgressDone();
      WriteDone(status, r, null);
      var copy = new byte[size];
      System.Runtime.InteropServices.Marshal.Copy(bytes, copy, 0, copy.Length);
      report = Reported(r, false);
      return copy;
    }
  }

  // Throws for a write-back that did not succeed: a refusal with the verdict as its message, a
  // failed save of the file at path with the file's name and the library's words for why.
  void WriteDone(int status, NativeWriteReport report, string path) {
    if (status == NativeMethods.Ok) return;
    if (status == NativeMethods.ERefused)
      throw new VornRefusedException(LastError(), Reported(report, false));
    if (status != NativeMethods.EWrite) Check(status);
    WriteReport reported = Reported(report, true);
    throw new VornWriteException(path + ": " + reported.SaveFailureText, reported,
                                 Text(NativeMethods.vorn_save_text), path);
  }

  // The report of the handle's last write-back or check, with its losses by rule and kind, its
  // changes by rule and one by one, and its words; after a save, why it failed.
  WriteReport Reported(NativeWriteReport report, bool saved) {
    var texts = new WriteTexts {Losses = Text(NativeMethods.vorn_loss_text),
                                Changes = Text(NativeMethods.vorn_change_text),
                                Verdict = Text(NativeMethods.vorn_verdict_text),
                                SaveFailure = saved ? Text(NativeMethods.vorn_save_failure_text) : ""};
    var changes = new int[NativeMethods.ChangeRuleCount];
    for (int rule = 0; rule < changes.Length; ++rule)
      Check(NativeMethods.vorn_change_count(H, rule, out changes[rule]));
    var firstChanges = new Change[Math.Max(0, Math.Min(report.FirstChangesN, NativeMethods.Listed))];
    for (int n = 0; n < firstChanges.Length; ++n) {
      var change = NativeMethods.NewChange();
      Check(NativeMethods.vorn_change_at(H, n, ref change));
      firstChanges[n] = new Change(change);
    }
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
    return new WriteReport(report, texts, leftOut, changes, Array.AsReadOnly(firstChanges));
  }
}

}  // namespace Vorn
