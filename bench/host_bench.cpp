// The host's cost over plain Lua: a fade to a screen of 150 controls against a bare luaL_dofile of the
// same script, in the same run.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>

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
  bowline::runtime::Host host(options);
  for (auto _ : state) {
    if (!host.fade("scripts/screen_big", "g_big_screen")) state.SkipWithError("fade failed");
  }
}
BENCHMARK(BM_FadeToScreen)->Unit(benchmark::kMicrosecond);

void BM_ReadTree(benchmark::State& state) {
  bowline::runtime::HostOptions options;
  options.root = kBenchRoot;
  bowline::runtime::Host host(options);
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

}  // namespace

BENCHMARK_MAIN();
