// A fault of the game's scripts or data, as found: the file, the line and what is wrong.
#pragma once

#include <string>

namespace bowline::lua {

struct Problem {
  std::string file;  // relative to the game root: "scripts/screen_main.lua"
  int line = 0;      // 0 when no line can be told
  std::string message;
  // "file:line: message", or "file: message" without a line.
  std::string str() const {
    return file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string()) + " " + message;
  }
};

}  // namespace bowline::lua
