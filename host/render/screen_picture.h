// The wireframe of a screen: the device area, the stage outlined, every shown control as its rect.
#pragma once

#include "host/render/canvas.h"
#include "host/screen/tree.h"

namespace bowline::render {

inline constexpr double kStageWidth = 640, kStageHeight = 480;

struct Margins {
  double w = 0, h = 0;  // deviceVOffset, deviceHOffset
};

// The device area in stage coordinates: the stage and the margins around it.
inline screen::Rect device_rect(Margins m) { return {-m.w, -m.h, kStageWidth + 2 * m.w, kStageHeight + 2 * m.h}; }

// A canvas of the device area: stage plus margins, the stage's origin at the margins.
Canvas device_canvas(Margins margins, double scale);

// Draws `tree` on a canvas from device_canvas; with `hidden`, hidden controls too, faintly.
void draw_screen(Canvas& canvas, const screen::Tree& tree, Margins margins, bool hidden);

}  // namespace bowline::render
