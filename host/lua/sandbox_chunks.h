// The Lua chunks that close the libraries' gaps in every state (see open_libraries in lua_state.cpp),
// apart so that the build can compile them into the program as it compiles the game's scripts.
#pragma once

namespace bowline::lua {

// coroutine.create and coroutine.wrap start their function through watch_this_thread. setmetatable
// refuses a metatable with __gc: a finalizer runs whenever the collector reaches its object, also in
// the host's own work or at lua_close, where no call is under way and no budget would stop a loop
// (__gc added to a metatable later marks nothing, so the check at setmetatable is enough).
inline constexpr const char* kWatchedCoroutines = R"lua(
local watch, create, wrap, type, error, setmetatable, rawget = ...
local function watched(f)
  if type(f) ~= "function" then error("bad argument #1 (function expected)", 3) end
  return function(...) watch() return f(...) end
end
coroutine.create = function(f) return create(watched(f)) end
coroutine.wrap = function(f) return wrap(watched(f)) end
_ENV.setmetatable = function(t, mt)
  if type(mt) == "table" and rawget(mt, "__gc") ~= nil then
    error("bad argument #2 to 'setmetatable' (__gc: scripts get no finalizers)", 2)
  end
  return setmetatable(t, mt)
end
)lua";

// Library functions that loop in C, where the time budget can't stop them, get a bound on their work:
//  - the pattern matcher backtracks as the text's length to the power of the pattern's repetitions
//    ("(.-)(.-)(.-)b" on a few thousand bytes runs for hours), and a plain find compares the needle at
//    every place: find, match, gmatch and gsub refuse a call whose bound on that work is past
//    kMaxLibrarySteps (the bound is counted in C: `steps`, pattern_steps_of in lua_state.cpp);
//  - string.rep of an empty text copies nothing any number of times: answered at once;
//  - table.move of absent elements moves nils without end: more than a tenth of kMaxLibrarySteps
//    elements are refused.
inline constexpr const char* kBoundedLibraries = R"lua(
local string, table, error, tointeger, max_steps, steps = ...
local format = string.format
local function bounded(name, plain_arg)
  local f = string[name]
  string[name] = function(s, p, ...)
    if steps(plain_arg, s, p, ...) > max_steps then
      error(format("bad argument #2 to '%s' (a pattern this costly over %d bytes could run for hours)", name, #s), 2)
    end
    return f(s, p, ...)
  end
end
bounded("find", 4)
bounded("match")
bounded("gmatch")
bounded("gsub")
local rep = string.rep
string.rep = function(s, n, sep)
  if s == "" and (sep == nil or sep == "") and tointeger(n) then return "" end
  return rep(s, n, sep)
end
local move = table.move
table.move = function(a1, f, e, t, a2)
  if tointeger(f) and tointeger(e) and e - f >= max_steps // 10 then  -- a move costs ten steps and more
    error(format("bad argument #3 to 'move' (more than %d elements)", tointeger(max_steps // 10)), 2)
  end
  return move(a1, f, e, t, a2)
end
)lua";
inline constexpr double kMaxLibrarySteps = 1e9;

// Each with the name it is kept under among the program's compiled chunks (host/lua/precompiled.h).
struct SandboxChunk {
  const char* name;
  const char* text;
};
inline constexpr SandboxChunk kWatchedCoroutinesChunk{"sandbox/watched_coroutines", kWatchedCoroutines};
inline constexpr SandboxChunk kBoundedLibrariesChunk{"sandbox/bounded_libraries", kBoundedLibraries};
inline constexpr SandboxChunk kSandboxChunks[] = {kWatchedCoroutinesChunk, kBoundedLibrariesChunk};

}  // namespace bowline::lua
