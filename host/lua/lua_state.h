// The game's one Lua state: RAII ownership, a stack guard, protected calls with a traceback and
// loading of script text under a chunk name of our choosing. The state is a sandbox: text chunks
// only, no native code, a cap on the heap and a time budget for each call from the host.
#pragma once

#include <lua.hpp>

#include <memory>

#include "host/lua/watchdog.h"

#include <cstddef>
#include <exception>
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
  // Whether a script runs now: the cap holds for scripts. The host's own work on the state (reading a
  // screen table, pushing arguments, an operation's results) may go a little past it, so that a script
  // that filled the heap can't make a push of the host fail where no Lua error may be raised.
  bool in_script = false;
};

// What the host may allocate past the cap, outside scripts, for a state capped at `cap` bytes.
constexpr std::size_t host_reserve(std::size_t cap) { return cap / 4 + (std::size_t{1} << 20); }

class State {
 public:
  explicit State(Limits limits = {});
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  lua_State* get() const { return L_; }
  const Usage& usage() const { return *usage_; }

  // Calls the function under `nargs` arguments on the stack, like lua_pcall, with a traceback handler.
  // On failure nothing of the call is left on the stack. The outermost call has the time budget of the
  // limits; a call past it fails with "file:line: script ran past its budget of N ms".
  CallResult pcall(int nargs, int nresults);

  // Loads `text` as a text chunk named `chunk_name` ("@scripts/x.lua") and pushes the function.
  // On failure pushes nothing.
  CallResult load(std::string_view text, const std::string& chunk_name);
  // As load, pushing onto `L`, a thread of this state.
  CallResult load(lua_State* L, std::string_view text, const std::string& chunk_name);
  // Loads a binary chunk that the program itself holds (compiled from a script's text when the program
  // was built; never bytecode read from a file) and pushes the function; on failure pushes nothing.
  CallResult load_compiled(lua_State* L, std::string_view code, const std::string& chunk_name);
  // The same for the file at `path`, read as the chunk is compiled.
  CallResult load_file(const std::string& path, const std::string& chunk_name);
  // As load_file, pushing onto `L`, a thread of this state (a coroutine that calls `require`).
  CallResult load_file(lua_State* L, const std::string& path, const std::string& chunk_name);

 private:
  static CallResult loaded(lua_State* L, int status, const char* fallback);
  std::unique_ptr<Usage> usage_;  // the allocator's user data: it must outlive L_
  lua_State* L_;
  std::unique_ptr<Watch> watch_;
  int depth_ = 0;
};

// The boundary between Lua and C++. Lua raises errors by longjmp, which skips C++ destructors, so:
//  - the host reads script data with raw accessors only (lua_rawget and the helpers below), which call
//    no metamethod and so cannot raise; a strict metatable on _G or on a screen table is not consulted;
//  - every lua_CFunction the host registers runs its body through `guarded`, which catches every C++
//    exception and raises it as a Lua error only once the body's C++ objects are gone, and which lets
//    the body's own allocations use the host's reserve (see Usage), so that no push inside it fails;
//  - an argument check inside an operation throws (host/runtime/args.h) instead of raising.

// Runs `body` (answering a result count) for a lua_CFunction on `L`. An exception it throws becomes a
// Lua error "where: what", raised after the body has returned and its objects are destroyed.
template <typename Body>
int guarded(lua_State* L, Body&& body);

// The field `key` of the table at `index`, pushed; answers its type. No metamethod is called.
int raw_field(lua_State* L, int index, const char* key);
// The global `name`, pushed; answers its type. _G's metatable is not consulted.
int raw_global(lua_State* L, const char* name);
// Pops the top value into the global `name`, past any __newindex of _G.
void set_raw_global(lua_State* L, const char* name);

// The value at `index` as `tostring` would give it, in a protected call: a failing or non-text
// __tostring gives "(tostring failed: ...)" instead of an error. Leaves the stack as it was.
std::string protected_tostring(lua_State* L, int index);

// Splits a message from the traceback handler into its first line and the rest.
CallResult split_error(std::string full);

// Reads a whole file; false when it cannot be read.
bool read_file(const std::string& path, std::string& out);

// Small readers over a table at `index`: the field's value if it has that type (a raw read).
bool get_string_field(lua_State* L, int index, const char* key, std::string& out);

// Formats the value at `index` as the journal shows it: strings quoted, integers without a point,
// booleans as true/false, other types by type name. Calls no metamethod and raises no error.
std::string describe_value(lua_State* L, int index);

// A whole number as a Lua integer, anything else as a float.
void push_number(lua_State* L, double value);

namespace detail {
// Marks, while it lives, whether a script (`script`) or the host's own work runs on a state, for the
// allocator (see Usage::in_script).
class Running {
 public:
  Running(lua_State* L, bool script);
  ~Running();
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  Usage* usage_;
  bool was_in_script_;
};

// Raises "where: message" on `L`; `message` is a plain buffer, so nothing is left to destroy.
[[noreturn]] void raise(lua_State* L, const char* message);
constexpr std::size_t kMessageSize = 512;
void copy_message(char (&to)[kMessageSize], const char* from);
}  // namespace detail

template <typename Body>
int guarded(lua_State* L, Body&& body) {
  char message[detail::kMessageSize] = "the host failed";
  int results = -1;
  try {
    const detail::Running host_work(L, false);
    results = body();
  } catch (const std::exception& e) {
    detail::copy_message(message, e.what());
  } catch (...) {
    detail::copy_message(message, "unknown error in the host");
  }
  if (results < 0) detail::raise(L, message);
  return results;
}

}  // namespace bowline::lua
