// Every deliverable in the strict simulated host: its menu item, and its dialog as it
// first comes up over one selected layer, with the items' defaults. The tools' own ids
// are given as numbers: the three tools' id headers cannot all be included in one file.
#include <windows.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_session.h"

namespace {

using hostsim::ItemKind;

struct DefaultItem {
  int32_t id;
  ItemKind kind;
  const char* text;
  bool enabled, checked;
};

struct Deliverable {
  const char* name;
  LONG clientWidth, clientHeight;
  size_t itemsWithAnId;
  std::vector<DefaultItem> items;
};

const Deliverable kDefaults[] = {
    {"Rondaxis",
     385,
     590,
     63,  // the 69 items but the six without an id
     {
         {kItemApply, ItemKind::kPushButton, "Apply", true, false},
         {210, ItemKind::kTextEdit, "1000", true, false},  // Bounding Box X
         {211, ItemKind::kTextEdit, "100", true, false},   // Bounding Box Y
         {283, ItemKind::kCheckBox, "Radius Set by First", true, false},
         {282, ItemKind::kTextEdit, "4", false, false},    // the first layers' count
         {265, ItemKind::kTextEdit, "200", false, false},  // the Scale Layer to target
         {271, ItemKind::kRadioButton, "Outward", true, true},
         {243, ItemKind::kRadioButton, "Front", true, true},
         {251, ItemKind::kRadioButton, "Whole Cylinder", true, true},
         {255, ItemKind::kCheckBox, "Front", false, true},  // a Sector side
         {261, ItemKind::kCheckBox, "Create Ring With Layers", false, false},
         {kItemReverseOrder, ItemKind::kCheckBox, "Reverse Layer Order", true, false},
         {kItemRandomOrder, ItemKind::kCheckBox, "Random Order", true, false},
         {kItemUseCompCenter, ItemKind::kCheckBox, "Use Comp Center", true, true},
         {kItemRepeatCount, ItemKind::kTextEdit, "1", false, false},
         {kItemCropText, ItemKind::kCheckBox, "Crop Text Layers To Size Of Other 3D Layers", true, true},
         {kItemVersionLabel, ItemKind::kTextStatic, "Rondaxis v1.4.1          ", true, false},
     }},
    {"Apexfold",
     501,
     425,
     57,  // the 62 items but the five without an id
     {
         {kItemApply, ItemKind::kPushButton, "Apply", true, false},
         {210, ItemKind::kTextEdit, "1000", true, false},  // Bounding Box X
         {kItemStartZ, ItemKind::kTextEdit, "0", true, false},
         {220, ItemKind::kTextEdit, "50", true, false},    // X min
         {234, ItemKind::kTextEdit, "0", true, false},     // Z increment
         {264, ItemKind::kTextEdit, "100", false, false},  // the Scale Layer to target
         {kItemRepeatCount, ItemKind::kTextEdit, "1", false, false},
         {kItemOrientationNone, ItemKind::kRadioButton, "None", true, true},
         {kItemTowardsCamera, ItemKind::kRadioButton, "Towards Camera", false, false},  // no camera
         {kItemPlaneYZ, ItemKind::kRadioButton, "YZ", true, false},
         {kItemCameraPopup, ItemKind::kPopupList, "", false, false},
         {216, ItemKind::kCheckBox, "Distribute Randomly", true, false},
         {kItemReverseOrder, ItemKind::kCheckBox, "Reverse Layers Order", true, false},
         {kItemRandomOrder, ItemKind::kCheckBox, "Random Layer Selection", true, false},
         {263, ItemKind::kCheckBox, "Scale Layer to", true, false},
         {kItemUseCompCenter, ItemKind::kCheckBox, "Use Comp Center", true, true},
         {kItemCropText, ItemKind::kCheckBox, "Crop Text Layers To Size Of Other 3D Layers", true, true},
         {238, ItemKind::kFrame, "Distance", true, false},
         {239, ItemKind::kTextStatic, "X axis", true, false},
         {kItemVersionLabel, ItemKind::kTextStatic, "Apexfold v1.4.1          ", true, false},
     }},
    {"Hoopspread",
     501,
     450,
     62,  // the 67 items but the five without an id
     {
         {kItemApply, ItemKind::kPushButton, "Apply", true, false},
         {210, ItemKind::kTextEdit, "1000", true, false},  // Bounding Box X
         {242, ItemKind::kTextStatic, "From Center", true, false},
         {232, ItemKind::kTextEdit, "360", true, false},  // Distance min
         {238, ItemKind::kFrame, "Distance", true, false},
         {kItemOrientationNone, ItemKind::kRadioButton, "None", true, true},
         {kItemRotateXZ, ItemKind::kRadioButton, "Rotate XZ", true, false},
         {kItemCameraPopup, ItemKind::kPopupList, "", false, false},  // only with Towards Camera
         {264, ItemKind::kTextEdit, "100", false, false},              // the Scale Layer to target
         {kItemUseCompCenter, ItemKind::kCheckBox, "Use Comp Center", true, true},
         {kItemCropText, ItemKind::kCheckBox, "Crop Text Layers To Size Of Other 3D Layers", true, true},
         {kItemVersionLabel, ItemKind::kTextStatic, "Hoopspread v1.4.1          ", true, false},
     }},
};

void PrintTo(const Deliverable& d, std::ostream* os) { *os << d.name; }

class DefaultsTest : public PluginSession, public testing::WithParamInterface<Deliverable> {
 protected:
  DefaultsTest() : PluginSession(std::string(GetParam().name) + ".dll") {}
};

TEST_P(DefaultsTest, MenuItemAndDialogComeUpWithTheDefaults) {
  const Deliverable& d = GetParam();
  host.AddLayer(AvLayer("A", 100, 100));
  Open();
  ASSERT_TRUE(host.Menu());
  EXPECT_EQ(host.Menu()->text, d.name);
  EXPECT_EQ(host.Menu()->menu, kToolMenu);
  char title[64] = {};
  GetWindowTextA(host.DialogWindow(), title, sizeof title);
  EXPECT_STREQ(title, d.name);
  RECT client = {};
  GetClientRect(host.DialogWindow(), &client);
  EXPECT_EQ(client.right, d.clientWidth);
  EXPECT_EQ(client.bottom, d.clientHeight);
  EXPECT_EQ(host.Items().size(), d.itemsWithAnId);
  for (const DefaultItem& expected : d.items) {
    SCOPED_TRACE(expected.id);
    const hostsim::ItemInfo item = host.Item(expected.id);
    EXPECT_EQ(item.kind, expected.kind);
    EXPECT_EQ(item.text, expected.text);
    EXPECT_EQ(item.enabled, expected.enabled);
    EXPECT_EQ(item.checked, expected.checked);
  }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, DefaultsTest, testing::ValuesIn(kDefaults),
                         [](const testing::TestParamInfo<Deliverable>& info) { return std::string(info.param.name); });

}  // namespace
