/*
 * Checks a level file or the templates module against the format's rules and returns the problems
 * found, with their lines. The text is parsed into a Source; a checker then walks its statements
 * and nodes and appends to one list, which the entry functions at the end move out. The field
 * readers answer null for a field that is absent or of the wrong type. They report only the wrong
 * type, because keys() reports the absent ones, so a field is not reported twice. The checker
 * keeps views into the Source, which must outlive it.
 */
#include "host/game/format.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <unordered_map>

namespace bowline::game {
namespace {

using Node = Source::Node;
using Type = Source::Type;

#include "host/game/level_format.inc"

// Ids that can serve as a level's sky. entities() counts one only when it stands at layer 0.
constexpr std::string_view kSkies[] = {"Background", "OvercastSky", "StarrySky", "GiantSky"};
constexpr std::string_view kLocationModule = "scripts.screen_location";
constexpr std::string_view kLocationRoot = "g_common_location_interface";

// A search backwards from position 0 can match only at the start, so this is a prefix test:
// "ArrowGhost1" and "ArrowGhost12" both pass.
bool is_arrow_ghost(std::string_view id) { return id.rfind("ArrowGhost", 0) == 0; }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

using Keys = std::span<const std::string_view>;

std::string join(Keys names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + std::string(names[i]);
  return out;
}

// Names the table a problem is found in ("graphics_entities record 3 (Stone1)"). It is spelled out only
// when there is a problem to report: a sound file costs no text.
struct What {
  What(std::string_view table) : name(table) {}  // NOLINT: a plain name stands for itself
  // `place` counts from 1, since str() leaves out a record number of 0.
  What(std::string_view list, size_t place, std::string_view record_id) : name(list), record(place), id(record_id) {}
  What(const std::string& table) : name(table) {}  // NOLINT

  std::string str() const {
    std::string out(name);
    if (record > 0) out += " record " + std::to_string(record);
    if (!id.empty()) out += " (" + std::string(id) + ")";
    return out;
  }

  // Views, not copies: the string or Source a What is made from must outlive it. The callers keep
  // their std::string in a local for as long as the checks run.
  std::string_view name;
  size_t record = 0;  // 1-based place in its list; 0 for a table that stands alone
  std::string_view id;
};

// Text is built here and not before, so a What can be passed to every check and cost nothing until
// one of them has something to report.
std::string operator+(const What& what, std::string_view more) { return what.str() + std::string(more); }

// The checks shared by the level files and the templates module.
class Checker {
 public:
  explicit Checker(const Source& src) : src_(src) {}

  // In the order the checks ran, not sorted by line: a missing key is reported at its table's
  // line, after problems found on the fields further down.
  std::vector<SourceProblem> problems;

  void add(int line, std::string message) { problems.push_back({line, std::move(message)}); }

  // The fields of `table` are exactly `keys`, each once, named, in this order. Answers whether every
  // key is there (so that the values can be checked).
  bool keys(const Node& table, Keys expected, const What& what) {
    // The equal counts keep expected[i] in range. The walk stops at the first key that differs, so
    // i reaches the full size only when all of them match; a list element has an empty key and
    // stops it too.
    if (table.count == expected.size()) {  // as a sound file has them: every key once, in order
      size_t i = 0;
      for (const auto* f = src_.begin(table); f != src_.end(table) && f->key == expected[i]; ++f) ++i;
      if (i == expected.size()) return true;
    }
    // Something differs, so the slower pass below finds out what. Only a missing key makes the
    // answer false; unknown, repeated or misplaced keys are reported but leave the values fit to
    // be checked.
    bool complete = true;
    std::vector<std::string_view> order;  // the expected keys as written
    std::set<std::string_view> seen;
    for (const auto* f = src_.begin(table); f != src_.end(table); ++f) {
      if (f->key.empty()) {
        add(f->line, what + ": holds only named keys (" + join(expected) + "), not a list element");
        continue;
      }
      // The key goes into `seen` before it is looked up among the expected ones, so an unknown key
      // written twice is reported once as unknown and once as repeated.
      if (!seen.insert(f->key).second) {
        add(f->line, what + ": key " + std::string(f->key) + " is written twice");
        continue;
      }
      if (std::find(expected.begin(), expected.end(), f->key) == expected.end()) {
        add(f->line, what + ": unknown key " + std::string(f->key) + " (the keys are " + join(expected) + ")");
        continue;
      }
      order.push_back(f->key);
    }
    for (auto k : expected) {
      if (!seen.count(k)) {
        add(table.line, what + ": key " + std::string(k) + " is missing");
        complete = false;
      }
    }
    // The expected order, cut down to the keys that are present, so that a missing key is not also
    // reported as a wrong order. With a, b, c expected, writing a, c gives only "b is missing";
    // writing c, a gives that and an order problem, since `want` is a, c.
    std::vector<std::string_view> want;
    for (auto k : expected) {
      if (seen.count(k)) want.push_back(k);
    }
    if (order != want) {
      add(table.line, what + ": keys stand in the order " + join(expected) + ", not " + join(order));
    }
    return complete;
  }

  // Answers the node when it is a text. Wrong quotes are reported but the node still comes back,
  // so its value is checked in the same run.
  const Node* text(const Node& table, std::string_view key, const What& what) {
    const Node* n = src_.get(table, key);
    if (n == nullptr) return nullptr;
    if (n->type != Type::Text) {
      add(n->line, what + ": " + std::string(key) + " must be a text, not " + Source::spelling(*n));
      return nullptr;
    }
    if (!n->double_quoted) add(n->line, what + ": " + std::string(key) + ": texts are written in double quotes");
    return n;
  }

  // A text that must be `value`.
  void text_is(const Node& table, std::string_view key, std::string_view value, const What& what) {
    if (const Node* n = text(table, key, what); n && n->text != value) {
      add(n->line, what + ": " + std::string(key) + " must be " + quoted(value) + ", not " + quoted(n->text));
    }
  }

  // Answers the node only when it was written as a whole number. A real gets a message of its own,
  // because 3.0 has a whole value and is refused for its spelling alone.
  const Node* whole(const Node& table, std::string_view key, const What& what) {
    const Node* n = src_.get(table, key);
    if (n == nullptr) return nullptr;
    if (n->type == Type::Real) {
      add(n->line, what + ": " + std::string(key) + " is a whole number, written without a decimal point, not " +
                       Source::spelling(*n));
      return nullptr;
    }
    if (n->type != Type::Whole) {
      add(n->line, what + ": " + std::string(key) + " must be a whole number, not " + Source::spelling(*n));
      return nullptr;
    }
    return n;
  }

  // A whole number from `low` to `high`.
  const Node* whole_in(const Node& table, std::string_view key, long long low, long long high,
                       const What& what) {
    // Null stands for absent, mistyped and out of range alike, so a caller that gets a node can
    // rely on its value; arrows() and nonzero_speed() do.
    const Node* n = whole(table, key, what);
    if (n && (n->whole < low || n->whole > high)) {
      add(n->line, what + ": " + std::string(key) + " must be from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not " + Source::spelling(*n));
      return nullptr;
    }
    return n;
  }

  void whole_is(const Node& table, std::string_view key, long long value, const What& what) {
    if (const Node* n = whole(table, key, what); n && n->whole != value) {
      add(n->line, what + ": " + std::string(key) + " must be " + std::to_string(value) + ", not " +
                       Source::spelling(*n));
    }
  }

  // A real; a whole number reads as its value.
  const Node* real(const Node& table, std::string_view key, const What& what) {
    const Node* n = src_.get(table, key);
    if (n == nullptr) return nullptr;
    if (n->type != Type::Real && n->type != Type::Whole) {
      add(n->line, what + ": " + std::string(key) + " must be a number, not " + Source::spelling(*n));
      return nullptr;
    }
    return n;
  }

  void real_in(const Node& table, std::string_view key, double low, double high, const What& what) {
    // The range test is negated as a whole rather than split into two comparisons, so that a NaN,
    // which fails both, is reported as well.
    if (const Node* n = real(table, key, what); n && !(n->real >= low && n->real <= high)) {
      // The bounds are cut to whole numbers for the message, so pass whole bounds: a `high` of 0.5
      // would be printed as 0.
      add(n->line, what + ": " + std::string(key) + " must be from " + std::to_string(static_cast<int>(low)) +
                       " to " + std::to_string(static_cast<int>(high)) + ", not " + Source::spelling(*n));
    }
  }

  // An {x, y} pair: a list of two numbers.
  void pair(const Node& table, std::string_view key, const What& what) {
    const Node* n = src_.get(table, key);
    if (n == nullptr) return;
    // All the ways to be wrong share one message: not a table, not two fields, a named key as in
    // {x = 1, y = 2}, or an element that is no number. The loop ends at the first bad element.
    bool ok = n->type == Type::Table && n->count == 2;
    for (const auto* f = src_.begin(*n); ok && f != src_.end(*n); ++f) {
      Type t = src_.node(f->value).type;
      ok = f->key.empty() && (t == Type::Whole || t == Type::Real);
    }
    if (!ok) add(n->line, what + ": " + std::string(key) + " must be a pair {x, y} of two numbers");
  }

  // The resource key that goes with `kind` (sprite for an image, animation for an animation).
  static std::string_view resource_key(std::string_view kind) { return kind == "animation" ? "animation" : "sprite"; }

  // The keys of a GraphicsEntity or an ObjectTemplate, in order: those of kEntityKeys that its kind
  // and flags call for.
  static Keys shape_keys(std::string_view kind, bool flash_type, bool speed, bool charge) {
    // The 16 key lists are built once, one for each combination of four bits: 1 animation, 2
    // flash_type, 4 speed, 8 charge. Index 5, for example, is an animation with speed but neither
    // flash_type nor charge. They are static because the returned span points into them.
    static const auto shapes = [] {
      std::array<std::vector<std::string_view>, 16> all;
      for (size_t i = 0; i < all.size(); ++i) {
        // The key of the opposite kind, which is the one to leave out: "sprite" for an animation,
        // "animation" for an image.
        std::string_view other_resource = resource_key(i & 1 ? "image" : "animation");
        for (std::string_view key : kEntityKeys) {
          if (key == other_resource || (key == "flash_type" && !(i & 2)) || (key == "speed" && !(i & 4)) ||
              (key == "charge" && !(i & 8))) {
            continue;
          }
          all[i].push_back(key);
        }
      }
      return all;
    }();
    // A kind that is not "animation", even an empty or misspelt one, gets the image's keys, so
    // one_template() can check a template's keys before it knows that the kind is good.
    return shapes[(kind == "animation" ? 1U : 0U) | (flash_type ? 2U : 0U) | (speed ? 4U : 0U) | (charge ? 8U : 0U)];
  }

  void resource(const Node& table, std::string_view kind, const What& what) {
    std::string_view key = resource_key(kind);
    const Node* n = text(table, key, what);
    if (n == nullptr) return;
    std::string_view suffix = kind == "animation" ? "_ani" : "_spr";
    // The size test asks for at least one character before the suffix, so a bare "_spr" is
    // refused; it also keeps the subtraction after it from wrapping around on a short name.
    if (n->text.size() <= suffix.size() || n->text.substr(n->text.size() - suffix.size()) != suffix) {
      add(n->line, what + ": the " + std::string(key) + " of an " + std::string(kind) + " is a name ending in " +
                       quoted(suffix) + ", not " + quoted(n->text));
    }
  }

  // The kind as written, when it is one of `allowed`; "" otherwise.
  std::string_view kind_of(const Node& table) const {
    // The text comes back as it is written, so the caller still has to compare it with the kinds
    // it accepts.
    const Node* n = src_.get(table, "kind");
    return n && n->type == Type::Text ? n->text : std::string_view();
  }

 protected:
  const Source& src_;
};

// The rules for one level file. The file number gives both the table name the file must define and
// whether it has to be a bonus level.
class LevelChecker : public Checker {
 public:
  LevelChecker(const Source& src, int file_number) : Checker(src), number_(file_number) {
    // Pads to two digits: 7 gives "Level07" and 12 gives "Level12".
    std::string digits = std::to_string(file_number);
    table_name_ = "Level" + std::string(digits.size() < 2 ? "0" : "") + digits;
  }

  void run() {
    // A text that does not parse gives this one problem and no others, since there are no complete
    // statements to judge.
    if (src_.problem()) {
      add(src_.problem()->line, src_.problem()->message);
      return;
    }
    const auto& st = src_.statements();
    if (st.empty()) {
      add(1, "the file must require \"scripts.screen_location\" and then define " + table_name_);
      return;
    }
    const Node* table = nullptr;
    // A misplaced or wrong statement is reported without ending the loop, so that one run shows as
    // many problems as it can.
    for (size_t i = 0; i < st.size(); ++i) {
      const auto& s = st[i];
      if (i == 0) {
        if (s.kind != Source::Statement::Kind::Require) {
          add(s.line, "the file must begin with require \"scripts.screen_location\": " + table_name_ +
                          "'s controls read g_common_location_interface, which that module defines");
        } else if (s.name != kLocationModule) {
          add(s.line, "the file requires \"scripts.screen_location\", not " + quoted(s.name));
        } else if (!s.double_quoted) {
          add(s.line, "texts are written in double quotes");
        }
        // An assignment in first place was reported above, yet its table is taken so that its
        // fields are checked too.
        if (s.kind == Source::Statement::Kind::Assignment) table = assigned_table(s);
      } else if (i == 1 && s.kind == Source::Statement::Kind::Assignment) {
        // Reads the second statement's table unless the first one already gave it.
        if (!table) table = assigned_table(s);
      } else {
        add(s.line, "a level file holds two statements, the require of \"scripts.screen_location\" and " +
                        table_name_ + "; this one is one too many");
      }
    }
    if (st.size() < 2 && st[0].kind == Source::Statement::Kind::Require) {
      add(st[0].line, "the file defines no table " + table_name_);
    }
    if (table) level(*table);
  }

 private:
  // Answers the table the statement assigns, or null, with a problem added, when the name or the
  // type is wrong; the fields are then left unchecked.
  const Node* assigned_table(const Source::Statement& s) {
    if (s.name != table_name_) {
      add(s.line, "this file defines the table " + table_name_ + ", not " + std::string(s.name));
      return nullptr;
    }
    const Node& n = src_.node(s.value);
    if (n.type != Type::Table) {
      add(s.line, table_name_ + " must be a table");
      return nullptr;
    }
    return &n;
  }

  // The answer of keys() is not used here: a missing field reads as null and its check below does
  // nothing, so the fields that are there are still checked.
  void level(const Node& t) {
    const std::string what = table_name_;
    keys(t, kLevelKeys, what);
    text_is(t, "on_fade_out", "LocationScreenFadeOutHandler", what);
    text_is(t, "on_fade_in", "LocationScreenFadeInHandler", what);
    arrows(t);
    // records() answers null unless the list and its records are all tables, which is what each()
    // and the record checks need before they look up fields.
    if (const Node* list = records(t, "graphics_entities")) entities(*list);
    if (const Node* list = records(t, "hanger_points")) {
      // Too many records are reported and then checked one by one all the same.
      if (list->count > kMaxHangers) {
        add(list->line, "hanger_points holds 0 to " + std::to_string(kMaxHangers) + " records, not " +
                            std::to_string(list->count));
      }
      each(*list, "hanger_points", [&](const Node& r, const What& w) { hanger(r, w); });
    }
    if (const Node* list = records(t, "shooting_points")) {
      if (list->count != 1) {
        add(list->line, "shooting_points holds exactly one BowPoint, not " + std::to_string(list->count) + " records");
      }
      each(*list, "shooting_points", [&](const Node& r, const What& w) { bow(r, w); });
    }
    if (const Node* list = records(t, "hint_points")) {
      each(*list, "hint_points", [&](const Node& r, const What& w) { hint(r, w); });
    }
    controls(t);
  }

  // Checks the three arrow counts one by one, then together: all 0 in a bonus level, all above 0
  // in any other.
  void arrows(const Node& t) {
    const Node* a = src_.get(t, "num_of_arrows");
    if (a == nullptr) return;
    const std::string what = "num_of_arrows";
    if (a->type != Type::Table) {
      add(a->line, what + " must be a table {easy = ..., normal = ..., hard = ...}");
      return;
    }
    // The rules that compare the counts need all three, so a missing key ends the check here.
    if (!keys(*a, kArrowKeys, what)) return;
    int zeros = 0, valid = 0;
    for (const char* k : {"easy", "normal", "hard"}) {
      if (const Node* n = whole_in(*a, k, 0, 1000000, what)) {
        ++valid;
        zeros += n->whole == 0;
      }
    }
    // A count that was refused is not in `zeros`. Without this stop, easy = -1 beside two zeros
    // would make zeros 2 and add a misleading complaint about mixed counts.
    if (valid != 3) return;
    if (zeros != 0 && zeros != 3) {
      add(a->line, what + ": a bonus level deals 0 arrows at every difficulty, any other level at least 1 at each");
    } else if ((zeros == 3) != is_bonus_file(number_)) {
      // Reached with zeros at 0 or 3. Three zeros in file 7 are reported because 7 is no bonus
      // file; in file 5 they are right, and it is counts above 0 that are reported.
      add(a->line, what + (zeros == 3 ? ": only a bonus level deals 0 arrows, and " + table_name_ + " is none"
                                      : ": " + table_name_ + " is a bonus level and deals 0 arrows at every difficulty"));
    }
  }

  // The list under `key`: a table of records, each on a line of its own and followed by a comma.
  const Node* records(const Node& t, std::string_view key) {
    const Node* list = src_.get(t, key);
    if (list == nullptr) return nullptr;
    if (list->type != Type::Table) {
      add(list->line, std::string(key) + " must be a list of records");
      return nullptr;
    }
    int previous_end = 0;
    size_t i = 0;
    for (const auto* f = src_.begin(*list); f != src_.end(*list); ++f, ++i) {
      const Node& r = src_.node(f->value);
      const What what(key, i + 1, {});
      if (!f->key.empty()) add(f->line, std::string(key) + " is a list: no named key " + std::string(f->key));
      // One record that is no table gives up the whole list: null tells the caller to skip the
      // checks of its records.
      if (r.type != Type::Table) {
        add(r.line, what + " must be a table, not " + Source::spelling(r));
        return nullptr;
      }
      if (r.line != r.end_line) add(r.line, what + " is written on one line");
      if (r.line == previous_end) add(r.line, what + " starts on the line of the record before it: one record a line");
      if (!f->comma_after) add(r.end_line, what + " is followed by a comma");
      previous_end = r.end_line;
    }
    return list;
  }

  // Calls `fn` with each record and a What that gives its place and, when it has a text id, that
  // id. The list must have come through records(), because fields are looked up in the records
  // with no test of their type.
  template <typename Fn>
  void each(const Node& list, std::string_view key, Fn fn) {
    size_t i = 0;
    for (const auto* f = src_.begin(list); f != src_.end(list); ++f, ++i) {
      const Node& r = src_.node(f->value);
      const Node* id = src_.get(r, "id");
      fn(r, What(key, i + 1, id && id->type == Type::Text ? id->text : std::string_view()));
    }
  }

  // Checks the records one by one and gathers what the level needs as a whole: at most one Sun,
  // and a sky at layer 0. A record whose id gives no usable class counts for neither.
  void entities(const Node& list) {
    int suns = 0;
    bool sky = false;
    each(list, "graphics_entities", [&](const Node& r, const What& what) {
      const IdClass* c = entity(r, what);
      // Null only when the id itself failed. A sky record with, say, a bad rotation still counts,
      // so it does not also cause the "has a sky" problem.
      if (c == nullptr) return;
      suns += c->id == "Sun";
      const Node* layer = src_.get(r, "layer");
      if (std::find(std::begin(kSkies), std::end(kSkies), c->id) != std::end(kSkies) && layer &&
          layer->type == Type::Whole && layer->whole == 0) {
        sky = true;
      }
    });
    if (suns > 1) add(list.line, "graphics_entities: a level has at most one Sun, not " + std::to_string(suns));
    // An empty list is not asked for a sky.
    if (!sky && list.count > 0) {
      add(list.line, "graphics_entities: every level has a sky (Background, OvercastSky, StarrySky or GiantSky) "
                     "at layer 0");
    }
  }

  // One GraphicsEntity; answers its class when its id is one the levels place.
  const IdClass* entity(const Node& r, const What& what) {
    // The id comes first because its class decides the rest: the keys the record has, its
    // flash_type and kind, and the limits on its speed.
    const Node* id = text(r, "id", what);
    if (id == nullptr) {
      // text() is silent about an absent id, and the return below comes before keys() could report
      // it, so it is reported here.
      if (!src_.get(r, "id")) add(r.line, what + ": key id is missing");
      return nullptr;
    }
    const IdClass* c = level_id_class(id->text);
    if (c == nullptr) {
      add(id->line, what + ": unknown id " + quoted(id->text));
      return nullptr;
    }
    // The id is known but belongs to one of the point lists. The class's flash_type tells which
    // one to name: 8 is hanger_points, 9 is shooting_points, and otherwise hint_points.
    if (c->kind != "image" && c->kind != "animation") {
      add(id->line, what + ": a " + std::string(c->id) + " record belongs in " +
                        (c->flash_type == 8 ? "hanger_points" : c->flash_type == 9 ? "shooting_points" : "hint_points"));
      return nullptr;
    }
    // The shape follows the class, not the kind the record states, so a wrong kind is reported
    // against the keys its id calls for. A level's record must carry flash_type, which a template
    // may leave out.
    keys(r, shape_keys(c->kind, true, c->speed, c->charge), what);
    whole_is(r, "flash_type", c->flash_type, what);
    text_is(r, "kind", c->kind, what);
    resource(r, c->kind, what);
    pair(r, "position", what);
    // Written as "not above 0" so that 0, a negative number and a NaN all fail.
    if (const Node* s = real(r, "scale", what); s && !(s->real > 0)) {
      add(s->line, what + ": scale must be above 0 (no record is mirrored by a negative scale), not " +
                       Source::spelling(*s));
    }
    real_in(r, "rotation", -180, 180, what);
    pair(r, "hotspot", what);
    // A level's own records stay below kTemplateLayersFrom, so the highest layer allowed is one
    // less.
    whole_in(r, "layer", 0, kTemplateLayersFrom - 1, what);
    // ArrowGhost1 has to be tested before the prefix, which matches it too: it must have speed 0,
    // while the other ghosts must not.
    if (c->id == "MillFan") {
      nonzero_speed(r, -90, 90, what);
    } else if (c->id == "ArrowGhost1") {
      whole_is(r, "speed", 0, what);
    } else if (is_arrow_ghost(c->id)) {
      nonzero_speed(r, -70, 90, what);
    }
    if (is_arrow_ghost(c->id)) whole_is(r, "charge", 0, what);
    return c;
  }

  void nonzero_speed(const Node& r, long long low, long long high, const What& what) {
    // A speed outside the range comes back as null, so it gives one problem and not two.
    if (const Node* s = whole_in(r, "speed", low, high, what); s && s->whole == 0) {
      add(s->line, what + ": speed is never 0 here");
    }
  }

  // The id, flash_type and kind of a record of a fixed class.
  bool fixed_class(const Node& r, std::string_view id, std::string_view list, const What& what) {
    const Node* n = text(r, "id", what);
    if (n && n->text != id) {
      add(n->line, std::string(list) + " holds " + std::string(id) + " records only, not " + quoted(n->text));
      return false;
    }
    // The class is used with no test for null, so `id` must be one that kIds holds.
    const IdClass* c = level_id_class(id);
    whole_is(r, "flash_type", c->flash_type, what);
    text_is(r, "kind", c->kind, what);
    return true;
  }

  void hanger(const Node& r, const What& what) {
    if (!fixed_class(r, "HangerPoint", "hanger_points", what)) return;
    keys(r, kHangerKeys, what);
    pair(r, "position", what);
    real_in(r, "rotation", -180, 180, what);
    whole_in(r, "layer", 0, kTemplateLayersFrom - 1, what);
    whole_in(r, "pers_id", 1, kPersonVariants, what);
    // tied_part() is the single list of accepted values: one it has no body part for is refused.
    if (const Node* p = text(r, "path_to_hang", what); p && !tied_part(p->text)) {
      add(p->line, what + ": path_to_hang is \"HEAD\" or \"LEFT_LOWER_LEG\", not " + quoted(p->text));
    }
    // A plain true or false is a likely slip here, so it is caught before text() and told which
    // spelling to use. The two branches exclude each other, which keeps it to one problem.
    if (const Node* n = src_.get(r, "connect_legs"); n && n->type == Type::Boolean) {
      add(n->line, what + ": connect_legs is a flag written as a text (\"false\"), not " + Source::spelling(*n));
    } else if (const Node* t = text(r, "connect_legs", what); t && t->text != "false" && t->text != "true") {
      add(t->line, what + ": connect_legs is \"false\" or \"true\", not " + quoted(t->text));
    }
    whole_in(r, "chains_count", 1, 1000, what);
    text(r, "clip_name", what);
    real_in(r, "cloud_prob", 0, 1, what);
  }

  void bow(const Node& r, const What& what) {
    if (!fixed_class(r, "BowPoint", "shooting_points", what)) return;
    keys(r, kBowKeys, what);
    pair(r, "position", what);
    real_in(r, "rotation", -180, 180, what);
  }

  void hint(const Node& r, const What& what) {
    if (!fixed_class(r, "HintPoint", "hint_points", what)) return;
    keys(r, kHintKeys, what);
    pair(r, "position", what);
  }

  // Accepts just {g_common_location_interface}, one unnamed element that is a bare global name.
  // The same word in quotes is a text node, not a name, and is refused.
  void controls(const Node& t) {
    const Node* c = src_.get(t, "controls");
    if (c == nullptr) return;
    bool ok = c->type == Type::Table && c->count == 1;
    if (ok) {
      const auto* f = src_.begin(*c);
      const Node& v = src_.node(f->value);
      ok = f->key.empty() && v.type == Type::Name && v.text == kLocationRoot;
    }
    if (!ok) add(c->line, "controls must be a list of one element, g_common_location_interface");
  }

  int number_;
  std::string table_name_;
};

// The rules for the templates module: the tables objects and bars, in either order. The template
// names gathered from objects are what the bars are checked against.
class TemplatesChecker : public Checker {
 public:
  using Checker::Checker;

  void run() {
    if (src_.problem()) {
      add(src_.problem()->line, src_.problem()->message);
      return;
    }
    const Node* objects = nullptr;
    const Node* bars = nullptr;
    for (const auto& s : src_.statements()) {
      if (s.kind == Source::Statement::Kind::Require) {
        // Takes the first table of each name. A second `objects` fails this test and lands in the
        // last branch with the unknown names.
        add(s.line, "the templates module requires no module");
      } else if ((s.name == "objects" && !objects) || (s.name == "bars" && !bars)) {
        const Node& n = src_.node(s.value);
        if (n.type != Type::Table) {
          add(s.line, std::string(s.name) + " must be a table");
        } else {
          (s.name == "objects" ? objects : bars) = &n;
        }
      } else {
        add(s.line, "the templates module defines the tables objects and bars once each, nothing else");
      }
    }
    // A name that was assigned something other than a table also ends up here, so it gives two
    // problems.
    if (!objects) add(1, "the templates module defines no table objects");
    if (!bars) add(1, "the templates module defines no table bars");
    // templates() has to run before bar_list(), which looks names up in this set. Without a table
    // objects the set is empty, and every bar entity named by a text is reported as unknown.
    std::set<std::string_view> names;
    if (objects) templates(*objects, names);
    if (bars) bar_list(*bars, names);
  }

 private:
  void templates(const Node& objects, std::set<std::string_view>& names) {
    for (const auto* f = src_.begin(objects); f != src_.end(objects); ++f) {
      if (f->key.empty()) {
        add(f->line, "objects is keyed by template name: no list element");
        continue;
      }
      // The name is recorded before its value is looked at, so a template that is no table is
      // reported as such and not also as missing below.
      if (!names.insert(f->key).second) add(f->line, "objects: template " + std::string(f->key) + " is written twice");
      const Node& t = src_.node(f->value);
      std::string what = "objects." + std::string(f->key);
      if (t.type != Type::Table) {
        add(t.line, what + " must be a table");
        continue;
      }
      one_template(t, f->key, what);
    }
    // The templates that must exist: the bow, the rope, the face, the aim templates, and each body
    // part once for every variant, as the part's name, an underscore and a number from 1 to
    // kPersonVariants. They are strings, not views, because the joined names have no other owner.
    std::vector<std::string> needed = {std::string(kBow), std::string(kRope), std::string(kFace)};
    for (auto a : kAimTemplates) needed.emplace_back(a);
    for (int v = 1; v <= kPersonVariants; ++v) {
      for (auto part : kBodyParts) needed.push_back(std::string(part) + "_" + std::to_string(v));
    }
    for (const auto& n : needed) {
      if (!names.count(n)) add(objects.line, "objects has no template " + n + ", which the host builds scenes from");
    }
  }

  void one_template(const Node& t, std::string_view key, const What& what) {
    std::string_view kind = kind_of(t);
    // Unlike a level's record, a template has no class to go by: its own kind picks the keys, and
    // flash_type is expected only if it is there, so it is never reported as missing. A speed or
    // charge is reported as an unknown key.
    keys(t, shape_keys(kind, src_.get(t, "flash_type") != nullptr, false, false), what);
    if (const Node* id = text(t, "id", what)) {
      bool ok = key == "SightPrev" ? id->text == "Sight2" : id->text == key;
      if (!ok) {
        add(id->line, what + ": the id of a template is its key" +
                          std::string(key == "SightPrev" ? " but for SightPrev, whose id is \"Sight2\"" : "") +
                          ", not " + quoted(id->text));
      }
    }
    if (src_.get(t, "flash_type")) {
      if (const Node* n = whole_in(t, "flash_type", 1, 26, what); n && n->whole == 17) {
        add(n->line, what + ": no template carries flash_type 17");
      }
    }
    // With a bad kind the resource check is skipped, since the kind decides the key and the ending
    // to look for. text() is called first so that a kind that is no text gets its own message
    // alone.
    if (kind != "image" && kind != "animation") {
      if (text(t, "kind", what)) add(t.line, what + ": kind is \"image\" or \"animation\", not " + quoted(kind));
    } else {
      resource(t, kind, what);
    }
    pair(t, "position", what);
    // Any number will do: the rule that a scale is above 0 holds for level records and not here.
    real(t, "scale", what);
    real_in(t, "rotation", -180, 180, what);
    pair(t, "hotspot", what);
    whole_in(t, "layer", 0, 1000000, what);
  }

  // Expects `names` to hold the templates already; a bar's back and front entities must both be
  // among them.
  void bar_list(const Node& bars, const std::set<std::string_view>& names) {
    for (const auto* f = src_.begin(bars); f != src_.end(bars); ++f) {
      if (f->key.empty()) {
        add(f->line, "bars is keyed by bar name: no list element");
        continue;
      }
      const Node& b = src_.node(f->value);
      std::string what = "bars." + std::string(f->key);
      if (b.type != Type::Table) {
        add(b.line, what + " must be a table");
        continue;
      }
      static constexpr std::string_view kBarKeys[] = {"kind", "back_entity", "front_entity", "value"};
      keys(b, kBarKeys, what);
      text_is(b, "kind", "progress", what);
      for (const char* k : {"back_entity", "front_entity"}) {
        if (const Node* e = text(b, k, what); e && !names.count(e->text)) {
          add(e->line, what + ": " + k + " names no template of objects: " + quoted(e->text));
        }
      }
      real_in(b, "value", 0, 1, what);
    }
  }
};

}  // namespace

// The map is built on the first call and holds views and pointers into kIds, so looking up an id
// copies nothing. Answers null for an id that kIds does not hold.
const IdClass* level_id_class(std::string_view id) {
  static const auto by_id = [] {
    std::unordered_map<std::string_view, const IdClass*> m;
    for (const auto& c : kIds) m.emplace(c.id, &c);
    return m;
  }();
  auto it = by_id.find(id);
  return it == by_id.end() ? nullptr : it->second;
}

// The place in the list is the flash type, so the entries must keep their order and the empty ones
// their place. An empty answer means either a number without a name, such as 17, or one outside 0
// to 26.
std::string_view flash_type_name(int flash_type) {
  static constexpr std::string_view names[] = {
      "",          "SolidBlock",    "Box",           "VultureHere",       "InvertedVultureHere",
      "TNTBarrel", "Cloud",         "HangpostGround", "HangerPoint",      "BowPoint",
      "AmmoGhost", "PointsGhost",   "TeleportGhost", "ArrowGhost",        "Sun",
      "Scenery",   "MillFan",       "",              "Ornament",          "Ground",
      "HangpostObliquely", "InvertedHangpostObliquely", "CowHere", "InvertedCowHere", "",
      "HintPoint", "AnimatedPlant"};
  if (flash_type < 0 || flash_type >= static_cast<int>(std::size(names))) return {};
  return names[flash_type];
}

// The body part that a hanger's path_to_hang ties, or nothing for any other text, which hanger()
// takes as a wrong value.
std::optional<std::string_view> tied_part(std::string_view path_to_hang) {
  if (path_to_hang == "HEAD") return "FaceColors";
  if (path_to_hang == "LEFT_LOWER_LEG") return "LeftLowerLeg";
  return std::nullopt;
}

// Takes exactly two digits and nothing after them: "levels/Level07" gives 7, while "levels/Level7"
// and "levels/Level07.lua" give nothing.
std::optional<int> level_file_number(std::string_view path) {
  constexpr std::string_view prefix = "levels/Level";
  if (path.size() != prefix.size() + 2 || path.substr(0, prefix.size()) != prefix) return std::nullopt;
  char a = path[prefix.size()], b = path[prefix.size() + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

// Every sixth file from 5 up to 89: 5, 11, 17 and so on. For 29, 30 divides by 6, so it is a bonus
// file; 95 would pass the division too but lies above the limit.
bool is_bonus_file(int file_number) { return file_number <= 89 && (file_number + 1) % 6 == 0; }

std::vector<SourceProblem> check_level_text(const std::string& text, int file_number) {
  // The temporary Source lives until the call returns, which is long enough: the problems hold
  // strings of their own and no views into it.
  return check_level_source(Source(text), file_number);
}

std::vector<SourceProblem> check_level_source(const Source& source, int file_number) {
  LevelChecker checker(source, file_number);
  checker.run();
  // A member of a local is not moved on return by itself, so without std::move the list would be
  // copied.
  return std::move(checker.problems);
}

std::vector<SourceProblem> check_templates_text(const std::string& text) {
  Source src(text);
  TemplatesChecker checker(src);
  checker.run();
  return std::move(checker.problems);
}

}  // namespace bowline::game
