// The Apexfold dialog built in-process on the toolkit, with a host that offers no suites.
#include <gtest/gtest.h>

#include "apexfold/main_dlg.h"
#include "test_dlg.h"

namespace {

using TestDlg = TestDlgOf<MainDlg>;

int CountItems(ADMDialogObject* dialog) {
  int count = 0;
  for (ADMItemObject* item = ADMDialogGetNextItem(dialog, nullptr); item; item = ADMDialogGetNextItem(dialog, item)) {
    ++count;
  }
  return count;
}

class ApexfoldDialog : public DialogTest {};

}  // namespace

TEST_F(ApexfoldDialog, InitBuildsEveryItemHidden) {
  TestDlg dlg;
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
    TestDlg dlg(failingCall);
    EXPECT_EQ(dlg.Create(), nullptr) << "failing call " << failingCall;
    EXPECT_EQ(dlg.dialog, nullptr);
  }
}

// A refused item fails the creation as a throw does: no half-built dialog comes up.
TEST_F(ApexfoldDialog, ARefusedItemFailsTheCreation) {
  int count = 0;
  {
    TestDlg whole;
    ASSERT_NE(whole.Create(), nullptr);
    count = CountItems(whole.dialog);
  }
  for (int refused : {0, count / 2, count - 1}) {  // the first, one between, the version label
    TestDlg dlg;
    dlg.RefuseItemsFrom(refused);
    EXPECT_EQ(dlg.Create(), nullptr) << "refused from item " << refused;
    EXPECT_EQ(dlg.dialog, nullptr);
  }
}

TEST_F(ApexfoldDialog, BoxSizeNeverBelowOneMillionth) {
  TestDlg dlg;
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
