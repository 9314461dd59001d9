/*
 * Hands out host suite tables on demand and gives them back together. An accessor passes its slot
 * to Acquire, which returns the cached table or asks the basic suite for the name and version in
 * that slot's row. Whatever was cached is released by the destructor, so a table pointer must not
 * be used after its handler is gone.
 */
#include "suite_handler.h"

namespace {

struct SuiteName {
  const char* name;
  int32_t version;
};

// Rows are indexed by Slot, so they must keep the enumeration's order: kLayer5 is 7, and the
// eighth row names layer suite version 5.
constexpr SuiteName kSuiteNames[SuiteHandler::kSlotCount] = {
    {kLayerSuiteName, kLayerSuiteVersion8},
    {kLayerSuiteName, kLayerSuiteVersion10},
    {kStreamSuiteName, kStreamSuiteVersion},
    {kKeyframeSuiteName, kKeyframeSuiteVersion},
    {kRegisterSuiteName, kRegisterSuiteVersion},
    {kItemSuiteName, kItemSuiteVersion},
    {kCommandSuiteName, kCommandSuiteVersion},
    {kLayerSuiteName, kLayerSuiteVersion5},
    {kCompSuiteName, kCompSuiteVersion},
    {kCollectionSuiteName, kCollectionSuiteVersion},
    {kUtilitySuiteName, kUtilitySuiteVersion},
};

}  // namespace

// The type matters: CommandHook catches a long and returns its value to the host as the error
// code.
void ThrowMissingSuite(const SuiteHandler*) { throw static_cast<long>(kHostErrMissingSuite); }

SuiteHandler::SuiteHandler(const BasicSuite* basic) : basic_(basic) {
  if (!basic_) ThrowMissingSuite(this);
}

SuiteHandler::~SuiteHandler() { ReleaseAll(); }

void SuiteHandler::ReleaseAll() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A null slot was never acquired, and releasing it would unbalance the host's count.
    if (slots_[slot]) basic_->release_suite(kSuiteNames[slot].name, kSuiteNames[slot].version);
  }
}

const void* SuiteHandler::Acquire(Slot slot) {
  if (slots_[slot]) return slots_[slot];
  const void* suite = nullptr;
  const HostError error =
      basic_->acquire_suite(kSuiteNames[slot].name, kSuiteNames[slot].version, &suite);
  // Throwing before the slot is filled keeps a failed acquire out of ReleaseAll.
  if (error != kHostNoError || !suite) ThrowMissingSuite(this);
  slots_[slot] = suite;
  return suite;
}

const LayerSuite8* SuiteHandler::Layer8() { return static_cast<const LayerSuite8*>(Acquire(kLayer8)); }
const LayerSuite10* SuiteHandler::Layer10() { return static_cast<const LayerSuite10*>(Acquire(kLayer10)); }
const StreamSuite4* SuiteHandler::Stream() { return static_cast<const StreamSuite4*>(Acquire(kStream)); }
const KeyframeSuite1* SuiteHandler::Keyframe() { return static_cast<const KeyframeSuite1*>(Acquire(kKeyframe)); }
const RegisterSuite6* SuiteHandler::Register() { return static_cast<const RegisterSuite6*>(Acquire(kRegister)); }
const ItemSuite3* SuiteHandler::Item() { return static_cast<const ItemSuite3*>(Acquire(kItem)); }
const CommandSuite1* SuiteHandler::Command() { return static_cast<const CommandSuite1*>(Acquire(kCommand)); }
const LayerSuite5* SuiteHandler::Layer5() { return static_cast<const LayerSuite5*>(Acquire(kLayer5)); }
const CompSuite4* SuiteHandler::Comp() { return static_cast<const CompSuite4*>(Acquire(kComp)); }
const CollectionSuite1* SuiteHandler::Collection() { return static_cast<const CollectionSuite1*>(Acquire(kCollection)); }
const UtilitySuite3* SuiteHandler::Utility() { return static_cast<const UtilitySuite3*>(Acquire(kUtility)); }
