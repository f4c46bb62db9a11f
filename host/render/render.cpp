#include "host/render/render.h"

#include <ostream>

namespace bowline::render {

int render_target(const runtime::HostOptions&, const RenderRequest&, std::ostream& err) {
  err << "bowline render: not available yet\n";
  return 1;
}

}  // namespace bowline::render
