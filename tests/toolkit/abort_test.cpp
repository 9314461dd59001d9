// What the toolkit refuses to do ends the process; each case runs in a child process.
#include "fake_host.h"
#include "test_windows.h"

namespace {

// With no container the dialog has no window. It is left undestroyed, as each caller's process
// ends.
void CreateItemOfType(const char* typeString) {
  DialogProbe probe;
  ADMDialogObject* dialog = CreateProbedPanel(probe, nullptr);
  const ADMRect r = At(0, 0, 10, 10);
  ADMItemCreate(dialog, 1, typeString, &r);
}

}  // namespace

TEST(ToolkitAbortDeathTest, TypeStringsOutsideTheTableEndTheProcess) {
  for (const char* type : {"ADM Text Edit", "adm text edit type", "ADM Text Edit Type ",
                           "ADM Spin Edit Type", ""}) {
    // The empty pattern matches whatever the child writes, so the death alone is checked.
    EXPECT_DEATH(CreateItemOfType(type), "") << '"' << type << '"';
  }
  EXPECT_DEATH(CreateItemOfType(nullptr), "");
}

TEST(ToolkitAbortDeathTest, UnsupportedCallsEndTheProcess) {
  EXPECT_DEATH(ADMUnsupportedCall(nullptr), "");
  EXPECT_DEATH(ADMUnsupportedDraw(nullptr), "");
}

TEST(ToolkitAbortDeathTest, AKnownTypeStringDoesNotEndTheProcess) {
  // A death test fails when its statement returns, so the exit with code 0 marks that creation
  // came back.
  EXPECT_EXIT(
      {
        CreateItemOfType(kADMPopupMenuType);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}
