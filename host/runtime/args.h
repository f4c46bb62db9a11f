// Argument readers for the `host` operations. They throw ArgumentError instead of raising a Lua error,
// so no Lua error ever jumps over a C++ frame; the operation trampoline (host.cpp) catches it and
// raises it as a Lua error ("scripts/x.lua:12: host.fade: bad argument #1 ...") once the operation's
// C++ objects are gone.
#pragma once

#include <lua.hpp>

#include <stdexcept>
#include <string>

namespace bowline::runtime {

class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string arg_string(lua_State* L, int arg);
long long arg_integer(lua_State* L, int arg);
bool arg_boolean(lua_State* L, int arg);
// An optional text: "" when absent or nil.
std::string arg_optional_string(lua_State* L, int arg);

}  // namespace bowline::runtime
