// Entering a level of about 120 records (tests/fixtures/game/levels/Level07) against a bare luaL_dofile
// of the same file in the same run. The ratio of the two is the host's overhead: reading the level file
// against its format, building the scene from the templates, building the location screen's tree,
// running the level's key handlers and the screen hooks.
//
// The bare run stands the location screen's module in as loaded and its root as an empty table, so that
// it measures what the file itself costs Lua: compiling it and building the table.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <memory>
#include <string>

#include "host/game/format.h"
#include "host/game/game.h"
#include "host/game/scene.h"
#include "host/lua/lua_state.h"
#include "host/runtime/host.h"

namespace {

const std::string kGameFixtures = std::string(BOWLINE_FIXTURES) + "/game";
const std::string kGameRoot = std::string(BOWLINE_FIXTURES) + "/../..";
const std::string kLevelFile = kGameFixtures + "/levels/Level07.lua";

void BM_BareDofileOfLevel(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, "package.loaded['scripts.screen_location'] = true; g_common_location_interface = {}");
  for (auto _ : state) {
    if (luaL_dofile(L, kLevelFile.c_str()) != LUA_OK) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
  }
  lua_close(L);
}
BENCHMARK(BM_BareDofileOfLevel)->Unit(benchmark::kMicrosecond);

bowline::runtime::HostOptions level_host_options() {
  bowline::runtime::HostOptions options;
  options.root = kGameFixtures;  // the fixture level before the game's own file of that number
  options.extra_roots.push_back(kGameRoot);
  return options;
}

// A whole entry again, as a replay from the level choice makes it: the level file was accepted before.
void BM_EnterLevel(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  if (!host.fade("levels/Level07", "Level07")) state.SkipWithError("the first entry failed");
  for (auto _ : state) {
    if (!host.fade("levels/Level07", "Level07")) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMicrosecond);

// The first entry of the level in a run: the level file is checked and read. The host has entered
// another level before, so the location screen's module and the templates are in place.
void BM_EnterLevelFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<bowline::runtime::Host>(level_host_options());
    bool ready = host->fade("levels/Level01", "Level01");
    state.ResumeTiming();
    if (!ready || !host->fade("levels/Level07", "Level07")) {
      state.SkipWithError("entry failed");
      break;
    }
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterLevelFirstTime)->Unit(benchmark::kMicrosecond);

// The parts of an entry on their own, to see where the overhead lies.
void BM_CheckLevelText(benchmark::State& state) {
  std::string text;
  bowline::lua::read_file(kLevelFile, text);
  for (auto _ : state) benchmark::DoNotOptimize(bowline::game::check_level_text(text, 7));
}
BENCHMARK(BM_CheckLevelText)->Unit(benchmark::kMicrosecond);

void BM_ReadScene(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  lua_State* L = host.L();
  lua_getglobal(L, "objects");
  lua_pop(L, 1);
  auto templates = bowline::game::read_templates(L);
  for (auto _ : state) {
    lua_getglobal(L, "Level07");
    benchmark::DoNotOptimize(bowline::game::read_scene(L, -1, "Level07", templates));
    lua_pop(L, 1);
  }
}
BENCHMARK(BM_ReadScene)->Unit(benchmark::kMicrosecond);

void BM_ReadLocationTree(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  lua_State* L = host.L();
  for (auto _ : state) {
    lua_getglobal(L, "Level07");
    benchmark::DoNotOptimize(bowline::screen::read_screen(L, -1, "Level07"));
    lua_pop(L, 1);
  }
}
BENCHMARK(BM_ReadLocationTree)->Unit(benchmark::kMicrosecond);

void BM_RestartLevel(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  for (auto _ : state) host.run_chunk("host.restart_level()");
}
BENCHMARK(BM_RestartLevel)->Unit(benchmark::kMicrosecond);

void BM_RunLevelFileInHost(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  for (auto _ : state) host.run_script("levels/Level07");
}
BENCHMARK(BM_RunLevelFileInHost)->Unit(benchmark::kMicrosecond);

void BM_RunLevelKeys(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  for (auto _ : state) host.run_script("scripts/level_hard_buttons_functions");
}
BENCHMARK(BM_RunLevelKeys)->Unit(benchmark::kMicrosecond);

void BM_ValidateLevel(benchmark::State& state) {
  bowline::runtime::Host host(level_host_options());
  host.fade("levels/Level07", "Level07");
  for (auto _ : state) {
    benchmark::DoNotOptimize(host.game().check_text("levels/Level07", "Level07"));
    benchmark::DoNotOptimize(host.game().validate("levels/Level07", "Level07"));
  }
}
BENCHMARK(BM_ValidateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
