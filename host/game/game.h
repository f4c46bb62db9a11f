// The level stand-in: the scene of the level on show, arrows by difficulty, running / paused / ended,
// and the caller's win and lose.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bowline::runtime {
class Host;
class Console;
struct Problem;
}  // namespace bowline::runtime

namespace bowline::game {

class Game {
 public:
  virtual ~Game() = default;
};

// Made by the host at start; hooks itself to the host's screen changes.
std::unique_ptr<Game> make_game(runtime::Host& host);

// The program's level commands (win, lose, pause-tray, ...).
void add_console_commands(runtime::Console& console, runtime::Host& host);

// `bowline check` for one level file ("levels/Level07") or the templates module ("world/objects"), after
// the file ran in `host`; `text` is the file's text, for line numbers.
void check_file(runtime::Host& host, const std::string& path, const std::string& text,
                std::vector<runtime::Problem>& problems);

}  // namespace bowline::game
