// The achievements, records, about and exit screens, run on the real scripts with the real store.
#include <string>
#include <vector>

#include "host/runtime/services.h"
#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

using screen::kDisable;
using screen::kUp;
using Journal = std::vector<std::string>;

// Journal entries are compared as whole strings, so the paths and table names here have to match
// the script calls exactly, down to the quotes in kToMain and kToExit.
const char* const kMain = "scripts/screen_main";
const char* const kMainTable = "g_main_menu_screen";
const char* const kToMain = R"(fade("scripts/screen_main", "g_main_menu_screen"))";
const char* const kToExit = R"(fade("scripts/screen_exit", "g_exit_screen"))";

// Sprite of achievement n at index n - 1, so achievement 7 has "Poyas_veterana_spr" at index 6.
// The order must follow the numbering of the achivment_button controls.
const char* const kIcons[] = {"Siyanie_slavi_spr", "Dobraya_dusha_spr",  "Spasitel_spr",      "Svatoy_spr",
                              "Zelezn_nervi_spr",  "Grifoubiyca_spr",    "Poyas_veterana_spr", "Tertiy_kalach_spr",
                              "Serebr_luk_spr",    "Zolot_luk_spr",      "Strela_zizni_spr",  "Ideal_vistrel_spr"};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

class MenuScreensTest : public HostFixture {
 protected:
  store::Store& store() { return host().services().store(); }
  // Starts the host afresh, opens one screen and empties the journal, so a test sees only what its
  // own actions add. The ASSERT inside leaves only this helper: after a failed fade the test is
  // marked as failed but its body runs on.
  void show(const char* path, const char* table, const StartOptions& options = {}) {
    start(options);
    ASSERT_TRUE(fade(path, table)) << log_text();
    clear_journal();
  }
  // The number of the one open page, 0 for none, -1 for more than one.
  int open_page() {
    int page = 0;
    for (int p = 1; p <= 3; ++p) {
      // Once two pages are open the value is -1, and a third open page keeps it there because -1
      // is not 0.
      if (open(numbered("achievment_dialog", p))) page = page == 0 ? p : -1;
    }
    return page;
  }
  // The order is left, then right: (false, true) means that there is no page before this one but
  // there is one after it.
  std::pair<bool, bool> arrows() {
    return {shown("buttom_achieve_next_arrow_left"), shown("buttom_achieve_next_arrow_right")};
  }
  bool journal_has_fade() {
    for (const auto& e : journal()) {
      // With position 0, rfind can match only at the very start, so an entry that merely contains
      // "fade(" further in does not count.
      if (e.rfind("fade(", 0) == 0) return true;
    }
    return false;
  }
};

// ---- Achievements ------------------------------------------------------------------------------

TEST_F(MenuScreensTest, AchievementPagesHoldFourEachWithPadlocksOnTheNotWon) {
  // Not show(): the store has to be filled between the start and the fade, and the entries made
  // while the screen opens are themselves checked below.
  start();
  store().create_profile("ANNA");
  // One win on page 1 and one on page 2, so the loop below also proves that pages not yet open
  // have the right padlocks.
  store().unlock_achievement(2);
  store().unlock_achievement(7);
  ASSERT_TRUE(fade("scripts/screen_achieve", "g_menu_achieve_screen")) << log_text();
  // The comparison covers the whole journal, so an additional call or a changed order fails too.
  EXPECT_EQ(journal(), (Journal{R"(fire_event("achievment_dialog_open1", ""))",
                                R"(control_set_visible("buttom_achieve_next_arrow_left", false))",
                                R"(control_set_visible("buttom_achieve_next_arrow_right", true))",
                                "refresh_screen()"}));
  EXPECT_EQ(open_page(), 1);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    // Pages count from 1 and rows from 0. Achievement 7 gives page 6 / 4 + 1 = 2 and row 6 % 4 =
    // 2, hence y = 16 + 204 = 220.
    const int page = (n - 1) / 4 + 1, row = (n - 1) % 4;
    const std::string icon = numbered("achivment_button", n), label = numbered("achievment_label", n);
    EXPECT_EQ(host().find(icon)->parent->id, numbered("achievment_dialog", page));
    EXPECT_EQ(rect(icon).y, 16 + 102 * row);
    EXPECT_EQ(rect(label).y, 16 + 102 * row);
    EXPECT_EQ(rect(label).x - rect(icon).x, 85);
    EXPECT_EQ(control(label).text, numbered("Achievment", n));
    EXPECT_EQ(control(icon).on_click, "");
    const bool won = n == 2 || n == 7;
    EXPECT_EQ(state(icon), won ? kUp : kDisable);
    EXPECT_EQ(sprite(icon), won ? kIcons[n - 1] : "Zamok_spr");
    // Even an achievement not won keeps its own icon as the "up" sprite. The padlock comes from
    // the disabled state alone, so winning it needs a change of state and not of sprites.
    EXPECT_EQ(control(icon).sprites->up, kIcons[n - 1]);
  }
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(rect(numbered("scroll_point", p)).x, 256 + 32 * p);
  // The active mark lies on the point of page 1, 256 + 32 = 288.
  EXPECT_EQ(rect("scroll_point_active").x, 288);
}

TEST_F(MenuScreensTest, AchievementPageSwitchIgnoresCloseAndBackButNotMenu) {
  show("scripts/screen_achieve", "g_menu_achieve_screen");
  // The old page closes at once and the next opens 250 ms later, so in between no page is open.
  ASSERT_TRUE(tap("buttom_achieve_next_arrow_right"));
  EXPECT_EQ(open_page(), 0);
  EXPECT_EQ(arrows(), std::make_pair(false, true));  // unchanged until the new page shows
  // Within the 250 ms: a second arrow, the close button and the back key are dropped.
  ASSERT_TRUE(tap("buttom_achieve_next_arrow_right"));
  ASSERT_TRUE(tap("button_achieve_main_menu"));
  back();
  EXPECT_FALSE(journal_has_fade());
  // 249 ms and then 1 ms pin the delay to exactly 250 ms from the first tap; the dropped input
  // must not have restarted it.
  advance(249);
  EXPECT_EQ(open_page(), 0);
  advance(1);
  EXPECT_EQ(open_page(), 2);
  EXPECT_EQ(journal().back(), "refresh_screen()");  // the new page's padlocks
  EXPECT_EQ(arrows(), std::make_pair(true, true));
  // Had the second tap been queued, page 3 would have opened in this time.
  advance(1000);
  EXPECT_EQ(open_page(), 2);  // the dropped arrow tap left nothing behind

  ASSERT_TRUE(tap("buttom_achieve_next_arrow_right"));
  advance(250);
  EXPECT_EQ(open_page(), 3);
  EXPECT_EQ(arrows(), std::make_pair(true, false));
  ASSERT_TRUE(tap("buttom_achieve_next_arrow_left"));
  advance(250);
  EXPECT_EQ(open_page(), 2);

  // The menu key leaves in the middle of a switch; the next visit opens page 1 again.
  ASSERT_TRUE(tap("buttom_achieve_next_arrow_right"));
  // Unlike the back key, the menu key works during a switch, here the one from page 2 to page 3.
  menu();
  EXPECT_EQ(screen(), kMainTable);
  ASSERT_TRUE(fade("scripts/screen_achieve", "g_menu_achieve_screen"));
  // Waits well past 250 ms, so that a timer surviving from the abandoned switch would show itself
  // by opening page 3.
  advance(1000);
  EXPECT_EQ(open_page(), 1);
  EXPECT_EQ(arrows(), std::make_pair(false, true));
  // Out of a switch the close button and the back key leave.
  ASSERT_TRUE(tap("button_achieve_main_menu"));
  EXPECT_EQ(screen(), kMainTable);
  ASSERT_TRUE(fade("scripts/screen_achieve", "g_menu_achieve_screen"));
  back();
  EXPECT_EQ(screen(), kMainTable);
}

// ---- Records ----------------------------------------------------------------------------------

TEST_F(MenuScreensTest, RecordsShowFourNumberedRowsFilledByTheHost) {
  start();
  store().create_profile("ANNA");
  // The lower score is stored first, so the expected order, 900 before 700, cannot come from the
  // order of creation.
  store().record_win(1, 3, 700);
  store().create_profile("BOB");
  store().record_win(1, 1, 900);
  store().create_profile("CARL");  // no points: no record
  ASSERT_TRUE(fade("scripts/screen_records", "g_menu_records_screen")) << log_text();
  // The script itself makes no call per row; a single refresh is enough to get the texts filled
  // in.
  EXPECT_EQ(journal(), (Journal{"refresh_screen()"}));
  const std::vector<std::pair<std::string, std::string>> rows = {{"BOB", "900"}, {"ANNA", "700"}, {"", ""}, {"", ""}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // The number stands in all four rows, while name and score stay empty in rows without a
    // record.
    EXPECT_EQ(text(numbered("record_number", n)), std::to_string(n) + ".");
    EXPECT_EQ(text(numbered("record_name", n)), rows[n - 1].first);
    EXPECT_EQ(text(numbered("record_score", n)), rows[n - 1].second);
    const screen::Rect row = rect(numbered("record_control", n));
    EXPECT_EQ(row.x, 96);
    // Rows are 52 apart, from 108 for the first to 264 for the fourth.
    EXPECT_EQ(row.y, 108 + 52 * (n - 1));
    EXPECT_EQ(rect(numbered("record_score", n)).x, 96 + 248);
    EXPECT_EQ(sprite(numbered("record_control", n)), "nill");
  }
  EXPECT_FALSE(exists("record_control5"));
  EXPECT_EQ(text("label_records_header"), "Records");
}

// ---- About, records: the close button and both keys ---------------------------------------------

TEST_F(MenuScreensTest, AboutAndRecordsLeadBackByTheCloseButtonAndBothKeys) {
  struct Case {
    const char* path;
    const char* table;
    const char* close;
  };
  for (const Case& c : {Case{"scripts/screen_about", "g_menu_about_screen", "button_close_about_menu"},
                        Case{"scripts/screen_records", "g_menu_records_screen", "button_record_main_menu"}}) {
    SCOPED_TRACE(c.table);
    show(c.path, c.table);
    ASSERT_TRUE(tap(c.close));
    EXPECT_EQ(journal().front(), kToMain);
    EXPECT_EQ(sounds().back(), "click");
    for (bool back_key : {true, false}) {
      // The close button or the previous key has left the screen, so it must be opened again.
      // Clearing the journal afterwards makes the key's own fade the first entry.
      ASSERT_TRUE(fade(c.path, c.table));
      clear_journal();
      back_key ? back() : menu();
      EXPECT_EQ(journal().front(), kToMain);
      EXPECT_EQ(screen(), kMainTable);
    }
  }
}

TEST_F(MenuScreensTest, AboutTapsReachTheCloseButtonOverTheFullScreenArea) {
  StartOptions options;
  options.margin_w = 80;
  options.margin_h = 20;
  show("scripts/screen_about", "g_menu_about_screen", options);
  const screen::Rect area = rect("hidden screen button");
  // The area grows by the margin on both sides: 640 + 2 * 80 = 800 wide and 480 + 2 * 20 = 520
  // high, with its corner at minus the margins.
  EXPECT_EQ(std::vector<double>({area.x, area.y, area.w, area.h}), std::vector<double>({-80, -20, 800, 520}));
  EXPECT_EQ(control("hidden screen button").id_in_cpp, 10);
  EXPECT_EQ(rect("button_close_about_menu").x, 6 - 80);
  // Elsewhere the full-screen area takes the tap and calls nothing.
  ASSERT_TRUE(tap_at(320, 450));
  EXPECT_TRUE(journal().empty());
  // The point (-29, 61) is 45 to the right of the button's left edge at -74. Its negative x lies
  // in the margin, where the full-screen area also reaches, so the button has to win the tap.
  ASSERT_TRUE(tap_at(-74 + 45, 26 + 35));
  EXPECT_EQ(journal().front(), kToMain);
}

// ---- Exit -----------------------------------------------------------------------------------

TEST_F(MenuScreensTest, ExitYesEndsTheGameSilentlyAndNoReturns) {
  start();
  // The main menu has to be opened first, because its key handlers are the ones that act on the
  // exit screen.
  ASSERT_TRUE(fade(kMain, kMainTable));
  back();  // the main menu's back key opens the exit screen
  ASSERT_EQ(screen(), "g_exit_screen");
  EXPECT_EQ(text("label_exitdialog"), "Do you really want to quit?");
  // The main menu's keys stay in force: back shows the exit screen again, menu does nothing.
  clear_journal();
  back();
  EXPECT_EQ(journal().front(), kToExit);
  clear_journal();
  menu();
  EXPECT_TRUE(journal().empty());

  ASSERT_TRUE(tap("button_no_exit"));
  EXPECT_EQ(journal().front(), kToMain);
  EXPECT_EQ(sounds().back(), "click");
  EXPECT_FALSE(host().services().exit_requested());

  // "No" went back to the main menu, so the back key opens the exit screen once more for the "yes"
  // half.
  back();
  clear_journal();
  // Earlier taps have already played sounds, so silence is measured as an unchanged count.
  const size_t sounds_before = sounds().size();
  ASSERT_TRUE(tap("button_exit"));
  // Quitting makes this one call and no fade, which is why the exit screen is still the current
  // one at the end.
  EXPECT_EQ(journal(), (Journal{"exit_game()"}));
  EXPECT_EQ(sounds().size(), sounds_before);
  EXPECT_TRUE(host().services().exit_requested());
  EXPECT_EQ(screen(), "g_exit_screen");
}

// ---- Margins ---------------------------------------------------------------------------------

TEST_F(MenuScreensTest, SideButtonsKeepToTheDeviceEdges) {
  struct Case {
    const char* path;
    const char* table;
    const char* id;
    // The x without a margin; side * margin is added to it. With a margin of 80, button_no_exit
    // moves from 542 to 622 and button_exit from 8 to -72, while side 0 stays in place.
    double a;
    int side;  // -1 left edge, +1 right edge
    double y;
  };
  const Case cases[] = {
      {"scripts/screen_achieve", "g_menu_achieve_screen", "button_achieve_main_menu", 6, -1, 26},
      {"scripts/screen_achieve", "g_menu_achieve_screen", "buttom_achieve_next_arrow_left", 20, -1, 243},
      {"scripts/screen_achieve", "g_menu_achieve_screen", "buttom_achieve_next_arrow_right", 560, 1, 243},
      {"scripts/screen_achieve", "g_menu_achieve_screen", "achievment_dialog1", 100, 0, 0},
      {"scripts/screen_records", "g_menu_records_screen", "button_record_main_menu", 6, -1, 6},
      {"scripts/screen_records", "g_menu_records_screen", "record_control1", 96, 0, 108},
      {"scripts/screen_exit", "g_exit_screen", "button_no_exit", 542, 1, 400},
      {"scripts/screen_exit", "g_exit_screen", "button_exit", 8, -1, 400},
      {"scripts/screen_profile", "g_menu_profile_screen", "button_open_main_menu", 6, -1, 26},
  };
  for (double margin : {0.0, 80.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.id) + " margin " + std::to_string(margin));
      StartOptions options;
      options.margin_w = margin;
      // The margin is a start option, so each case needs a fresh start. Only the width margin is
      // set, and y is expected to be the same for both values.
      show(c.path, c.table, options);
      EXPECT_EQ(rect(c.id).x, c.a + c.side * margin);
      EXPECT_EQ(rect(c.id).y, c.y);
    }
  }
}

}  // namespace
}  // namespace bowline::test
