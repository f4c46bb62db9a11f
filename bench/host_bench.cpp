// The host's cost over plain Lua: a fade to a screen of 150 controls against a bare luaL_dofile of the
// same script, in the same run. Also a fade to each of the game's own menu screens, and `bowline check`
// over the whole game.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>

#include "host/runtime/check.h"
#include "host/game/compose.h"
#include "host/game/game.h"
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

const std::string kGameRoot = std::string(BOWLINE_FIXTURES) + "/../..";

// The game's screens that a fade reaches from the menus, by index.
constexpr std::pair<const char*, const char*> kScreens[] = {
    {"scripts/screen_main", "g_main_menu_screen"},
    {"scripts/screen_menu_choose_level", "g_menu_choose_level_screen"},
    {"scripts/screen_difficulty", "g_menu_difficulty_screen"},
    {"scripts/screen_language", "g_menu_language_screen"},
    {"scripts/screen_lockscreen", "g_lockscreen_screen"},
    {"scripts/screen_profile", "g_menu_profile_screen"},
    {"scripts/screen_achieve", "g_menu_achieve_screen"},
    {"scripts/screen_records", "g_menu_records_screen"},
    {"scripts/screen_about", "g_menu_about_screen"},
    {"scripts/screen_exit", "g_exit_screen"},
};

void BM_FadeToGameScreen(benchmark::State& state) {
  const auto& [path, table] = kScreens[state.range(0)];
  state.SetLabel(table);
  bowline::runtime::HostOptions options;
  options.root = kGameRoot;
  auto host_made = bowline::game::make_host(options);
  bowline::runtime::Host& host = *host_made;
  for (auto _ : state) {
    if (!host.fade(path, table)) state.SkipWithError("fade failed");
  }
}
BENCHMARK(BM_FadeToGameScreen)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMicrosecond);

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
