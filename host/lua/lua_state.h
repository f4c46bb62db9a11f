// The game's one Lua state: RAII ownership, a stack guard, protected calls with a traceback and
// loading of script text under a chunk name of our choosing. The state is a sandbox: text chunks
// only, no native code, a cap on the heap and a time budget for each call from the host.
#pragma once

#include <lua.hpp>

#include <memory>

#include "host/lua/watchdog.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bowline::lua {

// Restores the stack top on scope exit, whatever was pushed or popped in between.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
  ~StackGuard() { lua_settop(L_, top_); }
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  int top() const { return top_; }

 private:
  lua_State* L_;
  int top_;
};

// The outcome of a protected call or a load: `ok`, or the first line of the message ("file:line: what")
// and the traceback below it.
struct CallResult {
  bool ok = true;
  std::string message;
  std::string traceback;
  explicit operator bool() const { return ok; }
};

// What one state may use. The defaults are far beyond what the game's scripts need (a few MB, and a
// few milliseconds for the heaviest screen), so only a runaway script meets them.
struct Limits {
  std::size_t memory_bytes = std::size_t{256} << 20;  // the Lua heap; 0: no cap
  long long call_ms = 5000;                           // each call from the host; 0: no budget
};

// The allocator's book-keeping.
struct Usage {
  Limits limits;
  std::size_t bytes = 0;       // allocated now
  std::size_t peak_bytes = 0;  // the most ever allocated at once
  Watch* watch = nullptr;      // the state's watch, read by the hook
};

class State {
 public:
  explicit State(Limits limits = {});
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  lua_State* get() const { return L_; }
  const Usage& usage() const { return *usage_; }
  void set_limits(const Limits& limits) { usage_->limits = limits; }

  // Calls the function under `nargs` arguments on the stack, like lua_pcall, with a traceback handler.
  // On failure nothing of the call is left on the stack. The outermost call has the time budget of the
  // limits; a call past it fails with "file:line: script ran past its budget of N ms".
  CallResult pcall(int nargs, int nresults);

  // Loads `text` as a text chunk named `chunk_name` ("@scripts/x.lua") and pushes the function.
  // On failure pushes nothing.
  CallResult load(std::string_view text, const std::string& chunk_name);
  // The same for the file at `path`, read as the chunk is compiled.
  CallResult load_file(const std::string& path, const std::string& chunk_name);

 private:
  CallResult loaded(int status, const char* fallback);
  std::unique_ptr<Usage> usage_;  // the allocator's user data: it must outlive L_
  lua_State* L_;
  std::unique_ptr<Watch> watch_;
  int depth_ = 0;
};

// Splits a message from the traceback handler into its first line and the rest.
CallResult split_error(std::string full);

// Reads a whole file; false when it cannot be read.
bool read_file(const std::string& path, std::string& out);

// Small readers over a table at `index`: the field's value if it has that type.
bool get_string_field(lua_State* L, int index, const char* key, std::string& out);

// Formats the value at `index` as the journal shows it: strings quoted, integers without a point,
// booleans as true/false, other types by type name.
std::string describe_value(lua_State* L, int index);

// A whole number as a Lua integer, anything else as a float.
void push_number(lua_State* L, double value);

}  // namespace bowline::lua
