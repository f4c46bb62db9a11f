#include "host/lua/lua_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "host/lua/precompiled.h"
#include "host/lua/sandbox_chunks.h"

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

// Inside a coroutine the hook looks at the watch every this many instructions: a coroutine runs on a
// Lua thread of its own, which the watchdog does not reach. The game's scripts use none.
constexpr int kCoroutineHookStep = 1000;

void* limited_alloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* usage = static_cast<Usage*>(ud);
  const size_t old_size = ptr != nullptr ? osize : 0;  // with no block, osize names the object's type
  if (nsize == 0) {
    std::free(ptr);
    usage->bytes -= old_size;
    return nullptr;
  }
  size_t cap = usage->limits.memory_bytes;
  if (cap != 0 && !usage->in_script) cap += host_reserve(cap);
  if (nsize > old_size && cap != 0 && usage->bytes - old_size + nsize > cap) return nullptr;
  // A new object (most of what a script allocates) goes to malloc itself, which realloc would reach
  // only after its own checks.
  void* block = ptr != nullptr ? std::realloc(ptr, nsize) : std::malloc(nsize);
  if (block == nullptr) return nullptr;
  usage->bytes = usage->bytes - old_size + nsize;
  if (usage->bytes > usage->peak_bytes) usage->peak_bytes = usage->bytes;
  return block;
}

// Fails the running call once its watch has expired.
void budget_hook(lua_State* L, lua_Debug* ar) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  const auto* usage = static_cast<Usage*>(ud);
  if (usage->watch == nullptr || !usage->watch->expired()) return;
  lua_getinfo(L, "Sl", ar);
  if (ar->currentline > 0) {
    lua_pushfstring(L, "%s:%d: ", ar->short_src, ar->currentline);
  } else {
    lua_pushliteral(L, "");
  }
  lua_pushfstring(L, "script ran past its budget of %I ms", static_cast<lua_Integer>(usage->limits.call_ms));
  lua_concat(L, 2);
  lua_error(L);
}

// Called first thing inside every coroutine: hooks the coroutine's own thread.
int watch_this_thread(lua_State* L) {
  lua_sethook(L, budget_hook, LUA_MASKCOUNT, kCoroutineHookStep);
  return 0;
}

// A bound on the work of a find, match, gmatch or gsub of the pattern `p` over a text of `text_len`
// bytes: the places it may start at, times the text's length for each repetition (*, +, -) and twice
// for each option (?), times the pattern's length; a plain find compares the needle at every place.
// It runs at every such call, so it is C: the scripts' own calls (one gsub per button) stay cheap.
double pattern_steps(const char* p, std::size_t len, std::size_t text_len, bool plain) {
  const double n = static_cast<double>(text_len) + 1;
  if (plain) return n * (static_cast<double>(len) + 1);
  // The byte at the 1-based position i, or -1 past the end.
  auto at = [p, len](std::size_t i) { return i >= 1 && i <= len ? static_cast<unsigned char>(p[i - 1]) : -1; };
  auto set_end = [&at](std::size_t i) {  // i at "[": the position after the set's "]"
    i = i + 1;
    if (at(i) == '^') i = i + 1;
    do {
      const int c = at(i);
      if (c < 0) return i;
      i = i + (c == '%' ? 2 : 1);  // %x
    } while (at(i) != ']');
    return i + 1;
  };
  double repeats = 0, options = 0;
  const bool anchored = at(1) == '^';  // one start only
  std::size_t i = anchored ? 2 : 1;
  while (i <= len) {
    const int c = at(i);
    if (c == '%') {  // %x, %bxy, %f[set]
      const int k = at(i + 1);
      i = k == 'b' ? i + 4 : k == 'f' ? set_end(i + 2) : i + 2;
    } else if (c == '[') {
      i = set_end(i);
    } else {
      i = i + 1;
    }
    const int q = at(i);
    if (q == '*' || q == '+' || q == '-') {
      repeats = repeats + 1;
      i = i + 1;
    } else if (q == '?') {
      options = options + 1;
      i = i + 1;
    }
  }
  // pow(x, 0) is 1 exactly: the common pattern with neither repetitions nor options skips both.
  const double repeated = repeats == 0 ? 1 : std::pow(n, repeats);
  const double optional = options == 0 ? 1 : std::pow(2.0, options);
  return (anchored ? 1 : n) * repeated * optional * (static_cast<double>(len) + 1);
}

// steps(plain_arg, text, pattern, ...): pattern_steps of a call (text, pattern, ...) of the wrappers of
// kBoundedLibraries (sandbox_chunks.h), where the argument at `plain_arg` (nil: none) asks for a plain
// find; 0 unless both are texts.
int pattern_steps_of(lua_State* L) {
  if (lua_type(L, 2) != LUA_TSTRING || lua_type(L, 3) != LUA_TSTRING) {
    lua_pushinteger(L, 0);
    return 1;
  }
  std::size_t text_len = 0, len = 0;
  lua_tolstring(L, 2, &text_len);
  const char* p = lua_tolstring(L, 3, &len);
  const bool plain = !lua_isnil(L, 1) && lua_toboolean(L, static_cast<int>(lua_tointeger(L, 1)) + 1) != 0;
  lua_pushnumber(L, pattern_steps(p, len, text_len, plain));
  return 1;
}

int panic(lua_State* L) {
  const char* msg = lua_tostring(L, -1);
  std::fprintf(stderr, "bowline: unprotected Lua error: %s\n", msg != nullptr ? msg : "(no message)");
  return 0;  // Lua aborts the process
}

// `load` for scripts: text chunks only, whatever mode the caller asks for. A binary chunk bypasses
// the compiler's checks, and a crafted one can corrupt the interpreter.
int text_only_load(lua_State* L) {
  lua_settop(L, 4);
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 4, LUA_MULTRET);
  return lua_gettop(L);
}

// Pushes the sandbox chunk `chunk` as a function: the program's compiled copy, else compiled now.
int load_sandbox_chunk(lua_State* L, const SandboxChunk& chunk) {
  if (const PrecompiledChunk* built = precompiled_chunk(chunk.name, chunk.text)) {
    if (luaL_loadbufferx(L, built->code.data(), built->code.size(), chunk.text, "b") == LUA_OK) return LUA_OK;
    lua_pop(L, 1);
  }
  return luaL_loadstring(L, chunk.text);
}

// The libraries a script may use: no io, os or debug; scripts keep no files and load no native code.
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
  lua_getglobal(L, "load");
  lua_pushcclosure(L, text_only_load, 1);
  lua_setglobal(L, "load");
  // The package library stays for `require`; its door to native code goes. The host replaces the
  // searchers with its own (preload and the game root).
  if (load_sandbox_chunk(L, kWatchedCoroutinesChunk) == LUA_OK) {
    lua_pushcfunction(L, watch_this_thread);
    lua_getglobal(L, LUA_COLIBNAME);
    lua_getfield(L, -1, "create");
    lua_getfield(L, -2, "wrap");
    lua_remove(L, -3);
    lua_getglobal(L, "type");
    lua_getglobal(L, "error");
    lua_getglobal(L, "setmetatable");
    lua_getglobal(L, "rawget");
    lua_call(L, 7, 0);
  } else {
    lua_pop(L, 1);
  }
  if (load_sandbox_chunk(L, kBoundedLibrariesChunk) == LUA_OK) {
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_getglobal(L, LUA_TABLIBNAME);
    lua_getglobal(L, "error");
    lua_getglobal(L, LUA_MATHLIBNAME);
    lua_getfield(L, -1, "tointeger");
    lua_remove(L, -2);
    lua_pushnumber(L, kMaxLibrarySteps);
    lua_pushcfunction(L, pattern_steps_of);
    lua_call(L, 6, 0);
  } else {
    lua_pop(L, 1);
  }
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pop(L, 1);
}

}  // namespace

State::State(Limits limits) : usage_(std::make_unique<Usage>()) {
  usage_->limits = limits;
  L_ = lua_newstate(limited_alloc, usage_.get());
  if (L_ == nullptr) throw std::runtime_error("cannot create a Lua state");
  lua_atpanic(L_, panic);
  watch_ = std::make_unique<Watch>(L_, budget_hook);
  usage_->watch = watch_.get();
  open_libraries(L_);
}

State::~State() {
  watch_.reset();
  usage_->watch = nullptr;
  lua_close(L_);
}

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
  const bool watched = depth_ == 0 && usage_->limits.call_ms > 0;
  if (watched) watch_->arm(std::chrono::milliseconds(usage_->limits.call_ms));
  ++depth_;
  int status = LUA_OK;
  {
    const detail::Running running(L_, true);
    status = lua_pcall(L_, nargs, nresults, base);
  }
  --depth_;
  if (watched) watch_->disarm();
  lua_remove(L_, base);
  if (status == LUA_OK) return {};
  std::string full = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "unknown error";
  lua_pop(L_, 1);
  return split_error(std::move(full));
}

CallResult State::loaded(lua_State* L, int status, const char* fallback) {
  if (status == LUA_OK) return {};
  std::string full = lua_tostring(L, -1) ? lua_tostring(L, -1) : fallback;
  lua_pop(L, 1);
  return split_error(std::move(full));
}

CallResult State::load(std::string_view text, const std::string& chunk_name) { return load(L_, text, chunk_name); }

CallResult State::load(lua_State* L, std::string_view text, const std::string& chunk_name) {
  return loaded(L, luaL_loadbufferx(L, text.data(), text.size(), chunk_name.c_str(), "t"), "unknown load error");
}

CallResult State::load_compiled(lua_State* L, std::string_view code, const std::string& chunk_name) {
  return loaded(L, luaL_loadbufferx(L, code.data(), code.size(), chunk_name.c_str(), "b"), "unknown load error");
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
  return load_file(L_, path, chunk_name);
}

CallResult State::load_file(lua_State* L, const std::string& path, const std::string& chunk_name) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return split_error(chunk_name.substr(1) + ": cannot be opened");
  auto reader = std::make_unique<FileReader>();
  reader->file = f.get();
  CallResult result = loaded(L, lua_load(L, read_file_part, reader.get(), chunk_name.c_str(), "t"), "unknown load error");
  if (result && std::ferror(f.get())) {
    lua_pop(L, 1);
    return split_error(chunk_name.substr(1) + ": cannot be read");
  }
  return result;
}

bool read_file(const std::string& path, std::string& out) {
  // Plain descriptors and one read of the size fstat tells: a fade reads its script every time, and a
  // stdio stream would allocate and fill a buffer of its own first.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  out.clear();
  // The size is a hint: a file that grows or shrinks meanwhile (or a pipe) is read to its end all the same.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
      const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.clear();
        return false;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    out.resize(got);
  }
  char more[16384];  // the rest, if there is any: usually the end of the file at once
  for (;;) {
    const ssize_t n = ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      return false;
    }
    if (n == 0) return true;
    out.append(more, static_cast<std::size_t>(n));
  }
}

bool get_string_field(lua_State* L, int index, const char* key, std::string& out) {
  StackGuard guard(L);
  if (raw_field(L, index, key) != LUA_TSTRING) return false;
  size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  out.assign(s, len);
  return true;
}

int raw_field(lua_State* L, int index, const char* key) {
  index = lua_absindex(L, index);
  lua_pushstring(L, key);
  return lua_rawget(L, index);
}

int raw_global(lua_State* L, const char* name) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  const int type = raw_field(L, -1, name);
  lua_remove(L, -2);
  return type;
}

void set_raw_global(lua_State* L, const char* name) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_insert(L, -2);
  lua_pushstring(L, name);
  lua_insert(L, -2);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

namespace {
int tostring_of_first(lua_State* L) {
  luaL_tolstring(L, 1, nullptr);
  return 1;
}

// A number as Lua writes it ("%.14g", with ".0" on a whole float), without asking Lua to convert it.
std::string number_text(lua_State* L, int index) {
  if (lua_isinteger(L, index)) return std::to_string(lua_tointeger(L, index));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", static_cast<double>(lua_tonumber(L, index)));
  std::string s = buf;
  if (s.find_first_not_of("-0123456789") == std::string::npos) s += ".0";
  return s;
}
}  // namespace

std::string protected_tostring(lua_State* L, int index) {
  StackGuard guard(L);
  index = lua_absindex(L, index);
  lua_pushcfunction(L, tostring_of_first);
  lua_pushvalue(L, index);
  int status = LUA_OK;
  {
    const detail::Running running(L, true);  // a __tostring is script code
    status = lua_pcall(L, 1, 1, 0);
  }
  size_t len = 0;
  const char* s = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &len) : "(an error object)";
  if (status != LUA_OK) return std::string("(tostring failed: ") + std::string(s, len) + ")";
  return std::string(s, len);
}

std::string describe_value(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t len = 0;
      const char* text = lua_tolstring(L, index, &len);
      std::string s = "\"";
      s.append(text, len);
      s += '"';
      return s;
    }
    case LUA_TNUMBER: return number_text(L, index);
    case LUA_TBOOLEAN: return lua_toboolean(L, index) ? "true" : "false";
    case LUA_TNIL: return "nil";
    default: return luaL_typename(L, index);
  }
}

namespace detail {
Running::Running(lua_State* L, bool script) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  usage_ = static_cast<Usage*>(ud);
  was_in_script_ = usage_->in_script;
  usage_->in_script = script;
}

Running::~Running() { usage_->in_script = was_in_script_; }

void copy_message(char (&to)[kMessageSize], const char* from) {
  std::snprintf(to, kMessageSize, "%s", from);
}

void raise(lua_State* L, const char* message) {
  luaL_where(L, 1);
  lua_pushstring(L, message);
  lua_concat(L, 2);
  lua_error(L);
  std::abort();  // lua_error does not return
}
}  // namespace detail

void push_number(lua_State* L, double value) {
  double whole = 0;
  if (std::modf(value, &whole) == 0.0 && std::fabs(value) < 9.0e15) {
    lua_pushinteger(L, static_cast<lua_Integer>(whole));
  } else {
    lua_pushnumber(L, value);
  }
}

}  // namespace bowline::lua
