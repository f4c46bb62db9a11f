// The game's own costs, each paired with its floor in the same run (counters host_us, bare_us, ratio):
// fades to every game screen and entries of every level file against a bare luaL_dofile of the same
// scripts with a `host` whose every operation does nothing, on a save file with a profile and progress;
// taps; durable writes against a bare SQLite commit on the same disk; `bowline check`; start-up against
// `lua5.4 -e ''`; memory over a long session; every level file played in one host.
#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired.h"
#include "host/game/compose.h"
#include "host/game/game.h"
#include "host/runtime/host.h"
#include "host/runtime/services.h"
#include "host/store/store.h"

extern char** environ;

namespace {

using bowline::bench::BareLua;
using bowline::bench::kGameRoot;
using bowline::bench::Pair;
using bowline::bench::TempDir;
namespace fs = std::filesystem;

// A save file holding one profile that has won the first 30 play positions and four achievements.
class PlayerSave {
 public:
  PlayerSave() {
    path_ = (dir_.path() / "save.db").string();
    bowline::store::Store store(path_);
    store.create_profile("PLAYER");
    for (int position = 1; position <= 30; ++position) store.record_win(position, 1 + position % 3, 100 * position);
    for (int number = 1; number <= 4; ++number) store.unlock_achievement(number);
  }
  const std::string& path() const { return path_; }
  const fs::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::string path_;
};

bowline::runtime::HostOptions player_options(const PlayerSave& save) {
  bowline::runtime::HostOptions options;
  options.root = kGameRoot;
  options.save_path = save.path();
  return options;
}

// As `bowline play` runs: the journal, the log and the sounds go to their sinks, none is kept.
bowline::runtime::HostOptions play_options(const PlayerSave& save) {
  auto options = player_options(save);
  options.keep_records = false;
  return options;
}

struct ScreenCase {
  const char* path;
  const char* table;
};
constexpr ScreenCase kScreens[] = {
    {"scripts/screen_main", "g_main_menu_screen"},
    {"scripts/screen_menu_choose_level", "g_menu_choose_level_screen"},
    {"scripts/screen_difficulty", "g_menu_difficulty_screen"},
    {"scripts/screen_language", "g_menu_language_screen"},
    {"scripts/screen_language_first", "g_menu_language_first_screen"},
    {"scripts/screen_profile_first", "g_profile_first_screen"},
    {"scripts/screen_sound_first", "g_sound_first_screen"},
    {"scripts/screen_lockscreen", "g_lockscreen_screen"},
    {"scripts/screen_profile", "g_menu_profile_screen"},
    {"scripts/screen_achieve", "g_menu_achieve_screen"},
    {"scripts/screen_records", "g_menu_records_screen"},
    {"scripts/screen_about", "g_menu_about_screen"},
    {"scripts/screen_exit", "g_exit_screen"},
};

void BM_PairedFade(benchmark::State& state) {
  const ScreenCase& c = kScreens[state.range(0)];
  state.SetLabel(c.table);
  PlayerSave save;
  auto host = bowline::game::make_host(play_options(save));
  BareLua bare;
  Pair pair(state);
  for (auto _ : state) {
    const bool ok = pair.host([&] { return host->fade(c.path, c.table); }) &&
                    pair.bare([&] { return bare.fade(c.path, c.table); });
    if (!ok) {
      state.SkipWithError("fade failed");
      break;
    }
  }
}
BENCHMARK(BM_PairedFade)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMicrosecond);

std::vector<std::string> level_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kGameRoot + "/levels")) {
    if (entry.path().extension() == ".lua") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each level file entered for the first time in a host that has entered another level before.
void BM_PairedLevelFirstEntry(benchmark::State& state) {
  const auto names = level_names();
  const std::string& name = names[static_cast<size_t>(state.range(0)) % names.size()];
  const std::string& warm = names[(static_cast<size_t>(state.range(0)) + 1) % names.size()];
  state.SetLabel(name);
  PlayerSave save;
  BareLua bare;
  bare.dofile("scripts/screen_location");
  lua_getglobal(bare.L(), "package");
  lua_getfield(bare.L(), -1, "loaded");
  lua_pushboolean(bare.L(), 1);
  lua_setfield(bare.L(), -2, "scripts.screen_location");
  lua_pop(bare.L(), 2);
  Pair pair(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto host = bowline::game::make_host(play_options(save));
    host->fade("levels/" + warm, warm);
    state.ResumeTiming();
    const bool ok = pair.host([&] { return host->fade("levels/" + name, name); }) &&
                    pair.bare([&] { return bare.dofile("levels/" + name); });
    if (!ok) {
      state.SkipWithError("entry failed");
      break;
    }
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PairedLevelFirstEntry)->DenseRange(0, 93)->Unit(benchmark::kMicrosecond);

// A level entered again, as a replay from the level choice enters it.
void BM_PairedLevelEnteredAgain(benchmark::State& state) {
  const auto names = level_names();
  const std::string& name = names[static_cast<size_t>(state.range(0)) % names.size()];
  state.SetLabel(name);
  PlayerSave save;
  auto host = bowline::game::make_host(play_options(save));
  host->fade("levels/" + name, name);
  BareLua bare;
  bare.dofile("levels/" + name);
  Pair pair(state);
  for (auto _ : state) {
    const bool ok = pair.host([&] { return host->fade("levels/" + name, name); }) &&
                    pair.bare([&] { return bare.dofile("levels/" + name); });
    if (!ok) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_PairedLevelEnteredAgain)->DenseRange(0, 93)->Unit(benchmark::kMicrosecond);

// A tap on the main menu's options button: every other one opens the panel (and refreshes the screen),
// the one between closes it (a plain tap: two events). Against the same handler in the bare state.
void tap_options(benchmark::State& state, bool opening) {
  PlayerSave save;
  auto host = bowline::game::make_host(play_options(save));
  host->fade("scripts/screen_main", "g_main_menu_screen");
  BareLua bare;
  bare.fade("scripts/screen_main", "g_main_menu_screen");
  Pair pair(state);
  for (auto _ : state) {
    state.PauseTiming();
    if (opening == bool(host->find("dialog_options")->visible)) host->tap("button_options");
    state.ResumeTiming();
    pair.host([&] { return host->tap("button_options"); });
    pair.bare([&] {
      lua_getglobal(bare.L(), "options_button_pressed");
      return lua_pcall(bare.L(), 0, 0, 0) == LUA_OK;
    });
  }
}
void BM_PairedTapOpensOptions(benchmark::State& state) { tap_options(state, true); }
BENCHMARK(BM_PairedTapOpensOptions)->Unit(benchmark::kMicrosecond);
void BM_PairedPlainTap(benchmark::State& state) { tap_options(state, false); }
BENCHMARK(BM_PairedPlainTap)->Unit(benchmark::kMicrosecond);

// A durable write through the host (a setting; a win) against one bare SQLite commit of one row on a
// file in the same folder, with the same journal mode and synchronous setting.
class BareCommit {
 public:
  explicit BareCommit(const fs::path& dir) {
    sqlite3_open((dir / "bare.db").c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                      "CREATE TABLE t (k INTEGER PRIMARY KEY, v INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT INTO t VALUES (1, ?1) ON CONFLICT (k) DO UPDATE SET v = excluded.v", -1,
                       &stmt_, nullptr);
  }
  ~BareCommit() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  bool commit(long long value) {
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(stmt_, 1, value);
    const bool ok = sqlite3_step(stmt_) == SQLITE_DONE;
    sqlite3_reset(stmt_);
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// A setting as the player writes it: a tap on the options panel's sound button (the write and the
// screen's refresh).
void BM_PairedWriteSetting(benchmark::State& state) {
  PlayerSave save;
  auto host = bowline::game::make_host(play_options(save));
  host->fade("scripts/screen_main", "g_main_menu_screen");
  host->tap("button_options");
  BareCommit bare(save.dir());
  Pair pair(state);
  long long n = 0;
  for (auto _ : state) {
    ++n;
    const bool ok = pair.host([&] { return host->tap("button_sound_on") || host->tap("button_sound_off"); }) &&
                    pair.bare([&] { return bare.commit(n); });
    if (!ok) {
      state.SkipWithError("no sound button took the tap");
      break;
    }
  }
}
BENCHMARK(BM_PairedWriteSetting)->Unit(benchmark::kMicrosecond);

void BM_PairedWriteWin(benchmark::State& state) {
  PlayerSave save;
  bowline::store::Store store(save.path());
  BareCommit bare(save.dir());
  Pair pair(state);
  long long n = 0;
  for (auto _ : state) {
    ++n;
    pair.host([&] { return store.record_win(static_cast<int>(n % 90) + 1, 3, n); });
    pair.bare([&] { return bare.commit(n); });
  }
}
BENCHMARK(BM_PairedWriteWin)->Unit(benchmark::kMicrosecond);

// `bowline check` of the whole game against a bare luaL_dofile of every file it reads.
void BM_PairedCheck(benchmark::State& state) {
  bowline::runtime::HostOptions options;
  options.root = kGameRoot;
  std::vector<std::string> files;
  for (const char* folder : {"scripts", "levels", "world"}) {
    for (const auto& entry : fs::directory_iterator(kGameRoot + "/" + folder)) {
      if (entry.path().extension() == ".lua") files.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
  }
  Pair pair(state);
  for (auto _ : state) {
    pair.host([&] { return bowline::game::check_game(options).empty(); });
    pair.bare([&] {
      BareLua bare;
      for (const auto& f : files) bare.dofile(f);
      return true;
    });
  }
}
BENCHMARK(BM_PairedCheck)->Unit(benchmark::kMillisecond);

// Runs a program to its end with stdin, stdout and stderr on /dev/null.
bool run_program(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
  pid_t pid = 0;
  const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program from its start to the first screen (stdin is empty: it ends there), on a save with a
// profile, against `lua5.4 -e ''`.
void BM_PairedStartup(benchmark::State& state) {
  PlayerSave save;
  const std::string program = std::string(BOWLINE_EXE);
  Pair pair(state);
  for (auto _ : state) {
    const bool ok = pair.host([&] { return run_program({program, "play", "--save", save.path()}); }) &&
                    pair.bare([&] { return run_program({"lua5.4", "-e", ""}); });
    if (!ok) {
      state.SkipWithError("a program failed");
      break;
    }
  }
}
BENCHMARK(BM_PairedStartup)->Unit(benchmark::kMillisecond);

// What the process holds on the heap (malloc's and Lua's together).
double heap_mb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Memory over a long session: the heap after 10 000 taps and after 100 000 (kb_growth), and over
// 1 000 replays of a level (kb_per_replay).
void BM_MemoryOverTaps(benchmark::State& state) {
  PlayerSave save;
  for (auto _ : state) {
    auto host = bowline::game::make_host(play_options(save));
    host->fade("scripts/screen_main", "g_main_menu_screen");
    double at_10k = 0;
    for (int i = 1; i <= 100000; ++i) {
      host->tap("button_options");
      if (i == 10000) at_10k = heap_mb();
    }
    state.counters["mb_growth"] = heap_mb() - at_10k;
  }
}
BENCHMARK(BM_MemoryOverTaps)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MemoryOverReplays(benchmark::State& state) {
  PlayerSave save;
  for (auto _ : state) {
    auto host = bowline::game::make_host(play_options(save));
    host->fade("levels/Level07", "Level07");
    host->fade("levels/Level07", "Level07");
    const double before = heap_mb();
    for (int i = 0; i < 1000; ++i) host->fade("levels/Level07", "Level07");
    state.counters["kb_per_replay"] = (heap_mb() - before) * 1024.0 / 1000.0;
    state.counters["mb_growth"] = heap_mb() - before;
  }
}
BENCHMARK(BM_MemoryOverReplays)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every level file there is, entered and won in one host: the time and the heap's peak over the start
// (peak_mb; the whole process's peak is read from `/usr/bin/time -v` over `bowline play`, as the README
// shows).
void BM_PlayEveryLevel(benchmark::State& state) {
  const auto names = level_names();
  PlayerSave save;
  for (auto _ : state) {
    const double start = heap_mb();
    double peak = 0;
    auto host = bowline::game::make_host(play_options(save));
    for (const auto& name : names) {
      host->fade("levels/" + name, name);
      bowline::game::game_of(*host).win(1000, 3);
      peak = std::max(peak, heap_mb() - start);
    }
    state.counters["peak_mb"] = peak;
    state.counters["levels"] = static_cast<double>(names.size());
  }
}
BENCHMARK(BM_PlayEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
