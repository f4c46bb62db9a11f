#include "host/lua/watchdog.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace bowline::lua {

class Watchdog {
 public:
  // One for the process, never destroyed: its thread is not stopped at exit (a stop and a join would
  // cost the end of every run a wake of that thread); the process's end takes it away. By then every
  // Watch is gone with its state, so the thread has nothing left to look at.
  static Watchdog& instance() {
    static Watchdog* dog = new Watchdog;
    return *dog;
  }

  void add(Watch* w) {
    std::lock_guard lock(mutex_);
    watches_.push_back(w);
    if (!started_) {
      std::thread([this] { run(); }).detach();
      started_ = true;
    }
  }

  void remove(Watch* w) {
    std::lock_guard lock(mutex_);
    watches_.erase(std::remove(watches_.begin(), watches_.end(), w), watches_.end());
  }

 private:
  // How often the watched states are looked at: the budget is overrun by at most this.
  static constexpr std::chrono::milliseconds kPeriod{50};

  Watchdog() = default;

  [[noreturn]] void run() {
    for (;;) {
      std::this_thread::sleep_for(kPeriod);
      std::lock_guard lock(mutex_);
      const auto now = std::chrono::steady_clock::now();
      for (Watch* w : watches_) w->check(now);
    }
  }

  std::mutex mutex_;  // guards watches_; held while they are looked at, so a Watch can't go meanwhile
  std::vector<Watch*> watches_;
  bool started_ = false;
};

Watch::Watch(lua_State* L, lua_Hook hook) : L_(L), hook_(hook) { Watchdog::instance().add(this); }

Watch::~Watch() { Watchdog::instance().remove(this); }

void Watch::arm(std::chrono::milliseconds budget) {
  std::lock_guard lock(mutex_);
  armed_ = true;
  deadline_ = std::chrono::steady_clock::now() + budget;
}

void Watch::disarm() {
  std::lock_guard lock(mutex_);
  armed_ = false;
  if (expired_.load(std::memory_order_relaxed)) {
    lua_sethook(L_, nullptr, 0, 0);
    expired_.store(false, std::memory_order_relaxed);
  }
}

void Watch::check(std::chrono::steady_clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (!armed_ || now < deadline_ || expired_.load(std::memory_order_relaxed)) return;
  expired_.store(true, std::memory_order_relaxed);
  // lua_sethook may be called while the state runs: it is how an interpreter is interrupted.
  lua_sethook(L_, hook_, LUA_MASKCOUNT, 1);
}

}  // namespace bowline::lua
