// hostsim: plays scenes through the simulated host. One verb per job.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "verbs.h"

namespace {

const hostsim::Verb kVerbs[] = {
    {"run", "--plugin PATH SCENE.json", hostsim::RunVerb},
};

// A crash (in practice inside the plug-in) ends the process at once instead of waiting
// on a debugger.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* info) {
  std::fprintf(stderr, "hostsim: crashed with exception 0x%08lx at %p\n",
               static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
               info->ExceptionRecord->ExceptionAddress);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), hostsim::kExitCrashed);
  return EXCEPTION_EXECUTE_HANDLER;
}

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (const hostsim::Verb& verb : kVerbs) std::fprintf(stderr, "  hostsim %s %s\n", verb.name, verb.usage);
  return hostsim::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(EndOnCrash);
  _setmode(_fileno(stdout), _O_BINARY);  // results end lines with \n only
  if (argc < 2) return Usage();
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const hostsim::Verb& verb : kVerbs) {
    if (std::strcmp(argv[1], verb.name) != 0) continue;
    try {
      return verb.run(args);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "hostsim %s: %s\n", verb.name, e.what());
      return hostsim::kExitInternal;
    }
  }
  std::fprintf(stderr, "hostsim: unknown verb \"%s\"\n", argv[1]);
  return Usage();
}
