// The level choice: its pages and buttons, the opening page, the page switch, the level start, stars and
// bonus pictures.
#include <iterator>
#include <string>
#include <vector>

#include "tests/host_fixture.h"

namespace {

using bowline::test::HostFixture;
using bowline::test::StartOptions;

// The script and table names are passed to fade() as a pair. kTable is also what screen() reports
// once the screen is up, so the tests use it to tell that the screen has not been left.
const char* const kScript = "scripts/screen_menu_choose_level";
const char* const kTable = "g_menu_choose_level_screen";
constexpr int kPages = 6;  // 94 play positions, 18 to a page

// "Level" followed by the position less one in two digits.
std::string level_id(int position) {
  // Button ids count from 0 while positions, star ids and page ids count from 1: position 1 is
  // "Level00", 11 is "Level10" and 94 is "Level93". So level_id(95) gives "Level94", the first id
  // that must not exist.
  const std::string n = std::to_string(position - 1);
  return "Level" + std::string(n.size() < 2 ? "0" : "") + n;
}

std::string page_id(int page) { return "dialog_locations_buttons" + std::to_string(page); }
std::string stars_id(int position) { return "point_stars" + std::to_string(position); }
// Builds a journal entry for a call with two string arguments. The result is compared whole with
// the entries, so the quotes and the single space after the comma matter. An absent second
// argument is written as "".
std::string quoted_call(const std::string& op, const std::string& a, const std::string& b) {
  return op + "(\"" + a + "\", \"" + b + "\")";
}

class ChooseLevelTest : public HostFixture {
 protected:
  // Progress answers standing in for the store, so that what the screen makes of each answer is tested
  // on its own: `test_progress` holds them and a test changes it with lua(...).
  void begin(const StartOptions& options = {}) {
    // begin() runs once for each case of a loop, so the host of the case before is dropped first.
    // Globals such as current_level then start afresh instead of carrying over.
    host_.reset();
    start(options);
    // The answers are replaced after globals is loaded and before enter(), because the screen asks
    // for them as it opens. A position missing from `stars` or `points` answers 0. `temp` passes
    // on whatever value it holds, so a test can answer with something other than true or false.
    lua("require 'scripts.globals'\n"
        "test_progress = { last = 1, stars = {}, temp = {}, points = {} }\n"
        "host.get_last_available_level = function() return test_progress.last end\n"
        "host.get_stars_taken = function(p) return test_progress.stars[p] or 0 end\n"
        "host.get_level_temp_opened = function(p)\n"
        "  local v = test_progress.temp[p]\n"
        "  if v == nil then return false end\n"
        "  return v\n"
        "end\n"
        "host.get_points_for_level = function(p) return test_progress.points[p] or 0 end\n");
  }

  // A failed ASSERT returns from this helper only. The calling test goes on, and its later checks
  // may then fail as a consequence.
  void enter() {
    ASSERT_TRUE(fade(kScript, kTable)) << log_text();
    ASSERT_EQ(screen(), kTable);
  }

  // The one open page, 0 when none is open, -1 when more than one is.
  int open_page() {
    // Looks at all six pages before answering, so that two pages open at once give -1 and cannot
    // pass for a correct page. A result of 0 is normal in the gap of a page switch.
    int found = 0;
    for (int page = 1; page <= kPages; ++page) {
      if (!open(page_id(page))) continue;
      if (found != 0) return -1;
      found = page;
    }
    return found;
  }

  // Where `entry` first stands in the journal, or -1.
  int journal_index(const std::string& entry) {
    // Compares whole entries, unlike count_in_journal(), which takes a prefix. Callers comparing
    // two indexes must first check that neither is -1.
    for (size_t i = 0; i < journal().size(); ++i) {
      if (journal()[i] == entry) return static_cast<int>(i);
    }
    return -1;
  }

  int count_in_journal(const std::string& prefix) {
    int n = 0;
    // rfind with start 0 can match only at the beginning of the entry, so this is a starts-with
    // test. "fade(" counts each fade whatever its arguments, but not an entry that merely contains
    // the word.
    for (const auto& e : journal()) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  // The ids are spelled "buttom" in the screen's own script, and the lookup needs that spelling.
  bool arrow_left() { return shown("buttom_next_arrow_left"); }
  bool arrow_right() { return shown("buttom_next_arrow_right"); }
};

// A current_level above 0 decides the page. At -1, its value before a level has been started, the
// last available position is used instead. The page is (position - 1) / 18 + 1 in whole numbers,
// so 18 gives 17 / 18 + 1 = 1, 19 gives 2, 90 gives 5 and 94 gives 6.
TEST_F(ChooseLevelTest, OpensOnThePageOfTheLastStartedOrFurthestPosition) {
  struct Case {
    const char* setup;
    int page;
    bool left, right;
  };
  const Case cases[] = {
      {"test_progress.last = 1", 1, false, true},  // first visit of a run
      {"test_progress.last = 25", 2, true, true},
      {"current_level = 1", 1, false, true},
      {"current_level = 18", 1, false, true},
      {"current_level = 19", 2, true, true},
      {"current_level = 37.0", 3, true, true},  // a float position still gives "...open3"
      {"current_level = 90", 5, true, true},
      {"current_level = 94", 6, true, false},
      {"current_level = -1; test_progress.last = 94", 6, true, false},
      // Out-of-range answers open the nearest page rather than none.
      {"test_progress.last = 0", 1, false, true},
      {"test_progress.last = 200", 6, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    begin();
    // The setup has to run between begin(), which creates the globals, and enter(), which reads
    // them to choose the page.
    lua(c.setup);
    enter();
    EXPECT_EQ(open_page(), c.page);
    const std::string page = std::to_string(c.page);
    // The host's state (locks, score, difficulty) is brought in first, then the page opens.
    const int opened = journal_index(quoted_call("fire_event", "locations_buttons_open" + page, ""));
    EXPECT_GE(opened, 0) << "journal lacks page " << page;
    const int refreshed = journal_index("refresh_screen()");
    // Without this check a missing refresh would give -1, and the order check after it would pass
    // for the wrong reason.
    EXPECT_GE(refreshed, 0);
    EXPECT_LT(refreshed, opened);
    EXPECT_EQ(global("current_dialog"), page);
    EXPECT_EQ(arrow_left(), c.left);
    EXPECT_EQ(arrow_right(), c.right);
  }
}

TEST_F(ChooseLevelTest, EveryPositionHasItsButtonAndStarOnItsPage) {
  begin();
  enter();
  for (int p = 1; p <= 94; ++p) {
    SCOPED_TRACE(p);
    const std::string id = level_id(p);
    auto& button = control(id);
    ASSERT_NE(button.parent, nullptr);
    // Whole-number division puts 18 positions on a page: 90 gives 89 / 18 + 1 = 5, and 91 gives 90
    // / 18 + 1 = 6.
    EXPECT_EQ(button.parent->id, page_id((p - 1) / 18 + 1));
    EXPECT_EQ(button.text, std::to_string(p));
    EXPECT_EQ(button.on_click, "OnAnyLocationButtonClick");
    EXPECT_EQ(button.on_click_snd, "click");
    ASSERT_TRUE(button.sprites.has_value());
    // Odd positions use the left form of the lock picture and even ones the right form.
    EXPECT_EQ(button.sprites->disable, p % 2 == 1 ? "button_lock_left_spr" : "button_lock_right_spr");
    auto& stars = control(stars_id(p));
    ASSERT_NE(stars.parent, nullptr);
    // Compares pointers, so the star must be a child of the very dialog that holds its button.
    // Button and star then show and hide together with their page.
    EXPECT_EQ(stars.parent, button.parent);
  }
  EXPECT_FALSE(exists("Level94"));
  EXPECT_FALSE(exists("point_stars95"));
  EXPECT_FALSE(exists("dialog_locations_buttons7"));
  EXPECT_FALSE(exists("label_more_levels_coming"));
  // Page 6 holds positions 91 to 94 in the first four places of its first row, then their stars.
  const auto& last = control(page_id(6));
  // Four buttons and four stars make 8 children. This stops the test before the loop indexes up to
  // children[7].
  ASSERT_EQ(last.children.size(), 8u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(last.children[k]->id, level_id(91 + k));
    EXPECT_EQ(last.children[4 + k]->id, stars_id(91 + k));
  }
}

// The page grows by half the margin on each side and stays centred on x = 320: 100 + 440 / 2 and
// 60 + 520 / 2 both give 320. The edge buttons move outwards by the whole margin, so at 80 the
// main menu button stands at 6 - 80 = -74 and the right arrow at 560 + 80 = 640.
TEST_F(ChooseLevelTest, PagesKeepCentredAndEdgeButtonsFollowTheMargin) {
  struct Case {
    double margin, page_x, page_w, column;
  };
  const Case cases[] = {{0, 100, 440, 440.0 / 6}, {80, 60, 520, 520.0 / 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    StartOptions options;
    options.margin_w = c.margin;
    begin(options);
    // Opens page 6, while the rectangles of page 1 are read as well: a page has its layout even
    // when it is not the open one.
    lua("current_level = 91");
    enter();
    const auto page = rect(page_id(1));
    EXPECT_DOUBLE_EQ(page.x, c.page_x);
    EXPECT_DOUBLE_EQ(page.y, 125);
    EXPECT_DOUBLE_EQ(page.w, c.page_w);
    EXPECT_DOUBLE_EQ(page.h, 304);
    // Place 1, place 2 and place 7 (row 1) of page 1, and the last place of page 6.
    EXPECT_DOUBLE_EQ(rect("Level00").x, c.page_x);
    EXPECT_DOUBLE_EQ(rect("Level01").x, c.page_x + c.column);
    // A page has 6 columns and 3 rows. Position 7 is the first of the second row, so its top is
    // 125 + 304 / 3, about 226.33.
    EXPECT_DOUBLE_EQ(rect("Level06").y, 125 + 304.0 / 3);
    // Position 94 is the fourth on its page, three columns from the left. At margin 0 that is 100
    // + 3 * 440 / 6 = 320.
    EXPECT_DOUBLE_EQ(rect("Level93").x, c.page_x + 3 * c.column);
    EXPECT_DOUBLE_EQ(rect("Level93").w, 66);
    const auto star = rect("point_stars94"), button = rect("Level93");
    // The star is placed relative to its button and moves with it. At margin 0, the button at
    // (320, 125) puts the star at (336, 116).
    EXPECT_DOUBLE_EQ(star.x, button.x + 16);
    EXPECT_DOUBLE_EQ(star.y, button.y - 9);
    EXPECT_DOUBLE_EQ(star.w, 60);
    EXPECT_DOUBLE_EQ(star.h, 69);
    EXPECT_DOUBLE_EQ(rect("button_main_menu").x, 6 - c.margin);
    EXPECT_DOUBLE_EQ(rect("buttom_next_arrow_left").x, 20 - c.margin);
    EXPECT_DOUBLE_EQ(rect("buttom_next_arrow_right").x, 560 + c.margin);
    for (const char* id : {"button_difficulty_easy", "button_difficulty_normal", "button_difficulty_hard"}) {
      EXPECT_DOUBLE_EQ(rect(id).x, 544 + c.margin) << id;
    }
  }
}

TEST_F(ChooseLevelTest, ScreenDeclaresItsControlsInDrawingOrder) {
  struct Case {
    const char* id;
    const char* kind;
    const char* picture;  // image: sprite; button: up, over and hit
    const char* pressed;  // button: down
    const char* on_click;
  };
  const Case cases[] = {
      {"bg_choose_OvercastSky", "image", "OvercastSky_spr", nullptr, nullptr},
      {"bg_choose_Back3", "image", "Back3_spr", nullptr, nullptr},
      {"bg_choose_Ground", "image", "Ground_spr", nullptr, nullptr},
      {"bg_choose_tree_4", "image", "tree_4_spr", nullptr, nullptr},
      {"bg_choose_tree_6", "image", "tree_6_spr", nullptr, nullptr},
      {"bg_choose_Cloud6", "image", "Cloud6_spr", nullptr, nullptr},
      {"bg_choose_Cloud5", "image", "Cloud5_spr", nullptr, nullptr},
      {"bg_choose_Cloud2", "image", "Cloud2_spr", nullptr, nullptr},
      {"bg_choose_Cloud1", "image", "Cloud1_spr", nullptr, nullptr},
      {"dialog_locations_buttons1", "dialog", nullptr, nullptr, nullptr},
      {"dialog_locations_buttons2", "dialog", nullptr, nullptr, nullptr},
      {"dialog_locations_buttons3", "dialog", nullptr, nullptr, nullptr},
      {"dialog_locations_buttons4", "dialog", nullptr, nullptr, nullptr},
      {"dialog_locations_buttons5", "dialog", nullptr, nullptr, nullptr},
      {"dialog_locations_buttons6", "dialog", nullptr, nullptr, nullptr},
      {"button_difficulty_easy", "button", "easy_spr", "easy_spr", "difficulty_button_pressed"},
      {"button_difficulty_normal", "button", "normal_spr", "normal_spr", "difficulty_button_pressed"},
      {"button_difficulty_hard", "button", "hard_spr", "hard_spr", "difficulty_button_pressed"},
      {"button_main_menu", "button", "button_close_spr", "button_close_pressed_spr", "main_menu_button_pressed"},
      {"point_stars", "image", "point_stars_spr", nullptr, nullptr},
      {"label_totalscores", "label", nullptr, nullptr, nullptr},
      {"buttom_next_arrow_left", "button", "button_next_arrow_left_spr", "button_next_arrow_left_pressed_spr",
       "next_arrow_left_button_pressed"},
      {"buttom_next_arrow_right", "button", "button_next_arrow_right_spr", "button_next_arrow_right_pressed_spr",
       "next_arrow_right_button_pressed"},
  };
  begin();
  enter();
  // Only the top-level controls are compared. The level buttons and their stars are children of
  // the page dialogs and are checked in the tests on pages. The plain "point_stars" image is a
  // separate control from the numbered stars.
  const auto& roots = host().screen()->roots;
  // The sizes must agree before the loop, which uses the index of a root to read `cases`.
  ASSERT_EQ(roots.size(), std::size(cases));
  for (size_t i = 0; i < roots.size(); ++i) {
    const Case& c = cases[i];
    const auto& node = *roots[i];
    SCOPED_TRACE(c.id);
    EXPECT_EQ(node.id, c.id);
    EXPECT_STREQ(bowline::screen::kind_name(node.kind), c.kind);
    // The picture is compared only for images and buttons. Dialogs and labels have a null picture
    // in the table, and comparing a std::string with a null pointer is undefined.
    if (node.kind == bowline::screen::Kind::Image) {
      EXPECT_EQ(node.sprite, c.picture);
    }
    if (node.kind != bowline::screen::Kind::Button) continue;
    ASSERT_TRUE(node.sprites.has_value());
    EXPECT_EQ(node.sprites->up, c.picture);
    EXPECT_EQ(node.sprites->over, c.picture);
    EXPECT_EQ(node.sprites->hit, c.picture);
    EXPECT_EQ(node.sprites->down, c.pressed);
    // "nill" is a literal string here and is compared as text. It is not Lua's nil.
    EXPECT_EQ(node.sprites->disable, "nill");
    EXPECT_EQ(node.on_click, c.on_click);
    EXPECT_EQ(node.on_click_snd, "click");
  }
  for (const char* backdrop : {"bg_choose_OvercastSky", "bg_choose_Back3", "bg_choose_Ground"}) {
    // From -160 with a width of 960 the backdrop reaches 800, so it is centred on 320 like the
    // pages.
    EXPECT_DOUBLE_EQ(rect(backdrop).x, -160) << backdrop;
    EXPECT_DOUBLE_EQ(rect(backdrop).w, 960) << backdrop;
  }
  const auto& score = control("label_totalscores");
  EXPECT_EQ(score.font, "fontStandart");
  EXPECT_EQ(score.alignment_vert, "up");
  EXPECT_EQ(score.text, "");
  EXPECT_EQ(control("Level00").font, "fontStandart");
}

// The page count is the level count divided by 18, rounded up: 70 gives 4 pages with 70 - 54 = 16
// positions on the last, and 90 gives exactly 5. The usual 94 positions also end in a short page,
// page 6, yet carry no label, as the test of every position checks.
TEST_F(ChooseLevelTest, PageCountFollowsThePositionsAndAShortLastPageSaysComingSoon) {
  struct Case {
    int levels;
    int pages;
    int coming_soon_page;  // 0: no page carries the label
    bool right_arrow;      // on page 1
  };
  const Case cases[] = {
      {70, 4, 4, true},   // pages 1 to 4, the last with 16 positions
      {90, 5, 0, true},   // a last page numbered 5 carries no label
      {18, 1, 1, false},  // one page: neither arrow
      {19, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    begin();
    // Both globals are set, since the page count is a value of its own and does not follow
    // NUM_OF_LEVELS by itself. They must be changed before enter(), which builds the pages from
    // them.
    lua("NUM_OF_LEVELS = " + std::to_string(c.levels) + "; NUM_OF_DIALOGS = math.ceil(NUM_OF_LEVELS / 18)");
    enter();
    EXPECT_TRUE(exists(page_id(c.pages)));
    EXPECT_FALSE(exists(page_id(c.pages + 1)));
    EXPECT_TRUE(exists(level_id(c.levels)));
    EXPECT_FALSE(exists(level_id(c.levels + 1)));
    EXPECT_FALSE(arrow_left());
    EXPECT_EQ(arrow_right(), c.right_arrow);
    if (c.coming_soon_page == 0) {
      EXPECT_FALSE(exists("label_more_levels_coming"));
      continue;
    }
    const auto& label = control("label_more_levels_coming");
    ASSERT_NE(label.parent, nullptr);
    EXPECT_EQ(label.parent->id, page_id(c.coming_soon_page));
    EXPECT_EQ(label.parent->children.back().get(), &label);  // after the buttons and their stars
    EXPECT_EQ(label.text, "ComingSoon");
    EXPECT_EQ(label.font, "fontStandart");
    EXPECT_EQ(label.alignment, "center");
    // This is the label's own rectangle, relative to its page, hence x = 0. The rect() helper used
    // elsewhere gives screen coordinates, where the same page starts at x = 100.
    EXPECT_DOUBLE_EQ(label.rect.x, 0);
    EXPECT_DOUBLE_EQ(label.rect.y, 122);
    EXPECT_DOUBLE_EQ(label.rect.w, 440);
    EXPECT_DOUBLE_EQ(label.rect.h, 60);
  }
}

// A button id gives the play position, not the level file: "Level04" is position 5 and starts
// Level07. At some positions, such as 1 and 6, the two names happen to agree.
TEST_F(ChooseLevelTest, LevelButtonStartsTheLevelOfItsPlayPosition) {
  struct Case {
    const char* id;
    int position;
    const char* path;
    const char* table;
  };
  const Case cases[] = {
      {"Level00", 1, "levels/Level00", "Level00"},
      {"Level04", 5, "levels/Level07", "Level07"},
      {"Level05", 6, "levels/Level05", "Level05"},  // a bonus position
      {"Level51", 52, "levels/Level48", "Level48"},
      {"Level93", 94, "levels/Level52", "Level52"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    begin();
    lua("current_level = " + std::to_string(c.position));
    enter();
    // Cleared after entering, so that the single fade counted below is the one made by the click.
    clear_journal();
    // Called as a tap would call it: a locked position's button would refuse the tap itself.
    lua(std::string("OnAnyLocationButtonClick('") + c.id + "', true)");
    EXPECT_TRUE(journal_has(quoted_call("fade", c.path, c.table)));
    EXPECT_EQ(count_in_journal("fade("), 1);
    EXPECT_EQ(global("current_level"), std::to_string(c.position));
    // The newline at the end of the searched text matters: without it "level 5" would also be
    // found in "level 52".
    EXPECT_NE(log_text().find("*** WARNING, level " + std::to_string(c.position) + "\n"), std::string::npos)
        << log_text();
  }
}

// Goes through the button itself instead of calling the handler, so that the click sound is
// covered too. Position 1 is available because begin() sets the last available position to 1.
TEST_F(ChooseLevelTest, TapOnALevelButtonClicksAndStarts) {
  begin();
  enter();
  clear_journal();
  EXPECT_TRUE(tap("Level00"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"click"});
  EXPECT_TRUE(journal_has(quoted_call("fade", "levels/Level00", "Level00")));
  EXPECT_EQ(global("current_level"), "1");
}

// A press closes the open page at once and schedules the opening of the next one. In between no
// page is open, though current_dialog already names the target.
TEST_F(ChooseLevelTest, PageSwitchClosesThenOpensAfter250ms) {
  begin();
  enter();
  clear_journal();
  EXPECT_TRUE(tap("buttom_next_arrow_right"));
  EXPECT_TRUE(journal_has(quoted_call("fire_event", "locations_buttons_close1", "")));
  EXPECT_TRUE(journal_has("schedule(250, \"display_next_dialog\", \"locations_buttons_open2\")"));
  EXPECT_EQ(open_page(), 0);
  EXPECT_EQ(global("current_dialog"), "2");
  // Arrows keep their former look while the switch runs.
  EXPECT_FALSE(arrow_left());
  EXPECT_TRUE(arrow_right());

  // A second press within the 250 ms is dropped, not kept for later.
  EXPECT_TRUE(tap("buttom_next_arrow_right"));
  // The handler is called directly because the left arrow is still hidden at this moment and could
  // not be tapped.
  lua("next_arrow_left_button_pressed('buttom_next_arrow_left', true)");
  // Still the one schedule of the first press: neither the second right press nor the left press
  // added another.
  EXPECT_EQ(count_in_journal("schedule("), 1);
  // 249 ms and then 1 ms more test the exact moment: page 2 must be closed just before 250 ms and
  // open at it.
  advance(249);
  EXPECT_EQ(open_page(), 0);
  advance(1);
  EXPECT_EQ(open_page(), 2);
  EXPECT_TRUE(arrow_left());
  EXPECT_TRUE(arrow_right());
  EXPECT_EQ(global("next_dialog_opened"), "true");
  // Waits well past another 250 ms. Had a dropped press been kept, the page would change here.
  advance(1000);
  EXPECT_EQ(open_page(), 2);

  // Back again with the left arrow.
  EXPECT_TRUE(tap("buttom_next_arrow_left"));
  advance(250);
  EXPECT_EQ(open_page(), 1);
  EXPECT_FALSE(arrow_left());
  // The journal was last cleared before the first press, so this counts both switches: one to the
  // right and one back to the left.
  EXPECT_EQ(count_in_journal("schedule("), 2);
}

// On page 1 the left arrow is hidden, and on page 6 the right one, so the handlers are called
// directly. They must not try to open page 0 or page 7.
TEST_F(ChooseLevelTest, ArrowPressPastTheFirstOrLastPageDoesNothing) {
  struct Case {
    int position;
    const char* call;
  };
  const Case cases[] = {
      {1, "next_arrow_left_button_pressed('buttom_next_arrow_left', true)"},
      {94, "next_arrow_right_button_pressed('buttom_next_arrow_right', true)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    begin();
    lua("current_level = " + std::to_string(c.position));
    enter();
    const int page = open_page();
    clear_journal();
    lua(c.call);
    EXPECT_EQ(count_in_journal("schedule("), 0);
    // Checked along with the schedule, since closing the current page without scheduling another
    // would leave no page open.
    EXPECT_EQ(count_in_journal("fire_event("), 0);
    EXPECT_EQ(open_page(), page);
    // next_dialog_opened must still read true, as it does when no switch is running.
    EXPECT_EQ(global("next_dialog_opened"), "true");
  }
}

// Each press is made twice with the same call: during the switch it must do nothing, and after 250
// ms it must fade. The second press shows that the first was refused because of the switch and not
// because the call is wrong. "Level18" is position 19, the first on page 2, and starts Level43.
TEST_F(ChooseLevelTest, GuardedButtonsAreIgnoredDuringASwitchAndActAfter) {
  struct Case {
    const char* press;
    const char* fade;
  };
  const Case cases[] = {
      {"OnAnyLocationButtonClick('Level18', true)", "fade(\"levels/Level43\", \"Level43\")"},
      {"main_menu_button_pressed('button_main_menu', true)",
       "fade(\"scripts/screen_main\", \"g_main_menu_screen\")"},
      {"difficulty_button_pressed('button_difficulty_easy', true)",
       "fade(\"scripts/screen_difficulty\", \"g_menu_difficulty_screen\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    begin();
    enter();
    ASSERT_TRUE(tap("buttom_next_arrow_right"));
    clear_journal();
    lua(c.press);
    EXPECT_EQ(count_in_journal("fade("), 0);
    EXPECT_EQ(screen(), kTable);
    // A refused level button must leave the chosen position alone as well as skip the fade.
    // Otherwise the next visit would open on the page of a level that was not started.
    EXPECT_EQ(global("current_level"), "-1");
    advance(250);
    ASSERT_EQ(open_page(), 2);
    lua(c.press);
    EXPECT_TRUE(journal_has(c.fade));
  }
  // The main menu button is a real button: a tap reaches its handler, which still refuses.
  begin();
  enter();
  ASSERT_TRUE(tap("buttom_next_arrow_right"));
  clear_journal();
  // tap() returns true because the button took the tap. It says nothing about whether the handler
  // acted, so the journal is checked separately.
  EXPECT_TRUE(tap("button_main_menu"));
  EXPECT_EQ(count_in_journal("fade("), 0);
}

// Unlike the main menu button, the back and menu keys are not held up by a running switch. The
// page opening scheduled before leaving must then have no effect on the main menu.
TEST_F(ChooseLevelTest, KeysLeaveDuringASwitchAndNothingLandsOnTheNextScreen) {
  for (bool back_key : {true, false}) {
    SCOPED_TRACE(back_key ? "back" : "menu");
    begin();
    enter();
    // The main menu asks which optional buttons this build shows; none, where no store answers yet.
    lua("host.get_button_needed = host.get_button_needed or function() return false end");
    ASSERT_TRUE(tap("buttom_next_arrow_right"));
    clear_journal();
    if (back_key) {
      back();
    } else {
      menu();
    }
    EXPECT_TRUE(journal_has(quoted_call("fade", "scripts/screen_main", "g_main_menu_screen")));
    ASSERT_EQ(screen(), "g_main_menu_screen") << log_text();
    // Drops what entering the main menu recorded, so that the checks below see only what happens
    // while time passes.
    clear_journal();
    // 1000 ms goes well beyond the 250 ms at which the abandoned switch would have opened its
    // page.
    advance(1000);
    EXPECT_EQ(count_in_journal("fire_event("), 0);
    EXPECT_EQ(count_in_journal("control_set_visible("), 0);
  }
  // Without a switch the keys leave as well.
  begin();
  enter();
  lua("host.get_button_needed = host.get_button_needed or function() return false end");
  back();
  EXPECT_EQ(screen(), "g_main_menu_screen");
}

TEST_F(ChooseLevelTest, StarImagesFollowTheStarsTaken) {
  struct Case {
    int position;
    bool shown;
    const char* sprite;
  };
  // 7 and "3" are answers outside 1 to 3: no stars. 2.0 is a whole number all the same.
  begin();
  lua("test_progress.stars = { [1] = 3, [2] = 2, [3] = 1, [4] = 0, [5] = 7, [6] = 2.0, [7] = '3' }");
  // The answers must be in place before this call, as page 1's stars are set when the screen
  // opens. Position 18 has no entry, so it answers 0 and shows no star.
  enter();
  const Case cases[] = {
      {1, true, "level_star3_spr"},  {2, true, "level_star2_spr"}, {3, true, "level_star1_spr"},
      {4, false, nullptr},           {5, false, nullptr},          {6, true, "level_star2_spr"},
      {7, false, nullptr},           {18, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(shown(stars_id(c.position)), c.shown);
    // Positions without stars have a null sprite in the table. Only their being hidden is checked.
    if (c.sprite != nullptr) {
      EXPECT_EQ(sprite(stars_id(c.position)), c.sprite);
    }
  }
  // Page 2's stars are brought up to date when page 2 is shown, with the answers of that moment.
  lua("test_progress.stars[19] = 1; test_progress.stars[36] = 3");
  ASSERT_TRUE(tap("buttom_next_arrow_right"));
  advance(250);
  EXPECT_TRUE(shown(stars_id(19)));
  EXPECT_EQ(sprite(stars_id(19)), "level_star1_spr");
  EXPECT_EQ(sprite(stars_id(36)), "level_star3_spr");
  EXPECT_FALSE(control(stars_id(20)).self_shown());
}

// The bonus positions checked here are multiples of 6. They have a yellow picture until they are
// opened for a time or have points above 0, and either is enough. Position 7 has 50 points and
// stays blue, since points change only bonus positions. Position 18 answers 1, which Lua treats as
// true in a condition, yet it stays yellow: only the value true itself counts.
TEST_F(ChooseLevelTest, ButtonPicturesShowOddEvenAndBonusProgress) {
  struct Case {
    int position;
    const char* picture;
  };
  begin();
  // 6: opened for a time; 12: points won; 18: an answer other than true; 24: no points; 30: both.
  lua("test_progress.temp = { [6] = true, [18] = 1, [30] = true }\n"
      "test_progress.points = { [12] = 100, [24] = 0, [30] = 5, [7] = 50 }");
  enter();
  const Case cases[] = {
      {1, "button_blue_left_spr"},
      {2, "button_blue_right_spr"},
      {7, "button_blue_left_spr"},
      {6, "button_rewarded_completed_right_spr"},
      {12, "button_rewarded_completed_right_spr"},
      {18, "button_yellow_bonus_spr"},
      {24, "button_yellow_bonus_spr"},
      {30, "button_rewarded_completed_right_spr"},
      {90, "button_yellow_bonus_spr"},
      {94, "button_blue_right_spr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Page 1 is the open page here, yet positions 24 to 94 on later pages are read too. Their
    // pictures are therefore set when the screen opens, without waiting for their page to be
    // shown.
    const auto& button = control(level_id(c.position));
    ASSERT_TRUE(button.sprites.has_value());
    EXPECT_EQ(button.sprites->up, c.picture);
    EXPECT_EQ(button.sprites->down, c.picture);
    EXPECT_EQ(button.sprites->hit, c.picture);
  }
}

}  // namespace
