// The C++ exception runtime as one DLL of many in a host process needs it: everything it
// takes from the process goes back when the DLL is unloaded.
//
// The runtime's record of the exceptions in flight is kept once for the whole DLL. The
// runtime's own keeps one per thread in emulated thread-local storage, whose first use
// starts the statically linked thread runtime: that takes a TLS index from the process and
// never gives it back, so a host that loads the plug-in often runs out of them. Only the
// host's user-interface thread enters the plug-in, so one record is enough. The
// deliverables link this in place of the runtime's.
#include <cxxabi.h>

namespace __cxxabiv1 {

// The runtime's layout: the stack of caught exceptions and the count of uncaught ones.
struct __cxa_eh_globals {
  void* caughtExceptions;
  unsigned int uncaughtExceptions;
};

namespace {
__cxa_eh_globals gExceptionGlobals;
}  // namespace

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept { return &gExceptionGlobals; }
extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept { return &gExceptionGlobals; }

}  // namespace __cxxabiv1

// The runtime also sets aside a block of the process heap at load, for throwing when memory
// runs out, and never frees it itself.
namespace __gnu_cxx {
void __freeres();
}  // namespace __gnu_cxx

namespace {

struct EmergencyPoolRelease {
  ~EmergencyPoolRelease() { __gnu_cxx::__freeres(); }
};
// Destroyed when the DLL is unloaded.
EmergencyPoolRelease gEmergencyPoolRelease;

}  // namespace
