/*
 * Runs the program in a process of its own and operates its window from outside, for end-to-end
 * tests. A Folder prepares a fresh directory with a copy of the program; an App starts that copy,
 * waits for its main window and keeps the handle that the other methods work on. State is read
 * with messages that time out, while clicks are posted and keys go through the system's input
 * queue, so their effects appear later and have to be awaited, for example with WaitUntil. The
 * App's destructor ends a process that is still running.
 */
#include "Driver.h"

// GDI+ needs the COM types that WIN32_LEAN_AND_MEAN leaves out of windows.h.
#include <objidl.h>
// after objidl.h
#include <gdiplus.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Resource.h"
#include "Version.h"

namespace vorn::e2e {

namespace fs = std::filesystem;

namespace {

constexpr DWORD kMessageTimeoutMs = 5000;

// Returns -1 when the window hangs, is gone or takes longer than the timeout. That equals LB_ERR,
// so callers treat any negative result as failure.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result)) {
    return -1;
  }
  return static_cast<LRESULT>(result);
}

std::wstring ClassOf(HWND hwnd) {
  // Zeroed, so a failed call yields an empty name; longer names are cut at 63 characters.
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// Sends WM_GETTEXT itself because GetWindowText does not fetch the text of a control in another
// process. The buffer has one unit more for the terminator, which the final resize drops: for "OK"
// the size is 3, then 2.
std::wstring Caption(HWND hwnd) {
  const LRESULT length = Send(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = Send(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return text;
}

// The visible top-level windows of a process.
std::vector<HWND> TopLevelWindows(DWORD pid) {
  // The callback has no captures, so that it converts to a plain function pointer; its input and
  // results travel through the LPARAM instead.
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{pid, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == s->pid && IsWindowVisible(hwnd)) s->found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void SendInputs(std::vector<INPUT> inputs) {
  // One call for the whole list keeps other input from being mixed in between the events.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}

// The pixels of a screen rectangle as a bitmap (top-down 32-bit rows in `pixels`).
HBITMAP Capture(const RECT& r, std::vector<unsigned char>& pixels) {
  // The caller owns the returned bitmap and must release it with DeleteObject.
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  // A negative height asks for the top row first.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Four bytes a pixel need no row padding: 100 by 50 pixels take 20000 bytes.
  pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
  GetDIBits(memory, bitmap, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

bool SavePng(HBITMAP bitmap, const std::wstring& file) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool saved = false;
  Gdiplus::GpBitmap* image = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) == Gdiplus::Ok) {
    const CLSID png = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    saved =
        Gdiplus::DllExports::GdipSaveImageToFile(image, file.c_str(), &png, nullptr) == Gdiplus::Ok;
    // The image has to go before GdiplusShutdown, after which no GDI+ object may be used.
    Gdiplus::DllExports::GdipDisposeImage(image);
  }
  Gdiplus::GdiplusShutdown(token);
  return saved;
}

}  // namespace

// Tests the condition before looking at the clock, so it runs at least once even with a timeout of
// 0. The time spent inside the condition is not cut short.
bool WaitUntil(const std::function<bool()>& cond, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (cond()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(20);
  }
}

// Turns "/tmp/a.txt" into "Z:\tmp\a.txt", drive Z: being the Unix tree under Wine. Bytes are
// widened one by one without decoding, so the path must be ASCII.
std::wstring FromUnixPath(std::string_view path) {
  std::wstring result = L"Z:";
  for (const char c : path) result += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return result;
}

std::string Utf8(std::wstring_view text) {
  // WideCharToMultiByte fails on a length of 0, so empty text is answered here. Otherwise the
  // first call measures and the second converts.
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// Gives an empty string when the variable is not set, but "Z:" when it is set and empty.
std::wstring PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? FromUnixPath(value) : std::wstring();
}

// ---- Folder

Folder::Folder(const std::wstring& name, const std::wstring& program) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const fs::path dir = fs::path(temp) / L"vorn-window-e2e" / name;
  // Clears what an earlier run left under this name, so two folders in use at once need different
  // names. It throws if something in there cannot be deleted.
  fs::remove_all(dir);
  fs::create_directories(dir);
  dir_ = dir.wstring();
  program_ = (dir / L"Vorn.exe").wstring();
  CopyFileW(program.c_str(), program_.c_str(), FALSE);
}

std::wstring Folder::Path(std::wstring_view file) const {
  return (fs::path(dir_) / file).wstring();
}

// Replaces the whole file; binary mode keeps line ends and NULs exactly as given.
void Folder::Write(std::wstring_view file, std::string_view bytes) const {
  std::ofstream(fs::path(Path(file)), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> Folder::Read(std::wstring_view file) const {
  std::ifstream in(fs::path(Path(file)), std::ios::binary);
  // Separates a file that cannot be opened, nullopt, from an empty one, which gives an empty
  // string.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- App

App::App(const Folder& folder) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Quoted because the temporary path may contain blanks, and held in a variable because
  // CreateProcessW may write into the command line.
  std::wstring commandLine = L"\"" + folder.Program() + L"\"";
  if (!CreateProcessW(folder.Program().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process_)) {
    // Nothing was started, so the destructor has nothing to terminate.
    ended_ = true;
    return;
  }
  // On timeout main_ stays null and the constructor returns early.
  WaitUntil([&] { return (main_ = FindMain()) != nullptr; }, 20000);
  if (!main_) return;
  SetForegroundWindow(main_);
  WaitUntil([&] { return GetForegroundWindow() == main_; });
  // The focus on the list is the sign that the window is ready for input.
  WaitFocus(IDC_LISTBOX1);
}

App::~App() {
  if (!ended_ && process_.hProcess) {
    TerminateProcess(process_.hProcess, 99);
    // TerminateProcess does not wait for the end; until then the program file stays locked and a
    // later Folder could not delete it.
    WaitForSingleObject(process_.hProcess, 5000);
  }
  if (process_.hProcess) CloseHandle(process_.hProcess);
  if (process_.hThread) CloseHandle(process_.hThread);
}

HWND App::FindMain() const {
  for (const HWND hwnd : TopLevelWindows(process_.dwProcessId)) {
    // Class #32770 is the system's dialog class; leaving it out keeps a message box with the same
    // title from passing as the main window.
    if (ClassOf(hwnd) != L"#32770" && Caption(hwnd) == VORN_TITLE_W) return hwnd;
  }
  return nullptr;
}

// GetDlgItem looks at direct children only, so both panels are searched before the main window
// itself. Null when the id is in none of them.
HWND App::Control(int id) const {
  for (const int panel : {IDC_PANEL1, IDC_PANEL2}) {
    const HWND control = GetDlgItem(GetDlgItem(main_, panel), id);
    if (control) return control;
  }
  return GetDlgItem(main_, id);
}

HWND App::Focus() const {
  // GetFocus would report only the calling thread's own focus, so the program's first thread is
  // queried instead.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(process_.dwThreadId, &info);
  return info.hwndFocus;
}

bool App::WaitFocus(int id) const {
  // Without the null check, a missing control and an absent focus would compare equal.
  return WaitUntil([&] { return Focus() == Control(id) && Focus() != nullptr; });
}

// A failed count of -1 gives an empty list, while an item that cannot be read becomes an empty
// string, so positions still match the list's indices.
std::vector<std::wstring> App::Items(int listId) const {
  const HWND list = Control(listId);
  std::vector<std::wstring> items;
  const LRESULT count = Send(list, LB_GETCOUNT, 0, 0);
  for (LRESULT k = 0; k < count; ++k) {
    const LRESULT length = Send(list, LB_GETTEXTLEN, k, 0);
    std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
    const LRESULT got = Send(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    items.push_back(text);
  }
  return items;
}

int App::Count(int listId) const {
  return static_cast<int>(Send(Control(listId), LB_GETCOUNT, 0, 0));
}

// A list box with single selection answers LB_ERR, which comes back as -1.
int App::SelectedCount(int listId) const {
  return static_cast<int>(Send(Control(listId), LB_GETSELCOUNT, 0, 0));
}

std::vector<bool> App::Selection(int listId) const {
  const HWND list = Control(listId);
  std::vector<bool> selected;
  const LRESULT count = Send(list, LB_GETCOUNT, 0, 0);
  // LB_GETSEL gives a positive value for a selected item; 0 and the error value -1 both count as
  // not selected.
  for (LRESULT k = 0; k < count; ++k) selected.push_back(Send(list, LB_GETSEL, k, 0) > 0);
  return selected;
}

std::wstring App::Text(HWND window) const {
  return Caption(window);
}

RECT App::Place(int id) const {
  RECT r{};
  GetWindowRect(Control(id), &r);
  // Treats the rectangle as two points and converts them from screen to client coordinates of the
  // main window, so the result does not depend on where the window stands.
  MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

RECT App::Frame() const {
  RECT r{};
  GetWindowRect(main_, &r);
  return r;
}

RECT App::Client() const {
  RECT r{};
  GetClientRect(main_, &r);
  return r;
}

void App::Press(int buttonId) const {
  // Posted, because a click that opens a modal message box would keep a sent message waiting until
  // the box closes.
  PostMessageW(Control(buttonId), BM_CLICK, 0, 0);
}

// Posted, not sent through the system's input queue: real pointer input reached the list
// unreliably under Wine. The list box reads Shift and Ctrl from the click's flags.
void App::ClickItem(int listId, int k, std::initializer_list<WORD> held) const {
  const HWND list = Control(listId);
  RECT item{};
  Send(list, LB_GETITEMRECT, k, reinterpret_cast<LPARAM>(&item));
  WPARAM keys = 0;
  for (const WORD vk : held) keys |= vk == VK_SHIFT ? MK_SHIFT : vk == VK_CONTROL ? MK_CONTROL : 0;
  // Aims at the middle of the item: a rectangle from (0, 32) to (200, 48) gives (100, 40).
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  PostMessageW(list, WM_LBUTTONDOWN, keys | MK_LBUTTON, at);
  PostMessageW(list, WM_LBUTTONUP, keys, at);
}

void App::Keys(std::initializer_list<WORD> chord) const {
  // An open message box gets the keys; without one, GetLastActivePopup returns the main window
  // itself. SendInput goes to whatever has the foreground, hence the wait before it.
  const HWND target = GetLastActivePopup(main_);
  SetForegroundWindow(target);
  WaitUntil([&] { return GetForegroundWindow() == target; });
  std::vector<INPUT> inputs;
  for (const WORD vk : chord) inputs.push_back(Key(vk, false));
  // Released in reverse order, so a modifier is held for the whole stroke: Ctrl down, A down, A
  // up, Ctrl up.
  for (auto vk = std::rbegin(chord); vk != std::rend(chord); ++vk) {
    inputs.push_back(Key(*vk, true));
  }
  SendInputs(inputs);
}

void App::MoveTo(int left, int top) const {
  SetWindowPos(main_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void App::Resize(int width, int height) const {
  // The size is that of the outer frame, not of the client area; SWP_NOMOVE makes the two zeros
  // before it irrelevant.
  SetWindowPos(main_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Accepts just a dialog owned by the main window, and returns null if none shows up in time.
HWND App::WaitMessageBox() const {
  HWND box = nullptr;
  WaitUntil([&] {
    for (const HWND hwnd : TopLevelWindows(process_.dwProcessId)) {
      if (ClassOf(hwnd) == L"#32770" && GetWindow(hwnd, GW_OWNER) == main_) box = hwnd;
    }
    return box != nullptr;
  });
  return box;
}

// Looks once without waiting, and counts any visible dialog of the process whoever owns it. Called
// right after a posted action, it may run before a box has appeared.
bool App::NoMessageBox() const {
  for (const HWND hwnd : TopLevelWindows(process_.dwProcessId)) {
    if (ClassOf(hwnd) == L"#32770") return false;
  }
  return true;
}

std::wstring App::MessageText(HWND box) {
  return Caption(GetDlgItem(box, 0xFFFF));
}

bool App::MessageHasIcon(HWND box) {
  bool found = false;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        // The type sits in the low style bits, so the mask is needed before comparing. The icon
        // handle must be positive, which rules out both no icon and a timeout.
        const bool icon = ClassOf(child) == L"Static" && IsWindowVisible(child) &&
                          (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                          Send(child, STM_GETICON, 0, 0) > 0;
        *reinterpret_cast<bool*>(data) |= icon;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Gives nullopt when the process was never started or is still running at the timeout. Once the
// end is seen, ended_ keeps the destructor from terminating it.
std::optional<DWORD> App::WaitExit(DWORD timeoutMs) {
  if (!process_.hProcess || WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  ended_ = true;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// Two equal captures in a row show the settled picture.
bool App::Screenshot(const std::wstring& file) const {
  // The picture is copied from the screen, so a window covering this one would appear in it.
  SetForegroundWindow(main_);
  WaitUntil([&] { return GetForegroundWindow() == main_; });
  RedrawWindow(main_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const RECT frame = Frame();
  std::vector<unsigned char> before, after;
  DeleteObject(Capture(frame, before));
  HBITMAP shot = nullptr;
  // At most 50 rounds of 100 ms, about five seconds; if the picture never settles, the last
  // capture is saved.
  for (int attempt = 0; attempt < 50; ++attempt) {
    Sleep(100);
    if (shot) DeleteObject(shot);
    shot = Capture(frame, after);
    if (after == before) break;
    // The newest pixels become the reference for the next round; the old buffer is reused.
    before.swap(after);
  }
  const bool saved = SavePng(shot, file);
  DeleteObject(shot);
  return saved;
}

}  // namespace vorn::e2e
