// The game's save store: profiles, progress by play position, records, achievements and settings,
// kept in one SQLite file. Every change is one transaction, committed before the call returns.
//
// Bad input from a caller (a slot or a position out of range, a name over the limit, an unknown button
// id) is refused with a log line and changes nothing; the call answers false (or nothing). A failing
// database throws a StoreError that names the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/store/difficulty.h"
#include "host/store/sqlite.h"

namespace bowline::store {

using LogFn = std::function<void(std::string_view)>;

inline constexpr int kSchemaVersion = 2;
inline constexpr std::int32_t kApplicationId = 0x426F776C;  // "Bowl", in the file's header
inline constexpr int kMaxNameLength = 12;                  // characters of a profile name
inline constexpr int kAchievements = 12;
inline constexpr int kBonusEvery = 6;  // a play position that is a multiple of this is a bonus position
// What one level can score: stars 0 to kMaxStars, points 0 to kMaxLevelPoints. Sums over every level
// of every profile stay far inside 64 bits. A save holding more (written by an older build) is read
// with each value held to these bounds.
inline constexpr int kMaxStars = 3;
inline constexpr std::int64_t kMaxLevelPoints = 1'000'000;
// The longest a level can be opened for a time: a year.
inline constexpr std::int64_t kMaxOpenForMs = 365LL * 24 * 60 * 60 * 1000;
inline constexpr std::string_view kDefaultProfileName = "PLAYER";

// A language the language screens offer: the id of its button and the code of its translations.
struct Language {
  std::string_view button_id;
  std::string_view code;
};
inline constexpr Language kLanguages[] = {
    {"button_language_english", "en"},  {"button_language_deutch", "de"},
    {"button_language_francais", "fr"}, {"button_language_poland", "pl"},
    {"button_language_italiano", "it"}, {"button_language_espanol", "es"},
    {"button_language_russian", "ru"},  {"button_language_portugal", "pt"},
};
// The number of the language (1 for the first of kLanguages), or 0 for an unknown code.
int language_number(std::string_view code);

// The difficulty buttons of the difficulty screen, in the order of the enum.
inline constexpr std::string_view kDifficultyButtons[] = {"button_easy", "button_normal",
                                                          "button_hard"};

struct Record {
  std::string name;
  std::int64_t points = 0;
};

struct StoreOptions {
  int num_levels = 94;   // play positions in use
  int max_profiles = 5;  // profile slots the profile screen holds
  // Milliseconds since the epoch; the temporary opening of a level is measured with it.
  std::function<std::int64_t()> clock = {};
};

// What the screens show of the active profile and of all profiles, as the save holds it. Parts are read
// on demand, each part in the same read transaction as the others asked for with it.
struct SaveView {
  enum Part : unsigned { kProfilesPart = 1, kProgressPart = 2, kAchievementsPart = 4, kRecordsPart = 8 };
  struct Progress {
    int stars = 0;
    std::int64_t points = 0;
    std::int64_t open_until = 0;
  };
  unsigned parts = 0;  // the parts read
  // kProfilesPart
  std::vector<std::string> profile_names;
  int active_slot = 0;
  // kProgressPart: by play position (index 0 unused)
  int last_available = 1;
  std::vector<Progress> progress;
  std::int64_t total_points = 0;
  // kAchievements: bit n - 1 for achievement n
  std::uint32_t achievements = 0;
  // kRecordsPart: the best 100 totals
  std::vector<Record> records;

  // As Store::level_locked, at the time `now` (milliseconds since the epoch).
  bool locked(int position, std::int64_t now) const {
    if (position < 1 || position >= static_cast<int>(progress.size())) return true;
    return position > last_available && progress[static_cast<std::size_t>(position)].open_until <= now;
  }
  bool achievement_won(int number) const { return number >= 1 && number <= 32 && (achievements >> (number - 1)) & 1u; }
};

// "$XDG_DATA_HOME/bowline/save.db", else "$HOME/.local/share/bowline/save.db"; nothing without either.
std::optional<std::string> default_save_path();

class Store {
 public:
  // Opens the save file at `path` (":memory:" for a private in-memory store), creating it and its
  // folder when missing and migrating an older schema forward. A damaged or foreign file, or one of
  // a newer schema, is left as it is and a StoreError names it; so is a file the game may not read or
  // write, or one in a folder where the journal beside it cannot be made (see sqlite.h for the words).
  explicit Store(std::string path, LogFn log = {}, StoreOptions options = {});
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // As the constructor, but a file that cannot be used is reported through `log` and the store
  // runs in memory instead; fell_back() then answers true.
  static std::unique_ptr<Store> open_or_fallback(const std::string& path, LogFn log = {},
                                                 StoreOptions options = {});
  bool fell_back() const { return fell_back_; }
  const std::string& path() const { return db_.path(); }
  const StoreOptions& options() const { return options_; }

  // --- Profiles, by slot: slot n (from 1) is the n-th existing profile in the order of creation ------
  int profile_count() const;
  std::vector<std::string> profile_names() const;
  std::optional<std::string> profile_name(int slot) const;
  // The slot of the active profile, or 0 while there is no profile.
  int active_slot() const;
  bool profile_set_active(int slot);
  // Creates a profile and makes it active. An empty name gives the first free default name
  // ("PLAYER1", "PLAYER2", ...). Answers the new profile's slot.
  std::optional<int> create_profile(std::string_view name);
  // Deletes the profile with its progress and achievements. The last profile cannot be deleted;
  // when the active profile goes, the first remaining one becomes active.
  bool delete_profile(int slot);

  // --- Progress of the active profile, by play position -----------------------------------------
  int get_last_available_level() const;
  int get_stars_taken(int position) const;
  std::int64_t get_points_for_level(int position) const;
  bool get_level_temp_opened(int position) const;
  // A position is locked while it lies beyond the last available one and is not opened for a time.
  bool level_locked(int position) const;
  std::int64_t total_points() const;

  // Written by the level: a won level keeps its best stars and points and opens the next play
  // position that is not a bonus position.
  bool record_win(int position, int stars, std::int64_t points);
  // Opens the level at `position` until `duration_ms` from now.
  bool open_level_for(int position, std::int64_t duration_ms);
  // Answers true when the achievement was won just now, false when it was won before or is refused.
  bool unlock_achievement(int number);
  bool achievement_won(int number) const;

  // The best total scores of all profiles, highest first; profiles without points have none.
  std::vector<Record> records(int limit) const;

  // The `parts` of the save's view (SaveView::Part bits), read where the save changed since they were
  // last read: by this store (its writes) or by another connection to the same file (PRAGMA
  // data_version). Parts not asked for may be stale. The reference stays valid until the next call.
  // Calls under the same nonzero `moment` (one input the game handles) look for another connection's
  // writes once, at the first: they see the save as it stood then, with this store's own writes.
  const SaveView& view(unsigned parts, std::uint64_t moment = 0) const;
  std::int64_t time_now() const { return now(); }

  // --- Settings, shared by every profile ---------------------------------------------------------
  bool sound_on() const { return sound_on_; }
  bool vibra_on() const { return vibra_on_; }
  Difficulty difficulty() const { return difficulty_; }
  const std::string& language() const { return language_; }  // a code of kLanguages
  bool rateit_needed() const { return rateit_needed_; }

  // Each takes the pressed button's id: the member of an on/off pair names the state being left, so
  // "button_sound_off" switches sound on and "button_sound_on" switches it off.
  bool set_sound_on(std::string_view pressed_id);
  bool set_vibra_on(std::string_view pressed_id);
  bool set_difficulty(std::string_view pressed_id);
  bool language_set_active(std::string_view pressed_id);
  // Sets the language by its code ("en"), as the program's option does.
  bool set_language_code(std::string_view code);
  void set_rateit_not_needed();
  void hide_tutorial(std::string_view hint);
  void hide_all_tutorials();
  bool tutorial_hidden(std::string_view hint) const;

 private:
  struct Progress {
    int stars = 0;
    std::int64_t points = 0;
    std::int64_t open_until = 0;
  };
  // The active profile's row at `position`; nothing for a refused position or without a profile.
  std::optional<Progress> read_progress(const char* operation, int position) const;
  void migrate();
  // Logs the progress values that lie outside the bounds above; they are read held to them.
  void report_out_of_range();
  void load_settings();
  void write_setting(std::string_view key, std::string_view value);
  std::optional<std::string> read_setting(std::string_view key) const;
  std::int64_t profile_id(int slot) const;
  bool check_slot(const char* operation, int slot) const;
  bool check_position(const char* operation, int position) const;
  std::int64_t now() const;
  void log(const std::string& line) const;

  bool probe_later_ = false;  // the existing file is checked on db_ itself (see prepare_file)
  mutable Database db_;       // reads prepare statements too
  LogFn log_;
  StoreOptions options_;
  bool fell_back_ = false;
  std::int64_t active_id_ = 0;
  bool sound_on_ = true;
  bool vibra_on_ = true;
  Difficulty difficulty_ = Difficulty::Normal;
  std::string language_ = "en";
  bool rateit_needed_ = true;
  void read_view(unsigned parts) const;

  mutable SaveView view_;
  mutable std::int64_t view_version_ = -1;   // data_version when view_ was read
  mutable std::int64_t view_changes_ = -1;   // this connection's total changes then
  mutable std::uint64_t view_moment_ = 0;    // the moment data_version was last read in
  struct ViewStatements;
  mutable std::unique_ptr<ViewStatements> view_statements_;
  // The statement in `slot`, prepared from `sql` at its first use and kept.
  Statement& kept(std::optional<Statement>& slot, std::string_view sql) const;
  mutable std::optional<Statement> read_progress_;
  mutable std::optional<Statement> write_win_;
  mutable std::optional<Statement> write_setting_;
  mutable std::optional<Statement> raise_last_available_;
};

// The name typed so far on the on-screen keyboard: the keys' characters only ("0"-"9", "A"-"Z"), up
// to kMaxNameLength of them.
class NameBuffer {
 public:
  explicit NameBuffer(LogFn log = {}) : log_(std::move(log)) {}
  // Appends one key's character; anything else, or a character past the limit, is refused.
  bool letter_typed(std::string_view letter);
  void letter_deleted();
  void clear_input_field() { text_.clear(); }
  const std::string& text() const { return text_; }

 private:
  LogFn log_;
  std::string text_;
};

}  // namespace bowline::store
