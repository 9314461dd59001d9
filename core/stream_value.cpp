/*
 * Ties one layer property stream to an object's lifetime: the constructor opens it, the writes go
 * through it, and after a failed open they do nothing.
 */
#include "stream_value.h"

#include "host_suites.h"

StreamValue::StreamValue(int32_t pluginId, LayerHandle layer, int32_t streamId)
    : suites(gBasicSuite), pluginId(pluginId) {
  StreamHandle opened = nullptr;
  // A failed open may still have written the out handle; only a success is owned.
  if (suites.Stream()->get_new_layer_stream(pluginId, layer, streamId, &opened) == kHostNoError) {
    stream = opened;
  }
}

StreamValue::~StreamValue() {
  // Members are destroyed after this body, so suites can still reach the host here.
  if (stream) suites.Stream()->dispose_stream(stream);
}

void StreamValue::InsertKey(const HostTime& time) {
  if (!stream) return;
  int32_t keyIndex = 0;
  suites.Keyframe()->insert_keyframe(stream, kTimeModeComp, &time, &keyIndex);
}

void StreamValue::Set(LayerStreamValue& value) {
  if (!stream) return;
  value.stream = stream;
  suites.Stream()->set_stream_value(pluginId, stream, &value);
}
