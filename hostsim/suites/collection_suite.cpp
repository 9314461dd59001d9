// "AEGP Collection Suite" 1: lists of layers.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kCollectionSuiteName;
constexpr int32_t kVersion = kCollectionSuiteVersion;

HostError NewCollection(int32_t plugin_id, CollectionHandle* collection) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 0, "new collection");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.NotNull(collection, "the out collection", op.label()))
    return kHostErrGeneric;
  uint64_t handle = host.handles.Make(HandleKind::kCollection);
  // Starts with no items and records the context it was made in, later calls adding to it through
  // the handle.
  host.collections[handle] = {{}, false, host.Context(), false};
  *collection = AsHandle<CollectionHandle>(handle);
  return kHostNoError;
}

HostError DisposeCollection(CollectionHandle collection) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 1, "dispose collection");
  // A call from the wrong thread ends here, but an injected fault goes on: the collection is
  // really disposed of, and the caller still gets the injected code from the last line.
  if (!op.ok() && !op.injected()) return op.code();
  HostState& host = op.host();
  uint64_t handle = HandleValue(collection);
  // The handle must be live and of the collection kind before anything is erased, so a bad handle
  // leaves the map and the handle table alone.
  if (!host.Live(handle, HandleKind::kCollection, op.label())) return kHostErrGeneric;
  host.collections.erase(handle);
  host.handles.Kill(handle);
  return op.code();
}

HostError GetCollectionCount(CollectionHandle collection, uint32_t* count) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 2, "get collection count");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // This check has to come before the lookup, because operator[] on the map would quietly add an
  // empty collection for an unknown handle.
  if (!host.Live(HandleValue(collection), HandleKind::kCollection, op.label()) ||
      !host.NotNull(count, "the out count", op.label()))
    return kHostErrGeneric;
  *count = static_cast<uint32_t>(host.collections[HandleValue(collection)].items.size());
  return kHostNoError;
}

HostError GetCollectionItem(CollectionHandle collection, uint32_t index, CollectionItem* item) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 3, "get collection item", "get collection item " + std::to_string(index));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(collection), HandleKind::kCollection, op.label()) ||
      !host.NotNull(item, "the out item", op.label()))
    return kHostErrGeneric;
  // A reference, so that reading one item does not copy the whole list.
  const std::vector<CollectionItem>& items = host.collections[HandleValue(collection)].items;
  // The index is unsigned, so one comparison covers the range: with 3 items, 0 to 2 pass and 3 is
  // a violation, and an empty collection refuses any index.
  if (index >= items.size()) {
    op.Violate(kCheckBadArgument, "index " + std::to_string(index) +
               " of a collection of " + std::to_string(items.size()));
    return kHostErrGeneric;
  }
  *item = items[index];
  return kHostNoError;
}

HostError AppendCollectionItem(CollectionHandle collection, const CollectionItem* item) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 4, "append collection item");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(collection), HandleKind::kCollection, op.label()) ||
      !host.NotNull(item, "the item", op.label()))
    return kHostErrGeneric;
  // The item is copied, so the caller's struct need not outlive the call. Its kind and layer are
  // not checked here, and duplicates are kept.
  host.collections[HandleValue(collection)].items.push_back(*item);
  return kHostNoError;
}

}  // namespace

// The order is the contract: a function's position here is the place number it passes to its Op, 0
// to 4.
const CollectionSuite1 kCollectionSuiteTable = {
    NewCollection, DisposeCollection, GetCollectionCount, GetCollectionItem, AppendCollectionItem,
};

}  // namespace hostsim
