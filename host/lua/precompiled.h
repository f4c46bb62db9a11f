// The game's scripts (and the sandbox's own chunks) as the program was built with them: each text beside
// the chunk compiled from it, so that a script whose file still holds that text is loaded without the
// compiler. The table is written at build time (host/lua/precompile); a text that differs is compiled as
// ever.
#pragma once

#include <string_view>

namespace bowline::lua {

struct PrecompiledChunk {
  std::string_view path;  // from the game root, without ".lua": "scripts/screen_main"; or a sandbox chunk's name
  std::string_view text;  // the text when the program was built
  std::string_view code;  // the binary chunk compiled from it, named "@" + path + ".lua" (a sandbox chunk: its text)
};

// The chunk compiled from `text` for `path`, or nothing when the program holds none for that path or
// was built from another text.
const PrecompiledChunk* precompiled_chunk(std::string_view path, std::string_view text);

}  // namespace bowline::lua
