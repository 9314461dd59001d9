// "AEGP Item Suite" 3: the active item, item types and sizes.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kItemSuiteName;
constexpr int32_t kVersion = kItemSuiteVersion;

HostError GetActiveItem(ItemHandle* item) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 1, "get active item");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The out pointer is the one thing the caller can get wrong here, and it is checked before the
  // project is asked.
  if (!host.NotNull(item, "the out item", op.label())) return kHostErrGeneric;
  *item = AsHandle<ItemHandle>(host.project.ActiveItemHandle());
  return kHostNoError;
}

HostError GetItemType(ItemHandle item, int16_t* type) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 4, "get item type");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The handle must pass first: FindItem's result is dereferenced below without a null check.
  if (!host.Live(HandleValue(item), HandleKind::kItem, op.label()) || !host.NotNull(type, "the out type", op.label()))
    return kHostErrGeneric;
  *type = host.project.FindItem(HandleValue(item))->type;
  return kHostNoError;
}

HostError GetItemDimensions(ItemHandle item, int32_t* width, int32_t* height) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 13, "get item dimensions");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // Both out pointers are checked before either is written, so a refused call does not leave a
  // width without its height.
  if (!host.Live(HandleValue(item), HandleKind::kItem, op.label()) ||
      !host.NotNull(width, "the out width", op.label()) || !host.NotNull(height, "the out height", op.label()))
    return kHostErrGeneric;
  const ProjectItem* found = host.project.FindItem(HandleValue(item));
  *width = found->width;
  *height = found->height;
  return kHostNoError;
}

}  // namespace

// Nulls keep the places between the functions, so GetActiveItem is at 1, GetItemType at 4 and
// GetItemDimensions at 13, matching their Ops.
const ItemSuite3 kItemSuiteTable = {
    nullptr, GetActiveItem, nullptr, nullptr, GetItemType, nullptr, nullptr, nullptr,
    nullptr, nullptr,       nullptr, nullptr, nullptr,     GetItemDimensions,
};

}  // namespace hostsim
