#include "journal.h"

namespace hostsim {

void Journal::Violate(const std::string& check, const std::string& reason) {
  std::lock_guard<std::mutex> lock(mutex_);
  violations_.push_back({check, reason});
}

void Journal::Warn(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  warnings_.push_back(text);
}

void Journal::AddReport(int32_t plugin_id, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  reports_.push_back({plugin_id, text});
}

void Journal::AddCall(const Call& call) {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(call);
}

size_t Journal::CallCount(Call* last) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (last && !calls_.empty()) *last = calls_.back();
  return calls_.size();
}

void Journal::ClearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

}  // namespace hostsim
