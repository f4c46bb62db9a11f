// The screen runtime through a real host on fixture screens.
#include <gtest/gtest.h>

#include "host/runtime/check.h"
#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

// Takes a host from fixture screen to fixture screen and checks what its scripts, controls, log
// and journal show afterwards. Most tests start on screen a with an empty global list `trace`;
// they tap, press keys, fire events, fade or advance the clock, and then compare the joined list
// with the expected order of entries. Because the list lives in the Lua globals, it carries on
// across a fade and can show the old and the new screen in one line. The last test needs no
// fixture and runs the checker over the same tree of scripts.
class RuntimeTest : public HostFixture {
 protected:
  void SetUp() override {
    StartOptions o;
    o.root = kFixtures + "/runtime";
    o.extra_root = kGameRoot;
    start(o);
    ASSERT_TRUE(fade("scripts/screen_a", "g_a_screen"));
    // Emptied only after the fade, so whatever screen a appended while loading stays out of the
    // expected texts.
    lua("trace = {}");
  }
  // The fixture scripts append what happened to the global list `trace`.
  std::string trace() {
    // The list is joined inside Lua and left in a second global, because global() reads one value
    // by name as text. An empty list gives "", which tests use for "nothing ran".
    lua("trace_text = table.concat(trace, ', ')");
    return global("trace_text");
  }
};

TEST_F(RuntimeTest, FadeRunsScriptThenOldFadeOutThenNewFadeIn) {
  ASSERT_TRUE(fade("scripts/screen_b", "g_b_screen"));
  EXPECT_EQ(trace(), "run b, out a, in b");
  EXPECT_EQ(screen(), "g_b_screen");
  EXPECT_FALSE(exists("button_one"));  // the old controls are gone
}

TEST_F(RuntimeTest, FadeAskedByHandlerHappensAfterItReturns) {
  ASSERT_TRUE(tap("button_to_b"));
  // "after fade call" comes first: host.fade only notes the wanted screen, and the handler runs to
  // its end before script b starts.
  EXPECT_EQ(trace(), "after fade call, run b, out a, in b");
  EXPECT_EQ(screen(), "g_b_screen");
  // The control_set_visible in the handler reached the old screen, not the new one.
  EXPECT_TRUE(journal_has("control_set_visible(\"button_one\", false)"));
}

TEST_F(RuntimeTest, FadeFromFadeInRunsRightAfter) {
  ASSERT_TRUE(fade("scripts/screen_chain", "g_chain_screen"));
  // The chain screen asks for screen b from its own fade-in. That fade-in finishes first, then b
  // goes through the usual order with chain as the old screen: run b, out chain, in b.
  EXPECT_EQ(trace(), "out a, in chain, run b, out chain, in b");
  EXPECT_EQ(screen(), "g_b_screen");
}

TEST_F(RuntimeTest, SecondFadeInOneCallReplacesTheFirst) {
  // Both calls sit in one chunk, so the second request arrives while the first is still waiting
  // and takes its place.
  lua("host.fade('scripts/screen_chain', 'g_chain_screen') host.fade('scripts/screen_b', 'g_b_screen')");
  EXPECT_EQ(screen(), "g_b_screen");
  EXPECT_NE(log_text().find("replaces the change to scripts/screen_chain"), std::string::npos);
  EXPECT_EQ(trace().find("in chain"), std::string::npos);
}

TEST_F(RuntimeTest, EventsOpenAndCloseContainersWithTheirChildren) {
  EXPECT_FALSE(open("dialog_box"));
  EXPECT_FALSE(shown("button_box_close"));
  EXPECT_FALSE(tap("button_box_close"));
  fire("dialog_box_open");
  EXPECT_TRUE(open("dialog_box"));
  EXPECT_TRUE(shown("button_box_close"));
  // The event opens rather than toggles, so firing it twice must not close the box.
  fire("dialog_box_open");  // already open: no change
  EXPECT_TRUE(open("dialog_box"));
  fire("no_such_event");
  EXPECT_TRUE(open("dialog_box"));
  EXPECT_TRUE(tap("button_box_close"));  // fires dialog_box_close
  EXPECT_FALSE(open("dialog_box"));
  EXPECT_FALSE(shown("image_box"));
  fire("dialog_box_close");  // already closed: no change
  EXPECT_FALSE(open("dialog_box"));
}

TEST_F(RuntimeTest, ControlGetVisibleAnswersABoolean) {
  lua("r1 = host.control_get_visible('dialog_box')");
  EXPECT_EQ(global("r1"), "false");
  fire("dialog_box_open");
  lua("r2 = host.control_get_visible('dialog_box') r3 = type(r2)");
  EXPECT_EQ(global("r2"), "true");
  EXPECT_EQ(global("r3"), "boolean");
}

TEST_F(RuntimeTest, ButtonStatesDecideDrawingAndTaps) {
  struct Case {
    const char* setup;
    bool shown, takes_tap;
  };
  // Each row gives the state to reach, then whether the button is drawn and whether it takes a
  // tap. Disable is the one state where the two differ. The last two rows show that Up undoes both
  // ways of hiding: control_set_visible false and the Invisible state.
  const Case cases[] = {
      {"host.button_set_state('button_one', g_button_state.Disable)", true, false},
      {"host.button_set_state('button_one', g_button_state.Invisible)", false, false},
      {"host.control_set_visible('button_one', false)", false, false},
      {"host.control_set_visible('button_one', false) host.button_set_state('button_one', g_button_state.Up)", true,
       true},
      {"host.button_set_state('button_one', g_button_state.Invisible) host.button_set_state('button_one', "
       "g_button_state.Up)",
       true, true},
  };
  lua("require 'scripts.globals'");
  for (const auto& c : cases) {
    // Starting over keeps one row's button state and trace from reaching the next. The globals
    // module is then required again, since the setup texts use g_button_state.
    SetUp();
    lua("require 'scripts.globals'");
    lua(c.setup);
    EXPECT_EQ(shown("button_one"), c.shown) << c.setup;
    EXPECT_EQ(tap("button_one"), c.takes_tap) << c.setup;
    // Compares two truth values: a row that refuses the tap must leave the trace empty, and a row
    // that takes it must have exactly this one entry.
    EXPECT_EQ(trace() == "one button_one true", c.takes_tap) << c.setup;
  }
  EXPECT_EQ(sprite("button_two"), "button_two_spr");
  lua("host.button_set_state('button_two', 3)");
  EXPECT_EQ(sprite("button_two"), "nill");
}

TEST_F(RuntimeTest, TapsPlayTheClickSoundAndCallTheHandlerByName) {
  EXPECT_TRUE(tap("button_one"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(trace(), "one button_one true");
  // A button without sprites draws nothing but still takes taps; it names no sound.
  EXPECT_TRUE(tap("button_silent"));
  // Still the one click from button_one, so the silent button added nothing.
  EXPECT_EQ(sounds().size(), 1u);
  // Without on_click a tap calls nothing.
  EXPECT_TRUE(tap("button_inert"));
  EXPECT_EQ(trace(), "one button_one true, one button_silent true");
  // The handler is looked up when called: the last definition is live.
  lua("function one_pressed() trace[#trace + 1] = 'redefined' end");
  tap("button_one");
  EXPECT_EQ(trace(), "one button_one true, one button_silent true, redefined");
  // The result of tap tells whether a button took it, not whether a handler ran: button_inert gave
  // true above, while a label and an unknown id give false.
  EXPECT_FALSE(tap("label_title"));
  EXPECT_FALSE(tap("no_such_button"));
}

TEST_F(RuntimeTest, TapAtPointReachesTheFrontMostShownButton) {
  EXPECT_TRUE(tap_at(20, 20));
  EXPECT_EQ(trace(), "one button_one true");
  fire("dialog_box_open");
  // The dialog's close button lies at stage (110, 110) in front of everything else there.
  EXPECT_TRUE(tap_at(115, 115));
  EXPECT_FALSE(open("dialog_box"));
  EXPECT_FALSE(tap_at(600, 400));  // no button there
  lua("host.button_set_state('button_two', 3)");
  EXPECT_FALSE(tap_at(20, 70));  // a disabled button takes no tap
}

TEST_F(RuntimeTest, ScheduleRunsOnTheVirtualClockInOrder) {
  lua("host.schedule(250, 'next_page', '2') host.schedule(100, 'next_page', '1') host.schedule(250, 'next_page', '3')");
  // A call is due once the clock reaches its time: at 99 nothing has run, and one more step makes
  // 100 and runs page 1.
  advance(99);
  EXPECT_EQ(trace(), "");
  advance(1);
  EXPECT_EQ(trace(), "page 1");
  // 99 + 1 + 150 = 250, where two calls fall due together. They run in the order they were
  // scheduled, 2 before 3.
  advance(150);
  EXPECT_EQ(trace(), "page 1, page 2, page 3");
  EXPECT_EQ(host().now(), 250);
}

TEST_F(RuntimeTest, PendingScheduledCallsAreDroppedAtAFade) {
  lua("host.schedule(250, 'next_page', '2')");
  ASSERT_TRUE(fade("scripts/screen_b", "g_b_screen"));
  // Clears the entries of the fade itself, so only a late page call could fill the trace again.
  lua("trace = {}");
  advance(1000);
  EXPECT_EQ(trace(), "");
  EXPECT_NE(log_text().find("dropped 1 pending scheduled call"), std::string::npos);
}

TEST_F(RuntimeTest, KeysCallTheLastDefinedKeyHandlers) {
  back();
  menu();
  // screen b defines no key handlers: those of screen a stay live
  ASSERT_TRUE(fade("scripts/screen_b", "g_b_screen"));
  back();
  EXPECT_EQ(trace(), "back a, menu a, run b, out a, in b, back a");
}

TEST_F(RuntimeTest, KeyWithoutHandlerIsLoggedOnceAndIgnored) {
  lua("hard_back_button_pressed = nil");
  back();
  back();
  std::string log = log_text();
  auto first = log.find("no function \"hard_back_button_pressed\"");
  ASSERT_NE(first, std::string::npos);
  // Searching from just past the first match finds nothing, so two key presses left a single log
  // line.
  EXPECT_EQ(log.find("no function \"hard_back_button_pressed\"", first + 1), std::string::npos);
}

TEST_F(RuntimeTest, RequireFindsModulesUnderTheRootOnce) {
  lua("require 'scripts.counter' require 'scripts.counter'");
  EXPECT_EQ(global("counter_runs"), "1");
  // the game's globals come from the second root
  lua("require 'scripts.globals'");
  EXPECT_EQ(global("current_level"), "-1");
  // Both must fail: a module name that leads upward, and 'os', which a stock Lua would find among
  // its loaded libraries.
  EXPECT_FALSE(host().run_chunk("require '..counter'"));
  EXPECT_FALSE(host().run_chunk("require 'os'"));
}

TEST_F(RuntimeTest, WrongArgumentsToHostOperationsAreLuaErrors) {
  // The leading "=" makes Lua use the rest, "t", as the chunk name in its messages.
  EXPECT_FALSE(host().run_chunk("host.fade(1)", "=t"));
  EXPECT_NE(log_text().find("host.fade: bad argument #1 (string expected, got number)"), std::string::npos);
  EXPECT_FALSE(host().run_chunk("host.button_set_state('button_one', 9)", "=t"));
  EXPECT_EQ(screen(), "g_a_screen");
}

TEST_F(RuntimeTest, JournalRecordsEveryHostCall) {
  // The list below is compared as a whole, so earlier entries have to go first.
  clear_journal();
  lua("host.fire_event('dialog_box_open', '') host.schedule(5, 'next_page', 'x') host.log('hello') "
      "host.set_paused(true)");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Entries show strings in quotes, numbers and booleans bare.
  EXPECT_EQ(journal(), (std::vector<std::string>{"fire_event(\"dialog_box_open\", \"\")",
                                                 "schedule(5, \"next_page\", \"x\")", "log(\"hello\")",
                                                 "set_paused(true)"}));
  EXPECT_NE(log_text().find("script: hello"), std::string::npos);
  EXPECT_TRUE(paused());
}

// Bad input: one clear line in the log, the current screen stays as it was, the host goes on.
TEST_F(RuntimeTest, BadInputLeavesTheScreenAndLogsOneLine) {
  struct Case {
    const char* path;
    const char* table;
    const char* logged;
  };
  // The rows fail at different stages: parsing, running, building the controls, finding the
  // script, finding its table, and the form of the path. With this root,
  // "../runtime/scripts/screen_b" would lead back to the existing screen b, yet it is refused for
  // leaving the root.
  const Case cases[] = {
      {"scripts/bad_syntax", "g_bad_screen", "scripts/bad_syntax.lua:3:"},
      {"scripts/bad_runtime", "g_bad_screen", "scripts/bad_runtime.lua:3: attempt to index a nil value"},
      {"scripts/bad_rect", "g_bad_rect_screen",
       "g_bad_rect_screen > dialog_options > button_sound_on: rect needs 4 numbers"},
      {"scripts/no_such_script", "g_x", "no script \"scripts/no_such_script\""},
      {"scripts/screen_b", "g_no_such_table", "defines no table \"g_no_such_table\""},
      {"../runtime/scripts/screen_b", "g_b_screen", "leaves the game root"},
      {"/etc/passwd", "g_b_screen", "is an absolute path"},
      {"scripts/screen_b.lua", "g_b_screen", "is not a script path"},
  };
  for (const auto& c : cases) {
    // One host serves all rows and its log keeps growing, so each row looks only at lines added
    // after this point; an earlier row's message can't satisfy a later one.
    size_t before = host().log_lines().size();
    const size_t problems_before = host().problems().size();
    EXPECT_FALSE(fade(c.path, c.table)) << c.path;
    EXPECT_EQ(host().problems().size(), problems_before + 1) << c.path << ": one fault, one problem";
    EXPECT_EQ(screen(), "g_a_screen") << c.path;
    EXPECT_TRUE(shown("button_one")) << c.path;
    std::string added;
    for (size_t i = before; i < host().log_lines().size(); ++i) added += host().log_lines()[i] + "\n";
    EXPECT_NE(added.find(c.logged), std::string::npos) << c.path << " logged:\n" << added;
  }
  // The host goes on.
  EXPECT_TRUE(tap("button_one"));
}

TEST_F(RuntimeTest, HandlerErrorIsLoggedWithFileAndLineAndTheHostGoesOn) {
  lua("function one_pressed() local t = nil; return t.x end");
  EXPECT_TRUE(tap("button_one"));
  // The function came from a chunk given as text, so the place reads "chunk:1" instead of a script
  // path.
  EXPECT_NE(log_text().find("error in one_pressed: chunk:1: attempt to index a nil value"), std::string::npos) << log_text();
  EXPECT_TRUE(tap("button_two"));
  // The failing handler left no entry, and the next tap still reaches its own handler.
  EXPECT_EQ(trace(), "two button_two");
}

TEST_F(RuntimeTest, OperationOnAMissingIdIsLoggedOnceAndIgnored) {
  lua("host.control_set_visible('nope', true) host.control_set_visible('nope', false) "
      "v = host.control_get_visible('nope')");
  // Asking about a missing control answers false and raises no Lua error, or `v` would not have
  // been set.
  EXPECT_EQ(global("v"), "false");
  std::string log = log_text();
  auto first = log.find("control_set_visible: no control \"nope\" on g_a_screen");
  ASSERT_NE(first, std::string::npos);
  // The two set calls differ in their value but share operation and id, so they make one line. The
  // get call has another operation name and doesn't match this text.
  EXPECT_EQ(log.find("control_set_visible: no control \"nope\"", first + 1), std::string::npos);
}

TEST(CheckTest, ReportsEachProblemAsFileLineMessage) {
  runtime::HostOptions options;
  options.root = kFixtures + "/runtime";
  options.extra_roots = {kGameRoot};
  std::vector<std::string> lines;
  for (const auto& p : game::check_game(options)) lines.push_back(p.str());
  // Looks for the text anywhere in any reported line, so the checks don't depend on the order of
  // the problems.
  auto has = [&](const std::string& text) {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("scripts/bad_syntax.lua:3: "));
  EXPECT_TRUE(has("scripts/bad_runtime.lua:3: attempt to index a nil value"));
  EXPECT_TRUE(has("scripts/bad_rect.lua:12: g_bad_rect_screen > dialog_options > button_sound_on: rect needs 4 numbers"));
  // A sound script must not be reported at all, so its file name may not turn up in any line.
  EXPECT_FALSE(has("screen_a.lua"));
}

}  // namespace
}  // namespace bowline::test
