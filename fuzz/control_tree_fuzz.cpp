// Fuzzes the control-tree reader: the input runs as a chunk in a sandboxed, capped state and whatever
// it returns is read as a screen table and as a control list. Every outcome is a tree or a TreeError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/lua/lua_state.h"
#include "host/screen/tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bowline::lua::Limits limits;
  limits.memory_bytes = std::size_t{16} << 20;
  limits.call_ms = 100;
  bowline::lua::State lua(limits);
  lua_State* L = lua.get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!lua.load(text, "=fuzz") || !lua.pcall(0, 1)) return 0;
  try {
    (void)bowline::screen::read_screen(L, -1, "g_fuzz_screen");
  } catch (const bowline::screen::TreeError&) {
  }
  try {
    (void)bowline::screen::read_control_list(L, -1, "g_fuzz_list");
  } catch (const bowline::screen::TreeError&) {
  }
  return 0;
}
