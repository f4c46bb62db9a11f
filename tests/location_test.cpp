// The location screen around a level: its layout by margins, pause and resume, the level's keys, the
// level-status dialog after a win or a loss, the extra-arrows offer, the next-level step with the ad
// break, the rate-it panel, the smart banner and the tutorial overlay.
#include <string>
#include <vector>

#include "host/screen/tree.h"
#include "tests/host_fixture.h"

namespace {

using bowline::test::HostFixture;
using bowline::test::kFixtures;
using bowline::test::StartOptions;

// These numbers are compared with state() and are also printed into the expected button_set_state
// entries, so they must match what the scripts pass: the return-to-game test spells kUp as a
// literal 0.
constexpr int kUp = 0, kDisable = 3, kInvisible = 4;

// Whole journal entries, quotes included, in the same form that fade_to builds. A different
// spacing or quote here would make the positive checks fail and let the negative ones pass for the
// wrong reason.
const char* const kLevelChoice = "fade(\"scripts/screen_menu_choose_level\", \"g_menu_choose_level_screen\")";
const char* const kAdBreak = "fade(\"scripts/screen_lockscreen\", \"g_lockscreen_screen\")";
const char* const kNext = "button_dialog_level_status_next_level";
const char* const kAddArrows = "button_dialog_level_status_add_arrows";

// image_time_level is left out on purpose of the checks: it stays shown while these hide behind a
// dialog, so tests look at it separately.
const std::vector<std::string> kGameControls = {
    "button_pause",      "image_icons_scorre", "label_icons_scorre", "image_icons_arrow",
    "label_icons_arrow", "label_time_level",   "button_restart",
};
// A loss hides the three together, and a replay or a return to the game shows them again. The ids
// are matched as text, so they keep the spelling the scripts use.
const std::vector<std::string> kStars = {"three_start_1", "three_start_2", "three_start_3"};

// Builds the text of the journal entry a fade leaves and starts no fade itself; the fixture's
// fade() is what loads a screen.
std::string fade_to(const std::string& path, const std::string& table) {
  return "fade(\"" + path + "\", \"" + table + "\")";
}
// The digits are text because level files carry a leading zero: "07" gives fade("levels/Level07",
// "Level07"), which the number 7 would not.
std::string fade_to_level(const std::string& digits) { return fade_to("levels/Level" + digits, "Level" + digits); }

// The host's outside services stand in here as stubs that write each call into the journal as a log
// line, so that their order against the screen operations shows; `sdk_window_open` is the ad kit's
// answer.
const char* const kServiceStubs = R"lua(
sdk_window_open = false
local function stub(name, answer)
  host[name] = function(...)
    local args = table.pack(...)
    local parts = {}
    for i = 1, args.n do parts[i] = tostring(args[i]) end
    host.log(name .. "(" .. table.concat(parts, ", ") .. ")")
    if answer then return answer() end
  end
end
stub("is_sdk_window_opened", function() return sdk_window_open end)
for _, name in ipairs({ "add_additional_arrows", "set_rateit_not_needed", "open_browser", "set_sound_on",
                        "hideTutorial", "hideAllTutorials" }) do
  stub(name)
end
)lua";

// The journal text of one stubbed service call. The stubs run each argument through tostring and
// join them with a comma and a space, so string arguments stand without quotes:
// service("set_sound_on(button_sound_on)") matches a call made with that id.
std::string service(const std::string& call) { return "log(\"" + call + "\")"; }

// The screen on show, one line a control, indented by depth: kind and id, then what the host draws
// and calls. A button lists its up, down and disable pictures, and its over or hit picture only where
// that is not the up picture.
std::vector<std::string> describe(const bowline::screen::Tree& tree) {
  using bowline::screen::Kind;
  // The format below is what the tree test compares line by line, so any change of a separator or
  // of the order of parts means changing the expected lists with it.
  std::vector<std::string> lines;
  tree.for_each([&](bowline::screen::Control& c, int depth) {
    // Two spaces for each level of depth; the top control has depth 0 and starts at the margin.
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + bowline::screen::kind_name(c.kind) + " " + c.id;
    if (c.kind == Kind::Image) line += " " + c.sprite;
    // A button without a picture set, such as the location root or button_tutorial_panel_image,
    // prints no picture names and goes straight on to its text or handler.
    if (c.kind == Kind::Button && c.sprites) {
      const auto& s = *c.sprites;
      line += " " + s.up + " " + s.down + " " + s.disable;
      if (s.over != s.up) line += " over=" + s.over;
      if (s.hit != s.up) line += " hit=" + s.hit;
    }
    // A label prints its font and text even when the text is empty, which gives fontStandart ''.
    // Another control does so only if it has a font, as button_continue does.
    if (c.kind == Kind::Label || !c.font.empty()) {
      line += " " + c.font + " '" + c.text + "'";
      if (!c.alignment.empty()) line += " " + c.alignment;
      if (!c.alignment_vert.empty()) line += " " + c.alignment_vert;
    }
    if (!c.on_click.empty()) line += " -> " + c.on_click;
    // A control with a handler but no sound ends after the handler name, which is how the lists
    // tell button_sound_off from button_sound_on.
    if (!c.on_click_snd.empty()) line += " " + c.on_click_snd;
    // Events that show the control are marked with a plus and those that hide it with a minus, in
    // declared order.
    for (const auto& e : c.show_events) line += " +" + e;
    for (const auto& e : c.hide_events) line += " -" + e;
    lines.push_back(line);
  });
  return lines;
}

// Drives the location scripts through the host and reads the outcome back from the journal, the
// controls and the Lua globals. A test calls enter() itself before anything else, then acts by
// tap, key, event or Lua call. The order checks search the journal from its start, so a test
// clears it before the action it wants to judge when earlier steps could have left the same
// entries.
class LocationTest : public HostFixture {
 protected:
  // A fresh host in the fixture level (Level00) at play position `position`, journal cleared.
  void enter(int position = 1, StartOptions options = {}) {
    // Lets a test call enter() once for each case of a loop: globals, dialogs and button states of
    // the case before are gone with the old host.
    host_.reset();
    // Replaces any extra_root the caller set. The options are a copy, so the caller's own object
    // stays as it was.
    options.extra_root = kFixtures + "/location";
    start(options);
    // The stubs assign into the Lua table `host`, so they can go in only after start() has made
    // it.
    lua(kServiceStubs);
    // A failed assertion returns from enter() alone, leaving the position unset and the journal
    // uncleared, while the calling test goes on unless it checks for fatal failures. The logged
    // text is there to explain the follow-up errors.
    ASSERT_TRUE(fade("levels/Level00", "Level00")) << log_text();
    // Set after the level is loaded, and independent of it: the screen is Level00 in each case,
    // while the next-level step works from this number.
    lua("current_level = " + std::to_string(position));
    // Start-up and level entry write entries too; without this they would count as results of the
    // test's action.
    clear_journal();
  }

  // Gives the first match, or -1 if there is none. Later duplicates are not seen, which matters to
  // expect_in_order.
  int journal_index(const std::string& entry) {
    for (size_t i = 0; i < journal().size(); ++i) {
      if (journal()[i] == entry) return static_cast<int>(i);
    }
    return -1;
  }

  // Every entry of `entries` stands in the journal, in this order.
  void expect_in_order(const std::vector<std::string>& entries) {
    // Starting at -1 with a strict comparison makes one check cover both faults: a missing entry
    // has index -1 and cannot exceed it. With positions 2, missing, 5 the second fails, resets the
    // mark to -1, and the third passes. Listing the same entry twice fails, since both find the
    // same index.
    int last = -1;
    for (const auto& e : entries) {
      const int at = journal_index(e);
      EXPECT_GT(at, last) << e << " missing or out of order";
      last = at;
    }
  }

  bool any_fade() {
    for (const auto& e : journal()) {
      // With start position 0, rfind can match only at the very beginning, so this is a prefix
      // test. A service entry that mentions a fade begins with log( and is not counted.
      if (e.rfind("fade(", 0) == 0) return true;
    }
    return false;
  }

  void expect_all_shown(const std::vector<std::string>& ids, bool want) {
    for (const auto& id : ids) EXPECT_EQ(shown(id), want) << id;
  }

  // The result stars by their own flags: the dialog that holds them may be closed.
  void expect_stars(bool want) {
    for (const auto& id : kStars) EXPECT_EQ(control(id).self_shown(), want) << id;
  }

  // The running form: no container open, game controls shown.
  void expect_running() {
    for (const char* id : {"dialog_pause", "dialog_level_status", "dialod_comics_frame", "dialod_achieve_panel",
                           "dialod_commente_panel"}) {
      EXPECT_FALSE(open(id)) << id;
    }
    expect_all_shown(kGameControls, true);
    EXPECT_TRUE(shown("image_time_level"));
    EXPECT_FALSE(paused());
  }

  // Both globals are set before the call because show_lost_dialog takes its choice from them.
  // Reason 1 with offer 1 brings up the extra-arrows button; the other combinations tested show
  // the disabled next-level button.
  void lose(int reason, int offer) {
    lua("REASON_OF_LOSE = " + std::to_string(reason) + "; ARROWS_CAN_BE_SHOWN = " + std::to_string(offer) +
        "; show_lost_dialog()");
  }
};

TEST_F(LocationTest, HudKeepsToTheDeviceCornersAndTheStage) {
  struct Case {
    double w, h;
  };
  // No margin, side margins alone, then both, so that a mix-up of the horizontal and vertical
  // offsets shows.
  for (const Case c : {Case{0, 0}, Case{80, 0}, Case{80, 40}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    StartOptions options;
    options.margin_w = c.w;
    options.margin_h = c.h;
    enter(1, options);
    // The root covers the whole device, with the stage's origin kept at 0,0: a side margin of 80
    // gives x = -80 and width 640 + 160 = 800.
    const auto root = rect("hidden screen button");
    EXPECT_DOUBLE_EQ(root.x, -c.w);
    EXPECT_DOUBLE_EQ(root.y, -c.h);
    EXPECT_DOUBLE_EQ(root.w, 640 + 2 * c.w);
    EXPECT_DOUBLE_EQ(root.h, 480 + 2 * c.h);
    // 6 px in from the device's edges: with 80 of margin, -74 and 624 on the stage.
    EXPECT_DOUBLE_EQ(rect("button_pause").x, 6 - c.w);
    EXPECT_DOUBLE_EQ(rect("button_pause").y, 6 - c.h);
    // The left edge moves with the right margin and the next check fixes the right edge, so the
    // two together hold the width at 90: with 80 of margin, 624 to 714.
    EXPECT_DOUBLE_EQ(rect("button_restart").x, 544 + c.w);
    EXPECT_DOUBLE_EQ(rect("button_restart").x + rect("button_restart").w, 640 + c.w - 6);
    // The counters are tied to the stage and not to the device edge, so this stays 105 for each
    // margin while the corner buttons move outwards.
    EXPECT_DOUBLE_EQ(rect("image_icons_scorre").x, 105);
    EXPECT_LT(rect("image_icons_scorre").x, rect("image_icons_arrow").x);
    EXPECT_LT(rect("image_icons_arrow").x, rect("image_time_level").x);
    EXPECT_GT(rect("label_icons_scorre").x, rect("image_icons_scorre").x);
    // The dialogs stand on the stage; their corner buttons where the HUD's stand.
    EXPECT_DOUBLE_EQ(rect("dialog_pause").x, 0);
    EXPECT_DOUBLE_EQ(rect("dialog_level_status").x, 0);
    // The grey backdrop starts 160 left of the stage whatever the margin, which reaches past the
    // widest margin used here, 80.
    EXPECT_DOUBLE_EQ(rect("image_Gray_backgrounds_pause_spr").x, -160);
    EXPECT_DOUBLE_EQ(rect("button_dialog_pause_close").x, rect("button_pause").x);
    EXPECT_DOUBLE_EQ(rect("button_commente_close").x, rect("button_restart").x);
    EXPECT_DOUBLE_EQ(rect("dialod_achieve_panel").x, 0);
    // The comics frame follows the device's left edge, unlike the achievement panel, which stays
    // at the stage's 0.
    EXPECT_DOUBLE_EQ(rect("dialod_comics_frame").x, -c.w);
    // The two buttons share one place, so the dialog must show at most one of them; the win and
    // loss tests check that.
    EXPECT_DOUBLE_EQ(rect(kAddArrows).x, rect(kNext).x);
  }
}

TEST_F(LocationTest, DeclarationsTheHostReads) {
  enter();
  const auto& root = control("hidden screen button");
  // The fallback of -1 turns a missing id into an ordinary failed comparison, where reading an
  // empty optional would throw.
  EXPECT_EQ(root.id_in_cpp.value_or(-1), 10);
  EXPECT_FALSE(root.sprites.has_value());
  EXPECT_TRUE(root.on_click.empty());
  ASSERT_FALSE(root.children.empty());
  // The tree is listed in drawing order, so as first child post1 is drawn before the HUD and the
  // dialogs.
  EXPECT_EQ(root.children.front()->id, "post1");
  EXPECT_EQ(control("image_Gray_backgrounds_pause_spr").id_in_cpp.value_or(-1), 956);
  // Every button clicks but the pause dialog's sound-off; only the next-level button has a disable picture.
  host().screen()->for_each([&](bowline::screen::Control& c, int) {
    // Returning from the lambda only skips this control. The root is a button too, but has no
    // picture set and would fail the assertion below, so it is left out by address.
    if (c.kind != bowline::screen::Kind::Button || &c == &root) return;
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.on_click_snd, c.id == "button_sound_off" ? "" : "click");
    // Guards the dereferences that follow. On failure it leaves the lambda for this one control,
    // and the walk goes on to the next.
    ASSERT_TRUE(c.sprites.has_value());
    EXPECT_EQ(c.sprites->over, c.sprites->up);
    EXPECT_EQ(c.sprites->hit, c.sprites->up);
    // "nill" is a picture name written out as text, not an empty value, so it is compared like any
    // other name.
    EXPECT_EQ(c.sprites->disable, c.id == kNext ? "button_play_off_spr" : "nill");
  });
  EXPECT_EQ(control("button_pause").sprites->down, "button_pause_pressed_spr");
  EXPECT_EQ(control("button_dialog_level_status_replay").sprites->down, "button_back_yellow_spr");
  // Spelled "centre" here while other labels have "center"; the comparison is on the exact text,
  // so the two are not interchangeable.
  EXPECT_EQ(control("label_commente").alignment, "centre");
  EXPECT_EQ(control("label_commente").text, "RateIt");
  EXPECT_EQ(control("label_comics_frame").font, "fontComics");
  const auto& comics = control("dialod_comics_frame");
  EXPECT_EQ(comics.show_events, std::vector<std::string>{"dialog_comics_frame_open"});
  EXPECT_EQ(comics.hide_events, std::vector<std::string>{"dialog_comics_frame_close"});
  EXPECT_EQ(control("dialod_achieve_panel").show_events, std::vector<std::string>{"dialod_achieve_panel_open"});
  expect_running();
}

// Every control of the three screens of this area, in drawing order, with its pictures, texts and handlers.
TEST_F(LocationTest, TreesInDrawingOrderWithPicturesTextsAndHandlers) {
  // One string per line of describe(). Where an entry wraps, the second literal follows without a
  // comma and the compiler joins them; a comma there would split the entry in two and shift the
  // rest.
  const std::vector<std::string> location = {
      "button hidden screen button",
      "  post_render post1",
      "  button button_pause button_pause_spr button_pause_pressed_spr nill -> pause_button_pressed click",
      "  button button_restart button_back_blue_spr button_back_blue_pressed_spr nill -> restart_button_pressed click",
      "  image image_icons_scorre icons_scorre_spr",
      "  label label_icons_scorre fontStandart '' left up",
      "  image image_icons_arrow icons_arrow_spr",
      "  label label_icons_arrow fontStandart '' left up",
      "  image image_time_level icons_time_spr",
      "  label label_time_level fontStandart '' left up",
      "  dialog dialog_pause +dialog_pause_open -dialog_pause_close",
      "    image image_Gray_backgrounds_pause_spr Gray_backgrounds_spr",
      "    button button_dialog_pause_close button_close_spr button_close_pressed_spr nill"
      " -> button_dialog_pause_close_pressed click",
      "    button button_sound_off button_small_song_off_spr button_small_song_off_pressed_spr nill"
      " -> button_dialog_pause_sound_pressed",
      "    button button_sound_on button_small_song_on_spr button_small_song_on_pressed_spr nill"
      " -> button_dialog_pause_sound_pressed click",
      "    button button_dialog_pause_replay button_small_back_yellow_spr button_small_back_yellow_pressed_spr nill"
      " -> button_dialog_pause_replay_pressed click",
      "    button button_dialog_pause_menu button_small_menu_yellow_spr button_small_menu_yellow_pressed_spr nill"
      " -> button_dialog_pause_menu_pressed click",
      "  dialog dialog_level_status +dialog_level_status_open -dialog_level_status_close",
      "    image image_Gray_backgrounds_level_starus_spr Gray_backgrounds_spr",
      "    label label_dialog_level_status_infor fontStandart ''",
      "    label label_dialog_level_status_add_arrows fontStandart '' center",
      "    image image_dialog_level_status_arrows_left lev_comp_arrow_spr",
      "    label label_dialog_level_status_arrows_left fontStandart '' left",
      "    image image_dialog_level_status_global_scores lev_comp_stars_spr",
      "    label label_dialog_level_status_global_scores fontStandart '' left",
      "    image image_dialog_level_status_local_scores lev_comp_big_star_spr",
      "    label label_dialog_level_status_local_scores fontStandart '' left",
      "    image three_start_1 Three_stars_1_spr",
      "    image three_start_2 Three_stars_2_spr",
      "    image three_start_3 Three_stars_3_spr",
      "    button button_dialog_level_status_menu button_menu_yellow_spr button_menu_yellow_pressed_spr nill"
      " -> button_dialog_level_status_menu_pressed click",
      "    button button_dialog_level_status_replay button_back_yellow_spr button_back_yellow_spr nill"
      " -> button_dialog_level_status_replay_pressed click",
      "    button button_dialog_level_status_next_level button_play_on_spr button_play_on_pressed_spr"
      " button_play_off_spr -> button_dialog_level_status_next_level_pressed click",
      "    button button_dialog_level_status_add_arrows button_rewarded_video_arrows_spr"
      " button_rewarded_video_arrows_pressed_spr nill -> button_dialog_level_status_add_arrows_pressed click",
      "  hint_ex dialod_comics_frame +dialog_comics_frame_open -dialog_comics_frame_close",
      "    image image_comics_frame Comics_panel_spr",
      "    label label_comics_frame fontComics '' center middle",
      "  hint_ex dialod_achieve_panel +dialod_achieve_panel_open -dialod_achieve_panel_close",
      "    image image_achieve_panel Panel_tutorial_spr",
      "    image image_achieve_frame Grifoubiyca_spr",
      "    label label_achieve_frame fontStandart '' left up",
      "  hint_ex dialod_commente_panel +dialod_commente_panel_open -dialod_commente_panel_close",
      "    image image_Gray_backgrounds_commente Gray_backgrounds_spr",
      "    button button_commente_close button_close_spr button_close_pressed_spr nill"
      " -> button_dialog_commente_close_pressed click",
      "    button btn_rate_me button_yes_profile_spr button_yes_profile_pressed_spr nill -> btn_rate_me_pressed click",
      "    label label_commente fontStandart 'RateIt' centre",
  };
  // None of these buttons ends in a click sound, which the overlay test relies on when it expects
  // silence. The panel button has no pictures, so its handler follows the id directly.
  const std::vector<std::string> tutorial = {
      "hint_ex dialog_tutorial +dialod_tutorial_open -dialod_tutorial_close",
      "  image dialog_tutorial_panel_image Panel_tutorial_spr",
      "    button button_tutorial_panel_image -> button_hide",
      "    label dialog_tutorial_panel_label fontStandart '' center",
      "  image arrow_left_down_tutorial Arrows_left_down_tutorial_spr",
      "  image arrow_right_down_tutorial Arrows_right_down_tutorial_spr",
      "  image arrow_left_up_tutorial Arrows_left_up_tutorial_spr",
      "  image arrow_right_up_tutorial Arrows_right_up_tutorial_spr",
      "  button button_close_tutorial blue_scroll_level_spr blue_scroll_level_pressed_spr nill -> all_hide",
  };
  // The wide caption button: its plain picture up and over, the pressed one down and hit.
  const std::vector<std::string> ad_break = {
      "image background GiantSky_spr",
      "image left_tree tree_7_spr",
      "image right_tree tree_5_spr",
      "image flower1 flower_0_spr",
      "image flower2 flower_4_spr",
      "button button_continue button_wide_spr button_wide_pressed_spr button_wide_disabled_spr"
      " hit=button_wide_pressed_spr fontStandart 'TapToContinue' center -> continue_button_pressed click",
  };
  // The three screens are read one after another in the same host. Each describe() has to come
  // before the next fade, because host().screen() is whatever screen is on show.
  enter();
  EXPECT_EQ(describe(*host().screen()), location);
  ASSERT_TRUE(fade("scripts/tutorial_overlay_test", "g_tutorial_overlay_test_screen")) << log_text();
  EXPECT_EQ(describe(*host().screen()), tutorial);
  ASSERT_TRUE(fade("scripts/screen_lockscreen", "g_lockscreen_screen")) << log_text();
  EXPECT_EQ(describe(*host().screen()), ad_break);
}

TEST_F(LocationTest, PauseButtonPausesAndCloseButtonResumes) {
  enter();
  // Opens the comics frame first, so that the pause has something to close and the check below is
  // not met by a frame that was never open.
  fire("dialog_comics_frame_open");
  ASSERT_TRUE(open("dialod_comics_frame"));
  ASSERT_TRUE(tap("button_pause"));
  EXPECT_TRUE(open("dialog_pause"));
  EXPECT_FALSE(open("dialod_comics_frame"));
  expect_all_shown(kGameControls, false);
  EXPECT_TRUE(shown("image_time_level"));
  EXPECT_TRUE(paused());
  // The dialog opens before the frame closes and the controls hide; pausing comes after that, and
  // the refresh last.
  expect_in_order({"fire_event(\"dialog_pause_open\", \"\")", "fire_event(\"dialog_comics_frame_close\", \"\")",
                   "control_set_visible(\"button_restart\", false)", "set_paused(true)", "refresh_screen()"});
  EXPECT_FALSE(tap("button_restart"));  // hidden under the dialog

  clear_journal();
  ASSERT_TRUE(tap("button_dialog_pause_close"));
  expect_running();
  expect_in_order({"fire_event(\"dialog_pause_close\", \"\")", "control_set_visible(\"button_pause\", true)",
                   "set_paused(false)"});
  // One click for each tap that landed, the first of them made before the journal was cleared, so
  // this list outlives clear_journal(). The refused tap on the hidden restart button adds none.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(LocationTest, SoundPairPassesThePressedIdAndRefreshes) {
  for (const char* id : {"button_sound_off", "button_sound_on"}) {
    SCOPED_TRACE(id);
    enter();
    ASSERT_TRUE(tap("button_pause"));
    clear_journal();
    // Both buttons share this handler, and the id it is given is what set_sound_on receives.
    // Calling it directly reaches either id, whichever of the two is drawn on top.
    lua(std::string("button_dialog_pause_sound_pressed('") + id + "', true)");
    expect_in_order({service(std::string("set_sound_on(") + id + ")"), "refresh_screen()"});
    EXPECT_TRUE(open("dialog_pause"));
    EXPECT_TRUE(paused());
  }
}

TEST_F(LocationTest, ReplayRoutesRestartTheLevelAsEntered) {
  struct Case {
    const char* setup;
    const char* button;
  };
  // The setup is Lua run before the tap. The two losses leave the next-level button in different
  // states, kInvisible with the offer and kDisable without it, and the restart has to undo both.
  const Case cases[] = {
      {"", "button_restart"},
      {"pause_button_pressed('button_pause', true)", "button_dialog_pause_replay"},
      {"REASON_OF_LOSE = 1; ARROWS_CAN_BE_SHOWN = 1; show_lost_dialog()", "button_dialog_level_status_replay"},
      {"REASON_OF_LOSE = 2; ARROWS_CAN_BE_SHOWN = 0; show_lost_dialog()", "button_dialog_level_status_replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    enter();
    lua(c.setup);
    clear_journal();
    ASSERT_TRUE(tap(c.button));
    EXPECT_TRUE(journal_has("restart_level()"));
    EXPECT_FALSE(journal_has("set_paused(false)"));  // the restart itself resumes
    EXPECT_EQ(screen(), "Level00");
    expect_running();
    EXPECT_EQ(state(kNext), kUp);
    // A loss hides the stars, so showing them again is part of the restart; after the HUD and
    // pause routes they were never hidden.
    expect_stars(true);
  }
}

TEST_F(LocationTest, BackAndMenuKeysPauseResumeAndLeaveAnEndedLevel) {
  for (const bool back_key : {true, false}) {
    SCOPED_TRACE(back_key ? "back" : "menu");
    enter(4);
    auto key = [&] { back_key ? back() : menu(); };
    // The hint panels do not change what the keys do.
    lua("toggle_achievements_dialog(true)");
    fire("dialod_commente_panel_open");
    // The same key opens the pause dialog and, pressed again, closes it: with both hint panels
    // open the level still counts as running.
    key();
    EXPECT_TRUE(open("dialog_pause"));
    EXPECT_TRUE(paused());
    key();
    EXPECT_FALSE(open("dialog_pause"));
    EXPECT_FALSE(paused());
    EXPECT_FALSE(any_fade());
    EXPECT_TRUE(sounds().empty());  // imitated taps make no sound

    // With the status dialog open the same key leaves for the level choice instead of pausing. The
    // position stays 4: leaving after a win does not advance it.
    lua("show_win_dialog()");
    key();
    EXPECT_TRUE(journal_has(kLevelChoice));
    EXPECT_EQ(global("current_level"), "4");
  }
}

TEST_F(LocationTest, PauseInTrayPausesOnlyARunningOrPausedLevel) {
  enter();
  lua("pause_in_tray()");
  EXPECT_TRUE(open("dialog_pause"));
  EXPECT_TRUE(paused());
  // A second call keeps the level paused. Unlike the keys this does not toggle, so sending the app
  // to the background twice cannot resume the game.
  lua("pause_in_tray()");
  EXPECT_TRUE(open("dialog_pause"));
  EXPECT_TRUE(paused());

  enter();
  lua("show_win_dialog()");
  clear_journal();
  lua("pause_in_tray()");
  // The whole journal is compared: on an ended level the function asks whether the status dialog
  // is visible and then performs no further journalled operation.
  EXPECT_EQ(journal(), std::vector<std::string>{"control_get_visible(\"dialog_level_status\")"});
  EXPECT_FALSE(open("dialog_pause"));
  EXPECT_FALSE(paused());
}

TEST_F(LocationTest, WinOpensTheStatusDialogAndCountsTheLevel) {
  StartOptions options;
  // Starts from 3 so that the expected 4 shows an increment and not a value set to 1.
  options.ads.completed_levels = 3;
  enter(1, options);
  fire("dialog_comics_frame_open");
  clear_journal();
  lua("show_win_dialog()");
  EXPECT_EQ(global("ADS_COMPLETED_LEVELS"), "4");
  expect_in_order({"fire_event(\"dialog_comics_frame_close\", \"\")", "control_set_visible(\"button_restart\", false)",
                   "fire_event(\"dialog_level_status_open\", \"\")"});
  // A win hides the controls but does not pause, whereas a loss ends with set_paused(true).
  EXPECT_FALSE(journal_has("set_paused(true)"));
  EXPECT_TRUE(open("dialog_level_status"));
  EXPECT_FALSE(open("dialod_comics_frame"));
  expect_all_shown(kGameControls, false);
  EXPECT_TRUE(shown("image_time_level"));
  EXPECT_FALSE(paused());
  EXPECT_EQ(state(kNext), kUp);
  EXPECT_TRUE(shown(kNext));
  EXPECT_FALSE(shown(kAddArrows));
  EXPECT_EQ(state(kAddArrows), kInvisible);
  expect_stars(true);
}

TEST_F(LocationTest, LossShowsTheOfferOnlyForReasonOneWithArrowsOnOffer) {
  struct Case {
    int reason, offer;
    bool offered;
  };
  // The three refusals cover the offer missing, another reason with the offer present, and neither
  // condition met.
  for (const Case c : {Case{1, 1, true}, Case{1, 0, false}, Case{2, 1, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.reason) + "/" + std::to_string(c.offer));
    enter(3);
    lose(c.reason, c.offer);
    // The comics frame's close event is fired even though no test step opened the frame. The state
    // number depends on the case: 4 with the offer, 3 without it.
    expect_in_order({"fire_event(\"dialog_comics_frame_close\", \"\")", "control_set_visible(\"button_restart\", false)",
                     "fire_event(\"dialog_level_status_open\", \"\")", "control_set_visible(\"three_start_3\", false)",
                     "button_set_state(\"" + std::string(kNext) + "\", " + std::to_string(c.offered ? kInvisible : kDisable) + ")",
                     "set_paused(true)"});
    EXPECT_TRUE(open("dialog_level_status"));
    EXPECT_TRUE(paused());
    expect_all_shown(kGameControls, false);
    expect_stars(false);
    EXPECT_EQ(state(kNext), c.offered ? kInvisible : kDisable);
    EXPECT_EQ(state(kAddArrows), c.offered ? kUp : kInvisible);
    EXPECT_EQ(shown(kAddArrows), c.offered);
    // Disabled and invisible differ here: kDisable keeps the button on screen but refuses taps,
    // while kInvisible takes it away to free the place for the offer.
    EXPECT_EQ(shown(kNext), !c.offered);  // the disabled one shows its "off" picture
    if (!c.offered) {
      EXPECT_EQ(sprite(kNext), "button_play_off_spr");
    }
    // A disabled next-level button takes no tap: no next-level step after a loss.
    clear_journal();
    EXPECT_FALSE(tap(kNext));
    EXPECT_FALSE(any_fade());
    EXPECT_EQ(global("current_level"), "3");
  }
}

TEST_F(LocationTest, ExtraArrowsAskTheVideoUnlessTheAdKitIsOpenThenReturnToGame) {
  enter(7);
  lose(1, 1);
  // The three answers come in the order true, nil, false, so the request is checked to be absent
  // twice before the one tap that may send it.
  lua("sdk_window_open = true");
  clear_journal();
  ASSERT_TRUE(tap(kAddArrows));
  EXPECT_FALSE(journal_has(service("add_additional_arrows(7)")));
  // A script testing with `not` would treat nil like false and send the request here; this step
  // holds it to a comparison with false itself.
  lua("sdk_window_open = nil");  // any answer but false does nothing
  ASSERT_TRUE(tap(kAddArrows));
  EXPECT_FALSE(journal_has(service("add_additional_arrows(7)")));
  lua("sdk_window_open = false");
  ASSERT_TRUE(tap(kAddArrows));
  EXPECT_TRUE(journal_has(service("add_additional_arrows(7)")));
  // Asking for the video changes nothing on screen. The dialog closes only when return_to_game()
  // is called.
  EXPECT_TRUE(open("dialog_level_status"));

  // The host grants the arrows and hands the level back.
  fire("dialog_comics_frame_open");
  clear_journal();
  lua("return_to_game()");
  EXPECT_FALSE(open("dialog_level_status"));
  EXPECT_FALSE(open("dialod_comics_frame"));
  expect_all_shown(kGameControls, true);
  expect_stars(true);
  EXPECT_EQ(state(kNext), kUp);
  EXPECT_EQ(state(kAddArrows), kInvisible);
  // Both the state and the visible flag are checked, since the script has to put back the two of
  // them for the button to be gone.
  EXPECT_FALSE(control(kAddArrows).visible);
  EXPECT_FALSE(journal_has("set_paused(false)"));
  EXPECT_TRUE(paused());  // until the host lets it run
  expect_in_order({"fire_event(\"dialog_comics_frame_close\", \"\")", "control_set_visible(\"three_start_3\", true)",
                   "fire_event(\"dialog_level_status_close\", \"\")",
                   "button_set_state(\"button_dialog_level_status_next_level\", 0)"});
}

TEST_F(LocationTest, StatusMenuButtonKeepsThePlayPosition) {
  // Menu leaves an ended level here and a paused one below; in both the stored position stays, so
  // a won level is not advanced by going to the menu.
  enter(20);
  lua("show_win_dialog()");
  ASSERT_TRUE(tap("button_dialog_level_status_menu"));
  EXPECT_TRUE(journal_has(kLevelChoice));
  EXPECT_EQ(global("current_level"), "20");

  enter(9);
  ASSERT_TRUE(tap("button_pause"));
  ASSERT_TRUE(tap("button_dialog_pause_menu"));
  EXPECT_TRUE(journal_has(kLevelChoice));
  EXPECT_EQ(global("current_level"), "9");
}

TEST_F(LocationTest, NextLevelStepSkipsBonusPositionsAndWrapsAtTheLast) {
  struct Case {
    int from, to;
    std::string digits;  // the level file started; "" for the level choice
  };
  // Position and level file are separate numbers: winning at 1 stores position 2 and starts
  // Level37. A step that would land on a bonus position goes one further, so 11 leads to 13 and 89
  // to 91, while a win on a bonus position keeps the position and opens the level choice.
  const Case cases[] = {
      {1, 2, "37"},
      {5, 7, "28"},  // position 6 is a bonus position
      {11, 13, "46"},
      {6, 6, ""},    // from a bonus position back to the choice
      {35, 37, "12"},  // over bonus position 36
      {47, 49, "49"},  // over bonus position 48
      {48, 48, ""},
      {52, 53, "54"},
      {53, 55, "55"},  // over bonus position 54
      {89, 91, "91"},
      {93, 94, "52"},
      {94, 1, ""},   // the last: back to position 1, without starting it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    enter(c.from);
    // Marker values no level uses, so that a step which leaves the pending level alone can be told
    // from one that writes it.
    lua("levelPathAfterLock = 'before'; levelTableAfterLock = 'before'");
    lua("show_win_dialog()");
    ASSERT_TRUE(tap(kNext));
    EXPECT_TRUE(journal_has(c.digits.empty() ? std::string(kLevelChoice) : fade_to_level(c.digits)));
    EXPECT_EQ(global("current_level"), std::to_string(c.to));
    // Only a step into a level sets the pending level.
    EXPECT_EQ(global("levelPathAfterLock"), c.digits.empty() ? "before" : "levels/Level" + c.digits);
    EXPECT_EQ(global("levelTableAfterLock"), c.digits.empty() ? "before" : "Level" + c.digits);
  }
}

TEST_F(LocationTest, InterstitialRuleOneTakesTheBreakFromPositionThreeOn) {
  struct Case {
    const char* name;
    int from;
    bool needed;
    int can_be_shown, shown_count;
    bool ad_break;
  };
  // "2 to 3" is the base case that takes the break. The last three each change one option of it,
  // so each condition is shown to block alone; "5 to 7" has 2 of 3 interstitials used and still
  // takes one.
  const Case cases[] = {
      {"1 to 2", 1, true, 1, 0, false},
      {"2 to 3", 2, true, 1, 0, true},
      {"5 to 7", 5, true, 1, 2, true},
      {"ads not needed", 2, false, 1, 0, false},
      {"not allowed now", 2, true, 0, 0, false},
      {"all interstitials shown", 2, true, 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOptions options;
    options.ads.type = 1;
    options.ads.needed = c.needed;
    options.ads.can_be_shown = c.can_be_shown;
    options.ads.interstitial_count = 3;
    options.ads.shown_count = c.shown_count;
    enter(c.from, options);
    lua("show_win_dialog()");
    ASSERT_TRUE(tap(kNext));
    EXPECT_EQ(journal_has(kAdBreak), c.ad_break);
    EXPECT_EQ(screen() == "g_lockscreen_screen", c.ad_break);
    // Taking the break spends the permission, which drops from 1 to 0; without a break the
    // starting value is untouched.
    EXPECT_EQ(global("ADS_CAN_BE_SHOWN"), c.ad_break ? "0" : std::to_string(c.can_be_shown));
    // The ad kit counts the interstitial it lays over the ad break.
    EXPECT_EQ(global("current_interstitial_showed_count"), std::to_string(c.shown_count + (c.ad_break ? 1 : 0)));
  }
}

TEST_F(LocationTest, InterstitialRuleTwoCountsEveryWonLevel) {
  StartOptions options;
  options.ads.type = 2;
  options.ads.needed = true;
  // The break is due once three wins are counted. The first two wins give 2, which is below it,
  // and the third gives 3.
  options.ads.no_ads_levels = 3;
  options.ads.interstitial_count = 5;
  enter(1, options);
  // Two won levels that end in a replay and in the level choice count as well.
  lua("show_win_dialog()");
  ASSERT_TRUE(tap("button_dialog_level_status_replay"));
  lua("show_win_dialog()");
  EXPECT_EQ(global("ADS_COMPLETED_LEVELS"), "2");
  ASSERT_TRUE(tap(kNext));
  EXPECT_FALSE(journal_has(kAdBreak));
  // A step without a break leaves the count standing; it goes back to 0 only when the break is
  // taken.
  EXPECT_EQ(global("ADS_COMPLETED_LEVELS"), "2");

  // The tap above has moved on to another level file, so the fixture level is loaded again. The
  // host is the same, and the count of 2 carries over in its globals.
  ASSERT_TRUE(fade("levels/Level00", "Level00"));
  // Position 2 makes the coming step lead to 3, whose file is Level38; that is the pending level
  // checked after the break.
  lua("current_level = 2; show_win_dialog()");
  clear_journal();
  ASSERT_TRUE(tap(kNext));
  EXPECT_TRUE(journal_has(kAdBreak));
  EXPECT_EQ(global("ADS_COMPLETED_LEVELS"), "0");
  EXPECT_EQ(global("levelPathAfterLock"), "levels/Level38");
  EXPECT_EQ(global("current_level"), "3");
}

TEST_F(LocationTest, OtherAdTypesNeverTakeTheBreak) {
  // Types 1 and 2 have their own rules in the two tests above. The position and options used here
  // allow a break under rule one, so the type alone holds it back.
  for (const int type : {0, 3}) {
    SCOPED_TRACE(type);
    StartOptions options;
    // The values are given by position and follow the field order of the ads struct, so a field
    // added or moved there shifts what these numbers mean.
    options.ads = {type, true, 1, 10, 1, 5, 0};
    enter(2, options);
    lua("show_win_dialog()");
    ASSERT_TRUE(tap(kNext));
    EXPECT_TRUE(journal_has(fade_to_level("38")));
    EXPECT_FALSE(journal_has(kAdBreak));
  }
}

TEST_F(LocationTest, AdBreakStartsThePendingLevelAndIgnoresTheKeys) {
  StartOptions options;
  options.ads = {1, true, 1, 0, 0, 3, 0};
  enter(4, options);  // the step from 4 goes on to 5, level file 07
  lua("show_win_dialog()");
  ASSERT_TRUE(tap(kNext));
  // Fatal on purpose of order: the checks below look up controls that exist on the ad-break screen
  // and not on the level.
  ASSERT_EQ(screen(), "g_lockscreen_screen") << log_text();
  EXPECT_DOUBLE_EQ(rect("background").x, -160);
  EXPECT_EQ(control("button_continue").text, "TapToContinue");

  clear_journal();
  // Unlike on a level, neither key pauses or leaves: the continue button is the way on to the
  // pending level.
  back();
  menu();
  EXPECT_FALSE(any_fade());
  EXPECT_EQ(screen(), "g_lockscreen_screen");

  lua("button_continue_enable(false)");
  EXPECT_EQ(state("button_continue"), kDisable);
  EXPECT_FALSE(tap("button_continue"));
  lua("button_continue_text('Something else')");
  EXPECT_EQ(control("button_continue").text, "TapToContinue");  // the declared key stays
  lua("button_continue_enable(true)");
  EXPECT_EQ(state("button_continue"), kUp);
  // The button fades to the level stored by the next-level step. The position was 4 and its step
  // goes to 5, file Level07.
  ASSERT_TRUE(tap("button_continue"));
  EXPECT_TRUE(journal_has(fade_to_level("07")));
  EXPECT_EQ(global("current_level"), "5");
}

TEST_F(LocationTest, RateItCloseGoesStraightToTheNextPosition) {
  struct Case {
    int from, to;
    std::string fade;
    bool not_needed;
  };
  // Closing the panel adds exactly one and does not skip bonus positions: from 35 it enters 36,
  // file Level35, where the next-level step would go to 37. After 94 it returns to 1 and opens the
  // level choice.
  const Case cases[] = {
      {35, 36, fade_to_level("35"), true},  // a bonus position, entered directly
      {5, 6, fade_to_level("05"), false},
      {2, 3, fade_to_level("38"), false},
      {94, 1, kLevelChoice, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    StartOptions options;
    options.ads = {1, true, 1, 0, 0, 3, 0};  // the ad break would come on the next-level step
    enter(c.from, options);
    lua("levelPathAfterLock = 'before'");
    lua("show_win_dialog()");
    fire("dialod_commente_panel_open");
    ASSERT_TRUE(tap("button_commente_close"));
    EXPECT_TRUE(journal_has(c.fade));
    EXPECT_FALSE(journal_has(kAdBreak));
    EXPECT_EQ(journal_has(service("set_rateit_not_needed()")), c.not_needed);
    EXPECT_EQ(global("current_level"), std::to_string(c.to));
    // The level is started directly, so the pending level that the ad break would read is left as
    // it was.
    EXPECT_EQ(global("levelPathAfterLock"), "before");
  }
}

TEST_F(LocationTest, RateButtonOpensTheRatingPageAndGoesBackToTheStatusDialog) {
  enter(10);
  lua("show_win_dialog()");
  // The status dialog is closed by hand before the panel opens, so finding it open at the end
  // proves that the rate button reopened it.
  fire("dialog_level_status_close");
  fire("dialod_commente_panel_open");
  clear_journal();
  ASSERT_TRUE(tap("btn_rate_me"));
  // The argument logged is the text url_rateme itself: the script hands over a name and not an
  // address.
  expect_in_order({service("open_browser(url_rateme)"), service("set_rateit_not_needed()"),
                   "fire_event(\"dialod_commente_panel_close\", \"\")",
                   "fire_event(\"dialog_level_status_open\", \"\")"});
  EXPECT_FALSE(open("dialod_commente_panel"));
  EXPECT_TRUE(open("dialog_level_status"));
  EXPECT_FALSE(any_fade());
  // Rating does not move the player on; that still takes the next-level button of the reopened
  // dialog.
  EXPECT_EQ(global("current_level"), "10");
}

TEST_F(LocationTest, SmartBannerCloseEndsInTheStatusDialog) {
  enter();
  fire("dialog_comics_frame_open");
  // The location tree holds no control with this id, so the handler is called by name with the
  // arguments a press would bring.
  lua("button_iAdSmartBanner_close_pressed('button_iAdSmartBanner_close', true)");
  EXPECT_TRUE(open("dialog_level_status"));
  EXPECT_FALSE(open("dialod_comics_frame"));
  expect_all_shown(kGameControls, false);
  EXPECT_FALSE(shown(kAddArrows));
}

TEST_F(LocationTest, EveryLevelSharesTheRootBuiltAtTheFirstEntry) {
  StartOptions options;
  options.margin_w = 80;
  enter(1, options);
  // Keeps the first root in a global for comparison and clears the offset, so that a root built
  // anew at the second entry would come out in a different place.
  lua("first_root = g_common_location_interface; deviceVOffset = 0");
  ASSERT_TRUE(fade("levels/Level00", "Level00"));
  // Checks table identity, not equal contents: the level's first control must be the very root
  // kept from the first entry.
  lua("assert(first_root == g_common_location_interface and Level00.controls[1] == first_root)");
  // 544 + 80 = 624. A root rebuilt without the margin would put the button at 544.
  EXPECT_DOUBLE_EQ(rect("button_restart").x, 624);  // the margins of the first entry
  expect_running();
}

TEST_F(LocationTest, TutorialOverlayButtonsAndEvents) {
  StartOptions options;
  options.margin_w = 80;
  options.margin_h = 40;
  enter(1, options);
  ASSERT_TRUE(fade("scripts/tutorial_overlay_test", "g_tutorial_overlay_test_screen")) << log_text();
  // The overlay spans the device: 640 + 2 * 80 = 800 wide and 480 + 2 * 40 = 560 high.
  const auto overlay = rect("dialog_tutorial");
  EXPECT_DOUBLE_EQ(overlay.x, -80);
  EXPECT_DOUBLE_EQ(overlay.y, -40);
  EXPECT_DOUBLE_EQ(overlay.w, 800);
  EXPECT_DOUBLE_EQ(overlay.h, 560);
  // 10 px from the device's bottom-right corner.
  const auto close = rect("button_close_tutorial");
  // The device's right edge lies at 640 + 80 = 720 and its bottom at 480 + 40 = 520 in stage
  // coordinates, so the button ends at 710 and 510.
  EXPECT_DOUBLE_EQ(close.x + close.w, 720 - 10);
  EXPECT_DOUBLE_EQ(close.y + close.h, 520 - 10);
  EXPECT_FALSE(control("button_tutorial_panel_image").sprites.has_value());

  EXPECT_FALSE(open("dialog_tutorial"));
  lua("toggle_tutorial_dialog(true)");
  EXPECT_TRUE(open("dialog_tutorial"));
  clear_journal();
  // Both buttons only call the host's services, which are stubs here, so the dialog stays open
  // after the first tap and the second can land. It closes by the toggle below.
  ASSERT_TRUE(tap("button_tutorial_panel_image"));
  ASSERT_TRUE(tap("button_close_tutorial"));
  expect_in_order({service("hideTutorial()"), service("hideAllTutorials()")});
  EXPECT_TRUE(sounds().empty());
  lua("toggle_tutorial_dialog(false)");
  EXPECT_FALSE(open("dialog_tutorial"));
}

}  // namespace
