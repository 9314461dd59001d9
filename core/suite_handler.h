// A per-operation cache of host suites: each suite is acquired on first use and every
// acquired one is released, in a fixed order, when the handler goes out of scope.
#pragma once

#include "hostapi.h"

class SuiteHandler {
 public:
  // Throws the long 516 when basic is null.
  explicit SuiteHandler(const BasicSuite* basic);
  ~SuiteHandler();
  SuiteHandler(const SuiteHandler&) = delete;
  SuiteHandler& operator=(const SuiteHandler&) = delete;

  // Each accessor acquires its suite once and throws the long 516 when the host lacks it.
  const LayerSuite8* Layer8();
  const LayerSuite10* Layer10();
  const StreamSuite4* Stream();
  const KeyframeSuite1* Keyframe();
  const RegisterSuite6* Register();
  const ItemSuite3* Item();
  const CommandSuite1* Command();
  const LayerSuite5* Layer5();
  const CompSuite4* Comp();
  const CollectionSuite1* Collection();
  const UtilitySuite3* Utility();

  // One slot per (name, version); the enumeration order is the order of release.
  enum Slot { kLayer8, kLayer10, kStream, kKeyframe, kRegister, kItem, kCommand, kLayer5, kComp,
              kCollection, kUtility, kSlotCount };

 private:
  const void* Acquire(Slot slot);
  void ReleaseAll();

  const BasicSuite* basic_;
  const void* slots_[kSlotCount] = {};
};

// Throws the long 516 (a suite the host does not supply); the handler is not read.
[[noreturn]] void ThrowMissingSuite(const SuiteHandler* handler);
