#include "host/runtime/check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "host/lua/lua_state.h"
#include "host/runtime/level.h"
#include "host/screen/tree.h"

namespace bowline::runtime {
namespace {

// The names of the globals, or of the global functions only.
std::set<std::string> global_names(lua_State* L, bool functions_only = false) {
  std::set<std::string> names;
  lua::StackGuard guard(L);
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && (!functions_only || lua_isfunction(L, -1))) {
      names.insert(lua_tostring(L, -2));
    }
    lua_pop(L, 1);
  }
  return names;
}

bool is_screen_table(lua_State* L, int index) {
  lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return false;
  lua::raw_field(L, index, "controls");
  lua::raw_field(L, index, "on_fade_in");
  return lua_istable(L, -2) && !lua_isnil(L, -1);
}

// The last id of a tree error's path ("t > a > b: what" -> "b"), to find its line.
std::string last_id(const std::string& message) {
  auto colon = message.find(": ");
  std::string path = message.substr(0, colon);
  auto gt = path.rfind(" > ");
  return gt == std::string::npos ? path : path.substr(gt + 3);
}

}  // namespace

int line_of_quoted(const std::string& text, const std::string& needle) {
  auto pos = text.find("\"" + needle + "\"");
  if (pos == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

namespace {

// A handler name that a screen table names: on_click of a button, on_fade_in or on_fade_out.
struct HandlerUse {
  std::string name, what;  // "play_pressed", "on_click of play_button"
  Problem where;           // its file and line; the message is made once the uses are all in
};

// What checking one file found: its problems, the global functions defined after it ran and the
// handler names its screen tables use.
struct FileReport {
  std::vector<Problem> problems;
  std::set<std::string> functions;
  std::vector<HandlerUse> uses;
};

// The use's line is looked up where it is reported: most uses name a defined function.
void add_use(FileReport& report, const std::string& file, const std::string& name, std::string what) {
  if (name.empty()) return;
  report.uses.push_back({name, std::move(what), {file, 0, {}}});
}

void add_uses(FileReport& report, const std::string& file,
              const std::vector<std::unique_ptr<screen::Control>>& controls) {
  for (const auto& c : controls) {
    add_use(report, file, c->on_click, "on_click of " + c->id);
    add_uses(report, file, c->children);
  }
}

// A shallow copy of the global table, in the registry.
int snapshot_globals(lua_State* L) {
  lua_newtable(L);
  const int copy = lua_gettop(L);
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, copy);
  }
  lua_pop(L, 1);
  return 1;
}

// require, as the checks' shared host runs it: a module that runs (once, at its first require) adds
// what it set to the globals every file starts from. Upvalues: the original require, those globals.
int keeping_require(lua_State* L) {
  lua_settop(L, 1);
  snapshot_globals(L);  // 2
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_call(L, 1, LUA_MULTRET);
  const int results = lua_gettop(L) - 2;
  lua_pushglobaltable(L);
  const int globals = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, globals) != 0) {
    lua_pushvalue(L, -2);
    lua_rawget(L, 2);
    if (!lua_rawequal(L, -1, -2)) {
      lua_pushvalue(L, -3);
      lua_pushvalue(L, -3);
      lua_rawset(L, lua_upvalueindex(2));
    }
    lua_pop(L, 2);
  }
  lua_pop(L, 1);
  return results;
}

// Puts the globals back as the table at 1 holds them.
int restore_globals(lua_State* L) {
  lua_pushglobaltable(L);
  const int globals = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, globals) != 0) {
    lua_pushvalue(L, -2);
    lua_rawget(L, 1);
    if (!lua_rawequal(L, -1, -2)) {
      lua_pushvalue(L, -3);
      lua_insert(L, -2);
      lua_rawset(L, globals);  // a field set to another value (or nil) while it is walked
    } else {
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    lua_pushvalue(L, -2);
    if (lua_rawget(L, globals) == LUA_TNIL) {
      lua_pushvalue(L, -3);
      lua_pushvalue(L, -3);
      lua_rawset(L, globals);
    }
    lua_pop(L, 2);
  }
  return 0;
}

// One host for every file, so that the shared modules run once: each file starts from the globals as
// they stood before the first file, with what the modules set when they ran, and none of what another
// file set; the problems the host logs once are logged again for each file.
class CheckHost {
 public:
  CheckHost(const HostOptions& base, const HostFactory& make) {
    HostOptions options = base;
    options.log_sink = nullptr;
    options.trace = false;
    host_ = make(options);
    lua_State* L = host_->L();
    lua::StackGuard guard(L);
    snapshot_globals(L);
    lua_pushvalue(L, -1);
    start_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "require");
    lua_insert(L, -2);
    lua_pushcclosure(L, keeping_require, 2);
    lua_setglobal(L, "require");
    lua_getglobal(L, "require");
    lua_rawgeti(L, LUA_REGISTRYINDEX, start_);
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, "require");  // the wrapper is one of the globals every file starts with
  }
  Host& host() { return *host_; }

  // Before each file.
  bool reset() {
    lua_State* L = host_->L();
    lua::StackGuard guard(L);
    host_->forget_logged_once();
    lua_pushcfunction(L, restore_globals);
    lua_rawgeti(L, LUA_REGISTRYINDEX, start_);
    return lua_pcall(L, 1, 0, 0) == LUA_OK;
  }

 private:
  std::unique_ptr<Host> host_;
  int start_ = LUA_NOREF;
};

// Whether the global `name` holds what the snapshot at `snapshot` holds under it.
bool unchanged(lua_State* L, int snapshot, const std::string& name) {
  lua::StackGuard guard(L);
  lua::raw_field(L, snapshot, name.c_str());
  lua::raw_global(L, name.c_str());
  return lua_rawequal(L, -1, -2);
}

FileReport check_file(Host& host, const std::string& path) {
  FileReport report;
  std::vector<Problem>& problems = report.problems;
  const std::string file = path + ".lua";
  lua_State* L = host.L();
  std::string text;
  lua::read_file(host.roots().front() + "/" + file, text);

  // The file's text is checked first, as a fade checks it: a level file that is more than data, or
  // that breaks the format, runs none of its code.
  host.level().check_file(path, text, problems);
  if (!problems.empty()) return report;

  lua::StackGuard guard(L);
  snapshot_globals(L);
  const int before = lua_gettop(L);
  size_t start = host.problems().size();
  const std::optional<bool> as_data = host.level().run_as_data(path, text);
  bool ran = as_data ? *as_data : host.run_script(path);
  for (size_t i = start; i < host.problems().size(); ++i) {
    Problem p = host.problems()[i];
    if (p.file.empty()) p.file = file;
    problems.push_back(std::move(p));
  }
  report.functions = global_names(L, true);
  if (!ran) return report;

  for (const auto& name : global_names(L)) {
    if (unchanged(L, before, name)) continue;
    lua::StackGuard inner(L);
    lua::raw_global(L, name.c_str());
    try {
      if (is_screen_table(L, -1)) {
        auto tree = screen::read_screen(L, -1, name);
        add_use(report, file, tree->on_fade_in, "on_fade_in of " + name);
        add_use(report, file, tree->on_fade_out, "on_fade_out of " + name);
        add_uses(report, file, tree->roots);
      } else if (name == "g_tutorial_screen") {
        add_uses(report, file, screen::read_control_list(L, -1, name));
      }
    } catch (const screen::TreeError& e) {
      problems.push_back({file, line_of_quoted(text, last_id(e.what())), e.what()});
    }
  }
  return report;
}

// Adds `p` unless the same problem is in already (a module's fault, met again by each script that
// requires it, is one problem).
void add_once(std::vector<Problem>& problems, Problem p) {
  if (std::find(problems.begin(), problems.end(), p) == problems.end()) problems.push_back(std::move(p));
}

namespace fs = std::filesystem;

constexpr const char* kGameFolders[] = {"scripts", "levels", "world"};

// The .lua files right under the game folders of `root`, as script paths ("levels/Level07"), sorted;
// what each folder held is added to `found` ("scripts/ is missing").
std::vector<std::string> game_paths(const fs::path& root, std::vector<std::string>& found) {
  std::vector<std::string> paths;
  for (const char* dir : kGameFolders) {
    std::error_code ec;
    const fs::path base = root / dir;
    if (!fs::is_directory(base, ec)) {
      found.push_back(std::string(dir) + "/ is missing");
      continue;
    }
    const size_t before = paths.size();
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      if (entry.is_regular_file() && entry.path().extension() == ".lua") {
        paths.push_back(std::string(dir) + "/" + entry.path().stem().string());
      }
    }
    if (paths.size() == before) found.push_back(std::string(dir) + "/ holds no .lua file");
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The script path of the file argument `arg` (a path from the current folder), or the problem that
// says why it is no file of the game.
std::variant<std::string, Problem> game_path_of(const std::string& arg, const fs::path& root) {
  std::error_code ec;
  if (!fs::is_regular_file(arg, ec)) return Problem{"", 0, "\"" + arg + "\": no such file"};
  const fs::path file = fs::weakly_canonical(fs::absolute(arg), ec);
  const fs::path base = fs::weakly_canonical(fs::absolute(root), ec);
  const fs::path rel = file.lexically_relative(base);
  const std::string dir = rel.begin() == rel.end() ? "" : rel.begin()->string();
  const bool in_game_folder = std::find(std::begin(kGameFolders), std::end(kGameFolders), dir) != std::end(kGameFolders);
  if (ec || !in_game_folder || std::distance(rel.begin(), rel.end()) != 2 || rel.extension() != ".lua") {
    return Problem{"", 0, "\"" + arg + "\" is no .lua file right under scripts/, levels/ or world/ of the game root \"" +
                              root.string() + "\""};
  }
  return dir + "/" + rel.stem().string();
}

}  // namespace

std::vector<Problem> check_game(const HostOptions& options, const HostFactory& make) {
  return check_files(options, make, {}).problems;
}

CheckReport check_files(const HostOptions& options, const HostFactory& make, const std::vector<std::string>& files) {
  CheckReport out;
  std::vector<Problem>& problems = out.problems;
  const fs::path root = options.root;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    problems.push_back({"", 0, "the game root \"" + options.root + "\" " +
                                   (fs::exists(root, ec) ? "is not a folder" : "does not exist") +
                                   " (name it with --root or BOWLINE_ROOT)"});
    return out;
  }
  std::vector<std::string> found;
  const std::vector<std::string> paths = game_paths(root, found);
  if (paths.empty()) {
    std::string what;
    for (const auto& f : found) what += (what.empty() ? "" : ", ") + f;
    problems.push_back({"", 0, "the game root \"" + options.root + "\" holds no game: " + what});
    return out;
  }
  std::set<std::string> chosen;
  for (const auto& arg : files) {
    auto path = game_path_of(arg, root);
    if (auto* p = std::get_if<Problem>(&path)) {
      add_once(problems, std::move(*p));
    } else {
      chosen.insert(std::get<std::string>(path));
    }
  }
  if (files.empty()) chosen.insert(paths.begin(), paths.end());
  out.files = static_cast<int>(chosen.size());

  // Every file runs, so that a handler defined anywhere in the game is known; only the chosen files'
  // problems and handler names are reported.
  std::set<std::string> functions;
  std::vector<HandlerUse> uses;
  std::unique_ptr<CheckHost> shared;
  for (const auto& path : paths) {
    if (!shared || !shared->reset()) {
      shared.reset();  // the old host goes before the next is made
      shared = std::make_unique<CheckHost>(options, make);
    }
    FileReport report = check_file(shared->host(), path);
    functions.merge(report.functions);
    if (!chosen.count(path)) continue;
    for (auto& p : report.problems) add_once(problems, std::move(p));
    for (auto& use : report.uses) uses.push_back(std::move(use));
  }
  // A handler that no script defines fails only when it is called: report it where it is named.
  std::map<std::string, std::string> texts;  // of the files that name a missing function
  for (auto& use : uses) {
    if (functions.count(use.name)) continue;
    auto [text, fresh] = texts.try_emplace(use.where.file);
    if (fresh && shared) lua::read_file(shared->host().roots().front() + "/" + use.where.file, text->second);
    use.where.line = line_of_quoted(text->second, use.name);
    use.where.message = use.what + " names the function \"" + use.name + "\", which no script defines";
    add_once(problems, std::move(use.where));
  }
  return out;
}

}  // namespace bowline::runtime
