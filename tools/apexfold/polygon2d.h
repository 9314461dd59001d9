// Point-in-polygon in the plane, in single precision: the inclusion tests of the pyramid
// and of its faces decide on float coordinates, so a point within float rounding of a
// boundary counts by its float image.
#pragma once

#include <cstdint>

struct Point2D {
  float x;
  float y;
};

// How a ray from (px, py) towards +x meets the edge from (x1, y1) to (x2, y2).
enum EdgeCrossingCode : int32_t {
  kOnEdge = 0,
  kCrosses = 1,
  kMisses = 2,
};
int32_t EdgeCrossing(float px, float py, float x1, float y1, float x2, float y2);

// Even-odd rule over a closed polygon of count points; the boundary counts as inside.
bool PolygonContains(const Point2D* polygon, int32_t count, const Point2D& point);
