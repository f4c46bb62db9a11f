#include "host/lua/lua_state.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bowline::lua {
namespace {

int traceback_handler(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (msg == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      msg = lua_tostring(L, -1);
    } else {
      msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, msg, 1);
  return 1;
}

// The libraries a script may use: no io, os or debug; scripts keep no files.
void open_libraries(lua_State* L) {
  static const luaL_Reg libs[] = {
      {LUA_GNAME, luaopen_base},         {LUA_LOADLIBNAME, luaopen_package},
      {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_STRLIBNAME, luaopen_string},  {LUA_MATHLIBNAME, luaopen_math},
      {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // Neither loads files from outside the game's own loader.
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
}

}  // namespace

State::State() : L_(luaL_newstate()) {
  if (L_ == nullptr) throw std::runtime_error("cannot create a Lua state");
  open_libraries(L_);
}

State::~State() { lua_close(L_); }

CallResult split_error(std::string full) {
  CallResult r;
  r.ok = false;
  auto nl = full.find('\n');
  if (nl == std::string::npos) {
    r.message = std::move(full);
  } else {
    r.message = full.substr(0, nl);
    r.traceback = full.substr(nl + 1);
  }
  return r;
}

CallResult State::pcall(int nargs, int nresults) {
  int base = lua_gettop(L_) - nargs;  // index of the function
  lua_pushcfunction(L_, traceback_handler);
  lua_insert(L_, base);
  int status = lua_pcall(L_, nargs, nresults, base);
  lua_remove(L_, base);
  if (status == LUA_OK) return {};
  std::string full = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "unknown error";
  lua_pop(L_, 1);
  return split_error(std::move(full));
}

CallResult State::loaded(int status, const char* fallback) {
  if (status == LUA_OK) return {};
  std::string full = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : fallback;
  lua_pop(L_, 1);
  return split_error(std::move(full));
}

CallResult State::load(std::string_view text, const std::string& chunk_name) {
  return loaded(luaL_loadbufferx(L_, text.data(), text.size(), chunk_name.c_str(), "t"), "unknown load error");
}

namespace {
struct FileReader {
  FILE* file;
  char buffer[16384];
};

const char* read_file_part(lua_State*, void* data, size_t* size) {
  auto* reader = static_cast<FileReader*>(data);
  *size = std::fread(reader->buffer, 1, sizeof reader->buffer, reader->file);
  return *size > 0 ? reader->buffer : nullptr;
}
}  // namespace

CallResult State::load_file(const std::string& path, const std::string& chunk_name) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return split_error(chunk_name.substr(1) + ": cannot be opened");
  auto reader = std::make_unique<FileReader>();
  reader->file = f.get();
  CallResult result = loaded(lua_load(L_, read_file_part, reader.get(), chunk_name.c_str(), "t"), "unknown load error");
  if (result && std::ferror(f.get())) {
    lua_pop(L_, 1);
    return split_error(chunk_name.substr(1) + ": cannot be read");
  }
  return result;
}

bool read_file(const std::string& path, std::string& out) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  out.clear();
  char buf[16384];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) out.append(buf, n);
  return std::ferror(f.get()) == 0;
}

bool get_string_field(lua_State* L, int index, const char* key, std::string& out) {
  StackGuard guard(L);
  if (lua_getfield(L, index, key) != LUA_TSTRING) return false;
  out = lua_tostring(L, -1);
  return true;
}

std::string describe_value(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      std::string s = "\"";
      s += lua_tostring(L, index);
      s += '"';
      return s;
    }
    case LUA_TNUMBER:
    case LUA_TBOOLEAN:
    case LUA_TNIL: {
      size_t len = 0;
      const char* s = luaL_tolstring(L, index, &len);
      std::string out(s, len);
      lua_pop(L, 1);
      return out;
    }
    default:
      return luaL_typename(L, index);
  }
}

void push_number(lua_State* L, double value) {
  double whole = 0;
  if (std::modf(value, &whole) == 0.0 && std::fabs(value) < 9.0e15) {
    lua_pushinteger(L, static_cast<lua_Integer>(whole));
  } else {
    lua_pushnumber(L, value);
  }
}

}  // namespace bowline::lua
