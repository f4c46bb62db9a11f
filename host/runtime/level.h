// The level stand-in as the runtime and its plug-ins see it. The game implements it; the composition
// root plugs it into the host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/lua/problem.h"

namespace bowline::runtime {

class Level {
 public:
  virtual ~Level() = default;

  // A level is on show.
  virtual bool in_level() const = 0;
  // Paused by the scripts (host.set_paused); a level is entered, and restarted, running.
  virtual bool paused() const = 0;
  virtual void set_paused(bool paused) = 0;
  // The arrows the rewarded video grants after a loss; the level runs on.
  virtual bool grant_arrows(int count) = 0;
  // `bowline check`: the format problems of the file `path` ("levels/Level07", "world/objects") that
  // ran in the host; `text` is the file's text, for line numbers.
  virtual void check_file(const std::string& path, const std::string& text,
                          std::vector<lua::Problem>& problems) const = 0;
  // `bowline check`: runs the file `path` holding `text` as data, without the compiler, where check_file
  // has just found its format sound (what it runs is what the compiled file runs); answers nothing
  // where it does not, else whether it ran (a fault logged as running the file logs it).
  virtual std::optional<bool> run_as_data(const std::string& path, const std::string& text) = 0;
};

}  // namespace bowline::runtime
