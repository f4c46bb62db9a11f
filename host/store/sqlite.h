// A small RAII layer over the sqlite3 C API: a connection, prepared statements with bound
// parameters, and a transaction that rolls back unless committed. Every failure throws a StoreError
// that names the database file and says in plain words what went wrong: "damaged or not a database",
// "cannot read: permission denied", "cannot write: read-only file", "cannot write: read-only folder",
// "disk full", each followed by SQLite's or the system's own message.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace bowline::store {

// What kind of failure a StoreError reports; Damaged only for a file whose content is not a sound
// database, never for one the system would not let us read or write.
enum class Fault { Other, Damaged, CannotRead, CannotWrite, DiskFull };

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& what, Fault fault = Fault::Other)
      : std::runtime_error(what), fault_(fault) {}
  Fault fault() const { return fault_; }

 private:
  Fault fault_;
};

class Database;

class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in SQL text ("?1").
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
  Statement& bind(int index, std::string_view value);
  Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
  Statement& bind_null(int index);

  // Binds each argument in turn from parameter 1 on.
  template <typename... Args>
  Statement& bind_all(const Args&... args) {
    int index = 0;
    (bind(++index, args), ...);
    return *this;
  }

  // Steps once: true while a row is available, false when done.
  bool step();
  // Steps to the end (for statements that return no rows) and resets for the next use.
  void run();
  // Clears the bindings and rewinds the statement.
  void reset();

  std::int64_t int_at(int column) const;
  std::string text_at(int column) const;
  bool null_at(int column) const;

 private:
  Database* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  enum class Mode { ReadWriteCreate, ReadOnly };
  // Opens (or creates) the database at `path`; ":memory:" gives a private in-memory database.
  explicit Database(std::string path, Mode mode = Mode::ReadWriteCreate);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }
  sqlite3* handle() const { return db_; }

  // Runs SQL text without parameters (schema, pragmas); may hold several statements.
  void exec(std::string_view sql);
  Statement prepare(std::string_view sql) { return Statement(*this, sql); }
  // The first column of the first row of a query without parameters.
  std::int64_t query_int(std::string_view sql);
  std::string query_text(std::string_view sql);
  std::int64_t last_insert_rowid() const;
  int changes() const;
  // Every row this connection has changed since it was opened.
  std::int64_t total_changes() const;

  // Throws a StoreError naming the file, what was done and SQLite's message.
  [[noreturn]] void fail(std::string_view what) const;

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE (a write) or BEGIN (a read) on construction; rolls back in the destructor unless
// commit() ran.
class Transaction {
 public:
  enum class Kind { Write, Read };
  explicit Transaction(Database& db, Kind kind = Kind::Write);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace bowline::store
