/*
 * Parses "Key=Text" lines into one table per language and looks texts up there, with English as
 * the second choice. Opening only notes the languages as unread; the first lookup that needs a
 * language reads its file, while loading asks for every table at once. Lookups therefore change
 * the shared tables and the unread list even on a const object, so threads sharing one need their
 * own lock.
 */
#include "host/store/translations.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bowline::store {
namespace {

constexpr std::string_view kEnglish = "en";

bool is_key(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_';
    if (!ok) return false;
  }
  return true;
}

// The result is a view into the caller's text. Taking "\r" off as well lets files with Windows
// line ends parse the same.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Turns "\n" into a line break and "\\" into a backslash; any other backslash stays as it is.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The pair is consumed together, so a doubled backslash followed by "n" gives one backslash
    // and an "n", not a line break. A lone backslash at the very end is kept.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Adds the "Key=Text" lines of `text` to `table`, logging each line that breaks the format.
void add_lines(std::map<std::string, std::string, std::less<>>& table, std::string_view text,
               std::string_view source, const LogFn& log) {
  const auto problem = [&](int number, const std::string& what) {
    if (log) log(std::string(source) + ":" + std::to_string(number) + ": " + what);
  };
  int number = 0;
  std::size_t start = 0;
  if (text.starts_with("\xEF\xBB\xBF")) start = 3;  // a byte-order mark
  // A final line without a line break sets end to the size and start one past it, which ends the
  // loop. "A=b\n" (size 4) gets one more round at start 4, with an empty line that is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before any line is skipped, so logged numbers match the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      problem(number, "no \"=\" between key and text; line skipped");
      continue;
    }
    const std::string_view key = trim(line.substr(0, equals));
    if (!is_key(key)) {
      problem(number, "\"" + std::string(key) + "\" is no key; line skipped");
      continue;
    }
    // Trimmed before unescaping, so a line break written as "\n" at either end of the text
    // survives.
    std::string value = unescape(trim(line.substr(equals + 1)));
    const auto [it, added] = table.try_emplace(std::string(key), value);
    if (!added) {
      problem(number, "key \"" + std::string(key) + "\" given again; the later text holds");
      it->second = std::move(value);
    }
  }
}

}  // namespace

Translations Translations::load(const std::filesystem::path& dir, const LogFn& log) {
  Translations translations = open(dir, log);
  for (const Language& language : kLanguages) translations.table(language.code);
  return translations;
}

Translations Translations::open(std::filesystem::path dir, LogFn log) {
  Translations translations;
  translations.dir_ = std::move(dir);
  translations.log_ = std::move(log);
  for (const Language& language : kLanguages) translations.unread_.emplace_back(language.code);
  return translations;
}

void Translations::read_file(std::string_view code) const {
  const auto file = dir_ / (std::string(code) + ".txt");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (log_) log_("translations: cannot read " + file.string());
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  add_lines(tables_[std::string(code)], text.str(), file.string(), log_);
}

const Translations::Table* Translations::table(std::string_view code) const {
  if (const auto unread = std::find(unread_.begin(), unread_.end(), code); unread != unread_.end()) {
    // Taken off the list before reading, so a file that cannot be read is tried and logged once;
    // its table then stays absent.
    unread_.erase(unread);
    read_file(code);
  }
  const auto found = tables_.find(code);
  return found == tables_.end() ? nullptr : &found->second;
}

void Translations::add(std::string_view code, std::string_view text, std::string_view source,
                       const LogFn& log) {
  add_lines(tables_[std::string(code)], text, source, log);
}

const std::string* Translations::find(std::string_view key, std::string_view code) const {
  for (const std::string_view language : {code, kEnglish}) {
    const Table* texts = table(language);
    if (!texts) continue;
    const auto entry = texts->find(key);
    // An entry with empty text ("Key=") counts as found and does not fall back to English.
    if (entry != texts->end()) return &entry->second;
  }
  return nullptr;
}

std::string Translations::text(std::string_view key, std::string_view code) const {
  const std::string* found = find(key, code);
  return found ? *found : std::string(key);
}

bool Translations::has(std::string_view key, std::string_view code) const {
  return find(key, code) != nullptr;
}

std::string substitute(std::string_view text, std::string_view name, std::string_view value) {
  const std::string pattern = "{" + std::string(name) + "}";
  std::string out;
  std::size_t start = 0;
  for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, start)) {
    out.append(text.substr(start, at - start)).append(value);
    // Continues behind the placeholder, so an inserted value is never searched itself. With name
    // "n" and value "3", "{n} of {n}" matches at 0 and 7 and gives "3 of 3".
    start = at + pattern.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace bowline::store
