/*
 * Builds the list of suites once, on first use, and answers lookups from it by linear search. Each
 * row ties a name and version to the address of a function table and to the places in it that have
 * an operation. The find functions return pointers into that list, which is constant once built,
 * so callers may hold them without copying.
 */
#include "offered_suites.h"

#include "model.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

// The row keeps the table's address, so the table must outlive the list; a temporary would leave
// the pointer dangling. The slot count comes from the size: 360 bytes with 8-byte pointers give
// 45.
template <typename Table>
OfferedSuite Row(const char* name, int32_t version, const Table& table, std::vector<OfferedOperation> operations) {
  static_assert(sizeof(Table) % sizeof(void*) == 0, "a suite is a table of function pointers");
  return {name, version, &table, sizeof(Table) / sizeof(void*), std::move(operations)};
}

// The places every version of the layer suite keeps from version 5.
std::vector<OfferedOperation> LayerPlaces(std::vector<OfferedOperation> added = {}) {
  std::vector<OfferedOperation> places = {
      {0, "get layer count"},        {1, "get layer by index"},    {3, "get layer index"},
      {4, "get layer source item"},  {6, "get layer name"},        {13, "get layer current time"},
      {17, "get layer offset"},      {25, "reorder layer"},        {27, "get layer object type"},
      {28, "is layer 3D"},
  };
  // Additions go after the shared places, so they must be numbered above 28 for the list to stay
  // ordered by place, as 44 is.
  places.insert(places.end(), added.begin(), added.end());
  return places;
}

// The layer suite has three rows under one name, which differ in version and table; only the last
// of them adds place 44.
std::vector<OfferedSuite> MakeOfferedSuites() {
  return {
      Row(kBasicSuiteLabel, 0, kBasicSuiteTable, {{0, "acquire suite"}, {1, "release suite"}}),
      Row(kRegisterSuiteName, kRegisterSuiteVersion, kRegisterSuiteTable,
          {{0, "register command hook"}, {1, "register update-menu hook"}, {2, "register death hook"},
           {8, "register idle hook"}}),
      Row(kCommandSuiteName, kCommandSuiteVersion, kCommandSuiteTable,
          {{0, "new command"}, {1, "insert menu command"}, {4, "enable command"}, {5, "disable command"},
           {6, "check command"}, {7, "do command"}}),
      Row(kUtilitySuiteName, kUtilitySuiteVersion, kUtilitySuiteTable,
          {{0, "report info"}, {5, "start undo group"}, {6, "end undo group"}, {8, "get main window"}}),
      Row(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion, kWorkspacePanelSuiteTable,
          {{0, "register create-panel hook"}, {2, "set panel title"}, {3, "toggle panel"}}),
      Row(kAppSuiteName, kAppSuiteVersion, kAppSuiteTable, {{1, "get color"}}),
      Row(kItemSuiteName, kItemSuiteVersion, kItemSuiteTable,
          {{1, "get active item"}, {4, "get item type"}, {13, "get item dimensions"}}),
      Row(kCompSuiteName, kCompSuiteVersion, kCompSuiteTable,
          {{0, "get comp from item"}, {13, "get new selection"}, {14, "set selection"}}),
      Row(kCollectionSuiteName, kCollectionSuiteVersion, kCollectionSuiteTable,
          {{0, "new collection"}, {1, "dispose collection"}, {2, "get collection count"}, {3, "get collection item"},
           {4, "append collection item"}}),
      Row(kLayerSuiteName, kLayerSuiteVersion5, kLayerSuite5Table, LayerPlaces()),
      Row(kLayerSuiteName, kLayerSuiteVersion8, kLayerSuite8Table, LayerPlaces()),
      Row(kLayerSuiteName, kLayerSuiteVersion10, kLayerSuite10Table, LayerPlaces({{44, "duplicate layer"}})),
      Row(kStreamSuiteName, kStreamSuiteVersion, kStreamSuiteTable,
          {{2, "get new layer stream"}, {6, "dispose stream"}, {14, "set stream value"},
           {15, "get layer stream value"}}),
      Row(kKeyframeSuiteName, kKeyframeSuiteVersion, kKeyframeSuiteTable, {{2, "insert keyframe"}}),
  };
}

}  // namespace

const std::vector<OfferedSuite>& OfferedSuites() {
  static const std::vector<OfferedSuite> suites = MakeOfferedSuites();
  return suites;
}

// Apart from the basic suite a version must match exactly; a neighbouring one is not given in its
// stead.
const OfferedSuite* FindOfferedSuite(const std::string& name, int32_t version) {
  for (const OfferedSuite& suite : OfferedSuites())
    if (name == suite.name && (version == suite.version || name == kBasicSuiteLabel)) return &suite;
  return nullptr;
}

// Places have gaps, so they are compared rather than used as an index: in the layer suite place 3
// is the third entry, and place 2 gives null.
const OfferedOperation* FindOfferedOperation(const OfferedSuite& suite, int32_t place) {
  for (const OfferedOperation& operation : suite.operations)
    if (operation.place == place) return &operation;
  return nullptr;
}

std::string OperationLabel(const OfferedSuite& suite, const OfferedOperation& operation) {
  // Making a std::string compares the text; comparing the two const char pointers would compare
  // addresses.
  const bool basic = std::string(suite.name) == kBasicSuiteLabel;
  return std::string(operation.name) + " (" + suite.name + (basic ? "" : " " + std::to_string(suite.version)) +
         ", place " + std::to_string(operation.place) + ")";
}

}  // namespace hostsim
