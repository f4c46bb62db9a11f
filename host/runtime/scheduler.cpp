#include "host/runtime/scheduler.h"

#include <algorithm>

namespace bowline::runtime {

void Scheduler::add(int64_t delay_ms, std::string function, std::string text) {
  calls_.push_back({now_ms_ + std::max<int64_t>(delay_ms, 0), next_seq_++, std::move(function), std::move(text)});
}

std::optional<ScheduledCall> Scheduler::pop_due(int64_t until_ms) {
  auto earliest = std::min_element(calls_.begin(), calls_.end(), [](const auto& a, const auto& b) {
    return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.seq < b.seq;
  });
  if (earliest == calls_.end() || earliest->due_ms > until_ms) return std::nullopt;
  ScheduledCall call = std::move(*earliest);
  calls_.erase(earliest);
  now_ms_ = std::max(now_ms_, call.due_ms);
  return call;
}

size_t Scheduler::clear() {
  size_t n = calls_.size();
  calls_.clear();
  return n;
}

}  // namespace bowline::runtime
