// The matrix constructors and the product that the layer transform and the face frames use.
#include "matrix3d.h"

Matrix3D Matrix3D::Translation(const Vector3D& v) {
  Matrix3D t = IdentityMatrix();
  t.m[3] = v.x;
  t.m[7] = v.y;
  t.m[11] = v.z;
  // A NaN component is not 0 either: the matrix then is no identity.
  if (!(v.x == 0 && v.y == 0 && v.z == 0)) t.flags = MatrixRigid;
  return t;
}

Matrix3D Matrix3D::Multiply(const Matrix3D& b) const {
  if (flags & MatrixIdentity) return b;
  if (b.flags & MatrixIdentity) return *this;
  Matrix3D product;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      for (int k = 3; k >= 0; --k) sum += m[4 * i + k] * b.m[4 * k + j];
      product.m[4 * i + j] = sum;
    }
  }
  product.flags = (flags & MatrixRigid) && (b.flags & MatrixRigid) ? MatrixRigid : 0;
  return product;
}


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
