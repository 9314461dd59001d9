// What the entry and the hooks hand back to the host when something is thrown inside:
// a thrown host code is the result, anything else is the generic failure.
#pragma once

#include "hostapi.h"

template <typename Body>
HostError GuardHostCall(Body&& body) {
  try {
    return body();
  } catch (long code) {
    return static_cast<HostError>(code);
  } catch (...) {
    return kHostErrGeneric;
  }
}
