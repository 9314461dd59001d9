// One named check of the validation: a list of cases, numbered from 1, each of which runs
// on its own (from the seed and its number alone) and tells its failures as it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "validation_settings.h"

namespace hostsim {

class CheckGroup {
 public:
  virtual ~CheckGroup() = default;
  virtual std::string Name() const = 0;
  // May run clean sessions of the plug-in to learn what to try.
  virtual int CaseCount() = 0;
  virtual std::string Label(int round) = 0;
  virtual void Run(int round) = 0;
};

// The checks in the order a full validation runs them.
std::vector<std::string> CheckNames();
std::unique_ptr<CheckGroup> MakeCheckGroup(const std::string& name, const ValidationSettings& settings);

std::unique_ptr<CheckGroup> MakeLifecycleCheck(const ValidationSettings& settings);
std::unique_ptr<CheckGroup> MakeFuzzCheck(const ValidationSettings& settings);
std::unique_ptr<CheckGroup> MakeFaultCheck(const ValidationSettings& settings);
std::unique_ptr<CheckGroup> MakeThreadingCheck(const ValidationSettings& settings);

}  // namespace hostsim
