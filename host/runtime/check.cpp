#include "host/runtime/check.h"

#include <algorithm>
#include <filesystem>
#include <map>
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

void add_use(FileReport& report, const std::string& file, const std::string& text, const std::string& name,
             std::string what) {
  if (name.empty()) return;
  report.uses.push_back({name, std::move(what), {file, line_of_quoted(text, name), {}}});
}

void add_uses(FileReport& report, const std::string& file, const std::string& text,
              const std::vector<std::unique_ptr<screen::Control>>& controls) {
  for (const auto& c : controls) {
    add_use(report, file, text, c->on_click, "on_click of " + c->id);
    add_uses(report, file, text, c->children);
  }
}

FileReport check_file(const HostOptions& base, const std::string& path, const HostFactory& make) {
  FileReport report;
  std::vector<Problem>& problems = report.problems;
  const std::string file = path + ".lua";
  HostOptions options = base;
  options.log_sink = nullptr;
  options.trace = false;
  auto made = make(options);
  Host& host = *made;
  lua_State* L = host.L();
  std::string text;
  lua::read_file(host.roots().front() + "/" + file, text);

  // The file's text is checked first, as a fade checks it: a level file that is more than data, or
  // that breaks the format, runs none of its code.
  host.level().check_file(path, text, problems);
  if (!problems.empty()) return report;

  auto before = global_names(L);
  size_t start = host.problems().size();
  bool ran = host.run_script(path);
  for (size_t i = start; i < host.problems().size(); ++i) {
    Problem p = host.problems()[i];
    if (p.file.empty()) p.file = file;
    problems.push_back(std::move(p));
  }
  report.functions = global_names(L, true);
  if (!ran) return report;

  for (const auto& name : global_names(L)) {
    if (before.count(name)) continue;
    lua::StackGuard guard(L);
    lua::raw_global(L, name.c_str());
    try {
      if (is_screen_table(L, -1)) {
        auto tree = screen::read_screen(L, -1, name);
        add_use(report, file, text, tree->on_fade_in, "on_fade_in of " + name);
        add_use(report, file, text, tree->on_fade_out, "on_fade_out of " + name);
        add_uses(report, file, text, tree->roots);
      } else if (name == "g_tutorial_screen") {
        add_uses(report, file, text, screen::read_control_list(L, -1, name));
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

}  // namespace

std::vector<Problem> check_script(const HostOptions& options, const std::string& path, const HostFactory& make) {
  return check_file(options, path, make).problems;
}

namespace {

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
  for (const auto& path : paths) {
    FileReport report = check_file(options, path, make);
    functions.merge(report.functions);
    if (!chosen.count(path)) continue;
    for (auto& p : report.problems) add_once(problems, std::move(p));
    for (auto& use : report.uses) uses.push_back(std::move(use));
  }
  // A handler that no script defines fails only when it is called: report it where it is named.
  for (auto& use : uses) {
    if (functions.count(use.name)) continue;
    use.where.message = use.what + " names the function \"" + use.name + "\", which no script defines";
    add_once(problems, std::move(use.where));
  }
  return out;
}

}  // namespace bowline::runtime
