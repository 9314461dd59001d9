// Plain types shared by every host suite: error codes, handles, times, stream values,
// collection items and the fixed sizes of records and text buffers.
#pragma once

#include <cstddef>
#include <cstdint>

// Every host operation returns one of these; 0 is success, anything else a failure code.
typedef int32_t HostError;
enum : HostError {
  kHostNoError = 0,
  kHostErrGeneric = 1,
  kHostErrMissingSuite = 516,  // a suite the host cannot (or will not) supply
};

// Opaque 8-byte handles. The host makes them; plug-ins only pass them back.
typedef struct HostItem_* ItemHandle;
typedef struct HostComp_* CompHandle;
typedef struct HostLayer_* LayerHandle;
typedef struct HostStream_* StreamHandle;
typedef struct HostCollection_* CollectionHandle;
typedef struct HostPanel_* PanelHandle;
typedef void* HostWindow;  // a Win32 HWND

static_assert(sizeof(LayerHandle) == 8, "host handles are 8 bytes");
static_assert(sizeof(HostWindow) == 8, "window handles are 8 bytes");

// A slot of an operation table that no plug-in of ours calls. It keeps every used
// operation at its place; a host may leave it null.
typedef HostError (*HostUnusedOp)(void);

// A time: value / scale seconds.
struct HostTime {
  int32_t value;
  uint32_t scale;
};
static_assert(sizeof(HostTime) == 8, "HostTime is 8 bytes");
static_assert(offsetof(HostTime, value) == 0 && offsetof(HostTime, scale) == 4, "HostTime layout");

// One layer property's value as the Stream Suite sets it. Reads fill x..w only; a write
// names the open stream in `stream`. Position, Scale and Orientation use x, y, z; w is
// carried as the host gave it.
struct LayerStreamValue {
  StreamHandle stream;
  double x;
  double y;
  double z;
  double w;
};
static_assert(sizeof(LayerStreamValue) == 40, "LayerStreamValue is 40 bytes");
static_assert(offsetof(LayerStreamValue, stream) == 0 && offsetof(LayerStreamValue, x) == 8 &&
                  offsetof(LayerStreamValue, y) == 16 && offsetof(LayerStreamValue, z) == 24 &&
                  offsetof(LayerStreamValue, w) == 32,
              "LayerStreamValue layout");

// The four doubles a stream read writes: the x..w part of a LayerStreamValue.
static constexpr size_t kStreamComponents = 4;

// One entry of a host collection. Only layer entries (kind 1) are used; the reserved
// bytes belong to kinds we never read and are zero in entries we make.
enum : int32_t { kCollectionItemLayer = 1 };
struct CollectionItem {
  int32_t kind;
  uint32_t reserved0;
  LayerHandle layer;
  uint64_t reserved[2];
};
static_assert(sizeof(CollectionItem) == 32, "CollectionItem is 32 bytes");
static_assert(offsetof(CollectionItem, kind) == 0 && offsetof(CollectionItem, layer) == 8,
              "CollectionItem layout");

// Text buffers the host fills (layer and source names) hold this many bytes, the
// terminating zero included; the host truncates longer names.
static constexpr size_t kHostNameSize = 256;

// Layer property streams.
enum HostStreamId : int32_t {
  kStreamAnchorPoint = 0,
  kStreamPosition = 1,
  kStreamScale = 2,
  kStreamRotationZ = 3,
  kStreamRotationX = 8,
  kStreamRotationY = 9,
  kStreamOrientation = 10,
};

// Layer object types (Layer Suite 5, place 27).
enum HostLayerObjectType : int32_t {
  kLayerObjectAV = 0,
  kLayerObjectLight = 1,
  kLayerObjectCamera = 2,
  kLayerObjectText = 3,
  kLayerObjectShape = 4,
};

// Item types (Item Suite 3, place 4).
enum : int16_t {
  kItemTypeFolder = 1,
  kItemTypeComposition = 2,
  kItemTypeFootage = 4,
};

// Times given to and taken from layers are in composition time.
enum : int32_t { kTimeModeComp = 1 };

// Where the tools put their menu item, and the host command that duplicates the
// selected layers (the copies become the selection).
enum : int32_t {
  kToolMenu = 8,
  kMenuPositionEnd = -1,
  kCommandDuplicateSelection = 2080,
};

// Application colours (PF AE App Suite 6, place 1): 16-bit channels, 0..65535.
enum : uint16_t {
  kHostColorText = 2,
  kHostColorDisabledText = 23,
  kHostColorPanelBackground = 1000,
};
struct HostColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;
};
static_assert(sizeof(HostColor) == 6, "HostColor is three 16-bit channels");
