// The volume a tool filled, read from its dialog as the session left it: where the tool
// puts the volume's centre, its axes and its size, in composition coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialog_view.h"
#include "layer_pose.h"

namespace hostsim {

// What an item of a tool's dialog means to the volume.
enum class VolumeRole {
  kBoxX,             // the size along x (Bounding Box, Cylinder Size)
  kBoxY,             // along y: the height
  kBoxZ,             // along z
  kCentreX,          // Rondaxis's Cylinder Center, in its layout frame (y up, z toward the viewer)
  kCentreY,
  kCentreZ,
  kStartX,           // the Starting Value, added to every Position
  kStartY,
  kStartZ,
  kUseCompCenter,    // adds half the composition's size to every Position
  kEquatorOnly,      // Rondaxis: one row at height 0
  kCreateRing,       // Rondaxis: with Equator Only, a ring sized by the layers
  kRadiusSetByFirst, // Rondaxis: a circle sized by the first layer
  kDistributeEvenly, // Rondaxis: wins over Radius Set by First
};

// One row of the runner's table of the tools' item ids. An edit holds its limits and
// default: a tool reads an edit's text clamped to its limits, and the stored value (the
// default) when the text is no number.
struct VolumeItem {
  const char* tool;  // the tool name, as the version label starts
  VolumeRole role;
  int32_t id;
  bool edit;  // a float edit; otherwise a check box or radio button
  float minimum;
  float maximum;
  float value;  // an edit's default; 1 for a box checked at start
};

extern const std::vector<VolumeItem> kVolumeItems;

struct Volume {
  enum Kind {
    kNone,      // no tool known by its dialog, or nothing to size the volume by
    kCylinder,  // elliptic, axis along y: semi-axes a (x) and b (z), from centre.y +- halfHeight
    kEllipse,   // a flat elliptic ring in the plane y = centre.y
    kPyramid,   // base 2a x 2b at centre.y - halfHeight, apex at centre.y + halfHeight
  };
  Kind kind = kNone;
  std::string tool;
  Point3 centre;
  double a = 0;
  double b = 0;
  double halfHeight = 0;
  std::string description;  // for the legend: what the volume is and what sized it
};

// The tool is the one whose name starts the dialog's version label. Rondaxis's ring and
// its circle set by the first layer take their size from the layers placed on them (the
// ring's at height 0, the circle's first row at the bottom): the arranged layers there
// (selected or copies) give the largest radius, on which the tool put the first of them.
Volume ReadVolume(const std::vector<ListedItem>& items, int32_t comp_width, int32_t comp_height,
                  const std::vector<LayerPose>& after);

}  // namespace hostsim
