#include "host/runtime/services.h"

namespace bowline::runtime {

std::unique_ptr<Services> make_services(Host&) { return std::make_unique<Services>(); }

}  // namespace bowline::runtime
