// The first step of every host operation: the thread check, the call log, the check
// that the suite is held, and any injected failure.
#pragma once

#include <string>

#include "host_state.h"

namespace hostsim {

class Op {
 public:
  // name is the operation's short name ("set stream value"); detail adds its arguments.
  Op(const char* suite, int32_t version, int32_t place, const char* name, const std::string& detail = {});
  ~Op();  // the operation's time is booked to the host
  Op(const Op&) = delete;
  Op& operator=(const Op&) = delete;

  // False when the call is refused (another thread, or an injected failure): the
  // operation then does nothing and returns code().
  bool ok() const { return ok_; }
  HostError code() const { return code_; }
  bool injected() const { return injected_; }
  HostState& host() const { return host_; }
  // "set stream value (AEGP Stream Suite 4, place 14)", for reasons.
  const std::string& label() const { return label_; }

 private:
  HostState& host_;
  std::string label_;
  bool ok_ = true;
  bool injected_ = false;
  bool timed_ = false;
  HostError code_ = kHostNoError;
};

}  // namespace hostsim
