// The main menu, the setting screens and the start-up tables, run on the real scripts.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

// These strings are compared for exact equality with journal entries, so quoting, the comma and
// the space after it must match what the host writes for a fade: script path first, then table
// name.
const char* const kMain = "scripts/screen_main";
const char* const kMainTable = "g_main_menu_screen";
const char* const kToMain = R"(fade("scripts/screen_main", "g_main_menu_screen"))";
const char* const kToLevelChoice = R"(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen"))";
const char* const kToExit = R"(fade("scripts/screen_exit", "g_exit_screen"))";

// Whether `entries` stand in the journal one right after the other.
bool journal_run(const std::vector<std::string>& journal, const std::vector<std::string>& entries) {
  // An empty run counts as present, even in an empty journal.
  if (entries.empty()) return true;
  // The bound is written as a sum because sizes are unsigned: with 2 journal entries and 3 wanted,
  // `journal.size() - entries.size()` would wrap to a huge number, while 0 + 3 <= 2 is simply
  // false and the function returns false.
  for (size_t i = 0; i + entries.size() <= journal.size(); ++i) {
    if (std::equal(entries.begin(), entries.end(), journal.begin() + static_cast<long>(i))) return true;
  }
  return false;
}

// Puts each line on its own row, indented by two spaces, for failure messages and traces. An empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += "  " + line + "\n";
  return all;
}

// Start options for a device; the rest as the fixture's defaults.
StartOptions device_options(std::optional<std::string> device, bool vibra = false, double margin = 0,
                            std::vector<std::string> needed = {}) {
  // `device` keeps three situations apart: a name, an empty string and no value at all. The device
  // table below tests the last two as separate cases.
  StartOptions o;
  o.device = std::move(device);
  o.vibra = vibra;
  o.margin_w = margin;
  o.buttons_needed = std::move(needed);
  return o;
}

// Shared base of the test classes here. The helpers build on one order of calls: start a host,
// optionally plant key handlers, fade to a screen, then clear the journal before the action under
// test.
class MenusFixture : public HostFixture {
 protected:
  // Starts a host with `options` and shows the main menu.
  void main_menu(const StartOptions& options = {}) {
    start(options);
    // ASSERT_TRUE leaves only this helper, not the calling test. After a failed fade the test runs
    // on, with the journal uncleared, so the first failure reported is the one to read.
    ASSERT_TRUE(fade(kMain, kMainTable)) << log_text();
    // Drops what the start and the fade-in wrote, so that a test can compare the whole journal
    // with its own actions. Tests interested in those entries call `start` and `fade` themselves.
    clear_journal();
  }
  // Leaves key handlers behind that only log, as a screen before would have.
  void install_marker_keys() {
    // These are global Lua functions, so a screen script that defines the same names replaces
    // them. Call this after `start` and before the fade; later it would overwrite the screen's own
    // handlers instead. Each call shows up both in the log text and in the journal, as
    // `log("earlier back key")`.
    lua(R"(function hard_back_button_pressed() host.log("earlier back key") end
           function hard_menu_button_pressed() host.log("earlier menu key") end)");
  }
  void expect_journal_run(const std::vector<std::string>& entries) {
    // Accepts the run at any position but with nothing in between, for entries written in the
    // middle of building a screen.
    EXPECT_TRUE(journal_run(journal(), entries)) << "journal:\n" << joined(journal());
  }
  // The journal opens with `entries`; what the next screen does after a fade may follow.
  void expect_journal_starts(const std::vector<std::string>& entries) {
    // The size check has to come first: `std::equal` with three iterators reads as many journal
    // entries as `entries` holds and would run past the end of a shorter journal.
    bool starts = journal().size() >= entries.size() && std::equal(entries.begin(), entries.end(), journal().begin());
    EXPECT_TRUE(starts) << "journal:\n" << joined(journal());
  }
};

// ---- Main menu --------------------------------------------------------------------------------

class MainMenuTest : public MenusFixture {};

// The stage y of options slot n: the panel stands at y -14 and slot n at 390 - 64 n in it.
double slot_y(int n) { return -14 + 390 - 64 * n; }

// One row of expectations for a device. `options_slots` lists only one member of each on/off pair,
// since both share a slot; index i in it stands for slot i + 1.
struct DeviceCase {
  const char* name;
  std::optional<std::string> device;
  bool vibra;
  bool close_game;
  std::vector<std::string> options_slots;  // one id per slot, bottom slot first
};

// Missing buttons leave no gaps: those above them move down. The slots lie at y 312, 248, 184, 120
// and 56, so `button_lang` stands at 184 on an iPhone without vibration (slot 3) but at 56 on an
// Android device with it (slot 5).
TEST_F(MainMenuTest, DeviceAndVibrationDecideTheButtons) {
  const std::vector<DeviceCase> cases = {
      {"iphone", "IPHONE", false, false, {"button_info", "button_sound_on", "button_lang"}},
      {"iphone with vibration", "IPHONE", true, false,
       {"button_info", "button_sound_on", "button_vibra_on", "button_lang"}},
      {"android", "ANDROID", false, false, {"button_info", "button_sound_on", "button_profil", "button_lang"}},
      {"android with vibration", "ANDROID", true, false,
       {"button_info", "button_sound_on", "button_vibra_on", "button_profil", "button_lang"}},
      {"blackberry", "BLACKBERRY", false, false,
       {"button_info", "button_sound_on", "button_profil", "button_lang"}},
      {"another device", "DESKTOP", true, true,
       {"button_info", "button_sound_on", "button_vibra_on", "button_profil", "button_lang"}},
      {"empty device", "", false, true, {"button_info", "button_sound_on", "button_profil", "button_lang"}},
      {"device unset", std::nullopt, false, true,
       {"button_info", "button_sound_on", "button_profil", "button_lang"}},
  };
  // Every row starts its own host, because the device is a start option and the menu's table is
  // built from it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    main_menu(device_options(c.device, c.vibra));
    EXPECT_EQ(exists("button_close_game"), c.close_game);
    // An optional without a value compares unequal to any string, so the unset device is expected
    // to have the profile button, just like the empty one.
    EXPECT_EQ(exists("button_profil"), c.device != "IPHONE");
    EXPECT_EQ(exists("button_vibra_on"), c.vibra);
    EXPECT_EQ(exists("button_vibra_off"), c.vibra);
    for (size_t i = 0; i < c.options_slots.size(); ++i) {
      // The positions are whole numbers, which a double holds exactly, so plain equality is
      // enough.
      EXPECT_EQ(rect(c.options_slots[i]).y, slot_y(static_cast<int>(i) + 1)) << c.options_slots[i];
    }
    // The off member of each pair shares its on member's slot.
    EXPECT_EQ(rect("button_sound_off").y, rect("button_sound_on").y);
    // Both vibration buttons are absent from the tree without vibration, so their places are
    // compared only when they exist.
    if (c.vibra) {
      EXPECT_EQ(rect("button_vibra_off").y, rect("button_vibra_on").y);
    }
    // The records panel always holds the same two slots.
    EXPECT_EQ(rect("button_awards").y, slot_y(1));
    // Slot 2 is 376 - 128 = 248, one step of 64 above the awards button at 312.
    EXPECT_EQ(rect("button_position").y, slot_y(2));
    for (const char* id : {"play_button", "button_kubok", "button_options", "dialog_kubok", "dialog_options"}) {
      EXPECT_TRUE(exists(id)) << id;
    }
  }
}

// The four lists cover no button, a single one, two that are not neighbours in the asking order,
// and all three. An answer applied to the wrong button would therefore show.
TEST_F(MainMenuTest, OptionalButtonsFollowTheHostsAnswers) {
  const std::vector<std::string> optional = {"men_btn_moregames", "button_facebook", "button_twitter"};
  for (const auto& needed : std::vector<std::vector<std::string>>{
           {}, {"button_facebook"}, {"men_btn_moregames", "button_twitter"}, optional}) {
    SCOPED_TRACE(joined(needed));
    // Uses `start` and `fade` directly, since `main_menu` would clear the very questions this test
    // looks for.
    start(device_options("ANDROID", false, 0, needed));
    ASSERT_TRUE(fade(kMain, kMainTable));
    for (const auto& id : optional) {
      bool wanted = std::find(needed.begin(), needed.end(), id) != needed.end();
      EXPECT_EQ(exists(id), wanted) << id;
    }
    // Asked once each, in this order, while the table is built.
    expect_journal_run({R"(get_button_needed("men_btn_moregames"))", R"(get_button_needed("button_facebook"))",
                        R"(get_button_needed("button_twitter"))"});
    // The run above proves order and adjacency but would still pass if a button were asked about
    // again later. Counting the entries that begin with the call's name rules that out.
    EXPECT_EQ(std::count_if(journal().begin(), journal().end(),
                            [](const std::string& e) { return e.rfind("get_button_needed(", 0) == 0; }),
              3);
    EXPECT_TRUE(shown("play_button"));
  }
}

// The host gets the button's id and not an address, so the id in the table is part of the contract
// with the host.
TEST_F(MainMenuTest, OptionalButtonsPassTheirIdToTheHost) {
  main_menu(device_options("ANDROID", false, 0, {"men_btn_moregames", "button_facebook", "button_twitter"}));
  EXPECT_TRUE(tap("button_facebook"));
  EXPECT_TRUE(tap("button_twitter"));
  EXPECT_TRUE(tap("men_btn_moregames"));
  // Comparing the whole journal also proves that no tap causes a refresh or a fade; the menu stays
  // on screen.
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(open_browser("button_facebook"))",
                                                 R"(open_browser("button_twitter"))",
                                                 R"(question_open_more_games("men_btn_moregames"))"}));
  EXPECT_EQ(screen(), kMainTable);
}

// Follows both panels through open, switch, close and a new visit. The visible state and the
// script's two flags are checked together, because a flag out of step with its panel would make
// the next tap go the wrong way.
TEST_F(MainMenuTest, PanelsStartClosedAndToggle) {
  main_menu();
  EXPECT_FALSE(open("dialog_kubok"));
  EXPECT_FALSE(open("dialog_options"));
  EXPECT_FALSE(tap("button_awards")) << "a closed panel's buttons take no taps";

  // With nothing else open, a tap only fires the opening event. The exact journal match shows that
  // no refresh comes with it.
  EXPECT_TRUE(tap("button_kubok"));
  EXPECT_TRUE(open("dialog_kubok"));
  EXPECT_TRUE(shown("button_awards"));
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(fire_event("dialog_kubok_open", ""))"}));

  // The other button closes the open panel, opens its own and refreshes.
  clear_journal();
  EXPECT_TRUE(tap("button_options"));
  // The order counts: the close event of the old panel comes before the open event of the new one,
  // and the single refresh comes last.
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(fire_event("dialog_kubok_close", ""))",
                                                 R"(fire_event("dialog_options_open", ""))", "refresh_screen()"}));
  EXPECT_FALSE(open("dialog_kubok"));
  EXPECT_TRUE(open("dialog_options"));
  EXPECT_TRUE(shown("button_info"));

  // A second tap on the open panel's own button closes it, with no refresh.
  clear_journal();
  EXPECT_TRUE(tap("button_options"));
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(fire_event("dialog_options_close", ""))"}));
  EXPECT_FALSE(open("dialog_options"));
  // `global` gives the Lua value as text, hence the comparison with the string "false".
  EXPECT_EQ(global("dialog_kubok_opened"), "false");
  EXPECT_EQ(global("dialog_options_opened"), "false");

  // Every visit starts with both panels closed.
  EXPECT_TRUE(tap("button_kubok"));
  // The kubok panel is deliberately left open here, so the new visit has something to reset.
  ASSERT_TRUE(fade(kMain, kMainTable));
  EXPECT_FALSE(open("dialog_kubok"));
  EXPECT_EQ(global("dialog_kubok_opened"), "false");
  clear_journal();
  EXPECT_TRUE(tap("button_kubok"));
  // An open event proves that the flag was reset as well: had it stayed true, this tap would have
  // fired `dialog_kubok_close`.
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(fire_event("dialog_kubok_open", ""))"}));
}

// The guard sits in the two toggle handlers only. The buttons stay enabled and accept the tap, so
// `tap` returns true while nothing reaches the journal.
TEST_F(MainMenuTest, PanelButtonsDoNothingUnderTheKitsWindow) {
  main_menu(device_options("ANDROID", false, 0, {"button_facebook"}));
  lua("_HOSTKIT_GUI_ACTIVE = true");
  EXPECT_TRUE(tap("button_kubok"));
  EXPECT_TRUE(tap("button_options"));
  EXPECT_TRUE(journal().empty()) << joined(journal());
  EXPECT_FALSE(open("dialog_kubok"));
  EXPECT_FALSE(open("dialog_options"));
  EXPECT_EQ(global("dialog_kubok_opened"), "false");

  // The other buttons still act.
  EXPECT_TRUE(tap("button_facebook"));
  EXPECT_TRUE(tap("play_button"));
  // Both taps were made after the journal was found empty, so their entries open it in tap order.
  // The level choice screen may add its own after the fade, so only the beginning is compared.
  expect_journal_starts({R"(open_browser("button_facebook"))", kToLevelChoice});

  // Once the window is gone, the toggle works again.
  main_menu();
  // Set explicitly after the restart, so the last check rests on the flag being false and not on
  // what a restart leaves behind.
  lua("_HOSTKIT_GUI_ACTIVE = false");
  EXPECT_TRUE(tap("button_kubok"));
  EXPECT_TRUE(open("dialog_kubok"));
}

// Each button of the menu and its panels, tapped with its panel open, leads where it should.
TEST_F(MainMenuTest, ButtonsLeadToTheirScreens) {
  // `expected` is the first journal entry after the tap: either a fade to a screen or a call that
  // opens a platform view.
  struct Case {
    const char* device;
    const char* panel_button;  // opens the button's panel first; nullptr for the top level
    const char* id;
    std::string expected;
  };
  // The device is chosen to make the button reachable: `button_close_game` does not exist on
  // ANDROID, so it is tested on DESKTOP. Awards and position appear twice because on IPHONE they
  // call the platform's views instead of fading to the game's own screens.
  const std::vector<Case> cases = {
      {"ANDROID", nullptr, "play_button", kToLevelChoice},
      {"DESKTOP", nullptr, "button_close_game", kToExit},
      {"ANDROID", "button_kubok", "button_awards", R"(fade("scripts/screen_achieve", "g_menu_achieve_screen"))"},
      {"ANDROID", "button_kubok", "button_position", R"(fade("scripts/screen_records", "g_menu_records_screen"))"},
      {"IPHONE", "button_kubok", "button_awards", "show_achievments_game_center_screen()"},
      {"IPHONE", "button_kubok", "button_position", "show_leaderboard_game_center_screen()"},
      {"ANDROID", "button_options", "button_info", R"(fade("scripts/screen_about", "g_menu_about_screen"))"},
      {"ANDROID", "button_options", "button_profil", R"(fade("scripts/screen_profile", "g_menu_profile_screen"))"},
      {"ANDROID", "button_options", "button_lang", R"(fade("scripts/screen_language", "g_menu_language_screen"))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.id);
    main_menu(device_options(c.device));
    // A closed panel's buttons take no taps, so the panel must be opened first.
    if (c.panel_button) {
      ASSERT_TRUE(tap(c.panel_button));
    }
    // Removes the panel's open event, which would otherwise stand before the expected entry.
    clear_journal();
    // Counted after the panel was opened, so the click of the panel button is not mistaken for
    // that of the button under test.
    size_t sounds_before = sounds().size();
    ASSERT_TRUE(tap(c.id));
    expect_journal_starts({c.expected});
    EXPECT_EQ(sounds().size(), sounds_before + 1);
    EXPECT_EQ(sounds().back(), "click");
    // The platform's views open over the menu: no fade follows.
    if (c.expected.rfind("fade(", 0) != 0) {
      EXPECT_EQ(journal().size(), 1u) << joined(journal());
      EXPECT_EQ(screen(), kMainTable);
    }
  }
}

// Both members of a pair call the same host operation; only the id tells them apart. Pressing
// `button_sound_off` thus gives `set_sound_on("button_sound_off")` followed by a refresh, not a
// separate "off" call.
TEST_F(MainMenuTest, OnOffPairsPassThePressedIdThenRefresh) {
  main_menu(device_options("ANDROID", true));
  ASSERT_TRUE(tap("button_options"));
  for (const char* id : {"button_sound_on", "button_sound_off", "button_vibra_on", "button_vibra_off"}) {
    SCOPED_TRACE(id);
    // Takes the handler's prefix from the id: "button_vibra_off" leads to `vibra_button_pressed`
    // and `set_vibra_on`.
    std::string handler = std::string(id).find("sound") != std::string::npos ? "sound" : "vibra";
    std::string op = handler == "sound" ? "set_sound_on" : "set_vibra_on";
    clear_journal();
    // Called as the host would for a tap on whichever member shows.
    lua(handler + "_button_pressed(\"" + id + "\", true)");
    EXPECT_EQ(journal(), (std::vector<std::string>{op + "(\"" + id + "\")", "refresh_screen()"}));
    EXPECT_EQ(screen(), kMainTable);
  }
  // The member shown while sound is off is the one button of the menu without a click.
  EXPECT_EQ(control("button_sound_off").on_click_snd, "");
  for (const char* id : {"button_sound_on", "button_vibra_on", "button_vibra_off", "button_info", "button_lang"}) {
    EXPECT_EQ(control(id).on_click_snd, "click") << id;
  }
}

// The marker keys stand in for handlers left by an earlier screen. If the menu defined no key
// handler of its own, their text would turn up in the log.
TEST_F(MainMenuTest, BackKeyLeadsToTheExitScreenAndMenuKeyDoesNothing) {
  start();
  install_marker_keys();
  ASSERT_TRUE(fade(kMain, kMainTable));
  // With a panel open, the back key must still go straight to the exit screen: the fade has to be
  // the first entry, so not even a close event for the panel may precede it.
  ASSERT_TRUE(tap("button_options"));
  clear_journal();
  menu();
  EXPECT_TRUE(journal().empty()) << joined(journal());
  EXPECT_EQ(log_text().find("earlier menu key"), std::string::npos) << "the menu's own key handler replaces it";
  EXPECT_EQ(screen(), kMainTable);
  back();
  expect_journal_starts({kToExit});
  EXPECT_EQ(log_text().find("earlier back key"), std::string::npos);
}

// The side buttons keep to the device's edges; the rest stays on the stage.
TEST_F(MainMenuTest, SideButtonsFollowTheMargin) {
  // With a margin of 80 the left button goes to 6 - 80 = -74 and the right one to 544 + 80 = 624.
  // Stage coordinates below 0 lie in the left margin. DESKTOP and the needed button are chosen so
  // that both side buttons exist.
  for (double margin : {0.0, 80.0}) {
    SCOPED_TRACE(margin);
    main_menu(device_options("DESKTOP", false, margin, {"men_btn_moregames"}));
    EXPECT_EQ(rect("men_btn_moregames").x, 6 - margin);
    EXPECT_EQ(rect("button_close_game").x, 544 + margin);
    EXPECT_EQ(rect("dialog_kubok").x, 80);
    EXPECT_EQ(rect("dialog_options").x, 490);
    // Each toggle button lines up with the left edge of its panel, so the two must be moved
    // together.
    EXPECT_EQ(rect("button_kubok").x, rect("dialog_kubok").x);
    EXPECT_EQ(rect("button_options").x, rect("dialog_options").x);
    EXPECT_EQ(rect("dialog_kubok").y, -14);
    EXPECT_EQ(rect("dialog_kubok").w, 72);
    EXPECT_EQ(rect("dialog_kubok").h, 400);
  }
}

// ---- Setting screens --------------------------------------------------------------------------

class SettingScreensTest : public MenusFixture {
 protected:
  // Unlike `main_menu`, this keeps the journal, because callers check whether the fade-in
  // refreshed the screen.
  void show_screen(const char* path, const char* table, const StartOptions& options = {}) {
    start(options);
    ASSERT_TRUE(fade(path, table)) << log_text();
  }
  // Taps each of `ids` once, the currently chosen one (disabled after a refresh) last, and expects
  // `operation` with the id, then a refresh, at each tap. After each refresh the chosen button alone
  // shows its pressed picture and takes no taps, and `value_label` shows a name it did not show before.
  void choose_each(const std::vector<std::string>& ids, const std::string& operation,
                   const std::string& value_label) {
    // The order is fixed before the first tap, while the states still show the initial choice. If
    // normal is current among easy, normal and hard, the order becomes easy, hard, normal: by the
    // time normal is due, another choice has enabled it again.
    std::vector<std::string> order;
    // The fallback yields empty picture names for a control without sprites, so the comparison can
    // be made without reading an empty optional.
    auto pictures = [this](const std::string& id) { return control(id).sprites.value_or(screen::Sprites{}); };
    for (const auto& id : ids) {
      if (state(id) != screen::kDisable) order.push_back(id);
    }
    // After the first pass, one id missing from `order` means exactly one is disabled. With none
    // or several, the tapping order would make no sense, so the helper stops here.
    ASSERT_EQ(order.size() + 1, ids.size()) << "the fade-in shows exactly one choice as current";
    for (const auto& id : ids) {
      if (state(id) == screen::kDisable) order.push_back(id);
    }
    // Starts with the name shown for the initial choice, so that the first new choice has to
    // change the label too.
    std::vector<std::string> values = {text(value_label)};
    for (const auto& id : order) {
      SCOPED_TRACE(id);
      clear_journal();
      ASSERT_TRUE(tap(id));
      EXPECT_EQ(journal(), (std::vector<std::string>{operation + "(\"" + id + "\")", "refresh_screen()"}));
      // Looks at every button after each tap, not just the tapped one, so a previous choice that
      // stays disabled or keeps its pressed picture is noticed.
      for (const auto& other : ids) {
        const bool chosen = other == id;
        EXPECT_EQ(state(other), chosen ? screen::kDisable : screen::kUp) << other;
        EXPECT_EQ(sprite(other), chosen ? pictures(other).disable : pictures(other).up) << other;
      }
      EXPECT_FALSE(tap(id)) << "the current choice takes no taps";
      // The last tap returns to the initial choice, whose name is already the first entry of
      // `values`. A repeated name is right there, so that tap is exempt.
      if (id != order.back()) {
        EXPECT_EQ(std::count(values.begin(), values.end(), text(value_label)), 0) << text(value_label);
      }
      values.push_back(text(value_label));
    }
  }
};

// The order matters: the layout test reads it as two rows of four, left to right.
// `language_buttons` keeps pointers into these strings, so the list must stay unchanged and alive
// while the tests run.
const std::vector<std::string> kLanguages = {
    "button_language_english",  "button_language_deutch",  "button_language_francais", "button_language_poland",
    "button_language_italiano", "button_language_espanol", "button_language_russian",  "button_language_portugal"};

TEST_F(SettingScreensTest, DifficultyScreen) {
  show_screen("scripts/screen_difficulty", "g_menu_difficulty_screen");
  EXPECT_TRUE(journal_has("refresh_screen()")) << "the fade-in refreshes";
  choose_each({"button_easy", "button_normal", "button_hard"}, "set_difficulty", "label_difficulty_value");
  EXPECT_EQ(screen(), "g_menu_difficulty_screen");
  // Three accepted taps give three clicks. The taps `choose_each` makes on the disabled current
  // choice must add none.
  EXPECT_EQ(sounds(), std::vector<std::string>(3, "click"));

  clear_journal();
  menu();
  // The two keys differ here: menu goes to the main menu, while back and the on-screen button go
  // to the level choice.
  expect_journal_starts({kToMain});
  for (int way = 0; way < 2; ++way) {
    // Each way leaves the screen, so the next one needs a fresh start.
    show_screen("scripts/screen_difficulty", "g_menu_difficulty_screen");
    clear_journal();
    if (way == 0) {
      back();
    } else {
      ASSERT_TRUE(tap("button_open_choose_menu"));
    }
    expect_journal_starts({kToLevelChoice});
  }
}

TEST_F(SettingScreensTest, LanguageScreen) {
  show_screen("scripts/screen_language", "g_menu_language_screen");
  EXPECT_TRUE(journal_has("refresh_screen()"));
  choose_each(kLanguages, "language_set_active", "label_language_value");
  // One click for each language chosen, and none for the refused second taps.
  EXPECT_EQ(sounds(), std::vector<std::string>(kLanguages.size(), "click"));
  // Two rows of four, left to right.
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    // The first button of a row has no neighbour to its left; comparing it with the end of the row
    // above would fail.
    if (i % 4 != 0) {
      EXPECT_GT(rect(kLanguages[i]).x, rect(kLanguages[i - 1]).x) << kLanguages[i];
    }
    if (i >= 4) {
      // y grows downwards, so the second row must have the larger values. Each button is compared
      // with the one four places earlier, directly above it.
      EXPECT_GT(rect(kLanguages[i]).y, rect(kLanguages[i - 4]).y) << kLanguages[i];
    }
  }
  // Back, menu and the on-screen button all lead to the main menu, unlike on the difficulty
  // screen.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    show_screen("scripts/screen_language", "g_menu_language_screen");
    clear_journal();
    if (way == 0) {
      back();
    } else if (way == 1) {
      menu();
    } else {
      ASSERT_TRUE(tap("button_open_main_menu"));
    }
    expect_journal_starts({kToMain});
  }
}

TEST_F(SettingScreensTest, FirstRunLanguageScreenIsSilentAndCreatesTheProfile) {
  // `show_screen` cannot be used here, since the marker keys have to be planted between the start
  // and the fade.
  start();
  install_marker_keys();
  ASSERT_TRUE(fade("scripts/screen_language_first", "g_menu_language_first_screen")) << log_text();
  EXPECT_TRUE(journal_has("refresh_screen()"));
  choose_each(kLanguages, "language_set_active", "label_language_value");
  EXPECT_TRUE(sounds().empty()) << joined(sounds());

  // Its script defines no key handlers: those left behind answer.
  clear_journal();
  // The markers only log, so the screen is still up after both keys and its button can be tapped
  // below.
  back();
  menu();
  EXPECT_NE(log_text().find("earlier back key"), std::string::npos);
  EXPECT_EQ(journal(), (std::vector<std::string>{R"(log("earlier back key"))", R"(log("earlier menu key"))"}));

  clear_journal();
  ASSERT_TRUE(tap("button_open_choose_sound_on_screen"));
  // The profile must be created before the fade, with no entry between the two.
  expect_journal_starts({"create_new_profile()", kToMain});
  EXPECT_TRUE(sounds().empty());
}

TEST_F(SettingScreensTest, FirstRunLanguageScreenMatchesTheLanguageScreen) {
  // A margin of 80 is used so that a different anchoring on either screen would show as a
  // different x; with no margin both could agree by chance.
  show_screen("scripts/screen_language", "g_menu_language_screen", device_options("ANDROID", false, 80));
  std::vector<screen::Rect> rects;
  // The places are copied out now, because the next fade replaces the screen they are read from.
  for (const auto& id : kLanguages) rects.push_back(rect(id));
  ASSERT_TRUE(fade("scripts/screen_language_first", "g_menu_language_first_screen"));
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const screen::Rect r = rect(kLanguages[i]);
    EXPECT_EQ(r.x, rects[i].x);
    EXPECT_EQ(r.y, rects[i].y);
    // Both scripts use the same handler name for the language buttons, so each visit must bring
    // the tree and behaviour of its own screen.
    EXPECT_EQ(control(kLanguages[i]).on_click, "language_button_pressed");
  }
  EXPECT_EQ(control("label_language_header").text, "LanguageScene");
  EXPECT_EQ(control("label_language_value").text, "Language1");
  EXPECT_FALSE(exists("button_open_main_menu"));

  // A later visit in the same run builds the language screen's own tree again, with its sounds.
  ASSERT_TRUE(fade("scripts/screen_language", "g_menu_language_screen")) << log_text();
  EXPECT_TRUE(exists("button_open_main_menu"));
  EXPECT_FALSE(exists("button_open_choose_sound_on_screen"));
  EXPECT_EQ(control(kLanguages[0]).on_click_snd, "click");
  EXPECT_EQ(rect(kLanguages[7]).x, rects[7].x);
}

// Either answer calls `set_sound_on` with the pressed id and then fades to the main menu. Both
// buttons are tried from a fresh start, since the first answer leaves the question.
TEST_F(SettingScreensTest, SoundQuestionAnswersAndLeaves) {
  for (const char* id : {"button_sound_off", "button_sound_on"}) {
    SCOPED_TRACE(id);
    start();
    install_marker_keys();
    ASSERT_TRUE(fade("scripts/screen_sound_first", "g_sound_first_screen")) << log_text();
    EXPECT_FALSE(journal_has("refresh_screen()")) << "the question never refreshes";
    EXPECT_TRUE(shown("button_sound_on"));
    EXPECT_TRUE(shown("button_sound_off"));
    clear_journal();
    back();
    menu();
    EXPECT_NE(log_text().find("earlier back key"), std::string::npos);
    EXPECT_NE(log_text().find("earlier menu key"), std::string::npos);
    // The marker keys wrote to the journal too, and their entries would stand before the answer's.
    clear_journal();
    ASSERT_TRUE(tap(id));
    expect_journal_starts({std::string("set_sound_on(\"") + id + "\")", kToMain});
    EXPECT_TRUE(sounds().empty());
  }
}

// The buttons anchored to a side of the device keep their distance to that edge.
TEST_F(SettingScreensTest, SideButtonsFollowTheMargin) {
  // One side-anchored button, with the screen it is found on and its expected place.
  struct Case {
    const char* path;
    const char* table;
    const char* id;
    double a;     // the stage x with no margin
    int side;     // -1: left edge, +1: right edge
    double y;
  };
  const std::vector<Case> cases = {
      {"scripts/screen_difficulty", "g_menu_difficulty_screen", "button_open_choose_menu", 6, -1, 26},
      {"scripts/screen_language", "g_menu_language_screen", "button_open_main_menu", 6, -1, 26},
      {"scripts/screen_language_first", "g_menu_language_first_screen", "button_open_choose_sound_on_screen", 8, -1,
       386},
      {"scripts/screen_sound_first", "g_sound_first_screen", "button_sound_off", 8, -1, 400},
      {"scripts/screen_sound_first", "g_sound_first_screen", "button_sound_on", 542, +1, 400},
  };
  for (double margin : {0.0, 80.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.id) + " margin " + std::to_string(margin));
      show_screen(c.path, c.table, device_options("ANDROID", false, margin));
      // `side` turns the margin into a shift: with 80, `button_sound_on` goes to 542 + 80 = 622
      // and `button_open_choose_menu` to 6 - 80 = -74. The height does not depend on the margin.
      EXPECT_EQ(rect(c.id).x, c.a + c.side * margin);
      EXPECT_EQ(rect(c.id).y, c.y);
    }
    // Stage-anchored controls do not move.
    show_screen("scripts/screen_difficulty", "g_menu_difficulty_screen", device_options("ANDROID", false, margin));
    EXPECT_EQ(rect("button_normal").x, 250);
    EXPECT_EQ(rect("label_difficulty_header").x, 0);
  }
}

// ---- Declarations: pictures, sounds, handlers, labels -----------------------------------------

// How a button names its pictures from one stem: kPressedDown has the stem's "_pressed_spr" as its
// down picture and "nill" as disable; kPressedDisable shows no pressed picture at a tap and has it as
// its disable picture instead. Up, over and hit are the stem's "_spr" on both.
enum PictureStyle { kPressedDown, kPressedDisable };

// Id and stem are separate because they often differ: `men_btn_moregames` uses the pictures of
// `button_market`. The members are bare pointers, so the strings behind them must outlive the
// record.
struct ButtonDecl {
  const char* id;
  const char* stem;
  PictureStyle style;
  const char* on_click;
  bool click;  // plays "click"
};

struct LabelDecl {
  const char* id;
  const char* text;
  const char* alignment;  // "" when none is given
};

// What one screen's table is expected to declare. Buttons and labels are looked up by id, so their
// order here is free; the order of `scenery` is compared.
struct ScreenDecl {
  const char* path;
  const char* table;
  const char* fade_in;
  const char* fade_out;
  std::vector<std::string> scenery;  // the leading images' pictures, in drawing order
  std::vector<ButtonDecl> buttons;
  std::vector<LabelDecl> labels;
};

// For these buttons the id is also the picture stem. `click` is the one difference between the two
// language screens: true for the normal one, false for the silent first run.
std::vector<ButtonDecl> language_buttons(bool click) {
  std::vector<ButtonDecl> out;
  for (const auto& id : kLanguages) {
    out.push_back({id.c_str(), id.c_str(), kPressedDisable, "language_button_pressed", click});
  }
  return out;
}

std::vector<ButtonDecl> concat(std::vector<ButtonDecl> a, const std::vector<ButtonDecl>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Repeated names are separate images. The whole list is compared, so their number and drawing
// order count.
const std::vector<std::string> kLanguageScenery = {"Background_spr", "Back3_spr", "Sun_spr",    "Cloud2_spr",
                                                   "Cloud2_spr",     "Cloud3_spr", "Cloud3_spr", "tree_4_spr",
                                                   "tree_6_spr",     "Ground_spr"};
const std::vector<LabelDecl> kLanguageLabels = {{"label_language_header", "LanguageScene", "right"},
                                                {"label_language_value", "Language1", "left"}};

class DeclarationsTest : public MenusFixture {};

TEST_F(DeclarationsTest, PicturesSoundsHandlersAndLabels) {
  // The main menu's empty scenery list is an expectation too: its tree must not begin with an
  // image. Its empty label list, by contrast, checks nothing.
  const std::vector<ScreenDecl> screens = {
      {kMain, kMainTable, "MainScreenFadeInHandler", "MainScreenFadeOutHandler", {},
       {{"men_btn_moregames", "button_market", kPressedDown, "question_open_more_games", true},
        {"button_close_game", "button_close_game", kPressedDown, "close_game_button_pressed", true},
        {"button_facebook", "button_position_fb", kPressedDown, "open_browser", true},
        {"button_twitter", "button_position_tt", kPressedDown, "open_browser", true},
        {"play_button", "play_button", kPressedDown, "play_button_pressed", true},
        {"button_kubok", "button_kubok", kPressedDown, "kubok_button_pressed", true},
        {"button_options", "button_options", kPressedDown, "options_button_pressed", true},
        {"button_awards", "button_awards", kPressedDown, "awards_button_pressed", true},
        {"button_position", "button_position", kPressedDown, "records_button_pressed", true},
        {"button_info", "button_info", kPressedDown, "about_button_pressed", true},
        {"button_sound_on", "button_song_on", kPressedDown, "sound_button_pressed", true},
        {"button_sound_off", "button_song_off", kPressedDown, "sound_button_pressed", false},
        {"button_vibra_on", "button_vibro_on", kPressedDown, "vibra_button_pressed", true},
        {"button_vibra_off", "button_vibro_off", kPressedDown, "vibra_button_pressed", true},
        {"button_profil", "button_profil", kPressedDown, "profile_button_pressed", true},
        {"button_lang", "button_lang", kPressedDown, "lang_button_pressed", true}},
       {}},
      {"scripts/screen_difficulty", "g_menu_difficulty_screen", "DifficultyScreenFadeInHandler",
       "DifficultyScreenFadeOutHandler",
       {"OvercastSky2_spr", "Back3_spr", "Cloud2_spr", "Cloud2_spr", "Cloud3_spr", "Cloud3_spr", "Cloud3_spr",
        "Cloud3_spr", "tree_4_spr", "tree_6_spr", "Ground_spr"},
       {{"button_open_choose_menu", "button_choose_lelvel", kPressedDown, "choose_menu_button_pressed", true},
        {"button_easy", "easy", kPressedDisable, "difficulty_button_pressed", true},
        {"button_normal", "normal", kPressedDisable, "difficulty_button_pressed", true},
        {"button_hard", "hard", kPressedDisable, "difficulty_button_pressed", true}},
       {{"label_difficulty_header", "DifficultyScene", "right"},
        {"label_difficulty_value", "Difficulty1", "left"},
        {"label_difficulty_text", "DifficultyDescription1", ""}}},
      {"scripts/screen_language", "g_menu_language_screen", "LanguageScreenFadeInHandler",
       "LanguageScreenFadeOutHandler", kLanguageScenery,
       concat({{"button_open_main_menu", "button_choose_lelvel", kPressedDown, "main_menu_button_pressed", true}},
              language_buttons(true)),
       kLanguageLabels},
      {"scripts/screen_language_first", "g_menu_language_first_screen", "LanguageFirstScreenFadeInHandler",
       "LanguageFirstScreenFadeOutHandler", kLanguageScenery,
       concat({{"button_open_choose_sound_on_screen", "button_yes_profile", kPressedDown,
                "choose_sound_on_screen_button_pressed", false}},
              language_buttons(false)),
       kLanguageLabels},
      {"scripts/screen_sound_first", "g_sound_first_screen", "SoundFirstScreenFadeInHandler",
       "SoundFirstScreenFadeOutHandler", {"OvercastSky_spr", "Back3_spr", "tree_4_spr", "tree_6_spr", "Ground_spr"},
       {{"button_sound_on", "button_del_profile", kPressedDown, "sound_button_pressed", false},
        {"button_sound_off", "button_yes_profile", kPressedDown, "sound_button_pressed", false}},
       {{"label_sounddialog", "SoundDialog", ""}}},
  };
  for (const auto& d : screens) {
    SCOPED_TRACE(d.table);
    // These options make every conditional button of the main menu exist at once: DESKTOP brings
    // close and profile, vibration its pair, and the list the three optional ones.
    start(device_options("DESKTOP", true, 0, {"men_btn_moregames", "button_facebook", "button_twitter"}));
    ASSERT_TRUE(fade(d.path, d.table)) << log_text();
    const screen::Tree& tree = *host().screen();
    EXPECT_EQ(tree.on_fade_in, d.fade_in);
    EXPECT_EQ(tree.on_fade_out, d.fade_out);

    // The scenery opens the list; skies, strips and the ground span the side margins.
    std::vector<std::string> scenery;
    // Only the unbroken run of images at the start counts as scenery; the first control of another
    // kind ends it.
    for (const auto& c : tree.roots) {
      if (c->kind != screen::Kind::Image) break;
      scenery.push_back(c->sprite);
      // Sun, clouds and trees have their own places and are left out. The others start at -160 and
      // are 960 wide, so they reach to 800: 160 beyond each side of a stage 640 wide.
      if (c->sprite != "Sun_spr" && c->sprite.rfind("Cloud", 0) != 0 && c->sprite.rfind("tree_", 0) != 0) {
        EXPECT_EQ(c->rect.x, -160) << c->sprite;
        EXPECT_EQ(c->rect.w, 960) << c->sprite;
      }
      if (c->sprite == "Back3_spr") {
        EXPECT_EQ(c->rect.y, 355);
      }
      if (c->sprite == "Ground_spr") {
        EXPECT_EQ(c->rect.y, 443);
      }
    }
    EXPECT_EQ(scenery, d.scenery);

    for (const auto& b : d.buttons) {
      SCOPED_TRACE(b.id);
      const screen::Control& c = control(b.id);
      // Must be an ASSERT: the lines below read through the optional, which is undefined when it
      // is empty.
      ASSERT_TRUE(c.sprites.has_value());
      const std::string up = std::string(b.stem) + "_spr";
      const std::string pressed = std::string(b.stem) + "_pressed_spr";
      EXPECT_EQ(c.sprites->up, up);
      EXPECT_EQ(c.sprites->over, up);
      EXPECT_EQ(c.sprites->hit, up);
      // For stem "easy" in the kPressedDisable style, down is "easy_spr" and disable is
      // "easy_pressed_spr". For "play_button" in the other style, down is
      // "play_button_pressed_spr" and disable is "nill".
      EXPECT_EQ(c.sprites->down, b.style == kPressedDown ? pressed : up);
      EXPECT_EQ(c.sprites->disable, b.style == kPressedDown ? std::string("nill") : pressed);
      EXPECT_EQ(c.on_click, b.on_click);
      EXPECT_EQ(c.on_click_snd, b.click ? "click" : "");
    }
    for (const auto& l : d.labels) {
      SCOPED_TRACE(l.id);
      const screen::Control& c = control(l.id);
      EXPECT_EQ(c.kind, screen::Kind::Label);
      EXPECT_EQ(c.text, l.text);
      EXPECT_EQ(c.font, "fontStandart");
      EXPECT_EQ(c.alignment, l.alignment);
    }
    // Comparing handler names as text does not show that such functions exist, so the log is
    // searched for a complaint about a missing one.
    EXPECT_EQ(log_text().find("no function \""), std::string::npos) << log_text();
  }
}

// ---- Start-up tables --------------------------------------------------------------------------

class StartupTablesTest : public MenusFixture {};

TEST_F(StartupTablesTest, SplashListShowsTheLogoThenTheSplash) {
  start();
  // Runs the script alone, without fading to a screen; the test then reads the global table it
  // leaves behind.
  ASSERT_TRUE(host().run_script("scripts/screen_cash")) << log_text();
  // The list is played in table order, so the index is checked along with the picture. The second
  // wait is tied to the first: changing one means changing the other.
  lua(R"(
    local s = g_splash_cash_screens
    assert(#s == 2, "two records")
    for _, r in ipairs(s) do
      assert(r.kind == "image" and r.fadein == 1 and r.fadeout == 1, r.back)
    end
    assert(s[1].back == "logo0.jpg" and s[1].wait == 1, "logo first")
    assert(s[2].back == "splash.jpg" and s[2].wait == 2 * s[1].wait, "splash second, twice as long")
  )");
}

TEST_F(StartupTablesTest, LoadingOverlayCoversTheMargins) {
  start();
  ASSERT_TRUE(host().run_script("scripts/parts")) << log_text();
  // The caption's x counts from the bar, which starts at -160: 216 - 160 = 56 on the stage, and
  // with a width of 525 its middle is at 318.5, close to 320. Moving the bar therefore shifts the
  // caption, and its x must be adapted.
  lua(R"(
    assert(#g_parts == 1, "one overlay")
    local bar = g_parts[1]
    assert(bar.id == "global_loading_bar" and bar.kind == "image" and bar.sprite == "Gray_backgrounds_spr")
    local r = bar.rect
    assert(r[1] == -160 and r[2] == 0 and r[3] == 960 and r[4] == 480, "covers 160 px beyond each side")
    local caption = bar.controls[1]
    assert(#bar.controls == 1 and caption.id == "global_loading_bar_caption" and caption.kind == "label")
    assert(caption.text == "Loading" and caption.font == "fontStandart" and caption.alignment_vert == "middle")
    local c = caption.rect
    assert(c[1] == 216 and c[3] == 525 and c[4] == 480, "full height, about centred on the stage")
  )");
}

}  // namespace
}  // namespace bowline::test
