#include "handle_registry.h"

namespace hostsim {

const char* HandleKindName(HandleKind kind) {
  switch (kind) {
    case HandleKind::kItem: return "item";
    case HandleKind::kComp: return "composition";
    case HandleKind::kLayer: return "layer";
    case HandleKind::kStream: return "stream";
    case HandleKind::kCollection: return "collection";
    case HandleKind::kPanel: return "panel";
  }
  return "?";
}

uint64_t HandleRegistry::Make(HandleKind kind) {
  uint64_t value = next_++;
  entries_[value] = {kind, true};
  return value;
}

void HandleRegistry::Kill(uint64_t value) {
  auto it = entries_.find(value);
  if (it != entries_.end()) it->second.live = false;
}

HandleRegistry::Status HandleRegistry::Check(uint64_t value, HandleKind kind) const {
  auto it = entries_.find(value);
  if (it == entries_.end()) return Status::kUnknown;
  if (it->second.kind != kind) return Status::kWrongKind;
  return it->second.live ? Status::kLive : Status::kDead;
}

bool HandleRegistry::KindOf(uint64_t value, HandleKind* kind) const {
  auto it = entries_.find(value);
  if (it == entries_.end()) return false;
  *kind = it->second.kind;
  return true;
}

}  // namespace hostsim
