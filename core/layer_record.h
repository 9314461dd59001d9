// The record that carries one layer through an Apply: read from the host, rewritten by
// the tool's layout, written back.
#pragma once

#include <cstdint>

#include "hostapi.h"
#include "matrix3d.h"

// Bit n names the host's layer object type n.
typedef int32_t LayerKindFlags;
enum : LayerKindFlags {
  kLayerKindAV = 1,
  kLayerKindLight = 2,
  kLayerKindCamera = 4,
  kLayerKindText = 8,
  kLayerKindShape = 16,
};
// 3D AV, 3D text and 3D shape layers: what the tools arrange.
constexpr LayerKindFlags SelectableKinds = kLayerKindAV | kLayerKindText | kLayerKindShape;

// Whether layers of the host's object type are arranged (when 3D); cameras and lights never are.
constexpr bool IsArrangedType(int32_t objectType) {
  return objectType >= kLayerObjectAV && objectType <= kLayerObjectShape &&
         (SelectableKinds & (LayerKindFlags{1} << objectType)) != 0;
}

struct LayerRecord {
  int32_t layerIndex = 0;       // index in the composition
  uint32_t selectionIndex = 0;  // index of its entry in the selection collection
  int32_t width = 0;            // pixel size of the layer
  int32_t height = 0;
  int32_t scaledWidth = 0;      // size on screen: Scale times pixel size, cut toward zero
  int32_t scaledHeight = 0;
  LayerStreamValue scale = {};        // percent
  LayerStreamValue position = {};     // composition pixels
  LayerStreamValue orientation = {};  // degrees: Orientation plus X, Y and Z Rotation
  Matrix3D transform = IdentityMatrix();  // layer plane to layout model space
  LayerHandle layer = nullptr;
  HostTime layerTime = {};
  HostTime currentTime = {};  // every stream is read and every key inserted at this time
  bool duplicate = false;     // stands for a new copy of its layer

  // Recomputes transform from position and orientation.
  void UpdateTransform();
};
