/*
 * Pins the numeric edge cases of the vector, angle and 4x4 matrix helpers: zero and NaN input,
 * cosines outside the acos domain, matrix classification, inversion and the perspective divide.
 * Matrices are sixteen doubles in row order, with the translation at 3, 7 and 11 and the
 * projective row last. The flags describe the entries but do not follow direct writes, so a test
 * that edits entries either calls Classify or sets the flags by hand.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "exceptions.h"
#include "matrix3d.h"
#include "vector3d.h"

namespace {

const double kPi = 3.141592653589793;

// Fills just the diagonal, so it relies on a default Matrix3D starting with zeros elsewhere.
Matrix3D Diagonal(double a, double b, double c, double d) {
  Matrix3D m;
  m.m[0] = a;
  m.m[5] = b;
  m.m[10] = c;
  m.m[15] = d;
  return m;
}

}  // namespace

// A length near zero, or a NaN component, yields the zero vector instead of a division result. {3,
// 0, 4} has length 5 and gives 3/5 and 4/5.
TEST(Vector3D, Normalize) {
  struct Case {
    Vector3D in, out;
  } cases[] = {
      {{0, 0, 1e-13}, {0, 0, 0}},
      {{3, 0, 4}, {0.6, 0, 0.8}},
      {{NAN, 0, 0}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vector3D v = c.in;
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.x, c.out.x);
    EXPECT_DOUBLE_EQ(v.y, c.out.y);
    EXPECT_DOUBLE_EQ(v.z, c.out.z);
  }
}

TEST(Vector3D, AngleTo) {
  EXPECT_EQ(Vector3D({1, 0, 0}).AngleTo({0, 0, 0}), 0);
  EXPECT_EQ(Vector3D({1, 0, 0}).AngleTo({-2, 0, 0}), kPi);
  EXPECT_DOUBLE_EQ(Vector3D({1, 0, 0}).AngleTo({0, 3, 0}), kPi / 2);
  // Parallel vectors whose rounded cosine lands above 1 still give 0.
  EXPECT_EQ(Vector3D({0.1, 0.2, 0.3}).AngleTo({0.3, 0.6, 0.9}), 0);
  // A product of lengths inside the single-precision zero band counts as zero.
  EXPECT_EQ(Vector3D({1e-20, 0, 0}).AngleTo({1e-20, 0, 0}), 0);
}

// Values beyond the domain snap to the nearer end, but NaN must pass through the clamp unchanged.
TEST(SafeAcos, ClampsToDomain) {
  EXPECT_EQ(SafeAcos(1.0000001), 0);
  EXPECT_EQ(SafeAcos(1), 0);
  EXPECT_EQ(SafeAcos(-1), kPi);
  EXPECT_EQ(SafeAcos(-5), kPi);
  EXPECT_DOUBLE_EQ(SafeAcos(0), kPi / 2);
  EXPECT_TRUE(std::isnan(SafeAcos(NAN)));
}

TEST(Matrix3D, IdentityIsSharedAndPassesPointsThrough) {
  const Matrix3D& i = IdentityMatrix();
  EXPECT_EQ(i.flags, MatrixRigid | MatrixIdentity);
  // Both calls return one shared object, so tests that edit an identity first copy it by value.
  EXPECT_EQ(&i, &IdentityMatrix());
  Vector3D p = i.Transform({1.5, -2, 3});
  EXPECT_EQ(p.x, 1.5);
  EXPECT_EQ(p.y, -2);
  EXPECT_EQ(p.z, 3);
}

// Translation keeps a matrix rigid but not identity, while scaling or a non-zero projective entry
// clears both flags. A NaN entry must fail the comparisons as well.
TEST(Matrix3D, ClassifyFlags) {
  Matrix3D translated = IdentityMatrix();
  translated.m[3] = 5;
  translated.Classify();
  EXPECT_EQ(translated.flags, MatrixRigid);

  Matrix3D scaled = Diagonal(2, 1, 1, 1);
  scaled.Classify();
  EXPECT_EQ(scaled.flags, 0);

  Matrix3D projective = IdentityMatrix();
  projective.m[14] = 1;
  projective.Classify();
  EXPECT_EQ(projective.flags, 0);

  Matrix3D swapped;  // a permutation: orthonormal but not the identity
  swapped.m[1] = swapped.m[4] = swapped.m[10] = swapped.m[15] = 1;
  swapped.Classify();
  EXPECT_EQ(swapped.flags, MatrixRigid);

  Matrix3D nan = IdentityMatrix();
  nan.m[15] = NAN;
  nan.Classify();
  EXPECT_EQ(nan.flags, 0);
}

TEST(Matrix3D, RotationAboutZ) {
  Matrix3D r = Matrix3D::Rotation({0, 0, 1}, kPi / 2);
  EXPECT_NE(r.flags & MatrixIdentity, MatrixIdentity);
  // cos(kPi / 2) rounds to about 6e-17 rather than 0, so either classification is accepted here.
  EXPECT_TRUE(r.flags == 0 || r.flags == MatrixRigid);
  Vector3D p = r.Transform({1, 0, 0});
  EXPECT_NEAR(p.x, 0, 1e-15);
  EXPECT_NEAR(p.y, 1, 1e-15);
  EXPECT_NEAR(p.z, 0, 1e-15);
  // The axis is normalised first.
  Matrix3D r2 = Matrix3D::Rotation({0, 0, 7}, kPi / 2);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r2.m[i], r.m[i]);
}

// With a zero axis the axis terms vanish and cos(0.7), about 0.765, is left on the diagonal, so
// the result shrinks points instead of turning them.
TEST(Matrix3D, RotationAboutNullAxisScalesIdentity) {
  const double a = 0.7;
  Matrix3D r = Matrix3D::Rotation({0, 0, 0}, a);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(r.m[4 * row + col], row == col ? std::cos(a) : 0.0);
  EXPECT_EQ(r.m[15], 1);
}

TEST(Matrix3D, TransformThrowsWhenDivisorIsZero) {
  Matrix3D m = IdentityMatrix();
  m.m[14] = 1;
  m.m[15] = 0;
  // The copied flags still claim a rigid identity, which the two edited entries have made untrue.
  m.flags = 0;
  // The divisor is z * 1 + 0, so a point with z = 0 has nothing to divide by.
  EXPECT_THROW(m.Transform({1, 2, 0}), VectorInFocusException);
  Vector3D p = m.Transform({1, 2, 4});  // w = 4
  EXPECT_EQ(p.x, 0.25);
  EXPECT_EQ(p.y, 0.5);
  EXPECT_EQ(p.z, 1);
}

TEST(Matrix3D, GeneralInverse) {
  // Powers of two have exact reciprocals, which allows exact comparison below.
  Matrix3D m = Diagonal(2, 4, 8, 1);
  m.Invert();
  const double expected[16] = {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0.125, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], expected[i]) << i;
  EXPECT_EQ(m.flags, 0);

  // A full matrix with row swaps: M * M^-1 is the identity.
  Matrix3D a;
  const double values[16] = {0, 2, 1, 3, 1, 0, 0, 1, 4, 1, 0, 0, 0, 0, 2, 1};
  for (int i = 0; i < 16; ++i) a.m[i] = values[i];
  Matrix3D inv = a.Inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[4 * r + k] * inv.m[4 * k + c];
      EXPECT_NEAR(sum, r == c ? 1 : 0, 1e-12) << r << "," << c;
    }
}

TEST(Matrix3D, RigidInverseTransposesAndKeepsFlags) {
  Matrix3D m = Matrix3D::Rotation({1, 2, 3}, 0.4);
  m.m[3] = 10;
  m.m[7] = -4;
  m.m[11] = 2;
  // Set by hand so that rounding in the rotation cannot decide which kind of inverse is tested.
  m.flags = MatrixRigid;
  Matrix3D inv = m.Inverse();
  EXPECT_EQ(inv.flags, MatrixRigid);
  Vector3D p = inv.Transform(m.Transform({1, 2, 3}));
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  EXPECT_NEAR(p.z, 3, 1e-12);
}

TEST(Matrix3D, SingularThrowsAndInverseLeavesSource) {
  Matrix3D m;
  // The first two rows are equal, so the determinant is 0.
  const double values[16] = {1, 2, 3, 4, 1, 2, 3, 4, 0, 1, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) m.m[i] = values[i];
  EXPECT_THROW(m.Inverse(), SingularMatrix3DException);
  // A failed Inverse must not have worked on the source in place.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], values[i]);
  EXPECT_THROW(m.Invert(), SingularMatrix3DException);

  Matrix3D nan;
  for (double& v : nan.m) v = NAN;
  EXPECT_THROW(nan.Invert(), SingularMatrix3DException);
}

TEST(Exceptions, EveryOneCarriesTheSameMessage) {
  try {
    throw SingularMatrix3DException();
  } catch (const core::Exception& e) {
    EXPECT_EQ(e.message, "Resource string not implemented");
    // The length check also catches a terminator counted into the string.
    EXPECT_EQ(e.message.size(), 31u);
  }
  const float entries[16] = {};
  VectorInFocusException e({1, 2, 3}, entries, 0);
  EXPECT_EQ(e.message, "Resource string not implemented");
}
