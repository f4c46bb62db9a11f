#include "host/game/data_table.h"

#include <lua.hpp>

#include "host/runtime/host.h"

namespace bowline::game {
namespace {

struct Assignment {
  const Source* source;
  const Source::Statement* statement;
  SourceStrings* strings;
};

// Where a run reads and keeps its strings: the table at `table` of a SourceStrings (0 for none), with a
// slot for each node's text and, after them, one for each field's key.
struct Strings {
  int table = 0;
  std::uint32_t keys = 0;  // the slot before the first key's
};

// Pushes `text`, the string of `slot`.
void push_text(lua_State* L, const Strings& strings, std::uint32_t slot, std::string_view text) {
  if (strings.table == 0) {
    lua_pushlstring(L, text.data(), text.size());
    return;
  }
  if (lua_rawgeti(L, strings.table, slot) == LUA_TSTRING) return;
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  lua_pushvalue(L, -1);
  lua_rawseti(L, strings.table, slot);
}

// Pushes the value of node `index`. Runs inside a protected call: an error (out of memory, a metamethod
// of _G, as the compiled file would meet it) unwinds only through frames that hold no object with a
// destructor.
void push_node(lua_State* L, const Source& source, std::uint32_t index, const Strings& strings) {
  const Source::Node& node = source.node(index);
  switch (node.type) {
    case Source::Type::Text: push_text(L, strings, index + 1, node.text); return;
    case Source::Type::Whole: lua_pushinteger(L, static_cast<lua_Integer>(node.whole)); return;
    case Source::Type::Real: lua_pushnumber(L, static_cast<lua_Number>(node.real)); return;
    case Source::Type::Boolean: lua_pushboolean(L, node.whole != 0); return;
    case Source::Type::Name:
      lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
      push_text(L, strings, index + 1, node.text);
      lua_gettable(L, -2);
      lua_remove(L, -2);
      return;
    case Source::Type::Table: break;
  }
  // A table, its key and a value's two slots (the one pushed and the one it is read from); a nested
  // table asks for its own.
  luaL_checkstack(L, 4, "data nested too deep");
  // Sized as the constructor sizes it: the list elements in the array part, the named keys in the hash.
  int list = 0, named = 0;
  for (const auto* f = source.begin(node); f != source.end(node); ++f) (f->key.empty() ? list : named) += 1;
  lua_createtable(L, list, named);
  lua_Integer next = 1;
  std::uint32_t field = node.first;
  for (const auto* f = source.begin(node); f != source.end(node); ++f, ++field) {
    if (f->key.empty()) {
      push_node(L, source, f->value, strings);
      lua_rawseti(L, -2, next++);
    } else {
      push_text(L, strings, strings.keys + field + 1, f->key);
      push_node(L, source, f->value, strings);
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
  const Source& source = *a->source;
  Strings strings;
  if (a->strings != nullptr) {
    a->strings->push(L, source.node_count() + source.field_count());
    strings = {lua_gettop(L), source.node_count()};
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushlstring(L, a->statement->name.data(), a->statement->name.size());
  push_node(L, source, a->statement->value, strings);
  lua_settable(L, -3);
  return 0;
}

}  // namespace

SourceStrings::~SourceStrings() { luaL_unref(L_, LUA_REGISTRYINDEX, ref_); }

void SourceStrings::push(lua_State* L, std::uint32_t slots) {
  if (ref_ != LUA_NOREF) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    return;
  }
  lua_createtable(L, static_cast<int>(slots), 0);
  lua_pushvalue(L, -1);
  ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

bool run_data_source(runtime::Host& host, const Source& source, const std::string& path, const std::string& outcome,
                     SourceStrings* strings) {
  lua_State* L = host.L();
  const std::string file = path + ".lua";
  for (const Source::Statement& statement : source.statements()) {
    if (!lua_checkstack(L, 3)) return false;
    Assignment a{&source, &statement, strings};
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
