// The main window's logic: loading the exchange file, the lists, the buttons, the run after OK
// and the remembered window position. It sees its controls only through Widgets.h.
#pragma once

#include <vorn/Gaibu.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Widgets.h"

namespace vorn {

class TForm1 {
 public:
  // programPath: the full path of the running program's file; the exchange file and the
  // position file lie beside it.
  TForm1(TForm1Widgets widgets, std::u16string programPath);

  // Once, before the window becomes visible: places it and loads the exchange file.
  void FormShow();
  // Once, as soon as the window is visible: an exchange file that a NUL cuts short holds only
  // part of the selection, and writing it back would lose the rest; one that memory did not
  // suffice to read cannot be converted either. The user is told why, and the window closes
  // as a cancel does.
  void FormShown();
  // For every way of closing, while the controls can still be read: after a confirmed OK runs
  // the conversion and, once its result is written, saves the position; when the result could
  // not be written, says so and ends as a cancel does. In every case releases the model.
  void FormClose();

  void Button1Click();  // OK
  void Button2Click();  // cancel
  void Button3Click();  // select all
  void Button4Click();  // clear all
  void Button5Click();  // confirm: preview

  // Fmx, Fmy from the position file; 50, 50 when it is missing or unreadable.
  void OpenDatFile();
  // Fmx, Fmy to the position file, replacing it whole or leaving it as it was.
  void SaveDatFile();
  // The run after OK: converts the selected texts and rewrites the exchange file. False when
  // the file could not be written; it then keeps its old content.
  bool RunGaibuProc();

  // The model; present from FormShow to FormClose.
  std::unique_ptr<TJGdata> JG;

 private:
  TForm1Widgets w_;
  std::u16string programPath_;
  std::u16string ExePath;  // the program's folder, with its trailing separator
  std::u16string DatFile;  // the position file: the program's path with the extension ".dat"
  bool OKflag = false;     // the user confirmed with OK: closing runs the conversion
  // Why the exchange file cannot be converted (a NUL cut it short, memory ran out while it was
  // read), told once the window is visible; empty when it can.
  std::u16string_view Unusable;
  // The texts ListBox1 lists, as it was filled: the preview reads them here, not back from the
  // list one message per item.
  std::vector<std::u16string> Texts;
  int Fmx = 50;  // outer left edge of the window, screen pixels
  int Fmy = 50;  // outer top edge of the window, screen pixels

  void PlaceWindow();
};

}  // namespace vorn
