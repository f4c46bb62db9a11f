// The level stand-in: the scene of the level on show, arrows by difficulty, running / paused / ended,
// and the caller's win and lose. The simulation itself is not played here: the caller (a test, the
// program's commands) ends a level, and the host-side triggers (the app going to the tray, the comics
// hint, the achievement panel, the tutorial overlay) are called from outside as well.
//
// A level file is checked against its format before its screen is built; a broken one is refused with
// "levels/LevelNN.lua:LINE: message" and the screen stays as it was.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/game/scene.h"

namespace bowline::runtime {
class Host;
class Console;
struct Problem;
struct ScreenRequest;
}  // namespace bowline::runtime

namespace bowline::game {

// Not in a level; in a level that runs; paused (pause dialog, the tray, a loss); ended (level-status
// dialog open after a win or a loss).
enum class LevelState { Away, Running, Paused, Ended };
const char* state_name(LevelState state);

// The arrows the rewarded video grants after a loss.
inline constexpr int kVideoArrows = 3;

class Game {
 public:
  explicit Game(runtime::Host& host);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LevelState state() const;
  // The scene of the level on show; nullptr away from a level.
  const Scene* scene() const { return scene_.get(); }
  // Arrows left: dealt at entry and restart by the current difficulty, more after the video.
  int arrows() const { return arrows_; }
  // The store's difficulty setting.
  Difficulty difficulty() const;

  // --- The caller ends the level ----------------------------------------------------------------
  // A win: stores points (0 to store::kMaxLevelPoints) and stars (0 to 3) under the play position
  // `current_level` and calls show_win_dialog. Refused (false, with a log line and refusal()) unless
  // the level runs, for a result out of those bounds, and when the save could not keep the result:
  // the level then runs on, so a win is never shown that the save lost.
  bool win(long long points, long long stars);
  // A loss: sets REASON_OF_LOSE and ARROWS_CAN_BE_SHOWN and calls show_lost_dialog. Refused unless
  // the level runs.
  bool lose(long long reason, long long offer);
  // After the rewarded video of a loss: the arrows are granted, return_to_game is called and the level
  // runs on. Refused unless the level ended in a loss.
  bool grant_arrows(int count);

  // --- Host-side triggers, in a level only --------------------------------------------------------
  bool pause_in_tray();                  // the game goes to the background: pause_in_tray
  bool toggle_comics(bool show);         // toggle_comics_dialog
  bool toggle_achievement(bool show);    // toggle_achievements_dialog
  // Runs "scripts/screen_tutorial", lays g_tutorial_screen over the level (once per level screen)
  // and calls toggle_tutorial_dialog.
  bool toggle_tutorial(bool show);

  // Why the last refused call was refused.
  const std::string& refusal() const { return refusal_; }

  // The checks of a fade to `path`/`table`: the file's text before it runs, then its table before its
  // screen is built. A message refuses the fade.
  std::optional<std::string> check_text(const std::string& path, const std::string& table);
  std::optional<std::string> validate(const std::string& path, const std::string& table);

 private:
  void on_screen(const runtime::ScreenRequest& request);
  void enter(std::shared_ptr<const Scene> scene);
  bool refuse(const std::string& operation, const std::string& why);
  bool in_level(const char* operation);
  bool running(const char* operation);
  const Templates* templates(std::string& problem);
  void write_text(const char* id, const std::string& text);
  void write_results(long long points);

  runtime::Host& host_;
  std::optional<Templates> templates_;
  std::shared_ptr<const Scene> scene_, pending_;
  // Each level file as last accepted, with its scene: a level file holds data only, so the same text
  // spells the same table and the same scene, and entering it again needs neither check nor reading.
  struct Accepted {
    std::string text;
    std::shared_ptr<const Scene> scene;
  };
  std::map<std::string, Accepted, std::less<>> accepted_;
  // The level file whose text passed check_text for the fade under way, and its scene when the same
  // text was accepted before.
  struct Checked {
    std::string path, text;
    std::shared_ptr<const Scene> scene;
  };
  Checked checked_;
  int arrows_ = 0;
  bool ended_ = false;
  bool lost_ = false;
  std::string refusal_;
};

// Made by the host at start; hooks itself to the host's screen changes.
std::unique_ptr<Game> make_game(runtime::Host& host);

// The program's level commands: win, lose, pause-tray, comics, achievement, tutorial, and a `show`
// that adds the scene summary in a level.
void add_console_commands(runtime::Console& console, runtime::Host& host);

// `bowline check` for one level file ("levels/Level07") or the templates module ("world/objects"), after
// the file ran in `host`; `text` is the file's text, for line numbers.
void check_file(runtime::Host& host, const std::string& path, const std::string& text,
                std::vector<runtime::Problem>& problems);

}  // namespace bowline::game
