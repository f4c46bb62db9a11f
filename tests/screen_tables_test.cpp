// Every screen table, as the scripts build it under several device settings, must stay what
// tests/fixtures/screens.golden holds: the builders the screens share may change how a table is
// made, never what it holds. After a deliberate change to a screen, write the file anew with
// `lua5.4 tests/fixtures/dump_screens.lua > tests/fixtures/screens.golden` from the game root.

#include <gtest/gtest.h>

#include "tests/run_lua.h"
#include "tests/temp_dir.h"

namespace {

using bowline::test::FirstDifference;
using bowline::test::ReadFile;
using bowline::test::SourceRoot;

TEST(ScreenTablesTest, EveryScreenTableIsWhatItWas) {
  bowline::test::TempDir out;
  ASSERT_FALSE(out.path().empty());
  auto fixtures = SourceRoot() / "tests" / "fixtures";
  ASSERT_EQ(bowline::test::RunLua(fixtures / "dump_screens.lua", {SourceRoot().string()}, out / "screens.txt"), 0);
  EXPECT_EQ(FirstDifference(ReadFile(out / "screens.txt"), ReadFile(fixtures / "screens.golden")), "");
}

}  // namespace
