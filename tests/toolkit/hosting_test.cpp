// Creating dialogs in a floating window or a host panel, placing and titling them, and the
// host suites the toolkit keeps.
#include <string>

#include "dialog_internal.h"
#include "fake_host.h"
#include "test_windows.h"

namespace {

class HostingTest : public ToolkitTest {};

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

SIZE ClientSizeOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return {rect.right, rect.bottom};
}

// The window's outer corner and its client size.
void ExpectPlaced(HWND window, LONG left, LONG top, LONG clientWidth, LONG clientHeight) {
  EXPECT_EQ(WindowRectOf(window).left, left);
  EXPECT_EQ(WindowRectOf(window).top, top);
  EXPECT_EQ(ClientSizeOf(window).cx, clientWidth);
  EXPECT_EQ(ClientSizeOf(window).cy, clientHeight);
}

// Where the client area's top-left corner is, relative to the window's outer corner.
POINT ClientOffset(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const RECT outer = WindowRectOf(window);
  return {origin.x - outer.left, origin.y - outer.top};
}

}  // namespace

TEST_F(HostingTest, AFloatingDialogIsMadeHiddenOwnedAndBound) {
  host.mainWindow = HostFrame();
  CreationRecorder recorder;
  DialogProbe probe;
  bool boundDuringInit = false;
  // build runs during init and checks that the window already carries the dialog as its property
  // and already uses the dialog's procedure. The flag starts false, so a build that never ran
  // fails too.
  probe.build = [&](ADMDialogObject* d) {
    boundDuringInit = d->window && GetPropA(d->window, "ZephADMWin") == d &&
                      reinterpret_cast<WNDPROC>(GetWindowLongPtrA(d->window, GWLP_WNDPROC)) ==
                          ADMDialogWindowProc;
  };
  ADMDialogObject* dialog = CreateProbedFloating(probe);
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->window;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(probe.inits, 1);
  EXPECT_TRUE(boundDuringInit);
  EXPECT_EQ(dialog->moduleInstance, GetModuleHandleA(nullptr));
  // The class's own procedure was replaced by the dialog's and is remembered, so that messages can
  // be passed on to it.
  EXPECT_EQ(dialog->previousWindowProc, ADMClassWindowProc);
  EXPECT_EQ(dialog->panelContainer, nullptr);

  const WindowRequest request = recorder.Request(window);
  // An exact match, so WS_VISIBLE is also ruled out: the window is created hidden.
  EXPECT_EQ(request.style, static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
  // The system adds the edge style every captioned window has.
  EXPECT_EQ(request.exStyle & ~static_cast<DWORD>(WS_EX_WINDOWEDGE), 0u);
  EXPECT_EQ(request.x, 0);
  EXPECT_EQ(request.y, 0);
  EXPECT_EQ(request.width, 600);
  EXPECT_EQ(request.height, 400);
  EXPECT_EQ(request.parent, host.mainWindow);
  EXPECT_EQ(request.instance, dialog->moduleInstance);
  EXPECT_EQ(GetWindow(window, GW_OWNER), host.mainWindow);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(host.Held(kUtilitySuiteName), 0) << "the utility suite is given back";
  EXPECT_EQ(host.suiteLog.size(), 2u);

  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  EXPECT_STREQ(className, "ZephADMClass");
  WNDCLASSA windowClass{};
  ASSERT_TRUE(GetClassInfoA(dialog->moduleInstance, "ZephADMClass", &windowClass));
  EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
  EXPECT_EQ(windowClass.lpfnWndProc, ADMClassWindowProc);
  EXPECT_EQ(windowClass.cbClsExtra, 0);
  EXPECT_EQ(windowClass.cbWndExtra, 0);
  EXPECT_EQ(windowClass.hIcon, nullptr);
  EXPECT_EQ(windowClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  EXPECT_EQ(windowClass.lpszMenuName, nullptr);

  ADMDialogDestroy(dialog);
}

TEST_F(HostingTest, WithoutTheUtilitySuiteTheWindowHasNoOwner) {
  // The first pass has a basic suite that refuses the utility suite; the second has no basic suite
  // at all. Both must still give a window.
  for (bool noBasicSuite : {false, true}) {
    // Windows refuses to create a window with an invalid owner, so using this handle would show as
    // a missing window.
    host.mainWindow = reinterpret_cast<HWND>(1);  // never to be used
    host.missingSuites = {kUtilitySuiteName};
    if (noBasicSuite) gBasicSuite = nullptr;
    DialogProbe probe;
    ADMDialogObject* dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->window, nullptr);
    EXPECT_EQ(GetWindow(dialog->window, GW_OWNER), nullptr) << noBasicSuite;
    ADMDialogDestroy(dialog);
  }
}

TEST_F(HostingTest, TheWindowClassIsReusedForLaterDialogs) {
  DialogProbe first;
  ADMDialogObject* dialog = CreateProbedFloating(first);
  ASSERT_NE(dialog, nullptr);
  DialogProbe second;
  // Made while the first dialog is alive, and the third after both are gone. Windows rejects a
  // second registration of a class name in the same module, so creation must accept a class that
  // is already there.
  ADMDialogObject* another = CreateProbedFloating(second);
  ASSERT_NE(another, nullptr);
  ADMDialogDestroy(dialog);
  ADMDialogDestroy(another);
  DialogProbe third;
  ADMDialogObject* again = CreateProbedFloating(third);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->window, nullptr);
  ADMDialogDestroy(again);
}

TEST_F(HostingTest, FloatingDialogsShowHideAndTakeTheirTitle) {
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedFloating(probe);
  ADMDialogShow(dialog, 1);
  EXPECT_EQ(ADMDialogIsVisible(dialog), 1);
  EXPECT_EQ(ADMDialogIsEnabled(dialog), 1);
  // Disabling the window directly shows that the enabled state is read from the window itself, not
  // remembered by the dialog.
  EnableWindow(dialog->window, FALSE);
  EXPECT_EQ(ADMDialogIsEnabled(dialog), 0);
  ADMDialogShow(dialog, 0);
  EXPECT_EQ(ADMDialogIsVisible(dialog), 0);
  ADMDialogSetText(dialog, "Rondaxis");
  char title[64] = {};
  GetWindowTextA(dialog->window, title, sizeof title);
  EXPECT_STREQ(title, "Rondaxis");
  EXPECT_TRUE(host.titles.empty());
  ADMDialogDestroy(dialog);
}

TEST_F(HostingTest, FloatingGeometryIsTheClientArea) {
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedFloating(probe);
  const HWND window = dialog->window;
  // Measured at run time, since the border and caption sizes depend on the system's settings.
  const POINT offset = ClientOffset(window);  // left border; caption and top border

  const ADMRect local{0, 0, 385, 590};
  ADMDialogSetLocalRect(dialog, &local);
  ExpectPlaced(window, 0, 0, 385, 590);

  ADMRect bounds{};
  // Reading gives the client area in screen coordinates. The window's outer corner is at 0, 0, so
  // left and top equal the offset.
  ADMDialogGetBoundsRect(dialog, &bounds);
  EXPECT_EQ(bounds.left, offset.x);
  EXPECT_EQ(bounds.top, offset.y);
  EXPECT_EQ(bounds.right - bounds.left, 385);
  EXPECT_EQ(bounds.bottom - bounds.top, 590);

  // Written back, the same rectangle moves the window by its frame's left and top parts.
  ADMDialogSetBoundsRect(dialog, &bounds);
  ExpectPlaced(window, offset.x, offset.y, 385, 590);

  const ADMRect placed{100, 50, 500, 350};
  // Setting bounds puts the outer corner at left and top and makes the client area right minus
  // left by bottom minus top: 500 - 100 = 400 by 350 - 50 = 300.
  ADMDialogSetBoundsRect(dialog, &placed);
  ExpectPlaced(window, 100, 50, 400, 300);

  const ADMRect moved = At(10, 20, 300, 200);
  // The local rectangle's corner is added to the current position: 100 + 10 = 110 and 50 + 20 =
  // 70. Its size replaces the old one.
  ADMDialogSetLocalRect(dialog, &moved);
  ExpectPlaced(window, 110, 70, 300, 200);
  ADMDialogDestroy(dialog);
}

TEST_F(HostingTest, TheWorkAreaIsTheWholeScreenHere) {
  ADMRect area{};
  // Full-screen values hold only where no taskbar or other docked bar takes space from the primary
  // screen.
  EXPECT_TRUE(ADMGetScreenWorkArea(&area));
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(area.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_FALSE(ADMGetScreenWorkArea(nullptr));
}

TEST_F(HostingTest, APanelDialogIsBoundToItsContainerAndHandedToTheHost) {
  const HWND container = MakeHostWindow();
  PanelFunctions functions{};
  void* refcon = nullptr;
  DialogProbe probe;
  bool boundDuringInit = false;
  // Starts true so that the check fails if build never runs.
  bool handedOutDuringInit = true;
  probe.build = [&](ADMDialogObject* d) {
    boundDuringInit = GetPropA(container, "ZephADMWin") == d &&
                      reinterpret_cast<WNDPROC>(GetWindowLongPtrA(container, GWLP_WNDPROC)) ==
                          ADMDialogWindowProc;
    handedOutDuringInit = refcon != nullptr || functions.snap_sizes != nullptr;
  };
  ADMDialogObject* dialog = CreateProbedPanel(probe, container, &functions, &refcon);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(boundDuringInit);
  EXPECT_FALSE(handedOutDuringInit) << "the host learns of the dialog once init succeeded";
  EXPECT_EQ(refcon, dialog);
  EXPECT_EQ(functions.snap_sizes, ADMPanelSnapSizes);
  EXPECT_EQ(functions.reserved1, nullptr);
  EXPECT_EQ(functions.reserved2, nullptr);
  // The container is the host's window and gets a field of its own, so showing and hiding the
  // dialog leave it alone.
  EXPECT_EQ(dialog->window, nullptr);
  EXPECT_EQ(dialog->panelContainer, container);
  EXPECT_EQ(dialog->panel, TestPanel());
  EXPECT_EQ(dialog->panelSuite, &kFakePanelSuite);
  EXPECT_EQ(dialog->previousWindowProc, HostWindowProc());
  EXPECT_EQ(dialog->moduleInstance, GetModuleHandleA(nullptr));

  // The host shows and hides panels; the toolkit never sees its container as its window.
  EXPECT_EQ(ADMDialogIsVisible(dialog), 0);
  ADMDialogShow(dialog, 0);
  EXPECT_TRUE(IsWindowVisible(container));
  ADMDialogSetText(dialog, "Hoopspread");
  ASSERT_EQ(host.titles.size(), 1u);
  EXPECT_EQ(host.titles[0].first, TestPanel());
  EXPECT_EQ(host.titles[0].second, "Hoopspread");

  ADMDialogDestroy(dialog);
  DestroyWindow(container);
}

TEST_F(HostingTest, APanelWithoutAPanelHandleTakesNoTitle) {
  const HWND container = MakeHostWindow();
  // The panel suite is given but the panel handle is null, so the title has no panel to go to.
  // Null in place of the other arguments does not stop creation either.
  ADMDialogObject* dialog =
      ADMDialogCreateInPanel(nullptr, nullptr, &kFakePanelSuite, nullptr, container, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  ADMDialogSetText(dialog, "Apexfold");
  EXPECT_TRUE(host.titles.empty());
  ADMDialogDestroy(dialog);
  DestroyWindow(container);
}

TEST_F(HostingTest, PanelGeometryLivesInBoundsAndIsTheSnapSize) {
  const HWND container = MakeHostWindow();
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedPanel(probe, container);
  ADMRect bounds{1, 1, 1, 1};
  ADMDialogGetBoundsRect(dialog, &bounds);
  // The four values joined by OR give 0 only if each of them is 0.
  EXPECT_EQ(bounds.left | bounds.top | bounds.right | bounds.bottom, 0);

  const ADMRect local{0, 0, 385, 590};
  ADMDialogSetLocalRect(dialog, &local);
  PanelSize sizes[2] = {{-1, -1}, {-1, -1}};
  // count goes in as the room in sizes and comes out as the number written: 2 becomes 1, and the
  // second element keeps its -1.
  int32_t count = 2;
  EXPECT_EQ(ADMPanelSnapSizes(dialog, sizes, &count), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(sizes[0].width, 385);
  EXPECT_EQ(sizes[0].height, 590);
  EXPECT_EQ(sizes[1].width, -1);

  const ADMRect moved{10, 20, 110, 220};
  // The corner is added to the one in bounds: from 0, 0 this gives 10, 20, and the size becomes
  // 100 by 200.
  ADMDialogSetLocalRect(dialog, &moved);
  ADMDialogGetBoundsRect(dialog, &bounds);
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 20);
  EXPECT_EQ(bounds.right, 110);
  EXPECT_EQ(bounds.bottom, 220);
  const ADMRect offsetAgain{5, 5, 105, 205};
  // A second call adds again: left is 10 + 5 = 15 and top 20 + 5 = 25, so bottom is 25 + 200 =
  // 225.
  ADMDialogSetLocalRect(dialog, &offsetAgain);
  ADMDialogGetBoundsRect(dialog, &bounds);
  EXPECT_EQ(bounds.left, 15);
  EXPECT_EQ(bounds.bottom, 225);
  const ADMRect placed{3, 4, 53, 64};
  ADMDialogSetBoundsRect(dialog, &placed);
  ADMDialogGetBoundsRect(dialog, &bounds);
  EXPECT_EQ(bounds.left, 3);
  EXPECT_EQ(bounds.bottom, 64);

  // Nothing is written without room or without a dialog.
  count = 0;
  EXPECT_EQ(ADMPanelSnapSizes(dialog, sizes, &count), 0);
  EXPECT_EQ(count, 0);
  count = 2;
  sizes[0] = {-1, -1};
  // With no dialog the arguments stay as they were: count remains 2 and is not set to 0.
  EXPECT_EQ(ADMPanelSnapSizes(nullptr, sizes, &count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(sizes[0].width, -1);
  ADMDialogDestroy(dialog);
  DestroyWindow(container);
}

TEST_F(HostingTest, AContainerThatCarriesADialogIsNotBoundTwice) {
  const HWND container = MakeHostWindow();
  DialogProbe firstProbe;
  firstProbe.build = [](ADMDialogObject* d) {
    const ADMRect r = At(10, 10, 80, 24);
    ADMItemCreate(d, 3, kADMPushButtonType, &r);
  };
  ADMDialogObject* first = CreateProbedPanel(firstProbe, container);
  ASSERT_NE(first, nullptr);

  DialogProbe secondProbe;
  // Filled with non-null values first, so that the nulls checked after the refused call were
  // written by it and the host is not left with stale pointers.
  PanelFunctions functions{ADMPanelSnapSizes, &secondProbe, &secondProbe};
  void* refcon = &secondProbe;
  EXPECT_EQ(CreateProbedPanel(secondProbe, container, &functions, &refcon), nullptr);
  EXPECT_EQ(secondProbe.inits, 0);
  EXPECT_EQ(refcon, nullptr);
  EXPECT_EQ(functions.snap_sizes, nullptr);
  EXPECT_EQ(functions.reserved1, nullptr);
  EXPECT_EQ(GetPropA(container, "ZephADMWin"), first);

  // BM_CLICK makes the button send its parent the usual click command. One notification shows that
  // the first dialog's binding still works and was not doubled.
  SendMessageA(ADMDialogGetItem(first, 3)->control, BM_CLICK, 0, 0);
  EXPECT_EQ(firstProbe.notifiedItems.size(), 1u);
  ADMDialogDestroy(first);
  DestroyWindow(container);
}

TEST_F(HostingTest, TheLongLivedSuitesAreAcquiredAndGivenBack) {
  const struct {
    const char* missing;
    bool panel, app;
  } cases[] = {{"", true, true}, {kAppSuiteName, true, false}, {kWorkspacePanelSuiteName, false, true}};
  for (const auto& c : cases) {
    // One fake host serves all three cases, so the log has to start empty for the count below.
    host.suiteLog.clear();
    host.missingSuites = {c.missing};
    ADMAcquireHostSuites();
    EXPECT_EQ(gPanelSuite, c.panel ? &kFakePanelSuite : nullptr) << c.missing;
    EXPECT_EQ(gAppSuite, c.app ? &kFakeAppSuite : nullptr) << c.missing;
    ADMReleaseHostSuites();
    EXPECT_EQ(gPanelSuite, nullptr);
    EXPECT_EQ(gAppSuite, nullptr);
    EXPECT_EQ(host.Held(kWorkspacePanelSuiteName), 0) << c.missing;
    EXPECT_EQ(host.Held(kAppSuiteName), 0) << c.missing;
    // A refused acquire leaves no log line, so each suite held adds two, its acquire and its
    // release: with one suite missing the log has 2 entries, with both present 4.
    const size_t acquired = (c.panel ? 1u : 0u) + (c.app ? 1u : 0u);
    EXPECT_EQ(host.suiteLog.size(), 2 * acquired) << c.missing;
  }
  gBasicSuite = nullptr;
  // With no basic suite there is nobody to ask; the call must return and leave both globals null.
  ADMAcquireHostSuites();
  EXPECT_EQ(gPanelSuite, nullptr);
  EXPECT_EQ(gAppSuite, nullptr);
}

TEST_F(HostingTest, TheSuitesAreReleasedUnderTheirNamesAndVersions) {
  ADMAcquireHostSuites();
  ADMReleaseHostSuites();
  // The whole log is compared, so order counts too: the suites are released in the order they were
  // acquired, each with the version it was acquired with.
  EXPECT_EQ(host.suiteLog,
            (std::vector<std::string>{"+AEGP Workspace Panel Suite/1", "+PF AE App Suite/6",
                                      "-AEGP Workspace Panel Suite/1", "-PF AE App Suite/6"}));
}
