/*
 * Strict readers: each checks the Lua type before it reads, so no value is quietly converted to
 * another type.
 */
#include "host/runtime/args.h"

#include <cmath>

namespace bowline::runtime {
namespace {
[[noreturn]] void bad(lua_State* L, int arg, const char* expected) {
  throw ArgumentError("bad argument #" + std::to_string(arg) + " (" + expected + " expected, got " +
                      luaL_typename(L, arg) + ")");
}
}  // namespace

std::string arg_string(lua_State* L, int arg) {
  // lua_tolstring would accept a number too, and turn the stack slot itself into a string.
  if (lua_type(L, arg) != LUA_TSTRING) bad(L, arg, "string");
  size_t len = 0;
  const char* s = lua_tolstring(L, arg, &len);
  return std::string(s, len);
}

long long arg_integer(lua_State* L, int arg) {
  if (lua_type(L, arg) != LUA_TNUMBER) bad(L, arg, "number");
  if (lua_isinteger(L, arg)) return lua_tointeger(L, arg);
  double d = lua_tonumber(L, arg);
  // 3.0 reads as 3, while 3.5, NaN and the infinities throw. The bound lies just under 2^53, so
  // the cast below is exact.
  if (std::floor(d) != d || std::fabs(d) > 9.0e15) {
    throw ArgumentError("bad argument #" + std::to_string(arg) + " (number has no integer representation)");
  }
  return static_cast<long long>(d);
}

bool arg_boolean(lua_State* L, int arg) {
  if (lua_type(L, arg) != LUA_TBOOLEAN) bad(L, arg, "boolean");
  return lua_toboolean(L, arg) != 0;
}

std::string arg_optional_string(lua_State* L, int arg) {
  if (lua_isnoneornil(L, arg)) return "";
  return arg_string(L, arg);
}

}  // namespace bowline::runtime
