// "AEGP Comp Suite" 4: the composition of an item and its selection.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kCompSuiteName;
constexpr int32_t kVersion = kCompSuiteVersion;

HostError GetCompFromItem(ItemHandle item, CompHandle* comp) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 0, "get comp from item");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(item), HandleKind::kItem, op.label()) || !host.NotNull(comp, "the out comp", op.label()))
    return kHostErrGeneric;
  // A live item that is not the composition is no error: the call succeeds with a null handle.
  bool is_comp = HandleValue(item) == host.project.compItem();
  *comp = is_comp ? AsHandle<CompHandle>(host.project.comp()) : nullptr;
  return kHostNoError;
}

HostError GetNewSelection(int32_t plugin_id, CompHandle comp, CollectionHandle* collection) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 13, "get new selection");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.Live(HandleValue(comp), HandleKind::kComp, op.label()) ||
      !host.NotNull(collection, "the out collection", op.label()))
    return kHostErrGeneric;
  // A snapshot: later changes of the selection do not alter the collection, and an empty selection
  // gives an empty collection.
  LiveCollection made{{}, true, host.Context(), false};
  for (uint64_t layer : host.project.selection()) {
    // Value-initialised, so fields not set below are zero.
    CollectionItem entry{};
    entry.kind = kCollectionItemLayer;
    entry.layer = AsHandle<LayerHandle>(layer);
    made.items.push_back(entry);
  }
  // The handle is made only after the checks, so a refused call leaves no collection behind.
  uint64_t handle = host.handles.Make(HandleKind::kCollection);
  host.collections[handle] = made;
  *collection = AsHandle<CollectionHandle>(handle);
  return kHostNoError;
}

HostError SetSelection(CompHandle comp, CollectionHandle collection) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 14, "set selection");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // Both handles are checked before the map lookup, where operator[] would add an entry for an
  // unknown collection.
  if (!host.Live(HandleValue(comp), HandleKind::kComp, op.label()) ||
      !host.Live(HandleValue(collection), HandleKind::kCollection, op.label()))
    return kHostErrGeneric;
  std::vector<uint64_t> layers;
  for (const CollectionItem& entry : host.collections[HandleValue(collection)].items) {
    // Entries of another kind are passed over without an error.
    if (entry.kind != kCollectionItemLayer) continue;
    // A layer that is no longer live is dropped while the rest still count: of three entries with
    // one dead, two end up selected and the call succeeds.
    if (host.Live(HandleValue(entry.layer), HandleKind::kLayer, op.label())) layers.push_back(HandleValue(entry.layer));
  }
  // Replaces the whole selection, so a collection without usable layers clears it. The change is
  // recorded even if the selection stays the same.
  host.project.SetSelection(layers);
  host.Change("replacing the selection");
  return kHostNoError;
}

}  // namespace

// The nulls fill places 1 to 12, so that the last two functions sit at 13 and 14, the numbers
// their Ops report.
const CompSuite4 kCompSuiteTable = {
    GetCompFromItem, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr,         nullptr, nullptr, nullptr, nullptr, GetNewSelection, SetSelection,
};

}  // namespace hostsim
