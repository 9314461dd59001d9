// The Apexfold dialog built in-process on the toolkit, with a host that offers no suites;
// the build every deliverable's dialog passes is dialog_build_test.cpp.
#include <memory>

#include <gtest/gtest.h>

#include "apexfold/main_dlg.h"
#include "test_dlg.h"

using TestDlg = TestDlgOf<MainDlg>;

std::unique_ptr<AssistantDlg> MakeTestDlg(int failingNameCall, int refuseItemsFrom) {
  return std::make_unique<TestDlg>(failingNameCall, refuseItemsFrom);
}

namespace {

class ApexfoldDialog : public DialogTest {};

}  // namespace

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
