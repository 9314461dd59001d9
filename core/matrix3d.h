// A 4 x 4 transform of 3D points: row-major, points as column vectors, translation in
// the last column, the bottom row the projective divisor.
#pragma once

#include <cstdint>

#include "vector3d.h"

enum : int16_t {
  MatrixRigid = 1,     // bottom row (0, 0, 0, 1) and an orthonormal 3 x 3 part
  MatrixIdentity = 2,  // never set without MatrixRigid
};

struct Matrix3D {
  double m[16] = {};
  // A cache of what Classify computes: 0, MatrixRigid, or MatrixRigid | MatrixIdentity.
  // Code that writes m directly leaves it 0 or classifies.
  int16_t flags = 0;

  // The image of a point. Throws VectorInFocusException when a general matrix gives w = 0.
  Vector3D Transform(const Vector3D& point) const;
  // Inverts in place; throws SingularMatrix3DException (the matrix is then left partly
  // eliminated).
  void Invert();
  // An inverted copy; the source is unchanged even when it throws.
  Matrix3D Inverse() const;
  // Recomputes flags from the sixteen values.
  void Classify();
  // The rotation by angle (radians) about axis through the origin, classified. A null
  // axis gives cos(angle) times the identity in the 3 x 3 part.
  static Matrix3D Rotation(const Vector3D& axis, double angle);

  // The identity with v as translation.
  static Matrix3D Translation(const Vector3D& v);
  // this x other: a point is transformed by other first, then by this.
  Matrix3D Multiply(const Matrix3D& other) const;

  // The frame whose columns are u, v x u and v and whose translation
  // is origin, classified: it maps face coordinates to model coordinates.
  static Matrix3D FromAxes(const Vector3D& u, const Vector3D& v, const Vector3D& origin);
};

// A shared identity (flags 3); callers copy it.
const Matrix3D& IdentityMatrix();
