// One open property stream of one layer, for the length of one write.
#pragma once

#include <cstdint>

#include "hostapi.h"
#include "suite_handler.h"

class StreamValue {
 public:
  // Opens the stream; when the host opens none, stream stays null and nothing is done
  // through this object.
  StreamValue(int32_t pluginId, LayerHandle layer, int32_t streamId);
  // Disposes the stream it opened.
  virtual ~StreamValue();
  StreamValue(const StreamValue&) = delete;
  StreamValue& operator=(const StreamValue&) = delete;

  // A key at that composition time holding the value the property has there.
  void InsertKey(const HostTime& time);
  // Names this stream in value and sets the property to it.
  void Set(LayerStreamValue& value);

  StreamHandle stream = nullptr;
  SuiteHandler suites;
  int32_t pluginId;
};
