// The composition's layers drawn as SVG in three orthographic views: top (x across, z down
// the page), front (x across, y down, as in the host) and side (z across, y down).
#pragma once

#include <string>
#include <vector>

#include "layer_pose.h"

namespace hostsim {

struct LayoutDrawing {
  int32_t width = 1920;  // the composition
  int32_t height = 1080;
  std::vector<LayerPose> before;  // as they were before the first Apply: drawn faint beneath
  std::vector<LayerPose> after;
};

// Each view is a <g class="view" id="top|front|side"> whose data-scale s and data-origin
// "ox oy" place a point: page = (ox + s * across, oy + s * down). In it each layer after
// the session is one <g class="layer" data-layer="NAME">, with a <circle class="anchor">
// at its Position; a layer whose values are not finite has an empty group. The time taken
// grows with the number of layers alone.
std::string LayoutSvg(const LayoutDrawing& drawing);

}  // namespace hostsim
