/*
 * Wraps the host's suite calls so that a caller gets either finished values or a failure. Single
 * results go to locals first and reach the caller's variables only after the last host call they
 * need has succeeded. ListCompLayers starts from FindActiveComp, and ReadLayerTurn sums four reads
 * of ReadStreamValue. Nothing is cached, so each call asks the host again.
 */
#include "host_queries.h"

#include "host_suites.h"

HostError FindActiveComp(SuiteHandler& suites, ItemHandle& item, CompHandle& comp) {
  item = nullptr;
  comp = nullptr;
  ItemHandle active = nullptr;
  HostError error = suites.Item()->get_active_item(&active);
  // With nothing active this returns a zero code and leaves both outputs null, which is why
  // ListCompLayers tests the comp as well as the code.
  if (error || !active) return error;
  int16_t type = 0;
  error = suites.Item()->get_item_type(active, &type);
  if (error || type != kItemTypeComposition) return error;
  CompHandle found = nullptr;
  error = suites.Comp()->get_comp_from_item(active, &found);
  if (error || !found) return error;
  item = active;
  comp = found;
  return kHostNoError;
}

bool ListCompLayers(std::vector<LayerHandle>& layers) {
  SuiteHandler suites(gBasicSuite);
  ItemHandle compItem = nullptr;
  CompHandle activeComp = nullptr;
  if (FindActiveComp(suites, compItem, activeComp) || !activeComp) return false;
  int32_t count = 0;
  if (suites.Layer5()->get_layer_count(activeComp, &count) || count == 0) return false;
  // A negative count cast to size_t would ask for a huge block, so it reserves nothing extra.
  layers.reserve(layers.size() + static_cast<size_t>(count > 0 ? count : 0));
  for (int32_t i = 0; i < count; ++i) {
    LayerHandle layer = nullptr;
    if (suites.Layer5()->get_layer_by_index(activeComp, i, &layer) || !layer) return false;
    layers.push_back(layer);
  }
  return true;
}

HostError ReadStreamValue(SuiteHandler& suites, LayerHandle layer, int32_t streamId,
                          const HostTime& time, LayerStreamValue& value) {
  double components[kStreamComponents] = {};
  const HostError error = suites.Stream()->get_layer_stream_value(layer, streamId, kTimeModeComp,
                                                                  &time, 0, components, nullptr);
  if (error) return error;
  value.x = components[0];
  value.y = components[1];
  value.z = components[2];
  value.w = components[3];
  return kHostNoError;
}

HostError ReadLayerTurn(SuiteHandler& suites, LayerHandle layer, const HostTime& time,
                        LayerStreamValue& turn) {
  LayerStreamValue sum = {};
  HostError error = ReadStreamValue(suites, layer, kStreamOrientation, time, sum);
  if (error) return error;
  const struct {
    int32_t streamId;
    double LayerStreamValue::*component;
  } rotations[] = {{kStreamRotationX, &LayerStreamValue::x},
                   {kStreamRotationY, &LayerStreamValue::y},
                   {kStreamRotationZ, &LayerStreamValue::z}};
  for (const auto& rotation : rotations) {
    LayerStreamValue angle = {};
    error = ReadStreamValue(suites, layer, rotation.streamId, time, angle);
    if (error) return error;
    // A rotation stream's single angle is taken from x whatever its axis. Orientation (10, 20, 30)
    // with a Y Rotation of 350 gives (10, 370, 30): nothing is wrapped to a full turn.
    sum.*rotation.component += angle.x;
  }
  turn.x = sum.x;
  turn.y = sum.y;
  turn.z = sum.z;
  turn.w = sum.w;
  return kHostNoError;
}

void DisposeCollection(SuiteHandler& suites, CollectionHandle& collection) {
  if (!collection) return;
  suites.Collection()->dispose_collection(collection);
  // Nulling the caller's handle makes a second call do nothing.
  collection = nullptr;
}
