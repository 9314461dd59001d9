// The matrix constructors the layer transform needs beyond the core's math.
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
