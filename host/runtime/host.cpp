/*
 * Runs scripts in one Lua state and switches screens between their calls. An entry point calls a
 * script function through protected_call, which counts the nesting in depth_. The script reaches
 * back through closures in the host table, and a screen change it asks for is parked in pending_.
 * When the outermost call has returned, drain hands the parked change to carry_out, which reads
 * the new control tree before it lets go of the old one. Faults on the way go through problem,
 * which counts, keeps and logs them.
 */
#include "host/runtime/host.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "host/runtime/ad_kit.h"
#include "host/lua/precompiled.h"
#include "host/runtime/args.h"
#include "host/runtime/check.h"
#include "host/runtime/level.h"
#include "host/runtime/paths.h"
#include "host/runtime/services.h"

namespace bowline::runtime {
namespace {

// Only the address of this text serves as the registry key, so storing and reading must both use
// this constant, not an equal text elsewhere.
constexpr const char* kHostKey = "bowline.host";
constexpr const char* kLevelKeys = "scripts/level_hard_buttons_functions";

// Works from a coroutine's state too, because all threads of one Lua state share the registry.
Host* host_of(lua_State* L) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, kHostKey);
  auto* host = static_cast<Host*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return host;
}

void push_arg(lua_State* L, const Arg& arg) {
  std::visit(
      [L](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // Pushed with its length, so a zero byte inside the text does not cut it short.
          lua_pushlstring(L, v.data(), v.size());
        } else if constexpr (std::is_same_v<T, long long>) {
          lua_pushinteger(L, v);
        } else if constexpr (std::is_same_v<T, double>) {
          lua_pushnumber(L, v);
        } else {
          lua_pushboolean(L, v ? 1 : 0);
        }
      },
      arg);
}

// package.searchers entry: "scripts.globals" -> scripts/globals.lua under the game's roots, nowhere else.
// A module that is there but does not compile raises its own error ("scripts/x.lua:3: ..."), so the
// fault is reported once, at its place, and not as a module that was not found. The chunk is loaded
// onto the calling thread, which is a coroutine's when `require` runs inside one.
int game_searcher(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) {
    // A searcher that answers a text has found nothing; require gathers such texts into its error
    // message.
    lua_pushliteral(L, "\n\tno module: its name is not a text");
    return 1;
  }
  Host* host = host_of(L);
  return lua::guarded(L, [&]() -> int {
    const std::string name = lua_tostring(L, 1);
    auto path = module_to_path(name);
    if (!path) {
      lua_pushstring(L, ("\n\tno module '" + name + "': not a module name of the game").c_str());
      return 1;
    }
    // Looked up before loading to tell two cases apart: a missing file answers a text, while a
    // file that is there but fails to load throws.
    if (!resolve_script(host->roots(), *path)) {
      lua_pushstring(L, ("\n\tno file '" + *path + ".lua' under the game root").c_str());
      return 1;
    }
    if (auto fault = host->load_chunk(*path, L)) throw std::runtime_error(fault->str());
    // load_chunk left the loader on this stack. The name goes on top as the second result, which
    // require passes to the loader.
    lua_pushstring(L, (*path + ".lua").c_str());
    return 2;
  });
}

}  // namespace

// One C function stands behind all operations. Its first upvalue is the host, its second the
// position shared by operations_ and operation_names_.
struct OperationTrampoline {
  static int call(lua_State* L) {
    auto* host = static_cast<Host*>(lua_touserdata(L, lua_upvalueindex(1)));
    auto index = static_cast<size_t>(lua_tointeger(L, lua_upvalueindex(2)));
    return lua::guarded(L, [&] {
      try {
        // Describing the arguments takes work on every call, so it is skipped when nobody keeps or
        // traces the entry. The entry is made before the operation runs, so an operation that
        // throws is in the journal too.
        if (host->journal_wanted()) {
          std::string entry = host->operation_names_[index] + "(";
          for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
            if (i > 1) entry += ", ";
            entry += lua::describe_value(L, i);
          }
          entry += ")";
          host->journal_entry(std::move(entry));
        }
        return host->operations_[index](*host, L);
      } catch (const std::exception& e) {
        // Puts the operation's name in front of the message, so that a script error tells which
        // host call failed.
        throw std::runtime_error("host." + host->operation_names_[index] + ": " + e.what());
      }
    });
  }
};

// The order counts: install_require reads the first root, and register_screen_operations needs the
// host table to be there already. options_ is declared before lua_, whose limits are taken from
// it.
Host::Host(HostOptions options) : options_(std::move(options)), lua_(options_.limits) {
  std::error_code ec;
  auto root = std::filesystem::weakly_canonical(options_.root, ec);
  // If the path cannot be resolved, the root is used as it was given.
  roots_.push_back(ec ? options_.root : root.string());
  for (const auto& extra : options_.extra_roots) roots_.push_back(extra);

  lua_State* L = lua_.get();
  // Lua keeps the bare address of this object, here and in each operation's closure, so a host
  // must stay where it was made.
  lua_pushlightuserdata(L, this);
  lua_rawsetp(L, LUA_REGISTRYINDEX, kHostKey);
  lua_newtable(L);
  lua_setglobal(L, "host");
  lua_createtable(L, kCompiledSlots, 0);
  compiled_list_ = luaL_ref(L, LUA_REGISTRYINDEX);
  install_require();
  set_globals();
  register_screen_operations(*this);
}

// Defined here and not in the header, where Services, AdKit and Level are only declared: their
// unique_ptrs need the whole types to delete them.
Host::~Host() = default;

void Host::plug_in(std::unique_ptr<Services> services, std::unique_ptr<AdKit> ads, std::unique_ptr<Level> level) {
  services_ = std::move(services);
  ads_ = std::move(ads);
  level_ = std::move(level);
}

namespace {
template <typename T>
T& plugged(const std::unique_ptr<T>& p, const char* what) {
  if (!p) throw std::logic_error(std::string("the host has no ") + what + " plugged in");
  return *p;
}
}  // namespace

Services& Host::services() { return plugged(services_, "services"); }
AdKit& Host::ads() { return plugged(ads_, "ad kit"); }
Level& Host::level() { return plugged(level_, "level stand-in"); }

// The constructor's own set-up (install_require, set_globals, add_operation) runs before any script,
// while _G and the host table have no metatable: the plain accessors cannot reach a script there.
void Host::install_require() {
  lua_State* L = lua_.get();
  lua::StackGuard guard(L);
  lua_getglobal(L, "package");
  lua_pushstring(L, (roots_.front() + "/?.lua").c_str());
  lua_setfield(L, -2, "path");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "cpath");
  lua_getfield(L, -1, "searchers");
  // The new list takes over entry 1 and puts game_searcher second. The standard searchers for Lua
  // files and C libraries are left out, so require does not go through package.path.
  lua_rawgeti(L, -1, 1);  // the preload searcher stays
  lua_newtable(L);
  lua_insert(L, -2);
  lua_rawseti(L, -2, 1);
  lua_pushcfunction(L, game_searcher);
  lua_rawseti(L, -2, 2);
  lua_setfield(L, -3, "searchers");
}

void Host::set_globals() {
  lua_State* L = lua_.get();
  lua_pushinteger(L, options_.num_levels);
  lua_setglobal(L, "NUM_OF_LEVELS");
  lua::push_number(L, options_.margin_w);
  lua_setglobal(L, "deviceVOffset");
  lua::push_number(L, options_.margin_h);
  lua_setglobal(L, "deviceHOffset");
  if (options_.device) {
    lua_pushstring(L, options_.device->c_str());
    lua_setglobal(L, "DEVICE_ID");
  }
  lua_pushboolean(L, options_.vibra);
  lua_setglobal(L, "VIBRA_ENABLED");
  const AdSettings& ads = options_.ads;
  const std::pair<const char*, int> numbers[] = {
      {"ADS_TYPE", ads.type},
      {"ADS_CAN_BE_SHOWN", ads.can_be_shown},
      {"ADS_COMPLETED_LEVELS", ads.completed_levels},
      {"NO_ADS_LEVELS", ads.no_ads_levels},
      {"INTERSTITIAL_SHOWED_COUNT", ads.interstitial_count},
      {"current_interstitial_showed_count", ads.shown_count},
  };
  for (const auto& [name, value] : numbers) {
    lua_pushinteger(L, value);
    lua_setglobal(L, name);
  }
  lua_pushboolean(L, ads.needed);
  lua_setglobal(L, "ads_needed");
}

void Host::add_operation(const char* name, Operation fn) {
  lua_State* L = lua_.get();
  lua::StackGuard guard(L);
  // Both lists grow together, and the closure holds a position instead of a pointer, so later
  // growth does not disturb it: the first operation gets 0, the next 1. Adding a name again
  // replaces the table's field and leaves the older entry in the lists.
  operations_.push_back(fn);
  operation_names_.emplace_back(name);
  lua::raw_global(L, "host");
  lua_pushlightuserdata(L, this);
  lua_pushinteger(L, static_cast<lua_Integer>(operations_.size() - 1));
  lua_pushcclosure(L, &OperationTrampoline::call, 2);
  lua_setfield(L, -2, name);
}

void Host::log(const std::string& line, LogLevel level) {
  if (options_.keep_records) log_.push_back(line);
  if (options_.log_sink && level >= options_.log_level) options_.log_sink(line);
}

void Host::problem(lua::Problem p, const std::string& context, const std::string& outcome) {
  std::string line = p.str();
  if (!context.empty()) line = context + ": " + line;
  if (!outcome.empty()) line += "; " + outcome;
  ++problem_count_;
  // Copied before p is moved away below. A strict console run reads it even when no records are
  // kept.
  latest_problem_ = p;
  if (options_.keep_records) problems_.push_back(std::move(p));
  log(line, LogLevel::Error);
}

void Host::problem_once(const std::string& key, lua::Problem p) {
  // insert answers true only for a key that was not there yet, so repeats are neither logged nor
  // counted.
  if (logged_once_.insert(key).second) problem(std::move(p));
}

namespace {
// A problem at the line of the script that called the running operation, where there is one.
lua::Problem at_caller(lua_State* L, std::string message) {
  lua_Debug ar;
  // Level 0 is the operation itself, level 1 its caller. The "@" marks a chunk named after a file
  // and is cut off for the report; a caller in C or an unnamed chunk has none, and the problem
  // then carries no place.
  if (lua_getstack(L, 1, &ar) && lua_getinfo(L, "Sl", &ar) && ar.source[0] == '@' && ar.currentline > 0) {
    return {ar.source + 1, ar.currentline, std::move(message)};
  }
  return {{}, 0, std::move(message)};
}
}  // namespace

void Host::journal_entry(std::string entry) {
  if (options_.trace && options_.trace_sink) options_.trace_sink(entry);
  if (options_.keep_records) journal_.push_back(std::move(entry));
}

void Host::play_sound(const std::string& name) {
  if (options_.keep_records) sounds_.push_back(name);
  if (options_.trace && options_.trace_sink) options_.trace_sink("sound " + name);
}

screen::Control* Host::find(const std::string& id) const { return screen_ ? screen_->find(id) : nullptr; }

screen::Control* Host::find_for(const char* operation, const std::string& id) {
  screen::Control* c = find(id);
  if (c == nullptr) {
    std::string where = screen_ ? screen_->table_name : std::string("(no screen)");
    // The separator keeps the three parts from running into each other. With the screen's name in
    // the key, the same id missing on another screen is reported again.
    problem_once(std::string(operation) + "\x1f" + where + "\x1f" + id,
                 at_caller(L(), std::string(operation) + ": no control \"" + id + "\" on " + where + "; ignored"));
  }
  return c;
}

// Leaves exactly the function on the stack when it answers nothing. The path is checked before the
// disk is touched, and a refused or missing script gives a fault without a file name, which
// load_script relies on.
std::optional<lua::Problem> Host::load_chunk(const std::string& path, lua_State* onto) {
  if (!is_safe_script_path(path)) return lua::Problem{{}, 0, "refused script path: " + describe_unsafe_path(path)};
  auto file = resolve_script(roots_, path);
  if (!file) {
    return lua::Problem{{}, 0, "no script \"" + path + "\": " + path + ".lua does not exist under the game root"};
  }
  // A screen script runs in full at every fade, from the same text: compiled once, run anew each time.
  // (Level files are read without the compiler where they can be: they are not kept here.)
  std::string text;
  if (!is_level_path(path) && lua::read_file(*file, text)) {
    // The list of compiled chunks lives in the registry, so a chunk kept by one thread can be
    // pushed onto another.
    lua_State* L = onto != nullptr ? onto : lua_.get();
    auto known = compiled_.find(*file);
    // The whole text is compared, not just the file name, so a script edited while the host runs
    // is compiled again.
    if (known != compiled_.end() && known->second.text == text) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, compiled_list_);
      lua_rawgeti(L, -1, known->second.slot);
      // Takes the list out from under the function, which is all the caller expects to find.
      lua_remove(L, -2);
      return std::nullopt;
    }
    const std::string name = "@" + path + ".lua";
    const lua::PrecompiledChunk* built = lua::precompiled_chunk(path, text);
    auto result = built != nullptr ? lua_.load_compiled(L, built->code, name) : lua_.load(L, text, name);
    if (!result && built != nullptr) result = lua_.load(L, text, name);  // a chunk this Lua cannot read
    if (!result) return lua::located(result.message, path + ".lua");
    // Slots count from 1. With 3 files kept, a new one gets slot 4, while a known file whose text
    // changed overwrites its own slot. With all 64 in use the next file would get 65, so it is not
    // kept and is compiled at each load.
    const int slot = known != compiled_.end() ? known->second.slot : static_cast<int>(compiled_.size()) + 1;
    if (slot <= kCompiledSlots) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, compiled_list_);
      // A copy goes into the list, and after the pop the function itself is on top again for the
      // caller.
      lua_pushvalue(L, -2);
      lua_rawseti(L, -2, slot);
      lua_pop(L, 1);
      compiled_[*file] = {std::move(text), slot};
    }
    return std::nullopt;
  }
  // Reached by level files and by files that could not be read above; for the latter a failure
  // here becomes the fault.
  auto result = lua_.load_file(onto != nullptr ? onto : lua_.get(), *file, "@" + path + ".lua");
  if (!result) return lua::located(result.message, path + ".lua");
  return std::nullopt;
}

bool Host::load_script(const std::string& path) {
  auto fault = load_chunk(path);
  if (!fault) return true;
  // Worked out before the fault is moved into problem.
  const std::string context = fault->file.empty() ? "" : "error";  // a compile error, not a refused path
  problem(std::move(*fault), context);
  return false;
}

bool Host::protected_call(int nargs, const std::string& what, const std::string& outcome) {
  // Only an outermost call moves the moment on; a call made while a script is running belongs to
  // the same input.
  if (depth_ == 0) ++moment_;
  ++depth_;
  // While depth_ is above zero, drain does nothing, so a script's screen is not replaced under it.
  // Results are discarded.
  auto result = lua_.pcall(nargs, 0);
  --depth_;
  if (!result) {
    problem(lua::located(result.message, {}), "error in " + what, outcome);
    if (options_.trace && options_.trace_sink) options_.trace_sink(result.message + "\n" + result.traceback);
  }
  return result.ok;
}

bool Host::run_script(const std::string& path) {
  bool ok = load_script(path) && protected_call(0, path + ".lua");
  // Done after a failed script as well: a change it asked for before its error is still pending
  // and is carried out now.
  if (depth_ == 0) drain();
  return ok;
}

bool Host::run_chunk(const std::string& code, const std::string& chunk_name) {
  auto result = lua_.load(code, chunk_name);
  if (!result) {
    problem(lua::located(result.message, {}), "error");
    return false;
  }
  bool ok = protected_call(0, chunk_name);
  if (depth_ == 0) drain();
  return ok;
}

bool Host::call(const std::string& name, const std::vector<Arg>& args) { return call_named_in(name, args, {}); }

bool Host::call_named_in(const std::string& name, const std::vector<Arg>& args, const std::string& script) {
  lua_State* L = lua_.get();
  // The value is pushed whatever its type, so the branch below has to pop it. A function stays,
  // and the arguments go on top of it.
  if (lua::raw_global(L, name.c_str()) != LUA_TFUNCTION) {
    lua_pop(L, 1);
    const std::string key = "handler\x1f" + name;
    if (logged_once_.count(key) > 0) return false;  // told before: the script is not read again
    // Where the name stands in `script` (the screen's own script), when it stands there.
    lua::Problem p{{}, 0, "no function \"" + name + "\" is defined; call ignored"};
    std::string text;
    auto file = script.empty() ? std::nullopt : resolve_script(roots_, script);
    if (file && lua::read_file(*file, text)) {
      if (int line = line_of_quoted(text, name); line > 0) {
        p.file = script + ".lua";
        p.line = line;
      }
    }
    problem_once(key, std::move(p));
    return false;
  }
  for (const auto& a : args) push_arg(L, a);
  bool ok = protected_call(static_cast<int>(args.size()), name);
  if (depth_ == 0) drain();
  return ok;
}

// Starts the change directly, without pending_, and then drains what its handlers asked for. The
// answer is about this change only: if on_fade_in asks for another, how that one ends is not told.
bool Host::fade(const std::string& path, const std::string& table) {
  bool ok = carry_out({ScreenRequest::Type::Fade, path, table});
  drain();
  return ok;
}

void Host::request(ScreenRequest r) {
  // There is one place for a pending change, so the last request made in a call wins.
  if (pending_) {
    log("a second screen change in one call replaces the change to " +
        (pending_->type == ScreenRequest::Type::Restart ? std::string("the level's restart")
                                                        : pending_->path + " " + pending_->table));
  }
  pending_ = std::move(r);
  if (depth_ == 0) drain();
}

void Host::drain() {
  // Calls made inside carry_out return to depth zero and try to drain as well. The flag turns them
  // back, so changes follow one another in this loop instead of nesting.
  if (draining_ || depth_ > 0) return;
  draining_ = true;
  // Screens whose on_fade_in fade to each other would switch for ever: one input gets a bounded chain.
  int chained = 0;
  while (pending_) {
    ScreenRequest r = std::move(*pending_);
    // Emptied before the change runs, so that anything found here afterwards is a new request from
    // its handlers.
    pending_.reset();
    // The loop carries out 100 changes, and the 101st is reported and dropped. A change that fade
    // ran before draining is not in this count.
    if (++chained > kMaxChainedScreenChanges) {
      const std::string what = r.type == ScreenRequest::Type::Restart ? "restart_level" : "fade to " + r.path + " " + r.table;
      problem({{}, 0, what + ": more than " + std::to_string(kMaxChainedScreenChanges) +
                          " screen changes followed one another from one input (screens that fade to each other?)"},
              {}, "the change is dropped, the screen stays on " + (screen_ ? screen_->table_name : std::string("none")));
      break;
    }
    carry_out(r);
  }
  pending_.reset();
  draining_ = false;
}

// Everything that can fail comes first: text validators, the script, the table, the validators,
// the tree. Until then screen_ is untouched, though globals the script has set remain. A restart
// reads the current table again as it now stands in Lua, without running the script, the
// validators or the fade handlers.
bool Host::carry_out(const ScreenRequest& r) {
  lua_State* L = lua_.get();
  bool restart = r.type == ScreenRequest::Type::Restart;
  std::string path = restart ? screen_path_ : r.path;
  std::string table = restart ? (screen_ ? screen_->table_name : std::string()) : r.table;
  const std::string what = restart ? std::string("restart_level") : "fade to " + path + " " + table;
  if (restart && !screen_) {
    problem({{}, 0, "restart_level: no screen is on show; ignored"});
    return false;
  }
  // Restored and not simply cleared at the end: inside drain it was already true and must stay so
  // for the rest of that loop.
  bool was_draining = draining_;
  draining_ = true;  // a fade asked for while this one runs waits for it
  ++moment_;
  const bool level = is_level_path(path);
  const bool overlay = level && !restart && !loading_overlay_.empty();
  if (overlay) note("loading overlay shown");
  // Each return from here on has to go through done. If draining_ stayed true, later requests
  // would be parked and not carried out.
  auto done = [&](bool ok) {
    if (overlay) note("loading overlay hidden");
    draining_ = was_draining;
    return ok;
  };
  // A message of any of `validators` refuses the fade.
  auto refused = [&](const std::vector<Validator>& validators) {
    for (auto& validate : validators) {
      if (auto fault = validate(path, table)) {
        problem(std::move(*fault), {}, what + " refused, the screen stays as it was");
        return true;
      }
    }
    return false;
  };
  if (!restart) {
    if (refused(text_validators_)) return done(false);
    const std::string failed = what + " failed, the screen stays as it was";
    // No answer means that there is no runner or that it does not take this file, and the script
    // is then compiled and run the usual way.
    const std::optional<bool> ran = data_runner_ ? data_runner_(path, failed) : std::nullopt;
    if (ran.has_value()) {
      if (!*ran) return done(false);
    } else {
      if (!load_script(path)) return done(false);
      if (!protected_call(0, path + ".lua", failed)) return done(false);
    }
  }
  std::unique_ptr<screen::Tree> tree;
  {
    lua::StackGuard guard(L);
    // The table has to stay on top of the stack for read_screen, which reads it at -1.
    if (lua::raw_global(L, table.c_str()) != LUA_TTABLE) {
      problem({path + ".lua", 0, "defines no table \"" + table + "\""}, what, "the screen stays as it was");
      return done(false);
    }
    if (!restart && refused(validators_)) return done(false);
    try {
      tree = screen::read_screen(L, -1, table, &shared_controls_, &control_pool_);
    } catch (const screen::TreeError& e) {
      problem({path + ".lua", 0, e.what()}, what, "the screen stays as it was");
      return done(false);
    }
  }
  // Called only once the new tree has been read, so a refused fade does not tell the old screen to
  // leave. It also comes before the scheduler is cleared: what this handler schedules is dropped,
  // while calls scheduled by the hooks or by on_fade_in below are kept.
  if (!restart && screen_) call(screen_->on_fade_out);
  // Calls scheduled for the screen being left must not land on the next one (a page switch of the level
  // choice would open a page of a screen that has none), so every pending call goes with the old screen.
  if (size_t dropped = scheduler_.clear()) {
    log(what + ": dropped " + std::to_string(dropped) + " pending scheduled call(s)");
  }
  // Copies of shared controls are made now, or the tree left is put back and serves again; the
  // controls of what is left go back to the pool.
  screen_ = shared_controls_.settle(std::move(tree), std::move(screen_), control_pool_);
  // Changes together with screen_: a restart takes its path from here, and press looks here for
  // the script of a missing handler.
  screen_path_ = path;
  if (level && !restart) {
    // The level's back and menu keys replace those of the screen before.
    run_level_keys();
  }
  for (auto& hook : screen_hooks_) hook(r);
  if (!restart) call(screen_->on_fade_in);
  return done(true);
}

void Host::run_level_keys() {
  // The host's own script, the same at every entry: compiled at the first, run anew at each.
  lua_State* L = lua_.get();
  if (level_keys_ == LUA_NOREF) {
    if (!load_script(kLevelKeys)) return;
    // luaL_ref takes the copy off the stack and leaves the function for the call below. If loading
    // failed, level_keys_ is still unset and the next level tries again.
    lua_pushvalue(L, -1);
    level_keys_ = luaL_ref(L, LUA_REGISTRYINDEX);
  } else {
    lua_rawgeti(L, LUA_REGISTRYINDEX, level_keys_);
  }
  protected_call(0, std::string(kLevelKeys) + ".lua");
}

bool Host::load_overlay(const std::string& table) {
  lua_State* L = lua_.get();
  lua::StackGuard guard(L);
  if (lua::raw_global(L, table.c_str()) != LUA_TTABLE) {
    problem({{}, 0, "no overlay list \"" + table + "\" is defined"});
    return false;
  }
  try {
    // Assigned only after the whole list was read, so a faulty table leaves the overlay loaded
    // before in place.
    loading_overlay_ = screen::read_control_list(L, -1, table);
  } catch (const screen::TreeError& e) {
    problem({{}, 0, std::string("overlay: ") + e.what()});
    return false;
  }
  return true;
}

bool Host::tap(const std::string& id) {
  screen::Control* target = nullptr;
  if (screen_) {
    // Several controls may share an id. With a hidden button and a shown one of the same name, the
    // loop passes over the first and takes the second.
    for (screen::Control* c : screen_->find_all(id)) {
      if (c->kind == screen::Kind::Button && c->shown() && c->state == screen::kUp) {
        target = c;
        break;
      }
    }
  }
  return press(target);
}

bool Host::tap_at(double x, double y) {
  screen::Control* c = screen_ ? screen_->button_at(x, y) : nullptr;
  // The state is tested after the button was picked, so one that is not in state Up uses up the
  // tap; no other button is tried.
  return c != nullptr && c->state == screen::kUp && press(c);
}

bool Host::press(screen::Control* c) {
  if (c == nullptr) return false;
  // Copied first: the handler may ask for a fade, which replaces the tree once it returns.
  std::string sound = c->on_click_snd, handler = c->on_click, control_id = c->id;
  if (!sound.empty()) play_sound(sound);
  if (!handler.empty()) call_named_in(handler, {control_id, true}, screen_path_);
  // Tells that the button took the tap, not that its handler worked: a missing or failing handler
  // has been logged as a problem.
  return true;
}

// The name is looked up at each press, so the key does what the script that last defined this
// function made it do.
void Host::back() { call("hard_back_button_pressed"); }

void Host::menu() { call("hard_menu_button_pressed"); }

namespace {
// Where the global function `name` is defined, for a problem about it.
lua::Problem at_definition(lua_State* L, const std::string& name, std::string message) {
  lua::StackGuard guard(L);
  lua_Debug ar;
  // The ">" makes lua_getinfo take the function from the stack. The line reported is the one where
  // its definition begins.
  if (lua::raw_global(L, name.c_str()) == LUA_TFUNCTION && lua_getinfo(L, ">S", &ar) && ar.source[0] == '@') {
    return {ar.source + 1, ar.linedefined, std::move(message)};
  }
  return {{}, 0, std::move(message)};
}
}  // namespace

bool Host::advance(int64_t ms) {
  // Checked before the step is added to the clock, so no sum is made from a refused value.
  if (auto why = scheduler_.check_delay(ms)) {
    log("advance: " + *why + "; the clock stays at " + std::to_string(scheduler_.now()) + " ms", LogLevel::Error);
    return false;
  }
  const int64_t until = scheduler_.now() + ms;
  // A call that schedules itself again with no delay would keep the clock at one instant for ever;
  // one that does so with a small delay would make one long wait endless. Both are bounded.
  int64_t instant = 0;
  long long at_instant = 0, calls = 0;
  while (auto due = scheduler_.pop_due(until)) {
    // The zero count marks a fresh start: on the first call instant holds no real time yet and
    // must not be compared.
    if (at_instant == 0 || due->due_ms != instant) {
      instant = due->due_ms;
      at_instant = 0;
    }
    // With 1000 calls run at 50 ms, the next one due at 50 trips the bound. It is already popped,
    // which is why dropped starts at 1.
    const bool same_instant = ++at_instant > kMaxCallsAtOneInstant;
    if (same_instant || ++calls > kMaxCallsInOneAdvance) {
      size_t dropped = 1;
      // Too many at one instant drops only what is due up to that instant, and later calls still
      // run. Too many in all drops everything due within this wait.
      const int64_t last = same_instant ? instant : until;
      while (scheduler_.pop_due(last)) ++dropped;
      const std::string what =
          same_instant ? "more than " + std::to_string(kMaxCallsAtOneInstant) + " scheduled calls fell due at " +
                             std::to_string(instant) + " ms"
                       : "more than " + std::to_string(kMaxCallsInOneAdvance) + " scheduled calls fell due in one wait";
      problem(at_definition(L(), due->function, "schedule: " + what + " (\"" + due->function + "\" schedules itself?)"),
              {}, std::to_string(dropped) + " call(s) still due then are dropped");
      at_instant = 0;
      continue;
    }
    // A fade asked for by this function is carried out before the next due call is taken, and
    // clears the calls still waiting from the old screen.
    call(due->function, {due->text});
  }
  // The clock reaches the end of the step even if nothing was due or calls were dropped.
  scheduler_.set_now(until);
  return true;
}

void Host::fire_event(const std::string& name) {
  if (!screen_) return;
  screen_->for_each([&](screen::Control& c, int) {
    if (!screen::is_container(c.kind)) return;
    for (const auto& e : c.show_events) {
      if (e == name) c.visible = true;
    }
    // Comes after the show list, so a container that names the event in both lists ends up hidden.
    for (const auto& e : c.hide_events) {
      if (e == name) c.visible = false;
    }
  });
}

void Host::refresh() {
  // A hook must not add another refresh hook while this loop runs: the list may move in memory
  // when it grows.
  for (auto& hook : refresh_hooks_) hook();
}

}  // namespace bowline::runtime
