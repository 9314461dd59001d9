// "AEGP Layer Suite" 5, 8 and 10. The three tables share the operations of version 5,
// instantiated per version so that calls, faults and the held check name the version
// the plug-in acquired.
#include <cstring>

#include "op.h"
#include "stream_rules.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kLayerSuiteName;

// Writes at most kHostNameSize bytes, terminator included, so the caller's buffer must hold that
// many. Longer names are cut: were the size 32, a name of 40 bytes would keep its first 31 and
// have the zero at index 31.
void CopyName(const std::string& text, char* out) {
  size_t n = text.size() < kHostNameSize - 1 ? text.size() : kHostNameSize - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

template <int32_t V>
HostError GetLayerCount(CompHandle comp, int32_t* count) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 0, "get layer count");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(comp), HandleKind::kComp, op.label()) || !host.NotNull(count, "the out count", op.label()))
    return kHostErrGeneric;
  *count = host.project.LayerCount();
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerByIndex(CompHandle comp, int32_t index, LayerHandle* layer) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 1, "get layer by index", "get layer by index " + std::to_string(index));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(comp), HandleKind::kComp, op.label()) || !host.NotNull(layer, "the out layer", op.label()))
    return kHostErrGeneric;
  const int32_t count = host.project.LayerCount();
  // Valid indices run from 0 to count - 1: of 3 layers, -1 and 3 are violations and *layer stays
  // unwritten. An empty composition refuses any index.
  if (index < 0 || index >= count) {
    op.Violate(kCheckBadArgument, "index " + std::to_string(index) + " of " + std::to_string(count) + " layers");
    return kHostErrGeneric;
  }
  *layer = AsHandle<LayerHandle>(host.project.LayerAt(index));
  return kHostNoError;
}

// The shared precondition of the calls that fill one out value: a live layer handle, then a
// non-null pointer. Once it has passed, callers dereference FindLayer's result without a check of
// their own, so it must come before any lookup. The version is given explicitly and Out is
// deduced.
template <int32_t V, typename Out>
bool LayerAndOut(const Op& op, LayerHandle layer, Out* out, const char* what) {
  HostState& host = op.host();
  return host.Live(HandleValue(layer), HandleKind::kLayer, op.label()) && host.NotNull(out, what, op.label());
}

template <int32_t V>
HostError GetLayerIndex(LayerHandle layer, int32_t* index) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 3, "get layer index");
  RETURN_IF_REFUSED(op);
  if (!LayerAndOut<V>(op, layer, index, "the out index")) return kHostErrGeneric;
  *index = op.host().project.IndexOf(HandleValue(layer));
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerSourceItem(LayerHandle layer, ItemHandle* item) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 4, "get layer source item");
  RETURN_IF_REFUSED(op);
  if (!LayerAndOut<V>(op, layer, item, "the out item")) return kHostErrGeneric;
  *item = AsHandle<ItemHandle>(op.host().project.FindLayer(HandleValue(layer))->source);
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerName(LayerHandle layer, char* name, char* source_name) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 6, "get layer name");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(layer), HandleKind::kLayer, op.label())) return kHostErrGeneric;
  const ProjectLayer* l = host.project.FindLayer(HandleValue(layer));
  // Either buffer may be null when the caller does not want that name; with both null the call
  // still succeeds.
  if (name) CopyName(l->name, name);
  if (source_name) {
    const ProjectItem* source = host.project.FindItem(l->source);
    // A layer whose source item is not found gets an empty source name, not an error.
    CopyName(source ? source->name : "", source_name);
  }
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerCurrentTime(LayerHandle layer, int32_t time_mode, HostTime* time) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 13, "get layer current time");
  RETURN_IF_REFUSED(op);
  // The mode is checked for validity only; the answer is the same for any mode that passes.
  if (!LayerAndOut<V>(op, layer, time, "the out time") || !KnownTimeMode(time_mode, op)) return kHostErrGeneric;
  *time = op.host().project.time();  // layers start at 0: layer and composition time agree
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerOffset(LayerHandle layer, HostTime* time) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 17, "get layer offset");
  RETURN_IF_REFUSED(op);
  // The offset is zero for any live layer, in keeping with GetLayerCurrentTime, which reports
  // composition time as layer time. Should layers ever start elsewhere, both must change together.
  if (!LayerAndOut<V>(op, layer, time, "the out time")) return kHostErrGeneric;
  *time = {0, 1};
  return kHostNoError;
}

template <int32_t V>
HostError ReorderLayer(LayerHandle layer, int32_t index) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 25, "reorder layer", "reorder layer to " + std::to_string(index));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(layer), HandleKind::kLayer, op.label())) return kHostErrGeneric;
  // Move judges the index itself, so no range is tested here. When it returns false, the call
  // becomes a bad-argument violation and no change is recorded.
  if (!host.project.Move(HandleValue(layer), index)) {
    op.Violate(kCheckBadArgument, "index " + std::to_string(index) +
               " of " + std::to_string(host.project.LayerCount()) + " layers");
    return kHostErrGeneric;
  }
  host.Change("moving " + host.LayerLabel(HandleValue(layer)) + " to index " + std::to_string(index));
  return kHostNoError;
}

template <int32_t V>
HostError GetLayerObjectType(LayerHandle layer, int32_t* type) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 27, "get layer object type");
  RETURN_IF_REFUSED(op);
  if (!LayerAndOut<V>(op, layer, type, "the out type")) return kHostErrGeneric;
  // There is no default case: a new LayerType needs its own line here, or *type would stay
  // unwritten while the call reports success.
  switch (op.host().project.FindLayer(HandleValue(layer))->type) {
    case LayerType::kAV: *type = kLayerObjectAV; break;
    case LayerType::kText: *type = kLayerObjectText; break;
    case LayerType::kShape: *type = kLayerObjectShape; break;
    case LayerType::kCamera: *type = kLayerObjectCamera; break;
    case LayerType::kLight: *type = kLayerObjectLight; break;
  }
  return kHostNoError;
}

template <int32_t V>
HostError IsLayer3D(LayerHandle layer, uint8_t* is_3d) {
  const OpTimer timer;
  Op op(timer, kSuite, V, 28, "is layer 3D");
  RETURN_IF_REFUSED(op);
  if (!LayerAndOut<V>(op, layer, is_3d, "the out flag")) return kHostErrGeneric;
  *is_3d = op.host().project.FindLayer(HandleValue(layer))->threeD ? 1 : 0;
  return kHostNoError;
}

// Only version 10 has this function, so it is no template and names its version outright, both to
// Op and to LayerAndOut.
HostError DuplicateLayer(LayerHandle layer, LayerHandle* copy) {
  const OpTimer timer;
  Op op(timer, kSuite, kLayerSuiteVersion10, 44, "duplicate layer");
  RETURN_IF_REFUSED(op);
  if (!LayerAndOut<kLayerSuiteVersion10>(op, layer, copy, "the out layer")) return kHostErrGeneric;
  HostState& host = op.host();
  *copy = AsHandle<LayerHandle>(host.project.Duplicate(HandleValue(layer)));
  // The label is that of the layer copied from, not of the copy.
  host.Change("duplicating " + host.LayerLabel(HandleValue(layer)));
  return kHostNoError;
}

// Lays out places 0 to 28 for all three tables. Two entries stand on a row, so row r, counted from
// 0, holds places 2r and 2r + 1: ReorderLayer, second on row 12, is at 25, the number it gives its
// Op. Removing a null would shift every later function to a wrong place.
template <int32_t V>
constexpr LayerSuite5 Version5Places() {
  return LayerSuite5{
      GetLayerCount<V>,      GetLayerByIndex<V>,
      nullptr,               GetLayerIndex<V>,
      GetLayerSourceItem<V>, nullptr,
      GetLayerName<V>,       nullptr,
      nullptr,               nullptr,
      nullptr,               nullptr,
      nullptr,               GetLayerCurrentTime<V>,
      nullptr,               nullptr,
      nullptr,               GetLayerOffset<V>,
      nullptr,               nullptr,
      nullptr,               nullptr,
      nullptr,               nullptr,
      nullptr,               ReorderLayer<V>,
      nullptr,               GetLayerObjectType<V>,
      IsLayer3D<V>,
  };
}

LayerSuite10 MakeLayerSuite10() {
  // Value-initialised, so a place not filled below is null. Setting duplicate_layer by name avoids
  // spelling out the nulls between place 28 and place 44.
  LayerSuite10 suite{};
  suite.v5 = Version5Places<kLayerSuiteVersion10>();
  suite.duplicate_layer = DuplicateLayer;
  return suite;
}

}  // namespace

const LayerSuite5 kLayerSuite5Table = Version5Places<kLayerSuiteVersion5>();
// The inner call fills the first member, the places shared with version 5, with functions that
// report version 8.
const LayerSuite8 kLayerSuite8Table = {Version5Places<kLayerSuiteVersion8>()};
const LayerSuite10 kLayerSuite10Table = MakeLayerSuite10();

}  // namespace hostsim
