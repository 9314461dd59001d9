// What the host saw: violations, warnings, reports and the host calls. Guarded, because a
// misbehaving plug-in may call the host from a thread of its own.
//
// Of the calls only a count, the last few and what a watcher takes are kept, so that a
// session's memory does not grow with its calls (an Apply may make millions); the whole
// log is kept only on request, for sessions known to be small.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "checks.h"
#include "model.h"

namespace hostsim {

// Handed each host call as it is made, on the thread that made it, with the journal locked:
// it must not call the host.
using CallWatcher = std::function<void(const Call&)>;

class Journal {
 public:
  // How many of the latest calls are always kept.
  static constexpr size_t kRecentCalls = 16;

  void Violate(const std::string& check, const std::string& reason);
  void Warn(const std::string& text);
  void AddReport(int32_t plugin_id, const std::string& text);
  void AddCall(const Call& call);
  void ClearCalls();
  void KeepCalls(bool keep);  // the whole log; off until asked
  void WatchCalls(CallWatcher watcher);  // null: no watcher
  // The number of calls since they were cleared and the last one, safe to ask from any
  // thread.
  size_t CallCount(Call* last) const;
  std::vector<Call> RecentCalls() const;  // oldest first

  const std::vector<Violation>& violations() const { return violations_; }
  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::vector<Report>& reports() const { return reports_; }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  mutable std::mutex mutex_;
  std::vector<Violation> violations_;
  std::vector<std::string> warnings_;
  std::vector<Report> reports_;
  std::vector<Call> calls_;
  bool keepCalls_ = false;
  CallWatcher watcher_;
  size_t callCount_ = 0;
  std::vector<Call> recent_;  // a ring: the call numbered n is at n % kRecentCalls
};

}  // namespace hostsim
