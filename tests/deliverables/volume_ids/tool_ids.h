// Each tool's own names for the items the runner reads to draw the volume, and the
// tool's dialog table: compiled one tool a file, since the tools' id names collide.
#pragma once

#include <utility>
#include <vector>

#include "item_spec.h"
#include "tool_volume.h"

struct ToolIds {
  const char* tool;
  const DialogLayout* layout;
  std::vector<std::pair<hostsim::VolumeRole, int32_t>> ids;
};

ToolIds RondaxisIds();
ToolIds ApexfoldIds();
ToolIds HoopspreadIds();
