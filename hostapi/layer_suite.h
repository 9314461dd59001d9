// "AEGP Layer Suite" in the three versions the plug-ins use. Version 8 and 10 keep the
// places of version 5; 8 is only asked for (to learn whether the host is new enough),
// 10 adds duplication at place 44.
#pragma once

#include "host_types.h"

static constexpr const char* kLayerSuiteName = "AEGP Layer Suite";
static constexpr int32_t kLayerSuiteVersion5 = 5;
static constexpr int32_t kLayerSuiteVersion8 = 8;
static constexpr int32_t kLayerSuiteVersion10 = 10;

struct LayerSuite5 {
  // 0: (comp, out count): the number of layers.
  HostError (*get_layer_count)(CompHandle comp, int32_t* count);
  // 1: (comp, index, out layer): the layer at that index, 0 = top.
  HostError (*get_layer_by_index)(CompHandle comp, int32_t index, LayerHandle* layer);
  HostUnusedOp unused2;
  // 3: (layer, out index): the layer's index in its composition, counted as place 1 counts.
  HostError (*get_layer_index)(LayerHandle layer, int32_t* index);
  // 4: (layer, out item): the layer's source item; null for text and shape layers.
  HostError (*get_layer_source_item)(LayerHandle layer, ItemHandle* item);
  HostUnusedOp unused5;
  // 6: (layer, out name, out source name): each buffer kHostNameSize bytes, zero-terminated
  // by the host. Either pointer may be null.
  HostError (*get_layer_name)(LayerHandle layer, char* name, char* source_name);
  HostUnusedOp unused7;
  HostUnusedOp unused8;
  HostUnusedOp unused9;
  HostUnusedOp unused10;
  HostUnusedOp unused11;
  HostUnusedOp unused12;
  // 13: (layer, time mode, out time): the layer's current time (mode 1: composition time).
  HostError (*get_layer_current_time)(LayerHandle layer, int32_t time_mode, HostTime* time);
  HostUnusedOp unused14;
  HostUnusedOp unused15;
  HostUnusedOp unused16;
  // 17: (layer, out time): the layer's own time offset.
  HostError (*get_layer_offset)(LayerHandle layer, HostTime* time);
  HostUnusedOp unused18;
  HostUnusedOp unused19;
  HostUnusedOp unused20;
  HostUnusedOp unused21;
  HostUnusedOp unused22;
  HostUnusedOp unused23;
  HostUnusedOp unused24;
  // 25: (layer, index): moves the layer to that index; the others close up.
  HostError (*reorder_layer)(LayerHandle layer, int32_t index);
  HostUnusedOp unused26;
  // 27: (layer, out type): HostLayerObjectType.
  HostError (*get_layer_object_type)(LayerHandle layer, int32_t* type);
  // 28: (layer, out flag): nonzero when the layer is 3D.
  HostError (*is_layer_3d)(LayerHandle layer, uint8_t* is_3d);
};
static_assert(offsetof(LayerSuite5, get_layer_name) == 6 * sizeof(void*), "place 6");
static_assert(offsetof(LayerSuite5, get_layer_current_time) == 13 * sizeof(void*), "place 13");
static_assert(offsetof(LayerSuite5, get_layer_offset) == 17 * sizeof(void*), "place 17");
static_assert(offsetof(LayerSuite5, reorder_layer) == 25 * sizeof(void*), "place 25");
static_assert(offsetof(LayerSuite5, is_layer_3d) == 28 * sizeof(void*), "place 28");

struct LayerSuite8 {
  LayerSuite5 v5;  // places 0..28
};

struct LayerSuite10 {
  LayerSuite5 v5;  // places 0..28
  HostUnusedOp unused29_43[15];
  // 44: (layer, out layer): a copy of the layer, keys and values included, placed
  // directly above it.
  HostError (*duplicate_layer)(LayerHandle layer, LayerHandle* copy);
};
static_assert(offsetof(LayerSuite10, duplicate_layer) == 44 * sizeof(void*), "place 44");
