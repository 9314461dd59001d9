// What the host saw: violations, warnings, reports and the log of host calls. Guarded,
// because a misbehaving plug-in may call the host from a thread of its own.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "checks.h"
#include "model.h"

namespace hostsim {

class Journal {
 public:
  void Violate(const std::string& check, const std::string& reason);
  void Warn(const std::string& text);
  void AddReport(int32_t plugin_id, const std::string& text);
  void AddCall(const Call& call);
  void ClearCalls();
  // Off: calls are counted, and the last one kept, but not logged.
  void KeepCalls(bool keep);
  // The number of calls since the log was cleared and the last one, safe to ask from any
  // thread.
  size_t CallCount(Call* last) const;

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
  bool keepCalls_ = true;
  size_t callCount_ = 0;
  Call lastCall_;
};

}  // namespace hostsim
