// The host's cost over plain Lua: a fade to a screen of 150 controls against a bare luaL_dofile of the
// same script, in the same run; and `bowline check` over the whole game. (The fades to the game's own
// screens, each paired with its floor, are in game_bench.cpp.)
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>

#include "bench/paired.h"
#include "host/game/compose.h"
#include "host/runtime/host.h"

namespace {

const std::string kBenchRoot = std::string(BOWLINE_FIXTURES) + "/bench";

void BM_BareDofile(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string file = kBenchRoot + "/scripts/screen_big.lua";
  for (auto _ : state) {
    if (luaL_dofile(L, file.c_str()) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
  }
  lua_close(L);
}
BENCHMARK(BM_BareDofile)->Unit(benchmark::kMicrosecond);

void BM_FadeToScreen(benchmark::State& state) {
  bowline::runtime::HostOptions options;
  options.root = kBenchRoot;
  auto host_made = bowline::game::make_host(options);
  bowline::runtime::Host& host = *host_made;
  for (auto _ : state) {
    if (!host.fade("scripts/screen_big", "g_big_screen")) state.SkipWithError("fade failed");
  }
}
BENCHMARK(BM_FadeToScreen)->Unit(benchmark::kMicrosecond);

void BM_ReadTree(benchmark::State& state) {
  bowline::runtime::HostOptions options;
  options.root = kBenchRoot;
  auto host_made = bowline::game::make_host(options);
  bowline::runtime::Host& host = *host_made;
  host.fade("scripts/screen_big", "g_big_screen");
  lua_State* L = host.L();
  for (auto _ : state) {
    lua_getglobal(L, "g_big_screen");
    auto tree = bowline::screen::read_screen(L, -1, "g_big_screen");
    lua_pop(L, 1);
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_ReadTree)->Unit(benchmark::kMicrosecond);

using bowline::bench::kGameRoot;

void BM_CheckGame(benchmark::State& state) {
  bowline::runtime::HostOptions options;
  options.root = kGameRoot;
  for (auto _ : state) {
    if (!bowline::game::check_game(options).empty()) state.SkipWithError("the game has problems");
  }
}
BENCHMARK(BM_CheckGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
