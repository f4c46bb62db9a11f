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
  // Runs every line of `in` until its end or `quit`; answers the number of commands that failed.
  int run(std::istream& in);
  // Adds or replaces a command (the level commands come with the level stand-in).
  void add(const std::string& name, std::string usage, Command command);
  std::ostream& out() { return out_; }
  // Marks the command being run as failed.
  void fail(const std::string& message);

 private:
  struct Entry {
    std::string usage;
    Command run;
  };
  Host& host_;
  std::ostream& out_;
  std::map<std::string, Entry> commands_;
  bool failed_ = false;
};

// Parses a whole number or a number for the command language; throws std::invalid_argument (or
// std::out_of_range for a number beyond the type).
long long parse_integer(const std::string& word);
double parse_number(const std::string& word);

}  // namespace bowline::runtime
