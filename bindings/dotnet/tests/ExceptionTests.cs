// The exceptions: the constructors and serialization .NET expects of every one, and the
// messages of a failed read or save, which name the file and say why in the library's words.
using System;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using Vorn;

static partial class Tests {
  // Every exception of the assembly and the status it has when made without one.
  static readonly Tuple<Type, Status>[] ExceptionTypes = {
    Tuple.Create(typeof(VornException), Status.Internal),
    Tuple.Create(typeof(VornReadException), Status.Read),
    Tuple.Create(typeof(VornWriteException), Status.Write),
    Tuple.Create(typeof(VornRefusedException), Status.Refused),
  };

  static void Exceptions() {
    EqualItems(ExceptionTypes.Select(t => t.Item1.Name).OrderBy(n => n, StringComparer.Ordinal),
               typeof(Model).Assembly.GetExportedTypes().Where(t => typeof(Exception).IsAssignableFrom(t))
                   .Select(t => t.Name).OrderBy(n => n, StringComparer.Ordinal),
               "the exceptions of the assembly");
    var cause = new InvalidOperationException("the cause");
    foreach (var c in ExceptionTypes) {
      Type type = c.Item1;
      string at = type.Name;
      Check(type.IsDefined(typeof(SerializableAttribute), false), at + " is not serializable");
      ConstructorInfo serializing = type.GetConstructor(BindingFlags.Instance | BindingFlags.NonPublic, null,
          new[] {typeof(SerializationInfo), typeof(StreamingContext)}, null);
      Check(serializing != null && serializing.IsFamily, at + " has no protected serialization constructor");
      var made = new[] {
        new {With = "nothing", Args = new object[0], Message = (string)null, Inner = (Exception)null},
        new {With = "a message", Args = new object[] {"it failed"}, Message = "it failed", Inner = (Exception)null},
        new {With = "a message and a cause", Args = new object[] {"it failed", cause}, Message = "it failed",
             Inner = (Exception)cause},
      };
      foreach (var m in made) {
        Type[] signature = m.Args.Select(a => a.GetType() == typeof(string) ? typeof(string) : typeof(Exception)).ToArray();
        ConstructorInfo constructor = type.GetConstructor(signature);
        if (constructor == null) {
          Fail(at + " has no public constructor of " + m.With);
          continue;
        }
        var e = (VornException)constructor.Invoke(m.Args);
        Equal(c.Item2, e.Status, at + " of " + m.With + ": status");
        Check(m.Message == null ? e.Message != "" : e.Message == m.Message, at + " of " + m.With + ": message " + e.Message);
        Equal(m.Inner, e.InnerException, at + " of " + m.With + ": cause");
        VornException back = RoundTrip(e);
        if (back == null) continue;
        Equal(type, back.GetType(), at + " of " + m.With + " serialized: type");
        Equal(e.Message, back.Message, at + " of " + m.With + " serialized: message");
        Equal(e.Status, back.Status, at + " of " + m.With + " serialized: status");
        Equal(m.Inner == null ? null : m.Inner.Message, back.InnerException == null ? null : back.InnerException.Message,
              at + " of " + m.With + " serialized: cause");
      }
    }

    // A failed read names the file and says why in the library's words; serialized, it keeps
    // its report and the file's name.
    string missing = Path.Combine(work, "none.txt");
    var reads = new[] {
      new {What = "a missing file", Read = (Func<Model>)(() => Model.Read(missing)), Path = missing,
           Message = missing + ": no such file", Status = ReadStatus.Missing},
      new {What = "a folder", Read = (Func<Model>)(() => Model.Read(work)), Path = work,
           Message = work + ": is a folder", Status = ReadStatus.Folder},
      new {What = "bytes that are not their mark's UTF-8",
           Read = (Func<Model>)(() => Model.FromBytes(new byte[] {0xEF, 0xBB, 0xBF, 0xFF})), Path = (string)null,
           Message = "the bytes: cannot be decoded", Status = ReadStatus.Undecodable},
    };
    foreach (var c in reads) {
      var e = Throws<VornReadException>(() => c.Read(), c.What);
      if (e == null) continue;
      Equal(c.Message, e.Message, c.What + ": message");
      Equal(c.Path, e.Path, c.What + ": the file's name");
      var back = (VornReadException)RoundTrip(e);
      if (back == null) continue;
      Equal(c.Message, back.Message, c.What + " serialized: message");
      Equal(c.Path, back.Path, c.What + " serialized: the file's name");
      Equal(c.Status, back.Report.Status, c.What + " serialized: the report's status");
      Equal(e.Report.StatusText, back.Report.StatusText, c.What + " serialized: the report's words");
    }

    // A failed save likewise, with the system's words after the library's.
    using (Model m = Model.Read(Fixture(EveryKind))) {
      string folder = Path.Combine(work, group, "a folder");
      Directory.CreateDirectory(folder);
      string noFolder = Path.Combine(work, group, "no folder", "out.txt");
      var saves = new[] {
        new {What = "a file in no folder", Path = noFolder, Failure = SaveFailure.NoFolder, Words = "cannot be written: no folder"},
        new {What = "a folder in the file's place", Path = folder, Failure = SaveFailure.FolderInPlace,
             Words = "cannot be written: a folder in its place"},
      };
      foreach (var c in saves) {
        var e = Throws<VornWriteException>(() => m.Write(c.Path), c.What);
        if (e == null) continue;
        Equal(c.Failure, e.SaveFailure, c.What + ": why");
        Check(e.Report.SaveFailureText.StartsWith(c.Words), c.What + ": the words " + e.Report.SaveFailureText);
        Equal(c.Path + ": " + e.Report.SaveFailureText, e.Message, c.What + ": message");
        Check(e.SystemMessage == "" || e.Message.EndsWith(" (" + e.SystemMessage + ")"),
              c.What + ": the system's words " + e.SystemMessage + " are not those of the message");
        Equal(c.Path, e.Path, c.What + ": the file's name");
        var back = (VornWriteException)RoundTrip(e);
        if (back == null) continue;
        Equal(e.Message, back.Message, c.What + " serialized: message");
        Equal(c.Failure, back.SaveFailure, c.What + " serialized: why");
        Equal(e.SystemMessage, back.SystemMessage, c.What + " serialized: the system's words");
        Equal(c.Path, back.Path, c.What + " serialized: the file's name");
      }
      Equal("", m.CheckWrite().SaveFailureText, "the words of a save after a check");
      Equal("", m.Write(Path.Combine(work, group, "out.txt")).SaveFailureText, "the words of a save that succeeded");
    }

    // A refusal keeps its report.
    using (Model m = Model.Read(Fixture(WithBlock))) {
      var written = Throws<VornRefusedException>(() => m.WriteBytes(new WriteOptions {RefuseBlocks = true}),
                                                 "a block refused");
      var back = written == null ? null : (VornRefusedException)RoundTrip(written);
      if (back != null) {
        Equal(written.Message, back.Message, "a refused write-back serialized: message");
        Equal(written.WriteReport.Verdict, back.WriteReport.Verdict, "a refused write-back serialized: verdict");
        Equal(1, back.WriteReport.BlocksLeftOut, "a refused write-back serialized: blocks");
      }
      var mirrored = Throws<VornRefusedException>(() => m.Transform(Matrix.Mirror(0, 0, 0, 1), null, true),
                                                  "a block mirrored exactly");
      back = mirrored == null ? null : (VornRefusedException)RoundTrip(mirrored);
      if (back != null) {
        Equal(1, back.TransformReport.InexactByKind[Kind.Block], "a refused transform serialized: the block");
        Check(back.WriteReport == null, "a refused transform serialized carries a write report");
      }
    }
  }

  // The exception serialized and read back, as it crosses to another application domain.
  static VornException RoundTrip(VornException e) {
    var formatter = new BinaryFormatter();
    using (var stream = new MemoryStream()) {
      try {
        formatter.Serialize(stream, e);
        stream.Position = 0;
        return (VornException)formatter.Deserialize(stream);
      } catch (SerializationException failure) {
        Fail(e.GetType().Name + " (" + e.Message + ") does not serialize: " + failure.Message);
        return null;
      }
    }
  }
}
