// The simulated host draws layers with a transform of its own; it must put a layer's points
// where the plug-ins' layer transform does, or the pictures would show another layout.
#include <gtest/gtest.h>

#include "layer_pose.h"
#include "layer_record.h"

namespace {

struct Case {
  hostsim::Vec4 orientation;
  hostsim::Vec4 rotation;
};

TEST(HostLayerTransform, AgreesWithThePluginsLayerTransform) {
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},    {{90, 0, 0, 0}, {0, 0, 0, 0}},   {{0, 0, 90, 0}, {0, 0, 0, 0}},
      {{90, 0, 90, 0}, {0, 0, 0, 0}},  {{30, 45, 60, 0}, {0, 0, 0, 0}}, {{-170, 12.5, 300, 0}, {0, 0, 0, 0}},
      {{0, 0, 0, 0}, {30, 45, 60, 0}},  // the plug-ins read X/Y/Z Rotation into their orientation
  };
  const hostsim::Vec4 position{960, -540, 250, 0};
  const double offsets[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-320, 240, 0}, {17.25, -3.5, 0}};
  for (const Case& c : cases) {
    hostsim::LayerPose pose;
    pose.width = 640;
    pose.height = 480;
    pose.anchor = {320, 240, 0, 0};  // the layer's centre, where the plug-ins' layer plane is centred
    pose.position = position;
    pose.orientation = c.orientation;
    pose.rotation = c.rotation;
    hostsim::LayerTransform host(pose);
    LayerRecord record;
    record.position.x = position[0], record.position.y = position[1], record.position.z = position[2];
    record.orientation.x = c.orientation[0] + c.rotation[0];
    record.orientation.y = c.orientation[1] + c.rotation[1];
    record.orientation.z = c.orientation[2] + c.rotation[2];
    record.UpdateTransform();
    for (const auto& d : offsets) {
      hostsim::Point3 shown = host.Map({320 + d[0], 240 + d[1], d[2]});
      Vector3D placed = record.transform.Transform({d[0], d[1], d[2]});
      SCOPED_TRACE(testing::Message() << "orientation " << c.orientation[0] << " " << c.orientation[1] << " "
                                      << c.orientation[2] << ", layer point " << d[0] << " " << d[1]);
      EXPECT_NEAR(shown.x, placed.x, 1e-9);
      EXPECT_NEAR(shown.y, placed.y, 1e-9);
      EXPECT_NEAR(shown.z, placed.z, 1e-9);
    }
  }
}

TEST(HostLayerTransform, ScalesAboutTheAnchorAndKeepsA2DLayerFlat) {
  hostsim::LayerPose pose;
  pose.anchor = {10, 20, 0, 0};
  pose.position = {100, 200, 300, 0};
  pose.scale = {50, 200, 100, 0};
  pose.orientation = {0, 90, 0, 0};
  pose.rotation = {0, 0, 90, 0};
  pose.threeD = false;  // Orientation and X/Y Rotation and z do not apply
  hostsim::Point3 p = hostsim::LayerTransform(pose).Map({14, 20, 0});
  EXPECT_NEAR(p.x, 100, 1e-12);
  EXPECT_NEAR(p.y, 202, 1e-12);  // 4 px across at 50 %, turned 90 degrees about z
  EXPECT_EQ(p.z, 0);
}

}  // namespace
