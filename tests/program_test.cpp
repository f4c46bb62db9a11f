// The program `bowline` itself, run as a person runs it: the README's command on a new save, and a
// road through a level and the next one, written in the command language.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/lua/lua_state.h"
#include "host/store/store.h"
#include "tests/shell.h"
#include "tests/temp_dir.h"
#include "tests/host_fixture.h"

namespace {

using bowline::test::TempDir;
using bowline::test::two_digits;

using ProgramRun = bowline::test::ShellRun;

class ProgramTest : public ::testing::Test {
 protected:
  // `bowline play ARGS` in the game root with `commands` on stdin and the save under the temporary
  // folder's XDG_DATA_HOME, so that the default save file is a new one.
  ProgramRun play(const std::string& args, const std::string& commands) {
    const auto script = dir_ / "commands.txt";
    std::ofstream(script) << commands;
    const std::string command = "cd '" + bowline::test::kGameRoot + "' && XDG_DATA_HOME='" + (dir_ / "data").string() +
                                "' '" BOWLINE_EXE "' play " + args + " < '" + script.string() + "' 2>&1";
    return bowline::test::run_shell(command);
  }
  std::string save_path() { return (dir_ / "data" / "bowline" / "save.db").string(); }

  TempDir dir_;
};

// The position of the first line of `out` holding `what`, searched from `from`; npos when none.
size_t after(const std::string& out, const std::string& what, size_t from = 0) {
  size_t at = out.find(what, from);
  return at == std::string::npos ? at : at + what.size();
}

TEST_F(ProgramTest, TheReadmeCommandOnANewSaveReachesTheMainMenuAndALevel) {
  const ProgramRun run = play("", "tap button_open_choose_sound_on_screen\nshow\ntap play_button\ntap Level00\n"
                           "wait 3000\nshow\nquit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  size_t at = after(run.out, "first run: g_menu_language_first_screen");
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen g_main_menu_screen", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen Level00", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("level running", at), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("arrows dealt 10", at), std::string::npos) << run.out;
  // The save keeps the profile the first run made.
  bowline::store::Store store(save_path());
  EXPECT_EQ(store.profile_count(), 1);
}

TEST_F(ProgramTest, ARoadThroughTheLevelChoiceAWinTheNextLevelALossAndAReplay) {
  {
    // A player who has come as far as play position 33 (level file 10).
    bowline::store::Store store(save_path());
    store.create_profile("ANNA");
    for (int position = 1; position < 33; ++position) store.record_win(position, 1, 100);
  }
  const ProgramRun run = play("--no-splash",
                       "tap play_button\n"
                       "tap Level32\nwait 3000\nshow\n"
                       "win 900 3\ntap button_dialog_level_status_next_level\nwait 3000\nshow\n"
                       "lose 2\nshow\ntap button_dialog_level_status_next_level\n"
                       "tap button_dialog_level_status_replay\nshow\n"
                       "lose 2\ntap button_dialog_level_status_menu\nshow\nquit\n");
  // One command fails on purpose: the disabled next-level button after a loss takes no tap.
  EXPECT_EQ(run.status, 1) << run.out;
  size_t at = after(run.out, "screen Level10");
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen Level13", at);  // position 34
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen Level13", at);  // shown after the loss
  at = after(run.out, "button \"button_dialog_level_status_next_level\"", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(at, run.out.find('\n', at) - at), " {390, 360, 100, 100} shown Disable") << run.out;
  at = after(run.out, "no shown button \"button_dialog_level_status_next_level\" in state Up", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "level running", at);  // the replay
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen g_menu_choose_level_screen", at);
  ASSERT_NE(at, std::string::npos) << run.out;

  bowline::store::Store store(save_path());
  EXPECT_EQ(store.get_stars_taken(33), 3);
  EXPECT_EQ(store.get_points_for_level(33), 900);
  EXPECT_EQ(store.get_points_for_level(34), 0);
  EXPECT_EQ(store.get_last_available_level(), 34);
}

// Every menu screen from the main menu and back again, each by its own way back, then out by the exit
// screen's yes: the program ends with status 0 and runs no further command.
TEST_F(ProgramTest, FromTheMainMenuToEveryMenuScreenAndBackThenOut) {
  {
    bowline::store::Store store(save_path());
    store.create_profile("ANNA");
  }
  struct Visit {
    const char* there;  // commands that lead to the screen
    const char* screen;
    const char* back;  // the command that leads back to the main menu
  };
  const Visit visits[] = {
      {"tap play_button", "g_menu_choose_level_screen", "tap button_main_menu"},
      {"tap button_kubok\ntap button_awards", "g_menu_achieve_screen", "tap button_achieve_main_menu"},
      {"tap button_kubok\ntap button_position", "g_menu_records_screen", "back"},
      {"tap button_options\ntap button_info", "g_menu_about_screen", "menu"},
      {"tap button_options\ntap button_profil", "g_menu_profile_screen", "tap button_open_main_menu"},
      {"tap button_options\ntap button_lang", "g_menu_language_screen", "back"},
      {"tap play_button\ntap button_difficulty_normal", "g_menu_difficulty_screen", "back\ntap button_main_menu"},
      {"tap button_close_game", "g_exit_screen", "tap button_no_exit"},
  };
  std::string commands;
  for (const auto& v : visits) commands += std::string(v.there) + "\nshow\n" + v.back + "\nshow\n";
  commands += "back\nshow\ntap button_exit\nshow\n";
  const ProgramRun run = play("--no-splash --device DESKTOP", commands);
  EXPECT_EQ(run.status, 0) << run.out;
  size_t at = 0;
  for (const auto& v : visits) {
    SCOPED_TRACE(v.screen);
    at = after(run.out, std::string("screen ") + v.screen + "\n", at);
    ASSERT_NE(at, std::string::npos) << run.out;
    at = after(run.out, "screen g_main_menu_screen\n", at);
    ASSERT_NE(at, std::string::npos) << run.out;
  }
  at = after(run.out, "screen g_exit_screen\n", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "the game has ended (exit_game)", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("screen ", at), std::string::npos) << "no command runs after the end:\n" << run.out;
}

// A first run on the first-profile road: a name typed on the keys, the sound question on a device
// that asks it (answered with the cross: sound off), then the main menu; the save keeps the profile
// under that name.
TEST_F(ProgramTest, AFirstRunCreatesAProfileFromATypedName) {
  const ProgramRun run = play("--no-splash --first-run profile --device DESKTOP",
                              "show\ntap button_ok\n"  // OK shows only once a name is typed
                              "tap button_keyboard_11\ntap button_keyboard_3\ntap button_keyboard_10\n"
                              "tap button_del_symbol\ntap button_keyboard_36\nshow\n"
                              "tap button_ok\nshow\ntap button_sound_on\nshow\nquit\n");
  EXPECT_EQ(run.status, 1) << run.out;  // the one refused tap on the hidden OK button
  size_t at = after(run.out, "first run: g_profile_first_screen");
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "no shown button \"button_ok\" in state Up", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "label \"label__name_profile\"", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("text=\"Q3M\"", at), std::string::npos) << run.out;
  at = after(run.out, "screen g_sound_first_screen", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  at = after(run.out, "screen g_main_menu_screen", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  bowline::store::Store store(save_path());
  EXPECT_EQ(store.profile_names(), (std::vector<std::string>{"Q3M"}));
  EXPECT_FALSE(store.sound_on());  // the cross of the sound question
}

// The level file of each play position, as the shared globals' order of levels gives it.
std::map<int, int> order_of_levels() {
  std::map<int, int> order;
  bowline::lua::State state;
  lua_State* L = state.get();
  if (luaL_dostring(L, "NUM_OF_LEVELS = 94; host = setmetatable({}, {__index = function() return function() end end})") !=
      LUA_OK) {
    return order;
  }
  if (!state.load_file(bowline::test::kGameRoot + "/scripts/globals.lua", "@scripts/globals.lua") || !state.pcall(0, 0)) {
    return order;
  }
  lua_getglobal(L, "order_of_levels");
  for (int p = 1; p <= 94; ++p) {
    lua_geti(L, -1, p);
    if (lua_isinteger(L, -1)) order[p] = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return order;
}

// The whole game on a new profile: from the main menu into position 1, each position won in order and
// the next one entered, by the next-level step where it leads there and through the level choice to and
// from each bonus position (turning the page where the next position starts one); after the last, the
// step returns to the level choice, whose six pages show every position won with three stars.
TEST_F(ProgramTest, EveryPlayPositionEnteredAndWonInOrderThenTheLevelChoiceShowsThemAllWon) {
  const std::map<int, int> order = order_of_levels();
  ASSERT_EQ(order.size(), 94u);
  {
    bowline::store::Store store(save_path());
    store.create_profile("ANNA");
  }
  const int page = 18;  // positions on one page of the level choice
  std::string commands = "show\ntap play_button\ntap Level00\nwait 3000\nshow\n";
  for (int p = 1; p <= 94; ++p) {
    commands += "win 900 3\n";
    if (p == 94) {
      commands += "tap button_dialog_level_status_next_level\nwait 3000\n";
    } else if ((p + 1) % 6 == 0) {
      commands += "tap button_dialog_level_status_menu\nwait 3000\ntap Level" + two_digits(p) + "\nwait 3000\nshow\n";
    } else if (p % 6 == 0) {
      commands += "tap button_dialog_level_status_next_level\nwait 3000\n";
      if (p % page == 0) commands += "tap buttom_next_arrow_right\nwait 300\n";
      commands += "tap Level" + two_digits(p) + "\nwait 3000\nshow\n";
    } else {
      commands += "tap button_dialog_level_status_next_level\nwait 3000\nshow\n";
    }
  }
  for (int d = 1; d <= 6; ++d) commands += d < 6 ? "show\ntap buttom_next_arrow_right\nwait 300\n" : "show\nquit\n";
  const ProgramRun run = play("--no-splash", commands);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.out;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.out;
  EXPECT_EQ(run.out.find("\n! "), std::string::npos) << "every command was taken\n" << run.out;

  size_t at = after(run.out, "screen g_main_menu_screen");
  ASSERT_NE(at, std::string::npos) << run.out;
  for (int p = 1; p <= 94; ++p) {
    SCOPED_TRACE("position " + std::to_string(p));
    at = after(run.out, "screen Level" + two_digits(order.at(p)) + "\n", at);
    ASSERT_NE(at, std::string::npos) << run.out;
    at = after(run.out, "level running", at);
    ASSERT_NE(at, std::string::npos);
  }
  at = after(run.out, "screen g_menu_choose_level_screen\n", at);
  ASSERT_NE(at, std::string::npos) << run.out;
  for (int p = 1; p <= 94; ++p) {
    SCOPED_TRACE("position " + std::to_string(p));
    // Each page in turn: the stars of its positions shown, three of them.
    size_t star = after(run.out, "image \"point_stars" + std::to_string(p) + "\" ", at);
    ASSERT_NE(star, std::string::npos);
    while (run.out.substr(star, run.out.find('\n', star) - star).find(" shown sprite=") == std::string::npos ||
           run.out.substr(star, run.out.find('\n', star) - star).find("hidden container") != std::string::npos) {
      star = after(run.out, "image \"point_stars" + std::to_string(p) + "\" ", star);
      ASSERT_NE(star, std::string::npos) << "the stars of the position on show";
    }
    const std::string line = run.out.substr(star, run.out.find('\n', star) - star);
    EXPECT_NE(line.find("sprite=level_star3_spr"), std::string::npos) << line;
  }
  bowline::store::Store store(save_path());
  for (int p = 1; p <= 94; ++p) EXPECT_EQ(store.get_stars_taken(p), 3) << "position " << p;
}

}  // namespace
