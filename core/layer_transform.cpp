#include "layer_record.h"

#include "angles.h"

void LayerRecord::UpdateTransform() {
  static const Vector3D kAxisX{1, 0, 0};
  static const Vector3D kAxisY{0, 1, 0};
  static const Vector3D kAxisZ{0, 0, 1};
  const Matrix3D rz = Matrix3D::Rotation(kAxisZ, orientation.z * kRadiansPerDegree);
  const Matrix3D ry = Matrix3D::Rotation(kAxisY, orientation.y * kRadiansPerDegree);
  const Matrix3D rx = Matrix3D::Rotation(kAxisX, orientation.x * kRadiansPerDegree);
  const Matrix3D t = Matrix3D::Translation({position.x, position.y, position.z});
  // A layer point is turned about z, then y, then x, then moved to the Position.
  transform = t.Multiply(rx).Multiply(ry).Multiply(rz);
}
