// Calls that scripts ask for later (`schedule`), on a virtual clock that the host advances.
//
// The clock and its delays are bounded so that no sum of them can wrap: one delay (a `schedule` or a
// `wait`) lasts at most a day, and the clock stops at 10^15 ms (about 31,700 years), far inside both a
// 64-bit integer and the whole numbers a Lua float holds exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bowline::runtime {

inline constexpr int64_t kMaxDelayMs = 86'400'000;               // one day
inline constexpr int64_t kMaxClockMs = 1'000'000'000'000'000;    // 10^15 ms

struct ScheduledCall {
  int64_t due_ms = 0;
  uint64_t seq = 0;
  std::string function;
  std::string text;
};

class Scheduler {
 public:
  int64_t now() const { return now_ms_; }
  // Why the clock cannot move on by `delay_ms` from now, or nothing when it can.
  std::optional<std::string> check_delay(int64_t delay_ms) const;
  // A delay out of check_delay's bounds is held to them.
  void add(int64_t delay_ms, std::string function, std::string text);
  // The earliest call due at or before `until_ms`, removed from the queue; the clock moves to its time.
  std::optional<ScheduledCall> pop_due(int64_t until_ms);
  void set_now(int64_t ms);
  // Drops every pending call; answers how many there were.
  size_t clear();
  size_t pending() const { return calls_.size(); }

 private:
  int64_t now_ms_ = 0;
  uint64_t next_seq_ = 0;
  std::vector<ScheduledCall> calls_;
};

}  // namespace bowline::runtime
