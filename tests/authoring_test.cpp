// The bonus level files are written by tools/author_bonus_levels.lua. The files committed under
// levels/ must be exactly what the script writes, so that a bonus level is only ever changed in the
// script (the cloud bonus levels share one cloud placement there).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using bowline::test::TempDir;

const std::set<std::string> kBonusFiles = {"Level05.lua", "Level11.lua", "Level17.lua", "Level23.lua",
                                           "Level29.lua", "Level35.lua", "Level41.lua", "Level47.lua"};

fs::path SourceRoot() { return fs::path(BOWLINE_FIXTURES).parent_path().parent_path(); }

fs::path Script() { return SourceRoot() / "tools" / "author_bonus_levels.lua"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `lua5.4 SCRIPT OUT_DIR` without a shell, its standard output and error discarded. Returns the exit
// status, or -1 when the interpreter could not be started or did not exit normally.
int RunScript(const fs::path& out_dir) {
  std::string lua = "lua5.4";
  std::string script = Script().string();
  std::string out = out_dir.string();
  std::vector<char*> argv = {lua.data(), script.data(), out.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, lua.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;

  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// "" when the texts are equal, else the first line where they part.
std::string FirstDifference(const std::string& written, const std::string& committed) {
  if (written == committed) return "";
  std::istringstream a(written), b(committed);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(a, line_a));
    bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "the files differ in their line endings";
    if (!more_a || !more_b || line_a != line_b) {
      return "line " + std::to_string(line) + ": the script writes\n  " + (more_a ? line_a : "<end of file>") +
             "\nthe committed file has\n  " + (more_b ? line_b : "<end of file>");
    }
  }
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
