#include "host/runtime/services.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

#include "host/runtime/ad_kit.h"
#include "host/runtime/args.h"
#include "host/runtime/host.h"

namespace bowline::runtime {
namespace {

using screen::Control;

// The pages behind the browser keys. Nothing is opened here: the address is only logged.
constexpr std::pair<std::string_view, std::string_view> kPages[] = {
    {"url_rateme", "https://bowline.example/rate"},
    {"button_facebook", "https://bowline.example/facebook"},
    {"button_twitter", "https://bowline.example/twitter"},
};

// The level choice shows the one of its three difficulty buttons that matches the setting.
constexpr std::string_view kChooseLevelDifficulty[] = {
    "button_difficulty_easy", "button_difficulty_normal", "button_difficulty_hard"};

constexpr const char* kProfileScreen = "g_menu_profile_screen";
constexpr const char* kFirstProfileScreen = "g_profile_first_screen";

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole-number argument as an int; values beyond int stay out of every range the store accepts.
int int_arg(lua_State* L, int arg) {
  return static_cast<int>(std::clamp<long long>(arg_integer(L, arg), INT_MIN, INT_MAX));
}

Services& services(Host& host) { return host.services(); }
store::Store& store_of(Host& host) { return host.services().store(); }

int push(lua_State* L, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}
int push(lua_State* L, std::int64_t value) {
  lua_pushinteger(L, static_cast<lua_Integer>(value));
  return 1;
}
int push(lua_State* L, int value) { return push(L, static_cast<std::int64_t>(value)); }

// (play position) -> the store's answer, as an integer or a boolean.
template <auto Query>
int op_position(Host& host, lua_State* L) {
  return push(L, (store_of(host).*Query)(int_arg(L, 1)));
}

// (slot number): a profile operation of the store.
template <bool (store::Store::*Change)(int)>
int op_slot(Host& host, lua_State* L) {
  (store_of(host).*Change)(int_arg(L, 1));
  return 0;
}

// (pressed button's id): a setting of the store.
template <bool (store::Store::*Change)(std::string_view)>
int op_setting(Host& host, lua_State* L) {
  (store_of(host).*Change)(arg_string(L, 1));
  return 0;
}

// An outside service that only leaves a line in the log.
template <const char* Line>
int op_outside(Host& host, lua_State*) {
  host.log(Line);
  return 0;
}

constexpr char kMoreGames[] = "question_open_more_games: the more-games offer is not shown here";
constexpr char kAchievementsView[] =
    "show_achievments_game_center_screen: the platform's achievements view is not shown here";
constexpr char kLeaderboardView[] =
    "show_leaderboard_game_center_screen: the platform's leaderboard view is not shown here";

void each(Host& host, std::string_view id, const std::function<void(Control&)>& fn) {
  if (host.screen() == nullptr) return;
  for (Control* c : host.screen()->find_all(std::string(id))) fn(*c);
}

void set_chosen(Host& host, std::string_view id, bool chosen) {
  each(host, id, [&](Control& c) { c.state = chosen ? screen::kDisable : screen::kUp; });
}

void set_shown(Host& host, std::string_view id, bool shown) {
  each(host, id, [&](Control& c) { c.visible = shown; });
}

void write_text(Host& host, std::string_view id, const std::string& text) {
  each(host, id, [&](Control& c) { c.host_text = text; });
}

bool on_screen_named(Host& host, const char* table) {
  return host.screen() != nullptr && host.screen()->table_name == table;
}

int op_get_last_available_level(Host& host, lua_State* L) {
  return push(L, store_of(host).get_last_available_level());
}

int op_fill_delete_dialog_label_with_text(Host& host, lua_State* L) {
  const int slot = int_arg(L, 1);
  const auto name = store_of(host).profile_name(slot);
  if (!name) {
    host.log("fill_delete_dialog_label_with_text: no profile in slot " + std::to_string(slot) +
             "; the question is left as it was");
    return 0;
  }
  write_text(host, "label_delete_profile",
             store::substitute(services(host).text("DeleteProfile"), "name", *name));
  return 0;
}

int op_letter_typed(Host& host, lua_State* L) {
  services(host).name_buffer().letter_typed(arg_string(L, 1));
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
  store_of(host).create_profile(services(host).name_buffer().text());
  return 0;
}

int op_get_button_needed(Host& host, lua_State* L) {
  const std::string key = arg_string(L, 1);
  const bool needed = host.options().buttons_needed.count(key) > 0;
  host.log("get_button_needed: this build " + std::string(needed ? "shows " : "does not show ") +
           in_quotes(key));
  return push(L, needed);
}

int op_open_browser(Host& host, lua_State* L) {
  const std::string key = arg_string(L, 1);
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
  services(host).request_exit();
  host.log("exit_game: every change is saved; the program ends");
  return 0;
}

int op_is_sdk_window_opened(Host& host, lua_State* L) {
  const bool opened = host.ads().window_open();
  host.log(std::string("is_sdk_window_opened: ") + (opened ? "an" : "no") + " ad window is open");
  return push(L, opened);
}

int op_set_rateit_not_needed(Host& host, lua_State*) {
  store_of(host).set_rateit_not_needed();
  host.log("set_rateit_not_needed: the rate-it panel is not opened again");
  return 0;
}

// The tutorial hint on show is the one of the level on show.
int op_hide_tutorial(Host& host, lua_State*) {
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
  if (!options.save_path.empty()) return std::make_unique<store::Store>(options.save_path, log, store_options);
  if (auto path = store::default_save_path()) return store::Store::open_or_fallback(*path, log, store_options);
  log("no save file: neither XDG_DATA_HOME nor HOME is set; the game runs on an in-memory store");
  return std::make_unique<store::Store>(":memory:", log, store_options);
}

}  // namespace

Services::Services(Host& host) : host_(host) {
  const store::LogFn log = [&host](std::string_view line) { host.log(std::string(line)); };
  const HostOptions& options = host.options();
  store_ = open_store(options, log);
  translations_ = store::Translations::load(options.root + "/host/resources/lang", log);
  name_buffer_ = store::NameBuffer(log);
  if (!options.language.empty()) store_->set_language_code(options.language);
  host.add_refresh_hook([this] { refresh(); });
  host.add_screen_hook([this](const ScreenRequest& request) { on_screen(request); });
}

Services::~Services() = default;

std::string Services::text(std::string_view key) const {
  return translations_.text(key, store_->language());
}

void Services::on_screen(const ScreenRequest&) {
  if (on_screen_named(host_, kProfileScreen)) {
    host_.fire_event("dialog_profile_open");
    refresh_profiles();
  }
  // The name field shows the buffer as it is: the first-profile screen does not empty it.
  write_text(host_, "label__name_profile", name_buffer_.text());
  translate_texts();
}

void Services::refresh() {
  refresh_settings();
  refresh_progress();
  refresh_profiles();
  write_text(host_, "label__name_profile", name_buffer_.text());
  translate_texts();
}

void Services::show_name_buffer() {
  write_text(host_, "label__name_profile", name_buffer_.text());
  // The first-profile screen hides its OK button on entry: it shows again once a name is typed.
  if (on_screen_named(host_, kFirstProfileScreen)) {
    set_shown(host_, "button_ok", !name_buffer_.text().empty());
  }
}

void Services::refresh_settings() {
  const bool sound = store_->sound_on();
  const bool vibra = store_->vibra_on();
  set_shown(host_, "button_sound_on", sound);
  set_shown(host_, "button_sound_off", !sound);
  set_shown(host_, "button_vibra_on", vibra);
  set_shown(host_, "button_vibra_off", !vibra);
  const int difficulty = static_cast<int>(store_->difficulty());
  for (int i = 0; i < 3; ++i) {
    set_chosen(host_, store::kDifficultyButtons[i], i + 1 == difficulty);
    set_shown(host_, kChooseLevelDifficulty[i], i + 1 == difficulty);
  }
  const int language = store::language_number(store_->language());
  for (int i = 0; i < static_cast<int>(std::size(store::kLanguages)); ++i) {
    set_chosen(host_, store::kLanguages[i].button_id, i + 1 == language);
  }
}

void Services::refresh_progress() {
  // Level choice: the buttons of locked positions ("Level" + position - 1 in two digits) and the score.
  if (host_.find("Level00") != nullptr) {
    for (int position = 1; position <= host_.options().num_levels; ++position) {
      char id[16];
      std::snprintf(id, sizeof id, "Level%02d", position - 1);
      set_chosen(host_, id, store_->level_locked(position));
    }
  }
  write_text(host_, "label_totalscores", std::to_string(store_->total_points()));
  // Records screen: a row per record, empty rows below them.
  if (host_.find("record_name1") != nullptr) {
    const auto records = store_->records(100);
    for (int row = 1; host_.find("record_name" + std::to_string(row)) != nullptr; ++row) {
      const bool has = row <= static_cast<int>(records.size());
      write_text(host_, "record_name" + std::to_string(row), has ? records[row - 1].name : "");
      write_text(host_, "record_score" + std::to_string(row),
                 has ? std::to_string(records[row - 1].points) : "");
    }
  }
  // Achievements screen: an achievement not yet won shows its padlock (the Disable picture).
  for (int number = 1; number <= store::kAchievements; ++number) {
    const bool won = store_->achievement_won(number);
    each(host_, "achivment_button" + std::to_string(number),
         [&](Control& c) { c.state = won ? screen::kUp : screen::kDisable; });
  }
}

void Services::refresh_profiles() {
  const auto names = store_->profile_names();
  const int count = static_cast<int>(names.size());
  const int active = store_->active_slot();
  for (int slot = 1; host_.find("hint_ex_profile_" + std::to_string(slot)) != nullptr; ++slot) {
    const std::string n = std::to_string(slot);
    const bool exists = slot <= count;
    set_shown(host_, "hint_ex_profile_" + n, exists);
    write_text(host_, "button_name_profile_" + n, exists ? names[slot - 1] : "");
    set_chosen(host_, "button_name_profile_" + n, slot == active);
    // The only profile cannot be deleted: its delete button shows disabled.
    set_chosen(host_, "button_del_profile_" + n, count <= 1);
  }
}

void Services::translate_texts() {
  if (host_.screen() == nullptr) return;
  // Value labels declare the first of a numbered family of keys and show the current member.
  const std::pair<std::string_view, std::string> values[] = {
      {"label_difficulty_value", "Difficulty" + std::to_string(static_cast<int>(store_->difficulty()))},
      {"label_difficulty_text",
       "DifficultyDescription" + std::to_string(static_cast<int>(store_->difficulty()))},
      {"label_language_value", "Language" + std::to_string(store::language_number(store_->language()))},
  };
  const std::string& language = store_->language();
  host_.screen()->for_each([&](Control& c, int) {
    if (!c.has_text || c.text.empty()) return;
    std::string key = c.text;
    for (const auto& [id, value_key] : values) {
      if (c.id == id) key = value_key;
    }
    // A text that no table holds as a key is one shown unchanged ("1", "1.").
    if (translations_.has(key, language)) c.host_text = translations_.text(key, language);
  });
}

std::unique_ptr<Services> make_services(Host& host) {
  auto services = std::make_unique<Services>(host);
  using store::Store;
  static constexpr std::pair<const char*, Operation> ops[] = {
      {"get_last_available_level", op_get_last_available_level},
      {"get_stars_taken", op_position<&Store::get_stars_taken>},
      {"get_points_for_level", op_position<&Store::get_points_for_level>},
      {"get_level_temp_opened", op_position<&Store::get_level_temp_opened>},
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
  for (const auto& [name, fn] : ops) host.add_operation(name, fn);
  return services;
}

}  // namespace bowline::runtime
