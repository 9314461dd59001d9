/*
 * Hands out handle numbers and later tells whether a number is known, of the expected kind and
 * still live. Entries are never removed, so a dead handle is recognised and its number never given
 * out again.
 */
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
  entries_.push_back({kind, true});
  return kFirst + entries_.size() - 1;
}

const HandleRegistry::Entry* HandleRegistry::Find(uint64_t value) const {
  // The lower bound is tested first because the unsigned subtraction would wrap; null is unknown
  // too.
  if (value < kFirst || value - kFirst >= entries_.size()) return nullptr;
  return &entries_[value - kFirst];
}

void HandleRegistry::Kill(uint64_t value) {
  if (Find(value)) entries_[value - kFirst].live = false;
}

HandleRegistry::Status HandleRegistry::Check(uint64_t value, HandleKind kind) const {
  const Entry* entry = Find(value);
  if (!entry) return Status::kUnknown;
  // Kind goes before liveness: a dead layer checked as a stream is kWrongKind, not kDead.
  if (entry->kind != kind) return Status::kWrongKind;
  return entry->live ? Status::kLive : Status::kDead;
}

bool HandleRegistry::KindOf(uint64_t value, HandleKind* kind) const {
  const Entry* entry = Find(value);
  if (!entry) return false;
  *kind = entry->kind;
  return true;
}

}  // namespace hostsim
