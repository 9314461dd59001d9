/*
 * Works out which volume a tool's layout filled, from the dialog's items and, for two Rondaxis
 * shapes, from the layers as they were placed. ReadVolume takes the tool's name from the version
 * label, sets the base centre and passes both on to RondaxisVolume or BoxToolVolume, which shift
 * the centre and set kind, size and description. ToolDialog answers their questions by role, with
 * the table translating a role into the tool's item id, limits and default.
 */
#include "tool_volume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hostsim {

namespace {

constexpr float kFar = 10000000.0f;
// The edits' own minimum of 0.1 is larger, so this floor takes effect only when a box item is
// missing and reads 0.
constexpr double kBoxFloor = 9.999999974752427e-07;  // the volume tools' least box size

using R = VolumeRole;

}  // namespace

// Rows are found by tool and role together, because the tools share ids but not always defaults:
// 211 is the height in all three, yet starts at 100 in Rondaxis and at 1000 in the others.
const std::vector<VolumeItem> kVolumeItems = {
    {"Rondaxis", R::kBoxX, 210, true, 0.1f, kFar, 1000},
    {"Rondaxis", R::kBoxY, 211, true, 0.1f, kFar, 100},
    {"Rondaxis", R::kBoxZ, 212, true, 0.1f, kFar, 1000},
    {"Rondaxis", R::kCentreX, 220, true, -kFar, kFar, 0},
    {"Rondaxis", R::kCentreY, 221, true, -kFar, kFar, 0},
    {"Rondaxis", R::kCentreZ, 222, true, -kFar, kFar, 0},
    {"Rondaxis", R::kUseCompCenter, 522, false, 0, 0, 1},
    {"Rondaxis", R::kEquatorOnly, 253, false, 0, 0, 0},
    {"Rondaxis", R::kCreateRing, 261, false, 0, 0, 0},
    {"Rondaxis", R::kRadiusSetByFirst, 283, false, 0, 0, 0},
    {"Rondaxis", R::kDistributeEvenly, 223, false, 0, 0, 0},
    {"Apexfold", R::kBoxX, 210, true, 0.1f, kFar, 1000},
    {"Apexfold", R::kBoxY, 211, true, 0.1f, kFar, 1000},
    {"Apexfold", R::kBoxZ, 212, true, 0.1f, kFar, 1000},
    {"Apexfold", R::kStartX, 515, true, -kFar, kFar, 0},
    {"Apexfold", R::kStartY, 516, true, -kFar, kFar, 0},
    {"Apexfold", R::kStartZ, 517, true, -kFar, kFar, 0},
    {"Apexfold", R::kUseCompCenter, 522, false, 0, 0, 1},
    {"Hoopspread", R::kBoxX, 210, true, 0.1f, kFar, 1000},
    {"Hoopspread", R::kBoxY, 211, true, 0.1f, kFar, 1000},
    {"Hoopspread", R::kBoxZ, 212, true, 0.1f, kFar, 1000},
    {"Hoopspread", R::kStartX, 515, true, -kFar, kFar, 0},
    {"Hoopspread", R::kStartY, 516, true, -kFar, kFar, 0},
    {"Hoopspread", R::kStartZ, 517, true, -kFar, kFar, 0},
    {"Hoopspread", R::kUseCompCenter, 522, false, 0, 0, 1},
};

namespace {

// The dialog's items as the tool reads them at Apply.
class ToolDialog {
 public:
  ToolDialog(const std::string& tool, const std::vector<ListedItem>& items) : tool_(tool), items_(items) {}

  // The text decides, by its leading number: for a box edit "12abc" reads 12, "0" is raised to
  // 0.1, and "abc" or an empty text gives the row's default.
  double Number(VolumeRole role) const {
    const VolumeItem* row = Row(role);
    if (!row) return 0;
    const ItemInfo* item = Find(row->id);
    if (!item) return 0;  // a missing item reads 0
    char* end = nullptr;
    const double parsed = std::strtod(item->text.c_str(), &end);
    // NaN has to be caught here: it compares false with both limits and would slip through the
    // clamp below.
    if (item->text.empty() || end == item->text.c_str() || std::isnan(parsed)) return row->value;
    const float x = static_cast<float>(parsed);
    return x > row->maximum ? row->maximum : (x < row->minimum ? row->minimum : x);
  }
  bool Checked(VolumeRole role) const {
    const VolumeItem* row = Row(role);
    const ItemInfo* item = row ? Find(row->id) : nullptr;
    return item && item->checked;
  }

 private:
  // Null when the tool has no such role, or is unknown; Number then gives 0 and Checked false.
  const VolumeItem* Row(VolumeRole role) const {
    for (const VolumeItem& row : kVolumeItems)
      if (tool_ == row.tool && row.role == role) return &row;
    return nullptr;
  }
  // The first item with the id, as the tool's own lookup finds it.
  const ItemInfo* Find(int32_t id) const {
    for (const ListedItem& listed : items_)
      if (listed.item.id == id) return &listed.item;
    return nullptr;
  }

  std::string tool_;
  // A reference, so the list must outlive this object.
  const std::vector<ListedItem>& items_;
};

constexpr int32_t kVersionLabel = 530;

// The first version label decides: its text up to the first blank, or all of it when there is
// none. Without a label the name is empty, no table row matches and the volume stays kNone.
std::string ToolOf(const std::vector<ListedItem>& items) {
  for (const ListedItem& listed : items) {
    if (listed.item.id != kVersionLabel) continue;
    const std::string& text = listed.item.text;
    return text.substr(0, text.find(' '));
  }
  return "";
}

// Formats with fewer than three conversions ignore the surplus values, so callers fill up with 0.
std::string Format(const char* format, double a, double b, double c) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

bool Eligible(const LayerPose& pose) {
  return pose.arranged && pose.threeD && pose.type != LayerType::kCamera && pose.type != LayerType::kLight;
}

// The largest s such that an arranged layer at the height y lies on the ellipse
// x^2 + (z / k)^2 = s^2 about the centre's axis: the size of the ring or circle the tool
// placed layers on at that height. Layers the layout did not reach keep their Position
// (moved by the centre offset) and so are not at that height but by chance.
double LargestRadius(const std::vector<LayerPose>& after, const Point3& centre, double k, double y) {
  double largest = 0;
  for (const LayerPose& pose : after) {
    // The tolerance grows with the height: about 0.00059 at y = 590, and never below 0.000001. The
    // comparison is negated so that a NaN position is skipped too.
    if (!Eligible(pose) || !(std::fabs(pose.position[1] - y) <= 1e-6 * std::max(1.0, std::fabs(y)))) continue;
    const double dx = pose.position[0] - centre.x;
    // Dividing by k squeezes the ellipse into a circle, so one radius serves for both axes.
    const double dz = (pose.position[2] - centre.z) / k;
    const double r = std::sqrt(dx * dx + dz * dz);
    if (std::isfinite(r)) largest = std::max(largest, r);
  }
  return largest;
}

void RondaxisVolume(const ToolDialog& dialog, const std::vector<LayerPose>& after, Volume* v) {
  const double x = dialog.Number(R::kBoxX);
  const double y = dialog.Number(R::kBoxY);
  const double z = dialog.Number(R::kBoxZ);
  // The layout frame has y up and z toward the viewer: Position = (cx + x, -cy - y, -cz - z).
  v->centre.x += dialog.Number(R::kCentreX);
  // Y and z are subtracted because the layout frame points the other way: with the base centre at
  // y = 540, a Cylinder Center of 100 gives 440.
  v->centre.y -= dialog.Number(R::kCentreY);
  v->centre.z -= dialog.Number(R::kCentreZ);
  v->halfHeight = y / 2;
  // This shape is tested before the equator ones, so Equator Only has no effect on it.
  const bool by_first = dialog.Checked(R::kRadiusSetByFirst) && !dialog.Checked(R::kDistributeEvenly);
  const bool equator = dialog.Checked(R::kEquatorOnly);
  if (by_first) {
    v->kind = Volume::kCylinder;
    v->a = v->b = LargestRadius(after, v->centre, 1, v->centre.y + v->halfHeight);  // the first row
    v->description = Format("Rondaxis circle set by the first layer: radius %.1f, height %.1f", v->a, y, 0);
  } else if (equator && dialog.Checked(R::kCreateRing)) {
    v->kind = Volume::kEllipse;
    // For a box 1000 wide and 500 deep k is 0.5. A layer 300 off in x and 200 in z then has the
    // radius sqrt(300^2 + 400^2) = 500, so a = 500, b = 250 and the legend says 1000.0 x 500.0.
    const double k = z / x;
    v->a = LargestRadius(after, v->centre, k, v->centre.y);
    v->b = k * v->a;
    v->description = Format("Rondaxis ring sized by its layers: %.1f x %.1f (X : Z of the box)", 2 * v->a, 2 * v->b, 0);
  } else {
    v->kind = equator ? Volume::kEllipse : Volume::kCylinder;
    v->a = x / 2;
    v->b = z / 2;
    v->description = equator ? Format("Rondaxis equator of the box %.6g x %.6g x %.6g", x, y, z)
                             : Format("Rondaxis cylinder %.6g x %.6g x %.6g", x, y, z);
  }
  // Reached with 0 when no eligible layer lies at the height searched, or when the box width is
  // missing from the dialog.
  if (v->a <= 0) v->kind = Volume::kNone;
}

// Unlike Rondaxis, these tools add their offsets to all three axes with the sign unchanged, and
// the size comes from the box alone.
void BoxToolVolume(const ToolDialog& dialog, bool pyramid, Volume* v) {
  const double x = std::max(dialog.Number(R::kBoxX), kBoxFloor);
  const double y = std::max(dialog.Number(R::kBoxY), kBoxFloor);
  const double z = std::max(dialog.Number(R::kBoxZ), kBoxFloor);
  v->centre.x += dialog.Number(R::kStartX);
  v->centre.y += dialog.Number(R::kStartY);
  v->centre.z += dialog.Number(R::kStartZ);
  v->kind = pyramid ? Volume::kPyramid : Volume::kCylinder;
  v->a = x / 2;
  v->b = z / 2;
  v->halfHeight = y / 2;
  v->description = Format(pyramid ? "Apexfold pyramid in the box %.6g x %.6g x %.6g, apex at +y"
                                  : "Hoopspread cylinder %.6g x %.6g x %.6g",
                          x, y, z);
}

}  // namespace

Volume ReadVolume(const std::vector<ListedItem>& items, int32_t comp_width, int32_t comp_height,
                  const std::vector<LayerPose>& after) {
  Volume volume;
  volume.tool = ToolOf(items);
  const ToolDialog dialog(volume.tool, items);
  // Must come before the tool's own function, which adds its offsets to this centre and may
  // measure layers from it. A 1920 x 1080 composition starts at (960, 540, 0); with the box
  // unchecked the origin stays.
  if (dialog.Checked(R::kUseCompCenter)) volume.centre = {comp_width * 0.5, comp_height * 0.5, 0};
  if (volume.tool == "Rondaxis") RondaxisVolume(dialog, after, &volume);
  else if (volume.tool == "Apexfold") BoxToolVolume(dialog, true, &volume);
  else if (volume.tool == "Hoopspread") BoxToolVolume(dialog, false, &volume);
  if (volume.kind != Volume::kNone) {
    const Point3& c = volume.centre;
    volume.description += Format(", centre (%.1f, %.1f, %.1f)", c.x, c.y, c.z);
  }
  return volume;
}

}  // namespace hostsim
