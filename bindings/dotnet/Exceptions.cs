// Every call that fails throws: a VornException with the library's status and its words, or one
// of its kinds that carries the report of a read, a write-back or a refusal. Each has the
// constructors .NET expects of an exception, and serializes with what it carries.
using System;
using System.Runtime.Serialization;

namespace Vorn {

/// <summary>A call of the library failed: <see cref="Status"/> says how; the message is one
/// sentence in the library's words naming the cause (and the file, when one was read or
/// written).</summary>
[Serializable]
public class VornException : Exception {
  /// <summary>A failure without a status given (<see cref="Vorn.Status.Internal"/>).</summary>
  public VornException() : this(Status.Internal, "a call of the vorn library failed") {}

  /// <summary>A failure with a message and no status given (<see cref="Vorn.Status.Internal"/>).</summary>
  public VornException(string message) : this(Status.Internal, message) {}

  /// <summary>A failure with a message, caused by another exception.</summary>
  public VornException(string message, Exception innerException)
      : this(Status.Internal, message, innerException) {}

  /// <summary>A failure with the library's status and message.</summary>
  public VornException(Status status, string message) : this(status, message, null) {}

  /// <summary>A failure with the library's status and message, caused by another exception.</summary>
  public VornException(Status status, string message, Exception innerException)
      : base(message, innerException) {
    Status = status;
  }

  /// <summary>A failure as it was serialized.</summary>
  protected VornException(SerializationInfo info, StreamingContext context) : base(info, context) {
    Status = (Status)info.GetInt32("Status");
  }

  /// <summary>What the call returned.</summary>
  public Status Status { get; }

  /// <summary>Serializes the failure with its status.</summary>
  public override void GetObjectData(SerializationInfo info, StreamingContext context) {
    base.GetObjectData(info, context);
    info.AddValue("Status", (int)Status);
  }
}

/// <summary>The file or the bytes could not be read or decoded: the model is empty, and
/// <see cref="ReadReport.Status"/> says why. The message names the file and the cause: "JWC_TEMP.TXT:
/// no such file".</summary>
[Serializable]
public class VornReadException : VornException {
  /// <summary>A failed read without its report.</summary>
  public VornReadException() : this("the file could not be read") {}

  /// <summary>A failed read with a message, without its report.</summary>
  public VornReadException(string message) : this(message, (Exception)null) {}

  /// <summary>A failed read with a message, caused by another exception.</summary>
  public VornReadException(string message, Exception innerException)
      : base(Status.Read, message, innerException) {}

  /// <summary>A failed read and its report.</summary>
  public VornReadException(string message, ReadReport report) : this(message, report, null) {}

  /// <summary>A failed read of the file at path (null for bytes) and its report.</summary>
  public VornReadException(string message, ReadReport report, string path)
      : base(Status.Read, message) {
    Report = report;
    Path = path;
  }

  /// <summary>A failed read as it was serialized.</summary>
  protected VornReadException(SerializationInfo info, StreamingContext context)
      : base(info, context) {
    Report = (ReadReport)info.GetValue("Report", typeof(ReadReport));
    Path = info.GetString("Path");
  }

  /// <summary>The read's report; null when none was given.</summary>
  public ReadReport Report { get; }
  /// <summary>The file's name as it was given; null for bytes.</summary>
  public string Path { get; }

  /// <summary>Serializes the failure with its report and file name.</summary>
  public override void GetObjectData(SerializationInfo info, StreamingContext context) {
    base.GetObjectData(info, context);
    info.AddValue("Report", Report, typeof(ReadReport));
    info.AddValue("Path", Path);
  }
}

/// <summary>The file could not be written: it is as it was. The message names the file and the
/// cause: "JWC_TEMP.TXT: cannot be written: read-only (Permission denied)".</summary>
[Serializable]
public class VornWriteException : VornException {
  /// <summary>A failed save without its report.</summary>
  public VornWriteException() : this("the file could not be written") {}

  /// <summary>A failed save with a message, without its report.</summary>
  public VornWriteException(string message) : this(message, (Exception)null) {}

  /// <summary>A failed save with a message, caused by another exception.</summary>
  public VornWriteException(string message, Exception innerException)
      : base(Status.Write, message, innerException) {
    SystemMessage = "";
  }

  /// <summary>A failed save, its report and the system's words.</summary>
  public VornWriteException(string message, WriteReport report, string systemMessage)
      : this(message, report, systemMessage, null) {}

  /// <summary>A failed save of the file at path, its report and the system's words.</summary>
  public VornWriteException(string message, WriteReport report, string systemMessage, string path)
      : base(Status.Write, message) {
    Report = report;
    SystemMessage = systemMessage ?? "";
    Path = path;
  }

  /// <summary>A failed save as it was serialized.</summary>
  protected VornWriteException(SerializationInfo info, StreamingContext context)
      : base(info, context) {
    Report = (WriteReport)info.GetValue("Report", typeof(WriteReport));
    SystemMessage = info.GetString("SystemMessage");
    Path = info.GetString("Path");
  }

  /// <summary>The write-back's report; null when none was given.</summary>
  public WriteReport Report { get; }
  /// <summary>Why the save failed; <see cref="Vorn.SaveFailure.None"/> without a report.</summary>
  public SaveFailure SaveFailure {
    get { return Report == null ? SaveFailure.None : Report.SaveFailure; }
  }
  /// <summary>The system's own words for why (vorn_save_text); "" when it gave none.</summary>
  public string SystemMessage { get; }
  /// <summary>The file's name as it was given.</summary>
  public string Path { get; }

  /// <summary>Serializes the failure with its report, the system's words and the file name.</summary>
  public override void GetObjectData(SerializationInfo info, StreamingContext context) {
    base.GetObjectData(info, context);
    info.AddValue("Report", Report, typeof(WriteReport));
    info.AddValue("SystemMessage", SystemMessage);
    info.AddValue("Path", Path);
  }
}

/// <summary>The options held a write-back back (<see cref="WriteOptions.RefuseBlocks"/>,
/// <see cref="WriteOptions.RefuseLosses"/> ...: no file was touched, no bytes given; the message
/// is the verdict) or a transform or copy (refuseInexact: nothing changed). The report tells
/// what would have been lost, changed or inexact.</summary>
[Serializable]
public class VornRefusedException : VornException {
  /// <summary>A refusal without its report.</summary>
  public VornRefusedException() : this("the options refused the write-back") {}

  /// <summary>A refusal with a message, without its report.</summary>
  public VornRefusedException(string message) : this(message, (Exception)null) {}

  /// <summary>A refusal with a message, caused by another exception.</summary>
  public VornRefusedException(string message, Exception innerException)
      : base(Status.Refused, message, innerException) {}

  /// <summary>A refused write-back and its report.</summary>
  public VornRefusedException(string message, WriteReport report) : base(Status.Refused, message) {
    WriteReport = report;
  }

  /// <summary>A refused transform or copy and its report.</summary>
  public VornRefusedException(string message, TransformReport report)
      : base(Status.Refused, message) {
    TransformReport = report;
  }

  /// <summary>A refusal as it was serialized.</summary>
  protected VornRefusedException(SerializationInfo info, StreamingContext context)
      : base(info, context) {
    WriteReport = (WriteReport)info.GetValue("WriteReport", typeof(WriteReport));
    TransformReport = (TransformReport)info.GetValue("TransformReport", typeof(TransformReport));
  }

  /// <summary>The refused write-back's report; null for a transform or copy.</summary>
  public WriteReport WriteReport { get; }
  /// <summary>The refused transform's or copy's report; null for a write-back.</summary>
  public TransformReport TransformReport { get; }

  /// <summary>Serializes the refusal with its report.</summary>
  public override void GetObjectData(SerializationInfo info, StreamingContext context) {
    base.GetObjectData(info, context);
    info.AddValue("WriteReport", WriteReport, typeof(WriteReport));
    info.AddValue("TransformReport", TransformReport, typeof(TransformReport));
  }
}

}
