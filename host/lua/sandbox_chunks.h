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
//    kMaxLibrarySteps;
//  - string.rep of an empty text copies nothing any number of times: answered at once;
//  - table.move of absent elements moves nils without end: more than a tenth of kMaxLibrarySteps
//    elements are refused.
inline constexpr const char* kBoundedLibraries = R"lua(
local string, table, type, error, select, tointeger, max_steps = ...
local byte, format = string.byte, string.format
local function set_end(p, i)  -- i at "[": the index after the set's "]"
  i = i + 1
  if byte(p, i) == 94 then i = i + 1 end  -- ^
  repeat
    local c = byte(p, i)
    if c == nil then return i end
    i = i + (c == 37 and 2 or 1)  -- %x
  until byte(p, i) == 93
  return i + 1
end
local function steps(s, p, plain)
  local n, repeats, options, i = #s + 1, 0, 0, 1
  if plain then return n * (#p + 1) end
  if byte(p, 1) == 94 then i = 2 end  -- anchored: one start only
  while i <= #p do
    local c = byte(p, i)
    if c == 37 then  -- %x, %bxy, %f[set]
      local k = byte(p, i + 1)
      i = k == 98 and i + 4 or k == 102 and set_end(p, i + 2) or i + 2
    elseif c == 91 then
      i = set_end(p, i)
    else
      i = i + 1
    end
    local q = byte(p, i)
    if q == 42 or q == 43 or q == 45 then repeats, i = repeats + 1, i + 1
    elseif q == 63 then options, i = options + 1, i + 1 end
  end
  return (byte(p, 1) == 94 and 1 or n) * n ^ repeats * 2 ^ options * (#p + 1)
end
local function bounded(name, plain_arg)
  local f = string[name]
  string[name] = function(s, p, ...)
    if type(s) == "string" and type(p) == "string" and
        steps(s, p, plain_arg and select(plain_arg - 2, ...)) > max_steps then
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
