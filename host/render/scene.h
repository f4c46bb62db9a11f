// A level's scene as the wireframe draws it: read from the level table (a LevelDescription) and the
// object templates, laid out with the picture sizes.
#pragma once

#include <lua.hpp>

#include <string>
#include <vector>

#include "host/render/canvas.h"
#include "host/render/picture_sizes.h"
#include "host/render/screen_picture.h"

namespace bowline::render {

struct SceneRecord {
  std::string id, picture;
  long long flash_type = 0, layer = 0;
  Point position, hotspot;
  double scale = 1, rotation = 0;
};

struct SceneHanger {
  Point position;
  long long layer = 0;
  std::string path_to_hang;
  long long chains_count = 0;
};

struct SceneBow {
  Point position;
  double rotation = 0;
};

struct Scene {
  std::vector<SceneRecord> records;  // in list order
  std::vector<SceneHanger> hangers;
  std::vector<SceneBow> bows;
  std::vector<Point> hints;
};

// What the scene takes from the object templates (`objects`): the bow's and the rope link's pictures
// and hotspots; the values written here stand in where the templates are missing.
struct Templates {
  std::string bow_picture = "BowClip_ani";
  Point bow_hotspot{25, 33};
  std::string rope_picture = "Rope2_spr";
};

// Reads the level table at `index`. A record that cannot be placed is reported in `problems` and left
// out; the rest of the scene still draws.
Scene read_scene(lua_State* L, int index, const std::string& table, std::vector<std::string>& problems);

// Reads the templates from the global `objects`, keeping the defaults for what it lacks.
Templates read_templates(lua_State* L);

// The blank space around the scene's bounds, in logical pixels.
inline constexpr double kScenePad = 24;

// The area the picture covers: everything the scene draws, the stage and (with margins) the device
// area, widened by kScenePad and rounded out to whole logical pixels.
screen::Rect scene_bounds(const Scene& scene, const Templates& templates, const PictureSizes& sizes,
                          Margins margins);

// Draws the scene on a canvas that covers scene_bounds. Pictures missing from `sizes` are named once
// each in `problems` and drawn at a default size, dashed.
void draw_scene(Canvas& canvas, const Scene& scene, const Templates& templates, const PictureSizes& sizes,
                Margins margins, const screen::Rect& bounds, std::vector<std::string>& problems);

}  // namespace bowline::render
