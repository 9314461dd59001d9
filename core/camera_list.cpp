// The camera popup (item 510) kept in step with the composition's cameras, and the
// orientation that faces the chosen one.
#include <string>
#include <vector>

#include "adm.h"
#include "assistant_dlg.h"
#include "direction_angles.h"
#include "host_queries.h"
#include "host_suites.h"

namespace {

// The two vectors run in parallel: the same index gives a camera's handle and its name, and later
// its entry in the popup.
struct CameraScan {
  std::vector<LayerHandle> handles;
  std::vector<std::string> names;
};

// The camera layers of the active composition in layer order. Nonzero, or false in
// complete, leaves the popup as it is.
HostError ScanCameras(SuiteHandler& suites, CameraScan& scan, bool& complete) {
  complete = false;
  ItemHandle compItem = nullptr;
  CompHandle comp = nullptr;
  HostError error = FindActiveComp(suites, compItem, comp);
  if (error || !comp) return error;
  const LayerSuite5* layers5 = suites.Layer5();
  int32_t count = 0;
  error = layers5->get_layer_count(comp, &count);
  if (error || count == 0) return error;
  for (int32_t i = 0; i < count; ++i) {
    LayerHandle layer = nullptr;
    error = layers5->get_layer_by_index(comp, i, &layer);
    if (error || !layer) return error;
    int32_t objectType = 0;
    error = layers5->get_layer_object_type(layer, &objectType);
    if (error) return error;
    if (objectType != kLayerObjectCamera) continue;
    // The host writes the names; the last byte stays a terminator whatever it writes.
    char name[kHostNameSize] = {};
    char sourceName[kHostNameSize] = {};
    error = layers5->get_layer_name(layer, name, sourceName);
    if (error) return error;
    name[kHostNameSize - 1] = '\0';
    scan.handles.push_back(layer);
    scan.names.emplace_back(name);
  }
  // Set only after the whole walk, so a partly filled scan is not taken for the full list. A
  // composition with layers but no cameras also gets here, with empty vectors, and that empties
  // the popup.
  complete = true;
  return kHostNoError;
}

// The camera an entry index names; null for an index outside the list.
LayerHandle CameraAt(const std::vector<LayerHandle>& cameras, ADMListObject* entry) {
  if (!entry) return nullptr;
  const int32_t index = ADMEntryGetIndex(entry);
  // The popup's entries and the handle list are separate stores, so the index is checked against
  // the list before use.
  if (index < 0 || static_cast<size_t>(index) >= cameras.size()) return nullptr;
  return cameras[static_cast<size_t>(index)];
}

}  // namespace

// Scans first and touches the popup only with a complete result. The entries are rebuilt when the
// cameras differ, but the Towards Camera option is brought up to date on every complete scan.
int32_t AssistantDlg::RefreshCameraList() {
  ADMItemObject* popup = Item(kItemCameraPopup);
  if (!popup) return kHostNoError;
  SuiteHandler suites(gBasicSuite);
  CameraScan scan;
  bool complete = false;
  const HostError error = ScanCameras(suites, scan, complete);
  if (error || !complete) return error;

  ADMListObject* list = ADMItemGetList(popup);
  // The comparison covers order as well as content, so moving one camera past another also
  // rebuilds the popup.
  if (scan.handles != cameraLayers) {
    // Names are not compared: a renamed camera keeps its text until the cameras change.
    const LayerHandle chosen = CameraAt(cameraLayers, ADMListGetActiveEntry(list));
    // The chosen handle had to be looked up before this, as the popup's active index has meaning
    // only against the old list.
    cameraLayers.clear();
    // Removing entry 0 moves the next one to the front, so the count taken at the start is the
    // number of removals needed.
    for (int32_t n = ADMListNumberOfEntries(list); n > 0; --n) ADMListRemoveEntry(list, 0);
    cameraLayers = scan.handles;
    for (const std::string& name : scan.names) {
      // Each name goes in at the end, which keeps entry i matched to cameraLayers[i].
      ADMEntrySetText(ADMListInsertEntry(list, ADMListNumberOfEntries(list)), name.c_str());
    }
    ADMEntrySelect(ADMListIndexEntry(list, 0), 1);
    // Finds the earlier choice by handle, not by position. With the third of three cameras chosen
    // and the first one deleted, the choice is now at index 1 and is selected there; if it is
    // gone, the first entry stays selected.
    for (size_t i = 0; chosen && i < cameraLayers.size(); ++i) {
      if (cameraLayers[i] == chosen) {
        ADMEntrySelect(ADMListIndexEntry(list, static_cast<int32_t>(i)), 1);
        break;
      }
    }
  }

  if (HasItem(kItemTowardsCamera)) {
    if (ADMListNumberOfEntries(list) > 0) {
      EnableItem(kItemTowardsCamera, true);
    } else {
      // The choice moves to no orientation before the option is disabled, so a greyed-out option
      // does not stay checked.
      if (IsItemChecked(kItemTowardsCamera)) {
        ADMItemSetBooleanValue(Item(kItemOrientationNone), 1);
        ADMItemSetBooleanValue(Item(kItemTowardsCamera), 0);
      }
      EnableItem(kItemTowardsCamera, false);
    }
  }
  return kHostNoError;
}

// With no popup or no valid entry this succeeds and leaves cameraFacingOrientation at its previous
// value.
int32_t AssistantDlg::AimAtSelectedCamera() {
  ADMItemObject* popup = Item(kItemCameraPopup);
  if (!popup) return kHostNoError;
  const LayerHandle camera = CameraAt(cameraLayers, ADMListGetActiveEntry(ADMItemGetList(popup)));
  if (!camera) return kHostNoError;
  return ReadCameraAim(camera, cameraFacingOrientation);
}

int32_t AssistantDlg::ReadCameraAim(LayerHandle camera, LayerStreamValue& out) {
  SuiteHandler suites(gBasicSuite);
  // All the camera's values are read at this one time, so an animated camera gives a turn,
  // position and anchor that belong together.
  HostTime time = {};
  HostError error = suites.Layer5()->get_layer_current_time(camera, kTimeModeComp, &time);
  if (error) return error;
  LayerStreamValue turn = {};
  error = ReadLayerTurn(suites, camera, time, turn);
  if (error) return error;
  LayerStreamValue position = {};
  error = ReadStreamValue(suites, camera, kStreamPosition, time, position);
  if (error) return error;
  LayerStreamValue anchor = {};
  error = ReadStreamValue(suites, camera, kStreamAnchorPoint, time, anchor);
  if (error) return error;

  // Points from the anchor point towards the camera: position (0, 0, -100) and anchor (0, 0, 0)
  // give (0, 0, -1) once normalized.
  Vector3D direction = Vector3D{position.x, position.y, position.z} - Vector3D{anchor.x, anchor.y, anchor.z};
  direction.Normalize();
  const Vector3D angles = DirectionToAngles(direction);
  out.x = turn.x + angles.x;
  // The y angle is taken from a half turn, in degrees: an angle of 30 adds 150 to the camera's own
  // turn, while x and z are added as they are.
  out.y = turn.y + (180 - angles.y);
  out.z = turn.z + angles.z;
  out.w = turn.w;
  return kHostNoError;
}
