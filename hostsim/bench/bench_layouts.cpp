#include "bench_layouts.h"

#include "hostapi.h"
#include "common_items.h"

namespace hostsim {

namespace {

BenchLayout Layout(const std::string& name, const std::vector<BenchStep>& steps) {
  BenchLayout layout;
  layout.name = name;
  layout.steps = steps;
  return layout;
}

// Without Layer Suite 10 every copy is made by the host's duplicate command.
BenchLayout CopiesByCommand(BenchLayout layout) {
  layout.name += ", copies made by command";
  layout.withheld = {{kLayerSuiteName, kLayerSuiteVersion10}};
  layout.repeatsOnly = true;
  return layout;
}

BenchLayout InRandomOrder(BenchLayout layout) {
  layout.name += ", random order";
  layout.steps.push_back({items::kRandomOrder, "1"});
  return layout;
}

// Rondaxis items.
constexpr int32_t kBoundingBoxY = 211;
constexpr int32_t kDistributeEvenly = 223;
constexpr int32_t kDontIntersect = 224;
constexpr int32_t kSector = 252;
constexpr int32_t kEquatorOnly = 253;
constexpr int32_t kCreateRing = 261;
constexpr int32_t kRadiusSetByFirst = 283;
// Apexfold and Hoopspread items.
constexpr int32_t kDistributeRandomly = 216;
constexpr int32_t kRandomOrientation = 505;
constexpr int32_t kRotateYZOutward = 506;  // Hoopspread only

BenchStep On(int32_t id) { return {id, "1"}; }

std::vector<BenchLayout> RondaxisLayouts() {
  // A cylinder 100000 high, where thousands of layers find a place.
  const BenchStep tall = {kBoundingBoxY, "100000"};
  BenchLayout whole = Layout("whole cylinder", {tall});
  return {
      whole,
      InRandomOrder(whole),
      CopiesByCommand(whole),
      Layout("sector", {tall, On(kSector)}),
      Layout("equator", {On(kEquatorOnly)}),
      Layout("ring", {On(kEquatorOnly), On(kCreateRing)}),
      Layout("evenly", {tall, On(kDistributeEvenly)}),
      Layout("first layer", {tall, On(kRadiusSetByFirst)}),
      Layout("whole cylinder, don't intersect", {tall, On(kDontIntersect)}),
  };
}

std::vector<BenchLayout> SpreadLayouts(bool hoopspread) {
  BenchLayout stepped = Layout("stepped", {});
  return {
      stepped,
      InRandomOrder(stepped),
      CopiesByCommand(stepped),
      Layout("random", {On(kDistributeRandomly)}),
      Layout("stepped, facing the camera, scaled to fit", {On(items::kTowardsCamera), On(items::kScaleToFit)}),
      hoopspread ? Layout("random, facing outward", {On(kDistributeRandomly), On(kRotateYZOutward)})
                 : Layout("random, random orientation", {On(kDistributeRandomly), On(kRandomOrientation)}),
  };
}

}  // namespace

std::vector<BenchLayout> LayoutsOf(const std::string& tool) {
  if (tool == "Rondaxis") return RondaxisLayouts();
  if (tool == "Apexfold") return SpreadLayouts(false);
  if (tool == "Hoopspread") return SpreadLayouts(true);
  return {};
}

}  // namespace hostsim
