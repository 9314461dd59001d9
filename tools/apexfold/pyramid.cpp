/*
 * Builds the pyramid's five vertices from a box size and answers two questions about it: whether a
 * point is inside, and where a segment crosses the surface. Contains works on two flat outlines,
 * while PyramidCrossings runs the segment through one PolygonCrossing per face.
 */
#include "pyramid.h"

#include <cmath>

#include "polygon2d.h"
#include "polygon3d.h"

// Side {1, 4, 0} winds opposite to the other three, so the normals' signs are not uniform; the
// segment test gives the same hit for either sign.
const PyramidFace kPyramidFaces[5] = {
    {3, {1, 2, 0}}, {3, {2, 3, 0}}, {3, {3, 4, 0}}, {3, {1, 4, 0}}, {4, {1, 2, 3, 4}},
};

Pyramid::Pyramid(const Vector3D& box) {
  const double hx = box.x / 2, hy = box.y / 2, hz = box.z / 2;
  vertices[0] = {0, hy, 0};
  vertices[1] = {-hx, -hy, -hz};
  vertices[2] = {-hx, -hy, hz};
  vertices[3] = {hx, -hy, hz};
  vertices[4] = {hx, -hy, -hz};
}

namespace {

Point2D ZY(const Vector3D& v) { return {static_cast<float>(v.z), static_cast<float>(v.y)}; }
Point2D XY(const Vector3D& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

bool SamePoint(const Vector3D& a, const Vector3D& b) {
  const Vector3D d = a - b;
  return -kLengthEpsilon < d.x && d.x < kLengthEpsilon && -kLengthEpsilon < d.y && d.y < kLengthEpsilon &&
         -kLengthEpsilon < d.z && d.z < kLengthEpsilon;
}

}  // namespace

// For a 2 x 2 x 2 box both outlines are 0.5 wide each way at y = 0, so (0.4, 0, 0.6) fails on z in
// the first test.
bool Pyramid::Contains(const Vector3D& p) const {
  // The apex stands over the centre of the base, so the solid is exactly the points that
  // lie in both of its outlines: seen along x and seen along z.
  const Point2D alongX[3] = {ZY(vertices[1]), ZY(vertices[2]), ZY(vertices[0])};
  if (!PolygonContains(alongX, 3, ZY(p))) return false;
  const Point2D alongZ[3] = {XY(vertices[2]), XY(vertices[3]), XY(vertices[0])};
  return PolygonContains(alongZ, 3, XY(p));
}

void Pyramid::FaceVertices(const PyramidFace& face, Vector3D out[4]) const {
  for (int32_t i = 0; i < face.count; ++i) out[i] = vertices[face.vertex[i]];
}

int32_t IntersectSegmentPyramid(const Pyramid& pyramid, const Vector3D& a, const Vector3D& b, Vector3D& first,
                                Vector3D& second) {
  return PyramidCrossings(pyramid).Intersect(a, b, first, second);
}

PyramidCrossings::PyramidCrossings(const Pyramid& pyramid) {
  faces_.reserve(5);
  for (const PyramidFace& face : kPyramidFaces) {
    Vector3D polygon[4];
    pyramid.FaceVertices(face, polygon);
    faces_.emplace_back(polygon, face.count);
  }
}

int32_t PyramidCrossings::Intersect(const Vector3D& a, const Vector3D& b, Vector3D& first, Vector3D& second) {
  const Segment segment(a, b);
  Vector3D crossings[5];
  int32_t found = 0;
  for (PolygonCrossing& face : faces_) {
    if (face.Intersect(segment, crossings[found])) ++found;
  }
  if (found == 0) return 0;
  first = crossings[0];
  // Results follow face order, not distance from a. A crossing on an edge shared by two sides is
  // found twice and reported as one.
  if (found == 2 && !SamePoint(crossings[0], crossings[1])) {
    second = crossings[1];
    return 2;
  }
  return 1;
}
