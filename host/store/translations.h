// The texts behind the text keys, one table per language, read from "<code>.txt" files of lines
// "Key=Text". A key that a language lacks is shown in English, and a key that English lacks as itself.
//
// File format: UTF-8; blank lines and lines starting with "#" are skipped; the key is the text before
// the first "=", of letters, digits and "_"; the text after it keeps inner blanks, "\n" in it stands
// for a line break and "\\" for a backslash. A line that breaks the format is logged with its file
// and line number and skipped.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/store/store.h"

namespace bowline::store {

class Translations {
 public:
  // Reads the file of every language of kLanguages found in `dir`; a missing one is logged.
  static Translations load(const std::filesystem::path& dir, const LogFn& log = {});

  // Adds the lines of `text` to the table of `code`; `source` names them in log lines.
  void add(std::string_view code, std::string_view text, std::string_view source,
           const LogFn& log = {});

  // The text of `key` in `code`, else in English, else the key itself.
  std::string text(std::string_view key, std::string_view code) const;
  // Whether `code` or English holds the key.
  bool has(std::string_view key, std::string_view code) const;
  bool has_language(std::string_view code) const { return tables_.find(code) != tables_.end(); }
  // The text of `key` in `code`, else in English; nullptr where neither holds it.
  const std::string* find(std::string_view key, std::string_view code) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> tables_;
};

// `text` with every "{name}" replaced by `value`.
std::string substitute(std::string_view text, std::string_view name, std::string_view value);

}  // namespace bowline::store
