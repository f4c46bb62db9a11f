/*
 * Turns the Lua tables of a level, and the global tables `objects` and `bars` of its templates,
 * into plain C++ values, and prints a scene as text. Templates come first: read_templates copies
 * the two globals out of the Lua state, and both scene readers then need the result to build the
 * hangers and the bow. The strict and the lenient reader share one body and differ only in what
 * happens to a hanger or bow that cannot be built. Fields go through small typed readers that fall
 * back to a default on a missing or wrongly typed value, so exceptions come from missing
 * templates, tables or names. Each reader opens a StackGuard before it pushes anything, which
 * leaves the Lua stack as it was found, also when an exception passes through.
 */
#include "host/game/scene.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "host/game/format.h"
#include "host/lua/lua_state.h"

namespace bowline::game {
namespace {

using lua::StackGuard;

// The keys the scene is read by. They are pushed once per reading and looked up raw by stack index, so
// that no lookup hashes or compares a key text (a level has some 1500 fields).
enum Key : int {
  // The order must match kKeyNames exactly, since the number is both the index of the text there
  // and its offset on the Lua stack. A new key goes before kKeyCount and at the same place in both
  // lists.
  kId, kFlashType, kKind, kSprite, kAnimation, kPosition, kScale, kRotation, kHotspot, kLayer, kSpeed, kCharge,
  kPersId, kPathToHang, kConnectLegs, kChainsCount, kClipName, kCloudProb, kNumOfArrows, kGraphicsEntities,
  kHangerPoints, kShootingPoints, kHintPoints, kBackEntity, kFrontEntity, kValue, kKeyCount
};
constexpr const char* kKeyNames[kKeyCount] = {
    "id",        "flash_type",   "kind",        "sprite",       "animation",     "position",       "scale",
    "rotation",  "hotspot",      "layer",       "speed",        "charge",        "pers_id",        "path_to_hang",
    "connect_legs", "chains_count", "clip_name", "cloud_prob",  "num_of_arrows", "graphics_entities",
    "hanger_points", "shooting_points", "hint_points", "back_entity", "front_entity", "value"};

// The key texts on the stack, for as long as the reading lasts.
class KeyStack {
 public:
  // base_ is the absolute index of the first key. There is no destructor: the keys are dropped by
  // the StackGuard the caller opened before, so that guard must be declared first. The 8 extra
  // slots are for the values the readers push above the keys.
  explicit KeyStack(lua_State* L) : base_(lua_gettop(L) + 1) {
    if (!lua_checkstack(L, kKeyCount + 8)) throw std::runtime_error("no room on the Lua stack to read a scene");
    for (const char* name : kKeyNames) lua_pushstring(L, name);
  }
  // Pushes t[key] and answers its type.
  int get(lua_State* L, int t, Key key) const {
    lua_pushvalue(L, base_ + key);
    // The key just pushed moved every relative index by one: a table at -1 is now at -2. Absolute
    // indices stay as they are.
    return lua_rawget(L, t < 0 ? t - 1 : t);
  }

 private:
  int base_;
};

std::string string_field(lua_State* L, const KeyStack& keys, int t, Key key) {
  StackGuard guard(L);
  // The type is tested first, so a number is not taken for a text; lua_tolstring would otherwise
  // convert it in place.
  if (keys.get(L, t, key) != LUA_TSTRING) return {};
  size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  // Copied before the guard pops the value, because Lua may collect the text once it is off the
  // stack.
  return std::string(s, len);
}

double number_field(lua_State* L, const KeyStack& keys, int t, Key key, double fallback = 0) {
  StackGuard guard(L);
  return keys.get(L, t, key) == LUA_TNUMBER ? lua_tonumber(L, -1) : fallback;
}

std::optional<long long> integer_field(lua_State* L, const KeyStack& keys, int t, Key key) {
  StackGuard guard(L);
  keys.get(L, t, key);
  // Only Lua's integer subtype counts: 3 is read, 3.0 and "3" give nullopt. The caller can thus
  // tell an absent field from a zero.
  if (!lua_isinteger(L, -1)) return std::nullopt;
  return lua_tointeger(L, -1);
}

int int_field(lua_State* L, const KeyStack& keys, int t, Key key) {
  return static_cast<int>(integer_field(L, keys, t, key).value_or(0));
}

Point point_field(lua_State* L, const KeyStack& keys, int t, Key key) {
  StackGuard guard(L);
  Point p;
  if (keys.get(L, t, key) != LUA_TTABLE) return p;
  lua_rawgeti(L, -1, 1);
  lua_rawgeti(L, -2, 2);
  // With both coordinates pushed, x lies at -2 and y at -1. A coordinate that is no number reads
  // as 0.
  p.x = lua_tonumber(L, -2);
  p.y = lua_tonumber(L, -1);
  return p;
}

// A GraphicsEntity or an ObjectTemplate: they share their shape.
Piece read_piece(lua_State* L, const KeyStack& k, int t) {
  Piece p;
  p.id = string_field(L, k, t, kId);
  p.flash_type = int_field(L, k, t, kFlashType);
  p.kind = string_field(L, k, t, kKind);
  // Needs p.kind, so kind is read first. Every kind other than "animation" takes its resource from
  // `sprite`.
  p.resource = string_field(L, k, t, p.kind == "animation" ? kAnimation : kSprite);
  p.position = point_field(L, k, t, kPosition);
  // An absent scale means 1, the natural size, where the other numbers default to 0.
  p.scale = number_field(L, k, t, kScale, 1);
  p.rotation = number_field(L, k, t, kRotation);
  p.hotspot = point_field(L, k, t, kHotspot);
  p.layer = int_field(L, k, t, kLayer);
  p.speed = integer_field(L, k, t, kSpeed);
  p.charge = integer_field(L, k, t, kCharge);
  return p;
}

// Calls fn(index) for each element of the list under `key` of the table at `t`.
template <typename Fn>
void for_each_record(lua_State* L, const KeyStack& k, int t, Key key, Fn fn) {
  StackGuard guard(L);
  // A missing list counts as an empty one.
  if (k.get(L, t, key) != LUA_TTABLE) return;
  int list = lua_gettop(L);
  lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer i = 1; i <= n; ++i) {
    // Elements that are not tables are skipped. fn must leave the stack as it found it, since the
    // pop below removes whatever is on top.
    if (lua_rawgeti(L, list, i) == LUA_TTABLE) fn(lua_gettop(L));
    lua_pop(L, 1);
  }
}

// Calls fn(key, index) for each named entry of the global table `name`.
template <typename Fn>
void for_each_entry(lua_State* L, const char* name, Fn fn) {
  StackGuard guard(L);
  // Unlike a missing list in a level, a missing template table is an error.
  if (lua::raw_global(L, name) != LUA_TTABLE) throw std::runtime_error(std::string("world/objects defines no table ") + name);
  int t = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, t) != 0) {
    // The key's type is tested before lua_tostring, which would turn a number key into a text in
    // place and confuse lua_next. The pop then removes the value only, as lua_next needs the key
    // for its next step.
    if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) fn(std::string(lua_tostring(L, -2)), lua_gettop(L));
    lua_pop(L, 1);
  }
}

const Piece& need(const Templates& templates, std::string_view key) {
  const Piece* p = templates.find(key);
  // A runtime_error, the type that the lenient reading catches.
  if (p == nullptr) throw std::runtime_error("world/objects has no template " + std::string(key));
  return *p;
}

// A template placed at `at`: its hotspot lies there.
Piece place(const Piece& t, Point at, double rotation = 0) {
  // A copy, so the template stays unchanged for the next use. Position and rotation are replaced;
  // scale, layer and hotspot stay the template's.
  Piece p = t;
  p.position = at;
  p.rotation = rotation;
  return p;
}

Hanger read_hanger(lua_State* L, const KeyStack& k, int t, const Templates& templates) {
  Hanger h;
  h.point = point_field(L, k, t, kPosition);
  h.rotation = number_field(L, k, t, kRotation);
  h.layer = int_field(L, k, t, kLayer);
  h.pers_id = int_field(L, k, t, kPersId);
  h.path_to_hang = string_field(L, k, t, kPathToHang);
  h.connect_legs = string_field(L, k, t, kConnectLegs) == "true";  // a text: "false" is no truth value
  h.chains_count = int_field(L, k, t, kChainsCount);
  h.clip_name = string_field(L, k, t, kClipName);
  h.cloud_prob = number_field(L, k, t, kCloudProb);

  // The suffix picks the body's set of templates: pers_id 2 gives "_2", appended to each body
  // part's name and to the tied part.
  const std::string variant = "_" + std::to_string(h.pers_id);
  auto tied = tied_part(h.path_to_hang);
  if (!tied) throw std::runtime_error("path_to_hang " + h.path_to_hang + " names no body part");
  h.tied_part = std::string(*tied) + variant;

  // The links hang straight down from the point, each its own length below the one before; a link's
  // hotspot lies in its middle.
  const Piece& rope = need(templates, kRope);
  const double link = 2 * rope.hotspot.y;
  // A negative count is raised to 0 here, since as a size_t it would ask for an enormous reserve.
  h.rope.reserve(static_cast<size_t>(std::max(h.chains_count, 0)));
  // With a hotspot y of 10 a link is 20 long: from a point at y 100, three links have their
  // middles at 110, 130 and 150, and the body hangs at 160.
  for (int i = 0; i < h.chains_count; ++i) {
    h.rope.push_back(place(rope, {h.point.x, h.point.y + (i + 0.5) * link}));
  }
  const Point end{h.point.x, h.point.y + h.chains_count * link};
  h.body.reserve(std::size(kBodyParts) + 1);
  for (auto part : kBodyParts) {
    h.body.push_back(place(need(templates, std::string(part) + variant), end));
  }
  // The face has one template for all variants, hence no suffix. It comes last, after the body
  // parts.
  h.body.push_back(place(need(templates, kFace), end));
  return h;
}

std::string number_text(double v) {
  // The stream's default format keeps six significant digits and no trailing zeros: 100.0 prints
  // as 100.
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

// Answers nullptr for an unknown key. The pointer leads into `objects`, so it must not outlive
// these Templates.
const Piece* Templates::find(std::string_view key) const {
  auto it = objects.find(key);
  return it == objects.end() ? nullptr : &it->second;
}

Templates read_templates(lua_State* L) {
  StackGuard guard(L);
  const KeyStack k(L);
  Templates t;
  for_each_entry(L, "objects", [&](const std::string& key, int index) { t.objects[key] = read_piece(L, k, index); });
  for_each_entry(L, "bars", [&](const std::string& key, int index) {
    Templates::Bar b;
    b.kind = string_field(L, k, index, kKind);
    b.back_entity = string_field(L, k, index, kBackEntity);
    b.front_entity = string_field(L, k, index, kFrontEntity);
    b.value = number_field(L, k, index, kValue);
    t.bars[key] = b;
  });
  return t;
}

// The names are also the keys looked up in a level's `num_of_arrows` table, so changing one
// changes what is read.
const char* difficulty_name(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Normal: return "normal";
    case Difficulty::Hard: return "hard";
  }
  return "normal";
}

std::map<int, int> Scene::count_by_class() const {
  std::map<int, int> counts;
  for (const auto& e : entities) ++counts[e.flash_type];
  return counts;
}

namespace {

// Reads the scene; with `left_out`, what cannot be built is named there and left out instead of thrown.
Scene read_scene_into(lua_State* L, int index, const std::string& table, const Templates& templates,
                      std::vector<std::string>* left_out) {
  // Runs `build`; a failure is thrown on, or, leniently, named in `left_out`.
  auto attempt = [left_out](const char* what, auto build) {
    // Strict reading: the exception passes straight on to the caller of read_scene.
    if (left_out == nullptr) return build();
    try {
      build();
    } catch (const std::runtime_error& e) {
      // Only runtime_error is noted; other exceptions still pass. The guards inside `build` have
      // restored the stack by now, so the loop around it can go on with the next record.
      left_out->push_back(std::string(what) + " left out: " + e.what());
    }
  };
  StackGuard guard(L);
  // Must come before the keys are pushed: after that, an index such as -1 would mean the last key
  // and not the level's table.
  index = lua_absindex(L, index);
  const KeyStack k(L);
  Scene s;
  s.table = table;
  {
    StackGuard inner(L);
    if (k.get(L, index, kNumOfArrows) == LUA_TTABLE) {
      int a = lua_gettop(L);
      for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        lua::raw_field(L, a, difficulty_name(d));
        // The slot is the difficulty's number less one. A missing or non-integer count is 0.
        s.arrows[static_cast<size_t>(d) - 1] = lua_isinteger(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : 0;
        lua_pop(L, 1);
      }
    }
  }
  std::vector<Piece> listed;
  for_each_record(L, k, index, kGraphicsEntities, [&](int r) { listed.push_back(read_piece(L, k, r)); });
  // Drawing order: by layer, equal layers in list order. Sorted by place so that each piece moves once.
  std::vector<uint32_t> order(listed.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort must be stable to keep list order within a layer: layers 2, 1, 2 give the order 1, 0,
  // 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return listed[a].layer < listed[b].layer; });
  s.entities.reserve(listed.size());
  // Moving empties `listed`, so it comes after the sort, whose comparison reads the layers there.
  for (uint32_t i : order) s.entities.push_back(std::move(listed[i]));
  for_each_record(L, k, index, kHangerPoints, [&](int r) {
    // The hanger is added only once it is read whole, so a failure leaves no half-built one
    // behind.
    attempt("a hanger", [&] { s.hangers.push_back(read_hanger(L, k, r, templates)); });
  });
  bool bow = false;
  for_each_record(L, k, index, kShootingPoints, [&](int r) {
    // With several shooting points the last one wins, as each overwrites the one before.
    s.bow.position = point_field(L, k, r, kPosition);
    s.bow.angle = number_field(L, k, r, kRotation);
    bow = true;
  });
  attempt("the bow", [&] {
    if (!bow) throw std::runtime_error(table + " has no BowPoint");
    s.bow.piece = place(need(templates, kBow), s.bow.position, s.bow.angle);
    for (auto key : kAimTemplates) {
      s.bow.aim.push_back(place(need(templates, key), s.bow.position, s.bow.angle));
    }
    // Set last, after every template was found. In a lenient reading `aim` may be partly filled
    // while has_bow is still false, so has_bow tells whether the bow is complete.
    s.has_bow = true;
  });
  for_each_record(L, k, index, kHintPoints, [&](int r) { s.hints.push_back(point_field(L, k, r, kPosition)); });
  return s;
}

}  // namespace

Scene read_scene(lua_State* L, int index, const std::string& table, const Templates& templates) {
  return read_scene_into(L, index, table, templates, nullptr);
}

// Messages are appended to `left_out`, which is not cleared first. A lack of room on the Lua stack
// is thrown even here.
Scene read_scene_leniently(lua_State* L, int index, const std::string& table, const Templates& templates,
                           std::vector<std::string>& left_out) {
  return read_scene_into(L, index, table, templates, &left_out);
}

// The arrows left come from the caller, because a scene knows only the numbers dealt per
// difficulty.
std::string describe_scene(const Scene& s, Difficulty difficulty, int arrows_left) {
  std::ostringstream out;
  out << "scene " << s.table << "\n";
  out << "  arrows dealt " << s.arrows_at(difficulty) << " (" << difficulty_name(difficulty) << "; easy "
      << s.arrows_at(Difficulty::Easy) << ", normal " << s.arrows_at(Difficulty::Normal) << ", hard "
      << s.arrows_at(Difficulty::Hard) << "), " << arrows_left << " left\n";
  out << "  bow at {" << number_text(s.bow.position.x) << ", " << number_text(s.bow.position.y) << "} angle "
      << number_text(s.bow.angle) << "\n";
  out << "  hangers " << s.hangers.size() << "\n";
  for (const auto& h : s.hangers) {
    out << "    at {" << number_text(h.point.x) << ", " << number_text(h.point.y) << "} layer " << h.layer << ", "
        << h.chains_count << " rope links tied at " << h.path_to_hang << " (" << h.tied_part << ")\n";
  }
  out << "  hint points " << s.hints.size() << "\n";
  out << "  entities " << s.entities.size() << "\n";
  // The map is ordered by flash_type, so the listing comes out the same whatever the order of the
  // entities.
  for (const auto& [flash_type, count] : s.count_by_class()) {
    out << "    " << flash_type << " " << flash_type_name(flash_type) << ": " << count << "\n";
  }
  return out.str();
}

}  // namespace bowline::game
