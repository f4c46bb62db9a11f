// The scene of a level as the host builds it from the level's table and the object templates: the
// entities in drawing order, the hanged persons on their ropes, the bow at its point, the hint points
// and the arrows of each difficulty.
#pragma once

#include <lua.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/store/difficulty.h"

namespace bowline::game {

struct Point {
  double x = 0, y = 0;
};

// One drawn object: a level record or a piece built from a template.
struct Piece {
  std::string id;          // the level id or the template's id
  int flash_type = 0;      // 0 for a template that carries none
  std::string kind;        // "image" or "animation"
  std::string resource;    // the sprite or animation drawn
  Point position, hotspot; // `hotspot` of the picture lies at `position`
  double scale = 1, rotation = 0;
  int layer = 0;
  std::optional<long long> speed, charge;  // MillFan, ArrowGhost
};

// The object templates of world/objects, by key.
struct Templates {
  std::map<std::string, Piece, std::less<>> objects;
  struct Bar {
    std::string kind, back_entity, front_entity;
    double value = 0;
  };
  std::map<std::string, Bar, std::less<>> bars;
  const Piece* find(std::string_view key) const;
};

// Reads the globals `objects` and `bars` that world/objects set.
Templates read_templates(lua_State* L);

struct Hanger {
  Point point;  // the upper end of the rope
  double rotation = 0;
  int layer = 0;
  int pers_id = 1;
  std::string path_to_hang;  // "HEAD" or "LEFT_LOWER_LEG"
  std::string tied_part;     // the template key of the part the rope is tied to ("FaceColors_1")
  bool connect_legs = false;
  int chains_count = 0;
  std::string clip_name;
  double cloud_prob = 0;
  std::vector<Piece> rope;  // chains_count links from the point down
  std::vector<Piece> body;  // the parts of the person; the tied part at the rope's lower end
};

struct Bow {
  Point position;
  double angle = 0;  // degrees, 0 straight up, clockwise positive
  Piece piece;       // the Bow template at the point, turned to the angle
  std::vector<Piece> aim;  // the sights and the arrow, at the point
};

// The difficulty is the store's setting.
using store::Difficulty;
const char* difficulty_name(Difficulty d);  // "easy", "normal", "hard": the keys of num_of_arrows

struct Scene {
  std::string table;
  std::array<int, 3> arrows{};  // easy, normal, hard
  std::vector<Piece> entities;  // in drawing order: by layer, equal layers in list order
  std::vector<Hanger> hangers;
  Bow bow;
  bool has_bow = false;  // always, in a scene the game accepted
  std::vector<Point> hints;

  int arrows_at(Difficulty d) const { return arrows[static_cast<size_t>(d) - 1]; }
  // How many entities of each class code.
  std::map<int, int> count_by_class() const;
};

// Builds the scene of the level table at `index` (checked against the format before); throws
// std::runtime_error naming what is missing.
Scene read_scene(lua_State* L, int index, const std::string& table, const Templates& templates);
// As read_scene, for a table the game refused: what cannot be built (a hanger tied at no body part,
// the bow, a piece whose template is missing) is left out and named in `left_out`; nothing throws.
Scene read_scene_leniently(lua_State* L, int index, const std::string& table, const Templates& templates,
                           std::vector<std::string>& left_out);

// The scene summary of `bowline play`'s `show`: arrows dealt, hangers, bow, entity count by class.
std::string describe_scene(const Scene& scene, Difficulty difficulty, int arrows_left);

}  // namespace bowline::game
