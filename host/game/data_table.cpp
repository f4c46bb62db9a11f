#include "host/game/data_table.h"

#include <lua.hpp>

#include "host/runtime/host.h"

namespace bowline::game {
namespace {

struct Assignment {
  const Source* source;
  const Source::Statement* statement;
};

// Pushes the value of `node`. Runs inside a protected call: an error (out of memory, a metamethod of
// _G, as the compiled file would meet it) unwinds only through frames that hold no object with a
// destructor.
void push_node(lua_State* L, const Source& source, const Source::Node& node) {
  luaL_checkstack(L, 4, "data nested too deep");
  switch (node.type) {
    case Source::Type::Text: lua_pushlstring(L, node.text.data(), node.text.size()); return;
    case Source::Type::Whole: lua_pushinteger(L, static_cast<lua_Integer>(node.whole)); return;
    case Source::Type::Real: lua_pushnumber(L, static_cast<lua_Number>(node.real)); return;
    case Source::Type::Boolean: lua_pushboolean(L, node.whole != 0); return;
    case Source::Type::Name:
      lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
      lua_pushlstring(L, node.text.data(), node.text.size());
      lua_gettable(L, -2);
      lua_remove(L, -2);
      return;
    case Source::Type::Table: break;
  }
  // Sized as the constructor sizes it: the list elements in the array part, the named keys in the hash.
  int list = 0, named = 0;
  for (const auto* f = source.begin(node); f != source.end(node); ++f) (f->key.empty() ? list : named) += 1;
  lua_createtable(L, list, named);
  lua_Integer next = 1;
  for (const auto* f = source.begin(node); f != source.end(node); ++f) {
    if (f->key.empty()) {
      push_node(L, source, source.node(f->value));
      lua_rawseti(L, -2, next++);
    } else {
      lua_pushlstring(L, f->key.data(), f->key.size());
      push_node(L, source, source.node(f->value));
      lua_rawset(L, -3);
    }
  }
}

// require "module", as the statement runs it: the global require, read as the file would read it.
int require_module(lua_State* L) {
  lua_getglobal(L, "require");
  lua_insert(L, 1);
  lua_call(L, 1, 0);
  return 0;
}

int assign(lua_State* L) {
  const auto* a = static_cast<const Assignment*>(lua_touserdata(L, 1));
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushlstring(L, a->statement->name.data(), a->statement->name.size());
  push_node(L, *a->source, a->source->node(a->statement->value));
  lua_settable(L, -3);
  return 0;
}

}  // namespace

bool run_data_source(runtime::Host& host, const Source& source, const std::string& path, const std::string& outcome) {
  lua_State* L = host.L();
  const std::string file = path + ".lua";
  for (const Source::Statement& statement : source.statements()) {
    if (!lua_checkstack(L, 3)) return false;
    Assignment a{&source, &statement};
    if (statement.kind == Source::Statement::Kind::Require) {
      lua_pushcfunction(L, require_module);
      lua_pushlstring(L, statement.name.data(), statement.name.size());
    } else {
      lua_pushcfunction(L, assign);
      lua_pushlightuserdata(L, &a);
    }
    if (!host.protected_call(1, file, outcome)) return false;
  }
  return true;
}

}  // namespace bowline::game
