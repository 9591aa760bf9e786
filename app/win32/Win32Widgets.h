// The widget interface of the main window over real Win32 controls.
#pragma once

#include <windows.h>

#include "Widgets.h"

namespace vorn::win32 {

class Win32Window : public TWindowWidget {
 public:
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  TRect Bounds() const override;
  void MoveTo(int left, int top) override;
  std::vector<TRect> WorkAreas() const override;
  // Posts WM_CLOSE: the close event runs once the clicked button's handler has returned.
  void Close() override;

 private:
  HWND hwnd_ = nullptr;
};

class Win32ListBox : public TListBoxWidget {
 public:
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  // Redrawing off, then on with one invalidation of the list and its scroll bars.
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetItems(const std::vector<std::u16string>& items) override;
  int Count() const override;
  std::vector<bool> Selection() const override;
  // The list box's own all-items form (index -1): the same selection as item by item.
  void SetAllSelected(bool on) override;

 private:
  HWND hwnd_ = nullptr;
};

class Win32Label : public TLabelWidget {
 public:
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  void SetText(const std::u16string& text) override;
  void RepaintNow() override;

 private:
  HWND hwnd_ = nullptr;
};

// Message boxes owned by the main window; the keyboard focus returns to the control that had
// it, as a plain window would otherwise leave it on itself.
class Win32Messages : public TMessageWidget {
 public:
  void Attach(HWND owner) { owner_ = owner; }
  void Inform(const std::u16string& text) override;
  void Warn(const std::u16string& text) override;
  bool Ask(const std::u16string& text) override;

 private:
  int Show(const std::u16string& text, UINT type);
  HWND owner_ = nullptr;
};

}  // namespace vorn::win32
