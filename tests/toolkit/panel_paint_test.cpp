// A panel dialog as it ends up on screen, read back in pixels, in a container that clips
// its children and in one that does not: frames, labels and buttons on the panel colour,
// disabled text plain in the disabled colour.
#include <cstring>
#include <string>
#include <vector>

#include "fake_host.h"
#include "test_windows.h"
#include "window_pixels.h"

namespace {

const COLORREF kBackground = RGB(0, 68, 129);
const COLORREF kText = RGB(255, 255, 0);
const COLORREF kDisabledText = RGB(129, 129, 129);

struct Built {
  ADMItemObject* item;
  std::string name;
};

class PanelPaintTest : public ToolkitTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    UseHostSuites();
    host.colors[kHostColorPanelBackground] = {0, 17476, 32896};
    host.colors[kHostColorText] = {65535, 65535, 0};
    host.colors[kHostColorDisabledText] = {32896, 32896, 32896};
    container = MakeHostWindow(420, 260);
    const LONG style = GetWindowLongA(container, GWL_STYLE);
    SetWindowLongA(container, GWL_STYLE, GetParam() ? style | WS_CLIPCHILDREN : style & ~WS_CLIPCHILDREN);
    // What lies under the container before anything paints it: whatever is left shows.
    const HDC dc = GetDCEx(container, nullptr, DCX_CACHE);
    RECT client{};
    GetClientRect(container, &client);
    const HBRUSH leftover = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &client, leftover);
    DeleteObject(leftover);
    ReleaseDC(container, dc);
    dialog = CreateProbedPanel(probe, container);
    ASSERT_NE(dialog, nullptr);
    // One frame made before the items inside it, one after them, as the tools do both.
    Add(kADMFrameType, At(10, 10, 190, 130), "Before");
    Add(kADMTextStaticType, At(20, 30, 0, 0), "Label", true);
    Add(kADMCheckBoxType, At(20, 50, 150, 18), "Check", true);
    Add(kADMRadioButtonType, At(20, 75, 150, 18), "Radio", true);
    disabledCheck = Add(kADMCheckBoxType, At(20, 100, 150, 18), "Disabled check", true);
    disabledLabel = Add(kADMTextStaticType, At(220, 30, 0, 0), "Disabled label", true);
    Add(kADMCheckBoxType, At(220, 50, 150, 18), "Outside", true);
    disabledRadio = Add(kADMRadioButtonType, At(230, 170, 150, 18), "Disabled radio", true);
    Add(kADMTextEditType, At(230, 200, 100, 20), "");
    disabledFrame = Add(kADMFrameType, At(215, 150, 190, 90), "After");
    for (ADMItemObject* item : {disabledCheck, disabledLabel, disabledRadio, disabledFrame}) {
      ADMItemEnable(item, 0);
    }
    RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    DestroyWindow(container);
    ToolkitTest::TearDown();
  }
  // A label at a point is sized to its text, as the dialogs' labels are; so are buttons.
  ADMItemObject* Add(const char* type, const ADMRect& bounds, const char* text, bool bestSize = false) {
    ADMItemObject* item = ADMItemCreate(dialog, 100 + static_cast<int32_t>(built.size()), type, &bounds);
    ADMItemSetText(item, text);
    if (bestSize) {
      ADMSize size{};
      ADMItemGetBestSizeAndFont(item, &size);
      const ADMRect local{0, 0, size.x, size.y};
      ADMItemSetLocalRect(item, &local);
    }
    built.push_back({item, text});
    return item;
  }
  bool Covered(int x, int y, const ADMItemObject* except) const {
    for (const Built& b : built) {
      if (b.item == except) continue;
      RECT r = ChildRect(b.item->control);
      InflateRect(&r, 1, 1);
      const POINT p{x, y};
      if (PtInRect(&r, p)) return true;
    }
    return false;
  }
  // The first point of the frame's inside, clear of its edges and of every other item,
  // that is not the panel colour; empty when there is none.
  std::string WrongPointInside(const WindowPixels& pixels, const ADMItemObject* frame) const {
    const RECT r = ChildRect(frame->control);
    for (int y = r.top + 12; y < r.bottom - 4; y += 2) {
      for (int x = r.left + 4; x < r.right - 4; x += 2) {
        if (Covered(x, y, frame) || pixels.At(x, y) == kBackground) continue;
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
    return "";
  }
  static SIZE TextExtent(const ADMItemObject* item, const char* text) {
    const HDC dc = GetDC(item->control);
    const HGDIOBJ previous = SelectObject(dc, item->font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
    SelectObject(dc, previous);
    ReleaseDC(item->control, dc);
    return extent;
  }
  static RECT TextArea(const ADMItemObject* item) {
    RECT r = ChildRect(item->control);
    if (item->kind == kADMCheckBox || item->kind == kADMRadioButton) r.left += 14;  // past the box
    return r;
  }

  HWND container = nullptr;
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
  std::vector<Built> built;
  ADMItemObject* disabledCheck = nullptr;
  ADMItemObject* disabledLabel = nullptr;
  ADMItemObject* disabledRadio = nullptr;
  ADMItemObject* disabledFrame = nullptr;
};

std::string StyleName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "ClippingChildren" : "NotClippingChildren";
}

}  // namespace

TEST_P(PanelPaintTest, FramesLabelsAndButtonsSitOnThePanelColour) {
  const WindowPixels pixels = WindowPixels::Capture(container);
  for (const Built& b : built) {
    const RECT r = ChildRect(b.item->control);
    switch (b.item->kind) {
      case kADMFrame:
        EXPECT_EQ(WrongPointInside(pixels, b.item), "") << "inside frame " << b.name;
        break;
      case kADMTextStatic:
      case kADMCheckBox:
      case kADMRadioButton:
        // The column at the control's right end is its background, past its text.
        for (int y = r.top; y < r.bottom; ++y) {
          EXPECT_EQ(pixels.At(r.right - 1, y), kBackground) << b.name << " at row " << y - r.top;
        }
        EXPECT_EQ(pixels.At(r.right + 1, (r.top + r.bottom) / 2), kBackground) << "beside " << b.name;
        break;
      default:
        break;
    }
  }
}

TEST_P(PanelPaintTest, DisabledTextIsPlainInTheDisabledColour) {
  // Disabled again while on screen: the control redraws itself at once, outside a paint.
  ADMItemEnable(disabledCheck, 1);
  ADMItemEnable(disabledCheck, 0);
  const WindowPixels pixels = WindowPixels::Capture(container);
  const COLORREF emboss = GetSysColor(COLOR_3DHILIGHT);
  // A frame's title sits on its top edge, indented; the edge runs on either side of it.
  RECT title = ChildRect(disabledFrame->control);
  const SIZE extent = TextExtent(disabledFrame, "After");
  title.left += 7;
  title.right = title.left + extent.cx;
  title.bottom = title.top + extent.cy;
  for (const RECT& area : {TextArea(disabledCheck), TextArea(disabledRadio), TextArea(disabledLabel), title}) {
    const std::string where = std::to_string(area.left) + "," + std::to_string(area.top);
    EXPECT_GT(pixels.Count(area, [](COLORREF c) { return c == kDisabledText; }), 10) << where;
    EXPECT_EQ(pixels.Count(area, [&](COLORREF c) { return c == emboss; }), 0) << "embossed at " << where;
    EXPECT_EQ(pixels.Count(area, [](COLORREF c) { return c == kText; }), 0) << where;
  }
}

TEST_P(PanelPaintTest, AFrameRepaintedAloneKeepsTheItemsInsideIt) {
  for (const ADMItemObject* frame : {built.front().item, disabledFrame}) {
    InvalidateRect(frame->control, nullptr, TRUE);
    UpdateWindow(frame->control);
  }
  const WindowPixels pixels = WindowPixels::Capture(container);
  for (const Built& b : built) {
    if (b.item->kind == kADMFrame || b.item->kind == kADMTextEdit) continue;
    const COLORREF ink = b.item->disabled ? kDisabledText : kText;
    EXPECT_GT(pixels.Count(TextArea(b.item), [&](COLORREF c) { return c == ink; }), 10) << b.name;
  }
  EXPECT_EQ(WrongPointInside(pixels, built.front().item), "");
}

INSTANTIATE_TEST_SUITE_P(ContainerStyles, PanelPaintTest, testing::Bool(), StyleName);
