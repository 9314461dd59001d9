#include "matrix3d.h"

Matrix3D Matrix3D::FromAxes(const Vector3D& u, const Vector3D& v, const Vector3D& origin) {
  const Vector3D w = Cross(v, u);
  Matrix3D frame;
  const Vector3D* columns[3] = {&u, &w, &v};
  for (int c = 0; c < 3; ++c) {
    frame.m[c] = columns[c]->x;
    frame.m[4 + c] = columns[c]->y;
    frame.m[8 + c] = columns[c]->z;
  }
  frame.m[3] = origin.x;
  frame.m[7] = origin.y;
  frame.m[11] = origin.z;
  frame.m[15] = 1;
  frame.Classify();
  return frame;
}
