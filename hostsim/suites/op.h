// The first steps of every host operation: the host's clock, the thread check, the call
// log, the check that the suite is held, and any injected failure.
//
// Every suite function starts its clock before anything else, so that what the host does
// for the call (finding layers, building the call's texts) is the host's time:
//
//   HostError SetThing(int32_t value) {
//     const OpTimer timer;
//     Op op(timer, kSuite, kVersion, 7, "set thing", "set thing " + std::to_string(value));
//     RETURN_IF_REFUSED(op);
//     ...
#pragma once

#include <string>

#include "host_clock.h"
#include "host_state.h"

namespace hostsim {

// Books the time from a suite function's entry to its return to the host. Only the
// user-interface thread is timed: the clock belongs to it.
class OpTimer {
 public:
  OpTimer();
  ~OpTimer();
  OpTimer(const OpTimer&) = delete;
  OpTimer& operator=(const OpTimer&) = delete;
  HostState& host() const { return host_; }

 private:
  HostState& host_;
  bool timed_ = false;
};

class Op {
 public:
  // name is the operation's short name ("set stream value") and suite its suite's, both literals;
  // detail adds its arguments.
  Op(const OpTimer& timer, const char* suite, int32_t version, int32_t place, const char* name,
     const std::string& detail = {});
  Op(const Op&) = delete;
  Op& operator=(const Op&) = delete;

  // False when the call is refused (another thread, or an injected failure): the
  // operation then does nothing and returns code().
  bool ok() const { return ok_; }
  HostError code() const { return code_; }
  bool injected() const { return injected_; }
  HostState& host() const { return host_; }
  // "set stream value (AEGP Stream Suite 4, place 14)", for reasons.
  const std::string& label() const { return *label_; }
  // A violation of this call: "<label> in <context>: <what>".
  void Violate(const std::string& check, const std::string& what) const;

 private:
  HostState& host_;
  const std::string* label_;
  bool ok_ = true;
  bool injected_ = false;
  HostError code_ = kHostNoError;
};

// What one timed call of no work costs, over `calls` calls made as the suites make them.
ClockCost MeasureOpClockCost(int calls);

}  // namespace hostsim

// A refused call does nothing and returns its code.
#define RETURN_IF_REFUSED(op) \
  do {                        \
    if (!(op).ok()) return (op).code(); \
  } while (false)
