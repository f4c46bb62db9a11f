#include "host/lua/watchdog.h"

#include <algorithm>
#include <condition_variable>
#include <stop_token>
#include <thread>
#include <vector>

namespace bowline::lua {

class Watchdog {
 public:
  static Watchdog& instance() {
    static Watchdog dog;
    return dog;
  }

  void add(Watch* w) {
    std::lock_guard lock(mutex_);
    watches_.push_back(w);
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
  }

  void remove(Watch* w) {
    std::lock_guard lock(mutex_);
    watches_.erase(std::remove(watches_.begin(), watches_.end(), w), watches_.end());
  }

 private:
  // How often the watched states are looked at: the budget is overrun by at most this.
  static constexpr std::chrono::milliseconds kPeriod{50};

  Watchdog() = default;

  void run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      wake_.wait_for(lock, stop, kPeriod, [] { return false; });
      const auto now = std::chrono::steady_clock::now();
      for (Watch* w : watches_) w->check(now);
    }
  }

  std::mutex mutex_;  // guards watches_; held while they are looked at, so a Watch can't go meanwhile
  std::condition_variable_any wake_;
  std::vector<Watch*> watches_;
  std::jthread thread_;  // declared last: stopped and joined before the rest goes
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
