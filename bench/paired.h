// Shared by the paired benchmarks: a host's operation and its floor timed in turn in the same loop, so
// that both see the same machine, with the counters host_us, bare_us and ratio (host over bare); the
// floor's Lua state (the game's scripts with a `host` table whose every operation does nothing); and a
// save file in a temporary folder holding a profile with progress, as a player's run leaves it.
#pragma once

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <string>

#include "tests/temp_dir.h"

namespace bowline::bench {

inline const std::string kGameRoot = std::string(BOWLINE_FIXTURES) + "/../..";

using Clock = std::chrono::steady_clock;

// Accumulates the two sides of a pair and writes the counters at the end.
class Pair {
 public:
  explicit Pair(benchmark::State& state) : state_(state) {}
  ~Pair() {
    const double n = static_cast<double>(state_.iterations());
    if (n == 0) return;
    state_.counters["host_us"] = us(host_) / n;
    state_.counters["bare_us"] = us(bare_) / n;
    state_.counters["ratio"] = us(bare_) > 0 ? us(host_) / us(bare_) : 0;
  }
  template <typename Fn>
  bool host(Fn&& fn) { return timed(host_, fn); }
  template <typename Fn>
  bool bare(Fn&& fn) { return timed(bare_, fn); }

 private:
  static double us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }
  template <typename Fn>
  bool timed(Clock::duration& sum, Fn& fn) {
    const auto t0 = Clock::now();
    const bool ok = fn();
    sum += Clock::now() - t0;
    return ok;
  }
  benchmark::State& state_;
  Clock::duration host_{}, bare_{};
};

// A Lua state with the game's `require` path and a `host` whose every operation does nothing.
class BareLua {
 public:
  BareLua() : L_(luaL_newstate()) {
    luaL_openlibs(L_);
    const std::string setup = "package.path = '" + kGameRoot + "/?.lua'; package.cpath = ''\n"
        "local function nothing() end\n"
        "local function one() return 1 end\n"
        "host = setmetatable({}, {__index = function(_, name)\n"
        "  return name == 'get_last_available_level' and one or nothing end})\n"
        "NUM_OF_LEVELS = 94; deviceVOffset = 0; deviceHOffset = 0; DEVICE_ID = 'ANDROID'\n"
        "VIBRA_ENABLED = false; ADS_TYPE = 0; ADS_CAN_BE_SHOWN = 0; ADS_COMPLETED_LEVELS = 0\n"
        "NO_ADS_LEVELS = 0; INTERSTITIAL_SHOWED_COUNT = 0; current_interstitial_showed_count = 0\n"
        "ads_needed = false\n";
    luaL_dostring(L_, setup.c_str());
  }
  ~BareLua() { lua_close(L_); }
  BareLua(const BareLua&) = delete;
  BareLua& operator=(const BareLua&) = delete;
  lua_State* L() const { return L_; }

  // luaL_dofile of `path` ("scripts/screen_main") under the game root.
  bool dofile(const std::string& path) {
    const std::string file = kGameRoot + "/" + path + ".lua";
    if (luaL_dofile(L_, file.c_str()) == LUA_OK) return true;
    lua_pop(L_, 1);
    return false;
  }
  // Calls the global function named by the field `field` of the global table `table` (a screen's
  // on_fade_in), with no arguments.
  bool call_handler(const std::string& table, const char* field) {
    lua_getglobal(L_, table.c_str());
    lua_getfield(L_, -1, field);
    lua_remove(L_, -2);
    if (lua_type(L_, -1) == LUA_TSTRING) {
      lua_getglobal(L_, lua_tostring(L_, -1));
      lua_remove(L_, -2);
    }
    if (!lua_isfunction(L_, -1)) {
      lua_pop(L_, 1);
      return true;
    }
    if (lua_pcall(L_, 0, 0, 0) == LUA_OK) return true;
    lua_pop(L_, 1);
    return false;
  }
  // A fade's own Lua work: the script run, then its table's on_fade_in.
  bool fade(const std::string& path, const std::string& table) {
    return dofile(path) && call_handler(table, "on_fade_in");
  }

 private:
  lua_State* L_;
};

using test::TempDir;

}  // namespace bowline::bench
