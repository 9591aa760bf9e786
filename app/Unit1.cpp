#include "Unit1.h"

#include <vorn/Conversion.h>
#include <vorn/MyFunc.h>

#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "Programs.h"

namespace vorn {

namespace {

constexpr std::u16string_view kExchangeFile = u"JWC_TEMP.TXT";
constexpr int kDefaultEdge = 50;

constexpr std::u16string_view kBlocksDropped =
    u"選択範囲にブロック図形が含まれています。ブロック図形は書き戻せないため削除されます。"
    u"変換を実行しますか？";
constexpr std::u16string_view kProcessing = u"処理中です";
constexpr std::u16string_view kWritingFile = u"ファイル生成中です";
constexpr std::u16string_view kNotWritten =
    u"変換結果を書き込めませんでした。図形は変更されません。";
constexpr std::u16string_view kCutByNul =
    u"JWC_TEMP.TXTの途中にNUL文字があるため、最後まで読めません。図形は変更されません。";
constexpr std::u16string_view kNoMemory =
    u"メモリが足りないため、JWC_TEMP.TXTを読めません。図形は変更されません。";

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

// Index one past the last path separator; 0 when there is none.
std::size_t NameStart(std::u16string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i;
  }
  return 0;
}

std::u16string FolderOf(std::u16string_view path) {
  return std::u16string(path.substr(0, NameStart(path)));
}

// The path with the extension of its file name replaced, or appended when it has none.
std::u16string WithExtension(std::u16string_view path, std::u16string_view ext) {
  const std::size_t dot = path.rfind(u'.');
  const std::size_t end =
      (dot != std::u16string_view::npos && dot >= NameStart(path)) ? dot : path.size();
  std::u16string result(path.substr(0, end));
  result += ext;
  return result;
}

// Whether two rectangles share at least one pixel (right and bottom are exclusive).
bool Meets(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TForm1::TForm1(TForm1Widgets widgets, std::u16string programPath)
    : w_(widgets), programPath_(std::move(programPath)) {}

void TForm1::FormShow() {
  ExePath = FolderOf(programPath_);
  DatFile = WithExtension(programPath_, u".dat");
  OpenDatFile();
  PlaceWindow();
  w_.LabelM.SetText(u"");
  OKflag = false;
  try {
    JG = std::make_unique<TJGdata>();
    TReadReport report;
    JG->OpenTempFile(ExePath + std::u16string(kExchangeFile), report, {.resetWriter = true});
    if (report.nulLine > 0) Unusable = kCutByNul;
    Texts = ListTexts(*JG);
    w_.ListBox1.SetItems(Texts);
  } catch (const std::bad_alloc&) {
    // Memory ran out for the drawing: the window opens empty and closes as a cancel does.
    JG.reset();
    Texts = {};
    Unusable = kNoMemory;
    w_.ListBox1.SetItems({});
  }
  w_.ListBox2.SetItems({});
}

void TForm1::FormShown() {
  if (Unusable.empty()) return;
  w_.Messages.Warn(std::u16string(Unusable));
  Button2Click();
}

// A remembered position that would leave the window on no screen at all is brought back
// to the default place; one that shows any part of it is kept as it is.
void TForm1::PlaceWindow() {
  const TRect now = w_.Form1.Bounds();
  const TRect wanted{Fmx, Fmy, Fmx + (now.right - now.left), Fmy + (now.bottom - now.top)};
  const std::vector<TRect> areas = w_.Form1.WorkAreas();
  bool visible = areas.empty();
  for (const TRect& area : areas) visible = visible || Meets(wanted, area);
  if (!visible) {
    Fmx = kDefaultEdge;
    Fmy = kDefaultEdge;
  }
  w_.Form1.MoveTo(Fmx, Fmy);
}

void TForm1::FormClose() {
  if (OKflag && JG) {
    // An unexpected failure (memory, for one) abandons the run like a failed save: the
    // exchange file is replaced only by the run's last step, so it keeps its old content.
    bool written = false;
    try {
      written = RunGaibuProc();
      if (written) {
        const TRect frame = w_.Form1.Bounds();
        Fmx = frame.left;
        Fmy = frame.top;
        SaveDatFile();
      }
    } catch (...) {
    }
    // The host then reads the exchange file as it was and leaves the drawing unchanged: the
    // user must not take the closing window for a finished conversion.
    if (!written) {
      w_.LabelM.SetText(std::u16string(kNotWritten));
      w_.LabelM.RepaintNow();
      w_.Messages.Warn(std::u16string(kNotWritten));
    }
  }
  JG.reset();
}

void TForm1::Button1Click() {
  const std::u16string_view refusal =
      OkRefusal(static_cast<std::size_t>(w_.ListBox1.Count()), w_.ListBox1.Selection());
  if (!refusal.empty()) {
    w_.Messages.Inform(std::u16string(refusal));
    return;
  }
  // Block references cannot be written back; the run would drop them.
  if (JG && CountBlockReferences(*JG) > 0 && !w_.Messages.Ask(std::u16string(kBlocksDropped)))
    return;
  OKflag = true;
  w_.Form1.Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  w_.Form1.Close();
}

void TForm1::Button3Click() {
  const TListUpdate update(w_.ListBox1);
  w_.ListBox1.SetAllSelected(true);
}

void TForm1::Button4Click() {
  const TListUpdate update(w_.ListBox1);
  w_.ListBox1.SetAllSelected(false);
}

void TForm1::Button5Click() {
  w_.ListBox2.SetItems(PreviewTexts(Texts, w_.ListBox1.Selection()));
}

void TForm1::OpenDatFile() {
  const std::vector<std::u16string> lines = programs::ReadTextLines(DatFile);
  Fmx = lines.size() > 0 ? ValInt(lines[0]) : kDefaultEdge;
  Fmy = lines.size() > 1 ? ValInt(lines[1]) : kDefaultEdge;
}

void TForm1::SaveDatFile() {
  programs::WriteTextLines(DatFile, {IntStr(Fmx), IntStr(Fmy)});
}

bool TForm1::RunGaibuProc() {
  w_.LabelM.SetText(std::u16string(kProcessing));
  w_.LabelM.RepaintNow();
  ConvertAndWrite(*JG, w_.ListBox1.Selection());
  w_.LabelM.SetText(std::u16string(kWritingFile));
  w_.LabelM.RepaintNow();
  return JG->SaveTempFile(ExePath + std::u16string(kExchangeFile));
}

}  // namespace vorn
