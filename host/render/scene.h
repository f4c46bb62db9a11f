// The wireframe of a level's scene: the game's own scene (host/game/scene.h), laid out with the picture
// sizes. Nothing here reads a level: the game does.
#pragma once

#include <string>
#include <vector>

#include "host/game/scene.h"
#include "host/render/canvas.h"
#include "host/render/picture_sizes.h"
#include "host/render/screen_picture.h"

namespace bowline::render {

// The blank space around the scene's bounds, in logical pixels.
inline constexpr double kScenePad = 24;

// The area the picture covers: everything the scene draws, the stage and (with margins) the device
// area, widened by kScenePad and rounded out to whole logical pixels.
screen::Rect scene_bounds(const game::Scene& scene, const PictureSizes& sizes, Margins margins);

// Draws the scene on a canvas that covers scene_bounds. Pictures missing from `sizes` are named once
// each in `problems` and drawn at a default size, dashed.
void draw_scene(Canvas& canvas, const game::Scene& scene, const PictureSizes& sizes, Margins margins,
                const screen::Rect& bounds, std::vector<std::string>& problems);

}  // namespace bowline::render
