// A shell command run as a person runs it (the program under test, an install), its stdout read whole.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace bowline::test {

struct ShellRun {
  int status = -1;  // the exit status; 128 + the signal for a command that was killed; -1 when none ran
  std::string out;
};

inline ShellRun run_shell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace bowline::test
