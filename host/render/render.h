// `bowline render`: a wireframe PNG of a screen or of a level scene.
#pragma once

#include <string>

#include "host/runtime/host.h"

namespace bowline::render {

struct RenderRequest {
  std::string target;       // "levels/Level07" (a scene) or "scripts/screen_main g_main_menu_screen" (a screen)
  std::string out;          // the PNG to write
  std::string script_file;  // commands run before drawing a screen (bowline play's language); "" for none
  bool hidden = false;      // also draw hidden controls, faintly
  double scale = 1.0;
};

// Writes the picture; answers the exit status and reports problems on `err`.
int render_target(const runtime::HostOptions& options, const RenderRequest& request, std::ostream& err);

}  // namespace bowline::render
