// A panel dialog in the host's colours: the container's paint and its controls' colours.
#include "fake_host.h"
#include "test_windows.h"

namespace {

constexpr COLORREF kSentinel = RGB(1, 2, 3);

COLORREF BrushColor(LRESULT brush) {
  LOGBRUSH attributes{};
  EXPECT_EQ(GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof attributes, &attributes),
            static_cast<int>(sizeof attributes));
  return attributes.lbColor;
}

bool IsDeleted(LRESULT brush) {
  LOGBRUSH attributes{};
  return GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof attributes, &attributes) == 0;
}

// What a control-colour message left in a device context, and its answer.
struct Prepared {
  LRESULT brush;
  COLORREF text;
  int backgroundMode;
};

class PanelColorsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    UseHostSuites();
    host.colors[kHostColorPanelBackground] = {0, 17476, 32896};  // RGB(0, 68, 129)
    host.colors[kHostColorText] = {65535, 65535, 65280};         // RGB(255, 255, 255)
    host.colors[kHostColorDisabledText] = {32896, 32896, 32896};  // RGB(129, 129, 129)
    container = MakeHostWindow();
    dialog = CreateProbedPanel(probe, container);
    ASSERT_NE(dialog, nullptr);
    dc = CreateCompatibleDC(nullptr);
    ClearHostMessages();
  }
  void TearDown() override {
    DeleteDC(dc);
    ADMDialogDestroy(dialog);
    DestroyWindow(container);
    ToolkitTest::TearDown();
  }
  ADMItemObject* Make(const char* type) {
    const ADMRect r = At(10, 10 + 30 * dialog->itemCount, 120, 22);
    return ADMItemCreate(dialog, 40 + dialog->itemCount, type, &r);
  }
  Prepared Send(UINT message, HWND control) {
    SetTextColor(dc, kSentinel);
    SetBkMode(dc, OPAQUE);
    const LRESULT brush = SendMessageA(container, message, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(control));
    return {brush, GetTextColor(dc), GetBkMode(dc)};
  }
  // The text colour the platform's default handling sets.
  COLORREF DefaultTextColor(UINT message, HWND control) {
    const HDC other = CreateCompatibleDC(nullptr);
    SetTextColor(other, kSentinel);
    DefWindowProcA(container, message, reinterpret_cast<WPARAM>(other), reinterpret_cast<LPARAM>(control));
    const COLORREF color = GetTextColor(other);
    DeleteDC(other);
    return color;
  }
  HWND container = nullptr;
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
  HDC dc = nullptr;
};

}  // namespace

TEST_F(PanelColorsTest, HostChannelsBecomeEightBits) {
  const ADMItemObject* label = Make(kADMTextStaticType);
  const struct {
    uint16_t channel;
    BYTE expected;
  } cases[] = {{0, 0}, {17476, 68}, {32896, 129}, {65280, 255}, {65535, 255}, {254, 0}, {255, 1}};
  for (const auto& c : cases) {
    host.colors[kHostColorText] = {c.channel, 0, 0};
    EXPECT_EQ(Send(WM_CTLCOLORSTATIC, label->control).text, RGB(c.expected, 0, 0)) << c.channel;
    host.colors[kHostColorText] = {0, c.channel, 0};
    EXPECT_EQ(Send(WM_CTLCOLORSTATIC, label->control).text, RGB(0, c.expected, 0)) << c.channel;
    host.colors[kHostColorText] = {0, 0, c.channel};
    EXPECT_EQ(Send(WM_CTLCOLORSTATIC, label->control).text, RGB(0, 0, c.expected)) << c.channel;
  }
}

TEST_F(PanelColorsTest, ControlsTakeTheHostsTextAndBackgroundColours) {
  const COLORREF background = RGB(0, 68, 129);
  const COLORREF enabledText = RGB(255, 255, 255);
  const COLORREF disabledText = RGB(129, 129, 129);
  const struct {
    const char* type;
    UINT message;
    bool disabled;
    bool hostText;  // false: the default text colour stays
  } cases[] = {
      {kADMTextStaticType, WM_CTLCOLORSTATIC, false, true},
      {kADMTextStaticType, WM_CTLCOLORSTATIC, true, true},
      {kADMCheckBoxType, WM_CTLCOLORBTN, false, true},
      {kADMCheckBoxType, WM_CTLCOLORSTATIC, true, true},
      {kADMRadioButtonType, WM_CTLCOLORBTN, true, true},
      {kADMPopupListType, WM_CTLCOLORSTATIC, false, true},
      {kADMFrameType, WM_CTLCOLORBTN, false, true},
      {kADMTextEditType, WM_CTLCOLORSTATIC, false, false},
      {kADMPushButtonType, WM_CTLCOLORBTN, false, false},
  };
  for (const auto& c : cases) {
    ADMItemObject* item = Make(c.type);
    ADMItemEnable(item, c.disabled ? 0 : 1);
    const Prepared prepared = Send(c.message, item->control);
    EXPECT_EQ(prepared.backgroundMode, TRANSPARENT) << c.type;
    EXPECT_EQ(BrushColor(prepared.brush), background) << c.type;
    const COLORREF expected = !c.hostText  ? DefaultTextColor(c.message, item->control)
                              : c.disabled ? disabledText
                                           : enabledText;
    EXPECT_EQ(prepared.text, expected) << c.type << (c.disabled ? " disabled" : "");
  }
  EXPECT_EQ(CountHostMessages(container, WM_CTLCOLORSTATIC) + CountHostMessages(container, WM_CTLCOLORBTN), 0);
}

TEST_F(PanelColorsTest, OneBrushPerDialogRenewedWhenTheColourChanges) {
  const ADMItemObject* label = Make(kADMTextStaticType);
  const ADMItemObject* check = Make(kADMCheckBoxType);
  const LRESULT first = Send(WM_CTLCOLORSTATIC, label->control).brush;
  EXPECT_EQ(Send(WM_CTLCOLORBTN, check->control).brush, first);

  host.colors[kHostColorPanelBackground] = {65535, 0, 0};
  const LRESULT renewed = Send(WM_CTLCOLORSTATIC, label->control).brush;
  EXPECT_NE(renewed, first);
  EXPECT_EQ(BrushColor(renewed), RGB(255, 0, 0));
  EXPECT_TRUE(IsDeleted(first));

  ADMDialogDestroy(dialog);
  dialog = nullptr;
  EXPECT_TRUE(IsDeleted(renewed)) << "released with the dialog";
}

TEST_F(PanelColorsTest, WhatIsNoItemOrHasNoHostColoursIsPassedOn) {
  const ADMItemObject* label = Make(kADMTextStaticType);
  const HWND hostChild = CreateWindowExA(0, "STATIC", "host's", WS_CHILD, 0, 0, 10, 10, container,
                                         nullptr, nullptr, nullptr);
  Send(WM_CTLCOLORSTATIC, hostChild);
  EXPECT_EQ(CountHostMessages(container, WM_CTLCOLORSTATIC), 1);

  host.colors.erase(kHostColorPanelBackground);  // the host cannot answer
  Send(WM_CTLCOLORSTATIC, label->control);
  EXPECT_EQ(CountHostMessages(container, WM_CTLCOLORSTATIC), 2);

  gAppSuite = nullptr;
  Send(WM_CTLCOLORSTATIC, label->control);
  SendMessageA(container, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(CountHostMessages(container, WM_CTLCOLORSTATIC), 3);
  EXPECT_EQ(CountHostMessages(container, WM_ERASEBKGND), 1);
  DestroyWindow(hostChild);
}

TEST_F(PanelColorsTest, ThePanelIsPaintedInTheBackgroundColour) {
  InvalidateRect(container, nullptr, TRUE);
  UpdateWindow(container);
  EXPECT_EQ(CountHostMessages(container, WM_PAINT), 0);
  EXPECT_EQ(CountHostMessages(container, WM_ERASEBKGND), 0);
  EXPECT_EQ(host.colorRequests, std::vector<uint16_t>{kHostColorPanelBackground});
  EXPECT_FALSE(GetUpdateRect(container, nullptr, FALSE)) << "the paint validated the area";
  EXPECT_EQ(SendMessageA(container, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);

  gAppSuite = nullptr;
  InvalidateRect(container, nullptr, TRUE);
  UpdateWindow(container);
  EXPECT_EQ(CountHostMessages(container, WM_PAINT), 1) << "without host colours the host paints";
}

TEST_F(PanelColorsTest, SizingInvalidatesTheContainerAndPassesOn) {
  UpdateWindow(container);
  ASSERT_FALSE(GetUpdateRect(container, nullptr, FALSE));
  RECT sizing{0, 0, 300, 300};
  SendMessageA(container, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing));
  EXPECT_TRUE(GetUpdateRect(container, nullptr, FALSE));
  EXPECT_EQ(CountHostMessages(container, WM_SIZING), 1);
}

TEST_F(ToolkitTest, FloatingDialogsKeepThePlatformsColours) {
  UseHostSuites();
  host.colors[kHostColorPanelBackground] = {65535, 0, 0};
  host.colors[kHostColorText] = {0, 65535, 0};
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedFloating(probe);
  const ADMRect r = At(10, 10, 80, 20);
  const ADMItemObject* label = ADMItemCreate(dialog, 1, kADMTextStaticType, &r);
  const HDC dc = CreateCompatibleDC(nullptr);
  SendMessageA(dialog->window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(label->control));
  EXPECT_NE(GetTextColor(dc), RGB(0, 255, 0));
  EXPECT_TRUE(host.colorRequests.empty());
  DeleteDC(dc);
  ADMDialogDestroy(dialog);
}
