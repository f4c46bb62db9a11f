#include "host/render/screen_picture.h"

#include <optional>
#include <vector>

#include "host/render/style.h"

namespace bowline::render {
namespace {

using screen::Control;
using screen::Kind;

Colour button_colour(int state) {
  switch (state) {
    case screen::kOver: return style::kButtonOver;
    case screen::kDown: return style::kButtonDown;
    case screen::kDisable: return style::kButtonDisable;
    default: return style::kButtonUp;
  }
}

bool has_picture(const std::string& sprite) { return !sprite.empty() && sprite != "nill"; }

// The text a control carries in the picture: its declared text (a translation's key, or a text shown
// unchanged), else the one the host wrote into it.
const std::string& carried_text(const Control& c) { return c.has_text && !c.text.empty() ? c.text : c.current_text(); }

// A text placed in `r` by a control's alignments ("centre" read as "center"; left and up by default).
// Answers where it went, so that no caption covers it.
std::optional<screen::Rect> place_text(Canvas& canvas, const screen::Rect& r, const Control& c, Colour colour) {
  const std::string& text = carried_text(c);
  if (text.empty()) return std::nullopt;
  double w = Canvas::text_width(text), h = Canvas::text_height();
  // Left and up: below the id caption, where the rect has room for both.
  double x = r.x + 2, y = r.h >= 2 * h + 4 ? r.y + h + 3 : r.y + 2;
  if (c.alignment == "center" || c.alignment == "centre" || c.kind == Kind::Button) x = r.x + (r.w - w) / 2;
  if (c.alignment == "right") x = r.x + r.w - w - 2;
  if (c.alignment_vert == "middle" || c.kind == Kind::Button) y = r.y + (r.h - h) / 2;
  canvas.push_clip(r);
  canvas.text({x, y}, text, colour);
  canvas.pop_clip();
  return screen::Rect{x, y, w, h};
}

// A control drawn in the first pass, captioned in the second.
struct Drawn {
  const Control* control;
  screen::Rect rect;
  double line;
  double alpha;
};

Drawn draw_control(Canvas& canvas, CaptionLayout& captions, const Control& c, double alpha) {
  screen::Rect r = c.stage_rect();
  bool faint = alpha < 1;
  Colour colour;
  bool fill = true, dashed = faint;
  double line = 1;
  switch (c.kind) {
    case Kind::Image:
      colour = style::kImage;
      fill = has_picture(c.current_sprite());
      dashed = dashed || !fill;
      break;
    case Kind::Button:
      colour = button_colour(c.state);
      fill = c.sprites.has_value();
      dashed = dashed || !fill;  // a tap area without pictures
      break;
    case Kind::Label:
      colour = style::kLabel;
      fill = false;
      break;
    default:  // dialog, hint_ex
      colour = style::kContainer;
      line = 2;
      break;
  }
  colour = colour.with_alpha(alpha);
  if (fill) canvas.fill(r, colour.with_alpha(style::kFillAlpha));
  canvas.frame(r, colour, line, dashed);
  if (c.kind == Kind::Label || (c.kind == Kind::Button && c.has_text)) {
    if (auto text = place_text(canvas, r, c, colour)) captions.reserve(*text);
  }
  return {&c, r, line, alpha};
}

}  // namespace

Canvas device_canvas(Margins margins, double scale) {
  screen::Rect device = device_rect(margins);
  return Canvas(device.w, device.h, {margins.w, margins.h}, scale);
}

void draw_screen(Canvas& canvas, const screen::Tree& tree, Margins margins, bool hidden) {
  canvas.fill(device_rect(margins), style::kMargin);
  canvas.fill({0, 0, kStageWidth, kStageHeight}, style::kStage);
  CaptionLayout captions(device_rect(margins));
  std::vector<Drawn> drawn;
  tree.for_each([&](const Control& c, int) {
    if (c.kind == Kind::PostRender) return;
    if (c.shown()) {
      drawn.push_back(draw_control(canvas, captions, c, 1));
    } else if (hidden) {
      drawn.push_back(draw_control(canvas, captions, c, style::kHiddenAlpha));
    }
  });
  // Captions after every control, so that no control drawn later covers them; the stage outline over all.
  for (const Drawn& d : drawn) {
    captions.add({d.rect.x + d.line + 1, d.rect.y + d.line + 1}, d.control->id,
                 style::kCaption.with_alpha(d.alpha * 0.8), d.rect.w * d.rect.h);
  }
  captions.draw(canvas);
  canvas.frame({0, 0, kStageWidth, kStageHeight}, style::kStageOutline);
}

}  // namespace bowline::render
