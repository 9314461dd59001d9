// Every handle the host gives out: one increasing counter for all kinds, so creation
// order is handle order, and a record of each handle's kind and whether it still lives.
#pragma once

#include <cstdint>
#include <vector>

namespace hostsim {

enum class HandleKind { kItem, kComp, kLayer, kStream, kCollection, kPanel };
const char* HandleKindName(HandleKind kind);

class HandleRegistry {
 public:
  enum class Status { kLive, kUnknown, kDead, kWrongKind };

  uint64_t Make(HandleKind kind);
  void Kill(uint64_t value);
  Status Check(uint64_t value, HandleKind kind) const;
  // The kind of a handle the registry made (live or dead); false for unknown values.
  bool KindOf(uint64_t value, HandleKind* kind) const;

 private:
  struct Entry {
    HandleKind kind;
    bool live;
  };
  const Entry* Find(uint64_t value) const;

  // Handles start well above small integers, so an index or a count passed as a handle is
  // caught as unknown. They are made in sequence: the entry of a handle is at its offset
  // from the first.
  static constexpr uint64_t kFirst = 0x10001;
  std::vector<Entry> entries_;
};

template <typename Handle>
uint64_t HandleValue(Handle handle) {
  return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
}
template <typename Handle>
Handle AsHandle(uint64_t value) {
  return reinterpret_cast<Handle>(static_cast<uintptr_t>(value));
}

}  // namespace hostsim
