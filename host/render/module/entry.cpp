// The render layer as a module of its own: only `bowline render` loads it (with dlopen), so the other
// commands start without the drawing libraries. Its one entry is render_target.
#include "host/render/module/entry.h"

#include "host/render/render.h"

extern "C" __attribute__((visibility("default"))) int bowline_render_target(
    const bowline::runtime::HostOptions* options, const bowline::render::RenderRequest* request, std::ostream* err) {
  return bowline::render::render_target(*options, *request, *err);
}
