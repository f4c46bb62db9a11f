// The bonus level files are written by tools/author_bonus_levels.lua. The files committed under
// levels/ must be exactly what the script writes, so that a bonus level is only ever changed in the
// script (the cloud bonus levels share one cloud placement there).

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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

}  // namespace
