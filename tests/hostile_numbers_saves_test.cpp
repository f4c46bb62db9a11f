// Hostile numbers and save files. Every case ends in one clear line and a host that goes on, or, where
// going on is impossible (a save file the player named that cannot be used), in a clear message and a
// non-zero exit.
//
// Numbers: the virtual clock and its delays, and the points and stars of a win, are bounded (a delay
// lasts 0 to a day, the clock ends at 10^15 ms, a level scores 0 to 1000000 points and 0 to 3 stars);
// a save written with values beyond them still opens and is read held to them.
// Saves: an unreadable file, a read-only file or folder and a full disk are told apart from a damaged
// file. The permission cases run as an unprivileged user: under root, which ignores file modes, the
// program is started through `setpriv` as "nobody". The full disk is a file size limit (`prlimit`).
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/game/game.h"
#include "host/runtime/console.h"
#include "host/runtime/scheduler.h"
#include "host/runtime/services.h"
#include "host/runtime/startup.h"
#include "host/store/store.h"
#include "tests/fixtures/store/save_files.h"
#include "tests/host_fixture.h"
#include "tests/shell.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using bowline::runtime::kMaxClockMs;
using bowline::store::kMaxLevelPoints;
using bowline::test::HostFixture;
using bowline::test::TempDir;

const char* const kChooseLevelScript = "scripts/screen_menu_choose_level";
const char* const kChooseLevelTable = "g_menu_choose_level_screen";

// Each case's test is named by the case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& case_info) const {
    return case_info.param.name;
  }
};

class HostileFixture : public HostFixture {
 protected:
  bowline::store::Store& store() { return host().services().store(); }
  size_t log_size() { return host().log_lines().size(); }
  // The log lines written since `from`.
  std::vector<std::string> log_since(size_t from) {
    const auto& lines = host().log_lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
  }
  // A profile, and Level00 running at play position 1.
  void enter_level() {
    store().create_profile("ANNA");
    lua("require 'scripts.globals'; current_level = 1");
    ASSERT_TRUE(fade("levels/Level00", "Level00")) << log_text();
    ASSERT_EQ(level().state(), bowline::game::LevelState::Running);
  }
  // The level choice opens one of its six pages and shows the total score.
  void expect_level_choice_opens(const std::string& total) {
    ASSERT_TRUE(fade(kChooseLevelScript, kChooseLevelTable)) << log_text();
    EXPECT_TRUE(host().advance(250));
    int pages = 0;
    for (int page = 1; page <= 6; ++page) pages += open("dialog_locations_buttons" + std::to_string(page)) ? 1 : 0;
    EXPECT_EQ(pages, 1) << log_text();
    EXPECT_EQ(text("label_totalscores"), total);
  }
};

// --- Play commands ----------------------------------------------------------------------------------

struct CommandCase {
  const char* name;
  const char* line;
  const char* message;  // part of the one line the command prints, after "! "
  int64_t clock = 0;    // the virtual clock before the command
};

const CommandCase kCommands[] = {
    {"wait_longer_than_a_day", "wait 9223372036854775807",
     "wait: 9223372036854775807 ms is out of range: a delay lasts 0 to 86400000 ms (a day); the clock stays at 0 ms"},
    {"wait_one_ms_past_a_day", "wait 86400001", "wait: 86400001 ms is out of range"},
    {"wait_negative", "wait -1", "wait: -1 ms is out of range"},
    {"wait_beyond_64_bits", "wait 99999999999999999999",
     "wait: \"99999999999999999999\" is out of range (usage: wait MS)"},
    {"wait_not_whole", "wait 1e3", "wait: \"1e3\" is not a whole number (usage: wait MS)"},
    {"wait_past_the_end_of_the_clock", "wait 1001",
     "wait: 1001 ms from 999999999999000 ms would pass the end of the clock at 1000000000000000 ms; the clock stays "
     "at 999999999999000 ms",
     kMaxClockMs - 1000},
    {"win_max_points", "win 9223372036854775807 3", "win: points are 0 to 1000000, not 9223372036854775807"},
    {"win_one_point_too_many", "win 1000001 3", "win: points are 0 to 1000000, not 1000001"},
    {"win_negative_points", "win -1 3", "win: points are 0 to 1000000, not -1"},
    {"win_points_beyond_64_bits", "win 99999999999999999999 3",
     "win: \"99999999999999999999\" is out of range (usage: win [POINTS [STARS]])"},
    {"win_stars_as_typed", "win 5 99", "win: stars are 0 to 3, not 99"},
    {"win_stars_beyond_int", "win 5 4294967299", "win: stars are 0 to 3, not 4294967299"},
    {"win_negative_stars", "win 5 -1", "win: stars are 0 to 3, not -1"},
};

class HostileCommandTest : public HostileFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(HostileCommandTest, OneLineAndTheHostGoesOn) {
  const CommandCase& c = GetParam();
  enter_level();
  host().scheduler().set_now(c.clock);
  std::ostringstream out;
  bowline::runtime::Console console(host(), out);
  bowline::game::add_console_commands(console, host());

  console.run_line(c.line);
  const std::string said = out.str();
  EXPECT_TRUE(said.starts_with("! ") && said.find('\n') == said.size() - 1) << said;
  EXPECT_NE(said.find(c.message), std::string::npos) << said;
  EXPECT_EQ(host().now(), c.clock);
  EXPECT_EQ(level().state(), bowline::game::LevelState::Running);
  EXPECT_EQ(store().get_points_for_level(1), 0);

  // The clock moves on, the best result a level can score is stored, and the level choice opens.
  out.str("");
  console.run_line("wait 50");
  console.run_line("win 1000000 3");
  EXPECT_EQ(out.str().find("! "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(" won with 1000000 points and 3 star(s) at play position 1\n"), std::string::npos)
      << out.str();
  EXPECT_EQ(host().now(), c.clock + 50);
  EXPECT_EQ(store().get_points_for_level(1), kMaxLevelPoints);
  EXPECT_EQ(text("label_dialog_level_status_global_scores"), "1000000");
  expect_level_choice_opens("1000000");
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileCommandTest, ::testing::ValuesIn(kCommands), CaseName());

// --- Delays that scripts ask for ----------------------------------------------------------------------

struct ScheduleCase {
  const char* name;
  const char* code;
  const char* message;  // part of the one logged line
  int64_t clock = 0;
};

const ScheduleCase kSchedules[] = {
    {"max_integer", "host.schedule(math.maxinteger, 'later')",
     "chunk:1: host.schedule: bad argument #1 (9223372036854775807 ms is out of range: a delay lasts 0 to 86400000 ms "
     "(a day))"},
    {"min_integer", "host.schedule(math.mininteger, 'later')", "-9223372036854775808 ms is out of range"},
    {"negative", "host.schedule(-1, 'later')", "-1 ms is out of range"},
    {"one_ms_past_a_day", "host.schedule(86400001, 'later')", "86400001 ms is out of range"},
    {"float_beyond_64_bits", "host.schedule(2^63, 'later')", "number has no integer representation"},
    {"past_the_end_of_the_clock", "host.schedule(11, 'later')",
     "11 ms from 999999999999990 ms would pass the end of the clock at 1000000000000000 ms", kMaxClockMs - 10},
    // A call that schedules itself again with the longest delay of all: refused when it runs, once.
    {"rescheduling_itself", "function later() host.schedule(math.maxinteger, 'later') end host.schedule(0, 'later')",
     "host.schedule: bad argument #1 (9223372036854775807 ms is out of range"},
};

class HostileScheduleTest : public HostileFixture, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(HostileScheduleTest, OneLineAndTheHostGoesOn) {
  const ScheduleCase& c = GetParam();
  host().scheduler().set_now(c.clock);
  const size_t before = log_size();
  host().run_chunk(c.code);
  EXPECT_TRUE(host().advance(10));  // returns: nothing is due forever
  const auto lines = log_since(before);
  ASSERT_EQ(lines.size(), 1u) << log_text();
  EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
  EXPECT_EQ(host().scheduler().pending(), 0u);
  EXPECT_EQ(host().now(), c.clock + 10);

  // The longest delay the clock still has room for falls due.
  const int64_t longest = std::min(bowline::runtime::kMaxDelayMs, kMaxClockMs - host().now());
  lua("done_at_last = false; function at_last() done_at_last = true end; host.schedule(" + std::to_string(longest) +
      ", 'at_last')");
  EXPECT_TRUE(host().advance(longest));
  EXPECT_EQ(global("done_at_last"), "true");
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileScheduleTest, ::testing::ValuesIn(kSchedules), CaseName());

// A splash list (tests/fixtures/numbers) whose times the clock does not take: one line each, and the
// clock moves by the sound splash alone.
TEST_F(HostileFixture, SplashTimesBeyondTheClockAreShownWithALineAndSkipped) {
  start({.root = bowline::test::kFixtures + "/numbers", .extra_root = bowline::test::kGameRoot});
  std::ostringstream out;
  bowline::runtime::StartupOptions options;
  const auto result = bowline::runtime::start_game(host(), options, out);
  EXPECT_TRUE(result.ok) << log_text();
  ASSERT_EQ(result.splashes.size(), 6u);
  const auto lines = log_since(0);
  for (const char* picture : {"huge.jpg", "endless.jpg", "not_a_number.jpg", "negative.jpg", "longer_than_a_day.jpg"}) {
    const auto told = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(std::string("start-up: splash ") + picture + " lasts ") &&
             line.ends_with(", out of range 0 to 86400 s; the clock does not move for it");
    });
    EXPECT_EQ(told, 1) << picture << "\n" << log_text();
  }
  EXPECT_EQ(host().now(), 2000);
}

// --- Saves written with values beyond the bounds (an older build) --------------------------------------

struct OldSaveCase {
  const char* name;
  const char* sql;    // run on a save whose profile won 3 stars and 100 points at position 1
  int stars_1;        // what position 1 reads
  int64_t points_1;
  int last_available;
  const char* total;  // the level choice's total score
};

const OldSaveCase kOldSaves[] = {
    {"max_points_at_two_positions",
     "UPDATE progress SET points = 9223372036854775807; INSERT INTO progress (profile, position, stars, points) "
     "VALUES (1, 2, 3, 9223372036854775807)",
     3, kMaxLevelPoints, 2, "2000000"},
    {"negative_points", "UPDATE progress SET points = -5", 3, 0, 2, "0"},
    {"stars_beyond_three", "UPDATE progress SET stars = 99", 3, 100, 2, "100"},
    {"stars_beyond_int", "UPDATE progress SET stars = 4294967298", 3, 100, 2, "100"},
    {"negative_stars", "UPDATE progress SET stars = -4", 0, 100, 2, "100"},
    {"points_as_text", "UPDATE progress SET points = 'lots'", 3, 0, 2, "0"},
    {"points_as_a_huge_real", "UPDATE progress SET points = 1e300", 3, kMaxLevelPoints, 2, "1000000"},
    {"last_available_beyond_int", "UPDATE profiles SET last_available = 4294967298", 3, 100, 94, "100"},
    {"last_available_negative", "UPDATE profiles SET last_available = -7", 3, 100, 1, "100"},
};

class HostileOldSaveTest : public HostileFixture, public ::testing::WithParamInterface<OldSaveCase> {};

TEST_P(HostileOldSaveTest, OpensWithOneLineAndReadsHeldToTheBounds) {
  const OldSaveCase& c = GetParam();
  TempDir dir;
  const std::string path = (dir / "save.db").string();
  {
    bowline::store::Store save(path);
    save.create_profile("ANNA");
    ASSERT_TRUE(save.record_win(1, 3, 100));
  }
  bowline::test::run_sql(path, c.sql);

  start({.save_path = path});
  const auto lines = log_since(0);
  const auto told = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find("save file " + path + ": ") != std::string::npos &&
           line.find("stored value(s) lie outside what the game keeps") != std::string::npos;
  });
  EXPECT_EQ(told, 1) << log_text();
  EXPECT_FALSE(store().fell_back());
  EXPECT_EQ(store().get_stars_taken(1), c.stars_1);
  EXPECT_EQ(store().get_points_for_level(1), c.points_1);
  EXPECT_EQ(store().get_last_available_level(), c.last_available);
  EXPECT_EQ(std::to_string(store().total_points()), c.total);
  const auto records = store().records(10);
  if (std::string(c.total) != "0") {
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::to_string(records[0].points), c.total);
  }
  expect_level_choice_opens(c.total);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileOldSaveTest, ::testing::ValuesIn(kOldSaves), CaseName());

// --- Save files the program cannot use ---------------------------------------------------------------

using ProgramRun = bowline::test::ShellRun;

// `bowline play --no-splash ARGS` in the game root with "quit" on stdin, started through `prefix`.
ProgramRun play(const std::string& prefix, const std::string& args) {
  const std::string command = "cd '" + bowline::test::kGameRoot + "' && echo quit | " + prefix + " '" BOWLINE_EXE
                              "' play --no-splash " + args + " 2>&1";
  return bowline::test::run_shell(command);
}

// Whether `prefix` can start a program here (the tool is there and the system lets it do its job).
bool prefix_works(const std::string& prefix) { return std::system((prefix + " true > /dev/null 2>&1").c_str()) == 0; }

// The save's folder is `folder`, the default one under XDG_DATA_HOME=`data`.
struct SaveSite {
  fs::path data, folder, save;
};

struct UnusableCase {
  const char* name;
  std::function<void(const SaveSite&)> make;
  const char* message;       // what the program says after "save file PATH: "
  bool as_player = false;    // file modes decide: run as an unprivileged user
  const char* limit = "";    // a file size limit for the program, in bytes
};

void write_good_save(const fs::path& path) {
  bowline::store::Store save(path.string());
  save.create_profile("ANNA");
  save.record_win(1, 3, 100);
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite =
    kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kFolder = kReadOnlyFolder | fs::perms::owner_write;

// A good save (or none) and then the modes of the save and of its folder.
std::function<void(const SaveSite&)> with_modes(bool good_save, fs::perms save, fs::perms folder) {
  return [=](const SaveSite& s) {
    if (good_save) {
      write_good_save(s.save);
      fs::permissions(s.save, save);
    }
    fs::permissions(s.folder, folder);
  };
}

const UnusableCase kUnusable[] = {
    {"damaged", [](const SaveSite& s) { bowline::test::write_damaged_save(s.save); }, "damaged"},
    {"not_a_database", [](const SaveSite& s) { bowline::test::write_text_file(s.save); },
     "damaged or not a database"},
    {"no_read_permission", with_modes(true, fs::perms::none, kFolder), "cannot read: permission denied; left untouched",
     true},
    {"read_only_file", with_modes(true, kReadOnly, kFolder), "cannot write: read-only file; left untouched", true},
    {"read_only_folder", with_modes(true, kReadWrite, kReadOnlyFolder), "cannot write: read-only folder", true},
    {"new_save_in_a_read_only_folder", with_modes(false, kReadWrite, kReadOnlyFolder), "cannot write: read-only folder",
     true},
    {"folder_not_searchable", with_modes(true, kReadWrite, fs::perms::none),
     "cannot read: permission denied (its folder); left untouched", true},
    {"folder_is_a_file",
     [](const SaveSite& s) {
       fs::remove(s.folder);
       std::ofstream(s.folder) << "not a folder\n";
     },
     "cannot create its folder"},
    {"save_is_a_folder", [](const SaveSite& s) { fs::create_directory(s.save); }, "not a regular file"},
    {"disk_full_for_a_new_save", [](const SaveSite&) {}, "disk full", false, "10000"},
    {"disk_full_for_a_good_save", [](const SaveSite& s) { write_good_save(s.save); }, "disk full", false, "16384"},
};

class HostileSaveFileTest : public ::testing::Test, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(HostileSaveFileTest, NamedItEndsTheProgramByDefaultTheGameRunsInMemory) {
  const UnusableCase& c = GetParam();
  std::string prefix;
  if (c.as_player && geteuid() == 0) {
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (!prefix_works(prefix)) GTEST_SKIP() << "root ignores file modes, and setpriv cannot run the program as nobody";
  }
  if (*c.limit) {
    const std::string limit = std::string("prlimit --fsize=") + c.limit;
    if (!prefix_works(limit)) GTEST_SKIP() << "prlimit cannot set the file size limit that stands for a full disk";
    prefix += (prefix.empty() ? "" : " ") + limit;
  }
  TempDir dir;
  const SaveSite site{dir / "data", dir / "data" / "bowline", dir / "data" / "bowline" / "save.db"};
  fs::create_directories(site.folder);
  for (const fs::path& p : {dir.path(), site.data, site.folder}) fs::permissions(p, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
  c.make(site);
  const bool existed = fs::is_regular_file(site.save);
  const std::string before = existed ? bowline::test::read_file(site.save) : "";
  const std::string said = "save file " + site.save.string() + ": " + c.message;

  const ProgramRun named = play(prefix, "--save '" + site.save.string() + "'");
  EXPECT_EQ(named.status, 1) << named.out;
  EXPECT_NE(named.out.find("bowline: " + said), std::string::npos) << named.out;
  EXPECT_EQ(named.out.find("first run"), std::string::npos) << named.out;

  const ProgramRun by_default = play("XDG_DATA_HOME='" + site.data.string() + "' " + prefix, "");
  EXPECT_EQ(by_default.status, 0) << by_default.out;
  EXPECT_NE(by_default.out.find("log: " + said), std::string::npos) << by_default.out;
  EXPECT_NE(by_default.out.find("log: the game runs on an in-memory store: nothing will be saved this run"),
            std::string::npos)
      << by_default.out;
  EXPECT_NE(by_default.out.find("first run: g_menu_language_first_screen"), std::string::npos) << by_default.out;

  // Only a damaged file is called damaged, and a file that was there keeps every byte.
  if (std::string(c.message).find("damaged") == std::string::npos) {
    EXPECT_EQ(named.out.find("damaged"), std::string::npos) << named.out;
  }
  if (existed) {
    EXPECT_TRUE(bowline::test::read_file(site.save) == before);
  }
  std::error_code ignored;
  fs::permissions(site.folder, fs::perms::owner_all, fs::perm_options::add, ignored);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileSaveFileTest, ::testing::ValuesIn(kUnusable), CaseName());

// --- A disk that fills during a run ----------------------------------------------------------------

// Runs `body` in a child process and answers its report; the child never returns into the test.
std::string in_child(const std::function<std::string()>& body) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    }
    for (size_t at = 0; at < text.size();) {
      const ssize_t n = write(report[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(report[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) text += "\nthe child ended by signal " + std::to_string(WTERMSIG(status));
  return text;
}

class HostileFullDiskTest : public HostileFixture {};

// Wins while the save's files reach their size limit: every win reported stored is in the file, the
// first that is not is reported failed with "disk full" and the level runs on, and once there is room
// again the next win is stored.
TEST_F(HostileFullDiskTest, EveryWinReportedStoredIsKeptAndTheFailedOneIsReportedFailed) {
  TempDir dir;
  const std::string path = (dir / "save.db").string();
  const std::string report = in_child([&]() -> std::string {
    signal(SIGXFSZ, SIG_IGN);
    start({.save_path = path});
    store().create_profile("ANNA");
    lua("require 'scripts.globals'");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    std::error_code ec;
    const auto wal = fs::file_size(path + "-wal", ec);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>((ec ? 0 : wal) + 40'000);
    setrlimit(RLIMIT_FSIZE, &tight);

    std::vector<int> stored;
    std::string failure;
    int failed_at = 0;
    for (int i = 1; i <= 400 && failure.empty(); ++i) {
      const int position = (i - 1) % 90 + 1;
      lua("current_level = " + std::to_string(position));
      if (!fade("levels/Level00", "Level00")) return "the level did not open: " + log_text();
      if (level().win(1000 + i, 2)) {
        stored.push_back(i);
      } else {
        failure = level().refusal();
        failed_at = i;
        if (level().state() != bowline::game::LevelState::Running) return "the level ended: " + failure;
      }
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    if (failure.empty()) return "no win failed under the limit";
    // Room again: the same level takes the win.
    if (!level().win(1000 + failed_at, 2)) return "no win after the room came back: " + level().refusal();
    host_.reset();

    bowline::store::Store reopened(path);
    std::string lost;
    for (const int i : stored) {
      if (reopened.get_points_for_level((i - 1) % 90 + 1) < 1000 + i) lost += " " + std::to_string(i);
    }
    if (!lost.empty()) return "wins reported stored but lost:" + lost;
    if (reopened.get_points_for_level((failed_at - 1) % 90 + 1) != 1000 + failed_at) return "the last win is lost";
    return "stored " + std::to_string(stored.size()) + "; " + failure;
  });
  EXPECT_NE(report.find("; win: the result is not stored, so the level runs on: save file " + path + ": disk full"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("stored 0;"), std::string::npos) << report;
}

}  // namespace
