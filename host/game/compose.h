// The composition root: a host with its plug-ins (the services, the ad kit and the level stand-in),
// as the program, the pictures, `bowline check` and the tests make it.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "host/lua/problem.h"
#include "host/runtime/check.h"
#include "host/runtime/console.h"
#include "host/runtime/host.h"

namespace bowline::game {

class Game;

// A host on `options` with the services, the ad kit and the game plugged in.
std::unique_ptr<runtime::Host> make_host(const runtime::HostOptions& options);

// The level stand-in of a host made by make_host.
Game& game_of(runtime::Host& host);

// The command language of `bowline play` on `host`, with every command: the screen runtime's, the
// level's and the ad kit's. `bowline render --script` runs the same.
std::unique_ptr<runtime::Console> make_console(runtime::Host& host, std::ostream& out);

// `bowline check` over the game under `options.root`, every file in one host made by make_host.
std::vector<lua::Problem> check_game(const runtime::HostOptions& options);
// `bowline check FILE...` (every file when none is named): runtime::check_files with make_host.
runtime::CheckReport check_files(const runtime::HostOptions& options, const std::vector<std::string>& files);

}  // namespace bowline::game
