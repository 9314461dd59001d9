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
  ++callCount_;
  lastCall_ = call;
  if (keepCalls_) calls_.push_back(call);
}

void Journal::KeepCalls(bool keep) {
  std::lock_guard<std::mutex> lock(mutex_);
  keepCalls_ = keep;
}

size_t Journal::CallCount(Call* last) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (last && callCount_ > 0) *last = lastCall_;
  return callCount_;
}

void Journal::ClearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
  callCount_ = 0;
}

}  // namespace hostsim
