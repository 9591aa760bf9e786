// Every attribute of every kind by name: what the library says the writer writes, each one set
// and read back from the write-back, and each one it does not write refused unless it keeps
// its value.
using System;
using System.Collections.Generic;
using System.Linq;
using Vorn;

static partial class Tests {
  // The attributes the writer writes for each kind, as vorn.h describes them: a line's, circle's
  // and arc's group, layer, colour, line type, width and flags; a text's group, layer, colour
  // and flags; a point's and a mark's group, layer, colour, width and flags; a solid's group,
  // layer, colour and flags, and a width for Solid2 and SolidE; a dimension's own group, layer
  // and flags, its line's colour, line type, width and flags, its text's colour; nothing of a
  // block reference.
  static readonly Dictionary<Kind, string> Written = new Dictionary<Kind, string> {
    {Kind.Line, "att.LGrp att.Lay att.Col att.Ltp att.Wid att.Attr"},
    {Kind.Circle, "att.LGrp att.Lay att.Col att.Ltp att.Wid att.Attr"},
    {Kind.Arc, "att.LGrp att.Lay att.Col att.Ltp att.Wid att.Attr"},
    {Kind.Text, "txt.att.LGrp txt.att.Lay txt.att.Col txt.att.Attr"},
    {Kind.Point, "att.LGrp att.Lay att.Col att.Wid att.Attr"},
    {Kind.Mark, "att.LGrp att.Lay att.Col att.Wid att.Attr"},
    {Kind.Dim, "att.LGrp att.Lay att.Attr lin.att.Col lin.att.Ltp lin.att.Wid lin.att.Attr txt.att.Col"},
    {Kind.Block, ""},
    {Kind.Solid2, "att.LGrp att.Lay att.Col att.Wid att.Attr"},
    {Kind.Solid3, "att.LGrp att.Lay att.Col att.Attr"},
    {Kind.Solid4, "att.LGrp att.Lay att.Col att.Attr"},
    {Kind.SolidC, "att.LGrp att.Lay att.Col att.Attr"},
    {Kind.SolidE, "att.LGrp att.Lay att.Col att.Wid att.Attr"},
    {Kind.SolidO, "att.LGrp att.Lay att.Col att.Attr"},
    {Kind.SolidG, "att.LGrp att.Lay att.Col att.Attr"},
  };

  // A value other than the one an attribute has that the file carries back as it is set.
  static int Another(string name, int value) {
    if (name.EndsWith(".LGrp") || name.EndsWith(".Lay")) return (value + 1) % 16;
    if (name.EndsWith(".Attr")) return value == 2 ? 1 : 2;
    return value == 7 ? 6 : 7;
  }

  static void Attributes() {
    foreach (KindInfo info in KindInfo.All) {
      EqualItems(Written[info.Kind].Split(new[] {' '}, StringSplitOptions.RemoveEmptyEntries),
                 info.Attributes.Where(a => a.IsWritten).Select(a => a.Name), info.Name + ": written");
      Equal(info.Kind == Kind.Dim ? 21 : 7, info.Attributes.Count, info.Name + ": attributes");
      for (int n = 0; n < info.Attributes.Count; ++n) Equal(n, info.Attributes[n].Index, info.Name + " attribute " + n);
    }

    // The entries of each kind outside polylines; the text of the free size, whose colour the
    // file carries.
    int[] chosen = {0, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    using (Model m = Model.Read(Fixture(EveryKind))) {
      var set = new Dictionary<int, Dictionary<string, int>>();
      foreach (int index in chosen) {
        Entry e = m[index];
        Attr own = e.Attr;
        // The attributes of Attr are the entry's own, by name.
        var ownNames = new Dictionary<string, int> {
          {"att.IPNo", own.IpNo}, {"att.LGrp", own.LayerGroup}, {"att.Lay", own.Layer},
          {"att.Col", own.Colour}, {"att.Ltp", own.LineType}, {"att.Wid", own.Width}, {"att.Attr", own.Flags},
        };
        string prefix = e.Kind == Kind.Text ? "txt." : "";
        foreach (var pair in ownNames) Equal(pair.Value, e.Attribute(prefix + pair.Key), e + " " + prefix + pair.Key);

        set[index] = new Dictionary<string, int>();
        foreach (AttributeField a in e.Info.Attributes) {
          string what = e + " " + a.Name;
          int value = e.Attribute(a.Name), other = Another(a.Name, value);
          e.SetAttribute(a.Name, value);  // its own value: allowed, written or not
          if (!a.IsWritten) {
            var refused = Throws<VornException>(() => e.SetAttribute(a.Name, other), what + " set to " + other);
            if (refused != null) {
              Equal(Status.Kind, refused.Status, what + ": status");
              Check(refused.Message.Contains(a.Name) && refused.Message.Contains(e.Info.Name),
                    what + ": the message names neither: " + refused.Message);
            }
            Equal(value, e.Attribute(a.Name), what + " after the refusal");
            continue;
          }
          e.SetAttribute(a.Name, other);
          Equal(other, e.Attribute(a.Name), what + " set");
          set[index][a.Name] = other;
        }
      }
      // What was set is what the Attr of the entry gives, and what the file carries back.
      Equal(m[0].Attribute("att.Col"), m[0].Attr.Colour, "a line's colour by name and in Attr");
      using (Model back = Model.FromBytes(m.WriteBytes())) {
        foreach (var entry in set) {
          foreach (var pair in entry.Value)
            Equal(pair.Value, back[entry.Key].Attribute(pair.Key), back[entry.Key] + " " + pair.Key + " written back");
        }
      }

      // Through Attr too, a change to what is not written is refused, and its own value taken.
      Entry text = m[6];
      Attr a6 = text.Attr;
      text.Attr = a6;
      a6.IpNo += 1;
      var ipNo = Throws<VornException>(() => text.Attr = a6, "a text's point number through Attr");
      if (ipNo != null) Equal(Status.Kind, ipNo.Status, "a text's point number through Attr");
      var byProperty = Throws<VornException>(() => m[9].LineType = m[9].LineType + 1, "a dimension's own line type");
      if (byProperty != null) Equal(Status.Kind, byProperty.Status, "a dimension's own line type");

      var wrong = new[] {
        new {What = "a name no kind has", F = (Action)(() => m[0].Attribute("att.Colour")), Status = Status.Kind},
        new {What = "a dimension's name on a line", F = (Action)(() => m[0].SetAttribute("lin.att.Col", 1)), Status = Status.Kind},
        new {What = "layer group 16", F = (Action)(() => m[0].SetAttribute("att.LGrp", 16)), Status = Status.Argument},
        new {What = "a dimension's layer -1", F = (Action)(() => m[9].SetAttribute("att.Lay", -1)), Status = Status.Argument},
      };
      foreach (var c in wrong) {
        var e = Throws<VornException>(c.F, c.What);
        if (e != null) Equal(c.Status, e.Status, c.What);
      }
      Throws<ArgumentNullException>(() => m[0].Attribute(null), "a null name");
    }
  }
}
