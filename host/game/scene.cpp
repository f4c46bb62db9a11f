#include "host/game/scene.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "host/game/format.h"
#include "host/lua/lua_state.h"

namespace bowline::game {
namespace {

using lua::StackGuard;

std::string string_field(lua_State* L, int t, const char* key) {
  StackGuard guard(L);
  if (lua_getfield(L, t, key) != LUA_TSTRING) return {};
  size_t len = 0;
  const char* s = lua_tolstring(L, -1, &len);
  return std::string(s, len);
}

double number_field(lua_State* L, int t, const char* key, double fallback = 0) {
  StackGuard guard(L);
  lua_getfield(L, t, key);
  return lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : fallback;
}

std::optional<long long> integer_field(lua_State* L, int t, const char* key) {
  StackGuard guard(L);
  lua_getfield(L, t, key);
  if (!lua_isinteger(L, -1)) return std::nullopt;
  return lua_tointeger(L, -1);
}

int int_field(lua_State* L, int t, const char* key) {
  return static_cast<int>(integer_field(L, t, key).value_or(0));
}

Point point_field(lua_State* L, int t, const char* key) {
  StackGuard guard(L);
  Point p;
  if (lua_getfield(L, t, key) != LUA_TTABLE) return p;
  lua_geti(L, -1, 1);
  lua_geti(L, -2, 2);
  p.x = lua_tonumber(L, -2);
  p.y = lua_tonumber(L, -1);
  return p;
}

// A GraphicsEntity or an ObjectTemplate: they share their shape.
Piece read_piece(lua_State* L, int t) {
  Piece p;
  p.id = string_field(L, t, "id");
  p.flash_type = int_field(L, t, "flash_type");
  p.kind = string_field(L, t, "kind");
  p.resource = string_field(L, t, p.kind == "animation" ? "animation" : "sprite");
  p.position = point_field(L, t, "position");
  p.scale = number_field(L, t, "scale", 1);
  p.rotation = number_field(L, t, "rotation");
  p.hotspot = point_field(L, t, "hotspot");
  p.layer = int_field(L, t, "layer");
  p.speed = integer_field(L, t, "speed");
  p.charge = integer_field(L, t, "charge");
  return p;
}

// Calls fn(index) for each element of the list under `key` of the table at `t`.
template <typename Fn>
void for_each_record(lua_State* L, int t, const char* key, Fn fn) {
  StackGuard guard(L);
  if (lua_getfield(L, t, key) != LUA_TTABLE) return;
  int list = lua_gettop(L);
  lua_Integer n = luaL_len(L, list);
  for (lua_Integer i = 1; i <= n; ++i) {
    if (lua_geti(L, list, i) == LUA_TTABLE) fn(lua_gettop(L));
    lua_pop(L, 1);
  }
}

// Calls fn(key, index) for each named entry of the global table `name`.
template <typename Fn>
void for_each_entry(lua_State* L, const char* name, Fn fn) {
  StackGuard guard(L);
  if (lua_getglobal(L, name) != LUA_TTABLE) throw std::runtime_error(std::string("world/objects defines no table ") + name);
  int t = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, t) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) fn(std::string(lua_tostring(L, -2)), lua_gettop(L));
    lua_pop(L, 1);
  }
}

const Piece& need(const Templates& templates, const std::string& key) {
  const Piece* p = templates.find(key);
  if (p == nullptr) throw std::runtime_error("world/objects has no template " + key);
  return *p;
}

// A template placed at `at`: its hotspot lies there.
Piece place(const Piece& t, Point at, double rotation = 0) {
  Piece p = t;
  p.position = at;
  p.rotation = rotation;
  return p;
}

Hanger read_hanger(lua_State* L, int t, const Templates& templates) {
  Hanger h;
  h.point = point_field(L, t, "position");
  h.rotation = number_field(L, t, "rotation");
  h.layer = int_field(L, t, "layer");
  h.pers_id = int_field(L, t, "pers_id");
  h.path_to_hang = string_field(L, t, "path_to_hang");
  h.connect_legs = string_field(L, t, "connect_legs") == "true";  // a text: "false" is no truth value
  h.chains_count = int_field(L, t, "chains_count");
  h.clip_name = string_field(L, t, "clip_name");
  h.cloud_prob = number_field(L, t, "cloud_prob");

  const std::string variant = "_" + std::to_string(h.pers_id);
  auto tied = tied_part(h.path_to_hang);
  if (!tied) throw std::runtime_error("path_to_hang " + h.path_to_hang + " names no body part");
  h.tied_part = std::string(*tied) + variant;

  // The links hang straight down from the point, each its own length below the one before; a link's
  // hotspot lies in its middle.
  const Piece& rope = need(templates, std::string(kRope));
  const double link = 2 * rope.hotspot.y;
  for (int i = 0; i < h.chains_count; ++i) {
    h.rope.push_back(place(rope, {h.point.x, h.point.y + (i + 0.5) * link}));
  }
  const Point end{h.point.x, h.point.y + h.chains_count * link};
  for (auto part : kBodyParts) {
    h.body.push_back(place(need(templates, std::string(part) + variant), end));
  }
  h.body.push_back(place(need(templates, std::string(kFace)), end));
  return h;
}

std::string number_text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

const Piece* Templates::find(std::string_view key) const {
  auto it = objects.find(key);
  return it == objects.end() ? nullptr : &it->second;
}

Templates read_templates(lua_State* L) {
  Templates t;
  for_each_entry(L, "objects", [&](const std::string& key, int index) { t.objects[key] = read_piece(L, index); });
  for_each_entry(L, "bars", [&](const std::string& key, int index) {
    Templates::Bar b;
    b.kind = string_field(L, index, "kind");
    b.back_entity = string_field(L, index, "back_entity");
    b.front_entity = string_field(L, index, "front_entity");
    b.value = number_field(L, index, "value");
    t.bars[key] = b;
  });
  return t;
}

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

Scene read_scene(lua_State* L, int index, const std::string& table, const Templates& templates) {
  StackGuard guard(L);
  index = lua_absindex(L, index);
  Scene s;
  s.table = table;
  {
    StackGuard inner(L);
    if (lua_getfield(L, index, "num_of_arrows") == LUA_TTABLE) {
      int a = lua_gettop(L);
      for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        s.arrows[static_cast<size_t>(d)] = int_field(L, a, difficulty_name(d));
      }
    }
  }
  for_each_record(L, index, "graphics_entities", [&](int r) { s.entities.push_back(read_piece(L, r)); });
  std::stable_sort(s.entities.begin(), s.entities.end(),
                   [](const Piece& a, const Piece& b) { return a.layer < b.layer; });
  for_each_record(L, index, "hanger_points", [&](int r) { s.hangers.push_back(read_hanger(L, r, templates)); });
  bool bow = false;
  for_each_record(L, index, "shooting_points", [&](int r) {
    s.bow.position = point_field(L, r, "position");
    s.bow.angle = number_field(L, r, "rotation");
    bow = true;
  });
  if (!bow) throw std::runtime_error(table + " has no BowPoint");
  s.bow.piece = place(need(templates, std::string(kBow)), s.bow.position, s.bow.angle);
  for (auto key : kAimTemplates) {
    s.bow.aim.push_back(place(need(templates, std::string(key)), s.bow.position, s.bow.angle));
  }
  for_each_record(L, index, "hint_points", [&](int r) { s.hints.push_back(point_field(L, r, "position")); });
  return s;
}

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
  for (const auto& [flash_type, count] : s.count_by_class()) {
    out << "    " << flash_type << " " << flash_type_name(flash_type) << ": " << count << "\n";
  }
  return out.str();
}

}  // namespace bowline::game
