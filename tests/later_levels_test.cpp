// The later level set (files 54 to 93): the rules of tools/later_set_rules.lua held against every such
// file present (the suite grows as files are added), every stated reuse of an earlier file's clouds, Sun,
// bow or layout; and every play position of the game (1 to 94) started through the level choice, with the
// next-level step from each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/game/game.h"
#include "host/lua/lua_state.h"
#include "host/runtime/services.h"
#include "tests/host_fixture.h"

namespace {

namespace fs = std::filesystem;
using bowline::test::HostFixture;
using bowline::test::kGameRoot;
using bowline::test::two_digits;

// Slack for decimals that come out of Lua files and subtractions as doubles. It widens both ends
// of a range in within() and stands in for equality when single coordinates are compared.
constexpr double kEps = 1e-6;

// The same text serves as the file's name, as the global table that file defines and as the suffix
// of its test name, so load_level can build both of its arguments from the number.
std::string level_name(int file) { return "Level" + two_digits(file); }
bool file_exists(int file) { return fs::exists(fs::path(kGameRoot) / "levels" / (level_name(file) + ".lua")); }

// ---------------------------------------------------------------------------------------------------
// A Lua value copied out of its state: the rules module and the level tables are read alike.

struct Value {
  // Nil is the default, so a Value made without arguments reads as an absent one.
  enum class Type { Nil, Boolean, Number, String, Table } type = Type::Nil;
  double number = 0;
  // Since number is a double, this flag is what keeps Lua's 1 apart from 1.0; the hanger fields
  // are checked for it.
  bool integer = false, flag = false;
  std::string text;
  // String keys go here and integer keys into numbered, so the list part and the named fields of
  // one table never mix.
  std::map<std::string, Value> fields;
  std::map<long long, Value> numbered;

  bool is_nil() const { return type == Type::Nil; }
  // Lua's own truth: nil and false are false, while 0 and an empty text count as true.
  bool truthy() const { return type != Type::Nil && !(type == Type::Boolean && !flag); }
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  // A missing key gives a shared nil instead of an error, so chains such as
  // rules()["sun"]["y"].range() can be written without checks; the absence shows up at the end as
  // NAN or an empty text. The reference lasts as long as the Value it was read from.
  const Value& operator[](const std::string& key) const {
    static const Value nil;
    auto it = fields.find(key);
    return it == fields.end() ? nil : it->second;
  }
  // Integer keys as Lua counts them, from 1 for a list, with the same shared nil for a key that is
  // absent.
  const Value& at(long long key) const {
    static const Value nil;
    auto it = numbered.find(key);
    return it == numbered.end() ? nil : it->second;
  }
  // The list part, in order.
  std::vector<const Value*> items() const {
    std::vector<const Value*> out;
    // The walk stops at the first gap: keys 1, 2 and 4 yield two items. The pointers lead into
    // this Value's own map, so it must outlive the result.
    for (long long i = 1; numbered.count(i); ++i) out.push_back(&numbered.at(i));
    return out;
  }
  // NAN as the default makes an absent number fail: it equals nothing and lies within no range.
  // Callers that want absence to mean something pass their own fallback, such as 0 for "none
  // listed".
  double num(double fallback = NAN) const { return type == Type::Number ? number : fallback; }
  // A value that is not a string gives an empty text rather than a converted one, so a table or a
  // number is not mistaken for a keyword.
  std::string str() const { return type == Type::String ? text : std::string(); }
  // {low, high} as a pair; a single number as a range of one value.
  std::pair<double, double> range() const {
    if (type == Type::Number) return {number, number};
    // An end that is missing becomes NAN, and within() then refuses whatever it is asked.
    return {at(1).num(), at(2).num()};
  }
  std::vector<std::string> strings() const {
    std::vector<std::string> out;
    for (const Value* v : items()) out.push_back(v->str());
    return out;
  }
};

// Copies recursively and leaves the Lua stack as it found it, so the caller may go on using its
// indexes. The result holds no tie to the state and can outlive it.
Value copy_value(lua_State* L, int index, int depth = 0) {
  Value v;
  // The traversal below pushes keys and values, which would make a relative index such as -1 point
  // at something else; an absolute one stays put.
  index = lua_absindex(L, index);
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      v.type = Value::Type::Boolean;
      v.flag = lua_toboolean(L, index) != 0;
      break;
    case LUA_TNUMBER:
      v.type = Value::Type::Number;
      // Must be read from the Lua value itself, because the conversion to double on the next step
      // loses the difference between 3 and 3.0.
      v.integer = lua_isinteger(L, index);
      v.number = lua_tonumber(L, index);
      break;
    case LUA_TSTRING:
      v.type = Value::Type::String;
      v.text = lua_tostring(L, index);
      break;
    case LUA_TTABLE:
      v.type = Value::Type::Table;
      // Bounds the recursion, so a table that contains itself ends too. Depths 0 to 16 are copied
      // with their contents; a table at depth 17 arrives as a Table with nothing in it.
      if (depth > 16) break;
      // A nil key asks lua_next for the first pair.
      lua_pushnil(L);
      while (lua_next(L, index) != 0) {
        // The key's type is tested before lua_tostring is called on it: on a number key that call
        // would turn the key into a string in place and confuse the next lua_next.
        if (lua_type(L, -2) == LUA_TSTRING) {
          v.fields[lua_tostring(L, -2)] = copy_value(L, -1, depth + 1);
        } else if (lua_isinteger(L, -2)) {
          // Lua stores a key such as 3.0 as the integer 3, so it lands here as well. Boolean and
          // fractional keys match neither branch and are left out of the copy.
          v.numbered[lua_tointeger(L, -2)] = copy_value(L, -1, depth + 1);
        }
        // Drops the value but leaves the key, which the next lua_next needs to find its place.
        lua_pop(L, 1);
      }
      break;
    default:
      // Functions and userdata stay Nil. Inside a table their key is still entered, so has() is
      // true for it while is_nil() is true as well.
      break;
  }
  return v;
}

// Runs `path` in a fresh state (with the location screen's module standing in as one that only defines
// the shared root control) and copies out its return value or the global `global`.
std::optional<Value> run_file(const std::string& path, const std::string& global, std::string& error) {
  // Lives just for this call, so globals set by one file cannot reach the next. What is returned
  // is a copy and survives the state's end.
  bowline::lua::State state;
  lua_State* L = state.get();
  // require looks in package.preload first, so a level file that requires the location screen gets
  // this small function and the real screen script is not run.
  if (luaL_dostring(L, "package.preload['scripts.screen_location'] = function() g_common_location_interface = {} end") !=
      LUA_OK) {
    error = lua_tostring(L, -1);
    return std::nullopt;
  }
  // The leading "@" is Lua's mark for a chunk name that is a file, so messages read "path:line:"
  // with the path below the game root.
  if (auto r = state.load_file(kGameRoot + "/" + path, "@" + path); !r) {
    error = r.message;
    return std::nullopt;
  }
  // One result is asked for, so a file that returns nothing still leaves a nil on the stack for
  // the test below.
  if (auto r = state.pcall(0, 1); !r) {
    error = r.message;
    return std::nullopt;
  }
  // Pushed above the file's return value, so index -1 below means the global when one is named and
  // the returned value otherwise.
  if (!global.empty()) lua_getglobal(L, global.c_str());
  if (!lua_istable(L, -1)) {
    error = path + " yields no table";
    return std::nullopt;
  }
  return copy_value(L, -1);
}

const Value& rules() {
  // Loaded on first use and kept for the whole run, because lookups such as kind_of() come here
  // again for each record. Pointers into the rules therefore stay valid across tests.
  static const Value loaded = [] {
    std::string error;
    auto v = run_file("tools/later_set_rules.lua", "", error);
    // The failure is charged to whichever test asks first. Later tests get the empty Value kept
    // below and fail on the entries they miss.
    if (!v) ADD_FAILURE() << error;
    return v.value_or(Value{});
  }();
  return loaded;
}

// ---------------------------------------------------------------------------------------------------
// A level table as plain records.

struct Xy {
  // A coordinate that was not read compares false with everything, so a record without a position
  // cannot pass a placement check.
  double x = NAN, y = NAN;
};
Xy xy(const Value& v) { return {v.at(1).num(), v.at(2).num()}; }
// Straight-line distance, so a tolerance compared with it is a circle around the point, not a box.
double dist(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Both ends are included: a layer of 31 lies within {4, 31}, a layer of 32 does not. NAN on either
// side gives false.
bool within(double v, std::pair<double, double> r) { return v >= r.first - kEps && v <= r.second + kEps; }
std::string at(Xy p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The few fields the checks use most, taken out of the table; everything else is read through raw.
struct Record {
  std::string id;
  Xy pos;
  int layer = 0;
  // Leads into the table of the Level that holds this record, and is valid while that table lives.
  const Value* raw = nullptr;
};

// Owns the copied table and the records that point into it. Moving a Level keeps those pointers
// good, because a moved std::map hands over its nodes; a copy's records would still point into the
// original's table.
struct Level {
  int file = 0;
  Value table;
  std::vector<Record> entities, hangers, bows, hints;

  // Keeps the order of the file, which the backdrop check relies on to pair the records of one id
  // with the tiles. The pointers lead into entities, so the list must not grow while they are in
  // use.
  std::vector<const Record*> with_id(const std::string& id) const {
    std::vector<const Record*> out;
    for (const auto& e : entities) {
      if (e.id == id) out.push_back(&e);
    }
    return out;
  }
  // Every record of `id`, the hanger, bow and hint lists under their ids.
  std::vector<const Record*> records(const std::string& id) const {
    // These two names select a whole list, whatever id its records carry; for other names the
    // graphics entities are searched.
    const std::vector<Record>* list = id == "HangerPoint" ? &hangers : id == "BowPoint" ? &bows : nullptr;
    if (list == nullptr) return with_id(id);
    std::vector<const Record*> out;
    for (const auto& r : *list) out.push_back(&r);
    return out;
  }
};

// Gives nullopt with the reason in error when the file does not load, fails while running or
// yields no table.
std::optional<Level> load_level(int file, std::string& error) {
  auto table = run_file("levels/" + level_name(file) + ".lua", level_name(file), error);
  if (!table) return std::nullopt;
  Level level;
  level.file = file;
  // The table has to be in its final place before the records are read, since they keep pointers
  // into it.
  level.table = std::move(*table);
  auto read = [&](const char* key, std::vector<Record>& into) {
    for (const Value* r : level.table[key].items()) {
      // A missing layer becomes -1 and a missing position NAN, so an incomplete record is still
      // listed and fails the checks on it instead of dropping out of them.
      into.push_back({(*r)["id"].str(), xy((*r)["position"]), static_cast<int>((*r)["layer"].num(-1)), r});
    }
  };
  read("graphics_entities", level.entities);
  read("hanger_points", level.hangers);
  read("shooting_points", level.bows);
  read("hint_points", level.hints);
  return level;
}

// ---------------------------------------------------------------------------------------------------
// Reading the rules

std::vector<int> later_files_present() {
  std::vector<int> out;
  // Gaps are allowed: a number without a file is passed over and gets no tests.
  for (int n = 54; n <= 93; ++n) {
    if (file_exists(n)) out.push_back(n);
  }
  return out;
}

// The kind of object `id` belongs to, or nullptr.
const Value* kind_of(const std::string& id) {
  // The first kind that lists the id wins, so an id is meant to stand in one kind.
  for (const Value* k : rules()["kinds"].items()) {
    for (const auto& i : (*k)["ids"].strings()) {
      if (i == id) return k;
    }
  }
  return nullptr;
}

// An unknown kind name gives an empty set, not an error, so a misspelt name makes the check that
// uses it match nothing.
std::set<std::string> kind_ids(const std::string& name) {
  for (const Value* k : rules()["kinds"].items()) {
    if ((*k)["name"].str() == name) {
      auto ids = (*k)["ids"].strings();
      return {ids.begin(), ids.end()};
    }
  }
  return {};
}

bool is_cloud(const std::string& id) { return kind_ids("clouds").count(id) != 0; }

// Gives nullptr for a file in no backdrop's list; otherwise the pointer leads into the rules,
// which stay loaded.
const Value* backdrop_of(int file) {
  for (const Value* b : rules()["backdrops"].items()) {
    for (const Value* f : (*b)["files"].items()) {
      if (static_cast<int>(f->num()) == file) return b;
    }
  }
  return nullptr;
}

// The layers of a departure or of a whole kind, as {layer: count}; count -1 for "every record".
std::map<int, int> layer_counts(const Value& v) {
  std::map<int, int> out;
  if (v.type == Value::Type::Number) {
    // A plain number 12 becomes {12: -1}: all records on layer 12, however many there are.
    out[static_cast<int>(v.number)] = -1;
  } else {
    // A table such as {[12] = 3, [14] = 1} keeps its counts as {12: 3, 14: 1}. A nil has no
    // numbered part and gives an empty map.
    for (const auto& [layer, count] : v.numbered) out[static_cast<int>(layer)] = static_cast<int>(count.num());
  }
  return out;
}

// The parameter is a file number. SetUp puts the file's rules entry and its loaded table in place,
// and each test then holds one group of rules against them.
class LaterLevelTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    entry_ = &rules()["files"].at(GetParam());
    // A fatal failure in SetUp keeps the test body from running, so the tests may use entry_ and
    // level_ without checking them.
    ASSERT_FALSE(entry_->is_nil()) << "no entry for " << level_name(GetParam());
    std::string error;
    auto loaded = load_level(GetParam(), error);
    ASSERT_TRUE(loaded) << error;
    level_ = std::move(*loaded);
  }
  int file() const { return GetParam(); }
  std::string kind() const { return (*entry_)["kind"].str(); }
  const Value& entry() const { return *entry_; }
  const Value& catalogue() const { return (*entry_)["catalogue"]; }
  // Loads the file anew at each call and reports a failure itself; callers still have to stop on
  // an empty result before they read it.
  std::optional<Level> earlier(int file) {
    std::string error;
    auto l = load_level(file, error);
    EXPECT_TRUE(l) << error;
    return l;
  }

  // Not owned: it leads into the rules, which stay in memory for the whole run.
  const Value* entry_ = nullptr;
  Level level_;
};

// ---------------------------------------------------------------------------------------------------
// Arrows, hangers, the bow and hints

TEST_P(LaterLevelTest, ArrowsHangersBowAndHintsFollowTheKindOfLevel) {
  const Value& arrows = level_.table["num_of_arrows"];
  // An absent count becomes -1 rather than 0, so a bonus level without its arrow table does not
  // pass as one that deals none.
  const int easy = static_cast<int>(arrows["easy"].num(-1)), normal = static_cast<int>(arrows["normal"].num(-1)),
            hard = static_cast<int>(arrows["hard"].num(-1));
  const bool bonus = kind() == "cloud_bonus" || kind() == "wide_bonus";
  if (bonus) {
    EXPECT_EQ(easy, 0);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(hard, 0);
  } else {
    EXPECT_TRUE(within(easy, rules()["arrows"]["easy"].range())) << easy;
    EXPECT_TRUE(within(normal, rules()["arrows"]["normal"].range())) << normal;
    EXPECT_TRUE(within(hard, rules()["arrows"]["hard"].range())) << hard;
    // Easy may tie with normal but hard must be lower: 5, 5, 4 keeps this order and 5, 4, 4 does
    // not.
    EXPECT_GE(easy, normal);
    EXPECT_GT(normal, hard);
    bool may_equal = false;
    for (const Value* f : rules()["arrows"]["easy_equals_normal"].items()) may_equal = may_equal || f->num() == file();
    // Checked in both directions: a file that is not listed must have two different counts, and a
    // listed one must really have equal ones.
    EXPECT_EQ(easy == normal, may_equal) << "easy equals normal only where the rules list it";
  }
  // The row is optional. Where it exists it pins the exact numbers that the ranges above leave
  // open.
  if (!catalogue().is_nil()) {
    const auto row = catalogue()["arrows"].items();
    // Stops here on a wrong length, because the next checks index the row at 0, 1 and 2.
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(easy, row[0]->num());
    EXPECT_EQ(normal, row[1]->num());
    EXPECT_EQ(hard, row[2]->num());
  }

  // Hangers: how many by kind, their layers, and the fields every one carries.
  const size_t hangers = level_.hangers.size();
  if (kind() == "cloud_bonus") {
    EXPECT_EQ(hangers, 0u);
  }
  if (kind() == "wide_bonus") {
    // Fatal, since the layer is then read from the first hanger.
    ASSERT_EQ(hangers, 1u);
    EXPECT_EQ(level_.hangers[0].layer, rules()["wide_hanger_layer"].num());
  }
  if (!bonus) {
    EXPECT_TRUE(hangers >= 1 && hangers <= 6) << hangers;
  }
  for (size_t i = 0; i < hangers; ++i) {
    const Record& h = level_.hangers[i];
    EXPECT_TRUE(within(h.layer, rules()["hanger_layers"].range())) << h.layer;
    if (i > 0) {
      EXPECT_GT(h.layer, level_.hangers[i - 1].layer) << "hanger layers distinct and ascending";
    }
    for (const auto& [key, value] : rules()["hanger"].fields) {
      // Members that do not belong to the value's type keep their defaults on both sides and so
      // agree. With 1.0 in the rule and 1 in the file the numbers are equal, but the integer flags
      // differ and the check fails.
      const Value& got = (*h.raw)[key];
      EXPECT_EQ(got.type, value.type) << key;
      EXPECT_EQ(got.text, value.text) << key;
      EXPECT_EQ(got.number, value.number) << key;
      EXPECT_EQ(got.integer, value.integer) << key << " written as a whole number or a real, as the rule has it";
    }
  }
  if (!catalogue().is_nil()) {
    std::vector<int> want, got;
    for (const Value* l : catalogue()["hanger_layers"].items()) want.push_back(static_cast<int>(l->num()));
    for (const auto& h : level_.hangers) got.push_back(h.layer);
    // Compared as sequences: the row gives the layers in the order in which the file writes its
    // hangers.
    EXPECT_EQ(got, want);
  }

  // Both the rotation and the height below are read from the first bow, so a level without one
  // must stop here.
  ASSERT_EQ(level_.bows.size(), 1u);
  EXPECT_EQ((*level_.bows[0].raw)["rotation"].num(), rules()["bow_rotation"].num());
  EXPECT_TRUE(within(level_.bows[0].pos.y, rules()["bow_y"].range())) << at(level_.bows[0].pos);

  // A file that the hints table does not mention is expected to have none.
  EXPECT_EQ(level_.hints.size(), rules()["hints"].at(file()).num(0));
  if (!catalogue().is_nil()) {
    EXPECT_EQ(level_.hints.size(), catalogue()["hints"].num());
  }
}

TEST_P(LaterLevelTest, ObjectsInPlayAreThoseOfTheRow) {
  if (catalogue().is_nil()) GTEST_SKIP() << "no catalogue row in the rules data";
  std::map<std::string, int> in_play;
  for (const auto& e : level_.entities) {
    const Value* k = kind_of(e.id);
    // An id without a kind gets an empty name, which matches none of the kinds below and so is not
    // counted.
    const std::string name = k ? (*k)["name"].str() : "";
    if (name == "arrow_ghosts" || name == "points" || name == "teleport" || name == "vultures" || name == "cows" ||
        name == "barrels" || name == "crates" || name == "mill_fan") {
      ++in_play[e.id];
    }
  }
  std::map<std::string, int> want;
  for (const auto& [id, count] : catalogue()["objects"].fields) want[id] = static_cast<int>(count.num());
  // Whole maps are compared: an object the row does not name fails just as a missing one does. An
  // id with no record has no entry in in_play, so a row lists an id only when it is placed at
  // least once.
  EXPECT_EQ(in_play, want);
}

// ---------------------------------------------------------------------------------------------------
// Record form: classes, constant values, speeds, the grid

TEST_P(LaterLevelTest, RecordsCarryTheirClassAndTheConstantValues) {
  const Value& speeds = rules()["speeds"];
  std::vector<double> fan_speeds;
  std::map<std::string, int> turned;
  for (const auto& e : level_.entities) {
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    const Value& r = *e.raw;
    // Two items per id: the flash_type first, then whether the record is an image or an animation.
    const Value& cls = rules()["classes"][e.id];
    ASSERT_FALSE(cls.is_nil()) << "an id the set does not place";
    EXPECT_EQ(r["flash_type"].num(), cls.at(1).num());
    const std::string kind = cls.at(2).str();
    EXPECT_EQ(r["kind"].str(), kind);
    if (kind == "image") {
      // The picture's name follows from the id, so a record with the id Sun must name Sun_spr and
      // carry no animation.
      EXPECT_EQ(r["sprite"].str(), e.id + "_spr");
      EXPECT_FALSE(r.has("animation"));
    } else {
      EXPECT_EQ(r["animation"].str(), e.id + "_ani");
      EXPECT_FALSE(r.has("sprite"));
    }
    EXPECT_EQ(r["scale"].num(), 1.0);
    EXPECT_EQ(xy(r["hotspot"]).x, 0.0);
    EXPECT_EQ(xy(r["hotspot"]).y, 0.0);
    // Arrow ghosts may stand at an angle freely, so they are kept out of the tally of turned
    // records; the limit of 180 degrees either way still applies to them.
    const bool ghost = rules()["arrow_ghosts"].has(e.id);
    // A record without a rotation is NAN here, which differs from 0, so it is counted as turned
    // and also fails the range check below.
    if (!ghost && r["rotation"].num() != 0.0) ++turned[e.id];
    EXPECT_TRUE(within(r["rotation"].num(), {-180, 180}));

    const Value& speed = speeds[e.id];
    // Must agree both ways: an id in the speed table needs a speed, and one that is not in it must
    // have none.
    EXPECT_EQ(r.has("speed"), !speed.is_nil());
    EXPECT_EQ(r.has("charge"), ghost);
    if (ghost) {
      EXPECT_EQ(r["charge"].num(), rules()["charge"].num());
    }
    if (speed.has("values")) {
      bool listed = false;
      // The listed speeds are exact and their sign matters, unlike the size range below.
      for (const Value* v : speed["values"].items()) listed = listed || v->num() == r["speed"].num();
      EXPECT_TRUE(listed) << "speed " << r["speed"].num();
    }
    if (speed.has("size")) {
      // The range limits the magnitude alone, so either direction of turning passes; the signed
      // speeds are kept for the comparison of two fans after the loop.
      EXPECT_TRUE(within(std::fabs(r["speed"].num()), speed["size"].range())) << r["speed"].num();
      fan_speeds.push_back(r["speed"].num());
    }
  }
  std::map<std::string, int> may_turn;
  for (const auto& [id, count] : entry()["turned"].fields) may_turn[id] = static_cast<int>(count.num());
  // Equality of the maps means that a turned record nobody listed fails, and so does a listed one
  // that stands straight.
  EXPECT_EQ(turned, may_turn) << "records other than arrow ghosts that are turned";
  if (fan_speeds.size() == 2) {
    // A product below zero means opposite signs: 2 and -3 give -6. With one fan, or more than two,
    // nothing is compared.
    EXPECT_LT(fan_speeds[0] * fan_speeds[1], 0) << "two fans turn opposite ways";
  }
}

TEST_P(LaterLevelTest, PositionsAndAnglesLieOnTheGrid) {
  std::vector<double> allowed;
  for (const Value* v : entry()["off_grid"].items()) allowed.push_back(v->num());
  const double grid = rules()["grid"].num();
  auto check = [&](double v, const std::string& what) {
    // Division leaves a small remainder even for values on the grid, so the distance to the
    // nearest whole step is measured. Were the grid 0.5, then 12.5 would make 25 steps and pass,
    // while 12.3 would make 24.6 and have to be listed.
    const double steps = v / grid;
    if (std::fabs(steps - std::round(steps)) < 1e-6) return;
    const bool listed = std::any_of(allowed.begin(), allowed.end(), [&](double a) { return std::fabs(a - v) < kEps; });
    EXPECT_TRUE(listed) << what << " " << v << " lies off the grid";
  };
  for (const auto* list : {&level_.entities, &level_.hangers, &level_.bows, &level_.hints}) {
    for (const auto& r : *list) {
      check(r.pos.x, r.id + " x");
      check(r.pos.y, r.id + " y");
      // Not every list's records need a rotation; without this test an absent one would reach the
      // check as NAN and fail.
      if ((*r.raw).has("rotation")) check((*r.raw)["rotation"].num(), r.id + " rotation");
    }
  }
  for (double a : allowed) {
    bool used = false;
    // The allowances are checked in reverse too, so one left behind after a record has moved is
    // noticed. Positions of graphics entities are what counts as use.
    for (const auto& e : level_.entities) used = used || std::fabs(e.pos.x - a) < kEps || std::fabs(e.pos.y - a) < kEps;
    EXPECT_TRUE(used) << a << " is listed off the grid but no record has it";
  }
}

// ---------------------------------------------------------------------------------------------------
// Layers

TEST_P(LaterLevelTest, EveryRecordTakesTheLayerOfItsKindOrItsListedDeparture) {
  const Value& departures = entry()["layers"];
  // Layers found, grouped the way the departure names them (by id or by kind).
  std::map<std::string, std::map<int, int>> found;
  std::map<std::string, std::map<int, int>> wanted;
  for (const auto& e : level_.entities) {
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    const Value* k = kind_of(e.id);
    ASSERT_NE(k, nullptr);
    const std::string name = (*k)["name"].str();
    // These two kinds have no layer of their own in this loop; the file's lists for them are
    // compared further down.
    if (name == "bases" || name == "bricks") continue;
    // A departure for the single id goes before one for its whole kind, so a kind can be moved as
    // a group while one of its members is treated apart.
    std::string key = departures.has(e.id) ? e.id : departures.has(name) ? name : "";
    if (key.empty()) {
      EXPECT_EQ(e.layer, (*k)["layer"].num()) << "the layer of its kind";
      continue;
    }
    // Grouped under the key the departure uses: with a departure for a kind, all ids of that kind
    // that have none of their own add to one count.
    ++found[key][e.layer];
    wanted[key] = layer_counts(departures[key]);
  }
  for (const auto& [key, want] : wanted) {
    SCOPED_TRACE(key);
    for (const auto& [layer, count] : found[key]) {
      ASSERT_TRUE(want.count(layer)) << "layer " << layer << " is not listed for " << key;
      // A count of -1 stands for any number. With {12: 3}, three records on layer 12 pass and a
      // fourth fails, as does one on a layer that is not listed.
      if (want.at(layer) >= 0) {
        EXPECT_EQ(count, want.at(layer)) << "records of " << key << " at " << layer;
      }
    }
  }
  for (const auto& [key, value] : departures.fields) {
    // Keeps the departures from going stale. Bases and bricks were skipped above and never enter
    // found, so their layers cannot be given among the departures.
    EXPECT_TRUE(found.count(key)) << "a departure for " << key << ", which the level does not place";
  }

  // Bases and bricks: the file's own list.
  std::map<int, int> bases;
  for (const Record* b : level_.with_id("HangpostGround")) ++bases[b->layer];
  // Counts are part of the comparison, so the entry is a table of layer and count; a plain number
  // would become -1 here and match no real count. A file without bases needs no entry.
  EXPECT_EQ(bases, layer_counts(entry()["bases"]));
  std::set<int> brick_layers, listed;
  for (const auto& id : kind_ids("bricks")) {
    for (const Record* b : level_.with_id(id)) {
      brick_layers.insert(b->layer);
      EXPECT_TRUE(within(b->layer, {4, 31})) << id;
    }
  }
  for (const Value* l : entry()["bricks"].items()) listed.insert(static_cast<int>(l->num()));
  // Only which layers occur is compared for bricks, not how many stand on each.
  EXPECT_EQ(brick_layers, listed);

  // Records on equal layers count as in order. The comparison below works both ways, so a file
  // marked as ordered must be so, and an unmarked one must not be.
  const bool sorted = std::is_sorted(level_.entities.begin(), level_.entities.end(),
                                     [](const Record& a, const Record& b) { return a.layer < b.layer; });
  EXPECT_EQ(sorted, entry()["in_layer_order"].truthy()) << "records are written out of layer order but where listed";
}

// ---------------------------------------------------------------------------------------------------
// Backdrop, Sun, scenery

TEST_P(LaterLevelTest, BackdropIsTheFilesCombination) {
  const Value* b = backdrop_of(file());
  ASSERT_NE(b, nullptr) << "no backdrop lists this file";
  // One picture wide unless the backdrop says otherwise; with 3 tiles the x positions come from
  // tile_xs instead of the single backdrop_x.
  const int tiles = static_cast<int>((*b)["tiles"].num(1));
  std::vector<double> xs = {rules()["backdrop_x"].num()};
  if (tiles == 3) {
    xs.clear();
    for (const Value* x : rules()["tile_xs"].items()) xs.push_back(x->num());
  }
  const std::string sky = (*b)["sky"].str();
  // The sky first, the strips right after it.
  ASSERT_GE(level_.entities.size(), static_cast<size_t>(tiles));
  for (int i = 0; i < tiles; ++i) {
    EXPECT_EQ(level_.entities[i].id, sky) << "record " << i + 1;
    EXPECT_EQ(level_.entities[i].pos.x, xs[i]);
    EXPECT_EQ(level_.entities[i].pos.y, 0.0);
  }
  const std::set<std::string> skies = kind_ids("sky");
  std::set<std::string> strips = kind_ids("strip");
  // These two ids count as strips here in addition to those of the strip kind, so they too must
  // stand at the head of the list.
  for (const auto& id : {"Back2", "LongBack"}) strips.insert(id);
  std::vector<std::string> strips_found;
  size_t i = tiles;
  // Takes the unbroken run of strips after the sky. The first other id ends it, and the next loop
  // then allows no more strips or skies.
  for (; i < level_.entities.size() && strips.count(level_.entities[i].id); ++i) {
    strips_found.push_back(level_.entities[i].id);
  }
  for (; i < level_.entities.size(); ++i) {
    EXPECT_FALSE(strips.count(level_.entities[i].id) || skies.count(level_.entities[i].id))
        << level_.entities[i].id << " stands away from the sky at the head of the list";
  }
  std::vector<std::string> strips_wanted;
  for (const Value* s : (*b)["strips"].items()) {
    const std::string id = s->at(1).str();
    const auto records = level_.with_id(id);
    EXPECT_EQ(records.size(), static_cast<size_t>(tiles)) << id;
    for (size_t t = 0; t < records.size() && t < xs.size(); ++t) {
      // Wanted is built strip by strip, so with three tiles and strips A and B the file must write
      // A A A B B B.
      strips_wanted.push_back(id);
      EXPECT_EQ(records[t]->pos.x, xs[t]) << id;
      const double y = records[t]->pos.y;
      // The file's own height for this tile is used if there is one, otherwise the second item of
      // the backdrop's strip. Lua counts tiles from 1, hence the shift by one.
      const double want = entry()["strip_ys"][id].at(static_cast<long long>(t) + 1).num(s->at(2).num());
      EXPECT_NEAR(y, want, kEps) << id;
    }
  }
  // Covers order as well as presence: an extra strip, or two strips in exchanged places, fails
  // here.
  EXPECT_EQ(strips_found, strips_wanted);

  const auto grounds = level_.with_id("Ground");
  EXPECT_EQ(grounds.size(), (*b)["ground"].truthy() ? static_cast<size_t>(tiles) : 0u);
  const double ground_y = entry()["ground_y"].num(rules()["ground_y"].num());
  for (size_t t = 0; t < grounds.size(); ++t) {
    // If there are more grounds than tiles, the index stays on the last x instead of running past
    // the vector; the wrong number has already been reported by the size check.
    EXPECT_EQ(grounds[t]->pos.x, xs[std::min(t, xs.size() - 1)]);
    EXPECT_DOUBLE_EQ(grounds[t]->pos.y, ground_y);
  }
}


TEST_P(LaterLevelTest, SunStandsAlongTheTopUnderABackgroundSky) {
  const auto suns = level_.with_id("Sun");
  ASSERT_LE(suns.size(), 1u);
  // A cloud bonus level is without a Sun unless its entry says "own"; the other two kinds have no
  // exception.
  const bool sunless_kind =
      kind() == "wide_bonus" || kind() == "night_sky" || (kind() == "cloud_bonus" && entry()["sun"].str() != "own");
  if (sunless_kind) {
    EXPECT_TRUE(suns.empty());
  }
  if (!suns.empty()) {
    EXPECT_EQ(level_.entities[0].id, "Background");
    const Xy p = suns[0]->pos;
    EXPECT_TRUE(within(p.y, rules()["sun"]["y"].range())) << at(p);
    bool placed = false;
    // The allowed places are separate ranges, and lying in one of them is enough.
    for (const Value* r : rules()["sun"]["xs"].items()) placed = placed || within(p.x, r->range());
    EXPECT_TRUE(placed) << at(p) << " is in none of the corner, middle and right places";
  }
  const Value& clouds = entry()["clouds"];
  const std::string sun = entry()["sun"].str();
  // The comparison with an earlier file makes sense only where the clouds are taken from one. If
  // the clouds entry is a text, has() is false and the test ends here.
  if (!clouds.has("from")) return;
  auto source = earlier(static_cast<int>(clouds["from"].num()));
  ASSERT_TRUE(source);
  const auto theirs = source->with_id("Sun");
  if (sun == "none") {
    // "none" speaks about both files: the source must be without a Sun as well.
    EXPECT_TRUE(suns.empty());
    EXPECT_TRUE(theirs.empty());
  } else if (sun == "as there") {
    ASSERT_EQ(suns.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_LE(dist(suns[0]->pos, theirs[0]->pos), rules()["sun"]["within"].num() + kEps)
        << at(suns[0]->pos) << " against " << at(theirs[0]->pos);
  } else if (sun == "moved") {
    ASSERT_EQ(suns.size(), 1u);
    if (!theirs.empty()) {
      // The same distance that "as there" allows as a maximum must be exceeded here, so one
      // position cannot satisfy both words. If the source has no Sun there is nothing to measure
      // against.
      EXPECT_GT(dist(suns[0]->pos, theirs[0]->pos), rules()["sun"]["within"].num());
    }
  }
}

TEST_P(LaterLevelTest, CloudsAreTheKindsCountAndTheTakenPlacement) {
  std::vector<const Record*> clouds;
  for (const auto& e : level_.entities) {
    if (is_cloud(e.id)) clouds.push_back(&e);
  }
  const Value& count = rules()["clouds"][kind()]["count"];
  // The entry is either a text or a table. For a table str() is empty, so the count and the band
  // apply; the word "left" switches both off.
  const bool left_open = entry()["clouds"].str() == "left";
  if (!left_open) {
    EXPECT_TRUE(within(static_cast<double>(clouds.size()), count.range())) << clouds.size();
  }
  if (kind() == "cloud_bonus") {
    std::set<std::string> ids;
    for (const Record* c : clouds) ids.insert(c->id);
    // A set drops repeats, so ten different ids are needed: a repeated cloud cannot make up for a
    // missing one.
    EXPECT_EQ(ids.size(), 10u) << "Cloud0 to Cloud9 once each";
  }
  if (kind() == "night_sky") {
    const auto band = rules()["clouds"]["night_sky"]["y"].range();
    const auto low = std::count_if(clouds.begin(), clouds.end(), [&](const Record* c) { return within(c->pos.y, band); });
    EXPECT_GE(low, 4) << "four or five clouds low along the bottom edge";
  }

  const Value& from = entry()["clouds"];
  // Each of this level's clouds can be claimed once, so two source clouds with the same id need
  // two counterparts here.
  std::set<const Record*> matched;
  std::vector<std::string> unmatched;
  if (from.has("from")) {
    SCOPED_TRACE("the clouds of " + level_name(static_cast<int>(from["from"].num())));
    auto source = earlier(static_cast<int>(from["from"].num()));
    ASSERT_TRUE(source);
    // The sky leads the later files; an earlier file may write another record first (Level42 its Sun).
    const std::set<std::string> skies = kind_ids("sky");
    std::string their_sky;
    for (const auto& e : source->entities) {
      if (their_sky.empty() && skies.count(e.id)) their_sky = e.id;
    }
    EXPECT_EQ(level_.entities[0].id, their_sky) << "the sky of the level the clouds come from";
    std::set<std::string> taken, excepted;
    for (const auto& id : from["ids"].strings()) taken.insert(id);
    for (const auto& id : from["except"].strings()) excepted.insert(id);
    for (const auto& e : source->entities) {
      // An empty list of ids means that all of the source's clouds are taken, apart from the
      // excepted ones.
      if (!is_cloud(e.id) || excepted.count(e.id) || (!taken.empty() && !taken.count(e.id))) continue;
      // A tolerance for this id goes first, then the common one, then 0, which leaves just the
      // rounding slack.
      const double tolerance = from["near"][e.id].num(from["within"].num(0)) + kEps;
      const Record* best = nullptr;
      for (const Record* c : clouds) {
        // There is no early exit, so among several free candidates in reach the last one written
        // is taken, not the nearest.
        if (c->id == e.id && !matched.count(c) && dist(c->pos, e.pos) <= tolerance) best = c;
      }
      EXPECT_NE(best, nullptr) << e.id << " at " << at(e.pos);
      if (best) matched.insert(best);
    }
    for (const auto& id : excepted) {
      for (const Record* c : clouds) {
        if (c->id != id) continue;
        // An excepted cloud must really have been moved: standing on the spot of one with its id
        // in the source fails.
        for (const Record* theirs : source->with_id(id)) EXPECT_GT(dist(c->pos, theirs->pos), kEps) << id << " stands elsewhere";
      }
    }
  }
  std::multiset<std::string> own_wanted, own_found;
  for (const auto& id : from["own"].strings()) own_wanted.insert(id);
  // Excepted ids are expected again among the unmatched clouds, because the level places them
  // somewhere of its own. A multiset is used since an id may occur more than once.
  for (const auto& id : from["except"].strings()) own_wanted.insert(id);
  const Value& band = rules()["clouds"]["ordinary"];
  // The band holds for every cloud of an ordinary level, those taken from an earlier file too: the
  // earlier file keeps the placements it lends within it.
  for (const Record* c : clouds) {
    if (kind() == "ordinary" && !left_open) {
      EXPECT_TRUE(within(c->pos.x, band["x"].range()) && within(c->pos.y, band["y"].range()))
          << c->id << " at " << at(c->pos) << " lies outside the band of the sky";
    }
    // Whatever no source cloud claimed is the level's own. A taken cloud that has drifted beyond
    // its tolerance therefore shows up here too, as a surplus.
    if (!matched.count(c)) own_found.insert(c->id);
  }
  if (from.has("from")) {
    EXPECT_EQ(own_found, own_wanted) << "the clouds of its own";
  }
}

TEST_P(LaterLevelTest, RecordsKeptFromEarlierFilesStandWhereTheyDo) {
  for (const Value* keep : entry()["keeps"].items()) {
    const int from = static_cast<int>((*keep)["from"].num());
    SCOPED_TRACE("kept from " + level_name(from));
    auto source = earlier(from);
    ASSERT_TRUE(source);
    const double tolerance = (*keep)["within"].num() + kEps;
    int total = 0, found = 0;
    for (const auto& id : (*keep)["ids"].strings()) {
      for (const Record* theirs : source->records(id)) {
        ++total;
        bool here = false;
        // No pairing is done here: one record of this level may answer for several of the earlier
        // file if it is near enough to each.
        for (const Record* ours : level_.records(id)) here = here || dist(ours->pos, theirs->pos) <= tolerance;
        found += here ? 1 : 0;
        // Without a count each of the earlier records must be found; with one, it is enough that
        // this many are.
        if (!(*keep).has("count")) {
          EXPECT_TRUE(here) << id << " at " << at(theirs->pos);
        }
      }
    }
    // Guards against an empty pass: if the earlier file has none of the named ids, the loops above
    // check nothing.
    EXPECT_GT(total, 0);
    if ((*keep).has("count")) {
      EXPECT_GE(found, (*keep)["count"].num());
    }
  }
}

TEST_P(LaterLevelTest, SceneryStandsAtTheHeightOfItsId) {
  int trees = 0;
  for (const auto& e : level_.entities) {
    const Value& height = rules()["heights"][e.id];
    if (!height.is_nil()) {
      EXPECT_TRUE(within(e.pos.y, height.range())) << e.id << " at " << at(e.pos);
    }
    // rfind with position 0 can match only at the start, which makes it a test for the prefix.
    if (e.id.rfind("tree_", 0) == 0) ++trees;
  }
  EXPECT_LE(trees, rules()["trees_per_level"].num());
  if (!level_.with_id("BgStones").empty()) {
    // Reads the id of the backdrop's first strip. A file without a backdrop gives an empty text
    // and fails the comparison.
    EXPECT_EQ(backdrop_of(file()) ? (*backdrop_of(file()))["strips"].at(1).at(1).str() : "", "Back4")
        << "background stones only in front of a Back4 strip";
  }
  if (trees > 0 || !level_.with_id("Herb").empty()) {
    EXPECT_FALSE(level_.with_id("Ground").empty());
  }

  for (const Record* fan : level_.with_id("MillFan")) {
    bool on_mill = false;
    for (const Record* mill : level_.with_id("Mill")) {
      on_mill = on_mill || (within(fan->pos.x - mill->pos.x, rules()["mill_fan"]["dx"].range()) &&
                            within(fan->pos.y - mill->pos.y, rules()["mill_fan"]["dy"].range()));
    }
    EXPECT_TRUE(on_mill) << "MillFan at " << at(fan->pos);
  }
  // The loop above ties each fan to a mill; the equal counts also rule out a mill that has no fan.
  EXPECT_EQ(level_.with_id("MillFan").size(), level_.with_id("Mill").size());
}

// Vultures perch on a beam or a stone; crates stand in columns.
TEST_P(LaterLevelTest, ObjectsRestOnWhatCarriesThem) {
  std::set<std::string> perches = kind_ids("stones");
  perches.insert("HangpostStick");
  for (const auto& id : kind_ids("vultures")) {
    for (const Record* v : level_.with_id(id)) {
      bool perched = false;
      for (const auto& e : level_.entities) {
        // Two conditions on the same record: its y minus the vulture's lies in the perch range,
        // and it is less than 90 away sideways, to either side.
        perched = perched || (perches.count(e.id) && within(e.pos.y - v->pos.y, rules()["perch"].range()) &&
                              std::fabs(e.pos.x - v->pos.x) < 90);
      }
      EXPECT_TRUE(perched) << id << " at " << at(v->pos);
    }
  }
  std::map<double, std::vector<double>> columns;
  // Keyed by the exact x, so crates that differ in x even slightly form columns of their own and
  // are not measured against each other.
  for (const Record* box : level_.with_id("Box")) columns[box->pos.x].push_back(box->pos.y);
  for (auto& [x, ys] : columns) {
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i) {
      // Barrels stacked in the column between two crates carry the upper one.
      bool barrels_between = false;
      for (const Record* barrel : level_.with_id("TNTBarrel")) {
        // The barrel must lie strictly between the two crates in height and less than 25 from the
        // column sideways; the gap between the crates is then not held to the usual pitch.
        barrels_between = barrels_between || (std::fabs(barrel->pos.x - x) < 25 && barrel->pos.y > ys[i - 1] &&
                                              barrel->pos.y < ys[i]);
      }
      EXPECT_TRUE(barrels_between || within(ys[i] - ys[i - 1], rules()["crate_pitch"].range()))
          << "crates at x " << x;
    }
    // After sorting, the last y is the foot of the column. Columns that end above 400 are not held
    // to the ground's height.
    if (ys.back() >= 400) {
      EXPECT_TRUE(within(ys.back(), rules()["crate_on_ground"].range())) << "crate at x " << x;
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Gallows and hangers

struct Beam {
  const Record* beam;
  std::string reach;      // "right", "left" or "" where no post carries it
  bool crossing = false;  // it crosses its post lower down a piece rather than at the piece's top
};

// Measured as piece minus from, so the order of the arguments matters: with dx {10, 12}, a piece
// at 111 fits one at 100, but exchanged the offset is -11 and fails.
bool at_offset(const Record& piece, const Record& from, const Value& offsets) {
  return within(piece.pos.x - from.pos.x, offsets["dx"].range()) && within(piece.pos.y - from.pos.y, offsets["dy"].range());
}

TEST_P(LaterLevelTest, GallowsPiecesJoinAtTheirOffsets) {
  const Value& hp = rules()["hangpost"];
  std::vector<Beam> beams;
  int loose = 0, level_with = 0;
  for (const Record* b : level_.with_id("HangpostStick")) {
    // The reach stays empty until a post is found. The three passes below go from the strict
    // offsets to the looser cases, and the later two leave a beam alone once it has a reach.
    Beam beam{b, ""};
    for (const char* reach : {"right", "left"}) {
      for (const Record* post : level_.with_id("HangpostColumn")) {
        // Both sides are tried and the later match stands, so a beam with fitting posts on both
        // sides is taken as reaching left.
        if (at_offset(*post, *b, hp[reach]["post"])) beam.reach = reach;
      }
    }
    // A beam fixed level with its piece's position, where the file says so.
    for (const char* reach : {"right", "left"}) {
      for (const Record* post : level_.with_id("HangpostColumn")) {
        // The test for an empty reach is inside the inner loop, so one beam adds at most one to
        // level_with however many posts fit.
        if (beam.reach.empty() && within(post->pos.x - b->pos.x, hp[reach]["post"]["dx"].range()) &&
            std::fabs(post->pos.y - b->pos.y) < kEps) {
          beam.reach = reach;
          ++level_with;
        }
      }
    }
    // A beam crossing a post lower down a piece: at the post's x offset, within the piece's length
    // below its top. It keeps its own brace and Screw at the usual offsets; it counts among the beams
    // off the table's offsets.
    for (const char* reach : {"right", "left"}) {
      for (const Record* post : level_.with_id("HangpostColumn")) {
        if (beam.reach.empty() && within(post->pos.x - b->pos.x, hp[reach]["post"]["dx"].range()) &&
            within(post->pos.y - b->pos.y, hp["crossing"]["dy"].range())) {
          beam.reach = reach;
          beam.crossing = true;
        }
      }
    }
    // A crossing beam is counted as loose although it has a reach; that reach still makes it
    // subject to the Screw and brace checks below.
    loose += beam.reach.empty() || beam.crossing ? 1 : 0;
    beams.push_back(beam);
  }
  // A file without an entry is expected to have none, so each exception has to be written down
  // with its exact number.
  EXPECT_EQ(loose, entry()["loose_beams"].num(0)) << "beams that no post carries at the offsets of a gallows";
  EXPECT_EQ(level_with, entry()["level_beams"].num(0)) << "beams level with the position of their post piece";

  int braceless = 0;
  for (const Beam& b : beams) {
    if (b.reach.empty()) continue;
    const Value& side = hp[b.reach];
    SCOPED_TRACE("the beam at " + at(b.beam->pos) + " reaching " + b.reach);
    bool screw = false, brace = false;
    for (const Record* s : level_.with_id("Screw")) screw = screw || at_offset(*s, *b.beam, side["screw"]);
    // The brace's id depends on the side, so a brace made for the other side does not count.
    for (const Record* s : level_.with_id(side["brace"]["id"].str())) brace = brace || at_offset(*s, *b.beam, side["brace"]);
    EXPECT_TRUE(screw) << "a Screw at the joint";
    // A missing brace is counted and compared with the file's allowance, whereas a missing Screw
    // fails at once.
    braceless += brace ? 0 : 1;
  }
  EXPECT_EQ(braceless, entry()["braceless"].num(0)) << "beams with a post and no brace";

  // Every ring, Screw and brace belongs to a beam.
  for (const Record* ring : level_.with_id("RopeRings")) {
    bool on_beam = false;
    for (const Beam& b : beams) {
      for (const char* reach : {"right", "left"}) {
        // With a known reach only that side's ring offsets apply; a beam that no post carries may
        // hold a ring at either side's.
        if (!b.reach.empty() && b.reach != reach) continue;
        on_beam = on_beam || at_offset(*ring, *b.beam, hp[reach]["ring"]);
      }
    }
    EXPECT_TRUE(on_beam) << "RopeRings at " << at(ring->pos);
  }
  if (entry()["turned"].is_nil()) {  // the turned posts of Level86 meet under a Screw of their own
    for (const Record* screw : level_.with_id("Screw")) {
      bool joint = false;
      for (const Beam& b : beams) joint = joint || (!b.reach.empty() && at_offset(*screw, *b.beam, hp[b.reach]["screw"]));
      EXPECT_TRUE(joint) << "Screw at " << at(screw->pos);
    }
  }
  for (const char* reach : {"right", "left"}) {
    for (const Record* brace : level_.with_id(hp[reach]["brace"]["id"].str())) {
      bool under = false;
      // The reach must agree as well as the offset, so a brace next to a beam that reaches the
      // other way is not accepted.
      for (const Beam& b : beams) under = under || (b.reach == reach && at_offset(*brace, *b.beam, hp[reach]["brace"]));
      EXPECT_TRUE(under) << brace->id << " at " << at(brace->pos);
    }
  }

  // A column copied from an earlier file keeps that file's spacing of its pieces.
  const Value& copied = entry()["column_as_in"];
  std::optional<Level> column_source;
  if (!copied.is_nil()) column_source = earlier(static_cast<int>(copied["from"].num()));
  // True when both neighbours stand where the source file has post pieces, within its tolerance;
  // their gap is then accepted even if it is not the usual pitch. Without a source it is false.
  auto kept_spacing = [&](long long x100, double upper, double lower) {
    if (!column_source) return false;
    const double x = static_cast<double>(x100) / 100.0, tolerance = copied["within"].num() + kEps;
    auto there = [&](double y) {
      for (const Record* p : column_source->with_id("HangpostColumn")) {
        if (dist(p->pos, Xy{x, y}) <= tolerance) return true;
      }
      return false;
    };
    return there(upper) && there(lower);
  };

  // Columns of post pieces, and bases under them.
  std::map<long long, std::vector<double>> columns;
  for (const Record* post : level_.with_id("HangpostColumn")) {
    // Turned posts do not stand one on another, so measuring their vertical gaps would mean
    // nothing.
    if ((*post->raw)["rotation"].num() != 0.0) continue;
    // Keyed by hundredths, so that tiny differences between decimals do not split a column:
    // 312.499999 and 312.5 both give 31250.
    columns[std::llround(post->pos.x * 100)].push_back(post->pos.y);
  }
  for (auto& [x, ys] : columns) {
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i) {
      const double gap = ys[i] - ys[i - 1];
      const bool pitch = within(gap, hp["column_pitch"].range());
      // Pieces closer than the pitch pass this way only in a file whose entry allows overlap.
      const bool overlap = entry()["overlap"].truthy() && within(gap, hp["column_overlap"].range());
      // Two gallows one above the other: a base or a beam lies between their posts.
      bool apart = gap > hp["column_pitch"].range().second;
      // A gap that is too wide is accepted only with a base or a beam between the two pieces and
      // less than 150 to the side; otherwise a piece is taken to be missing from the column.
      if (apart) {
        bool between = false;
        for (const auto& e : level_.entities) {
          between = between || ((e.id == "HangpostGround" || e.id == "HangpostStick") && e.pos.y > ys[i - 1] &&
                                e.pos.y < ys[i] && std::fabs(e.pos.x - static_cast<double>(x) / 100.0) < 150);
        }
        apart = between;
      }
      EXPECT_TRUE(pitch || overlap || apart || kept_spacing(x, ys[i - 1], ys[i]))
          << "post pieces at x " << static_cast<double>(x) / 100.0 << " lie " << gap << " apart";
    }
  }
  for (const Record* base : level_.with_id("HangpostGround")) {
    bool carries = false;
    // At least one post piece must stand at the base offset, so a base left on its own fails.
    for (const Record* post : level_.with_id("HangpostColumn")) carries = carries || at_offset(*post, *base, hp["base"]);
    EXPECT_TRUE(carries) << "HangpostGround at " << at(base->pos);
  }
}

TEST_P(LaterLevelTest, EveryHangerHangsFromItsHolder) {
  const Value& holders = rules()["holders"];
  for (const Value* f : holders["open"].items()) {
    // Files in the open list get the one check below and leave the test there; the rest of the
    // test is for hangers whose holder the rules name.
    if (f->num() != file()) continue;
    // Held by structures the holder table leaves open, or by turned posts: never by a ring.
    for (const Record& h : level_.hangers) {
      for (const Record* r : level_.with_id("RopeRings")) {
        EXPECT_FALSE(at_offset(h, *r, holders["ring"])) << "the hanger at " << at(h.pos) << " hangs from a ring";
      }
    }
    return;
  }
  // Nil when the file has no catalogue row or the row gives no ring offsets; the general ring
  // range is then the only one that applies.
  const Value& tighter = catalogue()["ring_to_hanger"];
  const std::set<std::string> stones = kind_ids("stones");
  for (const Record& h : level_.hangers) {
    SCOPED_TRACE("the hanger at " + at(h.pos));
    const Record* ring = nullptr;
    for (const Record* r : level_.with_id("RopeRings")) {
      if (at_offset(h, *r, holders["ring"])) ring = r;
    }
    if (ring) {
      if (!tighter.is_nil()) {
        EXPECT_TRUE(at_offset(h, *ring, tighter)) << "the block's own ring offsets";
      }
      // A ring settles the matter, so stones and bricks are looked at only for hangers without
      // one.
      continue;
    }
    bool held = false;
    for (const auto& e : level_.entities) {
      if (stones.count(e.id)) {
        held = held || at_offset(h, e, holders["stone"]);
        // Further stone offsets that belong to this file alone, held to exact values rather than
        // ranges.
        for (const Value* o : holders["stone"]["others"].at(file()).items()) {
          held = held || (std::fabs(h.pos.x - e.pos.x - (*o)["dx"].num()) < kEps &&
                          std::fabs(h.pos.y - e.pos.y - (*o)["dy"].num()) < kEps);
        }
      }
      // The Value{} at the end makes the whole expression a temporary copy, and binding it to a
      // const reference keeps that copy alive for the rest of the loop body. For other ids it is
      // nil and the check is skipped.
      const Value& brick = e.id == "Brick" ? holders["brick"] : e.id == "BrickNoRightNoLeft" ? holders["bar"] : Value{};
      if (!brick.is_nil()) {
        held = held || (std::fabs(h.pos.x - e.pos.x - brick["dx"].num()) < kEps &&
                        std::fabs(h.pos.y - e.pos.y - brick["dy"].num()) < kEps);
      }
    }
    EXPECT_TRUE(held) << "under no ring, stone or brick";
  }
}

// The files on disk decide which tests exist, so a new level file in the range is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Files, LaterLevelTest, ::testing::ValuesIn(later_files_present()),
                         [](const ::testing::TestParamInfo<int>& param) { return level_name(param.param); });
// With none of the files present the parameter list is empty, which GoogleTest would otherwise
// report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LaterLevelTest);

// The wide bonus levels present share one planting and hang their hanger far from the bow.
TEST(LaterWideBonusTest, WideLevelsShareThePlantingAndHangFarFromTheBow) {
  for (int file : later_files_present()) {
    if (rules()["files"].at(file)["kind"].str() != "wide_bonus") continue;
    SCOPED_TRACE(level_name(file));
    std::string error;
    auto level = load_level(file, error);
    ASSERT_TRUE(level) << error;
    // Each field maps an id to the x positions where one of its records must stand; extra records
    // of that id are not objected to.
    for (const auto& [id, xs] : rules()["wide_planting"].fields) {
      for (const Value* x : xs.items()) {
        bool planted = false;
        for (const Record* p : level->with_id(id)) planted = planted || std::fabs(p->pos.x - x->num()) < kEps;
        EXPECT_TRUE(planted) << id << " at x " << x->num();
      }
    }
    // Fatal, as is the check on the bow, because the distance is taken between the first record of
    // each list.
    ASSERT_EQ(level->hangers.size(), 1u);
    ASSERT_EQ(level->bows.size(), 1u);
    const double d = dist(level->hangers[0].pos, level->bows[0].pos);
    EXPECT_TRUE(within(d, rules()["wide_bow_distance"].range())) << d;
    // The bow stands in the tile its file's row names (tiles 960 px wide from x -260).
    const Value& tile = rules()["wide_bow_tile"].at(file);
    // Without this stop the tile's number would be NAN and could not be used as the index that
    // follows.
    ASSERT_FALSE(tile.is_nil()) << "no tile named for the bow";
    const double left = rules()["wide_tiles"].at(static_cast<long long>(tile.num())).num();
    // The left edge belongs to the tile and the right edge to the next one: with tiles 960 wide
    // from -260, x 700 lies in the second.
    EXPECT_TRUE(level->bows[0].pos.x >= left && level->bows[0].pos.x < left + rules()["wide_tile_width"].num())
        << "the bow at x " << level->bows[0].pos.x << " outside tile " << tile.num();
  }
}


// ---------------------------------------------------------------------------------------------------
// The rules data itself: the play positions it gives agree with the shared globals' order of levels.

TEST(LaterSetRulesTest, PositionsAndFileEntriesAgreeWithTheOrderOfLevels) {
  bowline::lua::State state;
  lua_State* L = state.get();
  ASSERT_EQ(luaL_dostring(L, "NUM_OF_LEVELS = 94; host = setmetatable({}, {__index = function() return function() end end})"),
            LUA_OK);
  ASSERT_TRUE(state.load_file(kGameRoot + "/scripts/globals.lua", "@scripts/globals.lua"));
  ASSERT_TRUE(state.pcall(0, 0));
  // Read from the real script, so the rules data is compared with the order the game itself uses.
  lua_getglobal(L, "order_of_levels");
  const Value order = copy_value(L, -1);
  int entries = 0;
  for (const auto& [position, file] : rules()["positions"].numbered) {
    EXPECT_EQ(order.at(position).num(), file.num()) << "position " << position;
    const Value& entry = rules()["files"].at(static_cast<long long>(file.num()));
    // Checks the way back as well: the position leads to a file, and that file's entry must name
    // the same position.
    EXPECT_EQ(entry["position"].num(), static_cast<double>(position));
    ++entries;
  }
  // Files 54 to 93 are 40 files. The count matters because the loop above would pass on an empty
  // table.
  EXPECT_EQ(entries, 40);
  EXPECT_EQ(rules()["files"].numbered.size(), 40u);
}

// ---------------------------------------------------------------------------------------------------
// Every play position through the level choice, and the next-level step from each.

class PlayPositionsTest : public HostFixture {
 protected:
  // A fresh host on the level choice, at `difficulty`, with `position` open and last started.
  void at_level_choice(int position, const char* difficulty) {
    // The host of the previous position goes first, so its Lua globals, open screen and running
    // level do not carry over.
    host_.reset();
    start();
    auto& store = host().services().store();
    ASSERT_TRUE(store.create_profile(""));
    ASSERT_TRUE(store.open_level_for(position, 3'600'000)) << "the position opened for an hour";
    ASSERT_TRUE(store.set_difficulty(difficulty));
    // The module is required before the assignment, so whatever it sets while loading cannot
    // overwrite the position, and the screen opened next already sees the new value.
    lua("require 'scripts.globals'\ncurrent_level = " + std::to_string(position));
    ASSERT_TRUE(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen")) << log_text();
  }
  int file_of(int position) {
    // The value passes through a Lua global because the result is fetched by name as text. If the
    // position is not in the order, std::stoi throws and the test fails.
    lua("test_file = order_of_levels[" + std::to_string(position) + "]");
    return std::stoi(global("test_file"));
  }
};

// Positions that play a night-sky file; the later set's positions come from the rules data, the first
// 48 positions play the first set's files.
const std::map<int, int> kNightPositions = {{49, 49}, {50, 50}, {51, 51}, {52, 48}, {54, 53}, {94, 52}};

// At each difficulty, a tap on each position's button starts the file `order_of_levels` names and deals
// its arrows (none at a bonus position), with the file's hangers, hints and records in the scene. After a
// win, the next-level step goes on to the next position, over a bonus position, and from a bonus
// position and from the last one back to the level choice.
TEST_F(PlayPositionsTest, EveryPositionStartsItsFileAndTheNextLevelStepGoesOnInPlayOrder) {
  const std::pair<const char*, int> difficulties[] = {{"button_easy", 1}, {"button_normal", 2}, {"button_hard", 3}};
  // Indexed by difficulty - 1, so it has to stay in step with the numbers 1 to 3 above.
  const char* arrows_key[] = {"easy", "normal", "hard"};
  for (const auto& [button, difficulty] : difficulties) {
    SCOPED_TRACE(button);
    for (int position = 1; position <= 94; ++position) {
      SCOPED_TRACE("position " + std::to_string(position));
      at_level_choice(position, button);
      const int file = file_of(position);
      if (position >= 53) {
        const Value& later = rules()["positions"].at(position);
        // From position 53 on, the rules data is asked first and the night-sky map second. A
        // position in neither makes map::at throw, which fails the test.
        EXPECT_EQ(file, later.is_nil() ? kNightPositions.at(position) : static_cast<int>(later.num()));
      } else if (position >= 49) {
        EXPECT_EQ(file, kNightPositions.at(position));
      }
      ASSERT_TRUE(file_exists(file)) << level_name(file) << " is on disk";
      std::string error;
      // Read separately from the file, so the scene the host builds can be compared with what the
      // level's table says.
      auto table = load_level(file, error);
      ASSERT_TRUE(table) << error;

      // Buttons are numbered from 0 and positions from 1: position 1 is Level00 and position 94 is
      // Level93. The button's number is not the number of the file it starts.
      ASSERT_TRUE(tap("Level" + two_digits(position - 1))) << "the button of the position is shown and takes the tap";
      EXPECT_EQ(global("current_level"), std::to_string(position));
      EXPECT_EQ(screen(), level_name(file));
      EXPECT_TRUE(exists("button_pause")) << "the location screen's HUD";
      const auto* scene = level().scene();
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(level().state(), bowline::game::LevelState::Running);
      EXPECT_EQ(static_cast<int>(level().difficulty()), difficulty);
      EXPECT_EQ(level().arrows(), table->table["num_of_arrows"][arrows_key[difficulty - 1]].num());
      // Bonus positions are the multiples of six, from 6 to 90.
      if (position % 6 == 0) {
        EXPECT_EQ(level().arrows(), 0) << "a bonus position deals no arrows";
      }
      EXPECT_EQ(scene->hangers.size(), table->hangers.size());
      EXPECT_EQ(scene->hints.size(), table->hints.size());
      EXPECT_EQ(scene->entities.size(), table->entities.size());

      // The next-level step after a win.
      ASSERT_TRUE(level().win(100, 1));
      ASSERT_TRUE(tap("button_dialog_level_status_next_level")) << log_text();
      // Tested before the others, because 94 is no multiple of six and would otherwise be expected
      // to lead on to position 95.
      if (position == 94) {
        EXPECT_EQ(screen(), "g_menu_choose_level_screen") << "after the last position";
        EXPECT_EQ(global("current_level"), "1");
      } else if (position % 6 == 0) {
        EXPECT_EQ(screen(), "g_menu_choose_level_screen") << "after a bonus position";
        // Going back to the level choice leaves current_level on the bonus position just played.
        EXPECT_EQ(global("current_level"), std::to_string(position));
      } else {
        // One step ahead, or two when the next position is a bonus: from 4 on to 5, but from 5
        // over 6 to 7.
        const int next = (position + 1) % 6 == 0 ? position + 2 : position + 1;
        EXPECT_EQ(global("current_level"), std::to_string(next));
        EXPECT_EQ(screen(), level_name(file_of(next)));
        EXPECT_EQ(level().state(), bowline::game::LevelState::Running);
      }
      // Checked at the end of each round, so a problem the host noted on the way fails the
      // position even if each screen came out right.
      EXPECT_TRUE(host().problems().empty()) << log_text();
    }
  }
}

}  // namespace
