// What a caller may take from a played scene besides its result, at the two moments the
// result cannot show: just before the first Apply, and after the last step while the
// dialog is still up.
#pragma once

#include "host.h"

namespace hostsim {

class SessionWatch {
 public:
  virtual ~SessionWatch() = default;
  virtual void BeforeApplies(Host& host) = 0;
  virtual void AfterSteps(Host& host) = 0;
};

}  // namespace hostsim
