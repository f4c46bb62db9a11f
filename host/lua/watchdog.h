// Stops a call into Lua that runs past its time budget. One thread for the process looks at the
// watched states a few times a second; when a state's call is past its deadline it marks it expired
// and hooks it so that its next instruction fails. A call within its budget costs two clock reads
// and an uncontended lock: Lua pays nothing per instruction.
#pragma once

#include <lua.hpp>

#include <atomic>
#include <chrono>
#include <mutex>

namespace bowline::lua {

// One watched state. Registered with the watchdog for its whole life.
class Watch {
 public:
  // `hook` is what the watchdog installs on `L` (count 1) once the deadline passes.
  Watch(lua_State* L, lua_Hook hook);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // A call starts: it may run for `budget`.
  void arm(std::chrono::milliseconds budget);
  // The call has returned; a hook the watchdog installed is taken off again.
  void disarm();
  // Whether the call under way is past its deadline (read by the hook, on any thread of the state).
  bool expired() const { return expired_.load(std::memory_order_relaxed); }

 private:
  friend class Watchdog;
  void check(std::chrono::steady_clock::time_point now);

  lua_State* L_;
  lua_Hook hook_;
  std::mutex mutex_;
  bool armed_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::atomic<bool> expired_{false};
};

}  // namespace bowline::lua
