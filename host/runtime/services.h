// Progress, profiles, settings and the outside services behind the `host` table.
#pragma once

#include <memory>

namespace bowline::runtime {

class Host;

class Services {
 public:
  virtual ~Services() = default;
};

// Adds the service operations to the host's `host` table and answers the object that keeps their state.
std::unique_ptr<Services> make_services(Host& host);

}  // namespace bowline::runtime
