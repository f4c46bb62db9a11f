// The host that runs the game's scripts: one Lua state, the current screen's control tree, the `host`
// table of operations, fades, the virtual clock, taps and keys, the call journal and the log.
//
// Every entry point below (fade, tap, back, menu, advance, fire_event, call) carries out the fade or
// restart a script asked for before it returns, so no caller ever sees a screen half switched.
#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>
#include <variant>
#include <vector>

#include "host/lua/lua_state.h"
#include "host/lua/problem.h"
#include "host/runtime/scheduler.h"
#include "host/screen/tree.h"

namespace bowline::runtime {

class Services;  // host/runtime/services.h: progress, profiles, settings, outside services
class AdKit;     // host/runtime/ad_kit.h: the ad kit's windows and the rate-it offer
class Level;     // host/runtime/level.h: the level stand-in, which the game implements
class Host;
}  // namespace bowline::runtime

namespace bowline::runtime {

// The ad settings the host hands the scripts (globals of the same names).
struct AdSettings {
  int type = 0;                 // ADS_TYPE
  bool needed = false;          // ads_needed
  int can_be_shown = 0;         // ADS_CAN_BE_SHOWN
  int completed_levels = 0;     // ADS_COMPLETED_LEVELS
  int no_ads_levels = 0;        // NO_ADS_LEVELS
  int interstitial_count = 0;   // INTERSTITIAL_SHOWED_COUNT
  int shown_count = 0;          // current_interstitial_showed_count
};

// What a log line tells. Every line is kept in Host::log_lines(); `log_sink` gets those at or above
// HostOptions::log_level.
enum class LogLevel {
  Note,   // nothing is wrong: what a plain query answered, an overlay shown and hidden
  Info,   // what the game or a stand-in did
  Error,  // a fault of the scripts or data, or a call refused
};

struct HostOptions {
  std::string root = BOWLINE_DEFAULT_ROOT;  // the game root: scripts/, levels/, world/, host/resources/
  std::vector<std::string> extra_roots;     // searched after `root` for scripts and modules (tests)
  double margin_w = 0;                      // deviceVOffset: extra width on each side of the stage
  double margin_h = 0;                      // deviceHOffset: extra height above and below
  std::optional<std::string> device = std::string("ANDROID");  // DEVICE_ID; nothing leaves it unset
  bool vibra = false;                       // VIBRA_ENABLED
  AdSettings ads;
  int num_levels = 94;                      // NUM_OF_LEVELS
  std::string save_path = ":memory:";       // the save store; "" for the default file, which alone may
                                            // fall back to memory (a named file that fails throws)
  std::string language;                     // a language to start with; "" keeps the stored one
  std::set<std::string> buttons_needed;     // optional buttons this build shows (get_button_needed)
  bool trace = false;                       // print each host call as it happens
  // Keep the journal of host calls, the log, the sounds played and the problems in memory (tests and
  // pictures read them). Without, each goes only to its sink as it comes, and a long run stays flat.
  bool keep_records = true;
  lua::Limits limits;                       // the scripts' heap cap and instruction budget per call
  LogLevel log_level = LogLevel::Info;                 // the least level that reaches log_sink
  std::function<void(const std::string&)> log_sink;    // the log lines as they are written
  std::function<void(const std::string&)> trace_sink;  // journal lines when `trace` is set
};

// An argument the host passes to a script function it calls by name.
using Arg = std::variant<std::string, long long, double, bool>;

// An operation of the `host` table: reads its arguments from the Lua stack, pushes its results.
using Operation = int (*)(Host& host, lua_State* L);

// What a fade or a restart carries out.
struct ScreenRequest {
  enum class Type { Fade, Restart } type = Type::Fade;
  std::string path;
  std::string table;
};

class Host {
 public:
  explicit Host(HostOptions options = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // --- Entry points -------------------------------------------------------------------------------
  // Switches to the table `table` of the script `path` ("scripts/screen_main", "g_main_menu_screen").
  // Answers whether the screen switched; a failed fade logs why and leaves the old screen as it was.
  bool fade(const std::string& path, const std::string& table);
  // Runs a script by path (start-up scripts, overlays); answers whether it ran without error.
  bool run_script(const std::string& path);
  // A tap on the button `id`: only a shown button in state Up takes it. Answers whether it was taken.
  bool tap(const std::string& id);
  // A tap at a stage point: reaches the front-most shown button there. Answers whether one was hit.
  bool tap_at(double x, double y);
  void back();
  void menu();
  // Moves the virtual clock on, running every scheduled call that falls due, in order. A step out of
  // the clock's bounds (scheduler.h) is refused with a log line and the clock stays where it is. At
  // most kMaxCallsAtOneInstant calls run at one instant and kMaxCallsInOneAdvance in all; past either
  // the calls still due then are dropped with a logged line.
  bool advance(int64_t ms);
  static constexpr long long kMaxCallsAtOneInstant = 1000;
  static constexpr long long kMaxCallsInOneAdvance = 100000;
  // A fade or restart whose screen asks for another, and so on: at most this many follow one input.
  static constexpr int kMaxChainedScreenChanges = 100;
  void fire_event(const std::string& name);
  // Calls the global function `name` with `args`; a name no script defined is logged once and ignored.
  // Answers whether the function ran without error.
  bool call(const std::string& name, const std::vector<Arg>& args = {});
  // Runs a chunk of Lua in the game's state (tests, the program's `lua` command).
  bool run_chunk(const std::string& code, const std::string& chunk_name = "=chunk");

  // --- State --------------------------------------------------------------------------------------
  lua_State* L() const { return lua_.get(); }
  const lua::Usage& lua_usage() const { return lua_.usage(); }
  const HostOptions& options() const { return options_; }
  const std::vector<std::string>& roots() const { return roots_; }
  screen::Tree* screen() const { return screen_.get(); }
  const std::string& screen_path() const { return screen_path_; }
  // The control `id` of the current screen, or nullptr (without a log line).
  screen::Control* find(const std::string& id) const;
  // As find, but an id the screen lacks is logged once for `operation`.
  screen::Control* find_for(const char* operation, const std::string& id);
  int64_t now() const { return scheduler_.now(); }
  // Counts the inputs the game handles: every script call from outside and every screen change. The
  // save is read once per input (what another program wrote meanwhile shows at the next one).
  std::uint64_t moment() const { return moment_; }
  Scheduler& scheduler() { return scheduler_; }

  const std::vector<std::string>& journal() const { return journal_; }
  void clear_journal() { journal_.clear(); }
  const std::vector<std::string>& log_lines() const { return log_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  void log(const std::string& line, LogLevel level = LogLevel::Info);
  void note(const std::string& line) { log(line, LogLevel::Note); }
  // Keeps a fault of the game's scripts or data (a script error, a refused fade, a missing handler or
  // control), made where it was found: `bowline check` reports these. It is logged as one line,
  // "context: file:line: message; outcome" (context and outcome where given).
  void problem(lua::Problem problem, const std::string& context = {}, const std::string& outcome = {});
  void problem_once(const std::string& key, lua::Problem problem);
  // Logs again what problem_once logged before (`bowline check`, between files).
  void forget_logged_once() { logged_once_.clear(); }
  const std::vector<lua::Problem>& problems() const { return problems_; }
  // How many problems were met, and the latest of them: kept with or without keep_records.
  size_t problem_count() const { return problem_count_; }
  const lua::Problem& latest_problem() const { return latest_problem_; }
  void journal_entry(std::string entry);
  // Whether a journal entry goes anywhere (kept, or traced).
  bool journal_wanted() const { return options_.keep_records || (options_.trace && options_.trace_sink); }
  void play_sound(const std::string& name);

  // --- Requests from scripts ----------------------------------------------------------------------
  void request(ScreenRequest request);
  // Carries out the pending fade or restart, and any that its handlers ask for.
  void drain();

  // --- Extension ----------------------------------------------------------------------------------
  // Adds `fn` to the `host` table under `name`; every call is entered in the journal.
  void add_operation(const char* name, Operation fn);
  // Run by refresh_screen, after the host's own refresh, in the order added.
  void add_refresh_hook(std::function<void()> hook) { refresh_hooks_.push_back(std::move(hook)); }
  void refresh();
  // Run after a new screen's tree is in place, before its on_fade_in (also after a restart).
  void add_screen_hook(std::function<void(const ScreenRequest&)> hook) { screen_hooks_.push_back(std::move(hook)); }
  // Run on a fade after the new table is read and before its tree is built, in the order added: a
  // problem ("levels/Level07.lua:12: what") refuses the fade and the screen stays as it was.
  using Validator = std::function<std::optional<lua::Problem>(const std::string& path, const std::string& table)>;
  void add_validator(Validator validator) { validators_.push_back(std::move(validator)); }
  // As add_validator, but run before the script itself runs: a file refused here has run no code.
  void add_text_validator(Validator validator) { text_validators_.push_back(std::move(validator)); }
  // Runs the script of a fade in place of compiling it, for a file a text validator read as data (the
  // level stand-in sets it): answers nothing when it does not take the file, else whether it ran (an
  // error logged with `outcome`).
  using DataRunner = std::function<std::optional<bool>(const std::string& path, const std::string& outcome)>;
  void set_data_runner(DataRunner runner) { data_runner_ = std::move(runner); }
  // Controls read from the Lua table at `index` (a control that several screens list) are read once and
  // copied at every later screen that lists the same table: it must not change meanwhile.
  void share_controls(int index) { shared_controls_.share(L(), index); }
  // Reads the overlay list `table` (the loading overlay `g_parts`), laid over a level while it loads.
  bool load_overlay(const std::string& table);
  const std::vector<std::unique_ptr<screen::Control>>& loading_overlay() const { return loading_overlay_; }

  // --- Plug-ins -----------------------------------------------------------------------------------
  // The composition root plugs them in once, in this order, right after the host is made; their
  // hooks run in that order. Asking for one that is not plugged in throws std::logic_error.
  void plug_in(std::unique_ptr<Services> services, std::unique_ptr<AdKit> ads, std::unique_ptr<Level> level);
  Services& services();
  AdKit& ads();
  Level& level();

  // Loads the script `path` ("scripts/x") as text under the chunk name "@scripts/x.lua" and pushes the
  // function; pushes nothing and logs on failure.
  bool load_script(const std::string& path);
  // As load_script, but answers the fault instead of logging it; pushes onto `onto` (a thread of the
  // game's state) when given.
  std::optional<lua::Problem> load_chunk(const std::string& path, lua_State* onto = nullptr);
  // Calls the function under `nargs` arguments, logging an error with file and line (and `outcome`,
  // what the failure leads to). Pops everything.
  bool protected_call(int nargs, const std::string& what, const std::string& outcome = {});

 private:
  friend struct OperationTrampoline;
  void set_globals();
  void install_require();
  bool carry_out(const ScreenRequest& request);
  bool press(screen::Control* button);
  // As call; a name no script defined is reported at its line in `script` ("scripts/x"), if it is there.
  bool call_named_in(const std::string& name, const std::vector<Arg>& args, const std::string& script);
  // Runs "scripts/level_hard_buttons_functions": the level's back and menu keys.
  void run_level_keys();

  HostOptions options_;
  std::vector<std::string> roots_;
  lua::State lua_;
  std::unique_ptr<screen::Tree> screen_;
  std::string screen_path_;
  Scheduler scheduler_;
  int level_keys_ = LUA_NOREF;  // the compiled level keys script, in the registry
  // Scripts compiled before, by file: the text they were compiled from and their slot in the registry's
  // list of compiled chunks (made at its full size up front, so that keeping one allocates nothing).
  struct Compiled {
    std::string text;
    int slot = 0;
  };
  static constexpr int kCompiledSlots = 64;
  int compiled_list_ = LUA_NOREF;
  std::unordered_map<std::string, Compiled> compiled_;
  int depth_ = 0;  // script calls in progress
  std::uint64_t moment_ = 1;
  bool draining_ = false;
  std::optional<ScreenRequest> pending_;
  std::vector<Operation> operations_;
  std::vector<std::string> operation_names_;
  std::vector<std::function<void()>> refresh_hooks_;
  std::vector<std::function<void(const ScreenRequest&)>> screen_hooks_;
  std::vector<Validator> text_validators_, validators_;
  DataRunner data_runner_;
  screen::SharedControls shared_controls_;
  screen::ControlPool control_pool_;  // the controls of screens left, for the next screen read
  std::vector<std::string> journal_, log_, sounds_;
  std::vector<lua::Problem> problems_;
  size_t problem_count_ = 0;
  lua::Problem latest_problem_;
  std::set<std::string> logged_once_;
  std::vector<std::unique_ptr<screen::Control>> loading_overlay_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<AdKit> ads_;
  std::unique_ptr<Level> level_;
};

// Makes a host with its plug-ins (the composition root answers one).
using HostFactory = std::function<std::unique_ptr<Host>(const HostOptions& options)>;

// The operations of the screen runtime (fade, fire_event, control_set_visible, ...).
void register_screen_operations(Host& host);


}  // namespace bowline::runtime
