/*
 * Finds free places for labels, using a grid of square cells so that a new box is compared only
 * with boxes listed in the cells it touches. PlaceNear tries candidates with Overlaps and records
 * the first free one through Add, so later calls keep clear of it. Overlaps and Add must walk the
 * same cells, which is why both go through ForCells.
 */
#include "label_boxes.h"

#include <algorithm>
#include <cmath>

namespace hostsim {

namespace {

constexpr double kGap = 1;  // boxes keep a pixel apart

// With a right edge at 10, a box starting at 11 is apart and one starting at 10.5 is not.
bool Apart(const LabelBox& a, const LabelBox& b) {
  return a.x + a.width + kGap <= b.x || b.x + b.width + kGap <= a.x || a.y + a.height + kGap <= b.y ||
         b.y + b.height + kGap <= a.y;
}

}  // namespace

double LabelWidth(const std::string& text) {
  double width = 4;  // the box's margins
  for (unsigned char c : text) {
    if (c == ' ') width += 3.6;
    else if (c >= 'A' && c <= 'Z') width += 8.4;
    else if (c >= '0' && c <= '9') width += 7.1;
    else if (c == ',' || c == '.' || c == 'i' || c == 'l' || c == 'j') width += 3.6;
    else if (c == 'm' || c == 'w' || c >= 0x80) width += 9.9;
    else width += 6.9;
  }
  return width;
}

// The gap widens the range to the right and down, so boxes less than a pixel apart share a cell: x
// 40 with width 20 reaches 61, which is columns 0 and 1.
template <typename Visit>
void LabelBoxes::ForCells(const LabelBox& box, Visit visit) const {
  const int64_t c0 = static_cast<int64_t>(std::floor(box.x / kCell));
  const int64_t c1 = static_cast<int64_t>(std::floor((box.x + box.width + kGap) / kCell));
  const int64_t r0 = static_cast<int64_t>(std::floor(box.y / kCell));
  const int64_t r1 = static_cast<int64_t>(std::floor((box.y + box.height + kGap) / kCell));
  for (int64_t c = c0; c <= c1; ++c)
    for (int64_t r = r0; r <= r1; ++r) visit(Key(c, r));
}

bool LabelBoxes::Overlaps(const LabelBox& box) const {
  // Checked before ForCells, whose conversion to int64_t needs a finite value in range.
  if (!std::isfinite(box.x) || !std::isfinite(box.y) || std::fabs(box.x) > 1e7 || std::fabs(box.y) > 1e7)
    return true;  // off any page: never placed
  bool overlaps = false;
  ForCells(box, [&](int64_t key) {
    auto it = cells_.find(key);
    if (it == cells_.end()) return;
    // Should two cells share a key, that only adds boxes to compare, as Apart decides.
    for (size_t i : it->second) overlaps = overlaps || !Apart(box, boxes_[i]);
  });
  return overlaps;
}

void LabelBoxes::Add(const LabelBox& box) {
  const size_t index = boxes_.size();
  boxes_.push_back(box);
  ForCells(box, [&](int64_t key) { cells_[key].push_back(index); });
}

bool LabelBoxes::PlaceNear(double x, double y, double width, LabelBox* placed) {
  const double h = kLabelHeight;
  // At each distance the four sides come before the four corners, so at most 24 boxes are tried.
  for (double d : {4.0, 12.0, 24.0}) {
    const LabelBox tries[] = {
        {x + d, y - h / 2, width, h},         {x - d - width, y - h / 2, width, h},
        {x - width / 2, y - d - h, width, h}, {x - width / 2, y + d, width, h},
        {x + d, y - d - h, width, h},         {x - d - width, y - d - h, width, h},
        {x + d, y + d, width, h},             {x - d - width, y + d, width, h},
    };
    for (const LabelBox& box : tries) {
      if (Overlaps(box)) continue;
      Add(box);
      *placed = box;
      return true;
    }
  }
  return false;
}

}  // namespace hostsim
