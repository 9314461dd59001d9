// What Apply reads of each selected layer. The test tool writes every record's scaled
// width and height into Position y and z, so the written Position shows what was read.
#include "core_session.h"

namespace core_test {
namespace {

class ReadTest : public CoreSession {
 protected:
  // With the composition centre left on, it would be added to Position and the sizes could not be
  // read back directly.
  void OpenUncentred() {
    Open(true);
    host.SetChecked(kItemUseCompCenter, false);
  }
  // The size the core read for the layer.
  std::pair<double, double> ReadSize(LayerHandle layer) const {
    // Element 0 holds the layer's place in the arrangement, so the size starts at element 1.
    const Vec4 p = Position(layer);
    return {p[1], p[2]};
  }
};

// Text and shape layers have no source size of their own. With cropping on they borrow the size of
// the largest selected layer that has one, here 200 x 100, and otherwise they get the 1920 x 1080
// composition.
TEST_F(ReadTest, TextLayersTakeTheLargestLayerOrTheCompositionSize) {
  // Equal areas: the layer with the lower handle, made first, is the largest.
  const LayerHandle wide = host.AddLayer(Av("Wide", 200, 100));
  const LayerHandle tall = host.AddLayer(Av("Tall", 100, 200));
  const LayerHandle text = host.AddLayer(OfType("Text", LayerType::kText));
  const LayerHandle shape = host.AddLayer(OfType("Shape", LayerType::kShape));
  OpenUncentred();

  host.Click(kItemApply);
  EXPECT_EQ(ReadSize(wide), std::make_pair(200.0, 100.0));
  EXPECT_EQ(ReadSize(tall), std::make_pair(100.0, 200.0));
  EXPECT_EQ(ReadSize(text), std::make_pair(200.0, 100.0)) << "cropped to the largest 3D layer";
  EXPECT_EQ(ReadSize(shape), std::make_pair(200.0, 100.0));

  host.SetChecked(kItemCropText, false);
  host.Click(kItemApply);
  EXPECT_EQ(ReadSize(text), std::make_pair(1920.0, 1080.0));

  host.SetChecked(kItemCropText, true);
  // Cropping stays on, but with the text layer alone selected there is no size to borrow, so the
  // composition size is the fallback.
  host.SetSelection({text});
  host.Click(kItemApply);
  EXPECT_EQ(ReadSize(text), std::make_pair(1920.0, 1080.0)) << "no selected layer with a source";
}

// 50000 * 50000 is above 2147483647. A signed 32-bit product would wrap to -1794967296, and the
// 100 x 100 layer would then count as larger.
TEST_F(ReadTest, LargestAreaIsComparedWithoutOverflow) {
  const LayerHandle small = host.AddLayer(Av("Small", 100, 100));
  const LayerHandle huge = host.AddLayer(Av("Huge", 50000, 50000));  // 2.5e9 pixels
  const LayerHandle text = host.AddLayer(OfType("Text", LayerType::kText));
  OpenUncentred();
  host.Click(kItemApply);
  EXPECT_EQ(ReadSize(text), std::make_pair(50000.0, 50000.0));
  EXPECT_EQ(ReadSize(small), std::make_pair(100.0, 100.0));
  EXPECT_EQ(ReadSize(huge), std::make_pair(50000.0, 50000.0));
}

// Scale is a percentage, and the product loses its fraction instead of being rounded: 57% of 100
// comes out just under 57 and reads as 56. A negative scale keeps its sign.
TEST_F(ReadTest, ScaledSizesAreCutTowardZero) {
  struct Case {
    int32_t width;
    double scale;
    double expected;
  } cases[] = {
      {100, 29, 28},  // 0.29 * 100 is 28.999999999999996
      {100, 57, 56},
      {1920, 50, 960},
      {200, -50, -100},  // mirrored
  };
  std::vector<LayerHandle> layers;
  for (const Case& c : cases) {
    LayerSpec spec = Av("L", c.width, 10);
    // Only the horizontal scale varies, so the height stays 10 in every case.
    spec.scale = {c.scale, 100, 100, 0};
    layers.push_back(host.AddLayer(spec));
  }
  OpenUncentred();
  host.Click(kItemApply);
  for (size_t i = 0; i < layers.size(); ++i) {
    EXPECT_EQ(ReadSize(layers[i]).first, cases[i].expected) << cases[i].width << " at " << cases[i].scale;
    EXPECT_EQ(ReadSize(layers[i]).second, 10);
  }
}

// The flat, camera and light layers are selected too, so they are turned away by kind, while the
// last one is left out for not being selected.
TEST_F(ReadTest, OnlySelected3DAVTextAndShapeLayersAreArranged) {
  const LayerHandle av = host.AddLayer(Av("AV"));
  const LayerHandle flat = host.AddLayer(OfType("Flat", LayerType::kAV, false));
  const LayerHandle camera = host.AddLayer(OfType("Camera", LayerType::kCamera));
  const LayerHandle light = host.AddLayer(OfType("Light", LayerType::kLight));
  LayerSpec unselected = Av("Unselected");
  unselected.selected = false;
  const LayerHandle other = host.AddLayer(unselected);
  OpenUncentred();
  host.Click(kItemApply);
  // Place 0 gives x = 0, followed by the 640 x 480 source size.
  EXPECT_EQ(Position(av), (Vec4{0, 640, 480, 0}));
  // A Position still at all zeros shows that the tool never wrote to the layer.
  for (LayerHandle untouched : {flat, camera, light, other}) {
    EXPECT_EQ(Position(untouched), (Vec4{0, 0, 0, 0})) << host.Layer(untouched).name;
  }
}

}  // namespace
}  // namespace core_test
