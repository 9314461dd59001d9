// hostsim: plays scenes through the simulated host. One verb per job.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "verbs.h"

namespace {

// The usage of every verb, written here only: a wrong command line prints it; a verb's --help
// adds what its options mean and the statuses it returns.
const hostsim::Verb kVerbs[] = {
    {"run", "--plugin PATH SCENE.json [--result FILE] [--pictures DIR] [--summary]", hostsim::RunVerb, hostsim::RunHelp},
    {"validate",
     "--plugin PATH [--seed N] [--rounds N] [--check lifecycle,fuzz,faults,threading] [--round N]\n"
     "      [--part K/N] [--hang-seconds N] [--known-failures FILE] [--trace yes|no]",
     hostsim::ValidateVerb, hostsim::ValidateHelp},
    {"bench",
     "--plugin PATH [--plugin PATH...] [--sizes 10,100,1000,10000] [--form layers|repeats|both]\n"
     "      [--layout NAME] [--runs N] [--limit-seconds N] [--json FILE]",
     hostsim::BenchVerb, hostsim::BenchHelp},
};

const char kExitStatuses[] =
    "exit status:\n"
    "  0  success\n"
    "  1  checks failed (validate)\n"
    "  2  bad input: an unreadable or invalid scene, command line or plug-in, or an output that cannot be written\n"
    "  3  the plug-in crashed\n"
    "  4  a failure of the harness or platform (a process that could not be started, an internal error)\n";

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

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage:\n");
  for (const hostsim::Verb& verb : kVerbs) std::fprintf(to, "  hostsim %s %s\n", verb.name, verb.usage);
  std::fprintf(to, "%s", kExitStatuses);
  std::fprintf(to, "hostsim VERB --help: what the verb's options mean and which statuses it returns\n");
}

bool AsksForHelp(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--help") != args.end();
}

// Run by the tests' launcher, which starts the runner again only when this file never
// appeared: the process then never ran, which wine under load sometimes does.
void TellTheLauncherWeStarted() {
  const char* marker = std::getenv("TEST_STARTED_MARKER");
  if (!marker) return;
  if (FILE* file = std::fopen(marker, "w")) std::fclose(file);
}

int Dispatch(const hostsim::Verb& verb, const std::vector<std::string>& args) {
  if (AsksForHelp(args)) {
    std::string help = hostsim::FormatHelp(verb.name, verb.usage, verb.help());
    std::fwrite(help.data(), 1, help.size(), stdout);
    return hostsim::kExitDone;
  }
  try {
    return verb.run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hostsim %s: internal error: %s\n", verb.name, e.what());
  } catch (...) {
    std::fprintf(stderr, "hostsim %s: internal error\n", verb.name);
  }
  return hostsim::kExitInternal;
}

}  // namespace

int main(int argc, char** argv) {
  TellTheLauncherWeStarted();
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(EndOnCrash);
  _setmode(_fileno(stdout), _O_BINARY);  // results end lines with \n only
  if (argc < 2) {
    PrintUsage(stderr);
    return hostsim::kExitBadInput;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    PrintUsage(stdout);
    return hostsim::kExitDone;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const hostsim::Verb& verb : kVerbs)
    if (std::strcmp(argv[1], verb.name) == 0) return Dispatch(verb, args);
  std::fprintf(stderr, "hostsim: unknown verb \"%s\"\n", argv[1]);
  PrintUsage(stderr);
  return hostsim::kExitBadInput;
}
