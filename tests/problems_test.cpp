// Problems as data: one fault gives one problem, at the file and line that hold it, in `bowline check`
// and in `bowline play`.
#include <gtest/gtest.h>
#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/game/compose.h"
#include "host/lua/problem.h"
#include "tests/host_fixture.h"
#include "tests/shell.h"

namespace bowline::test {
namespace {

// Each problem is flattened by its str(), so the tests compare file, line and message as one
// string. The order is the one check_game returns.
std::vector<std::string> check_lines(const std::string& root) {
  runtime::HostOptions options;
  options.root = root;
  options.extra_roots = {kGameRoot};
  std::vector<std::string> lines;
  for (const auto& p : game::check_game(options)) lines.push_back(p.str());
  return lines;
}

// The lines of `bowline play --root ROOT --screen PATH TABLE` (stdout and stderr) that name `needle`.
std::vector<std::string> play_lines(const std::string& root, const std::string& screen, const std::string& commands,
                                    const std::string& needle) {
  // The commands become printf's format string: a "\\n" in a test's C++ literal reaches the shell
  // as \n and printf turns it into a newline, while a % would be read as a conversion. The root
  // stands in single quotes, so its path must hold none. 2>&1 folds stderr into the text that is
  // searched.
  const std::string command = "cd '" + root + "' && printf '" + commands + "' | '" BOWLINE_EXE
                              "' play --root . --screen " + screen + " 2>&1";
  const std::string out = run_shell(command).out;
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // A line counts once however often it holds the needle, so the size of the result is the
    // number of lines that mention the fault.
    if (line.find(needle) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(ProblemTest, LuaMessagesAreSplitIntoFileLineAndMessage) {
  struct Case {
    const char* message;
    lua::Problem expected;
  };
  const Case cases[] = {
      {"scripts/x.lua:12: attempt to index a nil value", {"scripts/x.lua", 12, "attempt to index a nil value"}},
      {"chunk:1: boom", {"chunk", 1, "boom"}},
      {"no position here", {"scripts/y.lua", 0, "no position here"}},
      {"scripts/x.lua: cannot be opened", {"scripts/y.lua", 0, "scripts/x.lua: cannot be opened"}},
      {"a b.lua:3: blank in the name", {"scripts/y.lua", 0, "a b.lua:3: blank in the name"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lua::located(c.message, "scripts/y.lua"), c.expected) << c.message;
  }
  // str() leaves out what is unknown: the number when the line is 0, the whole prefix when the
  // file is empty.
  EXPECT_EQ((lua::Problem{"scripts/x.lua", 3, "what"}).str(), "scripts/x.lua:3: what");
  EXPECT_EQ((lua::Problem{"scripts/x.lua", 0, "what"}).str(), "scripts/x.lua: what");
  EXPECT_EQ((lua::Problem{"", 0, "what"}).str(), "what");
}

// A syntax error in a required module: one line, at the module's line, and no "module not found".
TEST(ProblemTest, SyntaxErrorInARequiredModuleIsOneProblemAtItsLine) {
  const std::string root = kFixtures + "/problems/required";
  const std::string at = "scripts/broken_module.lua:3: '}' expected";
  const auto checked = check_lines(root);
  ASSERT_EQ(checked.size(), 1u) << ::testing::PrintToString(checked);
  // rfind with start 0 matches only at the beginning, so the text after "expected" stays open.
  EXPECT_EQ(checked[0].rfind(at, 0), 0u) << checked[0];

  // The needle is broad on purpose of the count: "module" occurs in the broken file's name, in the
  // screen's names and in "module not found", so a second report with one of these would make the
  // size 2.
  const auto played = play_lines(root, "scripts/screen_needs_module g_needs_module_screen", "show\\n", "module");
  ASSERT_EQ(played.size(), 1u) << ::testing::PrintToString(played);
  EXPECT_NE(played[0].find(at), std::string::npos) << played[0];
  EXPECT_EQ(played[0].find("not found"), std::string::npos) << played[0];
}

TEST(ProblemTest, AHandlerNoScriptDefinesIsReportedWhereItIsNamed) {
  const std::string root = kFixtures + "/problems/misspelt";
  const auto checked = check_lines(root);
  ASSERT_EQ(checked.size(), 1u) << ::testing::PrintToString(checked);
  EXPECT_EQ(checked[0],
            "scripts/screen_misspelt.lua:12: on_click of play_button names the function \"play_presed\", which no "
            "script defines");
  // Two taps on the same button must still give one line.
  const auto played = play_lines(root, "scripts/screen_misspelt g_misspelt_screen", "tap play_button\\ntap play_button\\n",
                                 "play_presed");
  ASSERT_EQ(played.size(), 1u) << ::testing::PrintToString(played);
  EXPECT_NE(played[0].find("scripts/screen_misspelt.lua:12: no function \"play_presed\" is defined"), std::string::npos)
      << played[0];
}

class ProblemHostTest : public HostFixture {};

// In the game's host, the same fault is one problem as well; the fade is refused with it.
TEST_F(ProblemHostTest, AFadeToAScreenWhoseModuleIsBrokenKeepsOneProblem) {
  start({.extra_root = kFixtures + "/problems/required"});
  ASSERT_TRUE(fade("scripts/screen_main", "g_main_menu_screen"));
  // Counted after the first fade, so that problems from starting up do not enter the comparison.
  const size_t before = host().problems().size();
  EXPECT_FALSE(fade("scripts/screen_needs_module", "g_needs_module_screen"));
  // ASSERT ends the test on a mismatch, before back() could be called on an empty list.
  ASSERT_EQ(host().problems().size(), before + 1) << log_text();
  const lua::Problem& p = host().problems().back();
  EXPECT_EQ(p.file, "scripts/broken_module.lua");
  EXPECT_EQ(p.line, 3);
  // The refused fade leaves the earlier screen current.
  EXPECT_EQ(screen(), "g_main_menu_screen");
}

}  // namespace
}  // namespace bowline::test
