// The shared globals script: the play order and the constants derived when it runs.
#include <string>

#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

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
  const Case cases[] = {{1, "0"}, {5, "7"}, {6, "5"}, {12, "11"}, {48, "47"}, {52, "48"},
                        {53, "54"}, {54, "53"}, {55, "55"}, {89, "90"}, {90, "89"}, {94, "52"}};
  for (const Case& c : cases) {
    lua("n, path, table_name = level_file_for_position(" + std::to_string(c.position) + ")");
    EXPECT_EQ(global("n"), c.file) << c.position;
    const std::string digits = (std::string(c.file).size() == 1 ? "0" : "") + std::string(c.file);
    EXPECT_EQ(global("path"), "levels/Level" + digits) << c.position;
    EXPECT_EQ(global("table_name"), "Level" + digits) << c.position;
  }
}

TEST_F(GlobalsTest, ThePlayOrderNamesEveryFileOnceAndBonusFilesAtBonusPositions) {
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

TEST_F(GlobalsTest, StartValuesAndDerivedConstantsAreWholeNumbers) {
  const std::pair<const char*, const char*> values[] = {
      {"current_level", "-1"},
      {"NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG", "18"},
      {"NUM_OF_DIALOGS", "6"},
      {"NUM_OF_ACHIEVMENT_DIALOGS", "3"},
      {"NUM_OF_RECORDS", "4"},
      {"g_button_state.Disable", "3"},
      {"g_button_state.Invisible", "4"},
      {"#order_of_achievments", "18"},
      {"DIFF_MULTIPLAYER_NORMAL", "1.0"},
  };
  for (const auto& [expression, text] : values) {
    lua(std::string("value = ") + expression);
    EXPECT_EQ(global("value"), text) << expression;
  }
  // Running once per run: a second require keeps the position a level start set.
  lua("current_level = 9; require 'scripts.globals'");
  EXPECT_EQ(global("current_level"), "9");
}

}  // namespace
}  // namespace bowline::test
