// Fuzzes the play-command reader: every line of the input runs as a command of `bowline play` on a
// host of the real game, which must answer each with output or a failure line and go on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "host/game/compose.h"
#include "host/runtime/console.h"
#include "host/runtime/host.h"

namespace {

struct Game {
  Game() {
    bowline::runtime::HostOptions options;  // the source tree's game, an in-memory save
    options.limits.call_ms = 1000;
    host = bowline::game::make_host(options);
    console = bowline::game::make_console(*host, out);
  }
  // Back on the main menu, so that every input starts from a screen with buttons to reach.
  void reset() {
    if (!host->screen() || host->screen()->table_name != "g_main_menu_screen") {
      host->fade("scripts/screen_main", "g_main_menu_screen");
    }
    out.str({});
  }
  std::ostringstream out;
  std::unique_ptr<bowline::runtime::Host> host;
  std::unique_ptr<bowline::runtime::Console> console;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  game.reset();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  game.console->run(in);
  return 0;
}
