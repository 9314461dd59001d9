// The pyramid inscribed in the Bounding Box: apex at the centre of the top face, base the
// whole bottom face, in the layout's model space (origin at the box centre).
#pragma once

#include <cstdint>
#include <vector>

#include "polygon3d.h"
#include "vector3d.h"

// A face as vertex numbers: the four sides (three vertices each) and the base (four).
struct PyramidFace {
  int32_t count;
  int32_t vertex[4];
};

struct Pyramid {
  // 0 the apex (0, +Y/2, 0); 1 to 4 the base corners (-X/2, -Z/2), (-X/2, +Z/2),
  // (+X/2, +Z/2), (+X/2, -Z/2) at y = -Y/2.
  Vector3D vertices[5];

  Pyramid() = default;
  explicit Pyramid(const Vector3D& boxSize);

  // Inside or on the surface, decided on single-precision coordinates.
  bool Contains(const Vector3D& point) const;
  // The face's face.count vertices, in its order.
  void FaceVertices(const PyramidFace& face, Vector3D out[4]) const;
};
// The faces in the order the segment test tries them.
extern const PyramidFace kPyramidFaces[5];

// Where the segment from a to b crosses the surface: 0, 1 or 2. first is written for 1
// and 2, second only for 2. Crossings found by several faces at one point (an edge or a
// vertex) count once.
int32_t IntersectSegmentPyramid(const Pyramid& pyramid, const Vector3D& a, const Vector3D& b, Vector3D& first,
                                Vector3D& second);

// The same as IntersectSegmentPyramid for one pyramid crossed by many segments, each
// face's plane worked out once.
class PyramidCrossings {
 public:
  explicit PyramidCrossings(const Pyramid& pyramid);
  int32_t Intersect(const Vector3D& a, const Vector3D& b, Vector3D& first, Vector3D& second);

 private:
  std::vector<PolygonCrossing> faces_;  // in the order of kPyramidFaces
};
