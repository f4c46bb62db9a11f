// The entry of the render module (bowline_render.so), as the program looks it up with dlsym.
#pragma once

#include <ostream>

#include "host/render/render.h"

namespace bowline::render {

inline constexpr const char* kModuleFile = "bowline_render.so";
inline constexpr const char* kModuleEntry = "bowline_render_target";
using ModuleEntry = int (*)(const runtime::HostOptions* options, const RenderRequest* request, std::ostream* err);

}  // namespace bowline::render
