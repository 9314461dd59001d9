/*
 * Keeps the session's record behind one mutex, which the methods here take on entry. AddCall
 * stores a call in a ring, counts it, then adds it to the full log and passes it to the watcher
 * when those are set; CallCount and RecentCalls find their way in the ring by the same count.
 */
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
  // Until the ring is full its size equals callCount_, so push_back lands on the slot the modulo
  // would give; the 17th call (callCount_ 16) overwrites slot 0.
  if (recent_.size() < kRecentCalls) recent_.push_back(call);
  else recent_[callCount_ % kRecentCalls] = call;
  ++callCount_;
  if (keepCalls_) calls_.push_back(call);
  if (watcher_) watcher_(call);
}

void Journal::KeepCalls(bool keep) {
  std::lock_guard<std::mutex> lock(mutex_);
  keepCalls_ = keep;
}

void Journal::WatchCalls(CallWatcher watcher) {
  std::lock_guard<std::mutex> lock(mutex_);
  watcher_ = std::move(watcher);
}

size_t Journal::CallCount(Call* last) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (last && callCount_ > 0) *last = recent_[(callCount_ - 1) % kRecentCalls];
  return callCount_;
}

std::vector<Call> Journal::RecentCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Call> calls;
  // After 20 calls n runs from 4 to 19, reading slots 4 to 15 and then 0 to 3.
  for (size_t n = callCount_ - recent_.size(); n < callCount_; ++n) calls.push_back(recent_[n % kRecentCalls]);
  return calls;
}

void Journal::ClearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
  recent_.clear();
  callCount_ = 0;
}

}  // namespace hostsim
