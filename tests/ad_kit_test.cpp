// The ad kit and the rate-it offer around the level's end, through the real host and the real
// scripts: the interstitial over the ad break, the rewarded video of the extra-arrows offer, the smart
// banner, and when the rate-it panel opens.
#include <sstream>
#include <string>

#include "host/game/game.h"
#include "host/runtime/ad_kit.h"
#include "host/runtime/console.h"
#include "host/runtime/services.h"
#include "tests/host_fixture.h"

namespace {

using bowline::runtime::AdKit;
using bowline::screen::kDisable;
using bowline::screen::kInvisible;
using bowline::screen::kUp;
using bowline::test::HostFixture;
using bowline::test::StartOptions;

const char* const kNext = "button_dialog_level_status_next_level";
const char* const kAddArrows = "button_dialog_level_status_add_arrows";
const char* const kStatus = "dialog_level_status";

class AdKitTest : public HostFixture {
 protected:
  // A profile, and level file 00 on show at play position `position`.
  void enter(int position, StartOptions options = {}) {
    start(options);
    host().services().store().create_profile("ANNA");
    ASSERT_TRUE(fade("levels/Level00", "Level00")) << log_text();
    lua("current_level = " + std::to_string(position));
  }
  AdKit& kit() { return host().ads(); }
  bowline::game::Game& game() { return level(); }
  bool sdk_window_opened() {
    lua("answer = host.is_sdk_window_opened()");
    return global("answer") == "true";
  }
};

TEST_F(AdKitTest, InterstitialHoldsTheAdBreakUntilItIsClosed) {
  StartOptions options;
  options.ads = {.type = 1, .needed = true, .can_be_shown = 1, .interstitial_count = 2, .shown_count = 0};
  enter(33, options);  // the next position, 34, plays level file 13
  ASSERT_TRUE(game().win(900, 2));
  ASSERT_TRUE(tap(kNext));
  ASSERT_EQ(screen(), "g_lockscreen_screen");
  EXPECT_EQ(kit().window(), AdKit::Window::Interstitial);
  EXPECT_TRUE(sdk_window_opened());
  EXPECT_EQ(global("current_interstitial_showed_count"), "1");
  EXPECT_EQ(state("button_continue"), kDisable);
  EXPECT_FALSE(tap("button_continue"));
  back();
  menu();
  EXPECT_EQ(screen(), "g_lockscreen_screen");

  ASSERT_TRUE(kit().close());
  EXPECT_FALSE(sdk_window_opened());
  EXPECT_EQ(state("button_continue"), kUp);
  EXPECT_EQ(text("button_continue"), "Tap to continue");
  ASSERT_TRUE(tap("button_continue"));
  EXPECT_EQ(screen(), "Level13");
  EXPECT_EQ(game().state(), bowline::game::LevelState::Running);
  EXPECT_FALSE(kit().close());  // nothing left to close
}

TEST_F(AdKitTest, RewardedVideoGrantsArrowsOnlyWhenWatched) {
  enter(1);
  const int dealt = game().arrows();
  ASSERT_TRUE(game().lose(1, 1));
  ASSERT_TRUE(open(kStatus));
  ASSERT_TRUE(tap(kAddArrows));
  EXPECT_EQ(kit().window(), AdKit::Window::Video);
  // The offer's button asks the kit first: a second tap while the video plays starts nothing.
  clear_journal();
  ASSERT_TRUE(tap(kAddArrows));
  EXPECT_FALSE(journal_has("add_additional_arrows(1)"));

  // Closed before its end: no arrows, the dialog stays with its offer.
  ASSERT_TRUE(kit().close());
  EXPECT_EQ(game().arrows(), dealt);
  EXPECT_TRUE(open(kStatus));
  EXPECT_EQ(game().state(), bowline::game::LevelState::Ended);

  ASSERT_TRUE(tap(kAddArrows));
  ASSERT_TRUE(kit().watch_video());
  EXPECT_EQ(game().arrows(), dealt + bowline::runtime::kVideoArrows);
  EXPECT_FALSE(open(kStatus));
  EXPECT_TRUE(shown("button_pause"));
  EXPECT_EQ(state(kNext), kUp);
  EXPECT_EQ(state(kAddArrows), kInvisible);
  EXPECT_EQ(game().state(), bowline::game::LevelState::Running);
  EXPECT_TRUE(game().win(100, 1));  // the level plays on to its end
  EXPECT_FALSE(kit().watch_video());
}

TEST_F(AdKitTest, SmartBannerCloseOpensTheStatusDialog) {
  start();
  EXPECT_FALSE(kit().show_banner());  // over a level only
  enter(4);
  ASSERT_TRUE(kit().show_banner());
  EXPECT_TRUE(sdk_window_opened());
  EXPECT_FALSE(kit().show_banner());
  ASSERT_TRUE(kit().close());
  EXPECT_TRUE(open(kStatus));
  EXPECT_FALSE(shown("button_pause"));
  EXPECT_TRUE(journal_has("fire_event(\"dialog_level_status_open\", \"\")"));
}

TEST_F(AdKitTest, RateItPanelOpensAfterTheWinsOfItsPositionsUntilAnswered) {
  struct Case {
    int position;
    bool answered_before;
    bool opens;
  };
  const Case cases[] = {{10, false, true}, {11, false, false}, {35, false, true}, {20, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    enter(c.position);
    if (c.answered_before) host().services().store().set_rateit_not_needed();
    ASSERT_TRUE(game().win(500, 3));
    EXPECT_EQ(open("dialod_commente_panel"), c.opens);
  }
  // Rated once, never offered again, on this save.
  enter(10);
  ASSERT_TRUE(game().win(500, 3));
  ASSERT_TRUE(tap("btn_rate_me"));
  EXPECT_FALSE(open("dialod_commente_panel"));
  EXPECT_TRUE(open(kStatus));
  EXPECT_FALSE(host().services().store().rateit_needed());
}

TEST_F(AdKitTest, ProgramCommandsAnswerTheKit) {
  enter(1);
  std::ostringstream out;
  bowline::runtime::Console console(host(), out);
  bowline::game::add_console_commands(console, host());
  bowline::runtime::add_ad_commands(console, host());
  std::istringstream script("ad\nlose 1 1\ntap button_dialog_level_status_add_arrows\nad\nad watch\nad close\nad sideways\n");
  EXPECT_EQ(console.run(script), 2);
  const std::string text = out.str();
  EXPECT_NE(text.find("ad window: none"), std::string::npos) << text;
  EXPECT_NE(text.find("ad window: video"), std::string::npos) << text;
  EXPECT_NE(text.find("close: no ad window is open"), std::string::npos) << text;
  EXPECT_NE(text.find("usage: ad [close|watch|banner]"), std::string::npos) << text;
  EXPECT_EQ(game().state(), bowline::game::LevelState::Running);
}

}  // namespace
