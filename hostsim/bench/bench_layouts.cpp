/*
 * Builds, for each tool, the dialog settings that the benchmark gives before it times an Apply.
 * Each tool's function starts from a few base layouts and derives variants by copying a base and
 * appending steps, so a variant holds its base's steps first and its own after them. LayoutsOf
 * finds that function in kToolLayouts by name and calls it, so the vectors are built anew on each
 * call. A layout's name is also its key: --layout selects by it and the case process receives it,
 * so a name repeated within a tool would make one request select both.
 */
#include "bench_layouts.h"

#include "common_items.h"
#include "hostapi.h"

namespace hostsim {

namespace {

// Items the benchmark sets beyond the shared ones.
constexpr int32_t kReverseOrder = 520;
constexpr int32_t kUseCompCenter = 522;
constexpr int32_t kRepeatSequentially = 523;
constexpr int32_t kPlaneXY = 500;
constexpr int32_t kPlaneXZ = 501;
constexpr int32_t kPlaneYZ = 502;
constexpr int32_t kRandomOrientation = 505;
// Rondaxis items.
constexpr int32_t kBoundingBoxY = 211;
constexpr int32_t kDistributeEvenly = 223;
constexpr int32_t kDontIntersect = 224;
constexpr int32_t kHeightMin = 232;
constexpr int32_t kHeightMax = 233;
constexpr int32_t kLongitudeMin = 234;
constexpr int32_t kLongitudeMax = 235;
constexpr int32_t kHeightIncrement = 236;
constexpr int32_t kLongitudeIncrement = 237;
constexpr int32_t kBeginBack = 244;
constexpr int32_t kBeginLeft = 247;
constexpr int32_t kBeginRight = 248;
constexpr int32_t kSector = 252;
constexpr int32_t kEquatorOnly = 253;
constexpr int32_t kSideFront = 255;
constexpr int32_t kSideBack = 256;
constexpr int32_t kSideLeft = 257;
constexpr int32_t kSideRight = 258;
constexpr int32_t kCreateRing = 261;
constexpr int32_t kScaleLayer = 264;
constexpr int32_t kInward = 272;
constexpr int32_t kRadiusSetByFirst = 283;
// Apexfold and Hoopspread items.
constexpr int32_t kDistributeRandomly = 216;
// Item ids belong to a dialog, not to the program: 232 to 234 are height and longitude limits in
// Rondaxis but the Z range here. Use a constant only in layouts of the tools its group names.
constexpr int32_t kXMin = 220, kXMax = 221, kXIncrement = 222;
constexpr int32_t kYMin = 226, kYMax = 227, kYIncrement = 228;
constexpr int32_t kZMin = 232, kZMax = 233, kZIncrement = 234;
constexpr int32_t kScaleLayerTo = 263;
// Hoopspread only.
constexpr int32_t kRotateYZOutward = 506;
constexpr int32_t kRotateYZInward = 507;
constexpr int32_t kRotateXY = 508;
constexpr int32_t kRotateXZ = 509;

BenchStep On(int32_t id) { return {id, "1"}; }
BenchStep Off(int32_t id) { return {id, "0"}; }

// The default here is layers only, unlike the default in BenchLayout itself, so a base that is
// also to be timed with repeats must pass kBoth.
BenchLayout Layout(const std::string& name, const std::vector<BenchStep>& steps,
                   BenchForms forms = BenchForms::kLayersOnly) {
  BenchLayout layout;
  layout.name = name;
  layout.steps = steps;
  layout.forms = forms;
  return layout;
}

// Works on its own copy, so the base stays usable for further variants. Withheld suites, layer
// type and earlier Applies carry over, but the forms drop to layers only even when the base has
// both. With(sector, "right side", ...) gives "sector, right side" with the steps tall, sector on,
// front off, right on.
BenchLayout With(BenchLayout layout, const std::string& suffix, const std::vector<BenchStep>& steps) {
  layout.name += ", " + suffix;
  layout.steps.insert(layout.steps.end(), steps.begin(), steps.end());
  layout.forms = BenchForms::kLayersOnly;
  return layout;
}

// Changes what is selected, not what is set: the steps stay those of the base.
BenchLayout OfType(BenchLayout layout, LayerType type) {
  layout.name += std::string(", ") + LayerTypeName(type) + " layers";
  layout.layerType = type;
  layout.forms = BenchForms::kLayersOnly;
  return layout;
}

// Without Layer Suite 10 every copy is made by the host's duplicate command.
BenchLayout CopiesByCommand(BenchLayout layout, bool sequentially) {
  layout.name += sequentially ? ", copies made by command, repeat sequentially" : ", copies made by command";
  // This replaces the list of withheld suites rather than adding to it, so a base's own list would
  // be lost.
  layout.withheld = {{kLayerSuiteName, kLayerSuiteVersion10}};
  if (sequentially) layout.steps.push_back(On(kRepeatSequentially));
  // Copies are made only where layers are repeated, so the form with selected layers alone has
  // nothing to time here.
  layout.forms = BenchForms::kRepeatsOnly;
  return layout;
}

// The options every tool shares, on its main layout.
void AddCommonOptions(const BenchLayout& main, std::vector<BenchLayout>& layouts) {
  // The main layout must not be an element of the vector being filled: push_back may move the
  // elements and leave the reference dangling. Both callers pass a separate local.
  layouts.push_back(With(main, "random order", {On(items::kRandomOrder)}));
  layouts.push_back(With(main, "reverse order", {On(kReverseOrder)}));
  layouts.push_back(With(main, "comp center off", {Off(kUseCompCenter)}));
  layouts.push_back(
      With(main, "insert keys", {On(items::kKeyPosition), On(items::kKeyOrientation), On(items::kKeyScale)}));
  layouts.push_back(OfType(main, LayerType::kText));
  layouts.push_back(OfType(main, LayerType::kShape));
  layouts.push_back(CopiesByCommand(main, false));
  layouts.push_back(CopiesByCommand(main, true));
}

std::vector<BenchLayout> RondaxisLayouts() {
  // A cylinder 100000 high, where thousands of layers find a place.
  const BenchStep tall = {kBoundingBoxY, "100000"};
  const BenchLayout whole = Layout("whole cylinder", {tall}, BenchForms::kBoth);
  std::vector<BenchLayout> layouts = {whole};
  AddCommonOptions(whole, layouts);
  const BenchLayout sector = Layout("sector", {tall, On(kSector)}, BenchForms::kBoth);
  const BenchLayout equator = Layout("equator", {On(kEquatorOnly)}, BenchForms::kBoth);
  const BenchLayout evenly = Layout("evenly", {tall, On(kDistributeEvenly)}, BenchForms::kBoth);
  const BenchLayout firstLayer = Layout("first layer", {tall, On(kRadiusSetByFirst)}, BenchForms::kBoth);
  // Each side variant of the sector carries two steps, one that clears the front side and one that
  // sets its own, so both have to stay when a side is changed.
  layouts.insert(layouts.end(), {
      With(whole, "scale layer to", {On(kScaleLayer)}),
      With(whole, "inward", {On(kInward)}),
      With(whole, "begin right", {On(kBeginRight)}),
      With(whole, "begin back", {On(kBeginBack)}),
      With(whole, "begin left", {On(kBeginLeft)}),
      With(whole, "height and longitude ranges with increments",
           {{kHeightMin, "20"}, {kHeightMax, "80"}, {kHeightIncrement, "2"}, {kLongitudeMin, "10"},
            {kLongitudeMax, "60"}, {kLongitudeIncrement, "1"}}),
      With(whole, "don't intersect", {On(kDontIntersect)}),
      sector,
      With(sector, "right side", {Off(kSideFront), On(kSideRight)}),
      With(sector, "back side", {Off(kSideFront), On(kSideBack)}),
      With(sector, "left side", {Off(kSideFront), On(kSideLeft)}),
      With(sector, "don't intersect", {On(kDontIntersect)}),
      equator,
      With(equator, "don't intersect", {On(kDontIntersect)}),
      With(equator, "evenly, where all fit", {On(kDistributeEvenly)}),
      Layout("ring", {On(kEquatorOnly), On(kCreateRing)}, BenchForms::kBoth),
      evenly,
      With(evenly, "don't intersect", {On(kDontIntersect)}),
      firstLayer,
      With(firstLayer, "don't intersect", {On(kDontIntersect)}),
  });
  return layouts;
}

// What Apexfold and Hoopspread share; the orientation radios and Distance rows differ.
std::vector<BenchLayout> VolumeLayouts(const std::vector<BenchStep>& ranges) {
  // No steps at all, so this layout times the dialog's settings as they stand. The ranges passed
  // in are used by one variant only.
  const BenchLayout stepped = Layout("stepped", {}, BenchForms::kBoth);
  const BenchLayout random = Layout("random", {On(kDistributeRandomly)}, BenchForms::kBoth);
  std::vector<BenchLayout> layouts = {stepped};
  AddCommonOptions(stepped, layouts);
  BenchLayout secondFit = With(stepped, "scaled to fit, second Apply", {On(items::kScaleToFit)});
  // The steps equal those of "scaled to fit" below; what differs is the untimed Apply, so the
  // measured one meets layers that have been through the tool once.
  secondFit.appliesBefore = 1;
  layouts.insert(layouts.end(), {
      random,
      With(stepped, "ranges with increments", ranges),
      With(stepped, "facing the camera, scaled to fit", {On(items::kTowardsCamera), On(items::kScaleToFit)}),
      With(stepped, "facing the camera", {On(items::kTowardsCamera)}),
      With(stepped, "scaled to fit", {On(items::kScaleToFit)}),
      secondFit,
      With(stepped, "plane XY", {On(kPlaneXY)}),
      With(stepped, "plane XZ", {On(kPlaneXZ)}),
      With(stepped, "plane YZ", {On(kPlaneYZ)}),
      With(random, "random orientation", {On(kRandomOrientation)}),
      With(stepped, "scale layer to", {On(kScaleLayerTo)}),
  });
  return layouts;
}

std::vector<BenchLayout> ApexfoldLayouts() {
  // Steps of 10 to 60 on every axis: the walk soon leaves the pyramid and searches back.
  return VolumeLayouts({{kXMin, "10"}, {kXMax, "60"}, {kYMin, "10"}, {kYMax, "60"}, {kZMin, "10"}, {kZMax, "60"}});
}

std::vector<BenchLayout> HoopspreadLayouts() {
  std::vector<BenchLayout> layouts =
      VolumeLayouts({{kXMin, "5"}, {kXMax, "15"}, {kXIncrement, "0.5"}, {kYMin, "-10"}, {kYMax, "30"},
                     {kYIncrement, "1"}, {kZMin, "100"}, {kZMax, "400"}, {kZIncrement, "2"}});
  // Only a base for the variants below. VolumeLayouts has already added a layout called "random",
  // so adding this one too would list the name twice.
  const BenchLayout random = Layout("random", {On(kDistributeRandomly)});
  layouts.insert(layouts.end(), {
      With(random, "facing outward", {On(kRotateYZOutward)}),
      With(random, "facing inward", {On(kRotateYZInward)}),
      With(random, "rotate XY", {On(kRotateXY)}),
      With(random, "rotate XZ", {On(kRotateXZ)}),
  });
  return layouts;
}

// The names are compared with the one the plug-in reports, so they must match it exactly. The
// order of the rows is the order of the lists in the help text.
const struct {
  const char* tool;
  std::vector<BenchLayout> (*layouts)();
} kToolLayouts[] = {
    {"Rondaxis", RondaxisLayouts},
    {"Apexfold", ApexfoldLayouts},
    {"Hoopspread", HoopspreadLayouts},
};

}  // namespace

std::vector<std::string> BenchedTools() {
  std::vector<std::string> tools;
  for (const auto& entry : kToolLayouts) tools.push_back(entry.tool);
  return tools;
}

// The match is case-sensitive. Only the function of the matching row runs.
std::vector<BenchLayout> LayoutsOf(const std::string& tool) {
  for (const auto& entry : kToolLayouts)
    if (tool == entry.tool) return entry.layouts();
  return {};
}

}  // namespace hostsim
