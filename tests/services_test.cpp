// The service operations of the `host` table on a whole host: progress, profiles and the name buffer,
// settings and what refresh_screen makes of them, translations, the outside stand-ins, the save file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/runtime/ad_kit.h"
#include "host/runtime/services.h"
#include "tests/fixtures/store/save_files.h"
#include "tests/temp_dir.h"
#include "tests/host_fixture.h"

namespace fs = std::filesystem;
using bowline::test::HostFixture;
using bowline::test::StartOptions;
using bowline::test::TempDir;
using bowline::screen::kDisable;
using bowline::screen::kUp;

namespace {

// Given as extra_root, this folder lets fade() reach scripts/services_screen, whose tables
// show_fixture() opens by name.
const std::string kStoreFixtures = bowline::test::kFixtures + "/store";
const char* const kMain = "scripts/screen_main";
const char* const kMainTable = "g_main_menu_screen";

// Each test starts a whole host, acts on it as a script (lua) or a player (tap), then compares the
// store with what the controls, the log and the journal show. Progress is often set up straight on
// store(), which goes round the scripts; where a screen is already open, the test then runs
// host.refresh_screen() before it reads the controls.
class ServicesTest : public HostFixture {
 protected:
  // Fetched anew at each call: a test that restarts destroys the host midway, and a reference kept
  // from before would belong to the old one.
  bowline::store::Store& store() { return host().services().store(); }
  // The fixture screen of tests/fixtures/store under one of its table names.
  void show_fixture(const char* table, StartOptions options = {}) {
    // The options come by value, so a caller may set other fields such as .language, but
    // extra_root is overwritten here.
    options.extra_root = kStoreFixtures;
    start(options);
    // A failed ASSERT_TRUE returns from this helper only. The calling test runs on with the
    // failure recorded, so its later checks may fail as well.
    ASSERT_TRUE(fade("scripts/services_screen", table)) << log_text();
  }
  bool logged(const std::string& part) { return log_text().find(part) != std::string::npos; }
};

}  // namespace

// --- Results and arguments --------------------------------------------------------------------------

TEST_F(ServicesTest, ProgressAnswersWholeNumbersAndFlags) {
  start();
  store().create_profile("ANNA");
  // A win goes to the active profile, and a new profile becomes active at once. Without ANNA the
  // win would be refused and the answers below would be those of a fresh game.
  store().record_win(5, 2, 640);
  // math.type is needed because Lua holds 2 and 2.0 equal. The difference shows only in tostring,
  // which would turn the caption into "2.0/640.0" if the host pushed floats.
  lua("last = host.get_last_available_level()\n"
      "stars = host.get_stars_taken(5)\n"
      "points = host.get_points_for_level(5)\n"
      "temp = host.get_level_temp_opened(6)\n"
      "needed = host.get_button_needed('button_facebook')\n"
      "kinds = table.concat({ math.type(last), math.type(stars), math.type(points), type(temp),\n"
      "                       type(needed) }, ' ')\n"
      "caption = tostring(stars) .. '/' .. tostring(points)");
  // Position 6 is a bonus position, so the win at 5 opens 7.
  EXPECT_EQ(global("last"), "7");
  EXPECT_EQ(global("kinds"), "integer integer integer boolean boolean");
  EXPECT_EQ(global("caption"), "2/640");  // never "2.0"
  EXPECT_EQ(global("temp"), "false");
  lua("stars_float = host.get_stars_taken(5.0)");  // an integral float is a whole number
  EXPECT_EQ(global("stars_float"), "2");
}

TEST_F(ServicesTest, WrongArgumentsAreLuaErrors) {
  start();
  // The cases are a word for a number, a fraction for a whole number, a number for a string, no
  // argument, a table and nil. set_sound_on(1) is the strict one: Lua's own luaL_checkstring would
  // turn 1 into "1", so the host's check has to look at the type itself.
  const char* const calls[] = {
      "host.get_stars_taken('five')", "host.get_points_for_level(1.5)", "host.set_sound_on(1)",
      "host.profile_set_active()",    "host.letter_typed({})",          "host.open_browser(nil)",
  };
  for (const char* call : calls) {
    // pcall keeps the error inside the chunk, so the chunk itself succeeds. ok and err are left
    // global so that global() can read them once it has ended.
    lua("ok, err = pcall(function() " + std::string(call) + " end)");
    EXPECT_EQ(global("ok"), "false") << call;
    EXPECT_NE(global("err").find("bad argument #1"), std::string::npos) << call << ": " << global("err");
  }
}

TEST_F(ServicesTest, OutOfRangeArgumentsAreRefusedWithALogLine) {
  start();
  store().create_profile("ANNA");
  // Here the types are right and only the values are wrong, so the calls must not raise. All of
  // them share one chunk: an error in an early one would stop the script and the later log lines
  // would be missing.
  lua("a = host.get_stars_taken(95); b = host.get_level_temp_opened(0)\n"
      "host.profile_set_active(7); host.delete_profile(-1); host.letter_typed('a')\n"
      "host.set_difficulty('button_difficulty_easy')");
  EXPECT_EQ(global("a"), "0");
  EXPECT_EQ(global("b"), "false");
  EXPECT_TRUE(logged("play position 95 out of range"));
  EXPECT_TRUE(logged("profile_set_active: no profile in slot 7"));
  EXPECT_TRUE(logged("delete_profile: no profile in slot -1"));
  EXPECT_TRUE(logged("letter_typed: \"a\" is no key"));
  // The button_difficulty_ ids belong to the indicators on the level choice. The setting answers
  // to ids such as button_easy and button_hard.
  EXPECT_TRUE(logged("set_difficulty: \"button_difficulty_easy\" is no difficulty button"));
  EXPECT_EQ(store().profile_count(), 1);
  EXPECT_EQ(host().services().name_buffer().text(), "");
}

// --- Settings and refresh -----------------------------------------------------------------------

TEST_F(ServicesTest, OnOffPairsShowTheMemberOfTheSetting) {
  start({.vibra = true});
  ASSERT_TRUE(fade(kMain, kMainTable)) << log_text();
  ASSERT_TRUE(tap("button_options"));  // opens the panel and refreshes
  EXPECT_TRUE(shown("button_sound_on"));
  EXPECT_FALSE(shown("button_sound_off"));
  EXPECT_TRUE(shown("button_vibra_on"));
  EXPECT_FALSE(shown("button_vibra_off"));
  ASSERT_TRUE(tap("button_sound_on"));  // the member pressed names the state left: sound goes off
  EXPECT_FALSE(store().sound_on());
  EXPECT_TRUE(shown("button_sound_off"));
  EXPECT_FALSE(shown("button_sound_on"));
  ASSERT_TRUE(tap("button_vibra_on"));
  EXPECT_FALSE(store().vibra_on());
  EXPECT_TRUE(shown("button_vibra_off"));
  // The way back: pressing the "off" member turns the sound on again. After each press just one
  // member of the pair may be visible, so both have to change in the same refresh.
  ASSERT_TRUE(tap("button_sound_off"));
  EXPECT_TRUE(store().sound_on());
  EXPECT_TRUE(shown("button_sound_on"));
  // The journal keeps the id the script passed, which shows that the tap reached the store through
  // the host table.
  EXPECT_TRUE(journal_has("set_sound_on(\"button_sound_off\")"));
}

TEST_F(ServicesTest, TheChosenDifficultyIsDisabledAndNamed) {
  start();
  ASSERT_TRUE(fade("scripts/screen_difficulty", "g_menu_difficulty_screen")) << log_text();
  // Disabling a button doubles as the mark of the current choice. A new choice must therefore also
  // put the old button back to kUp, or two would look chosen.
  EXPECT_EQ(state("button_normal"), kDisable);
  EXPECT_EQ(text("label_difficulty_value"), "Normal");
  ASSERT_TRUE(tap("button_hard"));
  EXPECT_EQ(store().difficulty(), bowline::store::Difficulty::Hard);
  EXPECT_EQ(state("button_hard"), kDisable);
  EXPECT_EQ(state("button_normal"), kUp);
  EXPECT_EQ(state("button_easy"), kUp);
  EXPECT_EQ(text("label_difficulty_value"), "Hard");
  EXPECT_EQ(text("label_difficulty_text"), "The fewest arrows: every shot counts.");
  EXPECT_EQ(text("label_difficulty_header"), "Difficulty:");
}

TEST_F(ServicesTest, ALanguageTapTranslatesTheScreenAtOnce) {
  start();
  ASSERT_TRUE(fade("scripts/screen_language", "g_menu_language_screen")) << log_text();
  EXPECT_EQ(text("label_language_header"), "Language:");
  EXPECT_EQ(text("label_language_value"), "English");
  EXPECT_EQ(state("button_language_english"), kDisable);
  // The ids have spellings of their own: "deutch" stands for the code "de". Screen and store must
  // agree on them letter for letter, so an id changed on one side alone no longer matches.
  ASSERT_TRUE(tap("button_language_deutch"));
  EXPECT_EQ(store().language(), "de");
  EXPECT_EQ(text("label_language_header"), "Sprache:");
  EXPECT_EQ(text("label_language_value"), "Deutsch");
  EXPECT_EQ(state("button_language_deutch"), kDisable);
  EXPECT_EQ(state("button_language_english"), kUp);
  // The second switch starts from German, which shows that the labels are translated from their
  // keys again and not from the words on display.
  ASSERT_TRUE(tap("button_language_russian"));
  EXPECT_EQ(text("label_language_header"), "Язык:");
  EXPECT_EQ(text("label_language_value"), "Русский");
}

TEST_F(ServicesTest, TextKeysAreTranslatedWhenTheScreenIsBuilt) {
  show_fixture("g_services_screen", {.language = "fr"});
  EXPECT_EQ(text("label_header"), "Records");  // the French table has the key
  EXPECT_EQ(text("label_number"), "1.");       // no key: shown unchanged
  // This changes the store alone, so the test asks for the refresh itself. The French and Spanish
  // words differ by one accent, enough to tell which table was used.
  store().set_language_code("es");
  lua("host.refresh_screen()");
  EXPECT_EQ(text("label_header"), "Récords");
}

TEST_F(ServicesTest, TheLevelChoiceShowsLocksScoreAndDifficulty) {
  start();
  store().create_profile("ANNA");
  store().record_win(1, 3, 500);
  store().record_win(5, 1, 120);
  store().set_difficulty("button_easy");
  ASSERT_TRUE(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen")) << log_text();
  // Positions count from 1 and level ids from 0, so position 7 is Level06. The win at 5 opens
  // everything up to 7, with the bonus position 6 (Level05) that was passed over; Level07 is
  // position 8 and the first one locked.
  for (int position = 1; position <= 7; ++position) {
    EXPECT_EQ(state("Level0" + std::to_string(position - 1)), kUp) << position;
  }
  EXPECT_EQ(state("Level07"), kDisable);
  EXPECT_EQ(state("Level93"), kDisable);
  // The best results of both positions added up: 500 + 120.
  EXPECT_EQ(text("label_totalscores"), "620");
  EXPECT_TRUE(shown("button_difficulty_easy"));
  EXPECT_FALSE(shown("button_difficulty_normal"));
  EXPECT_FALSE(shown("button_difficulty_hard"));
}

TEST_F(ServicesTest, RecordsAndAchievementsFollowTheStore) {
  show_fixture("g_services_screen");
  // The screen is built before there is any profile, so the name, the score and the open
  // achievement can only come from the refresh further down.
  store().create_profile("ANNA");
  store().record_win(1, 1, 300);
  store().unlock_achievement(2);
  lua("host.refresh_screen()");
  EXPECT_EQ(text("record_name1"), "ANNA");
  EXPECT_EQ(text("record_score1"), "300");
  // One profile has points, so the second row has no record and must show empty text.
  EXPECT_EQ(text("record_name2"), "");
  EXPECT_EQ(text("record_score2"), "");
  EXPECT_EQ(state("achivment_button1"), kDisable);  // not won: the padlock
  EXPECT_EQ(state("achivment_button2"), kUp);
}

// --- Profiles and the name buffer ---------------------------------------------------------------

TEST_F(ServicesTest, TheProfileScreenOpensOneSlotPerProfile) {
  start({.extra_root = kStoreFixtures});
  store().create_profile("ANNA");
  store().create_profile("BOB");
  // BOB became active when he was made. Going back to ANNA makes the active profile differ from
  // the newest, so the screen can't pass by marking the last slot.
  store().profile_set_active(1);
  ASSERT_TRUE(fade("scripts/services_screen", "g_menu_profile_screen")) << log_text();
  EXPECT_TRUE(open("dialog_profile"));
  EXPECT_TRUE(shown("hint_ex_profile_2"));
  EXPECT_EQ(text("button_name_profile_1"), "ANNA");
  EXPECT_EQ(state("button_name_profile_1"), kDisable);  // the active profile
  EXPECT_EQ(state("button_name_profile_2"), kUp);
  lua("host.profile_set_active(2); host.refresh_screen()");
  EXPECT_EQ(state("button_name_profile_1"), kUp);
  EXPECT_EQ(state("button_name_profile_2"), kDisable);
  // The question names the slot passed in, not the active one: slot 2 is active here and the text
  // says ANNA.
  lua("host.fill_delete_dialog_label_with_text(1)");
  EXPECT_EQ(text("label_delete_profile"), "Delete the profile ANNA?");
  // Slot 2 is the active one, so this deletion touches three things: the active mark moves to slot
  // 1, the second slot's panel closes, and ANNA's delete button goes dead.
  lua("host.delete_profile(2); host.refresh_screen()");
  EXPECT_EQ(text("button_name_profile_1"), "ANNA");
  EXPECT_EQ(state("button_name_profile_1"), kDisable);  // the remaining profile became active
  EXPECT_FALSE(open("hint_ex_profile_2"));
  EXPECT_EQ(state("button_del_profile_1"), kDisable);   // the only profile cannot be deleted
  lua("host.fill_delete_dialog_label_with_text(2)");   // no such slot: the question stays
  EXPECT_EQ(text("label_delete_profile"), "Delete the profile ANNA?");
}

TEST_F(ServicesTest, TheNameBufferShowsInTheNameField) {
  show_fixture("g_menu_profile_screen");
  // Four keys less one deletion: "ZOE1" becomes "ZOE". No refresh_screen is called, so the label
  // has to follow the buffer by itself.
  lua("for _, key in ipairs({ 'Z', 'O', 'E', '1' }) do host.letter_typed(key) end\n"
      "host.letter_deleted()");
  EXPECT_EQ(text("label__name_profile"), "ZOE");
  // The order matters: create_new_profile takes its name from the buffer, and clearing first would
  // make a PLAYER1 instead of ZOE.
  lua("host.create_new_profile(); host.clear_input_field()");
  EXPECT_EQ(text("label__name_profile"), "");
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"ZOE"}));
  EXPECT_EQ(store().active_slot(), 1);
  lua("host.create_new_profile()");  // an empty buffer still makes a profile
  // The number is that of the first free default name and not of the slot, hence PLAYER1 in slot
  // 2.
  EXPECT_EQ(store().profile_name(2), "PLAYER1");
  EXPECT_EQ(store().active_slot(), 2);
}

TEST_F(ServicesTest, TheFirstProfileScreenShowsOkOnceANameIsTyped) {
  show_fixture("g_profile_first_screen");
  lua("host.control_set_visible('button_ok', false)");  // as the screen's fade-in does
  // The button follows the length of the buffer: one letter shows it, and deleting that letter
  // hides it again.
  lua("host.letter_typed('A')");
  EXPECT_TRUE(shown("button_ok"));
  lua("host.letter_deleted()");
  EXPECT_FALSE(shown("button_ok"));
}

TEST_F(ServicesTest, TheFirstRunMakesOneProfileFromAnEmptyBuffer) {
  start();
  ASSERT_TRUE(fade("scripts/screen_language_first", "g_menu_language_first_screen")) << log_text();
  ASSERT_TRUE(tap("button_language_italiano"));
  // No key was typed, so the buffer is still empty here. This one tap must make exactly one
  // profile, under the default name, and lead to the main menu.
  ASSERT_TRUE(tap("button_open_choose_sound_on_screen"));
  EXPECT_EQ(screen(), kMainTable);
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"PLAYER1"}));
  EXPECT_EQ(store().active_slot(), 1);
  EXPECT_EQ(store().language(), "it");
}

// --- Outside services ---------------------------------------------------------------------------

TEST_F(ServicesTest, OutsideServicesAreJournaledAndLoggedOnly) {
  // Only the buttons listed here are answered with true; button_facebook is left out and gets
  // false.
  start({.buttons_needed = {"button_twitter"}});
  store().create_profile("ANNA");
  lua("fb = host.get_button_needed('button_facebook'); tw = host.get_button_needed('button_twitter')\n"
      "host.open_browser('url_rateme'); host.open_browser('file:///etc/passwd')\n"
      "host.question_open_more_games('men_btn_moregames')\n"
      "host.show_achievments_game_center_screen(); host.show_leaderboard_game_center_screen()\n"
      "sdk = host.is_sdk_window_opened(); host.set_rateit_not_needed()\n"
      "host.hideTutorial(); host.hideAllTutorials()");
  EXPECT_EQ(global("fb"), "false");
  EXPECT_EQ(global("tw"), "true");
  EXPECT_EQ(global("sdk"), "false");
  EXPECT_TRUE(journal_has("open_browser(\"url_rateme\")"));
  EXPECT_TRUE(journal_has("hideAllTutorials()"));
  EXPECT_TRUE(logged("open_browser: the page for \"url_rateme\" is https://bowline.example/rate"));
  EXPECT_TRUE(logged("open_browser: no page for \"file:///etc/passwd\"; nothing opened"));
  EXPECT_TRUE(logged("more-games offer is not shown here"));
  EXPECT_TRUE(logged("leaderboard view is not shown here"));
  EXPECT_FALSE(store().rateit_needed());
  // No call named this tutorial, so the answer comes from hideAllTutorials.
  EXPECT_TRUE(store().tutorial_hidden("levels/Level00"));
  ASSERT_TRUE(host().fade("levels/Level00", "Level00"));
  // A banner on the screen counts as an open window, so the question answered with false above is
  // now answered with true.
  ASSERT_TRUE(host().ads().show_banner());
  lua("sdk = host.is_sdk_window_opened()");
  EXPECT_EQ(global("sdk"), "true");
}

TEST_F(ServicesTest, ExitGameAsksTheProgramToEndWithEverythingSaved) {
  TempDir dir;
  const std::string path = (dir / "save.db").string();
  start({.save_path = path});
  // exit_game does not end the process. It raises a flag, and the host stays alive for the checks
  // below.
  lua("host.create_new_profile(); host.exit_game()");
  EXPECT_TRUE(host().services().exit_requested());
  EXPECT_TRUE(logged("exit_game: every change is saved"));
  bowline::store::Store reopened(path);  // while the host still runs: the write is committed
  EXPECT_EQ(reopened.profile_count(), 1);
}

// --- The save file ------------------------------------------------------------------------------

TEST_F(ServicesTest, SettingsAndProfilesSurviveARestart) {
  TempDir dir;
  const std::string path = (dir / "save.db").string();
  start({.save_path = path});
  // Each setting leaves its default, or a lost file would go unnoticed: "button_sound_on" turns
  // the sound off, the difficulty leaves Normal and the language leaves English.
  lua("host.letter_typed('K'); host.create_new_profile()\n"
      "host.set_sound_on('button_sound_on'); host.set_difficulty('button_hard')\n"
      "host.language_set_active('button_language_poland')");
  // With the first host gone, the file is all that links it to the second.
  host_.reset();
  start({.save_path = path});
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"K"}));
  EXPECT_FALSE(store().sound_on());
  EXPECT_EQ(store().difficulty(), bowline::store::Difficulty::Hard);
  EXPECT_EQ(store().language(), "pl");
  EXPECT_FALSE(store().fell_back());
}

TEST_F(ServicesTest, ADamagedDefaultSaveFileLeavesTheGameOnAnInMemoryStore) {
  TempDir dir;
  // The default file is bowline/save.db below XDG_DATA_HOME. Laid out this way, one damaged file
  // serves both halves of the test, first as a named path and then as the default.
  const std::string path = (dir / "bowline" / "save.db").string();
  std::filesystem::create_directories(dir / "bowline");
  bowline::test::write_damaged_save(path);
  const std::string before = bowline::test::read_file(path);
  // A file the player named is no fallback: the host is not made.
  EXPECT_THROW(start({.save_path = path}), bowline::store::StoreError);
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate what getenv returned. The pointer is used
  // afterwards only to know whether the variable was set at all, since unset and empty are not the
  // same.
  const std::string saved_value = saved ? saved : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  start({.save_path = ""});  // the default file
  // Put back before the checks, because a failed ASSERT below leaves the test early and later
  // tests would then look into this test's folder.
  saved ? setenv("XDG_DATA_HOME", saved_value.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(store().fell_back());
  EXPECT_TRUE(logged("save file " + path + ": damaged"));
  EXPECT_TRUE(logged("in-memory store"));
  ASSERT_TRUE(fade("scripts/screen_language_first", "g_menu_language_first_screen")) << log_text();
  ASSERT_TRUE(tap("button_open_choose_sound_on_screen"));
  EXPECT_EQ(store().profile_count(), 1);
  // The profile made above went to memory alone, and the damaged file keeps its bytes. Comparing
  // inside EXPECT_TRUE keeps raw file bytes out of a failure message.
  EXPECT_TRUE(bowline::test::read_file(path) == before);
}
