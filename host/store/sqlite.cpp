#include "host/store/sqlite.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace bowline::store {
namespace {

struct Diagnosis {
  Fault fault;
  std::string text;
};

// Whether one of the files of the database at `path` stands within a page of the process's file size
// limit. A write past that limit fails as on a full disk, but SQLite tells it only as a write error,
// often without the system's error.
bool size_limit_reached(const std::string& path) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  constexpr rlim_t kLargestPage = 65536;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    struct stat file {};
    if (::stat((path + suffix).c_str(), &file) == 0 && static_cast<rlim_t>(file.st_size) + kLargestPage >= limit.rlim_cur) {
      return true;
    }
  }
  return false;
}

// The failure of `what` behind SQLite's extended result `code`, told apart by the system's error
// where SQLite only says that a read, a write or an open failed: the kind of failure first, then
// what failed with SQLite's own `message`.
Diagnosis diagnose(std::string_view what, int code, int system_error, const std::string& message,
                   bool at_size_limit = false) {
  const int primary = code & 0xff;
  const bool system = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
  std::string detail = std::string(what) + ": " + message;
  if (system && system_error != 0) detail += ": " + std::string(std::strerror(system_error));
  const auto told = [&](Fault fault, const char* kind) { return Diagnosis{fault, kind + (" (" + detail + ")")}; };
  if (primary == SQLITE_FULL ||
      (system && (system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG))) {
    return told(Fault::DiskFull, "disk full");
  }
  if (primary == SQLITE_IOERR && at_size_limit) {
    detail += ": the file size limit is reached";
    return told(Fault::DiskFull, "disk full");
  }
  if (code == SQLITE_READONLY_DIRECTORY) return told(Fault::CannotWrite, "cannot write: read-only folder");
  if (primary == SQLITE_READONLY) return told(Fault::CannotWrite, "cannot write: read-only file");
  if (system && system_error == EROFS) return told(Fault::CannotWrite, "cannot write: read-only file system");
  if (system && (system_error == EACCES || system_error == EPERM)) {
    return told(Fault::CannotRead, "cannot read: permission denied");
  }
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return told(Fault::Damaged, "damaged or not a database");
  return {Fault::Other, detail};
}

// SQLite counts every allocation under a global lock for sqlite3_memory_used, which the game never
// asks: the count is turned off once, before the first connection (a no-op if SQLite already runs).
void configure_sqlite_once() {
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
}

}  // namespace

// --- Database ---------------------------------------------------------------------------------------

Database::Database(std::string path, Mode mode) : path_(std::move(path)) {
  configure_sqlite_once();
  const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                            : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    if (db_ == nullptr) throw StoreError("save file " + path_ + ": cannot open: out of memory");
    const Diagnosis diagnosis =
        diagnose("cannot open", sqlite3_extended_errcode(db_), sqlite3_system_errno(db_), sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("save file " + path_ + ": " + diagnosis.text, diagnosis.fault);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  // SQLite quietly opens a file it may not write read-only; a save that cannot keep a change is
  // found here, before the first change.
  if (mode == Mode::ReadWriteCreate && sqlite3_db_readonly(db_, "main") == 1) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("save file " + path_ + ": cannot write: read-only file", Fault::CannotWrite);
  }
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::fail(std::string_view what) const {
  const int code = sqlite3_extended_errcode(db_);
  const Diagnosis diagnosis = diagnose(what, code, sqlite3_system_errno(db_), sqlite3_errmsg(db_),
                                       (code & 0xff) == SQLITE_IOERR && size_limit_reached(path_));
  throw StoreError("save file " + path_ + ": " + diagnosis.text, diagnosis.fault);
}

void Database::exec(std::string_view sql) {
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The first words of the SQL on one line are enough to tell which step failed.
    std::string shown;
    for (const char c : text) {
      if (shown.size() >= 40) {
        shown += "...";
        break;
      }
      const bool blank = c == ' ' || c == '\n' || c == '\t';
      if (!blank || (!shown.empty() && shown.back() != ' ')) shown += blank ? ' ' : c;
    }
    fail("\"" + shown + "\" failed");
  }
}

std::int64_t Database::query_int(std::string_view sql) {
  Statement statement(*this, sql);
  return statement.step() ? statement.int_at(0) : 0;
}

std::string Database::query_text(std::string_view sql) {
  Statement statement(*this, sql);
  return statement.step() ? statement.text_at(0) : std::string();
}

std::int64_t Database::last_insert_rowid() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

std::int64_t Database::total_changes() const { return sqlite3_total_changes64(db_); }

// --- Statement --------------------------------------------------------------------------------------

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
  if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK) {
    db.fail("cannot prepare \"" + std::string(sql) + "\"");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_->fail("cannot bind a parameter");
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    db_->fail("cannot bind a parameter");
  }
  return *this;
}

Statement& Statement::bind_null(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_->fail("cannot bind a parameter");
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const std::string sql = sqlite3_sql(stmt_);
  sqlite3_reset(stmt_);
  db_->fail("\"" + sql + "\" failed");
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::int_at(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::text_at(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

bool Statement::null_at(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// --- Transaction ------------------------------------------------------------------------------------

Transaction::Transaction(Database& db, Kind kind) : db_(db) {
  db_.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.exec("COMMIT");
  done_ = true;
}

}  // namespace bowline::store
