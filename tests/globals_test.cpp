// The shared globals script: the play order and the constants derived when it runs.
#include <string>

#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

// Runs the globals script in a real host and checks what it leaves behind. SetUp starts the host
// before the script is required, and each test then runs Lua chunks that put results into globals.
// These are read back through global(), which gives tostring() text, so the comparisons are
// between strings and a whole number 6 differs from a float 6.0.
class GlobalsTest : public HostFixture {
 protected:
  void SetUp() override {
    start();
    lua("require 'scripts.globals'");
  }
};

TEST_F(GlobalsTest, LevelFileForPositionGivesTheFileItsPathAndTable) {
  struct Case {
    int position;
    const char* file;
  };
  // Positions count from 1 and file numbers from 0, so position 1 gives file 0 and position 12
  // gives file 11.
  const Case cases[] = {{1, "0"}, {5, "7"}, {6, "5"}, {12, "11"}, {48, "47"}, {52, "48"},
                        {53, "54"}, {54, "53"}, {55, "55"}, {89, "90"}, {90, "89"}, {94, "52"}};
  for (const Case& c : cases) {
    lua("n, path, table_name = level_file_for_position(" + std::to_string(c.position) + ")");
    EXPECT_EQ(global("n"), c.file) << c.position;
    // File numbers below ten get a leading zero: "7" becomes "07" and so "levels/Level07", while
    // "11" stays as it is.
    const std::string digits = (std::string(c.file).size() == 1 ? "0" : "") + std::string(c.file);
    EXPECT_EQ(global("path"), "levels/Level" + digits) << c.position;
    EXPECT_EQ(global("table_name"), "Level" + digits) << c.position;
  }
}

TEST_F(GlobalsTest, ThePlayOrderNamesEveryFileOnceAndBonusFilesAtBonusPositions) {
  // ipairs stops at the first gap, so entries behind a hole are never marked seen and show up in
  // `missing`. Every sixth position must hold the file one below it, such as 6 with file 5 or 54
  // with file 53.
  lua("seen, twice, bonus_ok = {}, 0, true\n"
      "for p, n in ipairs(order_of_levels) do\n"
      "  if seen[n] then twice = twice + 1 end\n"
      "  seen[n] = true\n"
      "  if p <= NUM_OF_LEVELS and p % 6 == 0 and n ~= p - 1 then bonus_ok = false end\n"
      "end\n"
      "missing = 0\n"
      "for n = 0, 94 do if not seen[n] then missing = missing + 1 end end\n"
      "count = #order_of_levels");
  EXPECT_EQ(global("count"), "95");
  EXPECT_EQ(global("twice"), "0");
  EXPECT_EQ(global("missing"), "0");
  EXPECT_EQ(global("bonus_ok"), "true");
}

TEST_F(GlobalsTest, PlayOrderFollowsItsTable) {
  // Positions 1 to 48 play the first 48 files in this shuffled order.
  lua("shuffled = { 0, 37, 38, 39, 7, 5, 28, 6, 33, 19, 45, 11, 46, 8, 9, 26, 18, 17,\n"
      "  43, 42, 31, 40, 1, 23, 25, 4, 30, 3, 15, 29, 14, 2, 10, 13, 22, 35,\n"
      "  12, 32, 34, 21, 16, 41, 24, 27, 20, 44, 36, 47 }\n"
      "wrong = ''\n"
      "for p = 1, 48 do\n"
      "  if order_of_levels[p] ~= shuffled[p] then wrong = wrong .. ' ' .. p end\n"
      "end\n"
      // From 49 on a position plays its own number, but the fifth and sixth of each block up to 85-90
      // trade places, 52 plays 48, 94 plays 52, and the 95th entry names the missing file 94.
      "for p = 49, 95 do\n"
      "  local want = p\n"
      "  if p == 52 then want = 48\n"
      "  elseif p == 94 then want = 52\n"
      "  elseif p == 95 then want = 94\n"
      "  elseif p <= 90 and p % 6 == 5 then want = p + 1\n"
      "  elseif p <= 90 and p % 6 == 0 then want = p - 1 end\n"
      "  if order_of_levels[p] ~= want or math.type(order_of_levels[p]) ~= 'integer' then\n"
      "    wrong = wrong .. ' ' .. p\n"
      "  end\n"
      "end");
  // `wrong` collects the failing positions, so a failure names them. The math.type check is needed
  // because Lua treats 54.0 == 54 as true.
  EXPECT_EQ(global("wrong"), "");
}

TEST_F(GlobalsTest, StartValuesAndDerivedConstantsAreWholeNumbers) {
  const std::pair<const char*, const char*> values[] = {
      {"current_level", "-1"},
      {"NUM_OF_ROWS", "3"},
      {"NUM_OF_COLUMNS", "6"},
      {"NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG", "18"},
      {"NUM_OF_DIALOGS", "6"},
      {"NUM_OF_ACHIEVMENTS", "12"},
      {"NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG", "4"},
      {"NUM_OF_ACHIEVMENT_DIALOGS", "3"},
      {"NUM_OF_RECORDS", "4"},
      {"g_button_state.Up", "0"},
      {"g_button_state.Over", "1"},
      {"g_button_state.Down", "2"},
      {"g_button_state.Disable", "3"},
      {"g_button_state.Invisible", "4"},
      {"#order_of_achievments", "18"},
      {"order_of_achievments[1]", "1"},
      {"order_of_achievments[18]", "18"},
      {"DIFF_MULTIPLAYER_EASY", "0.5"},
      {"DIFF_MULTIPLAYER_NORMAL", "1.0"},
      {"DIFF_MULTIPLAYER_HARD", "2.0"},
  };
  // Each expression is first assigned to `value`, because global() looks up a plain global name
  // and cannot evaluate a field, an index or a length.
  for (const auto& [expression, text] : values) {
    lua(std::string("value = ") + expression);
    EXPECT_EQ(global("value"), text) << expression;
  }
  // Running once per run: a second require keeps the position a level start set.
  lua("current_level = 9; require 'scripts.globals'");
  EXPECT_EQ(global("current_level"), "9");
}

TEST_F(GlobalsTest, PageCountIsTakenFromTheNumberOfPositionsAtTheFirstRun) {
  // Pages hold 18 positions and a partly filled one counts: 90 / 18 is exactly 5, while 91 needs a
  // sixth.
  const std::pair<int, const char*> cases[] = {{18, "1"}, {19, "2"}, {90, "5"}, {91, "6"}, {94, "6"}};
  for (const auto& [levels, pages] : cases) {
    // Clearing the package.loaded entry makes require run the script again; NUM_OF_LEVELS is set
    // beforehand, so the script has to derive the page count from the value it finds.
    lua("package.loaded['scripts.globals'] = nil; NUM_OF_LEVELS = " + std::to_string(levels) +
        "; require 'scripts.globals'");
    EXPECT_EQ(global("NUM_OF_DIALOGS"), pages) << levels;
  }
}

}  // namespace
}  // namespace bowline::test
