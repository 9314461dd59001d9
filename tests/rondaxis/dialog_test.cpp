// The Rondaxis dialog built in-process on the toolkit, with a host that offers no suites:
// the build every deliverable's dialog passes, dialog_build_test.cpp.
#include <memory>

#include "rondaxis/main_dlg.h"
#include "test_dlg.h"

using TestDlg = TestDlgOf<MainDlg>;

std::unique_ptr<AssistantDlg> MakeTestDlg(int failingNameCall, int refuseItemsFrom) {
  return std::make_unique<TestDlg>(failingNameCall, refuseItemsFrom);
}
