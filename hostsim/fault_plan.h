// Which suites the host withholds and which operation calls it makes fail.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace hostsim {

class FaultPlan {
 public:
  void Withhold(const std::string& suite, int32_t version) { withheld_.insert({suite, version}); }
  void Offer(const std::string& suite, int32_t version) { withheld_.erase({suite, version}); }
  bool Withheld(const std::string& suite, int32_t version) const { return withheld_.count({suite, version}) != 0; }
  void Add(const Fault& fault) {
    faults_.push_back(fault);
    firedPerFault_.push_back(0);
  }
  // Every added fault is dropped; calls keep being counted from the start of the session.
  void ClearFaults() {
    faults_.clear();
    firedPerFault_.clear();
  }

  // Counts one call of the operation; true with *code when that call is to fail.
  bool Count(std::string_view suite, int32_t version, int32_t place, HostError* code);
  // How many calls were made to fail so far.
  int64_t Fired() const { return fired_; }
  // How many calls each added fault made fail, in the order added.
  const std::vector<int64_t>& FiredPerFault() const { return firedPerFault_; }
  // How many calls of the operation were counted (the basic suite's at any version).
  int64_t Calls(std::string_view suite, int32_t version, int32_t place) const;

 private:
  using VersionAndPlace = std::pair<int32_t, int32_t>;
  using CountsOfSuite = std::map<VersionAndPlace, int64_t>;
  std::set<std::pair<std::string, int32_t>> withheld_;
  std::vector<Fault> faults_;
  std::vector<int64_t> firedPerFault_;
  // By suite, then version and place: found by the suite's name as the call has it, since
  // every host call counts and making a key string for each cost more than the count.
  std::map<std::string, CountsOfSuite, std::less<>> counts_;
  int64_t fired_ = 0;
};

}  // namespace hostsim
