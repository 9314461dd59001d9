// Items on real controls: kinds and styles, radio groups, popup extent, fonts, preferred
// sizes, placing, enabled and check states.
#include <algorithm>
#include <string>

#include "fake_host.h"
#include "test_windows.h"

namespace {

LONG StyleOf(const ADMItemObject* item) { return GetWindowLongA(item->control, GWL_STYLE); }

LOGFONTA FontOf(HFONT font) {
  LOGFONTA attributes{};
  EXPECT_EQ(GetObjectA(font, sizeof attributes, &attributes), static_cast<int>(sizeof attributes));
  return attributes;
}

TEXTMETRICA SystemFontMetrics() {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics;
}

SIZE ExtentIn(HFONT font, const char* text) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return extent;
}

// A floating dialog the tests fill with items.
class ItemsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->window, nullptr);
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    ToolkitTest::TearDown();
  }
  ADMItemObject* Make(const char* type, const char* text = "", ADMRect bounds = At(10, 10, 120, 24)) {
    ADMItemObject* item = ADMItemCreate(dialog, nextId++, type, &bounds);
    EXPECT_NE(item->control, nullptr) << type;
    ADMItemSetText(item, text);
    return item;
  }
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
  int32_t nextId = 100;
};

}  // namespace

TEST_F(ItemsTest, TypeStringsMakeTheirControls) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kPopup = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  const struct {
    const char* type;
    ADMItemKind kind;
    const char* controlClass;
    DWORD style;  // as requested; the first item of a kind may add group bits
  } cases[] = {
      {kADMPictureStaticType, kADMPictureStatic, "Static", kChild},
      {kADMTextStaticType, kADMTextStatic, "Static", kChild | SS_LEFT},
      {kADMTextEditType, kADMTextEdit, "Edit", kChild | WS_TABSTOP | ES_LEFT},
      {kADMCheckBoxType, kADMCheckBox, "Button", kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
      {kADMPushButtonType, kADMPushButton, "Button", kChild | WS_TABSTOP | BS_PUSHBUTTON},
      {kADMFrameType, kADMFrame, "Button", kChild | BS_GROUPBOX},
      {kADMPopupListType, kADMPopupList, "ComboBox", kPopup},
      {kADMPopupMenuType, kADMPopupList, "ComboBox", kPopup},
      {kADMRadioButtonType, kADMRadioButton, "Button", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
  };
  CreationRecorder recorder;
  for (const auto& c : cases) {
    const int32_t id = nextId;
    const ADMRect bounds = At(12, 34, 56, 21);
    ADMItemObject* item = Make(c.type, "", bounds);
    char className[64] = {};
    GetClassNameA(item->control, className, sizeof className);
    EXPECT_EQ(lstrcmpiA(className, c.controlClass), 0) << c.type << ": " << className;
    EXPECT_EQ(item->kind, c.kind) << c.type;
    EXPECT_EQ(item->id, id);
    EXPECT_EQ(item->dialog, dialog);
    EXPECT_EQ(GetDlgCtrlID(item->control), id) << c.type;
    const WindowRequest request = recorder.Request(item->control);
    EXPECT_EQ(request.style, c.style) << c.type;
    EXPECT_EQ(request.exStyle, 0u);
    EXPECT_EQ(request.parent, dialog->window);
    EXPECT_EQ(request.instance, dialog->moduleInstance);
    EXPECT_EQ(request.x, 12);
    EXPECT_EQ(request.y, 34);
    EXPECT_EQ(request.width, 56);
    EXPECT_EQ(request.height, c.kind == kADMPopupList ? 80 : 21) << c.type;
  }
}

TEST_F(ItemsTest, RadioRunsFormOneGroupAndTheNextItemClosesIt) {
  const struct {
    const char* type;
    bool group;
  } sequence[] = {
      {kADMCheckBoxType, false},   {kADMRadioButtonType, true}, {kADMRadioButtonType, false},
      {kADMRadioButtonType, false}, {kADMTextEditType, true},   {kADMFrameType, false},
      {kADMRadioButtonType, true},  {kADMRadioButtonType, false},
  };
  for (const auto& step : sequence) {
    const ADMItemObject* item = Make(step.type);
    const LONG style = StyleOf(item);
    EXPECT_EQ((style & WS_GROUP) != 0, step.group) << "item " << item->id;
    if (step.group) {
      EXPECT_NE(style & WS_TABSTOP, 0) << "item " << item->id;
    } else if (item->kind == kADMRadioButton) {
      EXPECT_EQ(style & WS_TABSTOP, 0) << "item " << item->id;
    }
  }
}

TEST_F(ItemsTest, PopupListsAreMadeWithTheirDroppedExtent) {
  CreationRecorder recorder;
  const ADMItemObject* popup = Make(kADMPopupListType, "", {342, 67, 482, 86});
  EXPECT_EQ(recorder.Request(popup->control).height, 80);
  const RECT placed = ChildRect(popup->control);
  EXPECT_EQ(placed.left, 342);
  EXPECT_EQ(placed.top, 67);
  EXPECT_EQ(placed.right - placed.left, 140);
  // The closed control is one line high; the dropped-down rectangle reaches below it.
  RECT window{}, dropped{};
  GetWindowRect(popup->control, &window);
  SendMessageA(popup->control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.left, window.left);
  EXPECT_EQ(dropped.top, window.top);
  EXPECT_EQ(dropped.right - dropped.left, 140);
  EXPECT_GT(dropped.bottom, window.bottom);
}

TEST_F(ItemsTest, ItemsGetTheDefaultFont) {
  const ADMItemObject* label = Make(kADMTextStaticType, "Radius");
  ASSERT_NE(label->font, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(label->control, WM_GETFONT, 0, 0)), label->font);
  const LOGFONTA font = FontOf(label->font);
  EXPECT_EQ(font.lfHeight, -9);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfUnderline, 0);
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
}

TEST_F(ItemsTest, FontStylesChooseFaceWeightAndItalic) {
  const struct {
    ADMFontStyle style;
    const char* face;
    LONG weight;
    BYTE italic;
  } cases[] = {
      {0, "MS Sans Serif", FW_NORMAL, 0}, {2, "MS Sans Serif", FW_NORMAL, 0},
      {3, "MS Sans Serif", FW_NORMAL, 1}, {4, "MS Sans Serif", FW_NORMAL, 1},
      {5, "MS Sans Serif", FW_BOLD, 0},   {6, "MS Sans Serif", FW_BOLD, 0},
      {7, "MS Sans Serif", FW_BOLD, 1},   {8, "MS Sans Serif", FW_BOLD, 1},
      {9, "Courier", FW_NORMAL, 0},       {10, "Courier", FW_NORMAL, 1},
      {11, "Courier", FW_BOLD, 0},        {12, "Courier", FW_BOLD, 1},
      {13, "MS Sans Serif", FW_NORMAL, 0}, {-1, "MS Sans Serif", FW_NORMAL, 0},
  };
  ADMItemObject* label = Make(kADMTextStaticType, "Version");
  for (const auto& c : cases) {
    const HFONT replaced = label->font;
    ADMItemSetFont(label, c.style);
    const HFONT given = reinterpret_cast<HFONT>(SendMessageA(label->control, WM_GETFONT, 0, 0));
    EXPECT_EQ(given, label->font) << c.style;
    const LOGFONTA font = FontOf(label->font);
    EXPECT_EQ(font.lfHeight, -9) << c.style;
    EXPECT_EQ(font.lfWeight, c.weight) << c.style;
    EXPECT_EQ(font.lfItalic, c.italic) << c.style;
    EXPECT_STREQ(font.lfFaceName, c.face) << c.style;
    LOGFONTA gone{};
    EXPECT_EQ(GetObjectA(replaced, sizeof gone, &gone), 0) << "the replaced font is released";
  }
}

TEST_F(ItemsTest, PreferredSizesFollowTheKindAndTheText) {
  const TEXTMETRICA system = SystemFontMetrics();
  const LONG h = system.tmHeight;
  const LONG ave = system.tmAveCharWidth;
  const struct {
    const char* type;
    const char* text;
    // Expected size from the text's extent in the item's font.
    ADMSize (*expected)(SIZE text, LONG h, LONG ave);
  } cases[] = {
      {kADMTextStaticType, "Offset X", [](SIZE t, LONG, LONG) { return ADMSize{t.cx + 2, t.cy + 2}; }},
      {kADMCheckBoxType, "", [](SIZE, LONG h, LONG) { return ADMSize{h, h}; }},
      {kADMRadioButtonType, "", [](SIZE, LONG h, LONG) { return ADMSize{h, h}; }},
      {kADMCheckBoxType, "Reverse Order",
       [](SIZE t, LONG h, LONG ave) { return ADMSize{t.cx + ave + h, std::max(t.cy, h)}; }},
      {kADMRadioButtonType, "Whole Cylinder",
       [](SIZE t, LONG h, LONG ave) { return ADMSize{t.cx + ave + h, std::max(t.cy, h)}; }},
      {kADMTextEditType, "12.5", [](SIZE, LONG h, LONG) { return ADMSize{100, h + 8}; }},
      {kADMPopupListType, "", [](SIZE, LONG h, LONG ave) { return ADMSize{5 * ave + 100, h + 8}; }},
      {kADMPushButtonType, "Apply",
       [](SIZE t, LONG, LONG ave) { return ADMSize{t.cx + 3 * ave, (t.cy + 8) * 11 / 10}; }},
      {kADMFrameType, "Options", [](SIZE t, LONG, LONG ave) { return ADMSize{t.cx + 3 * ave, t.cy + 8}; }},
  };
  for (const auto& c : cases) {
    ADMItemObject* item = Make(c.type, c.text);
    const SIZE extent = ExtentIn(item->font, c.text);
    const ADMSize expected = c.expected(extent, h, ave);
    ADMSize size{-1, -1};
    ADMItemGetBestSizeAndFont(item, &size);
    EXPECT_EQ(size.x, expected.x) << c.type << " " << c.text;
    EXPECT_EQ(size.y, expected.y) << c.type << " " << c.text;
  }
  ADMItemObject* picture = Make(kADMPictureStaticType);
  ADMSize size{-1, -1};
  ADMItemGetBestSizeAndFont(picture, &size);
  EXPECT_EQ(size.x, 80);
  EXPECT_EQ(size.y, -1);
}

TEST_F(ItemsTest, PreferredSizeMeasuresInTheCurrentFontThenRestoresTheDefault) {
  ADMItemObject* label = Make(kADMTextStaticType, "Rondaxis v1.4");
  ADMItemSetFont(label, 6);
  const SIZE boldExtent = ExtentIn(label->font, "Rondaxis v1.4");
  const HFONT bold = label->font;
  ADMSize size{};
  ADMItemGetBestSizeAndFont(label, &size);
  EXPECT_EQ(size.x, boldExtent.cx + 2);
  EXPECT_EQ(size.y, boldExtent.cy + 2);
  EXPECT_EQ(FontOf(label->font).lfWeight, FW_NORMAL);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(label->control, WM_GETFONT, 0, 0)), label->font);
  LOGFONTA gone{};
  EXPECT_EQ(GetObjectA(bold, sizeof gone, &gone), 0);
}

TEST_F(ItemsTest, LocalRectIsRelativeToWhereTheControlIs) {
  ADMItemObject* check = Make(kADMCheckBoxType, "Keys", At(30, 40, 50, 20));
  const ADMRect resize{0, 0, 70, 25};
  ADMItemSetLocalRect(check, &resize);
  RECT placed = ChildRect(check->control);
  EXPECT_EQ(placed.left, 30);
  EXPECT_EQ(placed.top, 40);
  EXPECT_EQ(placed.right - placed.left, 70);
  EXPECT_EQ(placed.bottom - placed.top, 25);
  const ADMRect move = At(5, 6, 70, 25);
  ADMItemSetLocalRect(check, &move);
  placed = ChildRect(check->control);
  EXPECT_EQ(placed.left, 35);
  EXPECT_EQ(placed.top, 46);
}

TEST_F(ItemsTest, EnablingRecordsAndReachesTheControl) {
  for (const char* type : {kADMTextStaticType, kADMCheckBoxType, kADMTextEditType}) {
    ADMItemObject* item = Make(type, "x");
    ADMItemEnable(item, 0);
    EXPECT_EQ(item->disabled, 1) << type;
    EXPECT_EQ(ADMItemIsEnabled(item), 0) << type;
    ADMItemEnable(item, 7);
    EXPECT_EQ(item->disabled, 0) << type;
    EXPECT_EQ(ADMItemIsEnabled(item), 1) << type;
  }
}

TEST_F(ItemsTest, CheckStatesReadAsZeroOrOne) {
  for (const char* type : {kADMCheckBoxType, kADMRadioButtonType}) {
    ADMItemObject* item = Make(type, "x");
    ADMItemSetBooleanValue(item, 5);
    EXPECT_EQ(ADMItemGetBooleanValue(item), 1) << type;
    ADMItemSetBooleanValue(item, 0);
    EXPECT_EQ(ADMItemGetBooleanValue(item), 0) << type;
  }
  EXPECT_EQ(ADMItemGetBooleanValue(Make(kADMPushButtonType, "Apply")), 0);
}

TEST_F(ItemsTest, TextIsTheControlsOwn) {
  ADMItemObject* label = Make(kADMTextStaticType, "Repeat Layers");
  char text[64] = {};
  GetWindowTextA(label->control, text, sizeof text);
  EXPECT_STREQ(text, "Repeat Layers");
  ADMItemSetText(label, nullptr);  // ignored
  GetWindowTextA(label->control, text, sizeof text);
  EXPECT_STREQ(text, "Repeat Layers");
}

// Panel mode: a text static stays enabled and shows its state by colour only.
TEST_F(ToolkitTest, PanelTextStaticsStayEnabledAndAreRepainted) {
  const HWND container = MakeHostWindow();
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedPanel(probe, container);
  ASSERT_NE(dialog, nullptr);
  const ADMRect r = At(10, 10, 80, 20);
  ADMItemObject* label = ADMItemCreate(dialog, 1, kADMTextStaticType, &r);
  ADMItemObject* check = ADMItemCreate(dialog, 2, kADMCheckBoxType, &r);
  EXPECT_EQ(GetParent(label->control), container);
  UpdateWindow(container);
  ValidateRect(label->control, nullptr);

  ADMItemEnable(label, 0);
  EXPECT_EQ(label->disabled, 1);
  EXPECT_EQ(ADMItemIsEnabled(label), 1);
  EXPECT_TRUE(GetUpdateRect(label->control, nullptr, FALSE)) << "repaint pending";
  ADMItemEnable(check, 0);
  EXPECT_EQ(ADMItemIsEnabled(check), 0);

  ADMDialogDestroy(dialog);
  DestroyWindow(container);
}
