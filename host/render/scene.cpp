/*
 * Draws a level scene as a wireframe: boxes for pieces, simple figures for hangers, marks for the
 * bow and hints, then captions. `scene_bounds` comes first, as its result sizes the canvas and is
 * passed to `draw_scene` as `bounds`. Both get their shapes from the same helpers (`place`,
 * `hanger_shape`, `bow_corners`, `aim_tip`), so a change to a shape there reaches the measured
 * area and the drawing together. The path helpers leave a path on the cairo context, and
 * `fill_and_stroke` uses it up.
 */
#include "host/render/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "host/render/style.h"

namespace bowline::render {
namespace {

using screen::Rect;

// Stage y of the strip that `draw_scene` paints across the whole width of the picture.
constexpr double kGroundLine = 443;
// Side of the square that stands for a picture missing from the size table, before the piece's
// scale is applied.
constexpr double kUnknownSize = 32;
constexpr double kHintRadius = 6;
// Length of the aim line, from the shooting point to the arrow's tip.
constexpr double kAimLength = 40;

using game::Bow;
using game::Hanger;
using game::Piece;
using game::Scene;

// The pictures a scene draws where its pieces do not say (a rope without links).
constexpr const char* kDefaultRopePicture = "Rope2_spr";

// --- Geometry ---------------------------------------------------------------------------------------

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// `p` turned by `degrees` clockwise (on a screen, y downwards) about `centre`.
Point turned(Point p, Point centre, double degrees) {
  // With y pointing down, these usual formulas turn clockwise: (10, 0) turned by 90 degrees about
  // (0, 0) becomes (0, 10), from right to below.
  double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
  double dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

struct Extent {
  // Starts inside out, with the minima at plus infinity and the maxima at minus infinity, so that
  // the first point added sets all four. Until then the values are no usable box; `scene_bounds`
  // adds the device's rect before anything else.
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void add(Point p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void add(const Rect& r) {
    add(Point{r.x, r.y});
    add(Point{r.x + r.w, r.y + r.h});
  }
};

// The size of a picture, or nothing when the table lacks it.
std::optional<Point> size_of(const PictureSizes& sizes, const std::string& picture) {
  if (auto s = sizes.find(picture)) return Point{s->w, s->h};
  return std::nullopt;
}

Point size_or(const PictureSizes& sizes, const std::string& picture, Point fallback) {
  return size_of(sizes, picture).value_or(fallback);
}

// A record's picture as placed: the unturned box and the angle it turns by about the box's centre.
struct Placed {
  Rect box;
  double rotation = 0;
  bool known = true;
  Point centre() const { return {box.x + box.w / 2, box.y + box.h / 2}; }
  std::array<Point, 4> corners() const {
    std::array<Point, 4> c = {Point{box.x, box.y}, Point{box.x + box.w, box.y}, Point{box.x + box.w, box.y + box.h},
                              Point{box.x, box.y + box.h}};
    // `centre()` is worked out from `box`, which stays as it is, so turning one corner doesn't
    // shift the centre for the next. The corners run round the box in order, which `path_polygon`
    // needs to trace an outline that doesn't cross itself.
    for (auto& p : c) p = turned(p, centre(), rotation);
    return c;
  }
};

// The hotspot lands on the piece's position, and both hotspot and size grow with the scale. At
// position (100, 50) with hotspot (10, 5), scale 2 and a 20 x 10 picture, the box starts at (80,
// 40) and measures 40 x 20. The rotation is only passed on here; `corners` applies it.
Placed place(const Piece& r, const PictureSizes& sizes) {
  auto size = size_of(sizes, r.resource);
  Point s = size.value_or(Point{kUnknownSize, kUnknownSize});
  double k = r.scale;
  return {{r.position.x - r.hotspot.x * k, r.position.y - r.hotspot.y * k, s.x * k, s.y * k}, r.rotation,
          size.has_value()};
}

// The bow's picture, its hotspot on the shooting point, turned about that point.
std::array<Point, 4> bow_corners(const Bow& bow, const PictureSizes& sizes) {
  Point s = size_or(sizes, bow.piece.resource, {50, 66});
  Point tl{bow.position.x - bow.piece.hotspot.x, bow.position.y - bow.piece.hotspot.y};
  std::array<Point, 4> c = {tl, Point{tl.x + s.x, tl.y}, Point{tl.x + s.x, tl.y + s.y}, Point{tl.x, tl.y + s.y}};
  // Turned about the shooting point and not about the box's centre as pieces are, so the hotspot
  // stays on that point at any angle.
  for (auto& p : c) p = turned(p, bow.position, bow.angle);
  return c;
}

// Angle 0 aims straight up and grows clockwise, in step with `turned`. For a bow at (100, 200),
// angle 0 puts the tip at (100, 160) and angle 90 at (140, 200).
Point aim_tip(const Bow& bow) {
  return {bow.position.x + kAimLength * std::sin(radians(bow.angle)),
          bow.position.y - kAimLength * std::cos(radians(bow.angle))};
}

// A hanged person: the rope's links and the figure at its end, as boxes and a round head.
struct HangerShape {
  std::vector<Rect> links;
  std::vector<Rect> body;  // torso, arms and legs
  Point head;
  double head_radius = 0;
};

// Builds the figure downwards from the hanging point, with `y` as the running lower end of the
// rope. Nothing is drawn here, so `scene_bounds` can measure the same shape that `draw_hanger`
// paints.
HangerShape hanger_shape(const Hanger& h, const PictureSizes& sizes) {
  HangerShape shape;
  // The first link's picture sets the size of all links; an empty rope takes the default picture.
  Point link = size_or(sizes, h.rope.empty() ? kDefaultRopePicture : h.rope.front().resource, {3, 9});
  double x = h.point.x, y = h.point.y;
  // The clamp makes a negative count mean no links and stops a huge one at 100. Three links 9 high
  // leave `y` 27 below the hanging point.
  for (int i = 0; i < std::clamp(h.chains_count, 0, 100); ++i) {
    shape.links.push_back({x - link.x / 2, y, link.x, link.y});
    y += link.y;
  }
  double head = size_or(sizes, "HangerFace_ani", {8, 8}).x;
  double torso_w = 0, torso_h = 0;
  for (const char* piece : {"Torso1_1_ani", "Torso2_1_ani", "Torso3_1_ani"}) {
    Point s = size_or(sizes, piece, {15, 6});
    // The three torso pieces are stacked, so their heights add up while the widest sets the width:
    // three of 15 x 6 make a torso of 15 x 18.
    torso_w = std::max(torso_w, s.x);
    torso_h += s.y;
  }
  // The left limbs' sizes serve for the right ones too.
  Point upper_leg = size_or(sizes, "LeftUpperLeg_1_ani", {4, 7});
  Point lower_leg = size_or(sizes, "LeftLowerLeg_1_ani", {4, 7});
  Point upper_arm = size_or(sizes, "LeftUpperHand_1_ani", {3, 7});
  Point lower_arm = size_or(sizes, "LeftLowerHand_1_ani", {3, 7});
  double leg_w = upper_leg.x, leg_h = upper_leg.y + lower_leg.y;
  double arm_w = upper_arm.x, arm_h = upper_arm.y + lower_arm.y;
  shape.head_radius = head / 2;
  if (h.path_to_hang == "LEFT_LOWER_LEG") {
    // Head down, hung by the foot of the left leg.
    double mid = x + leg_w / 2 + 0.5;
    // `mid` is the body's middle line, moved right so that this leg, and not the body, hangs
    // centred under the rope. With legs 4 wide, `mid` is x + 2.5 and this leg runs from x - 2 to x
    // + 2.
    shape.body.push_back({mid - leg_w - 0.5, y, leg_w, leg_h});
    shape.body.push_back({mid + 0.5, y, leg_w, leg_h});
    double torso_y = y + leg_h;
    shape.body.push_back({mid - torso_w / 2, torso_y, torso_w, torso_h});
    // Upside down, the arms start at the torso's lower edge, where the shoulders are, and hang
    // down on either side of the head.
    shape.body.push_back({mid - torso_w / 2 - arm_w, torso_y + torso_h, arm_w, arm_h});
    shape.body.push_back({mid + torso_w / 2, torso_y + torso_h, arm_w, arm_h});
    shape.head = {mid, torso_y + torso_h + head / 2};
  } else {
    // Upright, the head's top touches the end of the rope, and the torso starts where the head
    // ends.
    shape.head = {x, y + head / 2};
    double torso_y = y + head;
    shape.body.push_back({x - torso_w / 2, torso_y, torso_w, torso_h});
    shape.body.push_back({x - torso_w / 2 - arm_w, torso_y, arm_w, arm_h});
    shape.body.push_back({x + torso_w / 2, torso_y, arm_w, arm_h});
    // Each leg keeps 0.5 from the middle line, which leaves a gap of 1 between them.
    shape.body.push_back({x - leg_w - 0.5, torso_y + torso_h, leg_w, leg_h});
    shape.body.push_back({x + 0.5, torso_y + torso_h, leg_w, leg_h});
  }
  return shape;
}

// --- Drawing ----------------------------------------------------------------------------------------

Colour class_colour(int flash_type) {
  // Types without a case of their own share the grey, so a piece of an unlisted type is still
  // drawn.
  switch (flash_type) {
    case 1: return {0.55, 0.33, 0.15};             // SolidBlock
    case 2: return {0.80, 0.55, 0.20};             // Box
    case 3: case 4: return {0.25, 0.25, 0.25};     // vultures
    case 5: return {0.90, 0.10, 0.05};             // TNTBarrel
    case 6: return {0.35, 0.55, 0.90};             // Cloud
    case 7: return {0.40, 0.25, 0.10};             // HangpostGround
    case 10: return {0.10, 0.65, 0.30};            // AmmoGhost
    case 11: return {0.85, 0.65, 0.00};            // PointsGhost
    case 12: return {0.55, 0.20, 0.80};            // TeleportGhost
    case 13: return {0.90, 0.30, 0.55};            // ArrowGhost
    case 14: return {1.00, 0.70, 0.00};            // Sun
    case 15: return {0.45, 0.60, 0.45};            // Scenery
    case 16: return {0.35, 0.35, 0.65};            // MillFan
    case 18: return {0.20, 0.20, 0.75};            // Ornament
    case 19: return {0.30, 0.50, 0.15};            // Ground
    case 20: case 21: return {0.65, 0.40, 0.20};   // braces
    case 22: case 23: return {0.50, 0.40, 0.35};   // cows
    case 26: return {0.15, 0.60, 0.15};            // AnimatedPlant
    default: return {0.50, 0.50, 0.50};
  }
}

// Leaves the closed outline as the context's current path; the caller has to fill or stroke it
// before starting another shape.
void path_polygon(cairo_t* cr, const std::array<Point, 4>& corners) {
  cairo_move_to(cr, corners[0].x, corners[0].y);
  for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
  cairo_close_path(cr);
}

void fill_and_stroke(cairo_t* cr, Colour c, double fill_alpha, bool dashed) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * fill_alpha);
  // The fill has to keep the path, because the stroke below needs it again. `cairo_stroke` then
  // clears it, so the next shape starts with an empty path.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  if (dashed) {
    const double pattern[] = {4, 3};
    cairo_set_dash(cr, pattern, 2, 0);
  }
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_stroke(cr);
  // The dash pattern belongs to the context and would otherwise carry over to later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void draw_record(Canvas& canvas, const Piece& r, const Placed& p) {
  cairo_t* cr = canvas.cr();
  path_polygon(cr, p.corners());
  fill_and_stroke(cr, class_colour(r.flash_type), style::kRecordAlpha, !p.known);
}

void draw_hanger(Canvas& canvas, const HangerShape& shape) {
  cairo_t* cr = canvas.cr();
  bool dark = true;
  for (const Rect& link : shape.links) {
    canvas.fill(link, dark ? style::kRope : style::kRope.with_alpha(0.55));
    // Every second link is paler, so that links which touch can still be told apart.
    dark = !dark;
  }
  for (const Rect& part : shape.body) {
    cairo_rectangle(cr, part.x, part.y, part.w, part.h);
    fill_and_stroke(cr, style::kFigure, 0.35, false);
  }
  // `cairo_arc` joins its start to the current point with a straight line if there is one; a new
  // sub-path keeps the circle free of it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, shape.head.x, shape.head.y, shape.head_radius, 0, 2 * std::numbers::pi);
  fill_and_stroke(cr, style::kFigure, 0.6, false);
}

void draw_bow(Canvas& canvas, const Bow& bow, const PictureSizes& sizes) {
  cairo_t* cr = canvas.cr();
  path_polygon(cr, bow_corners(bow, sizes));
  fill_and_stroke(cr, style::kBow, 0.15, false);
  Point tip = aim_tip(bow);
  canvas.line(bow.position, tip, style::kBow, 2);
  // The arrowhead: two strokes back from the tip, 25 degrees either side of the aim.
  for (double side : {-25.0, 25.0}) {
    Point back = turned(bow.position, tip, side);
    // `back` is the bow's position swung about the tip, so it lies a full aim length away. A
    // quarter of that makes each stroke 10 long.
    Point head{tip.x + (back.x - tip.x) * 0.25, tip.y + (back.y - tip.y) * 0.25};
    canvas.line(tip, head, style::kBow, 2);
  }
}

void draw_hint(Canvas& canvas, Point p) {
  cairo_t* cr = canvas.cr();
  cairo_new_sub_path(cr);
  cairo_arc(cr, p.x, p.y, kHintRadius, 0, 2 * std::numbers::pi);
  fill_and_stroke(cr, style::kHint, 0.25, false);
  canvas.line({p.x - kHintRadius - 3, p.y}, {p.x + kHintRadius + 3, p.y}, style::kHint);
  canvas.line({p.x, p.y - kHintRadius - 3}, {p.x, p.y + kHintRadius + 3}, style::kHint);
}

}  // namespace

// Covers the device's rect and all the shapes, so even an empty scene gives a real area. Captions
// are not measured: `CaptionLayout` gets these bounds and keeps them inside.
Rect scene_bounds(const Scene& scene, const PictureSizes& sizes, Margins margins) {
  Extent e;
  e.add(device_rect(margins));
  for (const auto& r : scene.entities) {
    for (Point p : place(r, sizes).corners()) e.add(p);
  }
  for (const auto& h : scene.hangers) {
    HangerShape shape = hanger_shape(h, sizes);
    for (const Rect& r : shape.links) e.add(r);
    for (const Rect& r : shape.body) e.add(r);
    e.add(Rect{shape.head.x - shape.head_radius, shape.head.y - shape.head_radius, 2 * shape.head_radius,
               2 * shape.head_radius});
  }
  if (scene.has_bow) {
    for (Point p : bow_corners(scene.bow, sizes)) e.add(p);
    e.add(aim_tip(scene.bow));
  }
  for (Point p : scene.hints) e.add(Rect{p.x - kHintRadius, p.y - kHintRadius, 2 * kHintRadius, 2 * kHintRadius});
  // Rounds outwards, then pads each side. Extents from -3.4 to 100.2 become -4 to 101, so the
  // width is 105 plus twice the pad.
  double x0 = std::floor(e.x0) - kScenePad, y0 = std::floor(e.y0) - kScenePad;
  return {x0, y0, std::ceil(e.x1) + kScenePad - x0, std::ceil(e.y1) + kScenePad - y0};
}

void draw_scene(Canvas& canvas, const Scene& scene, const PictureSizes& sizes, Margins margins, const Rect& bounds,
                std::vector<std::string>& problems) {
  // The margin colour goes over the whole picture first and the stage on top of it, so what lies
  // off the stage keeps the margin's colour.
  canvas.fill(bounds, style::kMargin);
  canvas.fill({0, 0, kStageWidth, kStageHeight}, style::kStage);

  // Records and hangers share one numbering of layers: lower first, list order among equals
  // (the records' list before the hangers'; the game keeps the records in that order already).
  struct Item {
    int layer;
    // Index into `scene.hangers` when `hanger` is set, otherwise into `scene.entities`.
    size_t index;
    bool hanger;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < scene.entities.size(); ++i) items.push_back({scene.entities[i].layer, i, false});
  for (size_t i = 0; i < scene.hangers.size(); ++i) items.push_back({scene.hangers[i].layer, i, true});
  // Has to be a stable sort: among equal layers the order in which the items were added decides
  // what covers what.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.layer < b.layer; });

  std::set<std::string> unknown;
  for (const Item& item : items) {
    if (item.hanger) {
      draw_hanger(canvas, hanger_shape(scene.hangers[item.index], sizes));
      continue;
    }
    const Piece& r = scene.entities[item.index];
    Placed p = place(r, sizes);
    // `insert` answers true only for a name not seen before, so a picture used by many pieces is
    // reported once, though each of them is drawn dashed.
    if (!p.known && unknown.insert(r.resource).second) {
      problems.push_back("no size for the picture \"" + r.resource + "\"; drawn dashed, " +
                         std::to_string(static_cast<int>(kUnknownSize)) + " x " +
                         std::to_string(static_cast<int>(kUnknownSize)));
    }
    draw_record(canvas, r, p);
  }
  // Painted after the pieces and hangers, so the ground strip stays visible across them, while the
  // bow and hints go over it.
  canvas.fill({bounds.x, kGroundLine, bounds.w, 1}, style::kGroundLine);
  if (scene.has_bow) draw_bow(canvas, scene.bow, sizes);
  for (Point p : scene.hints) draw_hint(canvas, p);

  // Captions last, so that no picture covers them.
  CaptionLayout layout(bounds);
  // Points (hangers, the bow, hints) have no area: theirs are placed first.
  auto caption = [&](Point at, const std::string& text, double area = 0) {
    layout.add(at, text, style::kCaption.with_alpha(0.85), area);
  };
  for (const Item& item : items) {
    if (item.hanger) {
      Point at = scene.hangers[item.index].point;
      caption({at.x + 4, at.y + 1}, "HangerPoint");
      continue;
    }
    const Piece& r = scene.entities[item.index];
    Placed p = place(r, sizes);
    double w = Canvas::text_width(r.id), h = Canvas::text_height();
    // Inside the box's top-left corner; beside a box too small to hold it; on a turned box's centre.
    Point at{p.box.x + 2, p.box.y + 2};
    // The 4 is a gap of 2 on either side of the text: a caption 36 wide still goes inside a box 40
    // wide, but one 37 wide goes beside it.
    if (p.box.w < w + 4 || p.box.h < h + 4) at = {p.box.x + p.box.w + 2, p.box.y};
    // Overrides both places above, since the corners of the unturned box are not where a turned
    // picture has its corners.
    if (p.rotation != 0) at = {p.centre().x - w / 2, p.centre().y - h / 2};
    // The unturned box's area decides the caption's turn: the larger the piece, the later it is
    // placed and the likelier it has to move.
    caption(at, r.id, p.box.w * p.box.h);
  }
  if (scene.has_bow) caption({scene.bow.position.x + 6, scene.bow.position.y + 4}, "BowPoint");
  for (Point p : scene.hints) caption({p.x + kHintRadius + 3, p.y + 2}, "HintPoint");
  // Nothing has been drawn of the captions until now; adding one after this call would leave it
  // out of the picture.
  layout.draw(canvas);

  if (margins.w > 0 || margins.h > 0) {
    canvas.frame(device_rect(margins), style::kDeviceOutline, 1, true);
  }
  canvas.frame({0, 0, kStageWidth, kStageHeight}, style::kStageOutline);
}

}  // namespace bowline::render
