/*
 * Drives the form logic of TForm1 against fake controls and real files in a temporary folder. The
 * Form1Test fixture owns the folder, the fakes and the form: a test writes the exchange and
 * position files, calls Show, which runs FormShow, then presses buttons and checks the lists,
 * messages and files left behind. The fake window runs FormClose inside Close, so a confirmed run
 * has finished when the button call returns. The fakes outlive each form, so what they recorded
 * carries over when a test calls Show again, unless the test clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "Unit1.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// ---- Fake controls

class FakeWindow : public TWindowWidget {
 public:
  // The size of 515 by 412 matters to the placement cases: with left at -514 the exclusive right
  // edge is 1 and one pixel shows, with left at -515 it is 0 and none does.
  TRect bounds{0, 0, 515, 412};
  std::vector<TRect> areas{{0, 0, 1024, 738}};
  int closeRequests = 0;
  std::function<void()> onClose;  // what the toolkit does on a close request

  TRect Bounds() const override { return bounds; }
  void MoveTo(int left, int top) override {
    // The braces build a complete new rectangle from the old edges before the assignment, so width
    // and height survive the move. From {0, 0, 515, 412}, a move to (300, 200) gives {300, 200,
    // 815, 612}.
    bounds = {left, top, left + bounds.right - bounds.left, top + bounds.bottom - bounds.top};
  }
  std::vector<TRect> WorkAreas() const override { return areas; }
  // Calls the handler before returning, so a test can check files and JG right after the button
  // press, with no event loop to wait for.
  void Close() override {
    ++closeRequests;
    if (onClose) onClose();
  }
};

// Records how changes are grouped as well as what the list holds, so that tests can tell one bulk
// redraw from many small ones.
class FakeListBox : public TListBoxWidget {
 public:
  std::vector<std::pair<std::u16string, bool>> items;
  int open = 0;            // update scopes begun and not yet ended
  int updates = 0;         // outermost update scopes ended
  int changesOutside = 0;  // changes made while no update scope was open

  void BeginUpdate() override { ++open; }
  void EndUpdate() override {
    // Nested scopes count once, when the outermost one ends: two BeginUpdate calls followed by two
    // EndUpdate calls add 1 to updates.
    if (--open == 0) ++updates;
  }
  // Runs before SetItems changes anything, so a hook that throws leaves the old items in place,
  // just as if the call had failed at its start.
  std::function<void(const std::vector<std::u16string>&)> onSetItems;

  // One update of its own, as in the real list.
  void SetItems(const std::vector<std::u16string>& texts) override {
    if (onSetItems) onSetItems(texts);
    items.clear();
    for (const std::u16string& text : texts) items.emplace_back(text, false);
    // Inside an open scope the enclosing EndUpdate does the counting; adding one here as well
    // would count the same redraw twice.
    if (open == 0) ++updates;
  }
  int Count() const override { return static_cast<int>(items.size()); }
  std::vector<bool> Selection() const override {
    std::vector<bool> flags;
    for (const auto& item : items) flags.push_back(item.second);
    return flags;
  }
  void SetAllSelected(bool on) override {
    // Reports to changesOutside when the caller holds no update scope. SetItems has no such check
    // because it counts as an update by itself.
    Changed();
    for (auto& item : items) item.second = on;
  }

  // What the user does with the mouse.
  void SetSelected(int k, bool on) { items.at(k).second = on; }
  bool Selected(int k) const { return items.at(k).second; }

  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const auto& item : items) texts.push_back(item.first);
    return texts;
  }

 private:
  // The comparison adds 1 when no scope is open and 0 otherwise.
  void Changed() { changesOutside += open == 0; }
};

class FakeLabel : public TLabelWidget {
 public:
  // Starts with a text the form does not set, so a test expecting an empty label proves that
  // FormShow cleared it.
  std::u16string text = u"(not set)";
  std::vector<std::u16string> painted;  // the text at each immediate repaint
  std::function<void(const std::u16string&)> onRepaint;

  void SetText(const std::u16string& t) override { text = t; }
  void RepaintNow() override {
    // The text is recorded before the hook runs, so painted holds it even when the hook throws.
    painted.push_back(text);
    if (onRepaint) onRepaint(text);
  }
};

class FakeMessages : public TMessageWidget {
 public:
  std::vector<std::u16string> shown;
  std::vector<std::u16string> warned;
  std::vector<std::u16string> asked;
  // The reply Ask gives to each question until a test changes it; true stands for Yes.
  bool answer = true;

  void Inform(const std::u16string& text) override { shown.push_back(text); }
  void Warn(const std::u16string& text) override { warned.push_back(text); }
  bool Ask(const std::u16string& text) override {
    asked.push_back(text);
    return answer;
  }
};

// ---- Files

// The typical input and what a confirmed run with its one text selected writes.
constexpr char kTypicalInput[] = "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n";
// The lg, ly and cn1 lines come through unchanged, the hd, cc0 and font lines are added, and the
// text 1.2,3.4V becomes 1200,3400V. That makes seven lines, a count the confirmed-run test relies
// on.
constexpr char kTypicalOutput[] =
    "hd\r\nlg0\r\nly3\r\ncn1\r\ncc0\r\n"
    "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n"  // <ＭＳ ゴシック> in CP932
    "c2 100 50 300 0 \"1200,3400V\r\n";

constexpr char16_t kNoTexts[] = u"2.5D文字がありません。";
constexpr char16_t kNoneSelected[] = u"2.5D文字を選択していません。";
// Unit1.cpp keeps its own copy of this text and of the three below in an unnamed namespace, out of
// reach from here. A change of wording there has to be repeated here.
constexpr char16_t kBlocksDropped[] =
    u"選択範囲にブロック図形が含まれています。ブロック図形は書き戻せないため削除されます。"
    u"変換を実行しますか？";
constexpr char16_t kNotWritten[] = u"変換結果を書き込めませんでした。図形は変更されません。";
constexpr char16_t kCutByNul[] =
    u"JWC_TEMP.TXTの途中にNUL文字があるため、最後まで読めません。図形は変更されません。";
constexpr char16_t kNoMemory[] =
    u"メモリが足りないため、JWC_TEMP.TXTを読めません。図形は変更されません。";

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Looks up form at the moment of closing instead of binding one object, so the handler stays
    // right after Show has replaced the form.
    window.onClose = [this] { form->FormClose(); };
  }

  // Writes a file beside the program.
  void Put(const std::string& name, std::string_view bytes) { dir_.Write(name, bytes); }
  std::optional<std::string> Get(const std::string& name) const { return dir_.Read(name); }

  // Creates the form for a program file of this name and shows it.
  void Show(const std::string& programName = "Vorn.exe") {
    // Replaces any earlier form, while the fakes keep their state. Calling Show twice therefore
    // acts like starting the program again with the window where it was last left.
    form = std::make_unique<TForm1>(TForm1Widgets{window, list1, list2, labelM, messages},
                                    (dir_ / programName).u16string());
    form->FormShow();
  }

  std::pair<int, int> Position() const { return {window.bounds.left, window.bounds.top}; }

  // Every entry of the program's folder: a file's name with its content, a folder's name
  // with a slash.
  std::vector<std::string> Snapshot() const {
    // Compares the folder as a whole, so a leftover temporary file shows up as well as a changed
    // one. The entries are sorted because directory_iterator gives them in no specified order.
    std::vector<std::string> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_.path())) {
      const std::string name = e.path().filename().string();
      entries.push_back(e.is_directory() ? name + "/" : name + "=" + Get(name).value_or("?"));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  test::TempFolder dir_;  // the program's folder
  FakeWindow window;
  FakeListBox list1, list2;
  FakeLabel labelM;
  FakeMessages messages;
  // Declared after the fakes so that it is destroyed before them: TForm1 holds references to them
  // through its widgets.
  std::unique_ptr<TForm1> form;
};

// ---- Position file and placement

struct PositionCase {
  const char* name;
  std::optional<std::string> content;  // nullopt: no position file
  int left, top;
};

TEST_F(Form1Test, ReadsThePositionFileWithItsDefaults) {
  // A line that is absent gives 50, whereas a line that is present but not a number gives 0:
  // "120\r\n" has no second line and yields 50, while "30\r\n\r\n" has an empty one and yields 0.
  // The UTF-16 cases pass explicit lengths because their NUL bytes would otherwise end the string,
  // and their literals are split so that no escape swallows the digit after it.
  const PositionCase cases[] = {
      {"missing", std::nullopt, 50, 50},
      {"empty", "", 50, 50},
      {"both lines", "\xEF\xBB\xBF-20\r\n70\r\n", -20, 70},
      {"only line 1", "120", 120, 50},
      {"only line 1 ended", "120\r\n", 120, 50},
      {"garbled line 1", "abc\r\n70", 0, 70},
      {"leading space accepted, trailing space not", " 80\r\n80 \r\n", 80, 0},
      {"empty line 1", "\r\n70", 0, 70},
      {"empty line 2", "30\r\n\r\n", 30, 0},
      {"lone CR and LF", "30\r40\n99", 30, 40},
      {"further lines ignored", "1\n2\n3\n", 1, 2},
      {"UTF-16 LE",
       std::string("\xFF\xFE"
                   "3\0"
                   "0\0"
                   "\r\0\n\0"
                   "4\0"
                   "0\0",
                   14),
       30, 40},
      {"UTF-16 BE",
       std::string("\xFE\xFF\0"
                   "3\0"
                   "0\0\n\0"
                   "4\0"
                   "0",
                   12),
       30, 40},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case wrote; the "missing" case needs the file to be gone, and
    // remove does not fail when there is none.
    fs::remove(dir_ / "Vorn.dat");
    if (c.content) Put("Vorn.dat", *c.content);
    Show();
    EXPECT_EQ(Position(), std::make_pair(c.left, c.top));
  }
}

TEST_F(Form1Test, PositionFileLiesBesideTheProgramWithTheExtensionDat) {
  // The folder name holds a dot on purpose: for a.b/Vorn the last dot lies before the file name,
  // so ".dat" must be appended and not replace ".b/Vorn".
  fs::create_directories(dir_ / "a.b");
  const std::pair<const char*, const char*> cases[] = {{"Vorn.exe", "Vorn.dat"},
                                                       {"Vorn", "Vorn.dat"},
                                                       {"a.b/Vorn", "a.b/Vorn.dat"},
                                                       {"x.y.exe", "x.y.dat"}};
  // Changes with each case so that a stale position cannot pass: the first two cases share
  // Vorn.dat but expect (10, 11) and then (11, 12).
  int edge = 10;
  for (const auto& [program, datFile] : cases) {
    SCOPED_TRACE(program);
    Put(datFile, std::to_string(edge) + "\r\n" + std::to_string(edge + 1) + "\r\n");
    Show(program);
    EXPECT_EQ(Position(), std::make_pair(edge, edge + 1));
    ++edge;
  }
}

TEST_F(Form1Test, PositionOnNoScreenOpensAtTheDefaultPlace) {
  struct Case {
    const char* name;
    const char* content;
    std::vector<TRect> areas;
    int left, top;
  };
  const std::vector<TRect> one{{0, 0, 1024, 738}};
  // The second area starts above the first, so a negative top such as -150 is still visible there.
  const std::vector<TRect> two{{0, 0, 1024, 738}, {1024, -200, 2944, 880}};
  // Right and bottom edges are exclusive, so a window whose top is 738 lies wholly below an area
  // that ends at 738. With no areas reported nothing can be judged, and the position is kept even
  // at 5000.
  const Case cases[] = {
      {"far right", "5000\r\n100", one, 50, 50},
      {"far above", "100\r\n-1000", one, 50, 50},
      {"left, one pixel still showing", "-514\r\n10", one, -514, 10},
      {"left, just out of view", "-515\r\n10", one, 50, 50},
      {"below the work area", "10\r\n738", one, 50, 50},
      {"on the second monitor", "1500\r\n-150", two, 1500, -150},
      {"beside both monitors", "3000\r\n100", two, 50, 50},
      {"no monitor reported", "5000\r\n5000", {}, 5000, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.areas = c.areas;
    Put("Vorn.dat", c.content);
    Show();
    EXPECT_EQ(Position(), std::make_pair(c.left, c.top));
  }
}

// ---- Showing the window

TEST_F(Form1Test, ShowListsThe25DTextsInInputOrderAndClearsTheRest) {
  // Of the six lines, the ch and cs ones and the c2 one holding just spaces stay out of the list.
  // " 3,4 " keeps its outer spaces, and "abc" is listed although it has no number to convert.
  Put("JWC_TEMP.TXT",
      "ch 0 0 1 0 \"plain text\r\n"
      "c2 0 0 1 0 \"1.2V\r\n"
      "c2 0 0 1 0 \"  \r\n"
      "c2 0 0 1 0 \" 3,4 \r\n"
      "cs 0 0 1 0 \"5\r\n"
      "c2 0 0 1 0 \"abc\r\n");
  // Old entries in both lists show that FormShow replaces the contents instead of adding to them.
  list1.SetItems({u"stale"});
  list2.SetItems({u"stale"});
  Show();
  EXPECT_EQ(list1.Texts(), (std::vector<std::u16string>{u"1.2V", u" 3,4 ", u"abc"}));
  EXPECT_TRUE(list2.items.empty());
  EXPECT_EQ(labelM.text, u"");
  EXPECT_EQ(window.closeRequests, 0);
}

TEST_F(Form1Test, MissingExchangeFileGivesAnEmptyListAndOkOnlyTellsSo) {
  Show();
  EXPECT_TRUE(list1.items.empty());
  // Selecting all in an empty list must not turn the refusal into the "nothing selected" one: the
  // message has to be the one for a list without texts.
  form->Button3Click();
  form->Button1Click();
  EXPECT_EQ(messages.shown, (std::vector<std::u16string>{kNoTexts}));
  EXPECT_EQ(window.closeRequests, 0);
  form->Button2Click();
  // Cancelling must not create either file when neither existed before.
  EXPECT_FALSE(Get("JWC_TEMP.TXT"));
  EXPECT_FALSE(Get("Vorn.dat"));
}

// ---- Buttons

TEST_F(Form1Test, OkWithNothingSelectedTellsSoAndKeepsTheWindowAndList) {
  Put("JWC_TEMP.TXT", "c2 0 0 1 0 \"1V\r\nc2 0 0 1 0 \"2V\r\n");
  Show();
  form->Button3Click();
  form->Button4Click();
  form->Button1Click();
  EXPECT_EQ(messages.shown, (std::vector<std::u16string>{kNoneSelected}));
  EXPECT_EQ(window.closeRequests, 0);
  EXPECT_EQ(list1.Texts(), (std::vector<std::u16string>{u"1V", u"2V"}));
  EXPECT_FALSE(list1.Selected(0) || list1.Selected(1));
}

TEST_F(Form1Test, SelectAllAndClearAllTouchOnlyTheLeftList) {
  Put("JWC_TEMP.TXT", "c2 0 0 1 0 \"1V\r\nc2 0 0 1 0 \"2V\r\nc2 0 0 1 0 \"3V\r\n");
  Show();
  list1.SetSelected(1, true);
  form->Button5Click();
  // Copies texts and selection flags alike, so the later comparison would also notice a select-all
  // that reached the right list.
  const auto preview = list2.items;
  form->Button3Click();
  EXPECT_TRUE(list1.Selected(0) && list1.Selected(1) && list1.Selected(2));
  form->Button4Click();
  EXPECT_FALSE(list1.Selected(0) || list1.Selected(1) || list1.Selected(2));
  EXPECT_EQ(list2.items, preview);
}

// Filling a list, selecting or clearing all, and the preview each reach the screen as one
// update of the list they change, however many items it holds.
TEST_F(Form1Test, BulkChangesOfAListAreOneUpdate) {
  std::string input;
  for (int k = 0; k < 1000; ++k) input += "c2 0 0 1 0 \"" + std::to_string(k) + "V\r\n";
  Put("JWC_TEMP.TXT", input);
  struct Step {
    const char* name;
    void (TForm1::*press)();
    // Running totals, not differences. Show fills both lists and leaves them at 1 and 1, so select
    // all brings the left one to 2 and the first preview brings the right one to 2.
    int list1Updates, list2Updates;  // ended update scopes so far
    bool allSelected;
  };
  const Step steps[] = {
      {"select all", &TForm1::Button3Click, 2, 1, true},
      {"preview", &TForm1::Button5Click, 2, 2, true},
      {"clear all", &TForm1::Button4Click, 3, 2, false},
      {"preview again", &TForm1::Button5Click, 3, 3, false},
  };
  Show();
  EXPECT_EQ(list1.Count(), 1000);
  EXPECT_EQ(std::make_pair(list1.updates, list2.updates), std::make_pair(1, 1));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    (form.get()->*step.press)();
    EXPECT_EQ(std::make_pair(list1.updates, list2.updates),
              std::make_pair(step.list1Updates, step.list2Updates));
    EXPECT_EQ(list1.Selection(), std::vector<bool>(1000, step.allSelected));
    // The right list stays empty until the first preview raises its count above 1; after that it
    // shows all 1000 texts, selected or not.
    EXPECT_EQ(list2.Count(), step.list2Updates == 1 ? 0 : 1000);
  }
  // The last preview ran with nothing selected, so the text appears as it was read, not as
  // 999000V.
  EXPECT_EQ(list2.items.at(999).first, u"999V");
  EXPECT_EQ(list1.open + list2.open, 0);
  EXPECT_EQ(list1.changesOutside + list2.changesOutside, 0);
}

TEST_F(Form1Test, PreviewIsRebuiltFromScratchAndLeavesTheModelAlone) {
  Put("JWC_TEMP.TXT", "c2 0 0 1 0 \"1.2,3.4V\r\nc2 0 0 1 0 \"5D\r\nc2 0 0 1 0 \"7\r\n");
  Show();
  list1.SetSelected(0, true);
  list1.SetSelected(2, true);
  form->Button5Click();
  // Selected texts appear converted and the others as they were read, so 5D stays as it is until
  // it is selected.
  EXPECT_EQ(list2.Texts(), (std::vector<std::u16string>{u"1200,3400V", u"5D", u"7000"}));
  list1.SetSelected(0, false);
  list1.SetSelected(1, true);
  form->Button5Click();
  // Pressed twice to show that converted texts are not converted again: the form builds the
  // preview from its stored texts, so 5D gives 5000,0D both times.
  form->Button5Click();
  EXPECT_EQ(list2.Texts(), (std::vector<std::u16string>{u"1.2,3.4V", u"5000,0D", u"7000"}));
  EXPECT_EQ(form->JG->EntText[0].st, u"1.2,3.4V");
  EXPECT_EQ(form->JG->EntText[1].st, u"5D");
}

// ---- Closing

TEST_F(Form1Test, EveryCancelWritesNothing) {
  // The second way calls FormClose directly, as a close box would, without passing through
  // Button2Click, which clears the confirmation flag. It writes nothing just because the refused
  // OK never set that flag.
  const std::pair<const char*, std::function<void(TForm1&)>> ways[] = {
      {"cancel button", [](TForm1& f) { f.Button2Click(); }},
      {"close box, after a refused OK", [](TForm1& f) { f.FormClose(); }},
  };
  for (const auto& [name, cancel] : ways) {
    SCOPED_TRACE(name);
    Put("JWC_TEMP.TXT", kTypicalInput);
    Put("Vorn.dat", "7\r\n8\r\n");
    Show();
    form->Button1Click();  // nothing selected: refused
    list1.SetSelected(0, true);
    // Moves the window away from the saved 7, 8 so that a position saved by mistake would change
    // Vorn.dat.
    window.MoveTo(300, 200);
    cancel(*form);
    EXPECT_EQ(Get("JWC_TEMP.TXT"), kTypicalInput);
    EXPECT_EQ(Get("Vorn.dat"), "7\r\n8\r\n");
    EXPECT_EQ(form->JG, nullptr);
  }
}

TEST_F(Form1Test, ConfirmedRunWritesTheExchangeFileThenThePosition) {
  Put("JWC_TEMP.TXT", kTypicalInput);
  Show();
  EXPECT_EQ(Position(), std::make_pair(50, 50));
  // What the run has done at each status text it shows.
  std::vector<std::string> seen;
  // The hook runs inside RunGaibuProc, where JG still exists, and so sees the steps in order. At
  // "processing" nothing is converted and no line is queued; at "writing" the seven output lines
  // are in t_Mem but the exchange file is still the old one, and the position file does not exist
  // yet.
  labelM.onRepaint = [&](const std::u16string& text) {
    const TJGdata& jg = *form->JG;
    std::string state = text == u"処理中です"           ? "processing"
                        : text == u"ファイル生成中です" ? "writing"
                                                        : "other";
    state += " lines=" + std::to_string(jg.t_Mem.size());
    state += jg.EntText[0].st == u"1.2,3.4V" ? " unconverted" : " converted";
    state += Get("JWC_TEMP.TXT") == kTypicalInput ? " file-old" : " file-new";
    state += Get("Vorn.dat") ? " dat" : " no-dat";
    seen.push_back(state);
  };
  list1.SetSelected(0, true);
  window.MoveTo(-30, 40);
  form->Button1Click();

  EXPECT_EQ(window.closeRequests, 1);
  EXPECT_TRUE(messages.shown.empty() && messages.warned.empty() && messages.asked.empty());
  EXPECT_EQ(seen, (std::vector<std::string>{"processing lines=0 unconverted file-old no-dat",
                                            "writing lines=7 converted file-old no-dat"}));
  EXPECT_EQ(Get("JWC_TEMP.TXT"), kTypicalOutput);
  EXPECT_EQ(Get("Vorn.dat"), "\xEF\xBB\xBF-30\r\n40\r\n");
  EXPECT_EQ(form->JG, nullptr);

  // The next start opens where the last confirmed run left the window.
  Show();
  // FormShow moves the window to the saved place; -30 is accepted because most of the window still
  // shows on the screen area.
  EXPECT_EQ(Position(), std::make_pair(-30, 40));
}

TEST_F(Form1Test, ConvertsTheSelectionAtOkWhateverThePreviewShowed) {
  Put("JWC_TEMP.TXT", "c2 0 0 1 0 \"1V\r\nc2 0 0 1 0 \"2V\r\n");
  Show();
  list1.SetSelected(0, true);
  form->Button5Click();
  // Changes the selection after the preview: the run must read the list again at OK, leaving 1V as
  // it is and turning 2V into 2000V.
  list1.SetSelected(0, false);
  list1.SetSelected(1, true);
  form->Button1Click();
  const std::optional<std::string> out = Get("JWC_TEMP.TXT");
  ASSERT_TRUE(out);
  EXPECT_NE(out->find("\"1V\r\n"), std::string::npos);
  EXPECT_NE(out->find("\"2000V\r\n"), std::string::npos);
}

// A NUL that cuts the exchange file short: once the window is up the user is warned, and the
// window closes as a cancel does, writing nothing. A NUL that only pads the end is no cut.
TEST_F(Form1Test, ExchangeFileCutByANulIsWarnedOfAndLeftAsItWas) {
  // The explicit lengths keep the NULs inside the strings. A NUL with another c2 line behind it is
  // a cut, while two NULs followed by a space and a line end are padding.
  const std::pair<std::string, bool> cases[] = {
      {std::string(kTypicalInput) + std::string("\0c2 0 0 1 0 \"2V\r\n", 16), true},
      {std::string(kTypicalInput) + std::string("\0\0 \r\n", 5), false},
  };
  for (const auto& [input, cut] : cases) {
    SCOPED_TRACE(cut ? "cut" : "padded");
    // The fakes outlive the form, so the warning and close request from the first case would
    // otherwise be counted in the second.
    messages.warned.clear();
    window.closeRequests = 0;
    Put("JWC_TEMP.TXT", input);
    Show();
    const std::vector<std::string> before = Snapshot();
    form->FormShown();
    EXPECT_EQ(messages.warned,
              cut ? std::vector<std::u16string>{kCutByNul} : std::vector<std::u16string>{});
    EXPECT_EQ(window.closeRequests, cut ? 1 : 0);
    // In the cut case FormShown ends in FormClose, which releases the model; in the padded case
    // the window stays open with the model loaded.
    EXPECT_EQ(form->JG == nullptr, cut);
    EXPECT_EQ(Snapshot(), before);
  }
}

// Memory that runs out while the exchange file is read and listed: the window opens with empty
// lists, tells the user once it is up, and closes as a cancel does, writing nothing.
TEST_F(Form1Test, MemoryThatRunsOutWhileReadingIsToldAndEndsLikeACancel) {
  Put("JWC_TEMP.TXT", kTypicalInput);
  Put("Vorn.dat", "7\r\n8\r\n");
  list1.onSetItems = [](const std::vector<std::u16string>& texts) {
    // Throws for a filled list alone. The form's handler then clears the list through the same
    // function, and that call has to succeed.
    if (!texts.empty()) throw std::bad_alloc();
  };
  const std::vector<std::string> before = Snapshot();
  Show();
  EXPECT_EQ(form->JG, nullptr);
  EXPECT_EQ(list1.Count(), 0);
  form->FormShown();
  EXPECT_EQ(messages.warned, (std::vector<std::u16string>{kNoMemory}));
  EXPECT_EQ(window.closeRequests, 1);
  form->Button1Click();  // nothing to convert: OK only says so
  // A second close after FormShown has already closed the form must do nothing: JG is null and OK
  // was never confirmed, so no second warning follows.
  form->FormClose();
  EXPECT_EQ(messages.warned.size(), 1u);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Form1Test, BlockReferencesAreDroppedOnlyWhenTheUserAgrees) {
  const std::string input = std::string(kTypicalInput) + "BL 10 20 door\r\n";
  Put("JWC_TEMP.TXT", input);
  Show();
  list1.SetSelected(0, true);

  // Declining returns before the confirmation flag is set, so the window stays open and the same
  // form can be asked again below.
  messages.answer = false;
  form->Button1Click();
  EXPECT_EQ(messages.asked, (std::vector<std::u16string>{kBlocksDropped}));
  EXPECT_EQ(window.closeRequests, 0);
  EXPECT_EQ(Get("JWC_TEMP.TXT"), input);
  EXPECT_FALSE(Get("Vorn.dat"));

  messages.answer = true;
  form->Button1Click();
  EXPECT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(window.closeRequests, 1);
  // The result equals that of the input without the BL line: the reference is gone and everything
  // else is converted as usual.
  EXPECT_EQ(Get("JWC_TEMP.TXT"), kTypicalOutput);
  EXPECT_TRUE(Get("Vorn.dat"));
}

TEST_F(Form1Test, RefusedBlockQuestionThenCloseBoxWritesNothing) {
  const std::string input = std::string(kTypicalInput) + "BL 10 20 door\r\n";
  Put("JWC_TEMP.TXT", input);
  Show();
  list1.SetSelected(0, true);
  messages.answer = false;
  form->Button1Click();
  // Closing after a declined question must not run the conversion, even though a text is selected
  // and OK was pressed.
  form->FormClose();
  EXPECT_EQ(Get("JWC_TEMP.TXT"), input);
  EXPECT_FALSE(Get("Vorn.dat"));
}

// Whatever keeps the result from being written, the user is told, the folder stays as it was
// (no position file, no temporary file) and the window closes as after a cancel.
TEST_F(Form1Test, ResultThatCannotBeWrittenIsReportedAndEndsLikeACancel) {
  // The two faults reach FormClose by different routes: the folder makes RunGaibuProc return
  // false, while the hook makes it throw after the conversion but before the save. Both must end
  // in the same warning.
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"a folder in the exchange file's place",
       [this] {
         fs::remove(dir_ / "JWC_TEMP.TXT");
         fs::create_directory(dir_ / "JWC_TEMP.TXT");
       }},
      {"memory runs out while the file is written",
       [this] {
         labelM.onRepaint = [](const std::u16string& text) {
           if (text == u"ファイル生成中です") throw std::bad_alloc();
         };
       }},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    // Starts from an empty folder, because the first fault leaves a directory named JWC_TEMP.TXT
    // where the next case has to write a file.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    Put("JWC_TEMP.TXT", kTypicalInput);
    Put("Vorn.dat", "7\r\n8\r\n");
    // Assigns new values to the same objects, so references to them stay valid, and clears any
    // hook and recorded texts along with them.
    labelM = FakeLabel();
    messages = FakeMessages();
    window.closeRequests = 0;
    Show();
    list1.SetSelected(0, true);
    window.MoveTo(300, 200);
    // Applied after Show, so that the exchange file is still read normally and just the writing
    // fails. The snapshot follows the fault and therefore includes the folder it creates.
    fault();
    const std::vector<std::string> before = Snapshot();
    form->Button1Click();
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_EQ(messages.warned, (std::vector<std::u16string>{kNotWritten}));
    EXPECT_TRUE(messages.shown.empty() && messages.asked.empty());
    ASSERT_FALSE(labelM.painted.empty());
    // The failure text must be the last one painted, replacing the progress text before the
    // warning box appears.
    EXPECT_EQ(labelM.painted.back(), kNotWritten);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form->JG, nullptr);
  }
}

}  // namespace
}  // namespace vorn
