/*
 * Takes the host from its first script to its first screen. start_game runs the splash script,
 * reads the global list it left in Lua, moves the host's clock on by each splash's length, then
 * loads the overlay and fades to the first screen. Faults in the splash list are logged and passed
 * over, so only that last fade decides `ok`.
 */
#include "host/runtime/startup.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "host/lua/lua_state.h"
#include "host/runtime/services.h"

namespace bowline::runtime {
namespace {

// A missing or non-numeric field counts as 0; lua_isnumber also accepts a numeric text, so "1.5"
// reads as 1.5.
double number_field(lua_State* L, int index, const char* key) {
  lua::StackGuard guard(L);
  lua::raw_field(L, index, key);
  return lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0.0;
}

// "1 s", "1.5 s": as short as the number allows.
std::string seconds(double s) {
  char text[64];
  std::snprintf(text, sizeof text, "%g s", s);  // as a stream writes a double: six significant digits
  return text;
}

}  // namespace

FirstScreen first_screen_for(bool first_run, const std::string& road) {
  if (!first_run) return {"scripts/screen_main", "g_main_menu_screen"};
  // Any road other than "profile" leads to the language screen.
  if (road == "profile") return {"scripts/screen_profile_first", "g_profile_first_screen"};
  return {"scripts/screen_language_first", "g_menu_language_first_screen"};
}

std::vector<Splash> read_splash_list(Host& host) {
  std::vector<Splash> out;
  lua_State* L = host.L();
  lua::StackGuard guard(L);
  if (lua::raw_global(L, "g_splash_cash_screens") != LUA_TTABLE) {
    host.log("start-up: scripts/screen_cash.lua defines no list g_splash_cash_screens; no splash shown", LogLevel::Error);
    return out;
  }
  int list = lua_gettop(L);
  for (lua_Integer i = 1, n = static_cast<lua_Integer>(lua_rawlen(L, list)); i <= n; ++i) {
    lua_rawgeti(L, list, i);
    int r = lua_gettop(L);
    Splash s;
    if (!lua_istable(L, r) || !lua::get_string_field(L, r, "back", s.picture)) {
      host.log("start-up: splash " + std::to_string(i) + " names no picture in back; skipped", LogLevel::Error);
    } else {
      s.wait = number_field(L, r, "wait");
      s.fadein = number_field(L, r, "fadein");
      s.fadeout = number_field(L, r, "fadeout");
      out.push_back(s);
    }
    // The guard restores the stack only on return, so each entry is popped here to keep the stack
    // from growing with the list.
    lua_pop(L, 1);
  }
  return out;
}

StartupResult start_game(Host& host, const StartupOptions& options, std::ostream& out) {
  StartupResult result;
  if (options.splash && host.run_script("scripts/screen_cash")) {
    result.splashes = read_splash_list(host);
    for (const auto& s : result.splashes) {
      out << "splash " << s.picture << ": fade in " << seconds(s.fadein) << ", wait " << seconds(s.wait)
          << ", fade out " << seconds(s.fadeout) << "\n";
      // For example, 0.5 s in, 2 s wait and 0.5 s out make 3000 ms.
      const double ms = (s.fadein + s.wait + s.fadeout) * 1000.0;
      // Tested as a double before the conversion to an integer; a NaN fails both comparisons and
      // is logged as well. Such a splash stays in the result.
      if (ms >= 0 && ms <= static_cast<double>(kMaxDelayMs)) {
        host.advance(static_cast<int64_t>(std::llround(ms)));
      } else {
        host.log("start-up: splash " + s.picture + " lasts " + seconds(ms / 1000.0) + ", out of range 0 to " +
                 std::to_string(kMaxDelayMs / 1000) + " s; the clock does not move for it",
                 LogLevel::Error);
      }
    }
  }
  // The loading overlay is read once and laid over a level while it loads.
  if (host.run_script("scripts/parts")) host.load_overlay("g_parts");

  result.first_run = host.services().store().profile_count() == 0;
  FirstScreen first = first_screen_for(result.first_run, options.first_run);
  if (result.first_run) out << "first run: " << first.table << "\n";
  result.ok = host.fade(first.path, first.table);
  return result;
}

}  // namespace bowline::runtime
