// Services::refresh and the screen changes: the current screen brought in line with the store, the name
// buffer and the translations.
#include "host/runtime/screen_sync.h"

#include <charconv>
#include <cstdio>

#include "host/runtime/host.h"
#include "host/runtime/services.h"

namespace bowline::runtime {
namespace sync {

using screen::Control;

void each(Host& host, std::string_view id, const std::function<void(Control&)>& fn) {
  if (host.screen() == nullptr) return;
  for (Control* c = host.screen()->find(id); c != nullptr; c = c->next_same_id) fn(*c);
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

}  // namespace sync

namespace {

// The level choice shows the one of its three difficulty buttons that matches the setting.
constexpr std::string_view kChooseLevelDifficulty[] = {
    "button_difficulty_easy", "button_difficulty_normal", "button_difficulty_hard"};

constexpr const char* kProfileScreen = "g_menu_profile_screen";

// The id of achievement `number`'s button, in a buffer of its own: the check for an achievements
// screen runs at every refresh of every screen.
struct AchievementButton {
  explicit AchievementButton(int number) {
    constexpr std::string_view kPrefix = "achivment_button";
    kPrefix.copy(id, kPrefix.size());
    *std::to_chars(id + kPrefix.size(), id + sizeof id - 1, number).ptr = '\0';
  }
  char id[32];
};
constexpr const char* kFirstProfileScreen = "g_profile_first_screen";

}  // namespace

using screen::Control;
using sync::each;
using sync::on_screen_named;
using sync::set_chosen;
using sync::set_shown;
using sync::write_text;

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
  // Only what the screen's controls show is read from the save.
  const bool choose_level = host_.find("Level00") != nullptr;
  const bool score = host_.find("label_totalscores") != nullptr;
  const bool records = host_.find("record_name1") != nullptr;
  bool achievements = false;
  for (int number = 1; number <= store::kAchievements && !achievements; ++number) {
    achievements = host_.screen() != nullptr && host_.screen()->find(AchievementButton(number).id) != nullptr;
  }
  unsigned parts = 0;
  if (choose_level || score) parts |= store::SaveView::kProgressPart;
  if (records) parts |= store::SaveView::kRecordsPart;
  if (achievements) parts |= store::SaveView::kAchievementsPart;
  if (parts == 0) return;
  const store::SaveView& view = store_->view(parts, host_.moment());
  // Level choice: the buttons of locked positions ("Level" + position - 1 in two digits) and the score.
  if (choose_level) {
    const std::int64_t now = store_->time_now();
    for (int position = 1; position <= host_.options().num_levels; ++position) {
      char id[16];
      std::snprintf(id, sizeof id, "Level%02d", position - 1);
      const bool in_store = position <= store_->options().num_levels;
      set_chosen(host_, id, in_store ? view.locked(position, now) : store_->level_locked(position));
    }
  }
  if (score) write_text(host_, "label_totalscores", std::to_string(view.total_points));
  // Records screen: a row per record, empty rows below them.
  if (records) {
    for (int row = 1; host_.find("record_name" + std::to_string(row)) != nullptr; ++row) {
      const bool has = row <= static_cast<int>(view.records.size());
      write_text(host_, "record_name" + std::to_string(row), has ? view.records[row - 1].name : "");
      write_text(host_, "record_score" + std::to_string(row),
                 has ? std::to_string(view.records[row - 1].points) : "");
    }
  }
  // Achievements screen: an achievement not yet won shows its padlock (the Disable picture).
  if (achievements) {
    for (int number = 1; number <= store::kAchievements; ++number) {
      const bool won = view.achievement_won(number);
      each(host_, AchievementButton(number).id, [&](Control& c) { c.state = won ? screen::kUp : screen::kDisable; });
    }
  }
}

void Services::refresh_profiles() {
  if (host_.find("hint_ex_profile_1") == nullptr && host_.find("button_add_profile") == nullptr) return;
  const store::SaveView& view = store_->view(store::SaveView::kProfilesPart, host_.moment());
  const auto& names = view.profile_names;
  const int count = static_cast<int>(names.size());
  const int active = view.active_slot;
  for (int slot = 1; host_.find("hint_ex_profile_" + std::to_string(slot)) != nullptr; ++slot) {
    const std::string n = std::to_string(slot);
    const bool exists = slot <= count;
    set_shown(host_, "hint_ex_profile_" + n, exists);
    write_text(host_, "button_name_profile_" + n, exists ? names[slot - 1] : "");
    set_chosen(host_, "button_name_profile_" + n, slot == active);
    // The only profile cannot be deleted: its delete button shows disabled.
    set_chosen(host_, "button_del_profile_" + n, count <= 1);
  }
  // No name is typed for a profile the store would refuse.
  set_chosen(host_, "button_add_profile", count >= store_->options().max_profiles);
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
    const std::string* key = &c.text;
    for (const auto& [id, value_key] : values) {
      if (c.id == id) key = &value_key;
    }
    // A text that no table holds as a key is one shown unchanged ("1", "1.").
    if (const std::string* text = translated(*key, language)) c.host_text = *text;
  });
}

const std::string* Services::translated(const std::string& key, const std::string& language) {
  // The translations' tables only grow (a language's file is read the first time it is asked for), so
  // an answer stays as it was; a script that makes up new texts without end gets a fresh start.
  constexpr size_t kMaxKept = 4096;
  if (language != translated_language_ || translated_.size() >= kMaxKept) {
    translated_.clear();
    translated_language_ = language;
  }
  auto [it, added] = translated_.try_emplace(key, nullptr);
  if (added) it->second = translations_.find(key, language);
  return it->second;
}

}  // namespace bowline::runtime
