/*
 * Checks the names that scripts give and turns them into files under the game's roots. One segment
 * check serves paths joined by "/" and module names joined by ".", so an accepted module name is a
 * valid path once its dots are swapped. resolve_script checks nothing itself: its callers must
 * pass an accepted path.
 */
#include "host/runtime/paths.h"

#include <filesystem>

namespace bowline::runtime {
namespace {
bool is_segment_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_safe_joined(std::string_view path, char sep) {
  if (path.empty() || path.size() > 256) return false;
  // Starting as true refuses a leading separator, as the second one in "a//b" is refused; the
  // final return refuses a trailing one.
  bool segment_empty = true;
  for (char c : path) {
    if (c == sep) {
      if (segment_empty) return false;
      segment_empty = true;
    } else if (is_segment_char(c)) {
      segment_empty = false;
    } else {
      return false;
    }
  }
  return !segment_empty;
}
}  // namespace

bool is_safe_script_path(std::string_view path) { return is_safe_joined(path, '/'); }

std::optional<std::string> module_to_path(std::string_view module) {
  if (!is_safe_joined(module, '.')) return std::nullopt;
  std::string path(module);
  for (char& c : path) {
    if (c == '.') c = '/';
  }
  return path;
}

std::string describe_unsafe_path(std::string_view path) {
  std::string quoted = "\"" + std::string(path) + "\"";
  if (path.empty()) return "an empty script path";
  if (path.front() == '/') return quoted + " is an absolute path; script paths are relative to the game root";
  if (path.find("..") != std::string_view::npos) return quoted + " leaves the game root";
  return quoted + " is not a script path (segments of letters, digits and _ joined by /, no extension)";
}

std::optional<std::string> resolve_script(const std::vector<std::string>& roots, const std::string& path) {
  for (const auto& root : roots) {
    std::string full = root + "/" + path + ".lua";
    std::error_code ec;
    // With the error code, a root that cannot be read counts as a miss instead of throwing, and
    // the search goes on.
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

}  // namespace bowline::runtime
