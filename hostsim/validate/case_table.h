// A check whose cases are a fixed list of named steps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check_group.h"

namespace hostsim {

struct TableCase {
  std::string label;
  // Must hold a function: calling an empty one throws.
  std::function<void()> run;
};

// Rounds count from 1, so round 1 runs cases_[0]. A round of 0 or one past the last makes at()
// throw std::out_of_range instead of reading outside the list.
class TableCheck : public CheckGroup {
 public:
  TableCheck(std::string name, std::vector<TableCase> cases) : name_(std::move(name)), cases_(std::move(cases)) {}
  std::string Name() const override { return name_; }
  int CaseCount() override { return static_cast<int>(cases_.size()); }
  std::string Label(int round) override { return cases_.at(static_cast<size_t>(round - 1)).label; }
  void Run(int round) override { cases_.at(static_cast<size_t>(round - 1)).run(); }

 private:
  std::string name_;
  std::vector<TableCase> cases_;
};

}  // namespace hostsim
