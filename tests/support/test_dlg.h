// A deliverable's MainDlg built in-process on the toolkit, for the dialog tests, with a
// host that offers no suites. Each dialog test includes its own tool's main_dlg.h and
// names TestDlgOf<MainDlg>.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "adm.h"
#include "assistant_dlg.h"
#include "host_suites.h"

inline HostError RefuseSuite(const char*, int32_t, const void** suite) {
  *suite = nullptr;
  return kHostErrMissingSuite;
}
inline HostError ReleaseNothing(const char*, int32_t) { return kHostNoError; }
const BasicSuite kNoSuites = {RefuseSuite, ReleaseNothing};

// The dialog with its records and items open to the test, and a tool name that can be made
// to fail on one chosen call: the first titles the window, the second labels the version
// after every other item exists.
template <typename Dlg>
class TestDlgOf : public Dlg {
 public:
  // From the tool's item refuseItemsFrom on (counting from 0; none when negative) the
  // toolkit refuses every item: the slots the dialog has room for are taken before the
  // tool builds its items.
  explicit TestDlgOf(int failingNameCall = 0, int refuseItemsFrom = -1)
      : Dlg(1), failingNameCall_(failingNameCall), refuseFrom_(refuseItemsFrom) {
    this->deleteOnDestroy = 0;
  }
  int32_t Init() override {
    for (int i = refuseFrom_; i >= 0 && i < kADMMaxItems; ++i) {
      ADMItemCreate(this->dialog, 0, kADMTextStaticType, nullptr);
    }
    return Dlg::Init();
  }
  std::string GetToolName() override {
    if (++nameCalls_ == failingNameCall_) throw std::runtime_error("no name");
    return Dlg::GetToolName();
  }
  std::list<LayerRecord>& Layers() { return this->layers; }

  void Check(int32_t id, bool checked) { ADMItemSetBooleanValue(ADMDialogGetItem(this->dialog, id), checked); }
  // Radio buttons set from code do not uncheck their group.
  void ChooseOrientation(int32_t id) {
    for (int32_t radio = kItemPlaneXY; radio <= Dlg::kLastOrientationRadio; ++radio) Check(radio, radio == id);
  }
  void Set(int32_t id, float value) { ADMItemSetFloatValue(ADMDialogGetItem(this->dialog, id), value); }

 private:
  int failingNameCall_;
  int refuseFrom_;
  int nameCalls_ = 0;
};

// The deliverable's TestDlgOf<MainDlg>, for the tests every deliverable's dialog runs:
// each dialog test executable defines it for the MainDlg it links.
std::unique_ptr<AssistantDlg> MakeTestDlg(int failingNameCall, int refuseItemsFrom = -1);

// Installs the host without suites for each test.
class DialogTest : public testing::Test {
 protected:
  void SetUp() override { gBasicSuite = &kNoSuites; }
  void TearDown() override { gBasicSuite = nullptr; }
};
