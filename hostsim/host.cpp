// The Host's project, offering and result calls; its session and user calls live in
// host_session.cpp and host_user.cpp.
#include "host.h"

#include <algorithm>

#include "host_state.h"
#include "op.h"

namespace hostsim {

// The constructor and destructor are defined here because the header only declares HostState, and
// the unique_ptr needs the full type to delete it.
Host::Host(HostOptions options) : state_(std::make_unique<HostState>(options)) {}

Host::~Host() {
  // Unloading works on state_, so it has to happen in the body, before the members are destroyed.
  if (state_->module.loaded()) Unload();
}

void Host::SetComposition(int32_t width, int32_t height, HostTime time) {
  state_->project.SetComposition(width, height, time);
}
void Host::SetCurrentTime(HostTime time) { state_->project.SetTime(time); }
void Host::SetActive(ActiveItem active) { state_->project.SetActive(active); }

// An index of -1 stands for the bottom of the stack; 0 is the top.
LayerHandle Host::AddLayer(const LayerSpec& spec) { return InsertLayer(spec, -1); }

LayerHandle Host::InsertLayer(const LayerSpec& spec, int32_t index) {
  return AsHandle<LayerHandle>(state_->project.AddLayer(spec, index));
}

void Host::RemoveLayer(LayerHandle layer) { state_->project.RemoveLayer(HandleValue(layer)); }

void Host::RenameLayer(LayerHandle layer, const std::string& name) {
  state_->project.RenameLayer(HandleValue(layer), name);
}

void Host::SetSelection(const std::vector<LayerHandle>& layers) {
  // The project knows layers by number, not by handle type. The order of the list is kept, since
  // it becomes the selection order.
  std::vector<uint64_t> values;
  for (LayerHandle l : layers) values.push_back(HandleValue(l));
  state_->project.SetSelection(values);
}

void Host::SetStream(LayerHandle layer, int32_t stream_id, const Vec4& value) {
  // An unknown layer or a stream id the model does not cover is ignored without a warning, so a
  // test that mistypes an id sees no change rather than an error. Stream makes the same two checks
  // before it reads.
  if (state_->project.HasLayer(HandleValue(layer)) && IsModelledStream(stream_id))
    state_->project.SetValue(HandleValue(layer), stream_id, value);
}

std::vector<LayerHandle> Host::Layers() const {
  std::vector<LayerHandle> layers;
  for (uint64_t l : state_->project.order()) layers.push_back(AsHandle<LayerHandle>(l));
  return layers;
}

LayerHandle Host::FindLayer(const std::string& name) const {
  return AsHandle<LayerHandle>(state_->project.LayerNamed(name));
}

LayerInfo Host::Layer(LayerHandle layer) const {
  LayerInfo info;
  const Project& project = state_->project;
  const ProjectLayer* l = project.FindLayer(HandleValue(layer));
  // When the project has no such layer the answer is a default LayerInfo, so callers can tell by
  // its null-like fields only, not by an error.
  if (!l) return info;
  info.handle = layer;
  info.name = l->name;
  info.type = l->type;
  info.threeD = l->threeD;
  // The source fields are filled in only when the layer's source item is found; otherwise they
  // keep their defaults.
  if (const ProjectItem* source = project.FindItem(l->source)) {
    info.hasSource = true;
    info.sourceWidth = source->width;
    info.sourceHeight = source->height;
  }
  info.index = project.IndexOf(HandleValue(layer));
  info.selected = project.IsSelected(HandleValue(layer));
  // The project stores the origin as a number, and 0 turns into a null handle.
  info.duplicateOf = AsHandle<LayerHandle>(l->duplicateOf);
  info.duplicateOfName = l->duplicateOfName;
  return info;
}

StreamState Host::Stream(LayerHandle layer, int32_t stream_id) const {
  // Returns a default StreamState instead of asking the project for a stream it does not have.
  if (!state_->project.HasLayer(HandleValue(layer)) || !IsModelledStream(stream_id)) return {};
  return state_->project.Readout(HandleValue(layer), stream_id);
}

std::vector<LayerHandle> Host::Selection() const {
  std::vector<LayerHandle> layers;
  for (uint64_t l : state_->project.selection()) layers.push_back(AsHandle<LayerHandle>(l));
  return layers;
}

ItemHandle Host::CompItem() const { return AsHandle<ItemHandle>(state_->project.compItem()); }
CompHandle Host::Comp() const { return AsHandle<CompHandle>(state_->project.comp()); }
HostTime Host::CurrentTime() const { return state_->project.time(); }

void Host::Withhold(const std::string& suite, int32_t version) { state_->faults.Withhold(suite, version); }
void Host::Offer(const std::string& suite, int32_t version) { state_->faults.Offer(suite, version); }
void Host::AddFault(const Fault& fault) { state_->faults.Add(fault); }
// Drops the faults and their separate tallies, while the call counts and the total behind
// InjectedFailures stay.
void Host::ClearFaults() { state_->faults.ClearFaults(); }
void Host::SetNextCommand(int32_t command) { state_->nextCommand = command; }

// This and the other getters that return a reference show the host's own list, which changes as
// the session goes on; copy it to compare before and after.
const std::vector<Report>& Host::Reports() const { return state_->journal.reports(); }
const std::vector<UndoGroup>& Host::UndoGroups() const { return state_->undoGroups; }
const std::vector<MenuItem>& Host::MenuItems() const { return state_->menu; }

std::optional<MenuItem> Host::Menu() const {
  // front() on an empty list is undefined, so a plug-in that added no menu item gives nullopt.
  if (state_->menu.empty()) return std::nullopt;
  return state_->menu.front();
}

const std::vector<Violation>& Host::Violations() const { return state_->journal.violations(); }

size_t Host::CountViolations(const std::string& check) const {
  const auto& all = state_->journal.violations();
  return static_cast<size_t>(
      std::count_if(all.begin(), all.end(), [&](const Violation& v) { return v.check == check; }));
}

const std::vector<std::string>& Host::Warnings() const { return state_->journal.warnings(); }
void Host::Warn(const std::string& text) { state_->journal.Warn(text); }
const std::vector<Call>& Host::Calls() const { return state_->journal.calls(); }
void Host::ClearCalls() { state_->journal.ClearCalls(); }
void Host::KeepCalls(bool keep) { state_->journal.KeepCalls(keep); }
void Host::WatchCalls(CallWatcher watcher) { state_->journal.WatchCalls(std::move(watcher)); }
size_t Host::CallCount(Call* last) const { return state_->journal.CallCount(last); }
std::vector<Call> Host::RecentCalls() const { return state_->journal.RecentCalls(); }
// The sizes here and in the next two calls are what is open or held now, not totals over the
// session.
size_t Host::OpenStreams() const { return state_->streams.size(); }
size_t Host::OpenCollections() const { return state_->collections.size(); }
size_t Host::HeldSuites() const { return state_->holds.size(); }
int64_t Host::InjectedFailures() const { return state_->faults.Fired(); }
// Returns a copy, so the tallies taken before ClearFaults remain usable after it.
std::vector<int64_t> Host::FaultsFired() const { return state_->faults.FiredPerFault(); }
int64_t Host::OperationCalls(const std::string& suite, int32_t version, int32_t place) const {
  return state_->faults.Calls(suite, version, place);
}
double Host::HostCallSeconds() const { return state_->clock.Seconds(); }
const HostClock& Host::Clock() const { return state_->clock; }
// Uses nothing of this Host's state, so measuring leaves HostCallSeconds as it was.
ClockCost Host::MeasureClockCost(int calls) { return MeasureOpClockCost(calls); }
int64_t Host::ValuesSet(int32_t stream_id) const {
  // Looked up with find because indexing would insert an entry, which a const method cannot do; a
  // stream id never set counts as 0.
  const auto found = state_->valuesSet.find(stream_id);
  return found == state_->valuesSet.end() ? 0 : found->second;
}

}  // namespace hostsim
