// The save store: profiles, progress, settings, records, achievements, the file it keeps them in,
// and the translations.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "host/store/store.h"
#include "host/store/translations.h"
#include "tests/fixtures/store/save_files.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;
using namespace bowline::store;
using namespace bowline::test;

namespace {

// These tests open a Store without any host. sink() gathers the lines it logs, so a refusal can be
// checked three ways: by the value returned, by the log line, and by the state that must not have
// changed.
class StoreTest : public ::testing::Test {
 protected:
  // The lambda holds this, so whatever logs through it must be gone before the fixture is; the
  // stores and buffers are locals of the test bodies, which end first. The view is copied into a
  // string because its text need not outlive the call.
  LogFn sink() {
    return [this](std::string_view line) { log_.emplace_back(line); };
  }
  // ":memory:" is SQLite's name for a database that lives as long as its connection, so a store
  // made here starts empty and leaves no file.
  std::unique_ptr<Store> memory(StoreOptions options = {}) {
    return std::make_unique<Store>(":memory:", sink(), std::move(options));
  }
  bool logged(std::string_view part) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  // Lines pile up over a whole test. Where a step repeats or a line must be absent, the test
  // clears them first, or an older line would decide the check.
  std::vector<std::string> log_;
};

}  // namespace

// --- Profiles ---------------------------------------------------------------------------------------

TEST_F(StoreTest, ProfilesFillSlotsInOrderAndTheNewestIsActive) {
  auto store = memory();
  EXPECT_EQ(store->profile_count(), 0);
  // Slots count from 1, which leaves 0 free to mean that no profile is active.
  EXPECT_EQ(store->active_slot(), 0);
  EXPECT_EQ(store->create_profile("ANNA"), 1);
  EXPECT_EQ(store->create_profile("BOB"), 2);
  EXPECT_EQ(store->profile_names(), (std::vector<std::string>{"ANNA", "BOB"}));
  EXPECT_EQ(store->active_slot(), 2);
  EXPECT_TRUE(store->profile_set_active(1));
  EXPECT_EQ(store->active_slot(), 1);
  EXPECT_EQ(store->profile_name(2), "BOB");
  EXPECT_EQ(store->profile_name(3), std::nullopt);
}

TEST_F(StoreTest, EmptyNameGetsTheFirstFreeDefaultName) {
  auto store = memory();
  store->create_profile("");
  store->create_profile("");
  EXPECT_EQ(store->profile_names(), (std::vector<std::string>{"PLAYER1", "PLAYER2"}));
  // PLAYER2 moves down into slot 1 and the name PLAYER1 is free again, so the next unnamed profile
  // takes it in slot 2. The number in a default name says nothing about the slot.
  store->delete_profile(1);
  store->create_profile("");
  EXPECT_EQ(store->profile_names(), (std::vector<std::string>{"PLAYER2", "PLAYER1"}));
}

TEST_F(StoreTest, SlotsOutOfRangeAreRefusedWithALogLine) {
  auto store = memory();
  store->create_profile("ANNA");
  store->create_profile("BOB");
  // With two profiles, 0 and 3 lie just outside the valid slots. 0 must be refused although
  // active_slot() uses it for "none".
  for (const int slot : {0, -1, 3, 99}) {
    log_.clear();
    EXPECT_FALSE(store->profile_set_active(slot)) << slot;
    EXPECT_FALSE(store->delete_profile(slot)) << slot;
    EXPECT_TRUE(logged("slot " + std::to_string(slot))) << slot;
  }
  EXPECT_EQ(store->profile_count(), 2);
  EXPECT_EQ(store->active_slot(), 2);
}

TEST_F(StoreTest, DeletingTheActiveProfileActivatesTheFirstRemainingOne) {
  auto store = memory();
  store->create_profile("ANNA");
  store->create_profile("BOB");
  store->create_profile("CARL");
  store->profile_set_active(2);
  // BOB gets points before he is deleted; without them, progress left behind could not be told
  // from progress removed.
  store->record_win(1, 3, 500);
  EXPECT_TRUE(store->delete_profile(2));
  EXPECT_EQ(store->profile_names(), (std::vector<std::string>{"ANNA", "CARL"}));
  // The slots close up: CARL moves from 3 to 2, and ANNA in slot 1 becomes active because the
  // active profile is gone.
  EXPECT_EQ(store->active_slot(), 1);
  // A profile of the same name later starts without the deleted one's progress.
  store->create_profile("BOB");
  EXPECT_EQ(store->get_points_for_level(1), 0);
  // Deleting another than the active one keeps the active profile.
  store->profile_set_active(3);
  EXPECT_TRUE(store->delete_profile(1));
  EXPECT_EQ(store->profile_name(store->active_slot()), "BOB");
}

TEST_F(StoreTest, TheOnlyProfileIsKept) {
  auto store = memory();
  store->create_profile("ANNA");
  // Refusing this keeps a store that has profiles from ending up with none active.
  EXPECT_FALSE(store->delete_profile(1));
  EXPECT_EQ(store->profile_count(), 1);
  EXPECT_TRUE(logged("only profile"));
}

TEST_F(StoreTest, BadNamesAreRefusedAndNothingIsStored) {
  auto store = memory();
  EXPECT_EQ(store->create_profile("ABCDEFGHIJKLM"), std::nullopt);  // 13 characters
  EXPECT_EQ(store->create_profile("TAB\tNAME"), std::nullopt);
  EXPECT_EQ(store->profile_count(), 0);
  EXPECT_TRUE(logged("longer than 12"));
  EXPECT_TRUE(logged("control character"));
  EXPECT_EQ(store->create_profile("ABCDEFGHIJKL"), 1);  // exactly at the limit
  // Twelve letters of two bytes each make 24 bytes in UTF-8, so a limit on bytes would refuse this
  // name.
  EXPECT_EQ(store->create_profile("ÄÖÜÉÈÀßŁŃŚŹŻ"), 2);   // characters, not bytes, count
}

TEST_F(StoreTest, QuotesAndSqlInNamesAreStoredAsText) {
  auto store = memory();
  // Put between quotes in an SQL statement, names like these would end the string early or change
  // the statement. They must come back exactly as given.
  const std::vector<std::string> names = {"O'NEIL", "\"X\"", "';DROP--", "a' OR '1'='1"};
  for (const auto& name : names) store->create_profile(name);
  EXPECT_EQ(store->profile_names(), names);
  store->record_win(1, 1, 10);
  // The last profile made is the active one and takes the win. The others have no points and so no
  // record, which leaves the last name at index 0.
  EXPECT_EQ(store->records(4).at(0).name, names.back());
}

TEST_F(StoreTest, ProfilesBeyondTheSlotsAreRefused) {
  // A limit of 2 is reached in two calls; the options not named keep their defaults.
  auto store = memory({.max_profiles = 2});
  store->create_profile("A");
  store->create_profile("B");
  EXPECT_EQ(store->create_profile("C"), std::nullopt);
  EXPECT_EQ(store->profile_count(), 2);
  EXPECT_EQ(store->active_slot(), 2);
  EXPECT_TRUE(logged("slots are taken"));
}

// --- Name buffer ------------------------------------------------------------------------------------

TEST_F(StoreTest, NameBufferTakesTheKeysCharactersOnly) {
  NameBuffer buffer(sink());
  for (const char* key : {"1", "0", "Q", "M", "Z"}) EXPECT_TRUE(buffer.letter_typed(key)) << key;
  // Refused are a lower-case letter, nothing, two letters at once, punctuation, a space, and Ä as
  // its two UTF-8 bytes. The buffer is narrower than create_profile, which accepts Ä and quotes in
  // a name.
  for (const char* other : {"q", "", "AB", "'", " ", "-", "\xC3\x84"}) {
    EXPECT_FALSE(buffer.letter_typed(other)) << other;
  }
  EXPECT_EQ(buffer.text(), "10QMZ");
  EXPECT_TRUE(logged("\"q\" is no key"));
  buffer.letter_deleted();
  EXPECT_EQ(buffer.text(), "10QM");
  buffer.clear_input_field();
  buffer.letter_deleted();  // nothing to take: stays empty
  EXPECT_EQ(buffer.text(), "");
}

TEST_F(StoreTest, NameBufferStopsAtTheLimit) {
  NameBuffer buffer(sink());
  // The buffer stops at the length create_profile still accepts, so a typed name is not refused
  // later for being too long.
  for (int i = 0; i < kMaxNameLength; ++i) EXPECT_TRUE(buffer.letter_typed("A"));
  EXPECT_FALSE(buffer.letter_typed("B"));
  EXPECT_EQ(buffer.text(), std::string(kMaxNameLength, 'A'));
  EXPECT_TRUE(logged("at most 12"));
}

// --- Progress ---------------------------------------------------------------------------------------

TEST_F(StoreTest, WithoutAProfileProgressAnswersAFreshGame) {
  auto store = memory();
  // Without a profile the reads answer as for a new game, with position 1 open and no stars, while
  // the writes return false because there is nobody to credit.
  EXPECT_EQ(store->get_last_available_level(), 1);
  EXPECT_EQ(store->get_stars_taken(1), 0);
  EXPECT_FALSE(store->record_win(1, 3, 100));
  EXPECT_FALSE(store->unlock_achievement(1));
}

TEST_F(StoreTest, AWinKeepsTheBestResult) {
  auto store = memory();
  store->create_profile("ANNA");
  EXPECT_TRUE(store->record_win(3, 2, 700));
  EXPECT_TRUE(store->record_win(3, 1, 900));
  // Stars and points keep their best values apart. After 2/700, 1/900 and 3/100 the level stands
  // at 3 stars and 900 points, though no single win had both.
  EXPECT_TRUE(store->record_win(3, 3, 100));
  EXPECT_EQ(store->get_stars_taken(3), 3);
  EXPECT_EQ(store->get_points_for_level(3), 900);
  EXPECT_EQ(store->get_stars_taken(4), 0);
  // The total adds the best result of each position, so it is 900 and not the 1700 of the three
  // wins together.
  EXPECT_EQ(store->total_points(), 900);
}

TEST_F(StoreTest, AWinOpensTheNextPositionThatIsNoBonusPosition) {
  struct Case {
    int won;
    int last_available;
  };
  // From position 5 the next is 7 (6 is a bonus position); the last position opens nothing beyond.
  for (const Case c : {Case{1, 2}, Case{4, 5}, Case{5, 7}, Case{6, 7}, Case{89, 91}, Case{94, 94}}) {
    // A new store for each case, since the furthest position only moves forward: in a shared one
    // the win at 5 would already have opened 7, and the case of 6 would prove nothing. The win at
    // 89 steps over 90 just as the one at 5 steps over 6.
    auto store = memory();
    store->create_profile("ANNA");
    store->record_win(c.won, 1, 10);
    EXPECT_EQ(store->get_last_available_level(), c.last_available) << c.won;
  }
  auto store = memory();
  store->create_profile("ANNA");
  store->record_win(5, 1, 10);
  store->record_win(2, 1, 10);  // an earlier level never closes a later one
  EXPECT_EQ(store->get_last_available_level(), 7);
  EXPECT_FALSE(store->level_locked(6));  // a bonus position that was passed
  EXPECT_FALSE(store->level_locked(7));
  EXPECT_TRUE(store->level_locked(8));
}

TEST_F(StoreTest, ProgressBelongsToTheActiveProfile) {
  auto store = memory();
  store->create_profile("ANNA");
  store->record_win(1, 3, 100);
  // Making BOB switches to him, so the next reads are his and show a fresh game. ANNA's results
  // come back when her slot is made active again.
  store->create_profile("BOB");
  EXPECT_EQ(store->get_stars_taken(1), 0);
  EXPECT_EQ(store->get_last_available_level(), 1);
  store->profile_set_active(1);
  EXPECT_EQ(store->get_stars_taken(1), 3);
  EXPECT_EQ(store->get_last_available_level(), 2);
}

TEST_F(StoreTest, BadPositionsAndResultsAreRefused) {
  auto store = memory();
  store->create_profile("ANNA");
  // 0 and 95 are the nearest values outside the range 1 to 94.
  for (const int position : {0, -6, 95, 1000}) {
    log_.clear();
    // For these reads 0 and false are also the honest answers for a level not yet played, so the
    // log line is what gives a bad position away.
    EXPECT_EQ(store->get_stars_taken(position), 0);
    EXPECT_EQ(store->get_points_for_level(position), 0);
    EXPECT_FALSE(store->get_level_temp_opened(position));
    EXPECT_FALSE(store->record_win(position, 1, 10));
    EXPECT_FALSE(store->open_level_for(position, 1000));
    EXPECT_TRUE(logged("play position " + std::to_string(position) + " out of range 1..94"));
  }
  // Stars run from 0 to 3 and points may not be negative. A refused win must leave nothing behind,
  // neither points nor a newly opened level.
  EXPECT_FALSE(store->record_win(1, 4, 10));
  EXPECT_FALSE(store->record_win(1, -1, 10));
  EXPECT_FALSE(store->record_win(1, 1, -5));
  EXPECT_EQ(store->total_points(), 0);
  EXPECT_EQ(store->get_last_available_level(), 1);
}

TEST_F(StoreTest, ALevelOpenedForATimeClosesAgain) {
  std::int64_t clock = 1'000'000;
  // The clock is captured by reference, so adding to the variable moves the store's time without
  // any waiting.
  auto store = memory({.clock = [&] { return clock; }});
  store->create_profile("ANNA");
  EXPECT_TRUE(store->level_locked(12));
  EXPECT_TRUE(store->open_level_for(12, 60'000));
  EXPECT_TRUE(store->get_level_temp_opened(12));
  EXPECT_FALSE(store->level_locked(12));
  // The end itself no longer counts as open: opened at 1,000,000 for 60,000, the level is closed
  // at exactly 1,060,000.
  clock += 60'000;
  EXPECT_FALSE(store->get_level_temp_opened(12));
  EXPECT_TRUE(store->level_locked(12));
  // The opening and a result at one position live side by side.
  store->open_level_for(12, 10);
  store->record_win(12, 2, 40);
  EXPECT_TRUE(store->get_level_temp_opened(12));
  EXPECT_EQ(store->get_stars_taken(12), 2);
}

TEST_F(StoreTest, AchievementsAreWonOncePerProfile) {
  auto store = memory();
  store->create_profile("ANNA");
  EXPECT_TRUE(store->unlock_achievement(6));
  // True is returned only by the call that wins the achievement; a repeat gives false although the
  // achievement stays won.
  EXPECT_FALSE(store->unlock_achievement(6));
  EXPECT_TRUE(store->achievement_won(6));
  EXPECT_FALSE(store->achievement_won(5));
  for (const int number : {0, 13}) EXPECT_FALSE(store->unlock_achievement(number));
  EXPECT_TRUE(logged("no achievement 13"));
  store->create_profile("BOB");
  EXPECT_FALSE(store->achievement_won(6));
}

TEST_F(StoreTest, RecordsRankProfilesByTotalScore) {
  auto store = memory();
  for (const auto& [name, points] : std::vector<std::pair<std::string, int>>{
           {"ANNA", 300}, {"BOB", 900}, {"CARL", 0}, {"DORA", 300}, {"EVE", 50}}) {
    store->create_profile(name);
    // The profile just made is active, so the points go to the right name. CARL gets no win at all
    // rather than a win of 0 points.
    if (points > 0) store->record_win(1, 1, points);
  }
  store->profile_set_active(2);
  store->record_win(2, 1, 100);  // BOB: 1000 over two levels
  // Totals are BOB 1000, ANNA 300, DORA 300 and EVE 50. Three places leave EVE out, although she
  // has a record.
  const auto records = store->records(3);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "BOB");
  EXPECT_EQ(records[0].points, 1000);
  EXPECT_EQ(records[1].name, "ANNA");  // a tie goes to the older profile
  EXPECT_EQ(records[2].name, "DORA");
  EXPECT_EQ(store->records(10).size(), 4u);  // CARL has no points, so no record
}

// --- Settings ---------------------------------------------------------------------------------------

TEST_F(StoreTest, OnOffButtonsNameTheStateBeingLeft) {
  auto store = memory();
  struct Case {
    const char* pressed;
    bool sound;
    bool vibra;
  };
  // Each press sets a state; pressing the same member twice keeps it, never toggles back.
  for (const Case c : {Case{"button_sound_on", false, true}, Case{"button_sound_on", false, true},
                       Case{"button_sound_off", true, true}, Case{"button_vibra_on", true, false},
                       Case{"button_vibra_on", true, false}, Case{"button_vibra_off", true, true}}) {
    // A sound id is taken by the first call and the second is skipped. A vibra id is refused by
    // the first, goes on to the second, and leaves refusal lines in the log, which is why the log
    // is cleared after the loop.
    EXPECT_TRUE(store->set_sound_on(c.pressed) || store->set_vibra_on(c.pressed)) << c.pressed;
    // Both settings are compared after each press, so a press that also moved the other one would
    // show.
    EXPECT_EQ(store->sound_on(), c.sound) << c.pressed;
    EXPECT_EQ(store->vibra_on(), c.vibra) << c.pressed;
  }
  log_.clear();
  EXPECT_FALSE(store->set_sound_on("button_vibra_off"));
  EXPECT_FALSE(store->set_vibra_on("sound_off"));
  EXPECT_TRUE(store->sound_on());
  EXPECT_TRUE(logged("\"button_vibra_off\" is no sound button"));
}

TEST_F(StoreTest, DifficultyAndLanguageTakeTheButtonsIds) {
  auto store = memory();
  EXPECT_EQ(store->difficulty(), Difficulty::Normal);
  EXPECT_EQ(store->language(), "en");
  EXPECT_TRUE(store->set_difficulty("button_hard"));
  EXPECT_EQ(store->difficulty(), Difficulty::Hard);
  EXPECT_TRUE(store->set_difficulty("button_easy"));
  EXPECT_EQ(store->difficulty(), Difficulty::Easy);
  // A refused id must leave the last good value in place, here Easy and not the default.
  EXPECT_FALSE(store->set_difficulty("button_difficulty_hard"));
  EXPECT_EQ(store->difficulty(), Difficulty::Easy);
  // The ids don't follow the language codes or the usual names: "deutch" gives "de" and "portugal"
  // gives "pt", while "german" is refused.
  EXPECT_TRUE(store->language_set_active("button_language_deutch"));
  EXPECT_EQ(store->language(), "de");
  EXPECT_TRUE(store->language_set_active("button_language_portugal"));
  EXPECT_EQ(store->language(), "pt");
  EXPECT_FALSE(store->language_set_active("button_language_german"));
  EXPECT_FALSE(store->set_language_code("xx"));
  EXPECT_EQ(store->language(), "pt");
}

// --- The file ---------------------------------------------------------------------------------------

TEST_F(StoreTest, EverythingSurvivesARestartOnTheSameFile) {
  TempDir dir;
  const auto path = (dir / "deep/folder/save.db").string();  // the folder is made when missing
  {
    // The fixed clocks make the timed opening testable over a restart: opened at 5000 for 1000 it
    // ends at 6000, and the second store, at 5500, must still find it open.
    Store store(path, sink(), {.clock = [] { return std::int64_t{5000}; }});
    store.create_profile("ANNA");
    store.create_profile("BOB");
    // BOB is active after he is made, so going back to ANNA shows that the chosen slot is saved
    // and not worked out as the newest. The progress below is hers.
    store.profile_set_active(1);
    store.record_win(5, 2, 640);
    store.open_level_for(12, 1000);
    store.unlock_achievement(3);
    // From here on each value moves away from its default; one that was not saved would otherwise
    // come back looking right.
    store.set_sound_on("button_sound_on");
    store.set_vibra_on("button_vibra_on");
    store.set_difficulty("button_hard");
    store.language_set_active("button_language_russian");
    store.set_rateit_not_needed();
    store.hide_tutorial("aim");
  }
  Store store(path, sink(), {.clock = [] { return std::int64_t{5500}; }});
  EXPECT_FALSE(store.fell_back());
  EXPECT_EQ(store.profile_names(), (std::vector<std::string>{"ANNA", "BOB"}));
  EXPECT_EQ(store.active_slot(), 1);
  EXPECT_EQ(store.get_stars_taken(5), 2);
  EXPECT_EQ(store.get_points_for_level(5), 640);
  EXPECT_EQ(store.get_last_available_level(), 7);
  EXPECT_TRUE(store.get_level_temp_opened(12));
  EXPECT_TRUE(store.achievement_won(3));
  EXPECT_FALSE(store.sound_on());
  EXPECT_FALSE(store.vibra_on());
  EXPECT_EQ(store.difficulty(), Difficulty::Hard);
  EXPECT_EQ(store.language(), "ru");
  EXPECT_FALSE(store.rateit_needed());
  EXPECT_TRUE(store.tutorial_hidden("aim"));
  EXPECT_FALSE(store.tutorial_hidden("pause"));
  // "pause" was just seen as not hidden, so the next answer can only come from this call.
  store.hide_all_tutorials();
  EXPECT_TRUE(store.tutorial_hidden("pause"));
}

TEST_F(StoreTest, AFirstSchemaFileIsMigratedWithItsData) {
  TempDir dir;
  const auto path = dir / "old.db";
  // The old file is built from SQL text, so it starts with the first schema whatever tables the
  // present code creates.
  run_sql(path, read_file(BOWLINE_FIXTURES "/store/save_v1.sql"));
  {
    Store store(path.string(), sink());
    EXPECT_TRUE(logged("schema 1 migrated to 2"));
    EXPECT_EQ(store.profile_names(), (std::vector<std::string>{"ANNA", "BOB"}));
    EXPECT_EQ(store.active_slot(), 1);
    EXPECT_EQ(store.get_points_for_level(1), 1200);
    EXPECT_EQ(store.get_stars_taken(2), 2);
    EXPECT_EQ(store.get_last_available_level(), 8);
    EXPECT_FALSE(store.sound_on());
    EXPECT_EQ(store.language(), "de");
    EXPECT_EQ(store.difficulty(), Difficulty::Hard);
    // What the newer schema added works on the old data.
    EXPECT_FALSE(store.get_level_temp_opened(1));
    EXPECT_TRUE(store.unlock_achievement(2));
    EXPECT_TRUE(store.open_level_for(1, 60'000));
  }
  // The first opening logged the migration. Without clearing, the check that the second one does
  // not migrate again would fail on the old line.
  log_.clear();
  Store again(path.string(), sink());
  EXPECT_FALSE(logged("migrated"));
  EXPECT_TRUE(again.achievement_won(2));
  EXPECT_EQ(again.get_points_for_level(1), 1200);
}

TEST_F(StoreTest, UnusableFilesAreReportedAndLeftUntouched) {
  TempDir dir;
  // make writes the file at the given path, and reason is a part of the message its refusal must
  // carry.
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  // The cases fail at different stages, from a file that is no database to a sound one of another
  // program. The one with a write-ahead log matters for the byte comparison: SQLite may fold such
  // a log into the main file when it opens or closes a database, and that would change a file that
  // isn't ours.
  const std::vector<Case> cases = {
      {"damaged.db", write_damaged_save, "damaged"},
      {"text.db", write_text_file, "not a database"},
      {"foreign.db",
       [](const fs::path& path) { run_sql(path, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x');"); },
       "not a save file of this game"},
      {"foreign_with_wal.db", write_foreign_file_with_wal, "not a save file of this game"},
      {"newer.db",
       [](const fs::path& path) {
         // This file carries the game's own application id, so it passes as a save file and is
         // refused for its schema version alone.
         run_sql(path, "PRAGMA application_id = " + std::to_string(kApplicationId) +
                           "; PRAGMA user_version = 9; CREATE TABLE t (x);");
       },
       "newer version"},
  };
  for (const Case& c : cases) {
    const fs::path path = dir / c.name;
    c.make(path);
    // Taken before the first attempt, so the comparison at the end covers the throwing constructor
    // as well as the fallback.
    const std::string before = read_file(path);
    try {
      Store store(path.string(), sink());
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << c.name << " opened";
    } catch (const StoreError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(path.string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
    // Only what open_or_fallback logs may count below. It takes the same file the constructor
    // refused, but reports the error and returns a store in memory.
    log_.clear();
    auto store = Store::open_or_fallback(path.string(), sink());
    EXPECT_TRUE(store->fell_back()) << c.name;
    EXPECT_EQ(store->path(), ":memory:");
    EXPECT_TRUE(logged(path.string())) << c.name;
    EXPECT_TRUE(logged("in-memory store")) << c.name;
    // The game goes on in memory, and the file keeps every byte.
    EXPECT_EQ(store->create_profile(""), 1);
    EXPECT_TRUE(read_file(path) == before) << c.name;
  }
  EXPECT_THROW(Store(dir / "", sink()), StoreError);  // a folder
}

TEST_F(StoreTest, DefaultPathFollowsXdgDataHome) {
  const char* saved_xdg = std::getenv("XDG_DATA_HOME");
  const char* saved_home = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate what getenv returned. The pointers later
  // tell only whether each variable was set.
  const std::string xdg = saved_xdg ? saved_xdg : "";
  const std::string home = saved_home ? saved_home : "";
  setenv("HOME", "/home/tester", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(default_save_path(), "/data/bowline/save.db");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored, as the standard says
  EXPECT_EQ(default_save_path(), "/home/tester/.local/share/bowline/save.db");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(default_save_path(), "/home/tester/.local/share/bowline/save.db");
  unsetenv("HOME");
  // With neither variable there is no folder to build on, so the answer is empty rather than a
  // relative path.
  EXPECT_EQ(default_save_path(), std::nullopt);
  // The checks above are all EXPECT, which don't leave the test on failure, so these lines are
  // reached and later tests get their environment back. A variable that was unset is unset again,
  // not left empty.
  saved_home ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
  saved_xdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

// A writer killed by SIGKILL in the middle of a stream of progress writes leaves a file that opens
// and holds every write that had returned before the kill.
TEST(StoreCrashTest, AKilledWriterKeepsEveryReturnedWrite) {
  TempDir dir;
  const std::string path = (dir / "crash.db").string();
  { Store(path).create_profile("CRASH"); }
  // Through this pipe the child sends the index of each write after record_win has returned. What
  // the parent reads can lag behind the file by a write, but not run ahead of it.
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  // No store is open at this point. An SQLite connection must not be carried across a fork, so the
  // one that made the profile is closed and the child opens its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    try {
      Store store(path);
      for (int i = 0;; ++i) {
        // Positions go round from 1 to 94 and the points grow with each write, so the newest write
        // at a position is also its best and is the one kept.
        store.record_win(i % 94 + 1, i % 4, i + 1);
        if (write(acks[1], &i, sizeof i) != sizeof i) break;
      }
    } catch (...) {
    }
    // _exit ends the child without running the exit handlers copied from the parent. It is reached
    // only when the store or the pipe fails; the child then ends without a signal and the
    // WIFSIGNALED check reports it.
    _exit(1);
  }
  // The parent must give up its own write end, or the pipe would stay open after the child's death
  // and the draining loop would wait forever.
  close(acks[1]);
  int last = -1;
  int value = 0;
  while (last < 400 && read(acks[0], &value, sizeof value) == sizeof value) last = value;
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is dead no more can be sent, so the loop that follows reads a fixed rest and
  // then meets the end of the pipe.
  waitpid(child, &status, 0);
  while (read(acks[0], &value, sizeof value) == sizeof value) last = value;  // acks sent before the kill
  close(acks[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  // 400 writes are more than four rounds of 94 positions (376), so each position was written
  // several times before the kill.
  ASSERT_GE(last, 400);

  Store store(path);
  EXPECT_FALSE(store.fell_back());
  // The last 94 indices meet each position once. With last = 400 the first is 307: position 26,
  // 308 points. Write 401 may have reached the file without its message; it also goes to position
  // 26, with 402 points, hence "at least" and not "equal".
  for (int i = std::max(0, last - 93); i <= last; ++i) {  // the latest returned write at each position
    const int position = i % 94 + 1;
    EXPECT_GE(store.get_points_for_level(position), i + 1) << "write " << i;
  }
  // The write with index 93 already won position 94, and nothing opens beyond that.
  EXPECT_EQ(store.get_last_available_level(), 94);
}

// --- Translations -----------------------------------------------------------------------------------

namespace {

const fs::path kLangDir = fs::path(BOWLINE_DEFAULT_ROOT) / "host/resources/lang";

// Every text key the screens name, and the keys behind the texts the host writes.
std::vector<std::string> system_keys() {
  std::vector<std::string> keys = {"AboutText",   "ComingSoon",  "DifficultyScene", "ExitDialog",
                                   "LanguageScene", "Loading",   "RateIt",          "ScoreScene",
                                   "SoundDialog", "TapToContinue", "DeleteProfile", "LevelWon",
                                   "LevelLost"};
  // The numbered keys are counted from the store's own constants, so a further achievement or
  // language makes the test ask for its English text.
  for (int n = 1; n <= kAchievements; ++n) keys.push_back("Achievment" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) {
    keys.push_back("Difficulty" + std::to_string(n));
    keys.push_back("DifficultyDescription" + std::to_string(n));
  }
  for (std::size_t n = 1; n <= std::size(kLanguages); ++n) keys.push_back("Language" + std::to_string(n));
  return keys;
}

}  // namespace

TEST_F(StoreTest, EveryOfferedLanguageHasItsFileAndEnglishIsComplete) {
  const auto translations = Translations::load(kLangDir, sink());
  // front() on an empty log would be undefined, but the message after EXPECT_TRUE is evaluated
  // only when the check fails, and then there is a line.
  EXPECT_TRUE(log_.empty()) << log_.front();  // every file read, every line well formed
  for (const Language& language : kLanguages) {
    EXPECT_TRUE(translations.has_language(language.code)) << language.code;
  }
  // Only English has to be complete, because a key missing from another language falls back to it.
  for (const auto& key : system_keys()) EXPECT_TRUE(translations.has(key, "en")) << key;
  EXPECT_EQ(translations.text("Loading", "ru"), "Загрузка...");
  EXPECT_EQ(translations.text("Difficulty3", "de"), "Schwer");
}

TEST_F(StoreTest, OtherLanguagesUseOnlyEnglishKeys) {
  // A key that English lacks is a misspelt one: it would never be shown.
  const auto english = Translations::load(kLangDir);
  for (const Language& language : kLanguages) {
    // The file is read raw, as a lookup by key gives no list of the keys a language holds.
    std::istringstream lines(read_file(kLangDir / (std::string(language.code) + ".txt")));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == '#') continue;
      // The key is taken without trimming, so a space before "=" fails here although the loader
      // would drop it. A line without "=" is taken whole and fails too.
      const std::string key = line.substr(0, line.find('='));
      EXPECT_TRUE(english.has(key, "en")) << language.code << ": " << key;
    }
  }
}

TEST_F(StoreTest, TranslationsFallBackToEnglishThenToTheKey) {
  Translations translations;
  translations.add("en", "Loading=Loading...\nRateIt=Rate it\n", "en.txt");
  translations.add("de", "Loading=Laden...\n", "de.txt");
  EXPECT_EQ(translations.text("Loading", "de"), "Laden...");
  EXPECT_EQ(translations.text("RateIt", "de"), "Rate it");
  // The key itself is the last resort, so a plain text passed as a key comes out unchanged. has()
  // is what tells a missing key from a translated one.
  EXPECT_EQ(translations.text("NoSuchKey", "de"), "NoSuchKey");
  EXPECT_EQ(translations.text("Loading", "xx"), "Loading...");  // a language without a file
  EXPECT_FALSE(translations.has("NoSuchKey", "de"));
}

TEST_F(StoreTest, TranslationFilesAreParsedLineByLine) {
  Translations translations;
  translations.add("en",
                   "\xEF\xBB\xBF# a comment\n"
                   "\n"
                   "  About = Line one\\nLine two \\\\ end \r\n"
                   "Equals=a=b\n"
                   "no equals sign\n"
                   "bad key=x\n"
                   "=nothing\n"
                   "Equals=again\n"
                   "Last=no newline",
                   "en.txt", sink());
  // The spaces around key and text and the carriage return are gone. In the file the text holds a
  // backslash with n, which becomes a line break, and a doubled backslash, which becomes one.
  EXPECT_EQ(translations.text("About", "en"), "Line one\nLine two \\ end");
  // "Equals=a=b" is split at the first "=", as the log line for its repeat shows by naming the key
  // "Equals". The later line then replaces the text "a=b".
  EXPECT_EQ(translations.text("Equals", "en"), "again");
  EXPECT_EQ(translations.text("Last", "en"), "no newline");
  // The whole log is compared, so the well-formed lines must have passed without a word.
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "en.txt:5: no \"=\" between key and text; line skipped",
                      "en.txt:6: \"bad key\" is no key; line skipped",
                      "en.txt:7: \"\" is no key; line skipped",
                      "en.txt:8: key \"Equals\" given again; the later text holds",
                  }));
}

TEST_F(StoreTest, SubstituteFillsEveryPlaceholder) {
  EXPECT_EQ(substitute("Delete the profile {name}?", "name", "ANNA"), "Delete the profile ANNA?");
  // A value that itself contains the placeholder is put in once and not searched again; a loop
  // that began anew from the start of the text would not end here.
  EXPECT_EQ(substitute("{name} and {name}", "name", "{name}"), "{name} and {name}");
  EXPECT_EQ(substitute("no placeholder", "name", "X"), "no placeholder");
}
