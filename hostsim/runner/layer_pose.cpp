/*
 * Reads the properties that place each layer and turns them into the transform from layer to
 * composition. ReadPoses copies the host's values into plain LayerPose records; a LayerTransform
 * works out its matrices once, in the constructor, and Map and Turn then only apply them. The
 * matrices multiply column vectors, so the factor multiplied in last acts on a point first.
 */
#include "layer_pose.h"

#include <cmath>

#include "hostapi.h"

namespace hostsim {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

using Matrix3 = double[3][3];

void Identity(Matrix3 m) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[r][c] = r == c ? 1 : 0;
}

// m = m x (the right-handed rotation about one axis by degrees).
void TurnAbout(Matrix3 m, int axis, double degrees) {
  const double a = degrees * kRadiansPerDegree;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const int i = (axis + 1) % 3;
  const int j = (axis + 2) % 3;
  // Only the two columns other than the axis change, and both old values are saved because each
  // new one needs both. By 90 degrees about z, (1, 0, 0) turns to (0, 1, 0).
  for (int r = 0; r < 3; ++r) {
    const double mi = m[r][i];
    const double mj = m[r][j];
    m[r][i] = mi * c + mj * s;
    m[r][j] = mj * c - mi * s;
  }
}

// m = m x Rx x Ry x Rz: a point is turned about z first, then y, then x.
void TurnXYZ(Matrix3 m, double x, double y, double z) {
  TurnAbout(m, 0, x);
  TurnAbout(m, 1, y);
  TurnAbout(m, 2, z);
}

Point3 Times(const Matrix3 m, const Point3& p) {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

}  // namespace

std::vector<LayerPose> ReadPoses(const Host& host) {
  std::vector<LayerPose> poses;
  for (LayerHandle handle : host.Layers()) {
    LayerInfo info = host.Layer(handle);
    LayerPose pose;
    pose.name = info.name;
    pose.type = info.type;
    pose.threeD = info.threeD;
    pose.hasSource = info.hasSource;
    pose.arranged = info.selected || info.duplicateOf != nullptr;
    pose.width = info.sourceWidth;
    pose.height = info.sourceHeight;
    pose.anchor = host.Stream(handle, kStreamAnchorPoint).value;
    pose.position = host.Stream(handle, kStreamPosition).value;
    pose.scale = host.Stream(handle, kStreamScale).value;
    pose.orientation = host.Stream(handle, kStreamOrientation).value;
    // Each rotation stream holds one angle, in element 0.
    pose.rotation = {host.Stream(handle, kStreamRotationX).value[0], host.Stream(handle, kStreamRotationY).value[0],
                     host.Stream(handle, kStreamRotationZ).value[0], 0};
    poses.push_back(pose);
  }
  return poses;
}

LayerTransform::LayerTransform(const LayerPose& pose) {
  Identity(turn_);
  if (pose.threeD) {
    // Orientation is multiplied in first, so a point gets the rotation before it.
    TurnXYZ(turn_, pose.orientation[0], pose.orientation[1], pose.orientation[2]);
    TurnXYZ(turn_, pose.rotation[0], pose.rotation[1], pose.rotation[2]);
  } else {
    TurnAbout(turn_, 2, pose.rotation[2]);
  }
  // Scaling the columns scales along the layer's own axes, before the turn; 100 leaves lengths as
  // they are.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) linear_[r][c] = turn_[r][c] * pose.scale[c] / 100;
  anchor_ = {pose.anchor[0], pose.anchor[1], pose.threeD ? pose.anchor[2] : 0};
  position_ = {pose.position[0], pose.position[1], pose.threeD ? pose.position[2] : 0};
}

Point3 LayerTransform::Map(const Point3& layer_point) const {
  // With scale 200, no turn, anchor (50, 50) and position (960, 540), the point (0, 0) goes to
  // (860, 440).
  Point3 p = Times(linear_, {layer_point.x - anchor_.x, layer_point.y - anchor_.y, layer_point.z - anchor_.z});
  return {p.x + position_.x, p.y + position_.y, p.z + position_.z};
}

Point3 LayerTransform::Turn(const Point3& direction) const { return Times(turn_, direction); }

}  // namespace hostsim
