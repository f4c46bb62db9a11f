/*
 * Turns the text of a data file into flat arrays of nodes, fields and statements that callers walk
 * by index. The Source constructor runs SourceParser once over the text: parse() reads statement
 * after statement, and value() and table() call each other to descend into nested constructors.
 * Nearly all texts and names in the result are views into the text the Source holds, so they live
 * only as long as it does. Syntax errors travel as exceptions inside the parser and end as a
 * stored problem, so bad input does not throw out of the constructor. The node, field and scratch
 * buffers pass from one Source to the next through a spare set kept per thread.
 */
#include "host/game/source.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace bowline::game {
namespace {

// Thrown inside the parser; becomes Source::problem().
struct SyntaxError {
  // 1-based. For an unclosed text, comment or table this is the line where it opened, not the end
  // of the file where the parser noticed.
  int line;
  std::string message;
};

// Character classes by table: the parser asks these of every byte.
enum : unsigned char { kNameStart = 1, kNameChar = 2 };
// Built at compile time. Bytes above 127 stay 0, so a UTF-8 letter can stand in a text or a
// comment but not in a name.
constexpr auto kCharClass = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = kNameStart | kNameChar;
  for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = kNameStart | kNameChar;
  for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = kNameChar;
  t['_'] = kNameStart | kNameChar;
  return t;
}();

// The cast matters: where char is signed, a byte above 127 would otherwise index the table with a
// negative number.
bool is_name_start(char c) { return kCharClass[static_cast<unsigned char>(c)] & kNameStart; }
bool is_name_char(char c) { return kCharClass[static_cast<unsigned char>(c)] & kNameChar; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// true and false are not listed because value() accepts them as Booleans before it asks
// is_keyword().
constexpr std::string_view kKeywords[] = {"and",   "break", "do",  "else", "elseif", "end",    "for",
                                          "function", "goto", "if", "in",  "local",  "nil",    "not",
                                          "or",    "repeat", "return", "then", "until", "while"};

bool is_keyword(std::string_view name) {
  for (auto k : kKeywords) {
    if (k == name) return true;
  }
  return false;
}

}  // namespace

class SourceParser {
 public:
  // text_ views the Source's own string, so the Source must not change or move its text while
  // parsing. The scratch vector is expected to be empty and is lent only for its capacity.
  SourceParser(Source& s, std::vector<Source::Field> scratch) : s_(s), text_(s.text_), scratch_(std::move(scratch)) {}

  std::vector<Source::Field> release_scratch() { return std::move(scratch_); }

  // 32 open tables are accepted and the 33rd fails. Each level costs a value() and a table() frame
  // on the native stack.
  static constexpr int kMaxNesting = 32;

  // The first error ends the parse, with no attempt to resume. A statement is stored only once it
  // is complete, so the broken one is absent from statements(), though nodes and fields of its
  // finished parts may remain in the arrays.
  void parse() {
    try {
      while (skip_blank(), pos_ < text_.size()) statement();
    } catch (const SyntaxError& e) {
      s_.problem_ = SourceProblem{e.line, e.message};
    }
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw SyntaxError{line_, message}; }

  // Gives '\0' past the end, which matches no character the parser looks for, so callers can look
  // ahead without a bounds check. A NUL byte in the text looks the same, hence the tests of pos_
  // where the end itself matters.
  char peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

  // Skips white space and comments, counting lines.
  void skip_blank() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
      } else if (c == '-' && peek(1) == '-') {
        pos_ += 2;
        // "--[" without a complete opening bracket, such as "--[=x", is an ordinary line comment.
        // Its newline is left for the next round of the loop, which counts it.
        if (peek() == '[' && long_bracket_level() >= 0) {
          long_bracket("comment");
        } else {
          while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        }
      } else {
        break;
      }
    }
  }

  // At "[" or "[==[": the number of "=" signs, or -1 when no long bracket opens here.
  int long_bracket_level() const {
    size_t p = pos_ + 1;
    int level = 0;
    while (p < text_.size() && text_[p] == '=') {
      ++level;
      ++p;
    }
    return p < text_.size() && text_[p] == '[' ? level : -1;
  }

  // Call only where long_bracket_level() is not negative. For "[==[" the level is 2: four
  // characters are skipped and the search is for "]==]", so a "]]" inside does not close it. The
  // lines crossed are counted afterwards because find() passes over them.
  void long_bracket(const char* what) {
    int level = long_bracket_level();
    int start = line_;
    pos_ += static_cast<size_t>(level) + 2;
    std::string close = "]" + std::string(static_cast<size_t>(level), '=') + "]";
    size_t end = text_.find(close, pos_);
    if (end == std::string_view::npos) throw SyntaxError{start, std::string("unfinished long ") + what};
    for (size_t p = pos_; p < end; ++p) {
      if (text_[p] == '\n') ++line_;
    }
    pos_ = end + close.size();
  }

  bool at(char c) {
    skip_blank();
    return peek() == c;
  }

  void expect(char c, const char* where) {
    if (!at(c)) fail(std::string("'") + c + "' expected " + where + ", found " + describe_next());
    ++pos_;
  }

  // Skips blanks first, which may advance line_. fail() reads line_ after its message is built, so
  // the error names the line of the token found, not that of the token before it.
  std::string describe_next() {
    skip_blank();
    if (pos_ >= text_.size()) return "the end of the file";
    if (is_name_start(peek())) return "'" + std::string(read_name_at(pos_)) + "'";
    return "'" + std::string(1, peek()) + "'";
  }

  std::string_view read_name_at(size_t p) const {
    size_t e = p;
    while (e < text_.size() && is_name_char(text_[e])) ++e;
    return text_.substr(p, e - p);
  }

  std::string_view name() {
    skip_blank();
    if (!is_name_start(peek())) fail("a name expected, found " + describe_next());
    std::string_view n = read_name_at(pos_);
    pos_ += n.size();
    return n;
  }

  void statement() {
    int line = line_;
    std::string_view n = name();
    if (is_keyword(n)) {
      fail("'" + std::string(n) + "' does not belong in a data file: it holds require and table assignments only");
    }
    Source::Statement st;
    st.line = line;
    if (n == "require") {
      st.kind = Source::Statement::Kind::Require;
      bool parens = at('(');
      if (parens) ++pos_;
      skip_blank();
      if (peek() != '"' && peek() != '\'') fail("require takes a module name in quotes");
      st.double_quoted = peek() == '"';
      st.name = string_literal();
      if (parens) expect(')', "after the module name");
    } else {
      st.kind = Source::Statement::Kind::Assignment;
      st.name = n;
      if (!at('=')) fail("'=' expected after '" + std::string(n) + "', found " + describe_next());
      ++pos_;
      st.value = value();
    }
    if (at(';')) ++pos_;
    s_.statements_.push_back(st);
  }

  // Hands out an index rather than a pointer because nodes_ may reallocate as it grows. A table is
  // added after its contents, so a child's index is always lower than its parent's.
  std::uint32_t add(Source::Node n) {
    s_.nodes_.push_back(n);
    return static_cast<std::uint32_t>(s_.nodes_.size() - 1);
  }

  std::uint32_t value() {
    skip_blank();
    Source::Node n;
    n.line = line_;
    char c = peek();
    if (c == '{') return table();
    if (c == '"' || c == '\'') {
      n.type = Source::Type::Text;
      n.double_quoted = c == '"';
      n.text = string_literal();
    } else if (c == '[' && long_bracket_level() >= 0) {
      fail("texts are written in double quotes, not in long brackets");
    } else if (c == '-' || c == '.' || is_digit(c)) {
      number(n);
    } else if (is_name_start(c)) {
      n.text = name();
      if (n.text == "true" || n.text == "false") {
        n.type = Source::Type::Boolean;
        n.whole = n.text == "true";
      } else if (is_keyword(n.text)) {
        fail("'" + std::string(n.text) + "' does not belong in a data file");
      } else {
        n.type = Source::Type::Name;
        skip_blank();
        if (peek() == '(' || peek() == '.' || peek() == '[' || peek() == ':') {
          fail("a data file holds plain values: no call or index after '" + std::string(n.text) + "'");
        }
      }
    } else {
      fail("a value expected, found " + describe_next());
    }
    // Taken before check_no_operator(), which skips blanks and may move line_ on to a later line.
    n.end_line = line_;
    check_no_operator();
    return add(n);
  }

  // A value is followed by a separator, a closing brace or the next statement: no arithmetic.
  void check_no_operator() {
    skip_blank();
    char c = peek();
    if (c == '+' || c == '*' || c == '/' || c == '%' || c == '^' || c == '.' || c == '<' || c == '>' ||
        (c == '-' && peek(1) != '-') || (c == '=' && peek(1) == '=')) {
      fail("a data file holds plain values: no expression");
    }
  }

  // The sign is kept in `negative` and left out of n.text, so "- 45.0" has the text "45.0" and
  // spelling() gives "-45.0".
  void number(Source::Node& n) {
    if (peek() == '-') {
      n.negative = true;
      ++pos_;
      skip_blank();
      if (!is_digit(peek()) && peek() != '.') fail("a number expected after '-'");
    }
    size_t start = pos_;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) fail("numbers are written in decimal");
    bool real = false;
    while (is_digit(peek())) ++pos_;
    if (peek() == '.') {
      real = true;
      ++pos_;
      while (is_digit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
      real = true;
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!is_digit(peek())) fail("malformed number");
      while (is_digit(peek())) ++pos_;
    }
    if (is_name_char(peek())) fail("malformed number");
    n.text = text_.substr(start, pos_ - start);
    if (n.text == "." ) fail("malformed number");
    // The value Lua gives it: a whole number too large for an integer becomes a real.
    if (!real) {
      unsigned long long u = 0;
      auto [p, ec] = std::from_chars(n.text.data(), n.text.data() + n.text.size(), u);
      (void)p;
      // The limit applies to the digits before the sign. So -9223372036854775808 becomes a real,
      // as in Lua, where the minus is applied to a literal already too large for an integer.
      if (ec == std::errc() && u <= 9223372036854775807ULL) {
        n.type = Source::Type::Whole;
        n.whole = n.negative ? -static_cast<long long>(u) : static_cast<long long>(u);
        n.real = static_cast<double>(n.whole);
        return;
      }
    }
    n.type = Source::Type::Real;
    double v = 0;
    auto [p, ec] = std::from_chars(n.text.data(), n.text.data() + n.text.size(), v);
    (void)p;
    if (ec != std::errc()) v = std::strtod(std::string(n.text).c_str(), nullptr);  // out of range: inf
    n.real = n.negative ? -v : v;
  }

  // Called at the opening quote. Without escapes the result is a view into the file's text and
  // nothing is copied.
  std::string_view string_literal() {
    char quote = text_[pos_];
    int start_line = line_;
    size_t start = ++pos_;
    bool escaped = false;
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (text_[pos_] == '\n') throw SyntaxError{start_line, "unfinished text"};
      if (text_[pos_] == '\\') {
        escaped = true;
        // Steps over the escaped character too, so \" does not end the text. It also means a raw
        // text cannot end in a lone backslash, which keeps the raw[++i] below within bounds.
        ++pos_;
      }
      ++pos_;
    }
    if (pos_ >= text_.size()) throw SyntaxError{start_line, "unfinished text"};
    std::string_view raw = text_.substr(start, pos_ - start);
    ++pos_;
    if (!escaped) return raw;
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\') {
        out += raw[i];
        continue;
      }
      char e = raw[++i];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        default: throw SyntaxError{start_line, std::string("unsupported escape '\\") + e + "' in a text"};
      }
    }
    // decoded_ is a deque because appending to it leaves existing strings in place. In a vector,
    // growth would move them and break views handed out earlier.
    s_.decoded_.push_back(std::move(out));
    return s_.decoded_.back();
  }

  std::uint32_t table() {
    Source::Node n;
    n.type = Source::Type::Table;
    n.line = line_;
    // A data file nests a handful of tables; a deep nest is an attack on the parser's own stack.
    if (++depth_ > kMaxNesting) fail("tables nested deeper than " + std::to_string(kMaxNesting) + " levels");
    ++pos_;  // '{'
    // scratch_ works as a stack shared by all open tables: this one owns the entries from base up,
    // and a nested table removes its own before returning.
    size_t base = scratch_.size();
    while (!at('}')) {
      if (pos_ >= text_.size()) throw SyntaxError{n.line, "'}' expected to close the table opened here"};
      Source::Field f;
      f.line = line_;
      if (peek() == '[') fail("keys are written as names: no [key] = value");
      if (is_name_start(peek())) {
        // A name may be a key or a value, and only the "=" after it tells. For {true} no "="
        // follows, so the position is restored and value() reads the name again. The line goes
        // back too, since at() may have crossed newlines.
        size_t save = pos_;
        int save_line = line_;
        std::string_view key = name();
        if (at('=') && peek(1) != '=') {
          ++pos_;
          f.key = key;
        } else {
          pos_ = save;
          line_ = save_line;
        }
      }
      f.value = value();
      if (at(',')) {
        f.comma_after = true;
        ++pos_;
        scratch_.push_back(f);
      } else if (at(';')) {
        ++pos_;
        scratch_.push_back(f);
      } else {
        scratch_.push_back(f);
        if (!at('}')) fail("',' or '}' expected, found " + describe_next());
      }
    }
    ++pos_;  // '}'
    n.end_line = line_;
    n.first = static_cast<std::uint32_t>(s_.fields_.size());
    n.count = static_cast<std::uint32_t>(scratch_.size() - base);
    // Nested tables have already copied theirs, so these fields land side by side. For {1, {2}, 3}
    // the inner field goes to fields_[0] and the outer three to 1 to 3, giving first = 1 and count
    // = 3.
    s_.fields_.insert(s_.fields_.end(), scratch_.begin() + static_cast<long>(base), scratch_.end());
    scratch_.resize(base);
    --depth_;
    return add(n);
  }

  Source& s_;
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int depth_ = 0;                       // tables open
  std::vector<Source::Field> scratch_;  // fields of the tables still open
};

namespace {

// The storage of the last Source read on this thread, kept for the next: a level is read on every
// entry, and fresh buffers of this size cost more in page faults than the reading itself.
struct Spare {
  std::vector<Source::Node> nodes;
  std::vector<Source::Field> fields, scratch;
};
thread_local Spare spare;

// Leaves `from` empty and returns its buffer cleared but with its capacity. If another Source on
// this thread holds the buffers, the result is simply an empty vector that allocates as it grows.
template <typename T>
std::vector<T> take(std::vector<T>& from) {
  std::vector<T> v = std::move(from);
  from = {};
  v.clear();
  return v;
}

}  // namespace

Source::Source(std::string text) : text_(std::move(text)), nodes_(take(spare.nodes)), fields_(take(spare.fields)) {
  // A level file spells about one value and one field every 10 bytes.
  nodes_.reserve(text_.size() / 10);
  fields_.reserve(text_.size() / 10);
  SourceParser parser(*this, take(spare.scratch));
  parser.parse();
  // Reached after a syntax error too, since parse() catches it. Fields left over from tables still
  // open are dropped by the next take().
  spare.scratch = parser.release_scratch();
}

Source::~Source() {
  // Only the larger buffer is kept. Its old nodes hold views into text about to be destroyed,
  // which is harmless because take() clears them before reuse.
  if (nodes_.capacity() > spare.nodes.capacity()) spare.nodes = std::move(nodes_);
  if (fields_.capacity() > spare.fields.capacity()) spare.fields = std::move(fields_);
}

// Scans all fields, so {a = 1, a = 2} gives 2 for "a". List elements have the key "", so an empty
// key would find the last of them. The pointer stays valid as long as the Source, whose nodes do
// not change after construction.
const Source::Node* Source::get(const Node& table, std::string_view key) const {
  if (table.type != Type::Table) return nullptr;
  const Node* found = nullptr;
  for (const Field* f = begin(table); f != end(table); ++f) {
    if (f->key == key) found = &nodes_[f->value];  // as in Lua, the last one written counts
  }
  return found;
}

// Numbers keep the digits as written, so "1.50" is not shortened. A text is shown decoded, without
// its escapes being put back.
std::string Source::spelling(const Node& n) {
  switch (n.type) {
    case Type::Whole:
    case Type::Real: return (n.negative ? "-" : "") + std::string(n.text);
    case Type::Text: return "\"" + std::string(n.text) + "\"";
    case Type::Boolean: return n.whole ? "true" : "false";
    case Type::Name: return std::string(n.text);
    case Type::Table: return "a table";
  }
  return {};
}

}  // namespace bowline::game
