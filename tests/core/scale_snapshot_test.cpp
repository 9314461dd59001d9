// Scale Layers To Fit: the test tool halves every record's Scale when the option is on,
// so a snapshot that works keeps each layer at half its remembered Scale.
#include "core_session.h"

namespace core_test {
namespace {

class ScaleSnapshotTest : public CoreSession {
 protected:
  LayerHandle AddScaled(const char* name, double scale) {
    LayerSpec spec = Av(name);
    spec.scale = {scale, scale, scale, 0};
    return host.AddLayer(spec);
  }
  double Scale(LayerHandle layer) const { return Value(layer, kStreamScale)[0]; }
  double ReadWidth(LayerHandle layer) const { return Position(layer)[1]; }
};

TEST_F(ScaleSnapshotTest, FittingStartsFromTheRememberedScaleAndUncheckingRestoresIt) {
  const LayerHandle a = AddScaled("A", 80);
  const LayerHandle b = AddScaled("B", 60);
  host.SetSelection({a});
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  host.SetChecked(kItemScaleToFit, true);
  struct Step {
    const char* what;
    std::vector<LayerHandle> selection;
    bool fit;
    double scaleA, scaleB;
    double widthA;  // the scaled width the tool was handed for A
  } steps[] = {
      {"first fit takes the snapshot", {a}, true, 40, 60, 512},
      {"second fit restores first", {a}, true, 40, 60, 512},
      {"third fit as well", {a}, true, 40, 60, 512},
      {"a new layer enters with its current Scale", {a, b}, true, 40, 30, 512},
      {"a deselected layer is forgotten", {b}, true, 40, 30, 512},
      {"and comes back with its Scale of then", {a, b}, true, 20, 30, 256},
      {"unchecked: the remembered Scale is written back", {a, b}, false, 40, 60, 256},
      {"later Applies leave Scale alone", {a, b}, false, 40, 60, 256},
  };
  for (const Step& step : steps) {
    host.SetSelection(step.selection);
    host.SetChecked(kItemScaleToFit, step.fit);
    host.Click(kItemApply);
    EXPECT_EQ(Scale(a), step.scaleA) << step.what;
    EXPECT_EQ(Scale(b), step.scaleB) << step.what;
    if (step.selection.front() == a) {
      EXPECT_EQ(ReadWidth(a), step.widthA) << step.what;
    }
  }
}

TEST_F(ScaleSnapshotTest, AFailedFreshSnapshotChangesNothing) {
  const LayerHandle a = AddScaled("A", 80);
  Open(true);
  host.SetChecked(kItemScaleToFit, true);
  host.Click(kItemApply);
  ASSERT_EQ(Scale(a), 40);
  // The gather lists the selection once (count), Apply once more; the restore's listing fails.
  FailNext(kCollectionSuiteName, kCollectionSuiteVersion, 2, 2);
  host.Click(kItemApply);
  EXPECT_EQ(Scale(a), 20) << "fitted from what was read";
  host.Click(kItemApply);
  EXPECT_EQ(Scale(a), 40) << "the snapshot survived";
}

}  // namespace
}  // namespace core_test
