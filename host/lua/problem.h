// A fault of the game's scripts or data, as found: the file, the line and what is wrong.
#pragma once

#include <string>
#include <string_view>

namespace bowline::lua {

struct Problem {
  std::string file;  // relative to the game root: "scripts/screen_main.lua"; "" when none can be told
  int line = 0;      // 0 when no line can be told
  std::string message;
  // "file:line: message", "file: message" without a line, the message alone without a file.
  std::string str() const;
  bool operator==(const Problem&) const = default;
};

// The one reader of Lua's own "file:line: message" (an error raised in, or a syntax error of, a chunk
// named "@file"): split into its parts. A message without that form belongs to `fallback_file`, no line.
Problem located(std::string_view message, std::string_view fallback_file);

}  // namespace bowline::lua
