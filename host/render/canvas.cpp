/*
 * Draws filled rectangles, frames, lines and bitmap text on a cairo image surface, and finds
 * places for captions so that they keep clear of each other. Fills, frames and text drop cairo's
 * matrix and work in rounded device pixels, which keeps their edges sharp; lines and clips go
 * through the scale and origin set in the constructor. Captions are first queued, then sorted,
 * placed and painted together in CaptionLayout::draw.
 */
#include "host/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "host/render/glyphs.h"
#include "host/render/style.h"

namespace bowline::render {
namespace {

// Fills device-pixel rect [x0, x1) × [y0, y1), in pieces `dash` long with gaps of `gap` where dashed.
void fill_strip(cairo_t* cr, double x0, double y0, double x1, double y1, double dash, double gap) {
  // Only adds to the current path; the caller sets the colour and fills.
  if (dash <= 0) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    return;
  }
  bool across = (x1 - x0) >= (y1 - y0);
  double from = across ? x0 : y0, to = across ? x1 : y1;
  // The last dash is cut at the end: dash 4 and gap 3 over 10 pixels give 0-4 and 7-10.
  for (double at = from; at < to; at += dash + gap) {
    double end = std::min(at + dash, to);
    if (across) {
      cairo_rectangle(cr, at, y0, end - at, y1 - y0);
    } else {
      cairo_rectangle(cr, x0, at, x1 - x0, end - at);
    }
  }
}

// Strict comparisons: rectangles that merely touch don't overlap, so captions can sit exactly one
// line apart.
bool overlap(const screen::Rect& a, const screen::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

Point CaptionLayout::inside(Point p, double width, double height) const {
  auto keep = [](double at, double size, double from, double span) {
    // A caption larger than the bounds starts at their near edge; this test also keeps std::clamp
    // from getting an upper limit below its lower one.
    return size >= span ? from : std::clamp(at, from, from + span - size);
  };
  return {keep(p.x, width, bounds_.x, bounds_.w), keep(p.y, height, bounds_.y, bounds_.h)};
}

Point CaptionLayout::place(Point wanted, double width, double height) {
  constexpr int kReach = 8;  // lines up or down
  for (int i = 0; i <= 2 * kReach; ++i) {
    int lines = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1);  // 0, 1, -1, 2, -2, ...
    Point at = inside({wanted.x, wanted.y + lines * height}, width, height);
    screen::Rect r{at.x, at.y, width, height};
    // Tests the place after clamping, so near an edge several steps may try the same spot.
    if (std::none_of(taken_.begin(), taken_.end(), [&](const screen::Rect& t) { return overlap(r, t); })) {
      taken_.push_back(r);
      return at;
    }
  }
  // All 17 tries were taken: the caption goes where it was wanted, over others, rather than being
  // dropped.
  Point at = inside(wanted, width, height);
  taken_.push_back({at.x, at.y, width, height});
  return at;
}

void CaptionLayout::add(Point at, std::string text, Colour colour, double area) {
  requests_.push_back({at, std::move(text), colour, area});
}

void CaptionLayout::draw(Canvas& canvas) {
  // Smaller areas choose first and so stay nearest their wanted place; equal areas keep the order
  // they were added in.
  std::stable_sort(requests_.begin(), requests_.end(),
                   [](const Request& a, const Request& b) { return a.area < b.area; });
  for (const Request& r : requests_) {
    canvas.caption(place(r.at, Canvas::text_width(r.text), Canvas::text_height()), r.text, r.colour);
  }
  // `taken_` is kept, so captions of a later draw still avoid these.
  requests_.clear();
}

Canvas::Canvas(double width, double height, Point origin, double scale)
    : origin_(origin),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width * scale)),
                                          static_cast<int>(std::ceil(height * scale)))),
      cr_(cairo_create(surface_)) {
  // Together these map x to (x + origin.x) * scale, the same as device_x before its rounding.
  cairo_scale(cr_, scale, scale);
  cairo_translate(cr_, origin.x, origin.y);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

int Canvas::pixel_width() const { return cairo_image_surface_get_width(surface_); }
int Canvas::pixel_height() const { return cairo_image_surface_get_height(surface_); }

double Canvas::device_x(double x) const { return std::round((x + origin_.x) * scale_); }
double Canvas::device_y(double y) const { return std::round((y + origin_.y) * scale_); }

void Canvas::set_colour(Colour c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::fill(const screen::Rect& r, Colour c) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  // Rounds the edges, not the size, so neighbours share an edge: at scale 1.5 and origin 0, 0-1
  // and 1-2 become pixels 0-2 and 2-3.
  double x0 = device_x(r.x), y0 = device_y(r.y), x1 = device_x(r.x + r.w), y1 = device_y(r.y + r.h);
  cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  set_colour(c);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::frame(const screen::Rect& r, Colour c, double line, bool dashed) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  double x0 = device_x(r.x), y0 = device_y(r.y), x1 = device_x(r.x + r.w), y1 = device_y(r.y + r.h);
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  double w = std::max(1.0, std::round(line * scale_));
  double dash = dashed ? 4 * w : 0, gap = 3 * w;
  // Too thin for two edges with a space between: one strip instead, at least a pixel each way, so
  // that an empty rectangle still shows.
  if (x1 - x0 <= 2 * w || y1 - y0 <= 2 * w) {
    fill_strip(cr_, x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1), dash, gap);
  } else {
    fill_strip(cr_, x0, y0, x1, y0 + w, dash, gap);
    fill_strip(cr_, x0, y1 - w, x1, y1, dash, gap);
    // The sides leave out the corners, which the top and bottom strips already cover.
    fill_strip(cr_, x0, y0 + w, x0 + w, y1 - w, dash, gap);
    fill_strip(cr_, x1 - w, y0 + w, x1, y1 - w, dash, gap);
  }
  set_colour(c);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::line(Point a, Point b, Colour c, double width, bool dashed) {
  cairo_save(cr_);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_set_line_width(cr_, width);
  if (dashed) {
    const double pattern[] = {4 * width, 3 * width};
    cairo_set_dash(cr_, pattern, 2, 0);
  }
  set_colour(c);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void Canvas::text(Point at, std::string_view s, Colour c, double size) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  double px = std::max(1.0, std::round(size * scale_));
  double x = device_x(at.x), y = device_y(at.y);
  for (char ch : printable(s)) {
    const auto& rows = glyph(ch);
    for (int row = 0; row < kGlyphRows; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        // The highest of the kGlyphWidth bits is the leftmost column.
        if (rows[static_cast<size_t>(row)] & (1 << (kGlyphWidth - 1 - col))) {
          cairo_rectangle(cr_, x + col * px, y + row * px, px, px);
        }
      }
    }
    x += kCellWidth * px;
  }
  set_colour(c);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::caption(Point at, std::string_view s, Colour c) {
  // Reaches one unit past the text on the left and top only, and takes its alpha so that both fade
  // together.
  fill({at.x - 1, at.y - 1, text_width(s) + 1, text_height() + 1}, style::kCaptionBacking.with_alpha(c.a));
  text(at, s, c);
}

double Canvas::text_width(std::string_view s, double size) {
  return static_cast<double>(printable(s).size()) * kCellWidth * size;
}

double Canvas::text_height(double size) { return kCellHeight * size; }

void Canvas::push_clip(const screen::Rect& r) {
  // Cairo intersects this with the clip in force, so nested clips only narrow; each push needs its
  // own pop_clip, which restores the state saved here.
  cairo_save(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
}

void Canvas::pop_clip() { cairo_restore(cr_); }

std::string Canvas::write_png(const std::string& path) {
  cairo_surface_flush(surface_);
  cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) return "cannot write " + path + ": " + cairo_status_to_string(status);
  return "";
}

}  // namespace bowline::render
