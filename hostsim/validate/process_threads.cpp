/*
 * Lists the ids of this process's threads from a system snapshot, or none when the snapshot fails.
 */
#include "process_threads.h"

#include <tlhelp32.h>

namespace hostsim {

std::set<DWORD> ProcessThreads() {
  std::set<DWORD> threads;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return threads;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  // The snapshot holds the threads of every process, so the owner is compared here.
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) threads.insert(entry.th32ThreadID);
  CloseHandle(snapshot);
  return threads;
}

}  // namespace hostsim
