// Runs the stand-alone interpreter on a script of the source tree, for tests of the tools and of
// the scripts that need no host.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bowline::test {

inline std::filesystem::path SourceRoot() {
  return std::filesystem::path(BOWLINE_FIXTURES).parent_path().parent_path();
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `lua5.4 SCRIPT ARGS...` without a shell, its standard output written to `out` ("": discarded)
// and its standard error discarded. Returns the exit status, or -1 when the interpreter could not be
// started or did not exit normally.
inline int RunLua(const std::filesystem::path& script, std::vector<std::string> args,
                  const std::filesystem::path& out = {}) {
  std::string lua = "lua5.4";
  std::string script_text = script.string();
  std::vector<char*> argv = {lua.data(), script_text.data()};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::string out_path = out.empty() ? std::string("/dev/null") : out.string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, lua.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;

  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// "" when the texts are equal, else the first line where they part.
inline std::string FirstDifference(const std::string& written, const std::string& committed) {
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

}  // namespace bowline::test
