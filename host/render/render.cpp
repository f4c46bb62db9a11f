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
#include "host/runtime/console.h"
#include "host/runtime/paths.h"

namespace bowline::render {
namespace {

// Cairo's limit on an image surface's side.
constexpr double kMaxPixels = 32767;

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Says what went wrong, with the host's log lines since `from` where nothing printed them yet.
int fail(runtime::Host& host, size_t from, const std::string& what, std::ostream& err) {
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
  if (std::ceil(area.w * scale) > kMaxPixels || std::ceil(area.h * scale) > kMaxPixels) {
    err << "bowline render: a picture of " << area.w << " x " << area.h << " at scale " << scale
        << " is too large; choose a smaller --scale\n";
    return false;
  }
  return true;
}

int render_screen(runtime::Host& host, const std::string& path, const std::string& table,
                  const RenderRequest& request, std::ostream& err) {
  if (!host.fade(path, table)) return fail(host, 0, "cannot show " + path + " " + table, err);
  int failures = 0;
  if (!request.script_file.empty()) {
    std::ifstream in(request.script_file);
    if (!in) return fail(host, host.log_lines().size(), "cannot read the script " + request.script_file, err);
    failures = game::make_console(host, err)->run(in);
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
  PictureSizes sizes = PictureSizes::load(host.roots().front(), problems);
  // The templates give the bow's and the rope's pictures; without them the scene still draws.
  if (!host.run_script("world/objects")) problems.push_back("world/objects did not run; the bow and ropes use defaults");
  Templates templates = read_templates(host.L());

  size_t log_from = host.log_lines().size();
  if (!host.run_script(path)) return fail(host, log_from, "cannot run " + path, err);
  std::string table = path.substr(path.rfind('/') + 1);
  lua_State* L = host.L();
  if (lua_getglobal(L, table.c_str()) != LUA_TTABLE) {
    lua_pop(L, 1);
    return fail(host, log_from, path + ".lua defines no table " + table, err);
  }
  Scene scene = read_scene(L, -1, table, problems);
  lua_pop(L, 1);

  Margins margins{host.options().margin_w, host.options().margin_h};
  screen::Rect area = scene_bounds(scene, templates, sizes, margins);
  if (!fits(area, request.scale, err)) return 1;
  Canvas canvas(area.w, area.h, {-area.x, -area.y}, request.scale);
  draw_scene(canvas, scene, templates, sizes, margins, area, problems);
  for (const auto& p : problems) err << "bowline render: " << p << "\n";
  return write(canvas, request, err);
}

}  // namespace

int render_target(const runtime::HostOptions& options, const RenderRequest& request, std::ostream& err) {
  if (!(request.scale > 0) || !std::isfinite(request.scale)) {
    err << "bowline render: --scale must be a positive number\n";
    return 1;
  }
  std::vector<std::string> words = words_of(request.target);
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
