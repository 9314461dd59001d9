/*
 * Draws a whole fuzz composition from a seeded random source, describes it and builds it in a
 * host. Drawing touches no host and gives plain data, so a round can be described without being
 * run, and the same seed and round give the same project both times. That rests on the number and
 * order of the draws: one added or moved changes what existing seeds produce. Building comes last
 * and turns the selection's layer indexes into handles.
 */
#include "fuzz_project.h"

#include "hostapi.h"

namespace hostsim {

namespace {

constexpr int kMaxLayers = 50;

// One roll is cut at running totals: 50 in 100 are AV, 15 text, 15 shape, 10 camera and 10 light.
// A roll of 64 is still text, 65 is a shape.
LayerType RandomType(RoundRandom& random) {
  int roll = random.Int(0, 99);
  if (roll < 50) return LayerType::kAV;
  if (roll < 65) return LayerType::kText;
  if (roll < 80) return LayerType::kShape;
  if (roll < 90) return LayerType::kCamera;
  return LayerType::kLight;
}

int32_t RandomSourceSide(RoundRandom& random) {
  // Zero stands twice, so it fills two of the six places to pick from.
  static const std::vector<int32_t> kSides = {0, 0, 1, 2, 16000, 30000};
  return random.Chance(0.25) ? random.Pick(kSides) : random.Int(1, 4000);
}

double RandomScale(RoundRandom& random) {
  static const std::vector<double> kScales = {100, 0, -100, 1e-6, -1e-6, 5000, 50};
  return random.Chance(0.5) ? random.Pick(kScales) : random.Range(-400, 400);
}

Vec4 RandomVector(RoundRandom& random, double extent) {
  // Draws inside braces are evaluated left to right, so a seed gives the same x, y and z with
  // every compiler; function arguments would not promise that.
  return {random.Range(-extent, extent), random.Range(-extent, extent), random.Range(-extent, extent), 0};
}

LayerSpec RandomLayer(RoundRandom& random, int index) {
  LayerSpec spec;
  spec.name = "L" + std::to_string(index);
  spec.type = RandomType(random);
  spec.threeD = random.Chance(0.85);
  if (spec.type == LayerType::kAV) {
    spec.sourceWidth = RandomSourceSide(random);
    spec.sourceHeight = RandomSourceSide(random);
  }
  spec.selected = random.Chance(0.7);
  spec.anchor = random.Chance(0.5) ? Vec4{0, 0, 0, 0} : RandomVector(random, 500);
  spec.position = RandomVector(random, 5000);
  spec.scale = {RandomScale(random), RandomScale(random), RandomScale(random), 0};
  spec.orientation = {random.Range(0, 360), random.Range(0, 360), random.Range(0, 360), 0};
  spec.rotation = random.Chance(0.5) ? Vec4{0, 0, 0, 0} : RandomVector(random, 720);
  return spec;
}

void MaybeWithhold(RoundRandom& random, FuzzProject& project) {
  // Three separate draws, so a round may lack none of these, or several at once.
  if (random.Chance(0.15)) project.withheld.push_back({kLayerSuiteName, kLayerSuiteVersion10});
  if (random.Chance(0.1)) project.withheld.push_back({kLayerSuiteName, kLayerSuiteVersion8});
  if (random.Chance(0.1)) project.withheld.push_back({kAppSuiteName, kAppSuiteVersion});
}

}  // namespace

FuzzProject MakeFuzzProject(RoundRandom& random) {
  FuzzProject project;
  project.panel = random.Chance(0.4);
  MaybeWithhold(random, project);
  int active = random.Int(0, 39);
  // Of the 40 values, 0 gives footage and 1 nothing; the other 38 leave the composition active.
  project.active = active == 0 ? ActiveItem::kFootage : active == 1 ? ActiveItem::kNone : ActiveItem::kComposition;
  static const std::vector<int32_t> kSides = {1, 2, 100, 1920, 1080, 30000};
  project.width = random.Chance(0.3) ? random.Pick(kSides) : random.Int(1, 8000);
  project.height = random.Chance(0.3) ? random.Pick(kSides) : random.Int(1, 8000);
  static const std::vector<int32_t> kScales = {1, 24, 30, 30000};
  project.time = {random.Int(0, 100000), static_cast<uint32_t>(random.Pick(kScales))};
  int count = random.Int(0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    project.layers.push_back(RandomLayer(random, i + 1));
    // Read after the push, so the size less one is the index of the layer just added: "L3" gives
    // 2.
    if (project.layers.back().selected) project.selectionOrder.push_back(project.layers.size() - 1);
  }
  // The budget keeps the first layers in selection order, so shuffling varies which ones are
  // dropped.
  random.Shuffle(project.selectionOrder);
  return project;
}

bool CopiesByCommand(const FuzzProject& project) {
  // Only version 10 of the layer suite decides; withholding version 8 or the app suite leaves this
  // false.
  for (const auto& [suite, version] : project.withheld)
    if (suite == kLayerSuiteName && version == kLayerSuiteVersion10) return true;
  return false;
}

std::string Describe(const FuzzProject& project) {
  std::string text = std::to_string(project.layers.size()) + " layers, " +
                     std::to_string(project.selectionOrder.size()) + " selected, comp " +
                     std::to_string(project.width) + "x" + std::to_string(project.height) +
                     (project.panel ? ", panel" : ", floating");
  if (project.active == ActiveItem::kFootage) text += ", footage active";
  if (project.active == ActiveItem::kNone) text += ", nothing active";
  for (const auto& [suite, version] : project.withheld) text += ", without " + suite + " " + std::to_string(version);
  return text + ", " + DescribeBudget(kFuzzApplyBudget, CopiesByCommand(project));
}

void BuildFuzzProject(const FuzzProject& project, Host& host) {
  for (const auto& [suite, version] : project.withheld) host.Withhold(suite, version);
  host.SetComposition(project.width, project.height, project.time);
  host.SetActive(project.active);
  std::vector<LayerHandle> handles;
  // Kept parallel to project.layers, so that an index in selectionOrder finds its own layer's
  // handle.
  for (const LayerSpec& spec : project.layers) handles.push_back(host.AddLayer(spec));
  std::vector<LayerHandle> selection;
  for (size_t index : project.selectionOrder) selection.push_back(handles[index]);
  host.SetSelection(selection);
}

void ReselectAtRandom(Host& host, RoundRandom& random) {
  std::vector<LayerHandle> selection;
  // Each layer has an even chance, so the new selection may be empty.
  for (LayerHandle layer : host.Layers())
    if (random.Chance(0.5)) selection.push_back(layer);
  random.Shuffle(selection);
  host.SetSelection(selection);
}

}  // namespace hostsim
