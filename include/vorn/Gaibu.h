// The model of the host's exchange file: one object, TJGdata, with the drawing settings, the
// pending attributes, typed entity arrays in reading order and the output buffer. A tool reads
// a file with OpenTempFile, walks or changes the stored entities (<vorn/Entities.h>), appends
// new ones with the A_ operations and writes the whole model back (<vorn/WriteBack.h>). The
// comment beside each field names the token of the file that fills it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LineStore.h"
#include "Status.h"

namespace vorn {

// Common attributes of every entity.
struct TEntAttr {
  int IPNo = 0;  // indicated-point number from "hhp"; 0 = none
  int LGrp = 0;  // layer group ("lg")
  int Lay = 0;   // layer within the group ("ly")
  int Col = 0;   // pen colour ("lc"); text colour for texts, point colour for points
  int Ltp = 0;   // line type ("lt")
  int Wid = 0;   // line width ("lw")
  int Attr = 0;  // bits 1, 2, 4, 8, 16 for "z1" .. "z5"
};

struct TEntLine {
  TEntAttr att;
  int CrvNo = 0;                          // polyline group number ("pl"); 0 = a free line
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tokens 0..3 of a four-number line
};

struct TEntCircle {
  TEntAttr att;
  double cx = 0, cy = 0, cr = 0;  // tokens 1..3 of "ci"
};

struct TEntArc {
  TEntAttr att;
  double cx = 0, cy = 0, cr = 0;          // tokens 1..3 of "ci"
  double sa = 0, ea = 0, he = 0, ka = 0;  // tokens 4..7, carried unchanged
};

struct TEntText {
  TEntAttr att;
  int no = 0;     // text kind: "ch" 0, "cv" 1, "cs" 2, "cr" 3, "co" 4, "cp" 5, "ct" 6, "ck" 7,
                  // "cz" 8, "c2" 9
  int cc = 0;     // base-point number 0..8 ("cc")
  int cn = 0;     // text size kind: 1..10 an entry of Mojisyu, 0 free size ("cn")
  double mw = 0;  // character width: "hcw" of kind cn, or token 1 of "cn0" for a free size
  double mh = 0;  // character height: "hch" of kind cn, or token 2 of "cn0"
  double md = 0;  // character spacing: "hcd" of kind cn, or token 3 of "cn0"
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tokens 1..4 of the text line
  std::u16string fo;                      // font name ("cn$")
  std::u16string st;                      // content: everything after the double quote
};

struct TEntPnt {
  TEntAttr att;
  double px = 0, py = 0;  // tokens 1, 2 of "pt"
};

struct TEntMark {
  TEntAttr att;
  double px = 0, py = 0, bai = 0, ang = 0;  // tokens 1..4 of "pt": position, scale, angle
  int cod = 0;                              // token 5: mark code
};

struct TEntDim {
  TEntAttr att;
  TEntLine lin;  // the dimension line
  TEntText txt;  // the dimension text ("cs")
};

struct TEntBlk {
  TEntAttr att;
  double px = 0, py = 0;  // tokens 1, 2 of "BL"
  std::u16string nam;     // token 3: block name
};

// Solids "sl": the corners are token pairs (1, 2), (3, 4), (5, 6), (7, 8) of the line; when
// corners coincide the reader stores the smaller solid of the corners that remain.
struct TEntSld2 {
  TEntAttr att;
  int Color = 0;                          // solid colour value: token 1 of "lc10" (w_SlCol)
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // two corners of the "sl" line
};

struct TEntSld3 {
  TEntAttr att;
  int Color = 0;                                          // token 1 of "lc10" (w_SlCol)
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;  // three corners of the "sl" line
};

struct TEntSld4 {
  TEntAttr att;
  int Color = 0;  // token 1 of "lc10" (w_SlCol)
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;  // tokens 1..8 of "sl"
};

// Circular solids "sc" and "se": tokens 1..7, then the integer token 8.
struct TEntSldC {
  TEntAttr att;
  int Color = 0;                          // token 1 of "lc10" (w_SlCol)
  double cx = 0, cy = 0, cr = 0;          // tokens 1..3: centre and radius
  double he = 0, ka = 0, sa = 0, da = 0;  // tokens 4..7, carried unchanged
  int fl = 0;                             // token 8: the solid's code
};

// Circular solids "so" and "sg": tokens 1..8.
struct TEntSldD {
  TEntAttr att;
  int Color = 0;                          // token 1 of "lc10" (w_SlCol)
  double cx = 0, cy = 0, cr = 0;          // tokens 1..3: centre and outer radius
  double he = 0, ka = 0, sa = 0, da = 0;  // tokens 4..7, carried unchanged
  double ri = 0;                          // token 8: inner radius
};

// One pending polyline segment of the writer.
struct TPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An indicated point ("hp").
struct TIndPoint {
  bool flg = false;     // slot filled
  double x = 0, y = 0;  // tokens 1, 2 of "hp"
  int sta = 0;          // suffix: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

// One entry of the reading order.
struct TEntNo {
  int yn = 0;  // entity kind code 1..15
  int no = 0;  // 0-based index into the array of that kind
};

// One text size kind: kind k takes token k of each of "hcw", "hch", "hcd", "hcc".
struct TMojisyu {
  double MjsW = 0;  // character width ("hcw")
  double MjsH = 0;  // character height ("hch")
  double MjsD = 0;  // character spacing ("hcd")
  int MjsC = 0;     // text colour ("hcc")
};

// What a read found besides the model: whether it could read at all, how many lines it read
// and which no command took.
struct TReadReport {
  static constexpr std::size_t kListed = 10;  // ignored lines whose numbers are kept

  TReadStatus status = TReadStatus::Read;  // why nothing was read, when the read is false
  // The encoding of the text read: the ANSI code page, or what its byte-order mark named;
  // UTF-16 in the machine's order for ReadText.
  TFileEncoding encoding = TFileEncoding::Ansi;
  int lines = 0;    // lines read, blank ones included; a NUL ends the text
  int ignored = 0;  // lines that are not blank and that no command word with its token count took
  std::vector<int> firstIgnored;  // line numbers (from 1) of the first kListed ignored lines
  // Entity lines that were taken although a number word of theirs is no number (it reads as
  // 0): the drawing would change where they stand.
  int badNumbers = 0;
  std::vector<int> firstBadNumbers;  // line numbers (from 1) of the first kListed of them
  bool recognised = false;           // some line was taken: the text reads as an exchange file
  // The line (from 1) holding a NUL that cuts the text short: more than NULs, blanks and line
  // ends follow it, so lines of the selection were not read. 0 when no NUL cut the text.
  int nulLine = 0;
  // A UTF-16 file of odd length: its last byte, half a code unit, was not read. A NUL before
  // it ends the text first, and then nothing is said of it.
  bool oddByte = false;
};

// Entity kind codes of TEntNo::yn.
enum EntKind : int {
  kLine = 1,
  kCircle = 2,
  kArc = 3,
  kText = 4,
  kPoint = 5,
  kMark = 6,
  kDim = 7,
  kBlock = 8,
  kSolid2 = 9,
  kSolid3 = 10,
  kSolid4 = 11,
  kSolidC = 12,
  kSolidE = 13,
  kSolidO = 14,
  kSolidG = 15,
};

// The block of the growth rule shared by the entity arrays and the reading order.
inline constexpr int kGrowthBlock = 1000;

// The size the growth rule gives an array of count elements: whole blocks, as few as hold them.
constexpr std::size_t GrownSize(int count) {
  return count <= 0 ? 0 : static_cast<std::size_t>((count - 1) / kGrowthBlock + 1) * kGrowthBlock;
}

// Appends one element by the block growth rule: the count rises by one, and when the new count
// leaves 1 on division by kGrowthBlock the array is resized to count + kGrowthBlock - 1 zeroed
// elements, GrownSize(count).
template <class T>
T& GrowAppend(std::vector<T>& a, int& n) {
  ++n;
  if (n % kGrowthBlock == 1) a.resize(GrownSize(n));
  return a[static_cast<std::size_t>(n) - 1];
}

// A layer group, or a layer within its group, that the file can carry: 0..15, the one
// hexadecimal digit after "lg" and "ly". The setters refuse any other.
constexpr bool LayerNumber(int n) {
  return n >= 0 && n <= 15;
}

// The slot of layer 0..15 of layer group 0..15 in the 256-slot layer tables (LayStat,
// LayName); -1 for a group or layer outside 0..15, which no slot holds.
constexpr int LayerSlot(int group, int layer) {
  return LayerNumber(group) && LayerNumber(layer) ? group * 16 + layer : -1;
}

// No code unit of the text is a control character (below U+0020, NUL included), which would
// break the line of the file the text stands on: only such a text comes back as it is. The
// setters of texts and fonts refuse any other.
constexpr bool HoldsNoControl(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c < u' ') return false;
  }
  return true;
}

// The nine-character default font "<ＭＳ ゴシック>".
inline constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// What a long piece of work on the model has done so far.
enum class TWork {
  Reading,  // a file or text being read; units are bytes of its text
  Writing,  // the stored entities being walked for output; units are entries in reading order
};
struct TProgress {
  TWork work;
  std::int64_t done;   // units done
  std::int64_t total;  // units of the whole work
};

// The settings and pending attributes that the reader and the writer carry from one line to the
// next: everything of the model but its entities, its output lines and its hooks. A new state
// holds what a new model holds. A reader or writer that starts from a copy of a model's state
// goes on as the model would from there.
struct TJGstate {
  // ---- Pending attributes and change flags. The reader fills them while it reads,
  // S_Init resets them, the attribute commands keep the values last written in them, and
  // the A_ setters set them for appended entities. Public so tools can inspect them.
  // Change flags, one per attribute: true = not seen yet (reader), to be written at its
  // next use (writer).
  bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true, w_FlgWid = true,
       w_FlgMjs = true, w_FlgMbs = true, w_FlgFont = true, w_FlgPCol = true, w_FlgSCol = true;
  int w_IPNo = 0;                             // number of the last "hhp", for the next entity
  int w_LGrp = 0;                             // "lg": the hexadecimal digit after the word
  int w_Lay = 0;                              // "ly": the hexadecimal digit after the word
  int w_Col = 1;                              // "lc": the number after the word
  int w_Ltp = 1;                              // "lt": the number after the word
  int w_Wid = 0;                              // "lw": the number after the word
  int w_Mjs = 1;                              // "cn": the size kind after the word; 0 = free size
  double w_MjsW = 2, w_MjsH = 2, w_MjsD = 0;  // tokens 1..3 of "cn0": free width, height, spacing
  int w_MjsC = 1;                             // token 4 of "cn0": free-size text colour
  int w_Mbs = 0;                              // "cc": the base-point digit after the word, 0..8
  std::u16string w_Font{kDefaultFont};        // "cn$": the font name after the word
  int w_Attr = 0;        // bits of the "z1" .. "z5" lines since the last entity
  int w_CrvNo = 0;       // polyline group number last handed out by "pl"
  bool w_CrvFl = false;  // after "pl": lines join group w_CrvNo
  bool w_DimFl = false;  // after "msg": a dimension is being read
  int w_PtCol = 1;       // "pn": the number after the word
  int w_SlCol = 0;       // token 1 of "lc10"; packed red + 256 green + 65536 blue

  // ---- Drawing settings.
  // The Cur fields hold the host's current settings: the first value of each in the input.
  bool MojiCode = false;     // the input was UTF-8; the output is written as UTF-8
  double Jikukaku = 0;       // axis angle: token 1 of "hk"
  std::u16string ZumenFile;  // drawing file name: the text after "file="
  std::array<double, 16> LGrpScale{1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1};  // layer group scales: "hs" 1..16
  double ZumenXsize = 1189;                                  // sheet width: token 1 of "hzs"
  double ZumenYsize = 841;                                   // sheet height: token 2 of "hzs"
  // Text size kinds 1..10, all alike at first; slot 0 unused.
  std::array<TMojisyu, 11> Mojisyu{TMojisyu{},   {3, 3, 0, 2}, {3, 3, 0, 2}, {3, 3, 0, 2},
                                   {3, 3, 0, 2}, {3, 3, 0, 2}, {3, 3, 0, 2}, {3, 3, 0, 2},
                                   {3, 3, 0, 2}, {3, 3, 0, 2}, {3, 3, 0, 2}};
  std::array<int, 357> RGB{};               // slot k: token k of "hrgb", 1..356; slot 0 unused
  bool Zusun = false;                       // "bz" was read; the output repeats it
  double AreaX1 = 0;                        // token 1 of "hn": x of the first corner
  double AreaY1 = 0;                        // token 2 of "hn": y of the first corner
  double AreaX2 = 0;                        // token 3 of "hn": x of the second corner
  double AreaY2 = 0;                        // token 4 of "hn": y of the second corner
  int CurLGrp = 0;                          // the first "lg" digit
  int CurLay = 0;                           // the first "ly" digit
  int CurCol = 1;                           // the first "lc" number
  int CurLtp = 1;                           // the first "lt" number
  int CurWid = 0;                           // the first "lw" number
  int CurMjs = 1;                           // the first "cn" size kind
  double CurMjsW = 2;                       // token 1 of the first "cn" line when it is "cn0"
  double CurMjsH = 2;                       // token 2 of that line
  double CurMjsD = 0;                       // token 3 of that line
  int CurMjsC = 1;                          // token 4 of that line
  std::u16string CurFont;                   // the first "cn$" font name
  int CurMbs = -1;                          // the first "cc" base point 0..8; -1 before one
  std::array<TIndPoint, 100> IPoints{};     // slot k: "hp" with number k, 1..99; slot 0 unused
  int IPointN = 0;                          // the "hp" lines stored in IPoints
  bool WidF = false;                        // an "lw" line was read; only then are widths written
  std::array<int, 16> LGrpStat{};           // slot g: token 1 of "lg" for group g
  std::array<std::u16string, 16> LGrpName;  // slot g: the name after "lgn" in group g
  std::array<int, 256> LayStat{};           // slot LayerSlot(group, layer): token 1 of "ly"
  std::array<std::u16string, 256> LayName;  // same slots: the name after "lyn"

  // ---- Reader: the dimension line read last, waiting for its text.
  TEntLine EntSunLine{{0, 0, 0, 1, 1, 0, 0}, 0, 0, 0, 1, 0};

  // ---- Append operations.
  int aCol = 0;   // display colour of the pen colour last set by an A_ setter
  int aSCol = 0;  // display colour of the solid colour last set by an A_ setter

  // Stamps a new entity's attributes with the pending ones.
  void SetEntAttr(TEntAttr& at) const;

  // This state as a whole, to copy or to replace.
  TJGstate& State() { return *this; }
  const TJGstate& State() const { return *this; }
};

// What the library keeps of a model for its own work; the library defines it.
struct TModelInternals;

class TJGdata : public TJGstate {
 public:
  TJGdata();
  ~TJGdata();
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

  // ---- Entities: the reading order, then one array per kind, each count beside it.
  int EntN;
  std::vector<TEntNo> EntNo;
  int EntLineN;
  std::vector<TEntLine> EntLine;
  int EntCircN;
  std::vector<TEntCircle> EntCirc;
  int EntArcN;
  std::vector<TEntArc> EntArc;
  int EntTextN;
  std::vector<TEntText> EntText;
  int EntPntN;
  std::vector<TEntPnt> EntPnt;
  int EntMarkN;
  std::vector<TEntMark> EntMark;
  int EntDimN;
  std::vector<TEntDim> EntDim;
  int EntBlkN;
  std::vector<TEntBlk> EntBlk;
  int EntSld2N;
  std::vector<TEntSld2> EntSld2;
  int EntSld3N;
  std::vector<TEntSld3> EntSld3;
  int EntSld4N;
  std::vector<TEntSld4> EntSld4;
  int EntSldCN;
  std::vector<TEntSldC> EntSldC;
  int EntSldEN;
  std::vector<TEntSldC> EntSldE;
  int EntSldON;
  std::vector<TEntSldD> EntSldO;
  int EntSldGN;
  std::vector<TEntSldD> EntSldG;

  // ---- Output buffer and the writer's pending polyline segments.
  TLineStore t_Mem;  // the command lines to write, in order
  int t_PLineN;
  std::vector<TPLine> t_PLine;

  // The Escape poll of the stored-entity walks; tests replace it.
  std::function<bool()> EscPoll;
  // Told how far a read or a walk of the stored entities has got, on the calling thread: at the
  // start (done 0), as it goes (no more often than about every hundredth of the work), and last
  // at the end, the only report with done equal to total (also when Escape stopped the walk).
  // Empty: nobody is told.
  std::function<void(const TProgress&)> OnProgress;

  // The most threads a read or a write-back runs at once, the calling one included. Large
  // files are read and written on every core; 1 starts no thread, 0 leaves it to the machine.
  int MaxThreads = 0;

  // ---- Model (Model.cpp)
  void SetEntNo(int a_yn, int a_no);
  static void CopyEntAttr(TEntAttr& a1, const TEntAttr& a2);

  // ---- Reader (Reader.cpp)
  // Reads the file fn into the model. True when it was read, decoded and parsed.
  bool OpenTempFile(const std::u16string& fn);
  // Decodes file bytes (byte-order mark or ANSI code page) and parses them. True when the
  // bytes could be decoded; MojiCode is set for UTF-8.
  bool ReadBytes(std::string_view bytes);
  // Parses decoded text: splits it into lines (CR LF, CR, LF; a NUL ends the text).
  void ReadText(std::u16string_view text);
  // The same three, each also reporting the lines it read, or why it read none
  // (report.status). A file that is not an exchange file reads as true with no entity;
  // report.recognised tells it apart.
  bool OpenTempFile(const std::u16string& fn, TReadReport& report);
  bool ReadBytes(std::string_view bytes, TReadReport& report);
  void ReadText(std::u16string_view text, TReadReport& report);
  // The same with options: a tool that writes after its read reads with resetWriter, which
  // resets the writer's pending attributes (S_Init) once the read is done, failed or not. The
  // reader uses them as its own working state, and a write that followed without the reset
  // would leave out attribute lines the host needs.
  struct TReadOptions {
    bool resetWriter = false;
  };
  bool OpenTempFile(const std::u16string& fn, TReadReport& report, TReadOptions options);
  bool ReadBytes(std::string_view bytes, TReadReport& report, TReadOptions options);

  // ---- Output buffer and file (OutputBuffer.cpp)
  // Appends the line s to the output buffer.
  void SendMem(std::u16string_view s);
  void S_Comment(std::u16string_view s);
  void StopGaibu();
  // The encoding SaveTempFile writes (Model.cpp): UTF-8 when MojiCode is set or the ANSI code page
  // is itself UTF-8, the ANSI code page otherwise.
  TFileEncoding OutputEncoding() const;
  // The exact bytes SaveTempFile writes for the current buffer.
  std::string OutputBytes() const;
  // The same bytes handed to sink in pieces, in order; stops and returns false as soon as
  // sink returns false.
  bool WriteOutput(const std::function<bool(std::string_view)>& sink) const;
  // Writes the buffer as the file fn, replacing it atomically. True when written. A target
  // that allows no writing (no write permission bit, or the read-only attribute) is refused
  // and left as it is.
  bool SaveTempFile(const std::u16string& fn) const;
  // The same, telling why it failed.
  bool SaveTempFile(const std::u16string& fn, TSaveResult& result) const;

  // ---- Attribute commands (WriteAttributeLines.cpp). S_Init, which resets what they remember,
  // is defined with the model's defaults (Model.cpp), and GetColorDisp and the codes below with
  // the append operations' (AttributeCodes.cpp).
  void S_Init();
  void S_Area();
  void S_LGrp(int lgrp);
  void S_Lay(int lay);
  void S_Col(int col, int mode);
  void S_Ltp(int ltp, int mode);
  void S_Wid(int wid);
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);
  void S_Font(const std::u16string& fnt);
  void S_PCol(int col, int mode);
  void S_SCol(int col);
  void S_SColRGB(int r, int g, int b);
  void S_Attr(int att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int at1, int at2, int at3, int at4, int at5);
  int GetColorDisp(int col) const;

  // ---- Entity commands (WriteEntityLines.cpp)
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_PLineReset();
  void S_PLine();
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int no, double x1, double y1, double x2, double y2, std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- Output of stored entities (StoredOutput.cpp)
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);

  // ---- Appending entities (Append.cpp)
  // The setters of the layer group, the layer and the font refuse a value the file cannot
  // carry (LayerNumber, HoldsNoControl): false, and nothing set. An entity operation refuses a
  // text with a control character, and a twin with an attribute record refuses a layer group or
  // layer outside 0..15, as they refuse a broken shape: nothing is stored.
  bool A_LGrp(int lgrp);
  bool A_Lay(int lay);
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);
  void A_Wid(int wid);
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);
  bool A_Font(std::u16string fnt);
  void A_PCol(int col, int mode);
  void A_SCol(int col);
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);

  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(TEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(TEntAttr at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  void A_Mark(TEntAttr at, double ax, double ay, double abai, double aang, int acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(TEntAttr at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(TEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah,
             double aka);
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2, std::u16string am);
  void A_Text(TEntAttr at, int ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string m);
  void A_Dim(TEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
             double tx2, double ty2, std::u16string m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(TEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(TEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(TEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidC(TEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, int acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidD(TEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, int acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(TEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(TEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, double ari);

 private:
  friend struct TModelInternals;
  // What the library's reader, writer and runner keep of a model besides its fields.
  std::unique_ptr<TModelInternals> internals_;

  void DataInit();
  void DataFree();

  // Pen colour and line type running numbers to codes; with a mode argument, only mode 1 maps.
  int ColCode(int col) const;
  int LtpCode(int ltp) const;
  int ColCode(int col, int mode) const { return mode == 1 ? ColCode(col) : col; }
  int LtpCode(int ltp, int mode) const { return mode == 1 ? LtpCode(ltp) : ltp; }
};

}  // namespace vorn
