// The command language of `bowline play` and `bowline render --script`: one command a line, read from
// stdin or a file; a blank line or one starting with "#" is skipped. The screen runtime's commands are
// built in here:
//   show | tap ID | tap X Y | back | menu | wait MS | event NAME | quit
// and the level stand-in and the ad kit add theirs (win, lose, pause-tray, comics, achievement,
// tutorial, ad; a `show` that adds the level's scene): game::make_console builds the whole language.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "host/runtime/host.h"

namespace bowline::runtime {

class Console {
 public:
  using Command = std::function<void(const std::vector<std::string>& words)>;

  Console(Host& host, std::ostream& out);

  // Runs one line; answers false at `quit`.
  bool run_line(const std::string& line);
  // Runs every line of `in` until its end or `quit`; answers the number of commands that failed. With
  // a `source` (the file the lines come from) a failure is told as "! SOURCE:LINE: message".
  int run(std::istream& in, const std::string& source = {});
  // Strict: a fault of the game's scripts or data (a script error, a refused fade or level: a problem
  // the host met) ends the run after the command that met it, as a failure.
  void set_strict(bool strict) { strict_ = strict; }
  // Adds or replaces a command (the level commands come with the level stand-in).
  void add(const std::string& name, std::string usage, Command command);
  std::ostream& out() { return out_; }
  // Marks the command being run as failed.
  void fail(const std::string& message);
  // Thrown by a command whose words do not fit it: the failure then shows the command's usage.
  struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };
  // A number beyond what the command takes (a usage error too).
  struct OutOfRange : UsageError {
    using UsageError::UsageError;
  };

 private:
  struct Entry {
    std::string usage;
    Command run;
  };
  Host& host_;
  std::ostream& out_;
  std::map<std::string, Entry> commands_;
  bool failed_ = false;
  bool strict_ = false;
  std::string where_;  // "SOURCE:LINE: " of the line being run, or ""
};

// Parses a whole number or a finite number of the command language; throws Console::UsageError naming
// the word as typed (Console::OutOfRange for a number beyond the type).
long long parse_integer(const std::string& word);
double parse_number(const std::string& word);

}  // namespace bowline::runtime
