// The controls the main window's logic talks to. The Win32 backend implements them with real
// windows; unit tests implement them with fakes. No system type appears here.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// A rectangle in screen pixels; right and bottom are exclusive.
struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The main window itself: its outer frame, the screens it may appear on, its closing.
class TWindowWidget {
 public:
  virtual ~TWindowWidget() = default;
  // The outer frame in screen coordinates.
  virtual TRect Bounds() const = 0;
  // Moves the outer top-left corner to (left, top); the size stays.
  virtual void MoveTo(int left, int top) = 0;
  // The work area of every monitor attached to the desktop.
  virtual std::vector<TRect> WorkAreas() const = 0;
  // Asks the window to close; the close event follows, for this and every other way of closing.
  virtual void Close() = 0;
};

class TListBoxWidget {
 public:
  virtual ~TListBoxWidget() = default;
  // Changes between BeginUpdate and EndUpdate are drawn once, at EndUpdate: filling or
  // selecting thousands of items then costs one repaint instead of one per item.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // Replaces every item by these, in this order (the list is not sorted), as one update.
  virtual void SetItems(const std::vector<std::u16string>& items) = 0;
  virtual int Count() const = 0;
  // Whether each item of a multiple-selection list is selected, in item order, read at once.
  virtual std::vector<bool> Selection() const = 0;
  // Selects (on) or deselects every item, from the first to the last.
  virtual void SetAllSelected(bool on) = 0;
};

// Holds a list's drawing for as long as it lives, so that a bulk change shows as one update.
class TListUpdate {
 public:
  explicit TListUpdate(TListBoxWidget& list) : list_(list) { list_.BeginUpdate(); }
  ~TListUpdate() { list_.EndUpdate(); }
  TListUpdate(const TListUpdate&) = delete;
  TListUpdate& operator=(const TListUpdate&) = delete;

 private:
  TListBoxWidget& list_;
};

class TLabelWidget {
 public:
  virtual ~TLabelWidget() = default;
  virtual void SetText(const std::u16string& text) = 0;
  // Draws the label now, although the caller keeps the user-interface thread busy.
  virtual void RepaintNow() = 0;
};

// Modal message boxes captioned with the application title.
class TMessageWidget {
 public:
  virtual ~TMessageWidget() = default;
  // Shows text with a single OK button; returns when dismissed.
  virtual void Inform(const std::u16string& text) = 0;
  // Shows text with a warning icon and a single OK button; returns when dismissed.
  virtual void Warn(const std::u16string& text) = 0;
  // Shows text with Yes and No buttons; true for Yes.
  virtual bool Ask(const std::u16string& text) = 0;
};

// The controls of the main window that its logic uses.
struct TForm1Widgets {
  TWindowWidget& Form1;
  TListBoxWidget& ListBox1;
  TListBoxWidget& ListBox2;
  TLabelWidget& LabelM;
  TMessageWidget& Messages;
};

}  // namespace vorn
