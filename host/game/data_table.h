// A data file run without the Lua compiler: its statements, read into a Source, carried out in order as
// running the file would carry them out. `require "module"` calls the global require; `Name = {...}`
// builds the table the constructor spells (the same keys and values, the same sizes, globals read as
// they stand at that moment) and assigns the global.
#pragma once

#include <lua.hpp>

#include <string>

#include "host/game/source.h"

namespace bowline::runtime {
class Host;
}

namespace bowline::game {

// The Lua strings of one Source's texts, names and keys, kept in a registry table as a run of it makes
// them: the runs after it push each from there rather than make it from its text again. Belongs to one
// Source and one Lua state, and lets its table go at its end.
class SourceStrings {
 public:
  explicit SourceStrings(lua_State* L) : L_(L) {}
  ~SourceStrings();
  SourceStrings(const SourceStrings&) = delete;
  SourceStrings& operator=(const SourceStrings&) = delete;

  // Pushes the table (made on the first call, sized for `slots`); inside a protected call.
  void push(lua_State* L, std::uint32_t slots);

 private:
  lua_State* L_;
  int ref_ = LUA_NOREF;
};

// Runs the statements of `source` (the text of `path`, "levels/Level07", that read without a problem) in
// the host's Lua state, its strings from and into `strings` when given. An error (in the required
// module, out of memory) is logged as running the file would log it, with `outcome`; answers whether
// every statement ran.
bool run_data_source(runtime::Host& host, const Source& source, const std::string& path, const std::string& outcome,
                     SourceStrings* strings = nullptr);

}  // namespace bowline::game
