// The level checker's id and key tables (host/game/level_format.inc) are generated from the level
// form in tools/level_format.lua, which the level writer reads: the committed tables must be what the
// generator writes, so that the checker and the writer never part.

#include <gtest/gtest.h>

#include "tests/run_lua.h"
#include "tests/temp_dir.h"

namespace {

using bowline::test::FirstDifference;
using bowline::test::ReadFile;
using bowline::test::SourceRoot;

TEST(LevelFormatTest, TheCheckersTablesAreWhatTheLevelFormatGives) {
  bowline::test::TempDir out;
  ASSERT_FALSE(out.path().empty());
  auto written = out / "level_format.inc";
  ASSERT_EQ(bowline::test::RunLua(SourceRoot() / "tools" / "generate_level_format.lua", {written.string()}), 0);
  EXPECT_EQ(FirstDifference(ReadFile(written), ReadFile(SourceRoot() / "host" / "game" / "level_format.inc")), "")
      << "host/game/level_format.inc is not what tools/generate_level_format.lua writes; run the script";
}

}  // namespace
