/*
 * Keeps pending calls in an unsorted list and hands them out one at a time in order of due time,
 * moving the clock along as each is taken.
 */
#include "host/runtime/scheduler.h"

#include <algorithm>

namespace bowline::runtime {

std::optional<std::string> Scheduler::check_delay(int64_t delay_ms) const {
  if (delay_ms < 0 || delay_ms > kMaxDelayMs) {
    return std::to_string(delay_ms) + " ms is out of range: a delay lasts 0 to " + std::to_string(kMaxDelayMs) +
           " ms (a day)";
  }
  // Subtracting from the limit avoids a sum that could overflow.
  if (delay_ms > kMaxClockMs - now_ms_) {
    return std::to_string(delay_ms) + " ms from " + std::to_string(now_ms_) + " ms would pass the end of the clock at " +
           std::to_string(kMaxClockMs) + " ms";
  }
  return std::nullopt;
}

void Scheduler::add(int64_t delay_ms, std::string function, std::string text) {
  const int64_t due = now_ms_ + std::clamp<int64_t>(delay_ms, 0, std::min(kMaxDelayMs, kMaxClockMs - now_ms_));
  calls_.push_back({due, next_seq_++, std::move(function), std::move(text)});
}

std::optional<ScheduledCall> Scheduler::pop_due(int64_t until_ms) {
  // Calls due at the same time run in the order they were added, by seq.
  auto earliest = std::min_element(calls_.begin(), calls_.end(), [](const auto& a, const auto& b) {
    return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.seq < b.seq;
  });
  if (earliest == calls_.end() || earliest->due_ms > until_ms) return std::nullopt;
  ScheduledCall call = std::move(*earliest);
  calls_.erase(earliest);
  // If set_now has already passed the due time, the clock stays put: at 500, a call due at 300
  // leaves it at 500.
  now_ms_ = std::max(now_ms_, call.due_ms);
  return call;
}

void Scheduler::set_now(int64_t ms) { now_ms_ = std::clamp<int64_t>(ms, 0, kMaxClockMs); }

size_t Scheduler::clear() {
  size_t n = calls_.size();
  calls_.clear();
  return n;
}

}  // namespace bowline::runtime
