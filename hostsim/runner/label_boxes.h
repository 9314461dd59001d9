// Where the picture's labels go: boxes that never overlap, found near their point.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace hostsim {

struct LabelBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// The width a label's text takes at the pictures' label size (11 px, DejaVu Sans), a
// little generous so that the text stays inside its box.
double LabelWidth(const std::string& text);
constexpr double kLabelHeight = 13;

// The boxes placed in one view so far, in a grid so that a test looks only at neighbours.
class LabelBoxes {
 public:
  bool Overlaps(const LabelBox& box) const;
  void Add(const LabelBox& box);
  // The first of a fixed set of places around (x, y) where a box of the size is free;
  // false when none is.
  bool PlaceNear(double x, double y, double width, LabelBox* placed);

 private:
  static constexpr double kCell = 48;
  int64_t Key(int64_t column, int64_t row) const { return column * 1000003 + row; }
  template <typename Visit>
  void ForCells(const LabelBox& box, Visit visit) const;

  std::vector<LabelBox> boxes_;
  std::unordered_map<int64_t, std::vector<size_t>> cells_;
};

}  // namespace hostsim
