#include <cmath>

#include <gtest/gtest.h>

#include "layer_record.h"
#include "matrix3d.h"

namespace {

LayerRecord Record(Vector3D position, Vector3D orientation) {
  LayerRecord r;
  r.position.x = position.x, r.position.y = position.y, r.position.z = position.z;
  r.orientation.x = orientation.x, r.orientation.y = orientation.y, r.orientation.z = orientation.z;
  r.transform = {};
  r.UpdateTransform();
  return r;
}

Matrix3D Scaled(double s) {
  Matrix3D m = IdentityMatrix();
  m.m[0] = m.m[5] = m.m[10] = s;
  m.flags = 0;
  return m;
}

}  // namespace

TEST(MatrixTranslation, Flags) {
  struct Case {
    Vector3D v;
    int16_t flags;
  } cases[] = {
      {{0, 0, 0}, MatrixRigid | MatrixIdentity},
      {{-0.0, 0, 0}, MatrixRigid | MatrixIdentity},
      {{0, 0, 3}, MatrixRigid},
      {{NAN, 0, 0}, MatrixRigid},
  };
  for (const Case& c : cases) EXPECT_EQ(Matrix3D::Translation(c.v).flags, c.flags) << c.v.x << " " << c.v.z;
  const Matrix3D t = Matrix3D::Translation({10, 20, 30});
  EXPECT_EQ(t.m[3], 10);
  EXPECT_EQ(t.m[7], 20);
  EXPECT_EQ(t.m[11], 30);
  EXPECT_EQ(t.m[0], 1);
  EXPECT_EQ(t.m[15], 1);
}

TEST(MatrixMultiply, ProductAndFlags) {
  const Matrix3D a = Matrix3D::Translation({1, 2, 3});
  const Matrix3D b = Scaled(2);
  const Matrix3D ab = a.Multiply(b);
  const Vector3D p = ab.Transform({1, 1, 1});  // scaled first, then moved
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
  EXPECT_EQ(p.z, 5);
  EXPECT_EQ(ab.flags, 0);

  // The identity on either side hands back the other operand, flags included.
  EXPECT_EQ(IdentityMatrix().Multiply(b).flags, 0);
  EXPECT_EQ(b.Multiply(IdentityMatrix()).m[0], 2);

  // Two rigid matrices give a rigid product, never flagged identity, even when it is one.
  const Matrix3D forth = Matrix3D::Translation({5, 0, 0});
  const Matrix3D back = Matrix3D::Translation({-5, 0, 0});
  const Matrix3D none = forth.Multiply(back);
  EXPECT_EQ(none.flags, MatrixRigid);
  EXPECT_EQ(none.m[3], 0);
}

TEST(LayerTransform, Table) {
  struct Case {
    Vector3D position, orientation, point, image;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {3, 4, 5}, {3, 4, 5}},
      {{10, 20, 30}, {0, 0, 0}, {1, 0, 0}, {11, 20, 30}},
      {{0, 0, 0}, {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 0}, {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first, then x
      {{0, 0, 0}, {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{100, 0, 0}, {0, 90, 0}, {1, 0, 0}, {100, 0, -1}},
  };
  for (const Case& c : cases) {
    const Vector3D p = Record(c.position, c.orientation).transform.Transform(c.point);
    EXPECT_NEAR(p.x, c.image.x, 1e-12);
    EXPECT_NEAR(p.y, c.image.y, 1e-12);
    EXPECT_NEAR(p.z, c.image.z, 1e-12);
  }
}

TEST(LayerTransform, Flags) {
  EXPECT_EQ(Record({0, 0, 0}, {0, 0, 0}).transform.flags, MatrixRigid | MatrixIdentity);
  const Matrix3D moved = Record({10, 20, 30}, {0, 0, 0}).transform;
  EXPECT_EQ(moved.flags, MatrixRigid);
  EXPECT_EQ(moved.m[3], 10);
  EXPECT_EQ(moved.m[7], 20);
  EXPECT_EQ(moved.m[11], 30);
  EXPECT_EQ(moved.m[0], 1);
  EXPECT_EQ(moved.m[1], 0);
  // A turned and moved layer: rigid or general by the rounding of the rotation, never identity.
  EXPECT_FALSE(Record({1, 2, 3}, {30, 40, 50}).transform.flags & MatrixIdentity);
}
