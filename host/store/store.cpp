#include "host/store/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace bowline::store {
namespace {

// Each entry takes the schema from the version before it to its own; never edit one that shipped.
struct Migration {
  // The schema version the file has once sql has run; migrate() compares it with the file's
  // user_version.
  int version;
  std::string_view sql;
};
// Entries stay in ascending order, since migrate() runs them as listed: version 2 alters the
// progress table that version 1 creates.
constexpr Migration kMigrations[] = {
    {1, R"sql(
      CREATE TABLE profiles (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        last_available INTEGER NOT NULL DEFAULT 1
      );
      CREATE TABLE progress (
        profile INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
        position INTEGER NOT NULL,
        stars INTEGER NOT NULL DEFAULT 0,
        points INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (profile, position)
      ) WITHOUT ROWID;
      CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    )sql"},
    {2, R"sql(
      ALTER TABLE progress ADD COLUMN open_until INTEGER NOT NULL DEFAULT 0;
      CREATE TABLE achievements (
        profile INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
        number INTEGER NOT NULL,
        PRIMARY KEY (profile, number)
      ) WITHOUT ROWID;
    )sql"},
};
// A new migration and a raised kSchemaVersion must come together, or the build stops here.
static_assert(std::size(kMigrations) == kSchemaVersion);

// These strings are the keys of rows in settings, so changing one makes values already stored
// under it unreachable. The active profile is stored by its database id, not by its slot.
constexpr std::string_view kActiveProfile = "active_profile";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kVibra = "vibra";
constexpr std::string_view kDifficulty = "difficulty";
constexpr std::string_view kLanguage = "language";
constexpr std::string_view kRateIt = "rateit_needed";
constexpr std::string_view kAllTutorialsHidden = "tutorials_hidden";
constexpr std::string_view kTutorialPrefix = "tutorial_hidden:";

bool is_bonus(int position) { return position % kBonusEvery == 0; }

// The characters of a UTF-8 text; false when it holds a control character.
bool count_characters(std::string_view text, int& count) {
  count = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
    // such as C3 A9 adds one. The text is not checked for being valid UTF-8.
    if ((byte & 0xc0) != 0x80) ++count;
  }
  return true;
}

// Answers the state an on/off pair's pressed member asks for: the member names the state left.
std::optional<bool> pair_target(std::string_view pressed_id, std::string_view on_id,
                                std::string_view off_id) {
  // Pressing the button that shows "off" turns the setting on, and the other way round. An id that
  // is neither gives nullopt, which the callers log and refuse.
  if (pressed_id == off_id) return true;
  if (pressed_id == on_id) return false;
  return std::nullopt;
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A stored value held to the bounds a level can score; values beyond int never reach an int.
int stars_in_bounds(std::int64_t stars) { return static_cast<int>(std::clamp<std::int64_t>(stars, 0, kMaxStars)); }
std::int64_t points_in_bounds(std::int64_t points) { return std::clamp<std::int64_t>(points, 0, kMaxLevelPoints); }
// std::clamp needs a low bound no higher than the high one, so num_levels must be at least 1. With
// 20 levels a stored 0 reads as 1 and a stored 99 as 20.
int last_available_in_bounds(std::int64_t last, int num_levels) {
  return static_cast<int>(std::clamp<std::int64_t>(last, 1, num_levels));
}

// The points of a progress row held to those bounds in SQL, so that a sum of them cannot overflow.
constexpr std::string_view kPointsInBounds = "min(max(CAST(points AS INTEGER), 0), 1000000)";
// The SQL text above spells the limit out as a literal; this stops the build when the constant
// moves without it.
static_assert(kMaxLevelPoints == 1'000'000);

// Every profile's total, best first, as many as `limit` (an SQL expression) says.
std::string records_query(std::string_view limit) {
  // The inner join drops profiles without any progress row, and HAVING drops those with a total of
  // 0. Equal totals are ordered by id, so the older profile comes first. The limit is pasted into
  // the SQL text, so it must be a literal or a parameter such as ?1, not outside input.
  return "SELECT p.name, sum(" + std::string(kPointsInBounds) + ") AS total "
         "FROM profiles p JOIN progress g ON g.profile = p.id "
         "GROUP BY p.id HAVING total > 0 ORDER BY total DESC, p.id LIMIT " + std::string(limit);
}

}  // namespace

int language_number(std::string_view code) {
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    // Numbers start at 1 so that 0 is free to mean an unknown code, which load_settings() and
    // set_language_code() test for.
    if (kLanguages[i].code == code) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::optional<std::string> default_save_path() {
  namespace fs = std::filesystem;
  const char* data_home = std::getenv("XDG_DATA_HOME");
  fs::path base;
  // An unset, empty or relative XDG_DATA_HOME is passed over and HOME is tried instead. With
  // HOME=/home/u the answer is /home/u/.local/share/bowline/save.db.
  if (data_home && *data_home && fs::path(data_home).is_absolute()) {
    base = data_home;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return (base / "bowline" / "save.db").string();
}

// --- Opening ----------------------------------------------------------------------------------------

namespace {

// Why the existing file at `path` cannot be this game's save file, or nothing when it can. The file
// is only read, through `connection` or else a read-only connection of its own, so that a file that is
// not ours is never written to.
struct FileProblem {
  std::string why;
  // Stays Other for a sound database that belongs to something else or has a newer schema; those
  // are refused without being called damaged.
  Fault fault = Fault::Other;
};

std::optional<FileProblem> problem_with(const std::string& path, Database* connection) {
  try {
    // Declared outside the expression that fills it, so that a connection opened here lives until
    // all the queries below are done and closes on return.
    std::optional<Database> own;
    Database& probe = connection != nullptr ? *connection : own.emplace(path, Database::Mode::ReadOnly);
    const std::int64_t application_id = probe.query_int("PRAGMA application_id");
    const std::int64_t version = probe.query_int("PRAGMA user_version");
    const std::int64_t objects = probe.query_int("SELECT count(*) FROM sqlite_master");
    // A zero-length file or a database nothing was ever put in reads as all zeros; it is accepted,
    // and migrate() later builds the schema in it.
    if (application_id == 0 && version == 0 && objects == 0) return std::nullopt;  // empty
    // The identity is tested before the version, so another program's database with a high
    // user_version is not reported as a newer save.
    if (application_id != kApplicationId) return FileProblem{"not a save file of this game"};
    if (version > kSchemaVersion) {
      return FileProblem{"written by a newer version (schema " + std::to_string(version) +
                         ", this one reads up to " + std::to_string(kSchemaVersion) + ")"};
    }
    // quick_check answers the single row "ok" for a sound file; otherwise the first row describes
    // a problem and goes into the message. It comes last because it reads through the whole
    // database.
    const std::string check = probe.query_text("PRAGMA quick_check");
    if (check != "ok") return FileProblem{"damaged (" + check + ")", Fault::Damaged};
    return std::nullopt;
  } catch (const StoreError& error) {
    // The error says what kind of failure it is ("damaged or not a database", "cannot read: ...").
    std::string reason = error.what();
    // refuse() puts the same prefix in front again, so it is cut here to keep the path from
    // appearing twice in the message.
    const std::string prefix = "save file " + path + ": ";
    if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
    return FileProblem{reason, error.fault()};
  }
}

[[noreturn]] void refuse(const std::string& path, const std::string& why, Fault fault) {
  throw StoreError("save file " + path + ": " + why + "; left untouched", fault);
}

// The game writes the save and, beside it, the journal files of WAL: the folder must take new files.
// Answers why it does not.
std::optional<std::string> folder_problem(const std::filesystem::path& folder) {
  // A bare file name such as "save.db" has an empty parent path, which stands for the current
  // folder.
  const std::string name = folder.empty() ? "." : folder.string();
  // Creating a file in a folder takes both write and search permission. AT_EACCESS asks for the
  // effective user, the one a later open is judged by; plain access() would ask for the real one.
  if (::faccessat(AT_FDCWD, name.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
  // Copied at once, because the string building below may make calls that overwrite errno.
  const int error = errno;
  if (error == EROFS) return "cannot write: read-only file system (" + name + ")";
  if (error == EACCES || error == EPERM) {
    return "cannot write: read-only folder (" + name + " takes no new files, and the journal is kept beside the save)";
  }
  return "cannot write in its folder " + name + ": " + std::strerror(error);
}

// The existing save must open for reading and for writing, so that a save the game could read but
// never change is found at start, not at the first change. Nothing is written.
void check_file_access(const std::string& path) {
  // Answers 0 on success or the errno of the failed open. Without O_CREAT among the flags, a file
  // that vanished in the meantime is an error and is not created anew.
  const auto try_open = [&path](int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
      ::close(fd);
      return 0;
    }
    return errno;
  };
  // Reading is tried first, so a file that can be neither read nor written is reported as
  // CannotRead.
  if (const int error = try_open(O_RDONLY)) {
    if (error == EACCES || error == EPERM) refuse(path, "cannot read: permission denied", Fault::CannotRead);
    refuse(path, std::string("cannot read: ") + std::strerror(error), Fault::CannotRead);
  }
  if (const int error = try_open(O_RDWR)) {
    if (error == EROFS) refuse(path, "cannot write: read-only file system", Fault::CannotWrite);
    if (error == EACCES || error == EPERM) refuse(path, "cannot write: read-only file", Fault::CannotWrite);
    refuse(path, std::string("cannot write: ") + std::strerror(error), Fault::CannotWrite);
  }
}

// Whether a connection that may write can read the existing file at `path` without writing to it: a
// left rollback journal is rolled back, and left WAL frames are copied into the file when the last
// connection closes, by such a connection only. A file with neither is probed on the connection the
// store goes on with; any other through a read-only connection of its own.
bool read_without_writing(const std::string& path) {
  struct stat info {};
  // Only ENOENT proves that a side file is absent. Any other stat failure leaves the question open
  // and gives false, which leads to the separate read-only probe. The order matters too: errno is
  // read directly after the stat call it belongs to.
  return ::stat((path + "-journal").c_str(), &info) != 0 && errno == ENOENT &&
         ::stat((path + "-wal").c_str(), &info) != 0 && errno == ENOENT;
}

// Checks an existing save file, or makes the folder for a new one; answers the path to open. The
// checks of the file's content that `probe_later` asks for are left to the store's own connection.
std::string prepare_file(const std::string& path, bool& probe_later) {
  // Cleared before any return, because the constructor reads it for new files and for ":memory:"
  // as well.
  probe_later = false;
  namespace fs = std::filesystem;
  if (path == ":memory:") return path;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  // A missing file may also set ec, so the type is tested too: not_found goes on to the creation
  // branch below, while any other error means the path could not be examined.
  if (ec && status.type() != fs::file_type::not_found) {  // there may be a save we are not let see
    if (ec == std::errc::permission_denied) refuse(path, "cannot read: permission denied (its folder)", Fault::CannotRead);
    refuse(path, "cannot read: " + ec.message(), Fault::CannotRead);
  }
  if (fs::exists(status)) {
    // fs::exists also answers true for folders, pipes and devices, which must not reach the opens
    // below.
    if (!fs::is_regular_file(status)) refuse(path, "not a regular file", Fault::Other);
    check_file_access(path);
    if (const auto problem = folder_problem(fs::path(path).parent_path())) refuse(path, *problem, Fault::CannotWrite);
    probe_later = read_without_writing(path);
    // With a journal or WAL file left over, the content has to be judged now, before the
    // constructor opens the writing connection that could change the file.
    if (!probe_later) {
      if (const auto problem = problem_with(path, nullptr)) refuse(path, problem->why, problem->fault);
    }
    return path;
  }
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no folder to make, and create_directories is not called with an empty
  // path. A folder that already exists is no error.
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) throw StoreError("save file " + path + ": cannot create its folder: " + ec.message(), Fault::CannotWrite);
  }
  // Asked again after creation, since an existing folder may still take no files. No save exists
  // yet, so the message goes without the "left untouched" that refuse() adds.
  if (const auto problem = folder_problem(parent)) {
    throw StoreError("save file " + path + ": " + *problem, Fault::CannotWrite);
  }
  return path;
}

}  // namespace

// prepare_file() runs while db_ is being initialised, so a refused path throws before any writing
// connection exists. It also sets probe_later_, which therefore has to be declared ahead of db_ if
// it has an initialiser of its own.
Store::Store(std::string path, LogFn log, StoreOptions options)
    : db_(prepare_file(path, probe_later_)), log_(std::move(log)), options_(std::move(options)) {
  if (probe_later_) {
    if (const auto problem = problem_with(path, &db_)) refuse(path, problem->why, problem->fault);
  }
  if (db_.path() != ":memory:") {
    const std::string mode = db_.query_text("PRAGMA journal_mode = WAL");
    if (mode != "wal") throw StoreError("save file " + db_.path() + ": cannot use a WAL journal");
  }
  // SQLite ignores a change of foreign_keys inside a transaction, so it is set before migrate()
  // opens one. delete_profile() relies on it: without it, the ON DELETE CASCADE clauses would do
  // nothing and progress rows would stay behind.
  db_.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  migrate();
  report_out_of_range();
  load_settings();
}

Store::~Store() = default;

std::unique_ptr<Store> Store::open_or_fallback(const std::string& path, LogFn log,
                                               StoreOptions options) {
  try {
    // The log and options are passed as copies, because the fallback below still needs them if
    // this attempt throws.
    return std::make_unique<Store>(path, log, options);
  } catch (const StoreError& error) {
    if (log) {
      log(std::string(error.what()));
      log("the game runs on an in-memory store: nothing will be saved this run");
    }
    // A failure here is not caught and reaches the caller. Other exceptions than StoreError pass
    // through the handler above as well.
    auto store = std::make_unique<Store>(":memory:", std::move(log), std::move(options));
    store->fell_back_ = true;
    return store;
  }
}

// Brings the file to kSchemaVersion in one transaction. A new file at version 0 runs every entry;
// one at version 1 runs only the second.
void Store::migrate() {
  const std::int64_t version = db_.query_int("PRAGMA user_version");
  if (version >= kSchemaVersion) return;
  Transaction transaction(db_);
  for (const Migration& migration : kMigrations) {
    if (migration.version > version) db_.exec(migration.sql);
  }
  // Pragmas take no bound parameters; both values are constants of this file.
  db_.exec("PRAGMA application_id = " + std::to_string(kApplicationId) + "; PRAGMA user_version = " +
           std::to_string(kSchemaVersion) + ";");
  transaction.commit();
  // Version 0 is a new database, which has nothing to report.
  if (version > 0) {
    log("save file " + db_.path() + ": schema " + std::to_string(version) + " migrated to " +
        std::to_string(kSchemaVersion));
  }
}

// Only counts and logs; the stored values stay as they are, and the reading methods hold them to
// the bounds each time.
void Store::report_out_of_range() {
  // SQLite columns accept values of other types than declared, so typeof is tested beside the
  // range: text that could not be turned into a number would otherwise be compared by type order.
  auto statement = db_.prepare(
      "SELECT (SELECT count(*) FROM progress WHERE typeof(stars) != 'integer' OR stars NOT BETWEEN 0 AND ?1 "
      "OR typeof(points) != 'integer' OR points NOT BETWEEN 0 AND ?2) + "
      "(SELECT count(*) FROM profiles WHERE typeof(last_available) != 'integer' "
      "OR last_available NOT BETWEEN 1 AND ?3)");
  statement.bind_all(kMaxStars, kMaxLevelPoints, options_.num_levels);
  const std::int64_t count = statement.step() ? statement.int_at(0) : 0;
  if (count == 0) return;
  log("save file " + db_.path() + ": " + std::to_string(count) +
      " stored value(s) lie outside what the game keeps (stars 0 to " + std::to_string(kMaxStars) +
      ", points 0 to " + std::to_string(kMaxLevelPoints) + " a level, last available position 1 to " +
      std::to_string(options_.num_levels) + "); they are read held to those bounds");
}

void Store::load_settings() {
  // The settings the store keeps at hand, in one read.
  std::vector<std::pair<std::string, std::string>> stored;
  auto statement = db_.prepare("SELECT key, value FROM settings WHERE key IN (?1, ?2, ?3, ?4, ?5, ?6)");
  statement.bind_all(kSound, kVibra, kRateIt, kDifficulty, kLanguage, kActiveProfile);
  while (statement.step()) stored.emplace_back(statement.text_at(0), statement.text_at(1));
  const auto stored_value = [&stored](std::string_view key) -> std::optional<std::string> {
    for (const auto& [k, v] : stored) {
      if (k == key) return v;
    }
    return std::nullopt;
  };
  const auto flag = [&stored_value](std::string_view key, bool fallback) {
    const auto value = stored_value(key);
    // A missing row gives the fallback; a stored value other than exactly "1" reads as off.
    return value ? *value == "1" : fallback;
  };
  sound_on_ = flag(kSound, true);
  vibra_on_ = flag(kVibra, true);
  rateit_needed_ = flag(kRateIt, true);
  if (const auto value = stored_value(kDifficulty)) {
    const int number = std::atoi(value->c_str());
    // atoi gives 0 for text that is no number, so such a value fails the range test and
    // difficulty_ keeps what it had.
    if (number >= 1 && number <= 3) difficulty_ = static_cast<Difficulty>(number);
  }
  if (const auto value = stored_value(kLanguage); value && language_number(*value) > 0) {
    language_ = *value;
  }
  // The stored active profile, or the first one when it is gone.
  active_id_ = 0;
  // The id is looked up instead of trusted, since the profile it names may have been deleted.
  if (const auto value = stored_value(kActiveProfile)) {
    auto exists = db_.prepare("SELECT id FROM profiles WHERE id = ?1");
    exists.bind(1, static_cast<std::int64_t>(std::atoll(value->c_str())));
    if (exists.step()) active_id_ = exists.int_at(0);
  }
  // profile_id(1) is 0 when there are no profiles, so active_id_ stays 0 and the progress methods
  // see that none is active.
  if (active_id_ == 0) active_id_ = profile_id(1);
}

// Prepares the statement on first use and hands the same one back afterwards. The SQL is ignored
// once the slot is filled, so a slot must belong to one query only. Users leave the statement
// reset, through run() or reset(), for the next caller.
Statement& Store::kept(std::optional<Statement>& slot, std::string_view sql) const {
  if (!slot) slot.emplace(db_, sql);
  return *slot;
}

std::optional<std::string> Store::read_setting(std::string_view key) const {
  auto statement = db_.prepare("SELECT value FROM settings WHERE key = ?1");
  statement.bind(1, key);
  if (!statement.step()) return std::nullopt;
  return statement.text_at(0);
}

void Store::write_setting(std::string_view key, std::string_view value) {
  // The key is the primary key, so a second write replaces the value and does not add a row.
  // Inside a caller's open transaction the write is committed or rolled back with it.
  kept(write_setting_, "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
      .bind_all(key, value)
      .run();
}

void Store::log(const std::string& line) const {
  if (log_) log_(line);
}

std::int64_t Store::now() const {
  if (options_.clock) return options_.clock();
  using namespace std::chrono;
  // Wall-clock time is used because open_until is stored in the file and compared in later runs,
  // where a steady clock's reading would have no meaning.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool Store::check_slot(const char* operation, int slot) const {
  const int count = profile_count();
  if (slot >= 1 && slot <= count) return true;
  log(std::string(operation) + ": no profile in slot " + std::to_string(slot) + " (slots 1.." +
      std::to_string(count) + "); nothing changed");
  return false;
}

bool Store::check_position(const char* operation, int position) const {
  if (position >= 1 && position <= options_.num_levels) return true;
  log(std::string(operation) + ": play position " + std::to_string(position) +
      " out of range 1.." + std::to_string(options_.num_levels));
  return false;
}

// --- Profiles ---------------------------------------------------------------------------------------

int Store::profile_count() const {
  return static_cast<int>(db_.query_int("SELECT count(*) FROM profiles"));
}

std::vector<std::string> Store::profile_names() const {
  auto statement = db_.prepare("SELECT name FROM profiles ORDER BY id");
  std::vector<std::string> names;
  while (statement.step()) names.push_back(statement.text_at(0));
  return names;
}

// Slot n is the nth profile in order of id, so slot 3 uses OFFSET 2. Deleting a profile moves the
// later ones down a slot, which is why ids, not slots, are stored. Answers 0 when the slot is
// empty.
std::int64_t Store::profile_id(int slot) const {
  // SQLite treats a negative OFFSET as 0, so without this test slot 0 would answer the first
  // profile.
  if (slot < 1) return 0;
  auto statement =
      db_.prepare("SELECT id FROM profiles ORDER BY id LIMIT 1 OFFSET ?1");
  statement.bind(1, slot - 1);
  return statement.step() ? statement.int_at(0) : 0;
}

std::optional<std::string> Store::profile_name(int slot) const {
  const std::int64_t id = profile_id(slot);
  if (id == 0) return std::nullopt;
  auto statement = db_.prepare("SELECT name FROM profiles WHERE id = ?1");
  statement.bind(1, id);
  return statement.step() ? std::optional(statement.text_at(0)) : std::nullopt;
}

// The reverse of profile_id(): the number of ids up to the active one is its slot. With ids 2, 5
// and 9 and id 5 active, the answer is 2.
int Store::active_slot() const {
  if (active_id_ == 0) return 0;
  auto statement =
      db_.prepare("SELECT count(*) FROM profiles WHERE id <= ?1");
  statement.bind(1, active_id_);
  return statement.step() ? static_cast<int>(statement.int_at(0)) : 0;
}

bool Store::profile_set_active(int slot) {
  if (!check_slot("profile_set_active", slot)) return false;
  const std::int64_t id = profile_id(slot);
  write_setting(kActiveProfile, std::to_string(id));
  active_id_ = id;
  return true;
}

// Answers the slot of the new profile, which also becomes the active one. A given name may repeat
// an existing one; only an empty name is replaced by a generated name that is not in use.
std::optional<int> Store::create_profile(std::string_view name) {
  int length = 0;
  if (!count_characters(name, length)) {
    log("create_new_profile: the name holds a control character; no profile created");
    return std::nullopt;
  }
  if (length > kMaxNameLength) {
    log("create_new_profile: the name " + in_quotes(name) + " is longer than " +
        std::to_string(kMaxNameLength) + " characters; no profile created");
    return std::nullopt;
  }
  const int count = profile_count();
  if (count >= options_.max_profiles) {
    log("create_new_profile: all " + std::to_string(options_.max_profiles) +
        " profile slots are taken; no profile created");
    return std::nullopt;
  }
  std::string chosen(name);
  Transaction transaction(db_);
  if (chosen.empty()) {
    // Read inside the write transaction, so no other connection can add a name between the search
    // and the insert. With the numbers 1 and 3 taken, the loop settles on 2.
    const auto names = profile_names();
    for (int n = 1; chosen.empty(); ++n) {
      std::string candidate = std::string(kDefaultProfileName) + std::to_string(n);
      if (std::find(names.begin(), names.end(), candidate) == names.end()) chosen = candidate;
    }
  }
  db_.prepare("INSERT INTO profiles (name) VALUES (?1)").bind(1, chosen).run();
  const std::int64_t id = db_.last_insert_rowid();
  write_setting(kActiveProfile, std::to_string(id));
  transaction.commit();
  // Set only after the commit, so that a rollback cannot leave active_id_ pointing to a profile
  // that does not exist.
  active_id_ = id;
  // AUTOINCREMENT gives an id above all earlier ones, so the new profile sorts last and its slot
  // is the old count plus one.
  return count + 1;
}

bool Store::delete_profile(int slot) {
  if (!check_slot("delete_profile", slot)) return false;
  if (profile_count() == 1) {
    log("delete_profile: slot 1 holds the only profile; it is kept");
    return false;
  }
  const std::int64_t id = profile_id(slot);
  Transaction transaction(db_);
  // Deleting this one row also removes the profile's progress and achievements through their
  // cascading references.
  db_.prepare("DELETE FROM profiles WHERE id = ?1").bind(1, id).run();
  std::int64_t active = active_id_;
  if (active == id) {
    // Inside the transaction the deleted row is already gone, so this finds the first of the
    // remaining profiles. If slot 1 was active and is deleted, the former slot 2 is now slot 1 and
    // becomes active.
    active = profile_id(1);
    write_setting(kActiveProfile, std::to_string(active));
  }
  transaction.commit();
  active_id_ = active;
  return true;
}

// --- Progress ---------------------------------------------------------------------------------------

int Store::get_last_available_level() const {
  if (active_id_ == 0) return 1;
  auto statement =
      db_.prepare("SELECT last_available FROM profiles WHERE id = ?1");
  statement.bind(1, active_id_);
  const std::int64_t last = statement.step() ? statement.int_at(0) : 1;
  return last_available_in_bounds(last, options_.num_levels);
}

std::optional<Store::Progress> Store::read_progress(const char* operation, int position) const {
  // nullopt means a bad position or no active profile. A valid position that was never played
  // gives a default Progress instead, as it has no row.
  if (!check_position(operation, position) || active_id_ == 0) return std::nullopt;
  Statement& statement = kept(read_progress_, "SELECT stars, points, open_until FROM progress "
                                              "WHERE profile = ?1 AND position = ?2");
  statement.bind_all(active_id_, static_cast<std::int64_t>(position));
  Progress progress;
  if (statement.step()) {
    progress = {stars_in_bounds(statement.int_at(0)), points_in_bounds(statement.int_at(1)), statement.int_at(2)};
  }
  // The statement is kept between calls and may still stand on its row; resetting it ends the read
  // it would otherwise hold open.
  statement.reset();
  return progress;
}

int Store::get_stars_taken(int position) const {
  const auto progress = read_progress("get_stars_taken", position);
  return progress ? progress->stars : 0;
}

std::int64_t Store::get_points_for_level(int position) const {
  const auto progress = read_progress("get_points_for_level", position);
  return progress ? progress->points : 0;
}

bool Store::get_level_temp_opened(int position) const {
  const auto progress = read_progress("get_level_temp_opened", position);
  // The comparison is strict: at the very millisecond stored in open_until the level is closed
  // again.
  return progress && progress->open_until > now();
}

bool Store::level_locked(int position) const {
  if (!check_position("level_locked", position)) return true;
  // With last available 5, position 5 is open, and position 7 is locked unless a temporary opening
  // is still running. An invalid position counts as locked.
  return position > get_last_available_level() && !get_level_temp_opened(position);
}

std::int64_t Store::total_points() const {
  // sum() over no rows is NULL, which coalesce turns into 0 for a profile without progress.
  auto statement = db_.prepare("SELECT coalesce(sum(" + std::string(kPointsInBounds) +
                               "), 0) FROM progress WHERE profile = ?1");
  statement.bind(1, active_id_);
  return statement.step() ? statement.int_at(0) : 0;
}

bool Store::record_win(int position, int stars, std::int64_t points) {
  if (!check_position("record_win", position)) return false;
  if (active_id_ == 0) {
    log("record_win: there is no profile to keep the result");
    return false;
  }
  if (stars < 0 || stars > kMaxStars || points < 0 || points > kMaxLevelPoints) {
    log("record_win: " + std::to_string(stars) + " stars and " + std::to_string(points) +
        " points are no result (stars 0 to " + std::to_string(kMaxStars) + ", points 0 to " +
        std::to_string(kMaxLevelPoints) + "); nothing stored");
    return false;
  }
  int next = position + 1;
  // Winning the level just before a bonus position opens the one after it: a win at kBonusEvery -
  // 1 gives kBonusEvery + 1.
  if (is_bonus(next)) ++next;
  // A win on the last level has no next one: with 20 levels, a win at 20 keeps 20.
  next = std::min(next, options_.num_levels);
  Transaction transaction(db_);
  // Stars and points keep their best values separately. With 3 stars and 500 points stored, a win
  // with 1 star and 800 points leaves 3 and 800. open_until is not touched.
  kept(write_win_, "INSERT INTO progress (profile, position, stars, points) VALUES (?1, ?2, ?3, ?4) "
                   "ON CONFLICT (profile, position) DO UPDATE SET "
                   "stars = max(stars, excluded.stars), points = max(points, excluded.points)")
      .bind_all(active_id_, static_cast<std::int64_t>(position), stars, points)
      .run();
  // max() keeps a replay of an early level from taking later ones away. Sharing the transaction
  // with the progress row means that a result is not stored without its unlock.
  kept(raise_last_available_, "UPDATE profiles SET last_available = max(last_available, ?2) WHERE id = ?1")
      .bind_all(active_id_, next)
      .run();
  transaction.commit();
  return true;
}

bool Store::open_level_for(int position, std::int64_t duration_ms) {
  if (!check_position("open_level_for", position) || active_id_ == 0) return false;
  // The upper bound also keeps the sum of now() and the duration far from overflow.
  if (duration_ms < 0 || duration_ms > kMaxOpenForMs) {
    log("open_level_for: " + std::to_string(duration_ms) + " ms is out of range 0 to " +
        std::to_string(kMaxOpenForMs) + " ms (a year); nothing changed");
    return false;
  }
  // The new end time replaces the old one even when it is earlier, so a duration of 0 closes a
  // level opened before. Stars and points of an existing row stay as they are.
  db_.prepare(
         "INSERT INTO progress (profile, position, open_until) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (profile, position) DO UPDATE SET open_until = excluded.open_until")
      .bind_all(active_id_, static_cast<std::int64_t>(position), now() + duration_ms)
      .run();
  return true;
}

bool Store::unlock_achievement(int number) {
  if (number < 1 || number > kAchievements || active_id_ == 0) {
    log("unlock_achievement: no achievement " + std::to_string(number) + " to win");
    return false;
  }
  db_.prepare("INSERT OR IGNORE INTO achievements (profile, number) VALUES (?1, ?2)")
      .bind_all(active_id_, number)
      .run();
  // An achievement already won is skipped by OR IGNORE and counts 0 changes, so true means it was
  // won just now. No other write may come between the insert and this line.
  return db_.changes() == 1;
}

bool Store::achievement_won(int number) const {
  auto statement = db_.prepare(
      "SELECT 1 FROM achievements WHERE profile = ?1 AND number = ?2");
  statement.bind_all(active_id_, number);
  return statement.step();
}

std::vector<Record> Store::records(int limit) const {
  auto statement = db_.prepare(records_query("?1"));
  // SQLite reads a negative LIMIT as no limit, so a negative argument answers all the records.
  statement.bind(1, limit);
  std::vector<Record> rows;
  while (statement.step()) rows.push_back({statement.text_at(0), statement.int_at(1)});
  return rows;
}

// --- The screens' view -------------------------------------------------------------------------------

struct Store::ViewStatements {
  explicit ViewStatements(Database& db)
      : version(db, "PRAGMA data_version"),
        names(db, "SELECT id, name FROM profiles ORDER BY id"),
        last(db, "SELECT last_available FROM profiles WHERE id = ?1"),
        progress(db, "SELECT position, stars, " + std::string(kPointsInBounds) +
                         ", open_until FROM progress WHERE profile = ?1"),
        achievements(db, "SELECT number FROM achievements WHERE profile = ?1"),
        records(db, records_query("100")) {}
  // Members are initialised in the order declared here, which the constructor's list follows. They
  // stay prepared for the life of the object, so each use has to end with a reset.
  Statement version, names, last, progress, achievements, records;
};

// Answers the cached view, first reading the requested parts it lacks. The reference stays the
// same object, whose content a later call may replace.
const SaveView& Store::view(unsigned parts, std::uint64_t moment) const {
  if (!view_statements_) view_statements_ = std::make_unique<ViewStatements>(db_);
  std::int64_t data_version = view_version_;
  // Calls that pass the same nonzero moment share one check for changes by other connections;
  // moment 0 checks on each call.
  if (moment == 0 || moment != view_moment_) {
    Statement& version = view_statements_->version;
    data_version = version.step() ? version.int_at(0) : 0;
    version.reset();
    view_moment_ = moment;
  }
  // data_version moves when another connection commits, but not for this connection's own writes;
  // total_changes() covers those. Both are needed. A change of active profile is noticed too,
  // because it writes a setting.
  if (data_version != view_version_ || db_.total_changes() != view_changes_) {
    view_.parts = 0;
    // Noted before the read: a commit arriving in between causes one more read at the next check
    // instead of leaving stale data marked as current.
    view_version_ = data_version;
    view_changes_ = db_.total_changes();
  }
  // Only the missing parts are read: with profiles cached, a request for profiles and progress
  // reads progress alone.
  if ((view_.parts & parts) != parts) read_view(parts & ~view_.parts);
  return view_;
}

void Store::read_view(unsigned parts) const {
  ViewStatements& s = *view_statements_;
  // One read transaction for every part: they agree with each other.
  view_.parts &= ~parts;  // a part whose read fails is read again
  // If a query below throws, the destructor ends the transaction and the parts stay unmarked,
  // since they are marked only after the commit.
  Transaction transaction(db_, Transaction::Kind::Read);
  if (parts & SaveView::kProfilesPart) {
    view_.profile_names.clear();
    view_.active_slot = 0;
    while (s.names.step()) {
      view_.profile_names.push_back(s.names.text_at(1));
      // The list already holds the current name, so its size is the slot counted from 1. It stays
      // 0 when no id matches.
      if (s.names.int_at(0) == active_id_) view_.active_slot = static_cast<int>(view_.profile_names.size());
    }
    s.names.reset();
  }
  if (parts & SaveView::kProgressPart) {
    // One entry more than there are levels, so a position is its own index: 20 levels give 21
    // entries, and entry 0 is unused.
    view_.progress.assign(static_cast<std::size_t>(options_.num_levels) + 1, {});
    view_.total_points = 0;
    view_.last_available = 1;
    if (active_id_ != 0) {
      s.last.bind(1, active_id_);
      if (s.last.step()) {
        view_.last_available = last_available_in_bounds(s.last.int_at(0), options_.num_levels);
      }
      s.last.reset();
      s.progress.bind(1, active_id_);
      while (s.progress.step()) {
        const std::int64_t position = s.progress.int_at(0);
        // Added before the position test, so the total agrees with total_points(), which also
        // counts rows beyond the last level. The query has already held the points to their
        // bounds.
        view_.total_points += s.progress.int_at(2);
        if (position < 1 || position > options_.num_levels) continue;
        view_.progress[static_cast<std::size_t>(position)] = {stars_in_bounds(s.progress.int_at(1)),
                                                              s.progress.int_at(2), s.progress.int_at(3)};
      }
      s.progress.reset();
    }
  }
  if (parts & SaveView::kAchievementsPart) {
    view_.achievements = 0;
    s.achievements.bind(1, active_id_);
    while (s.achievements.step()) {
      const std::int64_t number = s.achievements.int_at(0);
      // Achievement 1 is bit 0 and 32 is bit 31. Numbers outside that range are skipped, as
      // shifting a 32-bit value that far is undefined.
      if (number >= 1 && number <= 32) view_.achievements |= 1u << (number - 1);
    }
    s.achievements.reset();
  }
  if (parts & SaveView::kRecordsPart) {
    view_.records.clear();
    while (s.records.step()) view_.records.push_back({s.records.text_at(0), s.records.int_at(1)});
    s.records.reset();
  }
  transaction.commit();
  view_.parts |= parts;
}

// --- Settings ---------------------------------------------------------------------------------------

bool Store::set_sound_on(std::string_view pressed_id) {
  const auto on = pair_target(pressed_id, "button_sound_on", "button_sound_off");
  if (!on) {
    log("set_sound_on: " + in_quotes(pressed_id) + " is no sound button; nothing changed");
    return false;
  }
  write_setting(kSound, *on ? "1" : "0");
  sound_on_ = *on;
  return true;
}

bool Store::set_vibra_on(std::string_view pressed_id) {
  const auto on = pair_target(pressed_id, "button_vibra_on", "button_vibra_off");
  if (!on) {
    log("set_vibra_on: " + in_quotes(pressed_id) + " is no vibration button; nothing changed");
    return false;
  }
  write_setting(kVibra, *on ? "1" : "0");
  vibra_on_ = *on;
  return true;
}

bool Store::set_difficulty(std::string_view pressed_id) {
  const auto* found = std::find(std::begin(kDifficultyButtons), std::end(kDifficultyButtons),
                                pressed_id);
  if (found == std::end(kDifficultyButtons)) {
    log("set_difficulty: " + in_quotes(pressed_id) + " is no difficulty button; nothing changed");
    return false;
  }
  // The place in kDifficultyButtons decides the stored number, first button 1, so reordering the
  // buttons would change the meaning of saved values. load_settings() accepts 1 to 3.
  const int number = static_cast<int>(found - std::begin(kDifficultyButtons)) + 1;
  write_setting(kDifficulty, std::to_string(number));
  difficulty_ = static_cast<Difficulty>(number);
  return true;
}

bool Store::language_set_active(std::string_view pressed_id) {
  for (const Language& language : kLanguages) {
    if (language.button_id == pressed_id) return set_language_code(language.code);
  }
  log("language_set_active: " + in_quotes(pressed_id) + " is no language button; nothing changed");
  return false;
}

// The check keeps unknown codes out of the settings; load_settings() would ignore such a code at
// the next start.
bool Store::set_language_code(std::string_view code) {
  if (language_number(code) == 0) {
    log("language: " + in_quotes(code) + " is no language of the game; nothing changed");
    return false;
  }
  write_setting(kLanguage, code);
  language_ = std::string(code);
  return true;
}

void Store::set_rateit_not_needed() {
  write_setting(kRateIt, "0");
  rateit_needed_ = false;
}

void Store::hide_tutorial(std::string_view hint) {
  // Each hint has a row of its own: a hint "jump" is stored under "tutorial_hidden:jump".
  write_setting(std::string(kTutorialPrefix) + std::string(hint), "1");
}

void Store::hide_all_tutorials() { write_setting(kAllTutorialsHidden, "1"); }

bool Store::tutorial_hidden(std::string_view hint) const {
  // A missing setting is nullopt, which does not equal "1", so a tutorial shows until it is
  // hidden. The setting for all tutorials wins over the single ones.
  return read_setting(kAllTutorialsHidden) == "1" ||
         read_setting(std::string(kTutorialPrefix) + std::string(hint)) == "1";
}

// --- Name buffer ------------------------------------------------------------------------------------

bool NameBuffer::letter_typed(std::string_view letter) {
  // The size is tested first, so an empty text is refused before letter[0] is read. Lower-case
  // letters are refused as well.
  const bool key = letter.size() == 1 && ((letter[0] >= '0' && letter[0] <= '9') ||
                                          (letter[0] >= 'A' && letter[0] <= 'Z'));
  if (!key) {
    if (log_) log_("letter_typed: " + in_quotes(letter) + " is no key of the keyboard; ignored");
    return false;
  }
  // Accepted keys are single-byte ASCII, so for text typed here the byte count is the character
  // count that create_profile() limits.
  if (static_cast<int>(text_.size()) >= kMaxNameLength) {
    if (log_) {
      log_("letter_typed: a name holds at most " + std::to_string(kMaxNameLength) +
           " characters; " + in_quotes(letter) + " ignored");
    }
    return false;
  }
  text_ += letter;
  return true;
}

void NameBuffer::letter_deleted() {
  // pop_back() on an empty string is undefined, so deleting from an empty name does nothing.
  if (!text_.empty()) text_.pop_back();
}

}  // namespace bowline::store
