// Every deliverable's dialog built in-process on the toolkit, with a host that offers no
// suites. Compiled into each deliverable's dialog test, whose MakeTestDlg gives the
// deliverable's dialog; the table's row is the one of the tool that answers.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "test_dlg.h"

namespace {

struct DialogBuild {
  const char* tool;
  std::map<ADMItemKind, int> items;  // how many of each kind
  int32_t width, height;             // of the dialog's bounds
};

const DialogBuild kBuilds[] = {
    {"Rondaxis",
     {{kADMPushButton, 1}, {kADMTextStatic, 21}, {kADMTextEdit, 15}, {kADMCheckBox, 18}, {kADMRadioButton, 9},
      {kADMFrame, 5}},
     385,
     590},
    {"Apexfold",
     {{kADMPushButton, 1}, {kADMTextStatic, 19}, {kADMTextEdit, 17}, {kADMCheckBox, 12}, {kADMRadioButton, 6},
      {kADMPopupList, 1}, {kADMFrame, 6}},
     501,
     425},
    {"Hoopspread",
     {{kADMPushButton, 1}, {kADMTextStatic, 20}, {kADMTextEdit, 17}, {kADMCheckBox, 12}, {kADMRadioButton, 10},
      {kADMPopupList, 1}, {kADMFrame, 6}},
     501,
     450},
};

const DialogBuild* BuildOf(const std::string& tool) {
  for (const DialogBuild& build : kBuilds) {
    if (tool == build.tool) return &build;
  }
  return nullptr;
}

std::map<ADMItemKind, int> CountKinds(ADMDialogObject* dialog) {
  std::map<ADMItemKind, int> kinds;
  for (ADMItemObject* item = ADMDialogGetNextItem(dialog, nullptr); item; item = ADMDialogGetNextItem(dialog, item)) {
    ++kinds[item->kind];
  }
  return kinds;
}

class DialogBuildTest : public DialogTest {};

}  // namespace

TEST_F(DialogBuildTest, InitBuildsEveryItemHidden) {
  const std::unique_ptr<AssistantDlg> dlg = MakeTestDlg(0);
  const DialogBuild* expected = BuildOf(dlg->GetToolName());
  ASSERT_NE(expected, nullptr) << "no row for " << dlg->GetToolName();
  ASSERT_NE(dlg->Create(), nullptr);
  EXPECT_EQ(CountKinds(dlg->dialog), expected->items);
  EXPECT_EQ(ADMDialogIsVisible(dlg->dialog), 0);
  ADMRect bounds{};
  ADMDialogGetBoundsRect(dlg->dialog, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, expected->width);
  EXPECT_EQ(bounds.bottom - bounds.top, expected->height);
}

TEST_F(DialogBuildTest, InitThatStopsPartWayFailsTheCreation) {
  for (int failingCall : {1, 2}) {
    const std::unique_ptr<AssistantDlg> dlg = MakeTestDlg(failingCall);
    EXPECT_EQ(dlg->Create(), nullptr) << "failing call " << failingCall;
    EXPECT_EQ(dlg->dialog, nullptr) << "failing call " << failingCall;
  }
}

// A refused item fails the creation as a throw does: no half-built dialog comes up.
TEST_F(DialogBuildTest, ARefusedItemFailsTheCreation) {
  const DialogBuild* build = BuildOf(MakeTestDlg(0)->GetToolName());
  ASSERT_NE(build, nullptr);
  int count = 0;
  for (const auto& kind : build->items) count += kind.second;
  for (int refused : {0, count / 2, count - 1}) {  // the first, one between, the version label
    const std::unique_ptr<AssistantDlg> dlg = MakeTestDlg(0, refused);
    EXPECT_EQ(dlg->Create(), nullptr) << "refused from item " << refused;
    EXPECT_EQ(dlg->dialog, nullptr) << "refused from item " << refused;
  }
}
