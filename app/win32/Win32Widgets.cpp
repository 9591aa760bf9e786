/*
 * Carries out the form's widget calls as Win32 calls and messages on window handles that Attach
 * stored earlier. The handles are borrowed: nothing here creates or destroys a window, so Attach
 * has to come before the other calls. Texts go to the system as the caller's own UTF-16 storage,
 * while rectangles, counts and selection flags come back as plain values. List box work is sent
 * and finishes before the call returns, whereas Close only queues its message.
 */
#include "Win32Widgets.h"

#include <algorithm>
#include <string>

#include "Version.h"

namespace vorn::win32 {

namespace {

// A text as the system's wide string: both are UTF-16 code units, so the text's own
// null-terminated storage serves, with no copy (a list of 10^5 items would make as many).
static_assert(sizeof(wchar_t) == sizeof(char16_t));
const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

TRect FromRect(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// Runs once per monitor while EnumDisplayMonitors is still executing, so the pointer in data to
// the caller's local vector stays valid. A monitor whose details cannot be read is left out, and
// TRUE keeps the enumeration going.
BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  // GetMonitorInfoW needs the structure size filled in beforehand and fails without it.
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<TRect>*>(data)->push_back(FromRect(info.rcWork));
  }
  return TRUE;
}

}  // namespace

TRect Win32Window::Bounds() const {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  return FromRect(r);
}

void Win32Window::MoveTo(int left, int top) {
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<TRect> Win32Window::WorkAreas() const {
  std::vector<TRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

void Win32Window::Close() {
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void Win32ListBox::BeginUpdate() {
  SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
}

void Win32ListBox::EndUpdate() {
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void Win32ListBox::SetItems(const std::vector<std::u16string>& items) {
  BeginUpdate();
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  // The list box takes room for all the items at once, instead of growing as they come.
  std::size_t chars = 0;
  // The extra unit per item is its terminator: texts of 3 and 5 units give 4 + 6 = 10 units,
  // passed on as 20 bytes.
  for (const std::u16string& item : items) chars += item.size() + 1;
  SendMessageW(hwnd_, LB_INITSTORAGE, items.size(), static_cast<LPARAM>(chars * sizeof(wchar_t)));
  for (const std::u16string& item : items)
    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
  EndUpdate();
}

int Win32ListBox::Count() const {
  return static_cast<int>(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0));
}

std::vector<bool> Win32ListBox::Selection() const {
  // A failed count is -1, which would become a huge size if it were not raised to 0 first.
  std::vector<bool> flags(static_cast<std::size_t>(std::max(Count(), 0)), false);
  const LRESULT count = SendMessageW(hwnd_, LB_GETSELCOUNT, 0, 0);
  if (count <= 0) return flags;
  std::vector<int> indices(static_cast<std::size_t>(count));
  const LRESULT got =
      SendMessageW(hwnd_, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(indices.data()));
  for (LRESULT i = 0; i < got; ++i) {
    // Selected positions become one flag per item: with 4 items and indices 1 and 3, the result is
    // false, true, false, true.
    const int k = indices[static_cast<std::size_t>(i)];
    if (k >= 0 && static_cast<std::size_t>(k) < flags.size()) flags[k] = true;
  }
  return flags;
}

void Win32ListBox::SetAllSelected(bool on) {
  SendMessageW(hwnd_, LB_SETSEL, on ? TRUE : FALSE, -1);
}

void Win32Label::SetText(const std::u16string& text) {
  SetWindowTextW(hwnd_, Wide(text));
}

void Win32Label::RepaintNow() {
  // Paints at once if an area is pending, without waiting for the message loop, so a new text
  // shows while a handler is still busy.
  UpdateWindow(hwnd_);
}

void Win32Messages::Inform(const std::u16string& text) {
  Show(text, MB_OK);
}

void Win32Messages::Warn(const std::u16string& text) {
  Show(text, MB_OK | MB_ICONWARNING);
}

// No is the default: Yes discards the block references for good.
bool Win32Messages::Ask(const std::u16string& text) {
  return Show(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

int Win32Messages::Show(const std::u16string& text, UINT type) {
  // Read before the box opens, because the box takes the focus; the control may be gone by the
  // time it closes, hence the IsWindow test.
  const HWND focus = GetFocus();
  const int answer = MessageBoxW(owner_, Wide(text), VORN_TITLE_W, type);
  if (focus && IsWindow(focus)) SetFocus(focus);
  return answer;
}

}  // namespace vorn::win32
