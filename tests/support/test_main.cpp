// GoogleTest main for every test executable: a crash ends the process at once with a
// line on stderr, so a test fails instead of waiting on a debugger.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* info) {
  std::fprintf(stderr, "crash: exception 0x%08lx\n",
               static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode));
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

// The test launcher starts a process again only when this file never appeared: the
// process then never ran, which wine under load sometimes does.
void TellTheLauncherWeStarted() {
  const char* marker = std::getenv("TEST_STARTED_MARKER");
  if (!marker) return;
  if (FILE* file = std::fopen(marker, "w")) std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
  TellTheLauncherWeStarted();
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(EndOnCrash);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
