// A suite acquired for one scope, for the test plug-ins.
#pragma once

#include "hostapi.h"

// Holds a suite table from construction to destruction, going through gBasic, which each plug-in
// defines and must set first.
extern const BasicSuite* gBasic;

template <typename Table>
class ScopedSuite {
 public:
  ScopedSuite(const char* name, int32_t version) : name_(name), version_(version) {
    const void* table = nullptr;
    if (gBasic->acquire_suite(name, version, &table) == kHostNoError) table_ = static_cast<const Table*>(table);
  }
  ~ScopedSuite() {
    // A refused acquire left table_ null, so nothing is released.
    if (table_) gBasic->release_suite(name_, version_);
  }
  // A copy would release the same acquire twice.
  ScopedSuite(const ScopedSuite&) = delete;
  ScopedSuite& operator=(const ScopedSuite&) = delete;

  explicit operator bool() const { return table_ != nullptr; }
  const Table* operator->() const { return table_; }

 private:
  const char* name_;
  int32_t version_;
  const Table* table_ = nullptr;
};
