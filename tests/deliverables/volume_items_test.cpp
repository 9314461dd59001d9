// The runner's one table of the items it reads to draw a tool's volume, held against each
// tool's own item ids and its dialog table: the same id for the same meaning, the same
// kind, and for an edit the same limits and default.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tool_ids.h"
#include "tool_volume.h"

namespace {

const ItemSpec* FirstWithId(const DialogLayout& layout, int32_t id) {
  for (size_t i = 0; i < layout.itemCount; ++i)
    if (layout.items[i].id == id) return &layout.items[i];
  return nullptr;
}

TEST(VolumeItems, EveryRowAgreesWithTheToolsOwnIdsAndDialog) {
  for (const ToolIds& tool : {RondaxisIds(), ApexfoldIds(), HoopspreadIds()}) {
    SCOPED_TRACE(tool.tool);
    std::set<hostsim::VolumeRole> rows;
    for (const hostsim::VolumeItem& row : hostsim::kVolumeItems) {
      if (std::string(row.tool) != tool.tool) continue;
      SCOPED_TRACE("item " + std::to_string(row.id));
      EXPECT_TRUE(rows.insert(row.role).second) << "one row per meaning";
      auto named = std::find_if(tool.ids.begin(), tool.ids.end(), [&](const auto& id) { return id.first == row.role; });
      ASSERT_NE(named, tool.ids.end()) << "the runner reads an item the tool has no name for";
      EXPECT_EQ(row.id, named->second);
      const ItemSpec* item = FirstWithId(*tool.layout, row.id);
      ASSERT_NE(item, nullptr) << "the tool's dialog has no such item";
      if (row.edit) {
        ASSERT_EQ(item->kind, ItemSpec::Kind::kFloatEdit);
        EXPECT_EQ(row.minimum, item->minimum);
        EXPECT_EQ(row.maximum, item->maximum);
      } else {
        EXPECT_TRUE(item->kind == ItemSpec::Kind::kCheckBox || item->kind == ItemSpec::Kind::kRadioButton);
      }
      EXPECT_EQ(row.value, item->value);
    }
    EXPECT_EQ(rows.size(), tool.ids.size()) << "every item the tool's volume depends on has its row";
  }
}

}  // namespace
