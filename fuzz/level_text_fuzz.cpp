// Fuzzes the level-text checker: any text, as the file levels/Level07.lua or the templates module,
// gives a list of problems and never crashes, hangs or overflows the stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/game/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)bowline::game::check_level_text(text, 7);
  (void)bowline::game::check_level_text(text, 29);  // a bonus file: no arrows
  (void)bowline::game::check_templates_text(text);
  return 0;
}
