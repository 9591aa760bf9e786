// End-to-end tests of the real Vorn.exe: each test lays out a folder as the host does (a copy
// of the program and an exchange file), drives the window like a user, and checks the files
// the program leaves behind byte for byte.
// Environment: VORN_EXE, the program to test; VORN_ARTIFACTS, where the screenshot goes
// (both Unix paths).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Driver.h"
#include "Resource.h"
#include "Version.h"

namespace vorn::e2e {
namespace {

using Items = std::vector<std::wstring>;
using Flags = std::vector<bool>;

// The program reads its input from this file and writes the converted result back under the same
// name, so one read after the exit tells whether anything changed.
constexpr wchar_t kExchange[] = L"JWC_TEMP.TXT";
// Holds the window's left and top, one number per line. A fresh folder has none, so a test that
// wants a remembered position must write it before the launch.
constexpr wchar_t kPosition[] = L"Vorn.dat";

// One text for the left list. Selecting it and pressing OK multiplies both numbers by 1000, 1.2 to
// 1200 and 3.4 to 3400, and keeps the letter V.
constexpr char kTypicalInput[] = "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n";
// What OK writes for that input: an hd line comes first, the lg, ly and cn lines are kept, and the
// cc0 and font lines stand just before the converted text. The comparison is by bytes, so the font
// name must be in the encoding of the input.
constexpr char kTypicalOutput[] =
    "hd\r\nlg0\r\nly3\r\ncn1\r\ncc0\r\n"
    "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n"  // <ＭＳ ゴシック> in CP932
    "c2 100 50 300 0 \"1200,3400V\r\n";
// The UTF-8 byte order mark. It is kept apart from the text that follows because a hex escape
// takes in every hex digit after it.
constexpr char kBom[] = "\xEF\xBB\xBF";

// These messages are compared whole with what the box shows, so one changed character in the
// program's wording fails the test.
constexpr wchar_t kNoTexts[] = L"2.5D文字がありません。";
constexpr wchar_t kNoneSelected[] = L"2.5D文字を選択していません。";
constexpr wchar_t kBlocksDropped[] =
    L"選択範囲にブロック図形が含まれています。ブロック図形は書き戻せないため削除されます。"
    L"変換を実行しますか？";
constexpr wchar_t kNotWritten[] = L"変換結果を書き込めませんでした。図形は変更されません。";
constexpr wchar_t kCutByNul[] =
    L"JWC_TEMP.TXTの途中にNUL文字があるため、最後まで読めません。図形は変更されません。";

// The framework builds a new fixture object for each test, so the tests share no window and no
// state. What they do share is the program file, which each folder copies.
class WindowTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a missing or wrong program path is
  // reported once instead of as a failed launch.
  void SetUp() override {
    ASSERT_FALSE(program_.empty()) << "VORN_EXE is not set";
    ASSERT_NE(GetFileAttributesW(program_.c_str()), INVALID_FILE_ATTRIBUTES) << Utf8(program_);
  }

  // A fresh folder named after the test, holding a copy of the program.
  Folder Fresh(const std::wstring& suffix = L"") const {
    // Widening char by char is enough because test names are C++ identifiers in ASCII. A test that
    // needs several folders passes a different suffix for each, or its rounds would share a name.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return Folder(std::wstring(name.begin(), name.end()) + suffix, program_);
  }

  // Gives LONG values in screen coordinates, hence the L on the numbers it is compared with:
  // make_pair(50, 50) would have another type.
  static std::pair<LONG, LONG> TopLeft(const App& app) {
    const RECT r = app.Frame();
    return {r.left, r.top};
  }

  // The process is alive and its window visible, with no message box left over.
  static void ExpectStillOpen(App& app) {
    // Proving that something does not happen takes time: the full 300 ms pass whenever the program
    // is still running, as it should be.
    EXPECT_FALSE(app.WaitExit(300).has_value());
    EXPECT_TRUE(IsWindowVisible(app.Main()));
    EXPECT_TRUE(app.NoMessageBox());
  }

  // After a message box: the focus is back on the control that had it.
  static void ExpectFocus(const App& app, int id) {
    EXPECT_TRUE(app.WaitFocus(id)) << "the focus is on control " << GetDlgCtrlID(app.Focus());
  }

  // Read when the fixture is constructed, so it is already set when SetUp checks it.
  const std::wstring program_ = PathFromEnvironment("VORN_EXE");
};

// ---- The typical file, end to end

TEST_F(WindowTest, TypicalFileIsConvertedAndThePositionRemembered) {
  const Folder folder = Fresh();
  folder.Write(kExchange, kTypicalInput);
  {
    // The inner scope ends this run before the files are compared and before the second run starts
    // in the same folder.
    App app(folder);
    ASSERT_TRUE(app.Main());
    // No position file exists yet, so this is the default place.
    EXPECT_EQ(TopLeft(app), std::make_pair(50L, 50L));
    EXPECT_EQ(app.Items(IDC_LISTBOX1), Items{L"1.2,3.4V"});
    EXPECT_EQ(app.Items(IDC_LISTBOX2), Items{});
    EXPECT_EQ(app.Text(app.Control(IDC_LABELM)), L"");

    // Input and posted messages return before the program has handled them, so each step waits for
    // its visible effect before the next one relies on it. A preview pressed too early would find
    // nothing selected.
    app.ClickItem(IDC_LISTBOX1, 0);
    EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true}; }));
    app.Press(IDC_BUTTON5);
    EXPECT_TRUE(WaitUntil([&] { return app.Items(IDC_LISTBOX2) == Items{L"1200,3400V"}; }));
    // The preview fills the right list only; the file stays as it was until OK. Read gives an
    // optional, so a file that is missing fails this comparison too.
    EXPECT_EQ(folder.Read(kExchange), kTypicalInput);

    const std::wstring artifacts = PathFromEnvironment("VORN_ARTIFACTS");
    if (!artifacts.empty()) {
      // The result is not checked because the folder may already exist; if it cannot be made, the
      // screenshot below fails.
      CreateDirectoryW(artifacts.c_str(), nullptr);
      EXPECT_TRUE(app.Screenshot(artifacts + L"\\window.png"));
    }

    // A negative left edge also tests that the sign survives being written and read back. The wait
    // matters, since the position is expected in the file after OK.
    app.MoveTo(-40, 120);
    EXPECT_TRUE(WaitUntil([&] { return TopLeft(app) == std::make_pair(-40L, 120L); }));
    // Alt+Y is the access key of the OK button, whose caption holds &Y.
    app.Keys({VK_MENU, 'Y'});
    // The optional equals 0u only when the process ended in time with exit code 0; a timeout gives
    // nullopt and fails as well.
    EXPECT_EQ(app.WaitExit(), 0u);
  }
  EXPECT_EQ(folder.Read(kExchange), kTypicalOutput);
  // The program writes a byte order mark, then left and top, each closed by CR LF.
  EXPECT_EQ(folder.Read(kPosition), std::string(kBom) + "-40\r\n120\r\n");

  // The next start opens at the remembered place and reads what the last run wrote.
  {
    App app(folder);
    ASSERT_TRUE(app.Main());
    EXPECT_EQ(TopLeft(app), std::make_pair(-40L, 120L));
    EXPECT_EQ(app.Items(IDC_LISTBOX1), Items{L"1200,3400V"});
    // Escape cancels, so the checks below expect both files exactly as the first run left them.
    app.Keys({VK_ESCAPE});
    EXPECT_EQ(app.WaitExit(), 0u);
  }
  EXPECT_EQ(folder.Read(kExchange), kTypicalOutput);
  EXPECT_EQ(folder.Read(kPosition), std::string(kBom) + "-40\r\n120\r\n");
}

// About a thousand texts take the bulk path of the lists: select all, preview and OK.
TEST_F(WindowTest, AThousandTextsAreSelectedPreviewedAndConverted) {
  constexpr int kTexts = 1000;
  std::string input = "lg0\r\nly3\r\ncn1\r\n";
  std::string output =
      "hd\r\nlg0\r\nly3\r\ncn1\r\ncc0\r\n"
      "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n";  // <ＭＳ ゴシック>
  Items listed, preview;
  for (int k = 0; k < kTexts; ++k) {
    const std::string n = std::to_string(k);
    // Built with integers to avoid rounding: k = 7 lists "7.5,1V" and gives 7 * 1000 + 500, so
    // "7500,1000V". For k = 0 the result is "500,1000V", without a leading zero.
    const std::string converted = std::to_string(k * 1000 + 500) + ",1000V";
    input += "c2 " + n + " 50 300 0 \"" + n + ".5,1V\r\n";
    output += "c2 " + n + " 50 300 0 \"" + converted + "\r\n";
    listed.push_back(std::wstring(n.begin(), n.end()) + L".5,1V");
    preview.push_back(std::wstring(converted.begin(), converted.end()));
  }
  const Folder folder = Fresh();
  folder.Write(kExchange, input);
  App app(folder);
  ASSERT_TRUE(app.Main());
  EXPECT_EQ(app.Items(IDC_LISTBOX1), listed);
  app.Press(IDC_BUTTON3);
  EXPECT_TRUE(WaitUntil([&] { return app.SelectedCount(IDC_LISTBOX1) == kTexts; }));
  app.Press(IDC_BUTTON5);
  // Polling the count is cheap; reading a thousand items on every poll is not. The contents are
  // compared once, after the list is full.
  EXPECT_TRUE(WaitUntil([&] { return app.Count(IDC_LISTBOX2) == kTexts; }));
  EXPECT_EQ(app.Items(IDC_LISTBOX2), preview);
  app.Press(IDC_BUTTON1);
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(folder.Read(kExchange), output);
}

// ---- Encodings

TEST_F(WindowTest, ShiftJisInputIsWrittenBackInShiftJis) {
  const Folder folder = Fresh();
  // The second byte of the last character is 0x40, an ASCII @ when taken alone, so the line
  // survives only if double-byte characters are kept whole.
  folder.Write(kExchange,
               "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n"
               "c2 100 80 300 0 \"\x90\xA1\x96\x40\r\n");  // 寸法
  {
    App app(folder);
    ASSERT_TRUE(app.Main());
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // two items.
    EXPECT_EQ(app.Items(IDC_LISTBOX1), (Items{L"1.2,3.4V", L"寸法"}));
    app.ClickItem(IDC_LISTBOX1, 0);
    EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true, false}; }));
    app.Keys({VK_RETURN});  // the list has the focus: Enter presses OK
    EXPECT_EQ(app.WaitExit(), 0u);
  }
  // The text that was not selected follows the converted one byte for byte, with no line added
  // before it.
  EXPECT_EQ(folder.Read(kExchange),
            std::string(kTypicalOutput) + "c2 100 80 300 0 \"\x90\xA1\x96\x40\r\n");
}

// The same two texts as in the Shift_JIS test, so the two differ only in encoding: the mark must
// stay in front of the new hd line, and the font name must come out in UTF-8.
TEST_F(WindowTest, Utf8InputIsWrittenBackWithItsMark) {
  const Folder folder = Fresh();
  folder.Write(kExchange, std::string(kBom) +
                              "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n"
                              "c2 100 80 300 0 \"\xE5\xAF\xB8\xE6\xB3\x95\r\n");  // 寸法
  {
    App app(folder);
    ASSERT_TRUE(app.Main());
    EXPECT_EQ(app.Items(IDC_LISTBOX1), (Items{L"1.2,3.4V", L"寸法"}));
    app.ClickItem(IDC_LISTBOX1, 0);
    EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true, false}; }));
    app.Press(IDC_BUTTON1);
    EXPECT_EQ(app.WaitExit(), 0u);
  }
  EXPECT_EQ(
      folder.Read(kExchange),
      std::string(kBom) +
          "hd\r\nlg0\r\nly3\r\ncn1\r\ncc0\r\n"
          "cn\"$<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>\r\n"
          "c2 100 50 300 0 \"1200,3400V\r\n"
          "c2 100 80 300 0 \"\xE5\xAF\xB8\xE6\xB3\x95\r\n");
}

// ---- OK refused

TEST_F(WindowTest, OkWithAnEmptyListOnlyTellsSo) {
  // Two ways to an empty list: nullptr stands for no exchange file at all, and the other file has
  // a ch line, which is not listed.
  const std::pair<const wchar_t*, const char*> inputs[] = {
      {L"-missing", nullptr}, {L"-no-25d-text", "ch 0 0 1 0 \"1.2V\r\n"}};
  for (const auto& [suffix, input] : inputs) {
    SCOPED_TRACE(Utf8(suffix));
    const Folder folder = Fresh(suffix);
    if (input) folder.Write(kExchange, input);
    App app(folder);
    ASSERT_TRUE(app.Main());
    EXPECT_EQ(app.Items(IDC_LISTBOX1), Items{});
    app.Keys({VK_RETURN});  // OK by the keyboard: the list keeps the focus
    const HWND box = app.WaitMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(app.Text(box), VORN_TITLE_W);
    EXPECT_EQ(App::MessageText(box), kNoTexts);
    // The box is answered by keyboard too, so the whole exchange passes without a click and the
    // focus check below means something.
    app.Keys({VK_RETURN});
    EXPECT_TRUE(WaitUntil([&] { return app.NoMessageBox(); }));
    ExpectFocus(app, IDC_LISTBOX1);
    ExpectStillOpen(app);
    // Posted, not sent, so the test goes straight on to wait for the exit.
    PostMessageW(app.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(app.WaitExit(), 0u);
    // A file that was missing must still be missing. Both branches have to be optionals for the
    // conditional to have one type.
    EXPECT_EQ(folder.Read(kExchange), input ? std::optional<std::string>(input) : std::nullopt);
    EXPECT_FALSE(folder.Read(kPosition));
  }
}

// The list holds a text here, but none is selected, which brings a different message from the one
// for an empty list.
TEST_F(WindowTest, OkWithNothingSelectedOnlyTellsSo) {
  const Folder folder = Fresh();
  folder.Write(kExchange, kTypicalInput);
  App app(folder);
  ASSERT_TRUE(app.Main());
  app.Keys({VK_MENU, 'Y'});
  const HWND box = app.WaitMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(app.Text(box), VORN_TITLE_W);
  EXPECT_EQ(App::MessageText(box), kNoneSelected);
  EXPECT_FALSE(App::MessageHasIcon(box));
  // Answering with a posted command needs neither the foreground nor the keyboard, and leaves the
  // focus to the program.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return app.NoMessageBox(); }));
  ExpectFocus(app, IDC_BUTTON1);  // the access key pressed the button, which took the focus
  ExpectStillOpen(app);
  EXPECT_EQ(app.Items(IDC_LISTBOX1), Items{L"1.2,3.4V"});
  EXPECT_EQ(app.Selection(IDC_LISTBOX1), Flags{false});
  app.Keys({VK_MENU, VK_F4});
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(folder.Read(kExchange), kTypicalInput);
  EXPECT_FALSE(folder.Read(kPosition));
}

// The block line comes after the texts, so the result equals the typical output exactly when that
// line is gone and nothing else differs.
TEST_F(WindowTest, BlockReferencesAreDroppedOnlyAfterYes) {
  const std::string input = std::string(kTypicalInput) + "BL 10 20 door\r\n";
  const Folder folder = Fresh();
  folder.Write(kExchange, input);
  App app(folder);
  ASSERT_TRUE(app.Main());
  app.ClickItem(IDC_LISTBOX1, 0);
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true}; }));

  app.Press(IDC_BUTTON1);
  HWND box = app.WaitMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(app.Text(box), VORN_TITLE_W);
  EXPECT_EQ(App::MessageText(box), kBlocksDropped);
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  EXPECT_TRUE(WaitUntil([&] { return app.NoMessageBox(); }));
  ExpectFocus(app, IDC_BUTTON1);
  ExpectStillOpen(app);
  EXPECT_EQ(folder.Read(kExchange), input);

  // OK asks again after a No. The item is not clicked a second time, so the converted result also
  // shows that the selection outlived the refusal.
  app.Press(IDC_BUTTON1);
  box = app.WaitMessageBox();
  ASSERT_TRUE(box);
  PostMessageW(box, WM_COMMAND, IDYES, 0);
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(folder.Read(kExchange), kTypicalOutput);
}

// ---- The result cannot be written

// Another program (a virus scanner, a backup tool) holds the exchange file open, sharing only
// reading, while OK is pressed: the user is told, and the program ends as after a cancel.
TEST_F(WindowTest, ResultThatCannotBeWrittenIsReportedAndNothingChanges) {
  const Folder folder = Fresh();
  folder.Write(kExchange, kTypicalInput);
  folder.Write(kPosition, "300\r\n200\r\n");
  App app(folder);
  ASSERT_TRUE(app.Main());
  app.ClickItem(IDC_LISTBOX1, 0);
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true}; }));
  // Closes the handle when a failed assertion leaves the test early. Sharing only reading makes
  // any attempt to open the file for writing fail while it is held.
  struct Held {
    HANDLE file;
    ~Held() {
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  } held{CreateFileW(folder.Path(kExchange).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                     OPEN_EXISTING, 0, nullptr)};
  ASSERT_NE(held.file, INVALID_HANDLE_VALUE);

  app.Press(IDC_BUTTON1);
  const HWND box = app.WaitMessageBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(app.Text(box), VORN_TITLE_W);
  EXPECT_EQ(App::MessageText(box), kNotWritten);
  EXPECT_TRUE(App::MessageHasIcon(box));
  // The label repeats the message. It has to be read while the box is open, because the program
  // ends once the box is answered.
  EXPECT_EQ(app.Text(app.Control(IDC_LABELM)), kNotWritten);
  EXPECT_FALSE(app.WaitExit(300).has_value());  // the message waits for the user
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(app.WaitExit(), 0u);
  CloseHandle(held.file);
  // Marks the handle as closed, or the destructor would close it a second time.
  held.file = INVALID_HANDLE_VALUE;
  EXPECT_EQ(folder.Read(kExchange), kTypicalInput);
  EXPECT_EQ(folder.Read(kPosition), "300\r\n200\r\n");
}

// A NUL cuts the exchange file short: the window shows, a warning box owned by it says so,
// and after OK the program ends as after a cancel, both files as they were.
TEST_F(WindowTest, ExchangeFileCutByANulIsReportedAndNothingChanges) {
  // The length is given because a string built from the literal alone would stop at its first
  // byte, the NUL, and be empty.
  const std::string input = std::string(kTypicalInput) + std::string("\0c2 0 0 1 0 \"2V\r\n", 16);
  const Folder folder = Fresh();
  folder.Write(kExchange, input);
  folder.Write(kPosition, "300\r\n200\r\n");
  App app(folder);
  ASSERT_TRUE(app.Main());
  const HWND box = app.WaitMessageBox();
  ASSERT_TRUE(box);
  // Ownership keeps the box above the main window and shows that the window existed before the
  // warning.
  EXPECT_EQ(GetWindow(box, GW_OWNER), app.Main());
  EXPECT_EQ(app.Text(box), VORN_TITLE_W);
  EXPECT_EQ(App::MessageText(box), kCutByNul);
  EXPECT_TRUE(App::MessageHasIcon(box));
  EXPECT_FALSE(app.WaitExit(300).has_value());  // the message waits for the user
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(folder.Read(kExchange), input);
  EXPECT_EQ(folder.Read(kPosition), "300\r\n200\r\n");
}

// ---- Cancel

TEST_F(WindowTest, EveryWayOfCancellingWritesNothing) {
  struct Way {
    const wchar_t* name;
    // Lambdas without captures convert to this plain function pointer, so each one gets the App as
    // its argument.
    void (*cancel)(const App&);
  };
  const Way ways[] = {
      {L"button", [](const App& app) { app.Press(IDC_BUTTON2); }},
      {L"access-key",
       [](const App& app) {
         app.Keys({VK_MENU, 'N'});
       }},
      {L"escape", [](const App& app) { app.Keys({VK_ESCAPE}); }},
      {L"close-box", [](const App& app) { PostMessageW(app.Main(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {L"alt-f4",
       [](const App& app) {
         app.Keys({VK_MENU, VK_F4});
       }},
  };
  // Has no byte order mark, unlike what the program writes; the window must still open at 300,
  // 200.
  const std::string position = "300\r\n200\r\n";
  for (const Way& way : ways) {
    SCOPED_TRACE(Utf8(way.name));
    const Folder folder = Fresh(std::wstring(L"-") + way.name);
    folder.Write(kExchange, kTypicalInput);
    folder.Write(kPosition, position);
    App app(folder);
    ASSERT_TRUE(app.Main());
    EXPECT_EQ(TopLeft(app), std::make_pair(300L, 200L));
    app.ClickItem(IDC_LISTBOX1, 0);
    EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true}; }));
    // An item is selected and the window has moved, so a cancel that saved either the result or
    // the position would change a file and be caught.
    app.MoveTo(10, 20);
    EXPECT_TRUE(WaitUntil([&] { return TopLeft(app) == std::make_pair(10L, 20L); }));
    way.cancel(app);
    EXPECT_EQ(app.WaitExit(), 0u);
    EXPECT_EQ(folder.Read(kExchange), kTypicalInput);
    EXPECT_EQ(folder.Read(kPosition), position);
  }
}

// ---- Keyboard and mouse

TEST_F(WindowTest, FocusOrderAccessKeysAndTheButtonEnterPresses) {
  const Folder folder = Fresh();
  folder.Write(kExchange, "c2 0 0 1 0 \"1V\r\nc2 0 0 1 0 \"2V\r\nc2 0 0 1 0 \"3V\r\n");
  App app(folder);
  ASSERT_TRUE(app.Main());
  EXPECT_TRUE(app.WaitFocus(IDC_LISTBOX1));
  // One full round of Tab from the left list; the last step wraps around to where it began.
  for (const int id : {IDC_BUTTON3, IDC_BUTTON4, IDC_BUTTON5, IDC_LISTBOX2, IDC_BUTTON1,
                       IDC_BUTTON2, IDC_LISTBOX1}) {
    app.Keys({VK_TAB});
    EXPECT_TRUE(app.WaitFocus(id)) << "Tab to control " << id;
  }
  // Backwards from the left list the order wraps to Cancel, then OK.
  app.Keys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(app.WaitFocus(IDC_BUTTON2));
  app.Keys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(app.WaitFocus(IDC_BUTTON1));

  // Mouse selection: a click selects one item, Shift+click a range, Ctrl+click toggles one.
  app.ClickItem(IDC_LISTBOX1, 0);
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true, false, false}; }));
  app.ClickItem(IDC_LISTBOX1, 2, {VK_SHIFT});
  EXPECT_TRUE(WaitUntil([&] {
    return app.Selection(IDC_LISTBOX1) == Flags{true, true, true};
  })) << ::testing::PrintToString(app.Selection(IDC_LISTBOX1));
  // Takes the middle item out of the range of three, which leaves the first and the last selected.
  app.ClickItem(IDC_LISTBOX1, 1, {VK_CONTROL});
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true, false, true}; }));

  // Enter presses the focused push button, not OK.
  app.Keys({VK_TAB});
  EXPECT_TRUE(app.WaitFocus(IDC_BUTTON3));
  // Had Enter pressed OK instead, the selected texts would have been converted and the program
  // would have ended. The full selection and the check for an open window rule that out.
  app.Keys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{true, true, true}; }));
  app.Keys({VK_TAB});
  EXPECT_TRUE(app.WaitFocus(IDC_BUTTON4));
  app.Keys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return app.Selection(IDC_LISTBOX1) == Flags{false, false, false}; }));
  ExpectStillOpen(app);
  EXPECT_EQ(app.Items(IDC_LISTBOX2), Items{});

  app.Keys({VK_MENU, 'N'});
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(folder.Read(kPosition));
}

// ---- Window and program file

TEST_F(WindowTest, WindowIsLaidOutAsDesignedAndKeepsItsBottomRowOnResize) {
  const Folder folder = Fresh();
  folder.Write(kExchange, kTypicalInput);
  App app(folder);
  ASSERT_TRUE(app.Main());
  const RECT client = app.Client();
  EXPECT_EQ(client.right, 499);
  EXPECT_EQ(client.bottom, 373);

  // A null text means that only the place is checked.
  struct Control {
    int id;
    RECT place;  // in the client area: left, top, right, bottom
    const wchar_t* text;
  };
  const std::vector<Control> fixed = {
      {IDC_LABEL1,
       {8, 10, 476, 26},
       L"2.5D文字のうちｍ単位のものを選択して下さい。1000倍してmm値に変換します。"},
      {IDC_LISTBOX1, {8, 32, 209, 249}, nullptr},
      {IDC_BUTTON3, {215, 136, 286, 169}, L"全選択"},
      {IDC_BUTTON4, {215, 175, 286, 209}, L"全解除"},
      {IDC_BUTTON5, {215, 215, 286, 248}, L"確認→"},
      {IDC_LISTBOX2, {292, 32, 493, 249}, nullptr},
      {IDC_LABEL2, {8, 255, 316, 271}, L"[Shift]を押しながら選択すると範囲選択が可能です。"},
      {IDC_LABEL3, {8, 277, 357, 293}, L"[Ctrl]を押しながら選択すると１つずつ複数選択が可能です。"},
      {IDC_LABEL4, {8, 299, 342, 315}, L"※「特殊な円のデータ」は未対応ですので御注意下さい。"},
  };
  const std::vector<Control> moving = {
      {IDC_PANEL1, {0, 0, 499, 332}, nullptr},
      {IDC_LABELM, {1, 315, 498, 331}, L""},
      {IDC_PANEL2, {0, 332, 499, 373}, nullptr},
      {IDC_BUTTON1, {4, 336, 89, 371}, L"ＯＫ (&Y)"},
      {IDC_BUTTON2, {100, 336, 230, 371}, L"キャンセル (&N)"},
  };
  // Left never shifts, dx moves only the right edge and dy moves top and bottom together. So dx
  // stretches and dy shifts: LabelM at 1, 315, 498, 331 with 100 and 60 is expected at 1, 375,
  // 598, 391.
  auto expectPlace = [&](const Control& c, int dx, int dy) {
    SCOPED_TRACE(c.id);
    const RECT r = app.Place(c.id);
    EXPECT_EQ(r.left, c.place.left);
    EXPECT_EQ(r.top, c.place.top + dy);
    EXPECT_EQ(r.right, c.place.right + dx);
    EXPECT_EQ(r.bottom, c.place.bottom + dy);
  };
  for (const auto* group : {&fixed, &moving}) {
    for (const Control& c : *group) {
      expectPlace(c, 0, 0);
      if (c.text) {
        EXPECT_EQ(app.Text(app.Control(c.id)), c.text);
      }
    }
  }

  // Roles and settings of the controls.
  const auto style = [&](int id) { return GetWindowLongW(app.Control(id), GWL_STYLE); };
  // The left list takes Shift and Ctrl selection; the right one must have neither
  // multiple-selection style.
  EXPECT_TRUE(style(IDC_LISTBOX1) & LBS_EXTENDEDSEL);
  EXPECT_FALSE(style(IDC_LISTBOX2) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL));
  for (const int list : {IDC_LISTBOX1, IDC_LISTBOX2}) {
    // Sorting would break the file order, which the item comparisons in the other tests rely on.
    EXPECT_FALSE(style(list) & LBS_SORT);
    EXPECT_EQ(SendMessageW(app.Control(list), LB_GETHORIZONTALEXTENT, 0, 0), 500);
  }
  // Button types are values in a shared bit field, not separate flags, so the field is masked and
  // compared whole.
  EXPECT_EQ(style(IDC_BUTTON1) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_TRUE(style(IDC_LABELM) & SS_CENTER);
  EXPECT_TRUE(GetWindowLongW(app.Main(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_TRUE(GetWindowLongW(app.Main(), GWL_STYLE) & WS_THICKFRAME);

  // Larger by 100 × 60: the bottom row follows the edges, everything else stays.
  const RECT frame = app.Frame();
  // Resize is given the outer size. The borders stay the same, so the client area grows by the
  // same amounts: 499 + 100 = 599 and 373 + 60 = 433.
  app.Resize(frame.right - frame.left + 100, frame.bottom - frame.top + 60);
  EXPECT_TRUE(WaitUntil([&] { return app.Client().right == 599 && app.Client().bottom == 433; }));
  for (const Control& c : fixed) expectPlace(c, 0, 0);
  // Checked by hand because its top stays at 0 while its bottom moves, 332 + 60 = 392; expectPlace
  // would shift both.
  const RECT panel1 = app.Place(IDC_PANEL1);  // Panel1 fills the rest
  EXPECT_EQ(panel1.right, 599);
  EXPECT_EQ(panel1.bottom, 392);
  // These indices follow the order of the moving list, so a new entry there has to go at its end.
  expectPlace(moving[1], 100, 60);  // LabelM: at the bottom of Panel1, across its width
  expectPlace(moving[2], 100, 60);  // Panel2: at the bottom, across the full width
  expectPlace(moving[3], 0, 60);    // the buttons keep their place in Panel2
  expectPlace(moving[4], 0, 60);

  app.Press(IDC_BUTTON2);
  EXPECT_EQ(app.WaitExit(), 0u);
}

// The first place lies beyond the screen and gives way to the default. The second leaves part of
// the window in view: the client area is 499 wide, so at least 199 pixels remain right of the
// screen's left edge.
TEST_F(WindowTest, RememberedPositionOnNoScreenIsBroughtBack) {
  const std::pair<const char*, std::pair<LONG, LONG>> cases[] = {
      {"5000\r\n5000\r\n", {50, 50}},
      {"-300\r\n-10\r\n", {-300, -10}},  // partly visible: used unchanged
  };
  int n = 0;
  for (const auto& [content, place] : cases) {
    SCOPED_TRACE(content);
    const Folder folder = Fresh(L"-" + std::to_wstring(++n));
    folder.Write(kPosition, content);
    App app(folder);
    ASSERT_TRUE(app.Main());
    EXPECT_EQ(TopLeft(app), place);
    app.Press(IDC_BUTTON2);
    EXPECT_EQ(app.WaitExit(), 0u);
    // Cancel does not save the corrected place, so the file keeps the old numbers.
    EXPECT_EQ(folder.Read(kPosition), content);
  }
}

// Looks up one named string in the block for a single language and code page; a string stored
// under another block counts as absent and gives an empty result. The value points into info, so
// it is copied into the returned string.
std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return {};
  return static_cast<const wchar_t*>(value);
}

TEST_F(WindowTest, ProgramFileCarriesVersionManifestAndIcon) {
  DWORD ignored = 0;
  // The size is 0 when the file has no version data, which makes the vector empty and stops the
  // test at the next check.
  std::vector<char> info(GetFileVersionInfoSizeW(program_.c_str(), &ignored));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(program_.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  // Will point into info, so info must stay alive and unchanged while it is used.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first, so minor comes before major: version 1.2 would be
  // 0x00010002. The lower half packs build and patch the same way.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(VORN_VERSION_MINOR, VORN_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(VORN_VERSION_BUILD, VORN_VERSION_PATCH));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(VORN_VERSION_MINOR, VORN_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(VORN_VERSION_BUILD, VORN_VERSION_PATCH));
  EXPECT_EQ(VersionString(info, L"FileDescription"),
            L"選択した2.5D文字をmm単位の2.5D文字に変換します");
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
    SCOPED_TRACE(Utf8(name));
    // The empty wide literal joins with the narrow version text and makes the whole literal wide,
    // so the macro must expand to a plain string literal.
    EXPECT_EQ(VersionString(info, name), L"" VORN_VERSION_TEXT);
  }
  for (const wchar_t* name : {L"InternalName", L"OriginalFilename", L"ProductName"}) {
    SCOPED_TRACE(Utf8(name));
    EXPECT_EQ(VersionString(info, name), L"Vorn");
  }

  // Mapped as data only: the program's resources can be read without running any of its code.
  const HMODULE image = LoadLibraryExW(program_.c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_TRUE(image);
  // Type 24 is RT_MANIFEST, and number 1 is the manifest Windows applies to a process started from
  // the file.
  const HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_TRUE(manifest);
  // Resource data has no closing NUL, so the length comes from SizeofResource. The string is a
  // copy and does not depend on the module staying loaded.
  const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
                         SizeofResource(image, manifest));
  EXPECT_NE(text.find("name=\"Vorn\" version=\"" VORN_VERSION_TEXT "\""), std::string::npos);
  EXPECT_NE(text.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos);
  // Searching for the bare names also catches longer ones such as dpiAwareness.
  for (const char* absent : {"dpiAware", "activeCodePage"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(text.find(absent), std::string::npos);
  }
  // Type 14 is RT_GROUP_ICON, the directory that ties together the sizes of one icon.
  EXPECT_TRUE(FindResourceW(image, MAKEINTRESOURCEW(IDI_VORN), MAKEINTRESOURCEW(14)));
  FreeLibrary(image);
}

}  // namespace
}  // namespace vorn::e2e
