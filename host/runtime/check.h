// `bowline check`: loads every script and level file of the game, each from the same start, and validates
// what it declares, and looks for handler names (on_click, on_fade_in, on_fade_out) that no script
// defines. Each problem is one `file:line: message`; a fault met by several files is reported once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/lua/problem.h"
#include "host/runtime/host.h"

namespace bowline::runtime {

using lua::Problem;

// Checks every .lua file under scripts/, levels/ and world/ of `options.root` in one host made by
// `make`: each file starts from the globals as they stood before the first, with what the modules it
// requires set when they ran (once), and sees nothing another file set.
std::vector<Problem> check_game(const HostOptions& options, const HostFactory& make);

struct CheckReport {
  std::vector<Problem> problems;
  int files = 0;  // the files checked
};

// As check_game, for the files `files` (paths from the current folder, each a .lua file right under
// scripts/, levels/ or world/ of the root), or for every file when there are none. Handler names are
// looked up in every script of the game either way. A root that is missing or holds no .lua file, and
// a file argument that is no file of the game, are problems without a file.
CheckReport check_files(const HostOptions& options, const HostFactory& make, const std::vector<std::string>& files);

// The 1-based line of the first `"needle"` (quoted) in `text`, or 0.
int line_of_quoted(const std::string& text, const std::string& needle);

}  // namespace bowline::runtime
