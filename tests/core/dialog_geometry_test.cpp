#include <gtest/gtest.h>

#include "adm.h"
#include "base_dlg.h"

TEST(CenteredBounds, CentresOnTheWorkAreaExtentFromTheScreenOrigin) {
  struct Case {
    const char* what;
    ADMRect workArea;
    ADMRect bounds;
    ADMRect expected;
  } cases[] = {
      {"full-screen work area", {0, 0, 1920, 1040}, {10, 20, 395, 610}, {767, 225, 1152, 815}},
      {"work area off the origin", {100, 40, 2020, 1080}, {0, 0, 385, 590}, {767, 225, 1152, 815}},
      {"taller than the work area", {0, 0, 1920, 1040}, {0, 0, 385, 1100}, {767, 0, 1152, 1100}},
      {"wider than the work area", {0, 0, 300, 1040}, {0, 0, 385, 590}, {0, 225, 385, 815}},
      {"odd difference truncates", {0, 0, 1921, 1041}, {0, 0, 100, 100}, {910, 470, 1010, 570}},
  };
  for (const Case& c : cases) {
    const ADMRect r = CenteredBounds(c.workArea, c.bounds);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.right, c.expected.right) << c.what;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
  }
}
