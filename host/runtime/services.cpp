/*
 * Binds the service names that scripts call to the save store, the name buffer, the translations
 * and the log. Each operation reads its arguments from the Lua stack, acts on the Services object
 * reached through the host, and returns the number of results it pushed. make_services builds that
 * object first, which opens the store and hooks refresh and screen changes to the host, and then
 * registers the operations. Two kinds of operation also write to the screen directly: the delete
 * question, and the typed name, where the buffer is changed before it is shown.
 */
#include "host/runtime/services.h"

#include <algorithm>
#include <climits>

#include "host/runtime/ad_kit.h"
#include "host/runtime/args.h"
#include "host/runtime/host.h"
#include "host/runtime/screen_sync.h"

// The `host` operations of progress, profiles, settings and the outside services; what they change
// on the screen is brought in line by screen_sync.cpp.
namespace bowline::runtime {
namespace {

// The pages behind the browser keys. Nothing is opened here: the address is only logged.
constexpr std::pair<std::string_view, std::string_view> kPages[] = {
    {"url_rateme", "https://bowline.example/rate"},
    {"button_facebook", "https://bowline.example/facebook"},
    {"button_twitter", "https://bowline.example/twitter"},
};

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole-number argument as an int; values beyond int stay out of every range the store accepts.
int int_arg(lua_State* L, int arg) {
  // Clamping comes before the narrowing cast, which would otherwise wrap: 5000000000 becomes
  // INT_MAX here and not 705032704, which could pass for a real number.
  return static_cast<int>(std::clamp<long long>(arg_integer(L, arg), INT_MIN, INT_MAX));
}

Services& services(Host& host) { return host.services(); }
store::Store& store_of(Host& host) { return host.services().store(); }

// The push overloads answer 1, the count of results, so an operation can end in `return
// push(...)`.
int push(lua_State* L, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}
int push(lua_State* L, std::int64_t value) {
  lua_pushinteger(L, static_cast<lua_Integer>(value));
  return 1;
}
// Without this overload a plain int would be ambiguous, since its conversions to bool and to
// std::int64_t rank the same.
int push(lua_State* L, int value) { return push(L, static_cast<std::int64_t>(value)); }

// (play position) -> the store's answer, as an integer or a boolean: from the save's view, read once
// per input; a position out of range is the store's to refuse (with its log line).
template <auto Query, auto Field>
int op_position(Host& host, lua_State* L) {
  // Both ways must give the same kind of answer: Query asks the store directly, while Field picks
  // the value out of the view.
  const int position = int_arg(L, 1);
  store::Store& store = store_of(host);
  // Positions run from 1 to num_levels and index `progress` as they are, with no 1 taken off. With
  // 100 levels, 0 and 101 go to the store's own query and never reach the index below.
  if (position < 1 || position > store.options().num_levels) return push(L, (store.*Query)(position));
  const auto& progress = store.view(store::SaveView::kProgressPart, host.moment()).progress[static_cast<size_t>(position)];
  return push(L, Field(store, progress));
}
// These three share one signature because op_position calls Field(store, progress) for each; the
// first two have no use for the store.
constexpr int stars_of(const store::Store&, const store::SaveView::Progress& p) { return p.stars; }
constexpr std::int64_t points_of(const store::Store&, const store::SaveView::Progress& p) { return p.points; }
// The time is compared at each call, so an opening runs out without the view being read again. A
// position whose open_until equals the present time already counts as closed.
bool temp_opened(const store::Store& store, const store::SaveView::Progress& p) { return p.open_until > store.time_now(); }

// (slot number): a profile operation of the store.
template <bool (store::Store::*Change)(int)>
int op_slot(Host& host, lua_State* L) {
  (store_of(host).*Change)(int_arg(L, 1));
  // The store's bool answer is dropped: the script gets no result and cannot tell a refused change
  // from one that was made.
  return 0;
}

// (pressed button's id): a setting of the store.
template <bool (store::Store::*Change)(std::string_view)>
int op_setting(Host& host, lua_State* L) {
  (store_of(host).*Change)(arg_string(L, 1));
  // As in op_slot, the store's answer is dropped and the script gets nothing back.
  return 0;
}

// An outside service that only leaves a line in the log.
template <const char* Line>
int op_outside(Host& host, lua_State*) {
  host.log(Line);
  return 0;
}

// These lines are named arrays because a template argument such as op_outside's cannot be a string
// literal; it needs an object with static storage.
constexpr char kMoreGames[] = "question_open_more_games: the more-games offer is not shown here";
constexpr char kAchievementsView[] =
    "show_achievments_game_center_screen: the platform's achievements view is not shown here";
constexpr char kLeaderboardView[] =
    "show_leaderboard_game_center_screen: the platform's leaderboard view is not shown here";

int op_get_last_available_level(Host& host, lua_State* L) {
  return push(L, store_of(host).view(store::SaveView::kProgressPart, host.moment()).last_available);
}

int op_fill_delete_dialog_label_with_text(Host& host, lua_State* L) {
  const int slot = int_arg(L, 1);
  const auto name = store_of(host).profile_name(slot);
  // Without a profile the label keeps its earlier text, so the script sees no error and only the
  // log tells.
  if (!name) {
    host.log("fill_delete_dialog_label_with_text: no profile in slot " + std::to_string(slot) +
             "; the question is left as it was", LogLevel::Error);
    return 0;
  }
  // The sentence is looked up in the current language first and the name is put in afterwards,
  // since the translations are found by key.
  sync::write_text(host, "label_delete_profile",
             store::substitute(services(host).text("DeleteProfile"), "name", *name));
  return 0;
}

int op_letter_typed(Host& host, lua_State* L) {
  services(host).name_buffer().letter_typed(arg_string(L, 1));
  // The buffer must have changed before this call, which shows what it holds now; the two
  // operations below keep the same order.
  services(host).show_name_buffer();
  return 0;
}

int op_letter_deleted(Host& host, lua_State*) {
  services(host).name_buffer().letter_deleted();
  services(host).show_name_buffer();
  return 0;
}

int op_clear_input_field(Host& host, lua_State*) {
  services(host).name_buffer().clear_input_field();
  services(host).show_name_buffer();
  return 0;
}

int op_create_new_profile(Host& host, lua_State*) {
  // Takes the buffer as it stands and does not clear it afterwards; whether the store made the
  // profile is not reported to the script.
  store_of(host).create_profile(services(host).name_buffer().text());
  return 0;
}

int op_get_button_needed(Host& host, lua_State* L) {
  const std::string key = arg_string(L, 1);
  // A key that the options do not list answers false, so a misspelt key looks the same as a button
  // that is not needed.
  const bool needed = host.options().buttons_needed.count(key) > 0;
  host.note("get_button_needed: this build " + std::string(needed ? "shows " : "does not show ") +
           in_quotes(key));
  return push(L, needed);
}

int op_open_browser(Host& host, lua_State* L) {
  const std::string key = arg_string(L, 1);
  // The key must match exactly, letter case included. An unknown key is only logged and the script
  // runs on.
  const auto* page = std::find_if(std::begin(kPages), std::end(kPages),
                                  [&](const auto& entry) { return entry.first == key; });
  if (page == std::end(kPages)) {
    host.log("open_browser: no page for " + in_quotes(key) + "; nothing opened");
  } else {
    host.log("open_browser: the page for " + in_quotes(key) + " is " + std::string(page->second) +
             " (not opened here)");
  }
  return 0;
}

int op_exit_game(Host& host, lua_State*) {
  // Only raises a flag, so this returns to Lua like any other operation; a second call changes
  // nothing more.
  services(host).request_exit();
  host.log("exit_game: every change is saved; the program ends");
  return 0;
}

int op_is_sdk_window_opened(Host& host, lua_State* L) {
  const bool opened = host.ads().window_open();
  host.note(std::string("is_sdk_window_opened: ") + (opened ? "an" : "no") + " ad window is open");
  return push(L, opened);
}

int op_set_rateit_not_needed(Host& host, lua_State*) {
  store_of(host).set_rateit_not_needed();
  host.log("set_rateit_not_needed: the rate-it panel is not opened again");
  return 0;
}

// The tutorial hint on show is the one of the level on show.
int op_hide_tutorial(Host& host, lua_State*) {
  // The hint is recorded under the path of the screen at the time of the call, so this has to run
  // before the host moves on to another screen.
  store_of(host).hide_tutorial(host.screen_path());
  host.log("hideTutorial: the tutorial hint of " + host.screen_path() + " is not shown again");
  return 0;
}

int op_hide_all_tutorials(Host& host, lua_State*) {
  store_of(host).hide_all_tutorials();
  host.log("hideAllTutorials: no tutorial hint is shown again");
  return 0;
}

// A save file the player named must be usable: a StoreError leaves the host unmade. Only the default
// file falls back to an in-memory store, and says so.
std::unique_ptr<store::Store> open_store(const HostOptions& options, const store::LogFn& log) {
  const store::StoreOptions store_options{.num_levels = options.num_levels};
  // The order decides which file wins: a path from the options, then the default path, then
  // memory.
  if (!options.save_path.empty()) return std::make_unique<store::Store>(options.save_path, log, store_options);
  if (auto path = store::default_save_path()) return store::Store::open_or_fallback(*path, log, store_options);
  log("no save file: neither XDG_DATA_HOME nor HOME is set; the game runs on an in-memory store");
  // Progress kept in this store is gone when the program ends.
  return std::make_unique<store::Store>(":memory:", log, store_options);
}

}  // namespace

// The hooks capture `this` and the log function captures the host by reference, so this object
// must stay at its address and the host must outlive it.
Services::Services(Host& host) : host_(host) {
  // The store and the translations log only what they refused or could not read.
  const store::LogFn log = [&host](std::string_view line) { host.log(std::string(line), LogLevel::Error); };
  const HostOptions& options = host.options();
  store_ = open_store(options, log);
  translations_ = store::Translations::open(options.root + "/host/resources/lang", log);
  name_buffer_ = store::NameBuffer(log);
  // A language from the options replaces the one in the save; an empty option leaves the saved one
  // in force.
  if (!options.language.empty()) store_->set_language_code(options.language);
  // The hooks come last: if opening the store throws, the host is not left with a hook to an
  // object that was never finished.
  host.add_refresh_hook([this] { refresh(); });
  host.add_screen_hook([this](const ScreenRequest& request) { on_screen(request); });
}

Services::~Services() = default;

std::string Services::text(std::string_view key) const {
  // The language is asked of the store at each call, so a change made by language_set_active shows
  // in the next text.
  return translations_.text(key, store_->language());
}

std::unique_ptr<Services> make_services(Host& host) {
  auto services = std::make_unique<Services>(host);
  using store::Store;
  // A new operation needs a row here and the form int(Host&, lua_State*). The rows hold no state
  // of their own; that belongs in Services or the store.
  static constexpr std::pair<const char*, Operation> ops[] = {
      {"get_last_available_level", op_get_last_available_level},
      {"get_stars_taken", op_position<&Store::get_stars_taken, stars_of>},
      {"get_points_for_level", op_position<&Store::get_points_for_level, points_of>},
      {"get_level_temp_opened", op_position<&Store::get_level_temp_opened, temp_opened>},
      {"set_sound_on", op_setting<&Store::set_sound_on>},
      {"set_vibra_on", op_setting<&Store::set_vibra_on>},
      {"set_difficulty", op_setting<&Store::set_difficulty>},
      {"language_set_active", op_setting<&Store::language_set_active>},
      {"profile_set_active", op_slot<&Store::profile_set_active>},
      {"delete_profile", op_slot<&Store::delete_profile>},
      {"fill_delete_dialog_label_with_text", op_fill_delete_dialog_label_with_text},
      {"letter_typed", op_letter_typed},
      {"letter_deleted", op_letter_deleted},
      {"clear_input_field", op_clear_input_field},
      {"create_new_profile", op_create_new_profile},
      {"get_button_needed", op_get_button_needed},
      {"open_browser", op_open_browser},
      {"question_open_more_games", op_outside<kMoreGames>},
      {"show_achievments_game_center_screen", op_outside<kAchievementsView>},
      {"show_leaderboard_game_center_screen", op_outside<kLeaderboardView>},
      {"exit_game", op_exit_game},
      {"is_sdk_window_opened", op_is_sdk_window_opened},
      {"set_rateit_not_needed", op_set_rateit_not_needed},
      {"hideTutorial", op_hide_tutorial},
      {"hideAllTutorials", op_hide_all_tutorials},
  };
  // Runs only once the constructor has succeeded. The operations find their state through
  // host.services(), so the host must hold the answered object before a script calls one.
  for (const auto& [name, fn] : ops) host.add_operation(name, fn);
  return services;
}

}  // namespace bowline::runtime
