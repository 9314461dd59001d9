/*
 * Captures the layers of a project and tells which later changes a clean session does not account
 * for. CaptureProject takes the states; UnexplainedChanges matches layers by name, gathers the
 * values each property may hold from the states before and after the clean session, and lets
 * CompareLayer report whatever falls outside them. Layers that are new, too many or gone are
 * reported as well.
 */
#include "project_state.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "hostapi.h"

namespace hostsim {

namespace {

const int32_t kCapturedStreams[] = {kStreamAnchorPoint, kStreamPosition,  kStreamScale,    kStreamOrientation,
                                    kStreamRotationX,   kStreamRotationY, kStreamRotationZ};

const char* StreamLabel(int32_t stream) {
  switch (stream) {
    case kStreamAnchorPoint: return "Anchor Point";
    case kStreamPosition: return "Position";
    case kStreamScale: return "Scale";
    case kStreamOrientation: return "Orientation";
    case kStreamRotationX: return "X Rotation";
    case kStreamRotationY: return "Y Rotation";
    case kStreamRotationZ: return "Z Rotation";
    default: return "a stream";
  }
}

std::string Spell(const Vec4& v) {
  char text[128];
  // The digits serve the message only; CompareLayer compares the values themselves.
  std::snprintf(text, sizeof text, "(%.9g, %.9g, %.9g, %.9g)", v[0], v[1], v[2], v[3]);
  return text;
}

// The name is the key: of two layers that share one, the first in the list is found.
const LayerState* Find(const ProjectState& state, const std::string& name) {
  for (const LayerState& layer : state)
    if (layer.name == name) return &layer;
  return nullptr;
}

// The values each property of the layer may hold: its own before and after the clean run.
using Allowed = std::map<int32_t, std::vector<Vec4>>;

// Adds to what is already allowed, so calls for several layers widen the choice. A null layer adds
// nothing, which lets callers pass on the result of Find unchecked.
void Allow(Allowed& allowed, const LayerState* layer) {
  if (!layer) return;
  for (const auto& [stream, state] : layer->streams) allowed[stream].push_back(state.value);
}

void CompareLayer(const LayerState& layer, const Allowed& allowed, const std::string& what,
                  std::vector<std::string>& found) {
  for (const auto& [stream, state] : layer.streams) {
    // A property with no entry in allowed is reported just like one whose value is not listed.
    auto values = allowed.find(stream);
    bool known = values != allowed.end() &&
                 std::find(values->second.begin(), values->second.end(), state.value) != values->second.end();
    if (!known)
      found.push_back(what + " \"" + layer.name + "\" has " + StreamLabel(stream) + " " + Spell(state.value) +
                      ", which it neither held before nor got in the clean session");
  }
}

size_t CopiesOf(const ProjectState& state) {
  return static_cast<size_t>(
      std::count_if(state.begin(), state.end(), [](const LayerState& l) { return !l.duplicateOf.empty(); }));
}

}  // namespace

ProjectState CaptureProject(const Host& host) {
  ProjectState state;
  for (LayerHandle handle : host.Layers()) {
    LayerInfo info = host.Layer(handle);
    LayerState layer{info.name, info.duplicateOfName, {}};
    for (int32_t stream : kCapturedStreams) layer.streams[stream] = host.Stream(handle, stream);
    state.push_back(layer);
  }
  return state;
}

std::vector<std::string> UnexplainedChanges(const ProjectState& before, const ProjectState& clean,
                                            const ProjectState& now) {
  std::vector<std::string> found;
  size_t new_copies = 0;
  for (const LayerState& layer : now) {
    const LayerState* old = Find(before, layer.name);
    Allowed allowed;
    if (old) {
      Allow(allowed, old);
      Allow(allowed, Find(clean, layer.name));
      CompareLayer(layer, allowed, "layer", found);
      continue;
    }
    // Counted before its origin is looked up, so a new layer that copies nothing counts toward the
    // total too.
    ++new_copies;
    const LayerState* original = Find(before, layer.duplicateOf);
    if (!original) {
      found.push_back("a new layer \"" + layer.name + "\" copies no layer of the user's");
      continue;
    }
    Allow(allowed, original);
    Allow(allowed, Find(clean, layer.duplicateOf));
    // The clean session's copies may have other names than this one, so they are matched by the
    // layer they copy, and the values of all of them are allowed.
    for (const LayerState& copy : clean)
      if (copy.duplicateOf == layer.duplicateOf) Allow(allowed, &copy);
    CompareLayer(layer, allowed, "new layer", found);
  }
  size_t clean_copies = CopiesOf(clean);
  // Only a surplus is reported: with two copies in the clean session, three here are told and one
  // is not.
  if (new_copies > clean_copies)
    found.push_back(std::to_string(new_copies) + " new layers where the clean session made " +
                    std::to_string(clean_copies));
  for (const LayerState& layer : before)
    if (!Find(now, layer.name)) found.push_back("layer \"" + layer.name + "\" is gone");
  return found;
}

}  // namespace hostsim
