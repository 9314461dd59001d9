// Every deliverable's dialog as a user sees it, read back in pixels from its window: docked
// in the host's panel (a container that clips its children, and one that does not),
// floating over the host's main window with its caption, and its version label.
#include <windows.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "deliverables.h"
#include "dialog_view.h"
#include "host.h"
#include "hostapi.h"
#include "window_pixels.h"

namespace {

constexpr int32_t kVersionLabel = 530;

// Brings a 16-bit channel down to 8 bits. 32768 / 255 gives 128, while 65535 / 255 gives 257,
// which without the clamp to 255 would wrap to 1 in the cast.
BYTE Channel(uint16_t c) { return static_cast<BYTE>(std::min(c / 255, 255)); }
COLORREF HostRGB(const HostColor& c) { return RGB(Channel(c.red), Channel(c.green), Channel(c.blue)); }
const COLORREF kPanel = HostRGB(hostsim::kPanelBackgroundColor);
const COLORREF kDisabledText = HostRGB(hostsim::kDisabledTextColor);

struct Control {
  HWND window;
  hostsim::ItemKind kind;
  RECT rect;  // in the dialog's client coordinates
};

// The dialog's visible child controls, frames and labels without an id too.
std::vector<Control> Controls(HWND dialog) {
  std::vector<Control> controls;
  // Walks the direct children from the top of the Z order down; children of those children are not
  // visited.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    // The two points are the corners of the RECT. Mapping from the null window turns screen
    // coordinates into the dialog's client coordinates, the ones the captured pixels are compared
    // in.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    controls.push_back({child, hostsim::KindOfControl(child), r});
  }
  return controls;
}

std::string At(const Control& c, int x, int y) {
  return std::to_string(GetDlgCtrlID(c.window)) + " (" + hostsim::ItemKindName(c.kind) + ") at " +
         std::to_string(x) + "," + std::to_string(y);
}

// A session of the deliverable with one selected 3D layer and its dialog open.
class DialogSession {
 public:
  // With panel false the workspace panel suite is withheld before the tool loads, so its dialog
  // floats instead of docking. The entry call, the menu pick and one idle pass then follow in that
  // order, after which the tests ask for the dialog. Failures are reported with EXPECT, as an
  // ASSERT cannot be used in a constructor.
  DialogSession(const std::string& deliverable, bool panel) {
    host_.SetComposition(1920, 1080, {0, 1});
    hostsim::LayerSpec layer;
    layer.name = "A";
    layer.sourceWidth = 640;
    layer.sourceHeight = 480;
    host_.SetSelection({host_.AddLayer(layer)});
    if (!panel) host_.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
    std::string error;
    loaded_ = host_.Load(BesideTest(deliverable + ".dll"), &error);
    EXPECT_TRUE(loaded_) << error;
    if (!loaded_) return;
    host_.RunEntry();
    bool picked = false;
    host_.PickCommand(&picked);
    EXPECT_TRUE(picked);
    host_.RunIdle();
  }
  // Ends the tool before unloading its DLL, and reads the violations last so that those from the
  // shutdown count as well. After a failed load there is nothing to end, and the failure is
  // already reported.
  ~DialogSession() {
    if (!loaded_) return;
    host_.RunDeath();
    host_.Unload();
    EXPECT_TRUE(host_.Violations().empty());
  }
  HWND Dialog() const { return host_.DialogWindow(); }
  HWND MainWindow() const { return host_.MainWindow(); }

 private:
  hostsim::Host host_;
  bool loaded_ = false;
};

// Whether another control than self (frames aside) covers the point: there it shows.
bool CoveredByOther(const std::vector<Control>& controls, const Control& self, int x, int y) {
  for (const Control& c : controls) {
    if (c.window == self.window || c.kind == hostsim::ItemKind::kFrame) continue;
    RECT r = c.rect;
    // One pixel of margin on each side. PtInRect leaves out the right and bottom edges, so a
    // control from 10 to 20 covers 9 to 20 after this.
    InflateRect(&r, 1, 1);
    if (PtInRect(&r, POINT{x, y})) return true;
  }
  return false;
}

// The first point inside the frame, clear of its edges and title and of every other
// control, that is not the panel colour; empty when there is none.
std::string WrongPointInFrame(const WindowPixels& pixels, const std::vector<Control>& controls, const Control& frame) {
  // Twelve pixels are left out at the top for the title and four at the other sides for the
  // border. Sampling every second pixel both ways reads about a quarter of the area.
  for (int y = frame.rect.top + 12; y < frame.rect.bottom - 4; y += 2) {
    for (int x = frame.rect.left + 4; x < frame.rect.right - 4; x += 2) {
      bool onOtherFrame = false;
      for (const Control& c : controls) {
        if (c.window == frame.window || c.kind != hostsim::ItemKind::kFrame) continue;
        RECT edge = c.rect;
        InflateRect(&edge, 2, 2);
        onOtherFrame = onOtherFrame || PtInRect(&edge, POINT{x, y});
      }
      if (onOtherFrame || CoveredByOther(controls, frame, x, y) || pixels.At(x, y) == kPanel) continue;
      return At(frame, x, y);
    }
  }
  return "";
}

class PanelPixels : public testing::TestWithParam<std::tuple<const char*, bool>> {
 protected:
  // Runs after the session member has opened the dialog. The style is set first, then the repaint,
  // then the capture: taken earlier, the pixels would show the container painted under the other
  // style.
  void SetUp() override {
    const HWND container = session.Dialog();
    ASSERT_NE(container, nullptr);
    if (!clipsChildren) {
      SetWindowLongA(container, GWL_STYLE, GetWindowLongA(container, GWL_STYLE) & ~WS_CLIPCHILDREN);
    }
    // Holds for both parameters: the style was taken away where it should be, and the container
    // had it from the start where it should stay.
    ASSERT_EQ((GetWindowLongA(container, GWL_STYLE) & WS_CLIPCHILDREN) != 0, clipsChildren);
    // RDW_UPDATENOW has the painting done before the call returns, so the capture that follows
    // does not read stale pixels.
    RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pixels = WindowPixels::Capture(container);
    controls = Controls(container);
  }
  // Members are initialised in the order they are declared, from the test's parameter: its second
  // part is this flag, its first the deliverable the session loads.
  const bool clipsChildren = std::get<1>(GetParam());
  DialogSession session{std::get<0>(GetParam()), true};
  WindowPixels pixels;
  std::vector<Control> controls;
};

// gtest needs names that are unique and made of letters, digits and underscores; the suffix tells
// the two runs of a deliverable apart, as in "Rondaxis_clipping" and "Rondaxis_not_clipping".
std::string PanelName(const testing::TestParamInfo<PanelPixels::ParamType>& info) {
  return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_clipping" : "_not_clipping");
}

}  // namespace

TEST_P(PanelPixels, FramesLabelsCheckBoxesAndRadioButtonsSitOnThePanelColour) {
  int frames = 0;
  for (const Control& c : controls) {
    if (c.kind == hostsim::ItemKind::kFrame) {
      // Counted so that a dialog in which no frame was found fails at the end instead of passing
      // with nothing checked.
      ++frames;
      EXPECT_EQ(WrongPointInFrame(pixels, controls, c), "");
      continue;
    }
    if (c.kind != hostsim::ItemKind::kTextStatic && c.kind != hostsim::ItemKind::kCheckBox &&
        c.kind != hostsim::ItemKind::kRadioButton)
      continue;
    if (c.kind == hostsim::ItemKind::kTextStatic) {
      // A label's last row lies below its line of text (a glyph may reach its last column).
      const int y = c.rect.bottom - 1;
      for (int x = c.rect.left; x < c.rect.right; ++x) {
        if (CoveredByOther(controls, c, x, y)) continue;
        EXPECT_EQ(pixels.At(x, y), kPanel) << At(c, x, y);
      }
      continue;
    }
    // A button's last column lies past its text: its own background.
    const int x = c.rect.right - 1;
    for (int y = c.rect.top; y < c.rect.bottom; ++y) {
      if (CoveredByOther(controls, c, x, y)) continue;
      EXPECT_EQ(pixels.At(x, y), kPanel) << At(c, x, y);
    }
  }
  EXPECT_GT(frames, 0);
}

TEST_P(PanelPixels, DisabledButtonsShowTheirTextPlainInTheDisabledColour) {
  // Windows' classic disabled text is drawn twice, with a highlight-coloured copy beside the grey
  // one. A single pixel of this colour in the text area means the embossed drawing is back.
  const COLORREF emboss = GetSysColor(COLOR_3DHILIGHT);
  int disabled = 0;
  for (const Control& c : controls) {
    if ((c.kind != hostsim::ItemKind::kCheckBox && c.kind != hostsim::ItemKind::kRadioButton) ||
        IsWindowEnabled(c.window))
      continue;
    ++disabled;
    RECT text = c.rect;
    text.left += 14;  // past the box
    // More than ten pixels must have exactly the disabled colour, so a stray match does not pass
    // for text.
    EXPECT_GT(pixels.Count(text, [](COLORREF p) { return p == kDisabledText; }), 10) << At(c, text.left, text.top);
    EXPECT_EQ(pixels.Count(text, [&](COLORREF p) { return p == emboss; }), 0) << At(c, text.left, text.top);
  }
  EXPECT_GT(disabled, 0);
}

TEST_P(PanelPixels, TheVersionLabelShowsItsWholeTextInBold) {
  const HWND label = GetDlgItem(session.Dialog(), kVersionLabel);
  ASSERT_NE(label, nullptr);
  // The font stays the label's, so it is not deleted here. A null handle, which means the system
  // font, makes GetObjectA return 0 and stops the test at the next check.
  const HFONT font = reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0));
  LOGFONTA attributes{};
  ASSERT_EQ(GetObjectA(font, sizeof attributes, &attributes), static_cast<int>(sizeof attributes));
  EXPECT_EQ(attributes.lfWeight, FW_BOLD);

  char chars[128] = {};
  // GetWindowTextA returns the number of characters copied, without the terminator, and that count
  // becomes the string's length.
  const std::string text(chars, GetWindowTextA(label, chars, sizeof chars));
  const std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);  // "<Tool> v1.4.1"
  const HDC dc = GetDC(label);
  // Text is measured in whatever font the DC holds, so the label's font has to be selected first.
  // The previous one goes back before the DC is released.
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE whole{}, allButLast{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &whole);
  // Width of the shown text without its last character. Ink at or past this column must come from
  // that character: if the others take 70 pixels, something has to be drawn in column 70 or
  // beyond.
  GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()) - 1, &allButLast);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  RECT client{};
  GetClientRect(label, &client);
  // Measured with the trailing blanks included, so the label has to be wide enough for the full
  // string and not just for its visible part.
  EXPECT_LE(whole.cx, client.right) << "the text's extent fits the label";
  EXPECT_LE(whole.cy, client.bottom);

  // The last character of the version is drawn on the label's one line.
  Control self{};
  // Finds the label's rectangle among the visible controls. If it is not there, self keeps an
  // empty rectangle, the scan below reads nothing and rightmostInk stays -1, which fails the last
  // check.
  for (const Control& c : controls) self = c.window == label ? c : self;
  int rightmostInk = -1;
  for (int y = self.rect.top; y < self.rect.bottom; ++y) {
    for (int x = self.rect.left; x < self.rect.right; ++x) {
      // Pixels under another control are passed over, since their colour would say nothing of the
      // label's own text.
      if (!CoveredByOther(controls, self, x, y) && pixels.At(x, y) != kPanel && x - self.rect.left > rightmostInk)
        rightmostInk = x - self.rect.left;
    }
  }
  EXPECT_GE(rightmostInk, allButLast.cx) << "\"" << shown << "\" shows only in part";
}

// Combine runs each deliverable twice, once for each value of the clipping flag.
INSTANTIATE_TEST_SUITE_P(Deliverables, PanelPixels,
                         testing::Combine(testing::ValuesIn(kDeliverables), testing::Bool()), PanelName);

// Read back inside the platform, the dialog looks painted even where the X screen shows it
// black; floating_on_screen_test.sh looks at the screen itself.
class FloatingPixels : public testing::TestWithParam<const char*> {};

TEST_P(FloatingPixels, TheFloatingDialogPaintsEveryItemOverTheHostsMainWindow) {
  DialogSession session(GetParam(), false);
  const HWND dialog = session.Dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(IsWindowVisible(dialog));
  RECT placed{}, main{}, overlap{};
  GetWindowRect(dialog, &placed);
  GetWindowRect(session.MainWindow(), &main);
  // IntersectRect returns zero when the rectangles share no area, so merely touching edges would
  // fail here.
  ASSERT_TRUE(IntersectRect(&overlap, &placed, &main)) << "the dialog opens over the main window";
  const WindowPixels pixels = WindowPixels::Capture(dialog);
  const std::vector<Control> controls = Controls(dialog);
  ASSERT_FALSE(controls.empty());
  for (const Control& c : controls) {
    const int area = (c.rect.right - c.rect.left) * (c.rect.bottom - c.rect.top);
    // An unpainted control would read as black. Black text is allowed as long as it fills less
    // than half: in a control of 100 by 20 pixels, at most 999 may be black.
    const int black = pixels.Count(c.rect, [](COLORREF p) { return p == RGB(0, 0, 0); });
    EXPECT_LT(black, area / 2) << At(c, c.rect.left, c.rect.top);
  }
}

// The pixels the text leaves on white when drawn in black in the font: its ink.
int InkOf(const std::string& text, HFONT font) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen DC and not with the new memory DC, whose initial bitmap is
  // monochrome and would give a black and white one.
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 60);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  const HGDIOBJ previousFont = SelectObject(dc, font);
  RECT all{0, 0, 400, 60};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
  int ink = 0;
  for (int y = 0; y < all.bottom; ++y) {
    // Anything but pure white counts as one, so the grey edges of smoothed glyphs are ink too.
    for (int x = 0; x < all.right; ++x) ink += GetPixel(dc, x, y) != RGB(255, 255, 255);
  }
  SelectObject(dc, previousFont);
  // A bitmap cannot be deleted while it is selected into a DC, so the old objects go back in
  // before DeleteObject.
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

// A LOGFONT tells what was asked for; GDI may serve another face when that one is missing.
// Selecting the font into a DC and asking the DC gives the face and metrics really used.
std::string FaceServedFor(HFONT font, TEXTMETRICA* metrics = nullptr) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  if (metrics) GetTextMetricsA(dc, metrics);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return face;
}

TEST_P(FloatingPixels, TheVersionLabelIsServedInBoldAndShowsHeavierThanRegular) {
  DialogSession session(GetParam(), false);
  const HWND label = GetDlgItem(session.Dialog(), kVersionLabel);
  ASSERT_NE(label, nullptr);
  const HFONT bold = reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0));
  LOGFONTA requested{};
  ASSERT_EQ(GetObjectA(bold, sizeof requested, &requested), static_cast<int>(sizeof requested));
  TEXTMETRICA served{};
  const std::string face = FaceServedFor(bold, &served);
  EXPECT_GE(served.tmWeight, FW_BOLD) << face;

  char chars[128] = {};
  const std::string text(chars, GetWindowTextA(label, chars, sizeof chars));
  LOGFONTA regularAttributes = requested;
  // The weight is the only attribute changed, so the comparison of ink is between two weights of
  // the same request.
  regularAttributes.lfWeight = FW_NORMAL;
  const HFONT regular = CreateFontIndirectA(&regularAttributes);
  const int regularInk = InkOf(text, regular);
  DeleteObject(regular);
  // Ink on the label as it is painted, against its background past the trailing blanks.
  const WindowPixels pixels = WindowPixels::Capture(label);
  ASSERT_GT(pixels.width(), 0);
  // The top right pixel stands for the background, as the text ends in blanks and leaves that
  // corner free.
  const COLORREF background = pixels.At(pixels.width() - 1, 0);
  const int labelInk =
      pixels.Count({0, 0, pixels.width(), pixels.height()}, [&](COLORREF p) { return p != background; });
  // Bold must leave at least a quarter more ink than regular, written as products to stay in
  // integers: with 200 pixels of regular ink, 250 pass (1000 against 1000) and 249 do not.
  EXPECT_GE(labelInk * 4, regularInk * 5) << face << ": bold " << labelInk << " pixels of ink, regular " << regularInk;
}

// The close box's glyph as drawn: an X is its own mirror image both ways; a letter is not.
TEST_P(FloatingPixels, TheCaptionsCloseBoxShowsACross) {
  DialogSession session(GetParam(), false);
  const HWND dialog = session.Dialog();
  ASSERT_NE(dialog, nullptr);
  const HFONT symbols = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "Marlett");
  EXPECT_EQ(FaceServedFor(symbols), "Marlett") << "caption buttons draw their glyphs in it";
  DeleteObject(symbols);

  RECT window{}, client{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  // Brings the client area to screen coordinates, so that its left edge less the window's gives
  // the border's width.
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  const int border = client.left - window.left;
  const int right = window.right - window.left - border;
  // The box is counted from the window's own corner, with two pixels trimmed where the button has
  // its edges. For a window 300 wide with a border of 3 and a button size of 18, it runs from x
  // 279 to 295 and y 5 to 19.
  const RECT box{right - GetSystemMetrics(SM_CXSIZE), border + 2, right - 2, border + GetSystemMetrics(SM_CYSIZE) - 2};
  const WindowPixels pixels = WindowPixels::Capture(dialog, true);
  const COLORREF glyph = GetSysColor(COLOR_BTNTEXT);
  // Starts inside out, each side at the opposite edge of the box, so that the first glyph pixel
  // sets all four. If no pixel matches, the width stays negative and the check for a glyph fails.
  RECT ink{box.right, box.bottom, box.left, box.top};
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (pixels.At(x, y) != glyph) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
             std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  ASSERT_GE(ink.right - ink.left, 3) << "the close box shows a glyph";
  ASSERT_GE(ink.bottom - ink.top, 3);
  int inked = 0, mirroredLeftRight = 0, mirroredUpDown = 0;
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      if (pixels.At(x, y) != glyph) continue;
      ++inked;
      // Reflects x within the glyph's bounds, right being exclusive: from 10 to 19, column 10
      // pairs with 10 + 19 - 1 - 10 = 18 and column 14 with itself.
      mirroredLeftRight += pixels.At(ink.left + ink.right - 1 - x, y) == glyph;
      mirroredUpDown += pixels.At(x, ink.top + ink.bottom - 1 - y) == glyph;
    }
  }
  // Nine in ten inked pixels need an inked partner, which leaves room for a slightly uneven glyph:
  // of 40, at least 36.
  EXPECT_GE(mirroredLeftRight * 10, inked * 9) << mirroredLeftRight << " of " << inked << " inked pixels";
  EXPECT_GE(mirroredUpDown * 10, inked * 9) << mirroredUpDown << " of " << inked << " inked pixels";
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FloatingPixels, testing::ValuesIn(kDeliverables));
