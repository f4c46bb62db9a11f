// Script paths and module names coming from scripts are checked before they reach the file system:
// relative, made of [A-Za-z0-9_] segments joined by "/", resolved inside the game's roots only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bowline::runtime {

// True for "scripts/screen_main", "levels/Level07"; false for "../x", "/etc/x", "a//b", "a.lua", "".
bool is_safe_script_path(std::string_view path);

// A level file's script path ("levels/Level07"): a fade to it enters a level.
inline bool is_level_path(std::string_view path) { return path.starts_with("levels/"); }

// "scripts.globals" -> "scripts/globals", or nothing when the name is not a safe module name.
std::optional<std::string> module_to_path(std::string_view module);

// Why a path was refused, for the log.
std::string describe_unsafe_path(std::string_view path);

// The first existing "<root>/<path>.lua" among the roots; nothing when none exists.
std::optional<std::string> resolve_script(const std::vector<std::string>& roots, const std::string& path);

}  // namespace bowline::runtime
