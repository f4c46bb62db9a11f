/*
 * Builds hosts and consoles with the game's own parts attached, and hands make_host to the
 * runtime's checks so that the hosts they build carry the same parts.
 */
#include "host/game/compose.h"

#include "host/game/game.h"
#include "host/runtime/ad_kit.h"
#include "host/runtime/check.h"
#include "host/runtime/console.h"
#include "host/runtime/services.h"

namespace bowline::game {

std::unique_ptr<runtime::Host> make_host(const runtime::HostOptions& options) {
  // The host comes first because the plug-ins are made from a reference to it; returning the
  // pointer later leaves the host at the same address.
  auto host = std::make_unique<runtime::Host>(options);
  auto services = runtime::make_services(*host);
  auto ads = runtime::make_ad_kit(*host);
  auto level = std::make_unique<Game>(*host);
  host->plug_in(std::move(services), std::move(ads), std::move(level));
  return host;
}

// Throws std::bad_cast when the host's level is not a Game.
Game& game_of(runtime::Host& host) { return dynamic_cast<Game&>(host.level()); }

std::unique_ptr<runtime::Console> make_console(runtime::Host& host, std::ostream& out) {
  auto console = std::make_unique<runtime::Console>(host, out);
  add_console_commands(*console, host);
  runtime::add_ad_commands(*console, host);
  return console;
}

std::vector<lua::Problem> check_game(const runtime::HostOptions& options) {
  return runtime::check_game(options, make_host);
}

runtime::CheckReport check_files(const runtime::HostOptions& options, const std::vector<std::string>& files) {
  return runtime::check_files(options, make_host, files);
}

}  // namespace bowline::game
