// Drives a real Vorn.exe from another process, as a user would: finds its window, reads and
// selects list items, presses buttons, types keys, answers message boxes and moves the window.
// Every asynchronous effect is polled for with a timeout.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::e2e {

// Polls cond every 20 ms until it holds or timeoutMs passes; true when it held.
bool WaitUntil(const std::function<bool()>& cond, DWORD timeoutMs = 10000);

// An absolute Unix path as the Windows path Wine gives it on drive Z:.
std::wstring FromUnixPath(std::string_view path);
std::string Utf8(std::wstring_view text);
// A path given in the environment, as a Unix path; empty when unset.
std::wstring PathFromEnvironment(const char* name);

// A fresh folder holding a copy of the program, as the host lays it out.
class Folder {
 public:
  Folder(const std::wstring& name, const std::wstring& program);
  std::wstring Path(std::wstring_view file) const;
  void Write(std::wstring_view file, std::string_view bytes) const;
  std::optional<std::string> Read(std::wstring_view file) const;
  const std::wstring& Program() const { return program_; }

 private:
  std::wstring dir_;
  std::wstring program_;
};

// One run of the program, from its launch until its process has ended.
class App {
 public:
  // Launches the program in the folder and waits until its window is active and focused.
  explicit App(const Folder& folder);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  HWND Main() const { return main_; }
  // A control of the window by its id (controls sit in panels).
  HWND Control(int id) const;
  // The control that has the keyboard focus in the program.
  HWND Focus() const;
  // Waits until the control with this id has the focus.
  bool WaitFocus(int id) const;

  std::vector<std::wstring> Items(int listId) const;
  int Count(int listId) const;
  int SelectedCount(int listId) const;
  std::vector<bool> Selection(int listId) const;
  std::wstring Text(HWND window) const;
  // The control's rectangle relative to the main window's client area.
  RECT Place(int id) const;
  RECT Frame() const;
  RECT Client() const;

  // Presses a button without input (BM_CLICK is posted, so a message box it opens never
  // blocks the driver).
  void Press(int buttonId) const;
  // A left click on item k of a list box, with the given keys held (VK_SHIFT, VK_CONTROL).
  void ClickItem(int listId, int k, std::initializer_list<WORD> held = {}) const;
  // Brings the window to the foreground and types a chord: keys pressed in order, released
  // in reverse.
  void Keys(std::initializer_list<WORD> chord) const;
  void MoveTo(int left, int top) const;
  void Resize(int width, int height) const;

  // The message box the window shows now; nullptr when none appears in time.
  HWND WaitMessageBox() const;
  // True when no message box is shown.
  bool NoMessageBox() const;
  static std::wstring MessageText(HWND box);
  // True when the message box shows an icon beside its text.
  static bool MessageHasIcon(HWND box);

  // Waits for the process to end; its exit code, or nullopt when it did not end in time.
  std::optional<DWORD> WaitExit(DWORD timeoutMs = 15000);
  // Redraws the window and saves what the screen shows of it as a PNG file.
  bool Screenshot(const std::wstring& file) const;

 private:
  HWND FindMain() const;
  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
  bool ended_ = false;
};

}  // namespace vorn::e2e
