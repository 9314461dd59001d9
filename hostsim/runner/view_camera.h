// The camera the layout picture's camera view looks through, and where it shows a point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layer_pose.h"

namespace hostsim {

struct ViewCamera {
  std::string name;  // empty for the host's default camera
  Point3 position;
  double zoom = 0;  // the distance at which one composition pixel shows as one frame pixel
  Point3 axes[3];   // right, down and forward, unit vectors in composition coordinates
};

// A camera layer looks from its Position toward its Anchor Point (its point of interest),
// turned further by its Orientation and rotations in its own frame.
void CameraAxes(const LayerPose& pose, Point3 axes[3]);

// The topmost camera layer of the poses (top to bottom); with none, the host's default
// camera: at the frame's centre, in front of it at the zoom's distance, where the frame
// fills the view at z = 0. The host keeps no zoom, so every camera takes the default one,
// a 50 mm lens on a 36 mm film width: the composition's width times 50 / 36.
ViewCamera CameraOf(const std::vector<LayerPose>& poses, int32_t width, int32_t height);

// Where the camera shows a point, in pixels of a frame of width x height (origin at its top
// left); false for a point at or behind the camera.
bool ProjectToFrame(const ViewCamera& camera, int32_t width, int32_t height, const Point3& world, double* u,
                    double* v);

}  // namespace hostsim
