// The bonus level files are written by tools/author_bonus_levels.lua, the later levels by the scripts
// tools/author_levels_*.lua, one for each range of files. The files committed under levels/ must be
// exactly what the scripts write, so that such a level is only ever changed in its script (the cloud
// bonus levels share one cloud placement there). The scripts write through tools/level_writer.lua, which
// also reads level files back for the scripts that copy from them.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/run_lua.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using bowline::test::TempDir;

const std::set<std::string> kBonusFiles = {"Level05.lua", "Level11.lua", "Level17.lua", "Level23.lua",
                                           "Level29.lua", "Level35.lua", "Level41.lua", "Level47.lua"};

using bowline::test::FirstDifference;
using bowline::test::ReadFile;
using bowline::test::SourceRoot;

fs::path Script() { return SourceRoot() / "tools" / "author_bonus_levels.lua"; }

int RunScript(const fs::path& out_dir) { return bowline::test::RunLua(Script(), {out_dir.string()}); }

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(AuthoringTest, CommittedBonusLevelsAreWhatTheScriptWrites) {
  TempDir out;
  ASSERT_FALSE(out.path().empty());
  ASSERT_EQ(RunScript(out.path()), 0) << "lua5.4 " << Script() << " failed";

  EXPECT_EQ(FileNames(out.path()), kBonusFiles);
  for (const auto& name : kBonusFiles) {
    fs::path committed = SourceRoot() / "levels" / name;
    ASSERT_TRUE(fs::exists(committed)) << committed;
    EXPECT_EQ(FirstDifference(ReadFile(out.path() / name), ReadFile(committed)), "")
        << "levels/" << name << " is not what tools/author_bonus_levels.lua writes; change the script and run it";
  }
}

TEST(AuthoringTest, FailsWithoutWritingWhenTheOutputDirectoryIsMissing) {
  TempDir out;
  ASSERT_FALSE(out.path().empty());
  fs::path missing = out.path() / "missing";

  EXPECT_EQ(RunScript(missing), 1);  // the interpreter's status for an error
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_TRUE(FileNames(out.path()).empty());
}

// Each script that writes a range of the later levels (tools/author_levels_*.lua) writes exactly the
// committed files of its range. The scripts read earlier files from levels/ under the source root, so
// they run there.
TEST(AuthoringTest, CommittedLaterLevelsAreWhatTheirScriptsWrite) {
  struct InSourceRoot {
    fs::path was = fs::current_path();
    InSourceRoot() { fs::current_path(SourceRoot()); }
    ~InSourceRoot() { fs::current_path(was); }
  } here;
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(SourceRoot() / "tools")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("author_levels_", 0) != 0 || entry.path().extension() != ".lua") continue;
    SCOPED_TRACE(name);
    ++scripts;
    TempDir out;
    ASSERT_FALSE(out.path().empty());
    ASSERT_EQ(bowline::test::RunLua(entry.path(), {out.path().string()}), 0) << "lua5.4 tools/" << name << " failed";
    const std::set<std::string> written = FileNames(out.path());
    EXPECT_FALSE(written.empty());
    for (const auto& level : written) {
      EXPECT_EQ(FirstDifference(ReadFile(out.path() / level), ReadFile(SourceRoot() / "levels" / level)), "")
          << "levels/" << level << " is not what tools/" << name << " writes; change the script and run it";
    }
  }
  EXPECT_GT(scripts, 0);
}

// Files whose text departs from the writer's form on purpose; they still read back to the same values.
const std::set<std::string> kTextDepartures = {
    "Level43.lua",  // a coordinate written with a trailing zero (80.50)
    "Level45.lua",  // cloud coordinates written as whole numbers
    "Level49.lua",  // a minus sign written apart from its digits; coordinates with long float tails
    "Level59.lua",  // a coordinate written with a long float tail (1596.8499999999999)
    "Level60.lua",  // coordinates written with long float tails (30.100000000000001, 196.80000000000001)
    "Level62.lua",  // runs of tabs between fields
    "Level64.lua",  // blank lines inside a list
    "Level66.lua",  // blank lines inside a list
    "Level67.lua",  // a coordinate written with a trailing zero (20.650)
    "Level74.lua",  // coordinates written with long float tails (240.30000000000001, 135.09999999999999)
    "Level76.lua",  // a coordinate written with a trailing zero (19.20)
    "Level78.lua",  // coordinates written with long float tails (163.30000000000001, 570.85000000000002)
    "Level80.lua",  // coordinates written with long float tails (12.4000000000000004, 537.600000000000023)
    "Level92.lua",  // coordinates written with long float tails (30.100000000000001, 63.350000000000001)
};

// Reading a committed level file and writing it again gives the same values, and the same text where
// the file keeps the writer's form, so that an authoring script can take records from an earlier file
// without changing them.
TEST(AuthoringTest, EveryLevelFileReadsBackAndWritesAsItWas) {
  TempDir out;
  ASSERT_FALSE(out.path().empty());
  std::vector<std::string> args = {(SourceRoot() / "tools").string(), out.path().string()};
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(SourceRoot() / "levels")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Level", 0) == 0 && entry.path().extension() == ".lua") {
      names.insert(name);
      args.push_back(entry.path().string());
    }
  }
  ASSERT_FALSE(names.empty());
  ASSERT_EQ(bowline::test::RunLua(SourceRoot() / "tests" / "fixtures" / "rewrite_levels.lua", args), 0);

  EXPECT_EQ(FileNames(out.path()), names);
  for (const auto& name : names) {
    if (kTextDepartures.count(name)) continue;
    EXPECT_EQ(FirstDifference(ReadFile(out.path() / name), ReadFile(SourceRoot() / "levels" / name)), "")
        << "levels/" << name << " read and written again";
  }
}

// Number formatting, the values the writer refuses and picking records by id
// (tests/fixtures/level_writer_cases.lua prints each case that fails).
TEST(AuthoringTest, LevelWriterCases) {
  TempDir out;
  ASSERT_FALSE(out.path().empty());
  int status = bowline::test::RunLua(SourceRoot() / "tests" / "fixtures" / "level_writer_cases.lua",
                                     {(SourceRoot() / "tools").string(), (SourceRoot() / "levels").string()},
                                     out / "failures.txt");
  EXPECT_EQ(status, 0) << ReadFile(out / "failures.txt");
}

}  // namespace
