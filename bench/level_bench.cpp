// Entering a level of about 120 records (tests/fixtures/game/levels/Level07) against a bare luaL_dofile
// of the same file in the same run. The ratio of the two is the host's overhead: reading the level file
// against its format, building the scene from the templates, building the location screen's tree,
// running the level's key handlers and the screen hooks. Entering the same file again skips the format
// check and the scene (the file was accepted before); the first entry of each file does them, and is
// measured on its own (BM_EnterLevelCopiesFirstTime against BM_BareDofileOfLevelCopies).
//
// The bare run stands the location screen's module in as loaded and its root as an empty table, so that
// it measures what the file itself costs Lua: compiling it and building the table.
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired.h"
#include "host/game/format.h"
#include "host/game/game.h"
#include "host/game/scene.h"
#include "host/lua/lua_state.h"
#include "host/game/compose.h"
#include "host/runtime/host.h"

namespace {

const std::string kGameFixtures = std::string(BOWLINE_FIXTURES) + "/game";
using bowline::bench::kGameRoot;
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

// A host with the fixture level on show.
std::unique_ptr<bowline::runtime::Host> host_in_level() {
  auto host = bowline::game::make_host(level_host_options());
  host->fade("levels/Level07", "Level07");
  return host;
}

// A whole entry again, as a replay from the level choice makes it: the level file was accepted before.
void BM_EnterLevel(benchmark::State& state) {
  auto host_made = bowline::game::make_host(level_host_options());
  bowline::runtime::Host& host = *host_made;
  if (!host.fade("levels/Level07", "Level07")) state.SkipWithError("the first entry failed");
  for (auto _ : state) {
    if (!host.fade("levels/Level07", "Level07")) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMicrosecond);

// The game's own level files, each entered for the first time in a warm host: the run has entered
// another level before, and no file is entered twice. Against a bare luaL_dofile of the same files.
std::vector<std::string> game_level_names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kGameRoot + "/levels")) {
    names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void BM_BareDofileOfEachLevel(benchmark::State& state) {
  const auto names = game_level_names();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, "package.loaded['scripts.screen_location'] = true; g_common_location_interface = {}");
  size_t next = 0;
  for (auto _ : state) {
    const std::string file = kGameRoot + "/levels/" + names[next++ % names.size()] + ".lua";
    if (luaL_dofile(L, file.c_str()) != LUA_OK) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
  }
  lua_close(L);
}
BENCHMARK(BM_BareDofileOfEachLevel)->Unit(benchmark::kMicrosecond);

void BM_EnterEachLevelFirstTime(benchmark::State& state) {
  const auto names = game_level_names();
  bowline::runtime::HostOptions options;
  options.root = kGameRoot;
  std::unique_ptr<bowline::runtime::Host> host;
  size_t next = names.size();
  for (auto _ : state) {
    if (next == names.size()) {
      state.PauseTiming();
      host = bowline::game::make_host(options);
      host->fade("levels/Level00", "Level00");  // the location screen and the templates in place
      next = 1;
      state.ResumeTiming();
    }
    const std::string& name = names[next++];
    if (!host->fade("levels/" + name, name)) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_EnterEachLevelFirstTime)->Unit(benchmark::kMicrosecond);

// The level of about 120 records entered for the first time in a warm host, as a player meets each new
// level: copies of it under every level file number that is not a bonus level's, entered one after
// another, none twice. Against a bare luaL_dofile of the same copies.
class LevelCopies {
 public:
  LevelCopies() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bowline-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    std::filesystem::create_directories(root_ / "levels");
    std::string text;
    bowline::lua::read_file(kLevelFile, text);
    for (int n = 0; n <= 93; ++n) {
      if (bowline::game::is_bonus_file(n)) continue;
      char name[16];
      std::snprintf(name, sizeof name, "Level%02d", n);
      std::string copy = text;
      for (size_t at = copy.find("Level07"); at != std::string::npos; at = copy.find("Level07", at + 7)) {
        copy.replace(at, 7, name);
      }
      std::ofstream(root_ / "levels" / (std::string(name) + ".lua")) << copy;
      names_.emplace_back(name);
    }
  }
  ~LevelCopies() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path root_;
  std::vector<std::string> names_;
};

void BM_BareDofileOfLevelCopies(benchmark::State& state) {
  LevelCopies copies;
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, "package.loaded['scripts.screen_location'] = true; g_common_location_interface = {}");
  size_t next = 0;
  for (auto _ : state) {
    const auto& name = copies.names()[next++ % copies.names().size()];
    if (luaL_dofile(L, (copies.root() / "levels" / (name + ".lua")).c_str()) != LUA_OK) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
  }
  lua_close(L);
}
BENCHMARK(BM_BareDofileOfLevelCopies)->Unit(benchmark::kMicrosecond);

void BM_EnterLevelCopiesFirstTime(benchmark::State& state) {
  LevelCopies copies;
  bowline::runtime::HostOptions options;
  options.root = copies.root().string();
  options.extra_roots.push_back(kGameRoot);
  const auto& names = copies.names();
  std::unique_ptr<bowline::runtime::Host> host;
  size_t next = names.size();
  for (auto _ : state) {
    if (next == names.size()) {
      state.PauseTiming();
      host = bowline::game::make_host(options);
      // The run is under way: the location screen and the templates are in place, the heap has grown.
      for (const auto& name : names) host->run_script("levels/" + name);
      host->fade("levels/" + names[0], names[0]);
      next = 1;
      state.ResumeTiming();
    }
    const std::string& name = names[next++];
    if (!host->fade("levels/" + name, name)) {
      state.SkipWithError(("entry failed: " + name).c_str());
      break;
    }
  }
}
BENCHMARK(BM_EnterLevelCopiesFirstTime)->Unit(benchmark::kMicrosecond);

// The parts of an entry on their own, to see where the overhead lies.
void BM_CheckLevelText(benchmark::State& state) {
  std::string text;
  bowline::lua::read_file(kLevelFile, text);
  for (auto _ : state) benchmark::DoNotOptimize(bowline::game::check_level_text(text, 7));
}
BENCHMARK(BM_CheckLevelText)->Unit(benchmark::kMicrosecond);

void BM_ReadScene(benchmark::State& state) {
  auto host_ptr = host_in_level();
  bowline::runtime::Host& host = *host_ptr;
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
  auto host_ptr = host_in_level();
  bowline::runtime::Host& host = *host_ptr;
  lua_State* L = host.L();
  for (auto _ : state) {
    lua_getglobal(L, "Level07");
    benchmark::DoNotOptimize(bowline::screen::read_screen(L, -1, "Level07"));
    lua_pop(L, 1);
  }
}
BENCHMARK(BM_ReadLocationTree)->Unit(benchmark::kMicrosecond);

void BM_RestartLevel(benchmark::State& state) {
  auto host_ptr = host_in_level();
  bowline::runtime::Host& host = *host_ptr;
  for (auto _ : state) host.run_chunk("host.restart_level()");
}
BENCHMARK(BM_RestartLevel)->Unit(benchmark::kMicrosecond);

void BM_RunLevelFileInHost(benchmark::State& state) {
  auto host_ptr = host_in_level();
  bowline::runtime::Host& host = *host_ptr;
  for (auto _ : state) host.run_script("levels/Level07");
}
BENCHMARK(BM_RunLevelFileInHost)->Unit(benchmark::kMicrosecond);

void BM_ValidateLevel(benchmark::State& state) {
  auto host_ptr = host_in_level();
  bowline::runtime::Host& host = *host_ptr;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bowline::game::game_of(host).check_text("levels/Level07", "Level07"));
    benchmark::DoNotOptimize(bowline::game::game_of(host).validate("levels/Level07", "Level07"));
  }
}
BENCHMARK(BM_ValidateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
