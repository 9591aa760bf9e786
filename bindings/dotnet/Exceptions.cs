// Every call that fails throws: a VornException with the library's status and its message
// (vorn_last_error), or one of its kinds that carries the report of a read, a write-back or a
// refusal.
using System;

namespace Vorn {

/// <summary>A call of the library failed: <see cref="Status"/> says how, the message is the
/// library's own.</summary>
public class VornException : Exception {
  /// <summary>A failure with the library's status and message.</summary>
  public VornException(Status status, string message) : base(message) {
    Status = status;
  }

  /// <summary>What the call returned.</summary>
  public Status Status { get; }
}

/// <summary>The file or the bytes could not be read or decoded: the model is empty, and
/// <see cref="ReadReport.Status"/> says why.</summary>
public class VornReadException : VornException {
  /// <summary>A failed read and its report.</summary>
  public VornReadException(string message, ReadReport report) : base(Status.Read, message) {
    Report = report;
  }

  /// <summary>The read's report.</summary>
  public ReadReport Report { get; }
}

/// <summary>The file could not be written: it is as it was.</summary>
public class VornWriteException : VornException {
  /// <summary>A failed save, its report and the system's words.</summary>
  public VornWriteException(string message, WriteReport report, string systemMessage)
      : base(Status.Write, message) {
    Report = report;
    SystemMessage = systemMessage;
  }

  /// <summary>The write-back's report.</summary>
  public WriteReport Report { get; }
  /// <summary>Why the save failed.</summary>
  public SaveFailure SaveFailure {
    get { return Report.SaveFailure; }
  }
  /// <summary>The system's own words for why (vorn_save_text); "" when it gave none.</summary>
  public string SystemMessage { get; }
}

/// <summary>The options held a write-back back (<see cref="WriteOptions.RefuseBlocks"/>,
/// <see cref="WriteOptions.RefuseLosses"/>: no file was touched, no bytes given) or a transform
/// (refuseInexact: nothing changed). The report tells what would have been lost or inexact.</summary>
public class VornRefusedException : VornException {
  /// <summary>A refused write-back and its report.</summary>
  public VornRefusedException(string message, WriteReport report) : base(Status.Refused, message) {
    WriteReport = report;
  }

  /// <summary>A refused transform and its report.</summary>
  public VornRefusedException(string message, TransformReport report)
      : base(Status.Refused, message) {
    TransformReport = report;
  }

  /// <summary>The refused write-back's report; null for a transform.</summary>
  public WriteReport WriteReport { get; }
  /// <summary>The refused transform's report; null for a write-back.</summary>
  public TransformReport TransformReport { get; }
}

}
