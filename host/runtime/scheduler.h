// Calls that scripts ask for later (`schedule`), on a virtual clock that the host advances.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bowline::runtime {

struct ScheduledCall {
  int64_t due_ms = 0;
  uint64_t seq = 0;
  std::string function;
  std::string text;
};

class Scheduler {
 public:
  int64_t now() const { return now_ms_; }
  void add(int64_t delay_ms, std::string function, std::string text);
  // The earliest call due at or before `until_ms`, removed from the queue; the clock moves to its time.
  std::optional<ScheduledCall> pop_due(int64_t until_ms);
  void set_now(int64_t ms) { now_ms_ = ms; }
  // Drops every pending call; answers how many there were.
  size_t clear();
  size_t pending() const { return calls_.size(); }

 private:
  int64_t now_ms_ = 0;
  uint64_t next_seq_ = 0;
  std::vector<ScheduledCall> calls_;
};

}  // namespace bowline::runtime
