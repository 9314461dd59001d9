// Scale Layers To Fit: shrinking layers until their corners stay inside the cylinder.
#include <cmath>
#include <list>

#include <gtest/gtest.h>

#include "cylinder_fit.h"

using namespace hoopspread;

namespace {

const Vector3D kCylinder = {100, 100, 100};  // radius 50, caps at +-50

LayerRecord Layer(int32_t width, int32_t height, const Vector3D& position = {0, 0, 0},
                  const Vector3D& orientation = {0, 0, 0}) {
  LayerRecord r;
  r.scaledWidth = width;
  r.scaledHeight = height;
  r.scale = {nullptr, 100, 100, 100, 0};
  r.position = {nullptr, position.x, position.y, position.z, 0};
  r.orientation = {nullptr, orientation.x, orientation.y, orientation.z, 0};
  return r;
}

LayerRecord Fitted(const LayerRecord& record, const Vector3D& size = kCylinder) {
  std::list<LayerRecord> layers = {record};
  ScaleLayersToFit(layers, size);
  return layers.front();
}

}  // namespace

TEST(ScaleLayersToFit, ShrinksUntilTheCornersMeetTheSurface) {
  struct Case {
    const char* name;
    LayerRecord layer;
    double scale;  // of x and y, from 100
    int32_t width, height;
  } cases[] = {
      {"200 x 100 at the centre: halved", Layer(200, 100), 50, 100, 50},
      {"wholly inside: unchanged", Layer(20, 10), 100, 20, 10},
      {"turned upright, the long side along the depth", Layer(200, 100, {0, 0, 0}, {0, 90, 0}), 50, 100, 50},
      {"standing, the long side reaching the caps", Layer(20, 200, {0, 0, 0}, {0, 0, 0}), 50, 10, 100},
      {"centre on the side surface: one pixel on the larger side", Layer(30, 20, {50, 0, 0}), 100.0 / 30, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayerRecord r = Fitted(c.layer);
    EXPECT_NEAR(r.scale.x, c.scale, 1e-12);
    EXPECT_NEAR(r.scale.y, c.scale, 1e-12);
    EXPECT_EQ(r.scale.z, 100);
    EXPECT_EQ(r.scaledWidth, c.width);
    EXPECT_EQ(r.scaledHeight, c.height);
  }
}

TEST(ScaleLayersToFit, SetsTheTransformFromPositionAndOrientation) {
  const LayerRecord r = Fitted(Layer(20, 10, {10, 20, 30}));
  const Vector3D p = r.transform.Transform({0, 0, 0});
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);
  EXPECT_EQ(p.z, 30);
}

// A mirrored layer has a negative size; the one-pixel floor takes the larger magnitude.
TEST(ScaleLayersToFit, MirroredLayersKeepTheirSign) {
  const LayerRecord halved = Fitted(Layer(-200, 100));
  EXPECT_NEAR(halved.scale.x, 50, 1e-12);
  EXPECT_EQ(halved.scaledWidth, -100);
  EXPECT_EQ(halved.scaledHeight, 50);

  const LayerRecord floored = Fitted(Layer(-30, 20, {50, 0, 0}));
  EXPECT_NEAR(floored.scale.x, 100.0 / 30, 1e-12);
  EXPECT_EQ(floored.scaledWidth, -1);
  EXPECT_EQ(floored.scaledHeight, 0);
}

// No finite share exists for a layer without width or height, nor for a layer whose
// values are not numbers: such a record keeps its scale instead of getting NaN.
TEST(ScaleLayersToFit, RecordsWithoutAFiniteShareKeepTheirScale) {
  const LayerRecord cases[] = {
      Layer(0, 0, {50, 0, 0}),
      Layer(0, 100),
      Layer(100, 0, {50, 0, 0}),
      Layer(100, 100, {NAN, 0, 0}),
  };
  for (const LayerRecord& layer : cases) {
    const LayerRecord r = Fitted(layer);
    EXPECT_EQ(r.scale.x, 100);
    EXPECT_EQ(r.scale.y, 100);
    EXPECT_EQ(r.scaledWidth, layer.scaledWidth);
    EXPECT_EQ(r.scaledHeight, layer.scaledHeight);
  }
}
