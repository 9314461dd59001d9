/*
 * Writes a worker's messages to standard output as tagged lines, all of them through Say. The
 * mutex guards both the output and the failed flag: BeginCase clears the flag, Fail sets it and
 * CaseFailed reads it, from whichever thread.
 */
#include "protocol.h"

#include <cstdio>
#include <mutex>

namespace hostsim {

namespace protocol {

namespace {

// The hang watchdog speaks from a thread of its own.
std::mutex gMutex;
bool gFailed = false;

// One line: newlines inside a reason would break the protocol.
void Say(const std::string& tag, const std::string& text) {
  std::string line = tag;
  if (!text.empty()) line += " " + text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line += "\n";
  std::lock_guard<std::mutex> lock(gMutex);
  // One write under the lock keeps lines of two threads from mixing.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

void BeginCheck(const std::string& check) { Say("@check", check); }

void CaseCount(const std::string& check, int count) { Say("@count", check + " " + std::to_string(count)); }

void BeginCase(const std::string& check, int round, const std::string& label) {
  {
    // The block frees the lock before Say takes it again; the mutex is not recursive, so holding
    // it across the call would deadlock.
    std::lock_guard<std::mutex> lock(gMutex);
    gFailed = false;
  }
  Say("@case", check + " " + std::to_string(round) + " " + label);
}

void Fail(const std::string& reason) {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    gFailed = true;
  }
  Say("@fail", reason);
}

void Note(const std::string& text) { Say("@note", text); }

void Tally(const std::string& what) { Say("@tally", what); }

void Trace(const std::string& step) { Say("@trace", step); }

void EndCase() { Say("@end", ""); }

void Unloadable(const std::string& reason) { Say("@unloadable", reason); }

bool CaseFailed() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gFailed;
}

}  // namespace protocol

}  // namespace hostsim
