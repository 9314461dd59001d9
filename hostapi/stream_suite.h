// "AEGP Stream Suite" 4: layer property streams.
#pragma once

#include "host_types.h"

static constexpr const char* kStreamSuiteName = "AEGP Stream Suite";
static constexpr int32_t kStreamSuiteVersion = 4;

struct StreamSuite4 {
  HostUnusedOp unused0;
  HostUnusedOp unused1;
  // 2: (id, layer, stream id, out stream): opens one property of the layer. The caller
  // owns the stream and disposes it (place 6).
  HostError (*get_new_layer_stream)(int32_t plugin_id, LayerHandle layer, int32_t stream_id,
                                    StreamHandle* stream);
  HostUnusedOp unused3;
  HostUnusedOp unused4;
  HostUnusedOp unused5;
  // 6: (stream): frees it.
  HostError (*dispose_stream)(StreamHandle stream);
  HostUnusedOp unused7;
  HostUnusedOp unused8;
  HostUnusedOp unused9;
  HostUnusedOp unused10;
  HostUnusedOp unused11;
  HostUnusedOp unused12;
  HostUnusedOp unused13;
  // 14: (id, stream, value): sets the property; value->stream names the open stream.
  // With a key at the current time the key takes the value.
  HostError (*set_stream_value)(int32_t plugin_id, StreamHandle stream, const LayerStreamValue* value);
  // 15: (layer, stream id, time mode, time, pre_expression 0, out x..w, reserved null):
  // the property's value at that time into kStreamComponents doubles.
  HostError (*get_layer_stream_value)(LayerHandle layer, int32_t stream_id, int32_t time_mode,
                                      const HostTime* time, uint8_t pre_expression,
                                      double* components, void* reserved);
};
static_assert(offsetof(StreamSuite4, get_new_layer_stream) == 2 * sizeof(void*), "place 2");
static_assert(offsetof(StreamSuite4, dispose_stream) == 6 * sizeof(void*), "place 6");
static_assert(offsetof(StreamSuite4, get_layer_stream_value) == 15 * sizeof(void*), "place 15");
