// The text of a data file (a level file, the templates module) read as the data it spells: its
// statements and the table constructors in them, with the line of every value and the order of every
// key. A loaded Lua table keeps neither, so the format's rules about the text are checked here.
//
// Only what such a file may hold is read: `require "module"` and `Name = {...}` statements, texts,
// decimal numbers (a minus sign may stand apart from its digits), true and false, names, and nested
// constructors. Anything else is a syntax problem with its line.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bowline::game {

// A problem found in a file: the 1-based line it stands on and what is wrong.
struct SourceProblem {
  int line = 0;
  std::string message;
};

class Source {
 public:
  enum class Type : std::uint8_t { Text, Whole, Real, Boolean, Name, Table };

  struct Node {
    std::string_view text;      // Text: the contents; Name: the name; Whole, Real: the digits as written
    long long whole = 0;        // Whole; Boolean: 0 or 1
    double real = 0;            // Whole, Real: the value
    int line = 0;               // where the value starts
    int end_line = 0;           // where it ends (the closing brace of a table)
    std::uint32_t first = 0;    // Table: its fields are fields()[first, first + count)
    std::uint32_t count = 0;
    Type type = Type::Table;
    bool double_quoted = true;  // Text: written between double quotes
    bool negative = false;      // Whole, Real: written with a minus sign
  };

  struct Field {
    std::string_view key;     // "" for a list element
    int line = 0;             // of the key, or of the element
    bool comma_after = false; // followed by "," (a ";" or nothing is not a comma)
    std::uint32_t value = 0;  // index into nodes()
  };

  struct Statement {
    enum class Kind : std::uint8_t { Require, Assignment } kind = Kind::Assignment;
    int line = 0;
    std::string_view name;  // Require: the module; Assignment: the global
    bool double_quoted = true;  // Require: the module name's quotes
    std::uint32_t value = 0;    // Assignment: the constructor
  };

  // Reads `text`; on a syntax problem problem() is set and the statements read before it stay.
  explicit Source(std::string text);
  ~Source();
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  const std::optional<SourceProblem>& problem() const { return problem_; }
  const std::string& text() const { return text_; }
  const std::vector<Statement>& statements() const { return statements_; }
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  std::uint32_t node_count() const { return static_cast<std::uint32_t>(nodes_.size()); }
  std::uint32_t field_count() const { return static_cast<std::uint32_t>(fields_.size()); }
  // The fields of a table node, in the order written.
  const Field* begin(const Node& table) const { return fields_.data() + table.first; }
  const Field* end(const Node& table) const { return fields_.data() + table.first + table.count; }
  // The value of the named key in a table node, or nullptr.
  const Node* get(const Node& table, std::string_view key) const;
  // A number as written: "-45.0", "31".
  static std::string spelling(const Node& n);

 private:
  friend class SourceParser;
  std::string text_;
  std::deque<std::string> decoded_;  // texts with escapes, decoded; views point into them
  std::vector<Node> nodes_;
  std::vector<Field> fields_;
  std::vector<Statement> statements_;
  std::optional<SourceProblem> problem_;
};

}  // namespace bowline::game
