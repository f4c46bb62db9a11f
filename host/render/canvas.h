// A cairo image surface in logical pixels: a picture of `width` × `height` logical pixels (origin moved by
// `origin`, so negative stage coordinates fit), drawn at `scale` device pixels per logical pixel.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/game/scene.h"
#include "host/screen/control.h"

namespace bowline::render {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
  Colour with_alpha(double alpha) const { return {r, g, b, a * alpha}; }
};

using game::Point;

class Canvas;

// Lays out captions so that they neither cover each other nor the texts reserved for, and stay inside
// the picture. Captions are collected first and placed at `draw`, those of the smallest things first,
// so that a bolt keeps its caption beside it and a backdrop's moves. A caption whose place is taken
// moves a line down, then up, then two lines, and so on up to eight lines; where every place is
// taken it keeps the one it asked for.
class CaptionLayout {
 public:
  explicit CaptionLayout(const screen::Rect& bounds) : bounds_(bounds) {}
  // Space that no caption may cover (a label's text).
  void reserve(const screen::Rect& r) { taken_.push_back(r); }
  // A caption wanted at `at` for a thing of area `area`.
  void add(Point at, std::string text, Colour colour, double area);
  // Places and draws every caption added.
  void draw(Canvas& canvas);

 private:
  struct Request {
    Point at;
    std::string text;
    Colour colour;
    double area;
  };
  Point place(Point wanted, double width, double height);
  Point inside(Point p, double width, double height) const;

  screen::Rect bounds_;
  std::vector<screen::Rect> taken_;
  std::vector<Request> requests_;
};

class Canvas {
 public:
  // The picture covers logical x from -origin.x to -origin.x + width, likewise y.
  Canvas(double width, double height, Point origin, double scale);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The context, set to logical coordinates (for free drawing: rotated boxes, lines).
  cairo_t* cr() const { return cr_; }
  double scale() const { return scale_; }
  int pixel_width() const;
  int pixel_height() const;

  void fill(const screen::Rect& r, Colour c);
  // A frame `line` logical pixels thick along the inside of `r`, on whole device pixels, so that the
  // edge of a rect at whole logical coordinates lands on known pixels at any whole scale.
  void frame(const screen::Rect& r, Colour c, double line = 1, bool dashed = false);
  // A line through two points, `line` logical pixels thick.
  void line(Point a, Point b, Colour c, double line = 1, bool dashed = false);
  // Text in the built-in font with its cell's top-left corner at `at`; `size` font pixels per logical pixel.
  void text(Point at, std::string_view s, Colour c, double size = 1);
  // A caption: text on a pale backing, so that it stays legible over the lines it crosses.
  void caption(Point at, std::string_view s, Colour c);
  static double text_width(std::string_view s, double size = 1);
  static double text_height(double size = 1);
  // Keeps what follows inside `r` until pop_clip.
  void push_clip(const screen::Rect& r);
  void pop_clip();

  // Writes the picture; answers "" or what went wrong.
  std::string write_png(const std::string& path);

 private:
  double device_x(double x) const;
  double device_y(double y) const;
  void set_colour(Colour c) const;

  Point origin_;
  double scale_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace bowline::render
