// The main window "Form1" as Win32 windows: layout, keyboard roles and the dispatch of its
// messages to the handlers of TForm1. Its state hangs on the window (GWLP_USERDATA).
#pragma once

#include <windows.h>

#include "Unit1.h"
#include "Win32Widgets.h"

namespace vorn::win32 {

class MainWindow {
 public:
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window and its controls, runs the show event, then shows it.
  bool Open(int showCommand);
  HWND Handle() const { return hwnd_; }
  // The program's exit code: non-zero when a handler failed unexpectedly.
  int ExitCode() const { return exitCode_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);

  void CreateControls();
  HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle,
             int x, int y, int w, int h, int id);
  void OnSize(int width, int height);
  void OnCommand(int id, int code, HWND control);
  LRESULT OnCtlColor(HDC dc);
  void OnActivate(WPARAM wp);
  void OnFocusChanged(HWND focus);
  void OnClose();
  void Abandon();

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HWND panel1_ = nullptr, panel2_ = nullptr, labelM_ = nullptr;
  HWND buttons_[5] = {};  // Button1 .. Button5
  HWND listBox1_ = nullptr;
  HWND lastFocus_ = nullptr;  // the control to focus again when the window is activated
  int defaultId_;             // the push button that Enter presses
  HFONT font_ = nullptr;
  HBRUSH background_ = nullptr;
  int exitCode_ = 0;

  Win32Window form1_;
  Win32ListBox listBox1Widget_, listBox2Widget_;
  Win32Label labelMWidget_;
  Win32Messages messages_;
  TForm1 form_;
};

}  // namespace vorn::win32
