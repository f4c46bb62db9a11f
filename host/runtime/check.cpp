#include "host/runtime/check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "host/lua/lua_state.h"
#include "host/runtime/level.h"
#include "host/screen/tree.h"

namespace bowline::runtime {
namespace {

std::set<std::string> global_names(lua_State* L) {
  std::set<std::string> names;
  lua::StackGuard guard(L);
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) == LUA_TSTRING) names.insert(lua_tostring(L, -1));
  }
  return names;
}

bool is_screen_table(lua_State* L, int index) {
  lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return false;
  lua_getfield(L, index, "controls");
  lua_getfield(L, index, "on_fade_in");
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

Problem problem_from_message(const std::string& fallback_file, const std::string& message) {
  static const std::regex form(R"(^(?:error(?: in [^:]*)?: )?([A-Za-z0-9_/]+\.lua):(\d+): (.*)$)");
  std::smatch m;
  if (std::regex_match(message, m, form)) return {m[1], std::stoi(m[2]), m[3]};
  return {fallback_file, 0, message};
}

std::vector<Problem> check_script(const HostOptions& base, const std::string& path, const HostFactory& make) {
  std::vector<Problem> problems;
  const std::string file = path + ".lua";
  HostOptions options = base;
  options.log_sink = nullptr;
  options.trace = false;
  auto made = make(options);
  Host& host = *made;
  lua_State* L = host.L();
  std::string text;
  lua::read_file(host.roots().front() + "/" + file, text);

  auto before = global_names(L);
  size_t start = host.problems().size();
  bool ran = host.run_script(path);
  for (size_t i = start; i < host.problems().size(); ++i) {
    problems.push_back(problem_from_message(file, host.problems()[i]));
  }
  if (!ran) return problems;

  for (const auto& name : global_names(L)) {
    if (before.count(name)) continue;
    lua::StackGuard guard(L);
    lua_getglobal(L, name.c_str());
    try {
      if (is_screen_table(L, -1)) {
        screen::read_screen(L, -1, name);
      } else if (name == "g_tutorial_screen") {
        screen::read_control_list(L, -1, name);
      }
    } catch (const screen::TreeError& e) {
      problems.push_back({file, line_of_quoted(text, last_id(e.what())), e.what()});
    }
  }
  host.level().check_file(path, text, problems);
  return problems;
}

std::vector<Problem> check_game(const HostOptions& options, const HostFactory& make) {
  std::vector<Problem> problems;
  std::vector<std::string> paths;
  namespace fs = std::filesystem;
  for (const char* dir : {"scripts", "levels", "world"}) {
    fs::path base = fs::path(options.root) / dir;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) continue;
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      if (entry.is_regular_file() && entry.path().extension() == ".lua") {
        paths.push_back(std::string(dir) + "/" + entry.path().stem().string());
      }
    }
  }
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    auto found = check_script(options, path, make);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace bowline::runtime
