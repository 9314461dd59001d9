// The Apexfold dialog built in-process on the toolkit, with a host that offers no suites.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "adm.h"
#include "host_suites.h"
#include "main_dlg.h"

namespace {

HostError RefuseSuite(const char*, int32_t, const void** suite) {
  *suite = nullptr;
  return kHostErrMissingSuite;
}
HostError ReleaseNothing(const char*, int32_t) { return kHostNoError; }
const BasicSuite kNoSuites = {RefuseSuite, ReleaseNothing};

// A dialog whose tool name cannot be had on one chosen call: the first titles the window,
// the second labels the version after every other item exists.
class NameFailingDlg : public MainDlg {
 public:
  explicit NameFailingDlg(int failingCall) : MainDlg(1), failingCall_(failingCall) { deleteOnDestroy = 0; }
  std::string GetToolName() override {
    if (++calls_ == failingCall_) throw std::runtime_error("no name");
    return MainDlg::GetToolName();
  }

 private:
  int failingCall_;
  int calls_ = 0;
};

int CountItems(ADMDialogObject* dialog) {
  int count = 0;
  for (ADMItemObject* item = ADMDialogGetNextItem(dialog, nullptr); item; item = ADMDialogGetNextItem(dialog, item)) {
    ++count;
  }
  return count;
}

class ApexfoldDialog : public testing::Test {
 protected:
  void SetUp() override { gBasicSuite = &kNoSuites; }
  void TearDown() override { gBasicSuite = nullptr; }
};

}  // namespace

TEST_F(ApexfoldDialog, InitBuildsEveryItemHidden) {
  NameFailingDlg dlg(0);
  ASSERT_NE(dlg.Create(), nullptr);
  EXPECT_EQ(CountItems(dlg.dialog), 62);
  EXPECT_EQ(ADMDialogIsVisible(dlg.dialog), 0);
  ADMRect bounds{};
  ADMDialogGetBoundsRect(dlg.dialog, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 501);
  EXPECT_EQ(bounds.bottom - bounds.top, 425);
}

TEST_F(ApexfoldDialog, InitThatStopsPartWayFailsTheCreation) {
  for (int failingCall : {1, 2}) {
    NameFailingDlg dlg(failingCall);
    EXPECT_EQ(dlg.Create(), nullptr) << "failing call " << failingCall;
    EXPECT_EQ(dlg.dialog, nullptr);
  }
}

TEST_F(ApexfoldDialog, BoxSizeNeverBelowOneMillionth) {
  NameFailingDlg dlg(0);
  ASSERT_NE(dlg.Create(), nullptr);
  ADMItemObject* x = ADMDialogGetItem(dlg.dialog, kItemBoxX);
  ADMItemObject* y = ADMDialogGetItem(dlg.dialog, kItemBoxY);
  ADMItemObject* z = ADMDialogGetItem(dlg.dialog, kItemBoxZ);
  ADMItemSetText(x, "0");  // clamped to the edit's minimum
  ADMItemSetMinFloatValue(y, 0);
  ADMItemSetText(y, "0");  // below the floor
  ADMItemSetText(z, "250.5");
  Vector3D box;
  dlg.GetBoxSize(box);
  EXPECT_EQ(box.x, static_cast<double>(0.1f));
  EXPECT_EQ(box.y, 9.999999974752427e-07);
  EXPECT_EQ(box.z, 250.5);
}
