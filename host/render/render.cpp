/*
 * Turns a request into a PNG and an exit status. `render_target` checks the scale, splits the
 * target into words and makes a host; one level path goes to `render_scene`, two words go to
 * `render_screen`. Both work out the area to cover, have `fits` check it before a canvas is made,
 * draw, and write the file. Problems that still leave something to draw are reported, and the
 * picture is written all the same; some of them make the status 1.
 */
#include "host/render/render.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "host/game/compose.h"
#include "host/game/game.h"
#include "host/render/scene.h"
#include "host/render/screen_picture.h"
#include "host/runtime/paths.h"

namespace bowline::render {
namespace {

// The largest picture drawn: 8192 px a side (256 MB of pixels at most). The game's screens and scenes
// are a few thousand pixels wide even with wide margins and a scale of 2.
constexpr double kMaxPixels = 8192;

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Says what went wrong, with the host's log lines since `from` where nothing printed them yet.
int fail(runtime::Host& host, size_t from, const std::string& what, std::ostream& err) {
  // `from` is an index into the host's log: 0 prints the whole log, its present length prints none
  // of it. With a log sink set, the lines are left out altogether.
  err << "bowline render: " << what << "\n";
  if (!host.options().log_sink) {
    for (size_t i = from; i < host.log_lines().size(); ++i) err << "  log: " << host.log_lines()[i] << "\n";
  }
  return 1;
}

int write(Canvas& canvas, const RenderRequest& request, std::ostream& err) {
  std::string why = canvas.write_png(request.out);
  if (!why.empty()) {
    err << "bowline render: " << why << "\n";
    return 1;
  }
  return 0;
}

bool fits(const screen::Rect& area, double scale, std::ostream& err) {
  // The limit applies to device pixels, rounded up: at scale 2 an area 4096 wide gives 8192 and
  // passes, while one 4097 wide gives 8194 and is refused.
  if (std::ceil(area.w * scale) > kMaxPixels || std::ceil(area.h * scale) > kMaxPixels) {
    err << "bowline render: a picture of " << area.w << " x " << area.h << " at scale " << scale
        << " is larger than " << kMaxPixels << " x " << kMaxPixels << " pixels; choose smaller --margins or --scale\n";
    return false;
  }
  return true;
}

int render_screen(runtime::Host& host, const std::string& path, const std::string& table,
                  const RenderRequest& request, std::ostream& err) {
  // Has to succeed before anything below, since `host.screen()` is dereferenced for the drawing.
  if (!host.fade(path, table)) return fail(host, 0, "cannot show " + path + " " + table, err);
  int failures = 0;
  if (!request.script_file.empty()) {
    std::ifstream in(request.script_file);
    if (!in) return fail(host, host.log_lines().size(), "cannot read the script " + request.script_file, err);
    // Failed commands don't stop the drawing. Their count is kept until the picture is written and
    // only then turns the exit status to 1.
    failures = game::make_console(host, err)->run(in, request.script_file);
  }
  Margins margins{host.options().margin_w, host.options().margin_h};
  screen::Rect area = device_rect(margins);
  if (!fits(area, request.scale, err)) return 1;
  Canvas canvas = device_canvas(margins, request.scale);
  draw_screen(canvas, *host.screen(), margins, request.hidden);
  if (write(canvas, request, err) != 0) return 1;
  if (failures > 0) {
    err << "bowline render: " << failures << " command(s) of " << request.script_file
        << " failed; the picture shows the screen as they left it\n";
    return 1;
  }
  return 0;
}

int render_scene(runtime::Host& host, const std::string& path, const RenderRequest& request, std::ostream& err) {
  if (!request.script_file.empty()) {
    err << "bowline render: --script goes with a screen; a level scene is drawn from its file alone\n";
    return 1;
  }
  std::vector<std::string> problems;
  // `problems` is filled here by the table and later by `draw_scene`, so it is printed once, after
  // the drawing.
  PictureSizes sizes = PictureSizes::load(host.roots().front(), problems);

  // The level is entered as a fade enters it; a file the game refuses is drawn as far as it can be read.
  const game::LevelView view = game::game_of(host).view(path);
  if (!view.readable) return fail(host, 0, "cannot run " + path + ": there is no such level file", err);
  // `p` is a copy because `view` is const and the message gets a prefix; `str()` has to come after
  // that change.
  for (lua::Problem p : view.problems) {
    p.message = "warning: " + p.message;
    err << p.str() << "\n";
  }
  const game::Scene nothing;
  // Without a scene an empty one stands in, so the code below needs no null check and draws the
  // bare stage.
  const game::Scene& scene = view.scene() ? *view.scene() : nothing;

  Margins margins{host.options().margin_w, host.options().margin_h};
  screen::Rect area = scene_bounds(scene, sizes, margins);
  if (!fits(area, request.scale, err)) return 1;
  // The origin is the negated corner of the area: an area starting at x = -120 gives an origin of
  // 120, which puts logical -120 at the picture's left edge.
  Canvas canvas(area.w, area.h, {-area.x, -area.y}, request.scale);
  draw_scene(canvas, scene, sizes, margins, area, problems);
  for (const auto& p : problems) err << "bowline render: " << p << "\n";
  if (write(canvas, request, err) != 0) return 1;
  // Checked after writing, so a refused level still leaves its picture behind, with exit status 1.
  if (!view.entered) {
    err << "bowline render: the game refuses " << path << "; the picture shows "
        << (view.scene() ? "what its file holds as far as it can be read" : "none of it") << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int render_target(const runtime::HostOptions& options, const RenderRequest& request, std::ostream& err) {
  // Written as `!(scale > 0)` and not `scale <= 0` so that NaN, for which both comparisons are
  // false, is refused too.
  if (!(request.scale > 0) || !std::isfinite(request.scale)) {
    err << "bowline render: --scale must be a positive number\n";
    return 1;
  }
  std::vector<std::string> words = words_of(request.target);
  // A single word that is no level path is not taken for a screen: it fails the test for two words
  // below and gets the usage message.
  bool scene = words.size() == 1 && runtime::is_level_path(words[0]);
  if (!scene && words.size() != 2) {
    err << "bowline render: the target is a level (\"levels/Level07\") or a screen's script and table "
           "(\"scripts/screen_main g_main_menu_screen\"), not \""
        << request.target << "\"\n";
    return 1;
  }
  auto host = game::make_host(options);
  return scene ? render_scene(*host, words[0], request, err) : render_screen(*host, words[0], words[1], request, err);
}

}  // namespace bowline::render
