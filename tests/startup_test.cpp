// Start-up: the splash list, the first screen and the first-run road.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/runtime/services.h"
#include "host/runtime/startup.h"
#include "tests/temp_dir.h"
#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

class StartupTest : public HostFixture {
 protected:
  runtime::StartupResult start_up(const std::string& road = "language", bool splash = true) {
    out_.str("");
    runtime::StartupOptions o;
    o.first_run = road;
    o.splash = splash;
    return runtime::start_game(host(), o, out_);
  }
  std::ostringstream out_;
};

TEST_F(StartupTest, SplashListComesFirstInOrderWithItsTimes) {
  auto r = start_up();
  ASSERT_EQ(r.splashes.size(), 2u);
  EXPECT_EQ(r.splashes[0].picture, "logo0.jpg");
  EXPECT_EQ(r.splashes[1].picture, "splash.jpg");
  EXPECT_EQ(r.splashes[1].wait, 2 * r.splashes[0].wait);
  EXPECT_EQ(host().now(), 7000);  // (1 + 1 + 1) s and (1 + 2 + 1) s of fades and waits
  EXPECT_NE(out_.str().find("splash logo0.jpg: fade in 1 s, wait 1 s, fade out 1 s\nsplash splash.jpg"),
            std::string::npos);
  EXPECT_FALSE(host().loading_overlay().empty());
}

TEST_F(StartupTest, FirstRunGoesThroughTheLanguageScreenToTheMainMenuWithOneProfile) {
  auto r = start_up();
  EXPECT_TRUE(r.first_run);
  EXPECT_EQ(screen(), "g_menu_language_first_screen");
  // At a first start no script has defined key handlers: the keys are ignored.
  back();
  menu();
  EXPECT_EQ(screen(), "g_menu_language_first_screen");
  const std::string language = host().services().store().language();
  ASSERT_TRUE(tap("button_open_choose_sound_on_screen"));
  EXPECT_EQ(screen(), "g_main_menu_screen");
  // One profile, with no name typed; with no language tapped the language stays as it was.
  EXPECT_EQ(host().services().store().profile_count(), 1);
  EXPECT_EQ(host().services().store().language(), language);
  // The main menu's key handlers are now in force.
  clear_journal();
  back();
  ASSERT_FALSE(journal().empty());
  EXPECT_EQ(journal().front(), R"(fade("scripts/screen_exit", "g_exit_screen"))");
}

TEST_F(StartupTest, ALaterRunOnTheSameSaveOpensTheMainMenu) {
  TempDir dir;
  StartOptions o;
  o.save_path = (dir / "save.db").string();
  start(o);
  ASSERT_TRUE(start_up("language", false).first_run);
  ASSERT_TRUE(tap("button_open_choose_sound_on_screen"));
  start(o);
  auto again = start_up("language", false);
  EXPECT_FALSE(again.first_run);
  EXPECT_EQ(screen(), "g_main_menu_screen");
  EXPECT_EQ(host().services().store().profile_count(), 1);
}

TEST_F(StartupTest, NoSplashSkipsTheList) {
  auto r = start_up("language", false);
  EXPECT_TRUE(r.splashes.empty());
  EXPECT_EQ(host().now(), 0);
}

}  // namespace
}  // namespace bowline::test
