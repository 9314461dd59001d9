// The composition's layers drawn as SVG the way a 3D package shows a scene: three
// orthographic views at one scale (Top above Front sharing x, Right beside Front sharing
// y) and the view through the composition's camera, with the volume the tool filled.
#pragma once

#include <string>
#include <vector>

#include "layer_pose.h"
#include "tool_volume.h"

namespace hostsim {

struct LayoutDrawing {
  int32_t width = 1920;  // the composition
  int32_t height = 1080;
  std::vector<LayerPose> before;  // as they were before the first Apply: drawn faint beneath
  std::vector<LayerPose> after;
  Volume volume;
};

// Each view is a <g class="view" id="top|front|right|camera" data-view="Top|Front|Right|
// Camera"> with data-scale s (page pixels per composition pixel; for the camera view per
// frame pixel) and, for the orthographic views, data-origin "ox oy" and data-axes (across
// and down, e.g. "x -z"): page = (ox + s * across, oy + s * down). In each, every layer
// after the session is one <g class="layer" data-layer="NAME"> holding its outline and a
// <path class="facing"> tick, empty when its values are not finite; over all layers, a
// <circle class="anchor" data-layer="NAME"> marks each one's Position. The volume is a <g class="volume"> whose element of
// class "outline" bounds it in that view. Every label is a <g class="label"> with a
// <rect class="label-box">; no two boxes of a view overlap. The time taken grows with the
// number of layers alone, but for the labels (at most a fixed number of tries each).
std::string LayoutSvg(const LayoutDrawing& drawing);

}  // namespace hostsim
