/*
 * Builds the main window from Win32 controls and passes its events on to TForm1, which reaches
 * them through the attached widgets. Open registers the classes, creates the frame and controls,
 * attaches the widgets, and lets FormShow fill and place the window before it is shown. Messages
 * then go from WindowProc to Dispatch, and clicks from there to the form's handlers; an exception
 * on the way ends in Abandon. Closing runs FormClose while the controls still exist, and the
 * destroyed window ends the message loop with exitCode_.
 */
#include "MainWindow.h"

#include "Programs.h"
#include "Resource.h"
#include "Version.h"

namespace vorn::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"VornForm1";
constexpr wchar_t kPanelClass[] = L"VornPanel";
constexpr COLORREF kBackground = RGB(192, 220, 192);

// Client area at 96 dpi; the window is not rescaled for other densities.
constexpr int kClientWidth = 499;
constexpr int kClientHeight = 373;
constexpr int kPanel2Height = 41;
constexpr int kLabelMHeight = 16;
constexpr int kLabelMMargin = 1;  // LabelM's distance from Panel1's left, right and bottom

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT lets the dialog keyboard step into child windows. The panels carry it too;
// without it Tab would not reach the controls inside them.
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
// Posted once the window is shown (TForm1::FormShown).
constexpr UINT kShownMessage = WM_APP + 1;
// BS_NOTIFY makes a button report that it gained the focus, as LBS_NOTIFY does for the lists.
// OnFocusChanged depends on these reports to move the default button.
constexpr DWORD kPushButton = WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY;
// LBS_NOINTEGRALHEIGHT keeps the height given at creation; otherwise the list would shrink to a
// whole number of rows.
constexpr DWORD kListBox = WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kLabel = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr int kListExtent = 500;

// A panel only groups its controls: their notifications go on to the main window.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // The result has to be handed back as well: for the colour messages it is the brush the
      // control paints its background with.
      return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
    default:
      return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

bool IsButtonId(int id) {
  // The range test relies on the identifiers of Button3 to Button5 being consecutive.
  return id == IDC_BUTTON1 || id == IDC_BUTTON2 || (id >= IDC_BUTTON3 && id <= IDC_BUTTON5);
}

}  // namespace

// form_ receives references to the widget members here, before any window exists; Open attaches
// them to their handles before it calls FormShow.
MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance),
      defaultId_(IDC_BUTTON1),
      form_(TForm1Widgets{form1_, listBox1Widget_, listBox2Widget_, labelMWidget_, messages_},
            programs::ProgramPath()) {}

MainWindow::~MainWindow() {
  // The window goes first because its controls still use the font and the brush. After a normal
  // close hwnd_ is already null and this step is skipped.
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (background_) DeleteObject(background_);
}

// On false the caller gives up, and the destructor releases whatever had been created by then.
bool MainWindow::Open(int showCommand) {
  background_ = CreateSolidBrush(kBackground);
  // A negative height asks for characters 13 pixels high, not for a cell of that height.
  font_ =
      CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  const HICON icon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_VORN));
  const HICON smallIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_VORN),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));

  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = WindowProc;
  form.hInstance = instance_;
  form.hIcon = icon;
  form.hIconSm = smallIcon;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = background_;
  form.lpszClassName = kFormClass;
  // Starts as a copy, so panels share the form's background brush and cursor and differ only in
  // procedure, icons and name.
  WNDCLASSEXW panel = form;
  panel.lpfnWndProc = PanelProc;
  panel.hIcon = panel.hIconSm = nullptr;
  panel.lpszClassName = kPanelClass;
  if (!RegisterClassExW(&form) || !RegisterClassExW(&panel)) return false;

  // Grows the client size by borders and caption. Left and top turn negative in this, so the outer
  // size is the difference of the edges.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  // The last argument carries this object to WindowProc, which stores it and sets hwnd_ during
  // creation; the returned handle is only tested. The position 0, 0 is provisional, as FormShow
  // moves the window while it is still hidden.
  if (!CreateWindowExW(kFormExStyle, kFormClass, VORN_TITLE_W, kFormStyle, 0, 0,
                       frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                       instance_, this)) {
    return false;
  }
  CreateControls();
  form1_.Attach(hwnd_);
  messages_.Attach(hwnd_);
  try {
    form_.FormShow();
  } catch (...) {
    return false;
  }
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  // Handled from the message loop, once the window is up: a message box owned by it then
  // stands in front of the drawn window.
  PostMessageW(hwnd_, kShownMessage, 0, 0);
  return true;
}

HWND MainWindow::Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style,
                       DWORD exStyle, int x, int y, int w, int h, int id) {
  const HWND child =
      CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  // A new control draws with the system font until it is given another one.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return child;
}

// Created in focus order: ListBox1, Button3, Button4, Button5, ListBox2, Button1, Button2.
void MainWindow::CreateControls() {
  // The panels and LabelM follow the window's edges: OnSize places them.
  panel1_ =
      Child(hwnd_, kPanelClass, L"", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 0, 0, IDC_PANEL1);
  Child(panel1_, L"STATIC",
        L"2.5D文字のうちｍ単位のものを選択して下さい。1000倍してmm値に変換します。", kLabel, 0, 8,
        10, 468, 16, IDC_LABEL1);
  listBox1_ = Child(panel1_, L"LISTBOX", L"", kListBox | LBS_EXTENDEDSEL, WS_EX_CLIENTEDGE, 8, 32,
                    201, 217, IDC_LISTBOX1);
  // buttons_ is indexed by button number minus one, so Button3 sits at index 2 although it is
  // created first.
  buttons_[2] = Child(panel1_, L"BUTTON", L"全選択", kPushButton, 0, 215, 136, 71, 33, IDC_BUTTON3);
  buttons_[3] = Child(panel1_, L"BUTTON", L"全解除", kPushButton, 0, 215, 175, 71, 34, IDC_BUTTON4);
  buttons_[4] = Child(panel1_, L"BUTTON", L"確認→", kPushButton, 0, 215, 215, 71, 33, IDC_BUTTON5);
  const HWND listBox2 =
      Child(panel1_, L"LISTBOX", L"", kListBox, WS_EX_CLIENTEDGE, 292, 32, 201, 217, IDC_LISTBOX2);
  Child(panel1_, L"STATIC", L"[Shift]を押しながら選択すると範囲選択が可能です。", kLabel, 0, 8, 255,
        308, 16, IDC_LABEL2);
  Child(panel1_, L"STATIC", L"[Ctrl]を押しながら選択すると１つずつ複数選択が可能です。", kLabel, 0,
        8, 277, 349, 16, IDC_LABEL3);
  Child(panel1_, L"STATIC", L"※「特殊な円のデータ」は未対応ですので御注意下さい。", kLabel, 0, 8,
        299, 334, 16, IDC_LABEL4);
  labelM_ = Child(panel1_, L"STATIC", L"", SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0, 0, IDC_LABELM);

  panel2_ =
      Child(hwnd_, kPanelClass, L"", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 0, 0, IDC_PANEL2);
  // Drawn as the default button from the start, in step with the initial defaultId_.
  buttons_[0] = Child(panel2_, L"BUTTON", L"ＯＫ (&Y)", kPushButton | BS_DEFPUSHBUTTON, 0, 4, 4, 85,
                      35, IDC_BUTTON1);
  buttons_[1] =
      Child(panel2_, L"BUTTON", L"キャンセル (&N)", kPushButton, 0, 100, 4, 130, 35, IDC_BUTTON2);

  for (const HWND list : {listBox1_, listBox2}) {
    // A list box does not measure its texts; without an extent wider than the box its horizontal
    // scroll bar would never appear.
    SendMessageW(list, LB_SETHORIZONTALEXTENT, kListExtent, 0);
  }
  OnSize(kClientWidth, kClientHeight);
  listBox1Widget_.Attach(listBox1_);
  listBox2Widget_.Attach(listBox2);
  labelMWidget_.Attach(labelM_);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Some messages arrive even before this one. They find no object yet and take the default
  // handling below.
  if (msg == WM_NCCREATE) {
    auto* created = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  // The last message a window gets. Clearing both links keeps the destructor and Abandon from
  // destroying the window again.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  // No exception may cross the system's frames.
  try {
    return self->Dispatch(msg, wp, lp);
  } catch (...) {
    self->Abandon();
    return 0;
  }
}

LRESULT MainWindow::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      // panel1_ is null until CreateControls has run. A minimized window reports a client size of
      // zero, which would collapse the layout for nothing.
      if (wp != SIZE_MINIMIZED && panel1_) OnSize(LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnCtlColor(reinterpret_cast<HDC>(wp));
    case WM_ACTIVATE:
      OnActivate(wp);
      return 0;
    case DM_GETDEFID:
      // The dialog keyboard asks for this when Enter is pressed, and presses the button whose
      // identifier it gets.
      return MAKELRESULT(defaultId_, DC_HASDEFID);
    case kShownMessage:
      form_.FormShown();
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(exitCode_);
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wp, lp);
  }
}

// Panel2 keeps to the bottom across the full width, Panel1 fills the rest, and LabelM keeps
// to the bottom of Panel1 across its width; every other control keeps its place and size.
void MainWindow::OnSize(int width, int height) {
  // A client height of 373 leaves 332 for Panel1 and puts LabelM at 332 - 1 - 16 = 315. Below 41
  // the height stays at 0 instead of turning negative.
  const int panel1Height = height > kPanel2Height ? height - kPanel2Height : 0;
  SetWindowPos(panel1_, nullptr, 0, 0, width, panel1Height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(panel2_, nullptr, 0, panel1Height, width, kPanel2Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(labelM_, nullptr, kLabelMMargin, panel1Height - kLabelMMargin - kLabelMHeight,
               width - 2 * kLabelMMargin, kLabelMHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::OnCommand(int id, int code, HWND control) {
  if (IsButtonId(id) && code == BN_SETFOCUS) OnFocusChanged(control);
  // A list is no push button, so null makes Button1 the default again.
  if ((id == IDC_LISTBOX1 || id == IDC_LISTBOX2) && code == LBN_SETFOCUS) OnFocusChanged(nullptr);
  if (!IsButtonId(id) || code != BN_CLICKED) return;
  switch (id) {
    case IDC_BUTTON1:
      form_.Button1Click();
      break;
    case IDC_BUTTON2:
      form_.Button2Click();
      break;
    case IDC_BUTTON3:
      form_.Button3Click();
      break;
    case IDC_BUTTON4:
      form_.Button4Click();
      break;
    case IDC_BUTTON5:
      form_.Button5Click();
      break;
  }
}

LRESULT MainWindow::OnCtlColor(HDC dc) {
  // The colour behind the text must equal the returned brush, or the letters would stand in boxes
  // of another shade. The brush stays owned by this object.
  SetBkColor(dc, kBackground);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(background_);
}

// Keeps the keyboard focus across deactivation: the control that had it gets it back.
void MainWindow::OnActivate(WPARAM wp) {
  if (LOWORD(wp) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    // IsChild also accepts controls nested inside the panels. A focus outside this window is not
    // remembered.
    if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
  } else if (!HIWORD(wp)) {
    // A nonzero high word means the window is minimized, and the focus is then left alone. When no
    // usable control is remembered, ListBox1 gets it.
    SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : listBox1_);
  }
}

// Enter presses the push button that has the focus, otherwise Button1; the default frame
// follows.
void MainWindow::OnFocusChanged(HWND focus) {
  int id = IDC_BUTTON1;
  for (const HWND button : buttons_) {
    if (button == focus) id = GetDlgCtrlID(button);
  }
  // Nothing to restyle when the default stays the same, which also spares the buttons a redraw.
  if (id == defaultId_) return;
  defaultId_ = id;
  for (const HWND button : buttons_) {
    const bool isDefault = GetDlgCtrlID(button) == id;
    SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void MainWindow::OnClose() {
  // Has to come before the window is destroyed: the run reads ListBox1's selection and the
  // window's frame from live controls.
  form_.FormClose();
  DestroyWindow(hwnd_);
}

// A handler failed unexpectedly: end without the close event's run, so nothing is written.
void MainWindow::Abandon() {
  // Set first, because destroying the window sends WM_DESTROY at once and that handler passes
  // exitCode_ to the message loop.
  exitCode_ = 1;
  if (hwnd_) DestroyWindow(hwnd_);
}

}  // namespace vorn::win32
