/*
 * Applies, inverts and classifies 4 x 4 transforms, with shortcuts chosen by the cached flags.
 * Classify derives those flags from the entries; Transform and Invert trust them without looking
 * again, so a stale flag gives a wrong result rather than an error. Rotation and IdentityMatrix
 * fill a matrix and classify it before handing it out. A matrix with flags 0 takes the full path:
 * a division by w in Transform, elimination in Invert.
 */
#include "matrix3d.h"

#include <cmath>
#include <utility>

#include "exceptions.h"

namespace {

constexpr double kUnitLow = 0.9999998807907104;   // 1 - 2^-23
constexpr double kUnitHigh = 1.0000001192092896;  // 1 + 2^-23

double& At(double* m, int row, int col) { return m[4 * row + col]; }

void SwapRows(double* m, int a, int b) {
  for (int c = 0; c < 4; ++c) std::swap(At(m, a, c), At(m, b, c));
}

void SwapColumns(double* m, int a, int b) {
  for (int r = 0; r < 4; ++r) std::swap(At(m, r, a), At(m, r, b));
}

// Gauss-Jordan elimination with full pivoting. Ties in the pivot search go to the last
// candidate in scan order, and the first candidate is taken even when it is 0.
void InvertGeneral(double* m) {
  int pivotCount[4] = {0, 0, 0, 0};
  int pivotRow[4];
  int pivotCol[4];
  for (int pass = 0; pass < 4; ++pass) {
    double big = 0;
    int row = -1;
    int col = -1;
    for (int r = 0; r < 4; ++r) {
      if (pivotCount[r] == 1) continue;
      for (int c = 0; c < 4; ++c) {
        if (pivotCount[c] == 0) {
          const double value = std::fabs(At(m, r, c));
          if (value >= big) {
            big = value;
            row = r;
            col = c;
          }
        } else if (pivotCount[c] > 1) {
          throw SingularMatrix3DException();
        }
      }
    }
    // Only NaN entries leave a pass without any candidate.
    if (row < 0) throw SingularMatrix3DException();
    // Marks the column as used. The swap below puts its pivot on the diagonal, so the same index
    // also rules out that row in later passes.
    ++pivotCount[col];
    if (row != col) SwapRows(m, row, col);
    pivotRow[pass] = row;
    pivotCol[pass] = col;
    if (At(m, col, col) == 0) throw SingularMatrix3DException();
    const double inverse = 1.0 / At(m, col, col);
    // The inverse is built in the matrix's own storage: the pivot's place takes the identity's 1
    // before the row is scaled, so a pivot of 4 leaves 0.25 there.
    At(m, col, col) = 1;
    for (int c = 0; c < 4; ++c) At(m, col, c) *= inverse;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = At(m, r, col);
      At(m, r, col) = 0;
      for (int c = 0; c < 4; ++c) At(m, r, c) -= At(m, col, c) * f;
    }
  }
  // Row swaps made during elimination turn into column swaps of the inverse, undone last first.
  for (int pass = 3; pass >= 0; --pass) {
    if (pivotRow[pass] != pivotCol[pass]) SwapColumns(m, pivotRow[pass], pivotCol[pass]);
  }
}

}  // namespace

Vector3D Matrix3D::Transform(const Vector3D& p) const {
  if (flags & MatrixIdentity) return p;
  const double x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
  const double y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
  const double z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
  if (flags & MatrixRigid) return {x, y, z};
  const double w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
  if (w == 0) {
    float entries[16];
    for (int i = 0; i < 16; ++i) entries[i] = static_cast<float>(m[i]);
    throw VectorInFocusException(p, entries, 0);
  }
  return {x / w, y / w, z / w};
}

void Matrix3D::Invert() {
  if (flags & MatrixIdentity) return;
  if (flags & MatrixRigid) {
    // The inverse of a rigid matrix is the transposed rotation, with minus that times the old
    // translation. The translation is done first because it reads the entries before they are
    // swapped: a quarter turn about z with translation (5, 0, 0) gets (0, 5, 0). The result is
    // rigid too, so flags stay.
    const double t0 = m[3], t1 = m[7], t2 = m[11];
    m[3] = -(m[0] * t0 + m[4] * t1 + m[8] * t2);
    m[7] = -(m[1] * t0 + m[5] * t1 + m[9] * t2);
    m[11] = -(m[2] * t0 + m[6] * t1 + m[10] * t2);
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[6], m[9]);
    return;
  }
  InvertGeneral(m);
  flags = 0;
}

Matrix3D Matrix3D::Inverse() const {
  Matrix3D copy = *this;
  copy.Invert();
  return copy;
}

void Matrix3D::Classify() {
  if (!(m[12] == 0 && m[13] == 0 && m[14] == 0 && m[15] == 1)) {
    flags = 0;
    return;
  }
  flags = (m[3] == 0 && m[7] == 0 && m[11] == 0) ? (MatrixRigid | MatrixIdentity) : MatrixRigid;
  for (int r = 2; r >= 0; --r) {
    const double* row = m + 4 * r;
    const double lengthSquared = row[0] * row[0] + row[1] * row[1] + row[2] * row[2];
    // Written as a negated range so that a NaN length fails too.
    if (!(lengthSquared >= kUnitLow && lengthSquared <= kUnitHigh)) {
      flags = 0;
      return;
    }
    for (int q = 0; q < r; ++q) {
      const double* other = m + 4 * q;
      const double dot = row[0] * other[0] + row[1] * other[1] + row[2] * other[2];
      if (!(dot >= -kFloatMinNormal && dot <= kFloatMinNormal)) {
        flags = 0;
        return;
      }
    }
  }
  for (int r = 0; r < 3 && (flags & MatrixIdentity); ++r) {
    for (int c = 0; c < 3; ++c) {
      // Compared exactly, since the identity flag makes Transform return the point untouched.
      if (m[4 * r + c] != (r == c ? 1.0 : 0.0)) {
        flags &= ~MatrixIdentity;
        break;
      }
    }
  }
}

Matrix3D Matrix3D::Rotation(const Vector3D& axis, double angle) {
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  const double t = 1 - c;
  Vector3D u;
  // An axis too short to normalize is left out. At 60 degrees the diagonal is then 0.5 and each
  // row's squared length 0.25, so Classify gives flags 0.
  if (std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z) > kLengthEpsilon) {
    u = axis;
    u.Normalize();
  }
  const double x = u.x, y = u.y, z = u.z;
  Matrix3D r;
  r.m[0] = x * x * t + c;
  r.m[1] = x * y * t - z * s;
  r.m[2] = x * z * t + y * s;
  r.m[4] = x * y * t + z * s;
  r.m[5] = y * y * t + c;
  r.m[6] = y * z * t - x * s;
  r.m[8] = x * z * t - y * s;
  r.m[9] = y * z * t + x * s;
  r.m[10] = z * z * t + c;
  r.m[15] = 1;
  r.Classify();
  return r;
}

const Matrix3D& IdentityMatrix() {
  static Matrix3D identity = [] {
    Matrix3D i;
    i.m[0] = i.m[5] = i.m[10] = i.m[15] = 1;
    i.Classify();
    return i;
  }();
  return identity;
}
