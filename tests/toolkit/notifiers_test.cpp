// Clicks and closing become notifiers; everything else reaches the previous procedure.
#include <string>

#include "fake_host.h"
#include "test_windows.h"

namespace {

// The items of every dialog here: Apply (3), a check box, an edit, a popup and two items
// whose ids do not fit a command's 16 bits.
void BuildItems(ADMDialogObject* dialog) {
  const struct {
    int32_t id;
    const char* type;
  } items[] = {{3, kADMPushButtonType}, {4, kADMCheckBoxType},   {6, kADMTextEditType},
               {7, kADMPopupListType},  {65539, kADMPushButtonType}, {-1, kADMPushButtonType}};
  int32_t y = 10;
  for (const auto& item : items) {
    const ADMRect r = At(10, y, 120, 22);
    ADMItemCreate(dialog, item.id, item.type, &r);
    y += 30;
  }
}

HWND ControlOf(ADMDialogObject* dialog, int32_t id) { return ADMDialogGetItem(dialog, id)->control; }

// A panel dialog on a host container, so that what is passed on can be seen.
class PanelNotifiersTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    container = MakeHostWindow();
    probe.build = BuildItems;
    dialog = CreateProbedPanel(probe, container);
    ASSERT_NE(dialog, nullptr);
    ClearHostMessages();
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    DestroyWindow(container);
    ToolkitTest::TearDown();
  }
  LRESULT Command(WORD id, WORD code, HWND sender) {
    return SendMessageA(container, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(sender));
  }
  int HostCommands() { return CountHostMessages(container, WM_COMMAND); }
  HWND container = nullptr;
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
};

class FloatingNotifiersTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    probe.build = BuildItems;
    dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    ToolkitTest::TearDown();
  }
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
};

}  // namespace

TEST_F(FloatingNotifiersTest, AClickOnApplyGivesOneUserChangedNotifier) {
  SendMessageA(ControlOf(dialog, 3), BM_CLICK, 0, 0);
  ASSERT_EQ(probe.notifiedItems.size(), 1u);
  EXPECT_EQ(probe.notifiedItems[0], ADMDialogGetItem(dialog, 3));
  EXPECT_EQ(probe.notifiedTypes[0], "ADM User Changed Notifier");

  SendMessageA(ControlOf(dialog, 4), BM_CLICK, 0, 0);
  ASSERT_EQ(probe.notifiedItems.size(), 2u);
  EXPECT_EQ(probe.notifiedItems[1], ADMDialogGetItem(dialog, 4));
  EXPECT_EQ(ADMItemGetBooleanValue(ADMDialogGetItem(dialog, 4)), 1) << "the control checked itself";
}

TEST_F(PanelNotifiersTest, AHandledClickStopsAndADefaultRequestPassesItOn) {
  const HWND apply = ControlOf(dialog, 3);
  EXPECT_EQ(Command(3, BN_CLICKED, apply), 0);
  EXPECT_EQ(probe.notifiedItems.size(), 1u);
  EXPECT_EQ(HostCommands(), 0);

  probe.requestDefault = true;
  EXPECT_EQ(Command(3, BN_CLICKED, apply), kHostCommandAnswer);
  EXPECT_EQ(probe.notifiedItems.size(), 2u);
  ASSERT_EQ(HostCommands(), 1);
  const HostMessage& passed = HostMessages().back();
  EXPECT_EQ(passed.wParam, MAKEWPARAM(3, BN_CLICKED));
  EXPECT_EQ(passed.lParam, reinterpret_cast<LPARAM>(apply));

  SendMessageA(apply, BM_CLICK, 0, 0);  // the real click takes the same way
  EXPECT_EQ(probe.notifiedItems.size(), 3u);
  EXPECT_EQ(HostCommands(), 2);
}

TEST_F(PanelNotifiersTest, CommandsThatAreNoItemClickArePassedOnWithoutANotifier) {
  const HWND hostChild = CreateWindowExA(0, "BUTTON", "host's", WS_CHILD, 0, 0, 10, 10, container,
                                         reinterpret_cast<HMENU>(3), nullptr, nullptr);
  const struct {
    const char* what;
    WORD id;
    WORD code;
    HWND sender;
  } cases[] = {
      {"another notification code", 3, BN_DOUBLECLICKED, ControlOf(dialog, 3)},
      {"an id without an item", 99, BN_CLICKED, ControlOf(dialog, 3)},
      {"a menu command", 3, 0, nullptr},
      {"a host child with the same id", 3, BN_CLICKED, hostChild},
      {"an item whose id is above 16 bits", 3, BN_CLICKED, ControlOf(dialog, 65539)},
      {"an item whose id is negative", 0xFFFF, BN_CLICKED, ControlOf(dialog, -1)},
  };
  int passed = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(Command(c.id, c.code, c.sender), kHostCommandAnswer) << c.what;
    EXPECT_EQ(HostCommands(), ++passed) << c.what;
  }
  SendMessageA(ControlOf(dialog, 65539), BM_CLICK, 0, 0);
  SendMessageA(ControlOf(dialog, -1), BM_CLICK, 0, 0);
  EXPECT_TRUE(probe.notifiedItems.empty());
  DestroyWindow(hostChild);
}

TEST_F(PanelNotifiersTest, WithoutANotifyProcedureClicksArePassedOn) {
  ADMDialogSetNotifyProc(dialog, nullptr);
  SendMessageA(ControlOf(dialog, 3), BM_CLICK, 0, 0);
  EXPECT_EQ(HostCommands(), 1);
  EXPECT_TRUE(probe.notifiedItems.empty());
}

TEST_F(PanelNotifiersTest, TypingAndPopupPicksGiveNoNotifier) {
  const HWND edit = ControlOf(dialog, 6);
  SendMessageA(edit, WM_CHAR, '4', 0);
  SendMessageA(edit, WM_CHAR, '2', 0);
  char text[16] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "42");

  ADMListObject* list = ADMItemGetList(ADMDialogGetItem(dialog, 7));
  ADMEntrySetText(ADMListInsertEntry(list, 0), "Whole Cylinder");
  ADMEntrySetText(ADMListInsertEntry(list, 1), "Sector");
  ADMEntrySelect(ADMListIndexEntry(list, 0), 1);
  SendMessageA(ControlOf(dialog, 7), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(ADMEntryGetIndex(ADMListGetActiveEntry(list)), 1) << "the pick happened";

  EXPECT_TRUE(probe.notifiedItems.empty());
  EXPECT_GT(HostCommands(), 0) << "their notifications reached the host";
}

TEST_F(PanelNotifiersTest, ClosingAPanelIsTheHostsBusiness) {
  SendMessageA(container, WM_CLOSE, 0, 0);
  EXPECT_TRUE(probe.notifiedTypes.empty());
  EXPECT_EQ(CountHostMessages(container, WM_CLOSE), 1);
  dialog = nullptr;  // the host's default closing destroyed the container, and the dialog with it
  container = nullptr;
  EXPECT_EQ(probe.destroys, 1);
}

TEST_F(FloatingNotifiersTest, ClosingHidesTheWindowAndKeepsTheDialog) {
  ADMDialogShow(dialog, 1);
  probe.requestDefault = true;  // not consulted: closing never destroys
  EXPECT_EQ(SendMessageA(dialog->window, WM_CLOSE, 0, 0), 0);
  ASSERT_EQ(probe.notifiedTypes.size(), 1u);
  EXPECT_EQ(probe.notifiedTypes[0], "ADM Close Hit Notifier");
  EXPECT_EQ(probe.notifiedItems[0], nullptr);
  EXPECT_EQ(ADMDialogIsVisible(dialog), 0);
  EXPECT_TRUE(IsWindow(dialog->window));
  EXPECT_EQ(ADMItemGetID(ADMDialogGetItem(dialog, 3)), 3);
  EXPECT_EQ(probe.destroys, 0);

  ADMDialogSetNotifyProc(dialog, nullptr);
  SendMessageA(dialog->window, WM_CLOSE, 0, 0);
  EXPECT_EQ(probe.notifiedTypes.size(), 1u);
  EXPECT_TRUE(IsWindow(dialog->window));
}
