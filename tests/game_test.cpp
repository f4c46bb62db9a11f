// The level stand-in through the real host: arrows by difficulty, results by play position, the
// host-side triggers in each state, restart, the scene built from a level and the templates, the
// program's level commands, and level files refused with their line.
//
// The fixture levels under tests/fixtures/game/levels come before the game's own files of the same
// numbers: the game root is searched after them.
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "host/game/format.h"
#include "host/game/game.h"
#include "host/runtime/console.h"
#include "host/runtime/services.h"
#include "host/store/store.h"
#include "host/store/translations.h"
#include "tests/host_fixture.h"

namespace {

using bowline::game::LevelState;
using bowline::game::Scene;
using bowline::test::HostFixture;
using bowline::test::kFixtures;
using bowline::test::kGameRoot;
using bowline::test::StartOptions;

class GameTest : public HostFixture {
 protected:
  // A fresh host whose levels are the fixture levels.
  void start_game(StartOptions options = {}) {
    host_.reset();
    options.root = kFixtures + "/game";
    options.extra_root = kGameRoot;
    start(options);
    store().create_profile("ANNA");  // results are kept for the profile in play
    lua("require 'scripts.globals'");  // as the menus have it by then: current_level set later stays
  }

  // Sets the difficulty as the difficulty screen does, then enters `table` at play position `position`.
  void enter(const std::string& digits, int position, const char* difficulty = nullptr) {
    if (difficulty) lua(std::string("host.set_difficulty('") + difficulty + "')");
    lua("current_level = " + std::to_string(position));
    ASSERT_TRUE(fade("levels/Level" + digits, "Level" + digits)) << log_text();
  }

  bowline::game::Game& game() { return level(); }
  const Scene& scene() {
    static const Scene none;
    const Scene* s = game().scene();
    if (s == nullptr) ADD_FAILURE() << "no scene on show";
    return s ? *s : none;
  }
  bowline::store::Store& store() { return host().services().store(); }
};

TEST_F(GameTest, ArrowsOfTheCurrentDifficultyAtEntryAndRestart) {
  struct Case {
    const char* button;
    int dealt;  // Level07 deals 4, 3 and 4: hard above normal, as written
  };
  for (const Case c : {Case{"button_easy", 4}, Case{"button_normal", 3}, Case{"button_hard", 4}}) {
    SCOPED_TRACE(c.button);
    start_game();
    enter("07", 5, c.button);
    EXPECT_EQ(game().arrows(), c.dealt);
    EXPECT_EQ(text("label_icons_arrow"), std::to_string(c.dealt));
    // The video's arrows after a loss are gone again at the restart.
    ASSERT_TRUE(game().lose(1, 1));
    ASSERT_TRUE(game().grant_arrows(3));
    EXPECT_EQ(game().arrows(), c.dealt + 3);
    ASSERT_TRUE(tap("button_restart"));
    EXPECT_EQ(game().arrows(), c.dealt);
    EXPECT_EQ(text("label_icons_arrow"), std::to_string(c.dealt));
  }
  start_game();
  enter("01", 2, "button_hard");
  EXPECT_EQ(game().arrows(), 1);
}

TEST_F(GameTest, ResultsAreStoredByPlayPositionNotByFile) {
  start_game();
  // Level07 is played at position 5 in the game's order; here it stands at position 9.
  enter("07", 9);
  ASSERT_TRUE(game().win(1200, 2));
  EXPECT_EQ(store().get_stars_taken(9), 2) << log_text();
  EXPECT_EQ(store().get_points_for_level(9), 1200);
  EXPECT_EQ(store().get_stars_taken(7), 0);
  EXPECT_EQ(store().get_stars_taken(5), 0);
  EXPECT_TRUE(open("dialog_level_status"));
  EXPECT_EQ(game().state(), LevelState::Ended);
  EXPECT_EQ(text("label_dialog_level_status_local_scores"), "1200");
  EXPECT_EQ(text("label_dialog_level_status_global_scores"), "1200");
  // Only the image of the stars won shows.
  EXPECT_FALSE(control("three_start_1").self_shown());
  EXPECT_TRUE(control("three_start_2").self_shown());
  EXPECT_FALSE(control("three_start_3").self_shown());

  // An ended level takes no second result.
  EXPECT_FALSE(game().win(5000, 3));
  EXPECT_FALSE(game().lose(1, 0));
  EXPECT_EQ(store().get_points_for_level(9), 1200);
}

TEST_F(GameTest, LoseSetsTheReasonAndOfferBeforeTheDialog) {
  start_game();
  enter("07", 5);
  clear_journal();
  ASSERT_TRUE(game().lose(1, 1));
  EXPECT_EQ(global("REASON_OF_LOSE"), "1");
  EXPECT_EQ(global("ARROWS_CAN_BE_SHOWN"), "1");
  // show_lost_dialog read both: the offer is up.
  EXPECT_EQ(state("button_dialog_level_status_add_arrows"), 0);
  EXPECT_EQ(state("button_dialog_level_status_next_level"), 4);
  EXPECT_TRUE(paused());
  EXPECT_EQ(game().state(), LevelState::Ended);
  EXPECT_EQ(store().get_stars_taken(5), 0);  // a loss stores nothing

  start_game();
  enter("07", 5);
  ASSERT_TRUE(game().lose(2, 0));
  EXPECT_EQ(global("REASON_OF_LOSE"), "2");
  EXPECT_EQ(global("ARROWS_CAN_BE_SHOWN"), "0");
  EXPECT_EQ(state("button_dialog_level_status_next_level"), 3);
}

TEST_F(GameTest, EndingIsRefusedOutsideARunningLevel) {
  start_game();
  EXPECT_FALSE(game().win(100, 1));  // no level yet
  EXPECT_EQ(game().state(), LevelState::Away);
  enter("07", 5);
  EXPECT_FALSE(game().win(100, 4));
  EXPECT_FALSE(game().win(-1, 1));
  ASSERT_TRUE(tap("button_pause"));
  EXPECT_EQ(game().state(), LevelState::Paused);
  EXPECT_FALSE(game().win(100, 1));
  EXPECT_NE(game().refusal().find("paused"), std::string::npos) << game().refusal();
  EXPECT_EQ(store().get_stars_taken(5), 0);
  // Leaving the level leaves the stand-in.
  ASSERT_TRUE(tap("button_dialog_pause_menu"));
  EXPECT_EQ(game().state(), LevelState::Away);
  EXPECT_EQ(game().scene(), nullptr);
  EXPECT_FALSE(game().pause_in_tray());
}

TEST_F(GameTest, PauseInTrayInEachState) {
  start_game();
  enter("07", 5);
  // Running: pauses.
  ASSERT_TRUE(game().pause_in_tray());
  EXPECT_TRUE(open("dialog_pause"));
  EXPECT_EQ(game().state(), LevelState::Paused);
  // Paused: stays paused, the dialog open.
  ASSERT_TRUE(game().pause_in_tray());
  EXPECT_TRUE(open("dialog_pause"));
  EXPECT_TRUE(paused());
  // Ended after a win: nothing changes, the level runs on behind the dialog.
  ASSERT_TRUE(tap("button_dialog_pause_close"));
  ASSERT_TRUE(game().win(10, 1));
  ASSERT_TRUE(game().pause_in_tray());
  EXPECT_FALSE(open("dialog_pause"));
  EXPECT_FALSE(paused());
  EXPECT_EQ(game().state(), LevelState::Ended);
  // Ended after a loss: still the status dialog alone.
  start_game();
  enter("07", 5);
  ASSERT_TRUE(game().lose(2, 0));
  ASSERT_TRUE(game().pause_in_tray());
  EXPECT_FALSE(open("dialog_pause"));
  EXPECT_TRUE(open("dialog_level_status"));
}

TEST_F(GameTest, ComicsHintClosesAtPause) {
  start_game();
  enter("07", 5);
  ASSERT_TRUE(game().toggle_comics(true));
  EXPECT_TRUE(open("dialod_comics_frame"));
  ASSERT_TRUE(game().pause_in_tray());
  EXPECT_FALSE(open("dialod_comics_frame"));
  ASSERT_TRUE(tap("button_dialog_pause_close"));
  EXPECT_FALSE(open("dialod_comics_frame"));  // resuming does not bring it back
  ASSERT_TRUE(game().toggle_achievement(true));
  EXPECT_TRUE(open("dialod_achieve_panel"));
  ASSERT_TRUE(game().toggle_achievement(false));
  EXPECT_FALSE(open("dialod_achieve_panel"));
}

TEST_F(GameTest, RestartStartsTheLevelAgainAsEntered) {
  StartOptions options;
  options.margin_w = 80;
  start_game(options);
  enter("07", 5);
  ASSERT_TRUE(game().toggle_tutorial(true));
  EXPECT_TRUE(open("dialog_tutorial"));
  ASSERT_TRUE(game().toggle_comics(true));
  ASSERT_TRUE(game().lose(1, 1));
  EXPECT_TRUE(paused());
  const Scene* before = game().scene();
  ASSERT_TRUE(tap("button_dialog_level_status_replay"));
  EXPECT_EQ(game().state(), LevelState::Running);
  EXPECT_FALSE(paused());
  EXPECT_EQ(game().scene(), before);  // the same table, the same scene
  for (const char* id : {"dialog_pause", "dialog_level_status", "dialod_comics_frame", "dialod_achieve_panel",
                         "dialod_commente_panel"}) {
    EXPECT_FALSE(open(id)) << id;
  }
  EXPECT_FALSE(exists("dialog_tutorial"));  // the overlay lay over the screen that is gone
  EXPECT_TRUE(shown("button_restart"));
  EXPECT_EQ(state("button_dialog_level_status_next_level"), 0);
  EXPECT_EQ(state("button_dialog_level_status_add_arrows"), 4);
  EXPECT_FALSE(control("button_dialog_level_status_add_arrows").self_shown());
  EXPECT_EQ(text("label_icons_scorre"), "0");
  // The margins of the run: restart button 6 px in from the device's right edge, pause 6 px from its left.
  EXPECT_DOUBLE_EQ(rect("button_restart").x, 624);
  EXPECT_DOUBLE_EQ(rect("button_pause").x, -74);
  // A restart while paused runs again as well.
  ASSERT_TRUE(tap("button_pause"));
  ASSERT_TRUE(tap("button_dialog_pause_replay"));
  EXPECT_EQ(game().state(), LevelState::Running);
}

TEST_F(GameTest, EveryEntryRunsAndSharesTheRoot) {
  start_game();
  enter("01", 2);
  lua("first_root = g_common_location_interface");
  ASSERT_TRUE(tap("button_pause"));
  EXPECT_EQ(game().state(), LevelState::Paused);
  // Entered while paused, as the pause menu's road back into a level does it: the next level runs.
  lua("current_level = 5; host.fade('levels/Level07', 'Level07')");
  EXPECT_EQ(screen(), "Level07");
  EXPECT_EQ(game().state(), LevelState::Running);
  EXPECT_EQ(scene().table, "Level07");
  lua("assert(g_common_location_interface == first_root and Level07.controls[1] == first_root)");
  // The same level again: a level table holds no state, and the entry deals anew.
  ASSERT_TRUE(game().lose(2, 0));
  enter("07", 5);
  EXPECT_EQ(game().state(), LevelState::Running);
  EXPECT_EQ(game().arrows(), 3);
}

TEST_F(GameTest, SceneFromTheLevelAndTheTemplates) {
  start_game();
  enter("07", 5);
  const Scene& s = scene();
  EXPECT_EQ(s.arrows, (std::array<int, 3>{4, 3, 4}));
  // Every record of the list, drawn by layer; equal layers keep their list order.
  ASSERT_EQ(s.entities.size(), 110u);
  for (size_t i = 1; i < s.entities.size(); ++i) EXPECT_LE(s.entities[i - 1].layer, s.entities[i].layer) << i;
  EXPECT_EQ(s.entities.front().id, "Background");  // written after the Sun, drawn first
  EXPECT_EQ(s.entities[1].id, "Sun");
  // The Box written last, at layer 5, comes after Cloud1 (also 5), written before it.
  size_t cloud1 = 0, box = 0;
  for (size_t i = 0; i < s.entities.size(); ++i) {
    if (s.entities[i].id == "Cloud1") cloud1 = i;
    if (s.entities[i].id == "Box" && s.entities[i].layer == 5) box = i;
  }
  EXPECT_EQ(box, cloud1 + 1);
  // The record drawn with another record's picture draws the named one; the numbers read as written.
  bool found_odd_sprite = false, found_spaced_minus = false;
  for (const auto& e : s.entities) {
    if (e.id == "ComposedStone25") found_odd_sprite = e.resource == "ComposedStone21_spr";
    if (e.id == "Stone1" && e.layer == 92) {
      found_spaced_minus = e.rotation == -45.0 && e.position.x == 359.2 && e.position.y == 300.0;
    }
    if (e.id == "ArrowGhost3") {
      EXPECT_EQ(e.speed.value_or(0), -70);
      EXPECT_EQ(e.charge.value_or(-1), 0);
    }
  }
  EXPECT_TRUE(found_odd_sprite);
  EXPECT_TRUE(found_spaced_minus);
  const auto counts = s.count_by_class();
  EXPECT_EQ(counts.at(6), 10);  // ten clouds
  EXPECT_EQ(counts.at(2), 9);   // nine boxes
  EXPECT_EQ(counts.count(8), 0u);  // hanger points are no entities

  // Hangers: chains_count rope links from the point down, tied at the part path_to_hang names.
  ASSERT_EQ(s.hangers.size(), 3u);
  const int links[] = {7, 11, 9};
  const char* tied[] = {"FaceColors_1", "LeftLowerLeg_1", "FaceColors_1"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& h = s.hangers[i];
    ASSERT_EQ(static_cast<int>(h.rope.size()), links[i]);
    EXPECT_EQ(h.chains_count, links[i]);
    EXPECT_EQ(h.tied_part, tied[i]);
    EXPECT_FALSE(h.connect_legs);  // the text "false"
    for (const auto& link : h.rope) {
      EXPECT_EQ(link.id, "Rope");
      EXPECT_EQ(link.resource, "Rope2_spr");
      EXPECT_EQ(link.layer, 30);
      EXPECT_DOUBLE_EQ(link.position.x, h.point.x);
    }
    EXPECT_DOUBLE_EQ(h.rope.front().position.y - h.rope.front().hotspot.y, h.point.y);  // fixed at the point
    const double rope_end = h.rope.back().position.y + h.rope.back().hotspot.y;
    bool tied_found = false;
    for (const auto& part : h.body) {
      if (part.id != h.tied_part) continue;
      tied_found = true;
      EXPECT_DOUBLE_EQ(part.position.y, rope_end);
      EXPECT_DOUBLE_EQ(part.position.x, h.point.x);
    }
    EXPECT_TRUE(tied_found);
    EXPECT_EQ(h.body.size(), 13u);  // twelve parts of variant 1 and the face
  }
  EXPECT_DOUBLE_EQ(s.hangers[0].point.x, 111.8);
  EXPECT_EQ(s.hangers[1].layer, 35);

  // The bow at its point, turned to its starting angle; the sights and the arrow with it.
  EXPECT_DOUBLE_EQ(s.bow.position.x, 560.0);
  EXPECT_DOUBLE_EQ(s.bow.position.y, 398.0);
  EXPECT_DOUBLE_EQ(s.bow.angle, -70.0);
  EXPECT_EQ(s.bow.piece.resource, "BowClip_ani");
  EXPECT_DOUBLE_EQ(s.bow.piece.hotspot.x, 25.0);
  EXPECT_DOUBLE_EQ(s.bow.piece.rotation, -70.0);
  ASSERT_EQ(s.bow.aim.size(), 3u);
  EXPECT_EQ(s.bow.aim[1].id, "Sight2");  // the template SightPrev

  // Hint points, one listed twice: three points.
  ASSERT_EQ(s.hints.size(), 3u);
  EXPECT_DOUBLE_EQ(s.hints[0].x, s.hints[2].x);
  EXPECT_DOUBLE_EQ(s.hints[1].y, 365.0);
}

TEST_F(GameTest, TemplatesAsTheHostReadsThem) {
  start_game();
  enter("01", 2);
  lua(R"lua(
    local n, images, typed = 0, 0, 0
    for key, t in pairs(objects) do
      n = n + 1
      if t.kind == "image" then images = images + 1 end
      if t.flash_type ~= nil then typed = typed + 1 end
      assert(t.scale == 1.0 and t.rotation == 0.0, key)
      assert(key == t.id or (key == "SightPrev" and t.id == "Sight2"), key)
    end
    assert(n == 37 and images == 8 and typed == 12, n .. " " .. images .. " " .. typed)
    assert(objects.Rope.hotspot[2] == 9 and math.type(objects.Rope.hotspot[2]) == "integer")
    assert(objects.TeleportGhost.flash_type == 13 and objects.TeleportGhost.position[1] == 325.1)
    assert(objects.InvertedCowHere_moo.flash_type == 24 and objects.CowHere_moo.flash_type == 23)
    assert(objects.AmmoGhost3.flash_type == nil and objects.Sight2 == nil)
    assert(bars.HangpostHealthBar.value == 1 and bars.HangpostHealthBar.back_entity == "HealthBarRed")
  )lua");
  std::string text;
  ASSERT_TRUE(bowline::lua::read_file(kGameRoot + "/world/objects.lua", text));
  const auto problems = bowline::game::check_templates_text(text);
  for (const auto& p : problems) ADD_FAILURE() << "world/objects.lua:" << p.line << ": " << p.message;
}

TEST_F(GameTest, ConsoleCommandsWinLosePauseTrayAndShow) {
  start_game();
  enter("07", 5);
  std::ostringstream out;
  bowline::runtime::Console console(host(), out);
  bowline::game::add_console_commands(console, host());
  std::istringstream script("show\npause-tray\nwin\ntap button_dialog_pause_close\nwin 700 2\nlose\ncomics sideways\n");
  EXPECT_EQ(console.run(script), 3) << out.str();  // win while paused, lose after the win, the bad toggle
  const std::string text = out.str();
  for (const char* line : {"level running", "scene Level07", "arrows dealt 3 (normal; easy 4, normal 3, hard 4), 3 left",
                           "bow at {560, 398} angle -70", "hangers 3", "11 rope links tied at LEFT_LOWER_LEG",
                           "hint points 3", "entities 110", "6 Cloud: 10", "! win: the level is paused",
                           "! lose: the level is ended", "usage: comics on|off"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(store().get_points_for_level(5), 700);
  EXPECT_EQ(store().get_stars_taken(5), 2);

  start_game();
  enter("07", 5);
  std::ostringstream out2;
  bowline::runtime::Console console2(host(), out2);
  bowline::game::add_console_commands(console2, host());
  std::istringstream script2("lose 1 1\n");
  EXPECT_EQ(console2.run(script2), 0) << out2.str();
  EXPECT_EQ(global("REASON_OF_LOSE"), "1");
  EXPECT_EQ(global("ARROWS_CAN_BE_SHOWN"), "1");
}

// A failure shows the command's usage only when the words did not fit it; a failure of another kind (a
// save that could not be written) is told alone.
TEST_F(GameTest, OnlyAUsageErrorShowsTheUsage) {
  start_game();
  std::ostringstream out;
  bowline::runtime::Console console(host(), out);
  console.add("store", "store N", [](const std::vector<std::string>& w) {
    if (bowline::runtime::parse_integer(w.at(1)) > 0) throw std::runtime_error("disk full");
  });
  for (const char* line : {"store x", "store 5", "store 0"}) console.run_line(line);
  EXPECT_EQ(out.str(), "! store: \"x\" is not a whole number (usage: store N)\n! store: disk full\n");
}

// The level-status dialog's headline is the host's, in the player's language: after a win, and after a
// loss once a restart has brought the dialog back empty.
TEST_F(GameTest, TheStatusHeadlineAfterAWinAndALossInEveryLanguage) {
  const char* const kHeadline = "label_dialog_level_status_infor";
  const auto translations = bowline::store::Translations::load(kGameRoot + "/host/resources/lang");
  for (const auto& language : bowline::store::kLanguages) {
    const std::string code(language.code);
    SCOPED_TRACE(code);
    const std::string won = translations.text("LevelWon", code), lost = translations.text("LevelLost", code);
    EXPECT_NE(won, "LevelWon");
    EXPECT_NE(lost, "LevelLost");
    if (code != "en") {  // each language has its own words, not the English ones it would fall back to
      EXPECT_NE(won, translations.text("LevelWon", "en"));
      EXPECT_NE(lost, translations.text("LevelLost", "en"));
    }
    host_.reset();
    start({.language = code});
    store().create_profile("ANNA");
    lua("require 'scripts.globals'; current_level = 1");
    ASSERT_TRUE(fade("levels/Level00", "Level00")) << log_text();
    EXPECT_EQ(text(kHeadline), "");
    ASSERT_TRUE(game().win(700, 2));
    EXPECT_EQ(text(kHeadline), won);
    ASSERT_TRUE(tap("button_dialog_level_status_replay"));
    EXPECT_EQ(text(kHeadline), "");
    ASSERT_TRUE(game().lose(1, 1));
    EXPECT_EQ(text(kHeadline), lost);
    EXPECT_TRUE(open("dialog_level_status"));
  }
}

// Each broken fixture level is refused with its file and line, and the level before stays on show.
TEST_F(GameTest, BrokenLevelFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* digits;
    const char* where;  // "levels/LevelNN.lua:LINE:"
    const char* what;   // a part of the message
  };
  const Case cases[] = {
      {"60", "levels/Level60.lua:10:", "flash_type must be 1, not 2"},
      {"61", "levels/Level61.lua:10:", "layer is a whole number, written without a decimal point, not 2.0"},
      {"62", "levels/Level62.lua:4:", "key hint_points is missing"},
      {"63", "levels/Level63.lua:15:", "exactly one BowPoint, not 2"},
      {"64", "levels/Level64.lua:12:", "0 to 6 records, not 7"},
      {"66", "levels/Level66.lua:2:", "must begin with require \"scripts.screen_location\""},
      {"67", "levels/Level67.lua:10:", "unknown id \"Stone9\""},
      {"68", "levels/Level68.lua:13:", "path_to_hang is \"HEAD\" or \"LEFT_LOWER_LEG\", not \"LEFT_ARM\""},
      {"69", "levels/Level69.lua:13:", "connect_legs is a flag written as a text"},
      {"70", "levels/Level70.lua:23:", "one too many"},
      {"72", "levels/Level72.lua:10:", "is followed by a comma"},
      {"73", "levels/Level73.lua:10:", "expected"},
      {"74", "levels/Level74.lua:7:", "any other level at least 1 at each"},
      {"75", "levels/Level75.lua:10:", "speed is never 0"},
      {"76", "levels/Level76.lua:19:", "controls must be a list of one element"},
      {"78", "levels/Level78.lua:4:", "keys stand in the order on_fade_out, on_fade_in"},
      {"79", "levels/Level79.lua:13:", "chains_count is a whole number"},
      {"80", "levels/Level80.lua:10:", "rotation must be from -180 to 180, not 270.0"},
  };
  start_game();
  enter("01", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    const size_t before = host().problems().size();
    EXPECT_FALSE(fade(std::string("levels/Level") + c.digits, std::string("Level") + c.digits));
    EXPECT_EQ(screen(), "Level01");
    EXPECT_EQ(scene().table, "Level01");
    std::string found;
    for (size_t i = before; i < host().problems().size(); ++i) found += host().problems()[i].str() + "\n";
    // A format fault leads the line; a syntax error comes as Lua reports it, with the same place.
    EXPECT_NE(found.find(c.where), std::string::npos) << found;
    EXPECT_NE(found.find(c.what), std::string::npos) << found;
  }
  // A refused file has run none of its code.
  lua("current_level = 2");
  EXPECT_FALSE(fade("levels/Level81", "Level81"));
  EXPECT_EQ(host().problems().back().file, "levels/Level81.lua") << host().problems().back().str();
  EXPECT_EQ(global("current_level"), "2");
  EXPECT_EQ(global("Level81"), "nil");
  // The level on show still plays.
  EXPECT_EQ(game().state(), LevelState::Running);
  EXPECT_TRUE(game().win(10, 1));
  EXPECT_EQ(store().get_stars_taken(2), 1);
}

TEST_F(GameTest, EveryEntryBringsBackTheLevelKeys) {
  start_game();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    enter("01", 2);
    back();  // the level's back key pauses
    EXPECT_EQ(game().state(), LevelState::Paused);
    ASSERT_TRUE(fade("scripts/screen_main", "g_main_menu_screen"));
    back();  // the main menu's own back key leads to the exit screen
    EXPECT_EQ(screen(), "g_exit_screen");
  }
}

TEST_F(GameTest, GoodFixtureLevelsPassTheCheck) {
  for (const char* digits : {"01", "07"}) {
    SCOPED_TRACE(digits);
    std::string text;
    ASSERT_TRUE(bowline::lua::read_file(kFixtures + "/game/levels/Level" + digits + ".lua", text));
    const auto problems = bowline::game::check_level_text(text, std::stoi(digits));
    for (const auto& p : problems) ADD_FAILURE() << p.line << ": " << p.message;
  }
}

}  // namespace
