#include "polygon2d.h"

#include <algorithm>
#include <utility>

int32_t EdgeCrossing(float px, float py, float x1, float y1, float x2, float y2) {
  float xa = x1, ya = y1, xb = x2, yb = y2;
  if (y1 > y2) {
    std::swap(xa, xb);
    std::swap(ya, yb);
  }
  if (py == ya && py == yb) {
    return (std::min(xa, xb) <= px && px <= std::max(xa, xb)) ? kOnEdge : kMisses;
  }
  // The lower end never counts as a crossing, the upper end does: a ray through a vertex
  // shared by two edges is counted once.
  if (py == ya) return px == xa ? kOnEdge : kMisses;
  if (py == yb) {
    if (px == xb) return kOnEdge;
    return px < xb ? kCrosses : kMisses;
  }
  if (ya < py && py < yb) {
    const float t = (py - ya) * (xb - xa) - (px - xa) * (yb - ya);
    if (t == 0) return kOnEdge;
    return t > 0 ? kCrosses : kMisses;
  }
  return kMisses;
}

bool PolygonContains(const Point2D* polygon, int32_t count, const Point2D& point) {
  int32_t crossings = 0;
  for (int32_t i = count - 1; i >= 0; --i) {
    const Point2D& from = polygon[i];
    const Point2D& to = polygon[i > 0 ? i - 1 : count - 1];
    const int32_t code = EdgeCrossing(point.x, point.y, from.x, from.y, to.x, to.y);
    if (code == kOnEdge) return true;
    if (code == kCrosses) ++crossings;
  }
  return crossings % 2 == 1;
}
