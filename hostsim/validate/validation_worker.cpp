/*
 * Runs the planned cases one after another and reports each through protocol. CheckSkipped and
 * CaseSkipped decide from the plan what to leave out, which lets a new worker carry on behind the
 * case where another ended. The crash and abort handlers close the running case before they end
 * the process.
 */
#include "validation_worker.h"

#include <windows.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "check_group.h"
#include "protocol.h"

namespace hostsim {

namespace {

constexpr int kExitAborted = 3;

// "Rondaxis.dll+0x1a2b3" for an address inside a module, else the bare address.
std::string DescribeAddress(void* address) {
  HMODULE module = nullptr;
  char text[MAX_PATH + 32];
  // The address itself selects the module, and the unchanged reference count means there is no
  // handle to release.
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(address), &module)) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    const char* name = path;
    for (const char* p = path; *p; ++p)
      if (*p == '\\' || *p == '/') name = p + 1;
    // A module handle is its base address, so the offset stays the same wherever the DLL loads:
    // base 0x10000000 and address 0x10001234 give +0x1234.
    std::snprintf(text, sizeof text, "%s+0x%llx", name,
                  static_cast<unsigned long long>(static_cast<char*>(address) - reinterpret_cast<char*>(module)));
  } else {
    std::snprintf(text, sizeof text, "%p", address);
  }
  return text;
}

// Failure and end of case go out first, as nothing runs after TerminateProcess. The exception code
// becomes the exit status.
LONG WINAPI TellCrash(EXCEPTION_POINTERS* info) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode));
  protocol::Fail(std::string("crash: exception ") + code + " at " + DescribeAddress(info->ExceptionRecord->ExceptionAddress));
  protocol::EndCase();
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(info->ExceptionRecord->ExceptionCode));
  return EXCEPTION_EXECUTE_HANDLER;
}

void TellAbort(int) {
  protocol::Fail("crash: the process aborted (abort or an uncaught C++ exception)");
  protocol::EndCase();
  TerminateProcess(GetCurrentProcess(), kExitAborted);
}

// Gives checks.size() when afterCheck is not in the list, which makes CheckSkipped true for each
// index.
size_t AfterIndex(const WorkerPlan& plan) {
  auto after = std::find(plan.checks.begin(), plan.checks.end(), plan.afterCheck);
  return static_cast<size_t>(after - plan.checks.begin());
}

// Skipping here, before the group is made, spares the check's preparation; a numbered afterRound
// still needs the group.
bool CheckSkipped(const WorkerPlan& plan, size_t check_index) {
  if (plan.afterCheck.empty()) return false;
  size_t after = AfterIndex(plan);
  return check_index < after || (check_index == after && plan.afterRound == kWholeCheck);
}

// Part 2 of 3 runs cases 2, 5, 8; resumed after case 5, it goes on with 8. A single asked round
// sets the part aside.
bool CaseSkipped(const WorkerPlan& plan, size_t check_index, int round) {
  if (plan.onlyRound != 0 && round != plan.onlyRound) return true;
  if (plan.onlyRound == 0 && (round - 1) % plan.parts != plan.part - 1) return true;
  return !plan.afterCheck.empty() && check_index == AfterIndex(plan) && round <= plan.afterRound;
}

}  // namespace

int RunValidationWorker(const ValidationSettings& asked, const WorkerPlan& plan) {
  ValidationSettings settings = asked;
  // Without a resume point this worker is the first, so Load may end the run when the plug-in
  // cannot be loaded.
  settings.beginsRun = plan.afterCheck.empty();
  // Both handlers must be in place before a group runs plug-in code.
  SetUnhandledExceptionFilter(TellCrash);
  std::signal(SIGABRT, TellAbort);
  for (size_t i = 0; i < plan.checks.size(); ++i) {
    if (CheckSkipped(plan, i)) continue;
    std::unique_ptr<CheckGroup> group = MakeCheckGroup(plan.checks[i], settings);
    if (!group) continue;
    protocol::BeginCheck(group->Name());
    int count = group->CaseCount();
    // Tells the full count, skipped cases included.
    protocol::CaseCount(group->Name(), count);
    for (int round = 1; round <= count; ++round) {
      if (CaseSkipped(plan, i, round)) continue;
      protocol::BeginCase(group->Name(), round, group->Label(round));
      group->Run(round);
      protocol::EndCase();
    }
  }
  return 0;
}

}  // namespace hostsim
