// The teardown, whichever way it starts: the destroy procedure runs once on a whole
// dialog, and nothing reaches the record after it is freed.
#include <string>
#include <vector>

#include "dialog_internal.h"
#include "fake_host.h"
#include "test_windows.h"

namespace {

bool IsDeletedFont(HFONT font) {
  LOGFONTA attributes{};
  return GetObjectA(font, sizeof attributes, &attributes) == 0;
}

// Apply (3) and a label (8); the destroy procedure checks that both are still whole.
void BuildItems(ADMDialogObject* dialog) {
  const ADMRect apply = At(10, 10, 80, 24);
  const ADMRect label = At(10, 40, 80, 20);
  ADMItemCreate(dialog, 3, kADMPushButtonType, &apply);
  ADMItemCreate(dialog, 8, kADMTextStaticType, &label);
}

class TeardownTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    probe.build = BuildItems;
    probe.onDestroy = [this](ADMDialogObject* d) {
      const ADMItemObject* apply = ADMDialogGetItem(d, 3);
      wholeAtDestroy = d->beingDestroyed == 1 && apply && IsWindow(apply->control) &&
                       ADMDialogGetItem(d, 8) && (!d->window || IsWindow(d->window));
      ADMDialogDestroy(d);  // what a base class destructor does from here: refused
    };
  }
  // Everything the dialog's items hold, taken before the record goes.
  void Remember(ADMDialogObject* dialog) {
    window = dialog->window;
    apply = ADMDialogGetItem(dialog, 3)->control;
    label = ADMDialogGetItem(dialog, 8)->control;
    applyFont = ADMDialogGetItem(dialog, 3)->font;
  }
  void ExpectTornDownOnce(ADMDialogObject* dialog) {
    EXPECT_EQ(probe.destroys, 1);
    EXPECT_TRUE(wholeAtDestroy);
    EXPECT_FALSE(IsLiveDialog(dialog));
    EXPECT_TRUE(IsDeletedFont(applyFont));
    ADMDialogDestroy(dialog);  // a stale pointer is refused
    EXPECT_EQ(probe.destroys, 1);
  }
  DialogProbe probe;
  bool wholeAtDestroy = false;
  HWND window = nullptr, apply = nullptr, label = nullptr;
  HFONT applyFont = nullptr;
  DestroyCounter destroys;
};

}  // namespace

TEST_F(TeardownTest, DestroyingAFloatingDialogTakesItsWindowAndControls) {
  ADMDialogObject* dialog = CreateProbedFloating(probe);
  ASSERT_NE(dialog, nullptr);
  Remember(dialog);
  ADMDialogDestroy(dialog);
  ExpectTornDownOnce(dialog);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(apply));
  EXPECT_EQ(destroys.Count(window), 1);
}

TEST_F(TeardownTest, AFloatingWindowDestroyedByOthersTearsItsDialogDown) {
  for (bool byOwner : {false, true}) {
    probe.destroys = 0;
    const HWND owner = MakeHiddenTopLevel();
    host.mainWindow = owner;
    ADMDialogObject* dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(GetWindow(dialog->window, GW_OWNER), owner);
    Remember(dialog);
    DestroyWindow(byOwner ? owner : window);
    ExpectTornDownOnce(dialog);
    EXPECT_FALSE(IsWindow(window)) << byOwner;
    EXPECT_EQ(destroys.Count(window), 1) << "the teardown did not destroy the window again";
    if (!byOwner) DestroyWindow(owner);
  }
}

TEST_F(TeardownTest, TheHostDestroyingTheContainerTearsThePanelDialogDown) {
  const HWND container = MakeHostWindow();
  void* refcon = nullptr;
  PanelFunctions functions{};
  ADMDialogObject* dialog = CreateProbedPanel(probe, container, &functions, &refcon);
  ASSERT_NE(dialog, nullptr);
  Remember(dialog);
  ClearHostMessages();
  DestroyWindow(container);
  ExpectTornDownOnce(dialog);
  ASSERT_EQ(CountHostMessages(container, WM_DESTROY), 1);
  EXPECT_EQ(CountHostMessages(container, WM_NCDESTROY), 1);
  for (const HostMessage& m : HostMessages()) {
    if (m.message == WM_DESTROY) {
      EXPECT_TRUE(m.unbound) << "the host's procedure was back first";
    }
  }
  // The host may still call the size callback with the refcon it was given.
  PanelSize size{-1, -1};
  int32_t count = 1;
  EXPECT_EQ(functions.snap_sizes(refcon, &size, &count), 0);
  EXPECT_EQ(size.width, -1);
}

TEST_F(TeardownTest, DestroyingAPanelDialogLeavesTheContainerToItsHost) {
  const HWND container = MakeHostWindow();
  void* refcon = nullptr;
  ADMDialogObject* dialog = CreateProbedPanel(probe, container, nullptr, &refcon);
  ASSERT_NE(dialog, nullptr);
  Remember(dialog);
  ADMDialogDestroy(dialog);
  ExpectTornDownOnce(dialog);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(container, GWLP_WNDPROC)), HostWindowProc());
  EXPECT_EQ(GetPropA(container, "ZephADMWin"), nullptr);
  EXPECT_TRUE(IsWindow(apply)) << "panel controls are the host's to destroy";
  EXPECT_EQ(SendMessageA(apply, WM_GETFONT, 0, 0), 0) << "no control keeps a released font";

  // Later messages reach the host alone.
  ClearHostMessages();
  SendMessageA(apply, BM_CLICK, 0, 0);
  InvalidateRect(container, nullptr, TRUE);
  UpdateWindow(container);
  EXPECT_EQ(CountHostMessages(container, WM_COMMAND), 1);
  EXPECT_EQ(CountHostMessages(container, WM_PAINT), 1);
  EXPECT_TRUE(probe.notifiedItems.empty());
  PanelSize size{-1, -1};
  int32_t count = 1;
  ADMPanelSnapSizes(refcon, &size, &count);
  EXPECT_EQ(size.width, -1);
  DestroyWindow(container);
  EXPECT_EQ(probe.destroys, 1);
}

TEST_F(TeardownTest, AFailedPanelInitLeavesTheHostNothingStale) {
  const HWND container = MakeHostWindow();
  PanelFunctions functions{ADMPanelSnapSizes, &probe, &probe};
  void* refcon = &probe;
  probe.initResult = 1;
  probe.build = [this](ADMDialogObject* d) {
    BuildItems(d);
    Remember(d);
  };
  EXPECT_EQ(CreateProbedPanel(probe, container, &functions, &refcon), nullptr);
  EXPECT_EQ(probe.destroys, 1);
  EXPECT_TRUE(wholeAtDestroy);
  EXPECT_EQ(refcon, nullptr);
  EXPECT_EQ(functions.snap_sizes, nullptr);
  EXPECT_EQ(functions.reserved1, nullptr);
  EXPECT_EQ(functions.reserved2, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(container, GWLP_WNDPROC)), HostWindowProc());
  EXPECT_EQ(GetPropA(container, "ZephADMWin"), nullptr);
  EXPECT_FALSE(IsWindow(apply));
  EXPECT_FALSE(IsWindow(label));
  EXPECT_TRUE(IsDeletedFont(applyFont));
  EXPECT_TRUE(IsWindow(container));

  probe.initResult = 0;  // the host may build the panel again
  probe.build = BuildItems;
  ADMDialogObject* again = CreateProbedPanel(probe, container, &functions, &refcon);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(refcon, again);
  ADMDialogDestroy(again);
  DestroyWindow(container);
}

TEST_F(TeardownTest, AFailedFloatingInitDestroysItsWindow) {
  probe.initResult = 1;
  probe.build = [this](ADMDialogObject* d) {
    BuildItems(d);
    Remember(d);
  };
  EXPECT_EQ(CreateProbedFloating(probe), nullptr);
  EXPECT_EQ(probe.destroys, 1);
  EXPECT_TRUE(wholeAtDestroy);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(destroys.Count(window), 1);
}

TEST_F(TeardownTest, AnInitThatDestroysItsOwnDialogFailsTheCreation) {
  probe.build = [](ADMDialogObject* d) { ADMDialogDestroy(d); };
  probe.onDestroy = nullptr;
  EXPECT_EQ(CreateProbedFloating(probe), nullptr);
  const HWND container = MakeHostWindow();
  void* refcon = &probe;
  EXPECT_EQ(CreateProbedPanel(probe, container, nullptr, &refcon), nullptr);
  EXPECT_EQ(refcon, nullptr);
  EXPECT_EQ(probe.destroys, 2);
  DestroyWindow(container);
}

TEST_F(TeardownTest, TheNotifyProcedureMayDestroyAFloatingDialog) {
  probe.destroyInNotify = true;
  for (UINT message : {WM_COMMAND, WM_CLOSE}) {
    probe.destroys = 0;
    ADMDialogObject* dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    Remember(dialog);
    const WPARAM wParam = message == WM_COMMAND ? MAKEWPARAM(3, BN_CLICKED) : 0;
    const LPARAM lParam = message == WM_COMMAND ? reinterpret_cast<LPARAM>(apply) : 0;
    EXPECT_EQ(SendMessageA(window, message, wParam, lParam), 0) << message;
    ExpectTornDownOnce(dialog);
    EXPECT_FALSE(IsWindow(window)) << message;
  }
  EXPECT_EQ(probe.notifiedTypes,
            (std::vector<std::string>{kADMUserChangedNotifier, kADMCloseHitNotifier}));
}

TEST_F(TeardownTest, TheNotifyProcedureMayDestroyAPanelDialogAndStillPassOn) {
  probe.destroyInNotify = true;
  probe.requestDefault = true;
  const HWND container = MakeHostWindow();
  ADMDialogObject* panel = CreateProbedPanel(probe, container);
  ASSERT_NE(panel, nullptr);
  Remember(panel);
  ClearHostMessages();
  SendMessageA(apply, BM_CLICK, 0, 0);
  EXPECT_EQ(probe.notifiedItems.size(), 1u);
  ExpectTornDownOnce(panel);
  EXPECT_EQ(CountHostMessages(container, WM_COMMAND), 1);
  DestroyWindow(container);
}
