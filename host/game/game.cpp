#include "host/game/game.h"

namespace bowline::game {

std::unique_ptr<Game> make_game(runtime::Host&) { return std::make_unique<Game>(); }

void add_console_commands(runtime::Console&, runtime::Host&) {}

void check_file(runtime::Host&, const std::string&, const std::string&, std::vector<runtime::Problem>&) {}

}  // namespace bowline::game
