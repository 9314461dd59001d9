/*
 * Turns a stack of layer poses into one pinhole camera and maps composition points to frame pixels
 * with it. CameraOf takes the first camera layer, lets CameraAxes build its axes and falls back to
 * a default view when position or axes are not finite; ProjectToFrame then measures a point along
 * those axes. The y axis runs downwards, which is why the second axis is down.
 */
#include "view_camera.h"

#include <cmath>

namespace hostsim {

namespace {

constexpr double kNear = 1;  // composition pixels before the camera that it shows

}  // namespace

void CameraAxes(const LayerPose& pose, Point3 axes[3]) {
  const LayerTransform transform(pose);
  const Point3 position{pose.position[0], pose.position[1], pose.position[2]};
  Point3 forward = Unit(Minus({pose.anchor[0], pose.anchor[1], pose.anchor[2]}, position));
  // A zero vector, as when position and anchor point coincide, gives no direction, so the camera
  // looks along +z.
  if (Dot(forward, forward) == 0) forward = {0, 0, 1};
  Point3 right = Unit(Cross({0, 1, 0}, forward));
  // Looking straight up or down makes forward parallel to the y axis and the cross product zero; x
  // then serves as right.
  if (Dot(right, right) == 0) right = {1, 0, 0};
  // This operand order gives down: forward (0, 0, 1) and right (1, 0, 0) yield (0, 1, 0).
  const Point3 down = Cross(forward, right);
  const Point3 look[3] = {right, down, forward};
  for (int i = 0; i < 3; ++i) {
    // The turned unit vector serves as weights of right, down and forward, so the layer's
    // rotations act in the camera's own frame.
    const Point3 local = transform.Turn({i == 0 ? 1.0 : 0, i == 1 ? 1.0 : 0, i == 2 ? 1.0 : 0});
    axes[i] = Plus(Plus(Point3{look[0].x * local.x, look[0].y * local.x, look[0].z * local.x}, look[1], local.y),
                   look[2], local.z);
  }
}

ViewCamera CameraOf(const std::vector<LayerPose>& poses, int32_t width, int32_t height) {
  ViewCamera camera;
  // A width of 1920 gives a zoom of about 2666.7.
  camera.zoom = width * 50.0 / 36.0;
  for (const LayerPose& pose : poses) {
    if (pose.type != LayerType::kCamera) continue;
    camera.name = pose.name;
    camera.position = {pose.position[0], pose.position[1], pose.position[2]};
    CameraAxes(pose, camera.axes);
    if (Finite(camera.position) && Finite(camera.axes[0]) && Finite(camera.axes[1]) && Finite(camera.axes[2]))
      return camera;
    break;  // the topmost camera cannot be placed: the default one
  }
  // The loop may have stored the name of a camera it then gave up on.
  camera.name.clear();
  camera.position = {width / 2.0, height / 2.0, -camera.zoom};
  camera.axes[0] = {1, 0, 0};
  camera.axes[1] = {0, 1, 0};
  camera.axes[2] = {0, 0, 1};
  return camera;
}

bool ProjectToFrame(const ViewCamera& camera, int32_t width, int32_t height, const Point3& world, double* u,
                    double* v) {
  const Point3 d = Minus(world, camera.position);
  const double depth = Dot(d, camera.axes[2]);
  // Negated so that a NaN depth is refused too; u and v are then left unwritten.
  if (!(depth > kNear)) return false;
  *u = width / 2.0 + camera.zoom * Dot(d, camera.axes[0]) / depth;
  *v = height / 2.0 + camera.zoom * Dot(d, camera.axes[1]) / depth;
  return true;
}

}  // namespace hostsim
