// The program's entry: one main window, a message loop with the dialog keyboard (Tab order,
// Enter, Escape, access keys), and the end of the program when the window has closed.
#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include "MainWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  vorn::win32::MainWindow window(instance);
  if (!window.Open(showCommand)) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (window.Handle() && IsDialogMessageW(window.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return window.ExitCode();
}
