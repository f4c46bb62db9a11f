// The level stand-in: the scene of the level on show, arrows by difficulty, running / paused / ended,
// and the caller's win and lose. The simulation itself is not played here: the caller (a test, the
// program's commands) ends a level, and the host-side triggers (the app going to the tray, the comics
// hint, the achievement panel, the tutorial overlay) are called from outside as well.
//
// A level file is checked against its format before its screen is built; a broken one is refused with
// "levels/LevelNN.lua:LINE: message" and the screen stays as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/game/data_table.h"
#include "host/game/scene.h"
#include "host/game/source.h"
#include "host/runtime/level.h"

namespace bowline::runtime {
class Host;
class Console;
struct ScreenRequest;
}  // namespace bowline::runtime

namespace bowline::game {

// Not in a level; in a level that runs; paused (pause dialog, the tray, a loss); ended (level-status
// dialog open after a win or a loss).
enum class LevelState { Away, Running, Paused, Ended };
const char* level_state_name(LevelState state);

// A level as a picture shows it: the scene of a level the game entered, or what could be read of a
// file it refused, with the problems that say why and what was left out.
struct LevelView {
  bool readable = false;               // the file is there to be read
  const Scene* entered = nullptr;      // the game's scene of the level on show
  std::optional<Scene> partial;        // what a refused file's table holds, as far as it can be read
  std::vector<lua::Problem> problems;  // why the game refused the file; what was left out
  const Scene* scene() const { return partial ? &*partial : entered; }
};

class Game : public runtime::Level {
 public:
  explicit Game(runtime::Host& host);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LevelState state() const;
  // The scene of the level on show; nullptr away from a level.
  const Scene* scene() const { return scene_.get(); }
  // Arrows left: dealt at entry and restart by the current difficulty, more after the video.
  int arrows() const { return arrows_; }
  // The difficulty setting.
  Difficulty difficulty() const;

  // --- The caller ends the level ----------------------------------------------------------------
  // A win: stores points (0 to store::kMaxLevelPoints) and stars (0 to 3) under the play position
  // `current_level`, writes the level-status dialog's headline and calls show_win_dialog. Refused
  // (false, with a log line and refusal()) unless the level runs, for a result out of those bounds, and
  // when the save could not keep the result: the level then runs on, so a win is never shown that the
  // save lost.
  bool win(long long points, long long stars);
  // A loss: sets REASON_OF_LOSE and ARROWS_CAN_BE_SHOWN, writes the headline and calls
  // show_lost_dialog. Refused unless the level runs.
  bool lose(long long reason, long long offer);
  // After the rewarded video of a loss: the arrows are granted, return_to_game is called and the level
  // runs on. Refused unless the level ended in a loss.
  bool grant_arrows(int count) override;

  // --- runtime::Level -----------------------------------------------------------------------------
  bool in_level() const override { return scene_ != nullptr; }
  bool paused() const override { return paused_; }
  void set_paused(bool paused) override { paused_ = paused; }
  void check_file(const std::string& path, const std::string& text,
                  std::vector<lua::Problem>& problems) const override;
  std::optional<bool> run_as_data(const std::string& path, const std::string& text) override;

  // --- Host-side triggers, in a level only --------------------------------------------------------
  bool pause_in_tray();                  // the game goes to the background: pause_in_tray
  bool toggle_comics(bool show);         // toggle_comics_dialog
  bool toggle_achievement(bool show);    // toggle_achievements_dialog
  // Runs "scripts/screen_tutorial", lays g_tutorial_screen over the level (once per level screen)
  // and calls toggle_tutorial_dialog.
  bool toggle_tutorial(bool show);

  // Why the last refused call was refused.
  const std::string& refusal() const { return refusal_; }
  // What the last win or loss did, in one line ("Level00 won with 1000 points and 3 star(s) at play
  // position 1").
  const std::string& outcome() const { return outcome_; }

  // Enters the level file `path` ("levels/Level07") as a fade does. A file the game refuses is read as
  // far as its problems allow: a text that is data only is run and its table read leniently; any other
  // text is not run, and nothing of it is read.
  LevelView view(const std::string& path);

  // The checks of a fade to `path`/`table`: the file's text before it runs, then its table before its
  // screen is built. A message refuses the fade.
  std::optional<lua::Problem> check_text(const std::string& path, const std::string& table);
  std::optional<lua::Problem> validate(const std::string& path, const std::string& table);

 private:
  void on_screen(const runtime::ScreenRequest& request);
  void enter(std::shared_ptr<const Scene> scene);
  bool refuse(const std::string& operation, const std::string& why);
  bool in_level(const char* operation);
  bool running(const char* operation);
  const Templates* templates(std::optional<lua::Problem>& problem);
  void write_text(const char* id, const std::string& text);
  void write_results(long long points, const char* headline_key);

  runtime::Host& host_;
  std::optional<Templates> templates_;
  std::shared_ptr<const Scene> scene_, pending_;
  // The level files last accepted, the latest first, with their scenes: a level file holds data only, so
  // the same text spells the same table and the same scene, and entering it again needs neither check
  // nor reading. A level is entered again mostly straight after it was left (a replay, the level choice
  // and back), so only a few are kept: a play-through of every level holds no more than these.
  struct Accepted {
    std::string path;
    std::shared_ptr<const Source> source;  // the text as read
    std::shared_ptr<const Scene> scene;
    std::shared_ptr<SourceStrings> strings;  // for the runs after the first
  };
  static constexpr size_t kAcceptedKept = 4;
  std::vector<Accepted> accepted_;
  // The level file whose text passed check_text for the fade under way, and its scene when the same
  // text was accepted before.
  struct Checked {
    std::string path;
    std::shared_ptr<const Source> source;
    std::shared_ptr<const Scene> scene;
    std::shared_ptr<SourceStrings> strings;
  };
  // Runs the checked level file as data, without the compiler (the host's data runner).
  std::optional<bool> run_checked(const std::string& path, const std::string& outcome);
  Checked checked_;
  // The level file check_file last found sound, for run_as_data after it.
  mutable std::shared_ptr<const Source> sound_;
  int arrows_ = 0;
  bool ended_ = false;
  bool lost_ = false;
  bool paused_ = false;
  std::string refusal_, outcome_;
};

// The program's level commands: win, lose, pause-tray, comics, achievement, tutorial, and a `show`
// that adds the scene summary in a level.
void add_console_commands(runtime::Console& console, runtime::Host& host);

}  // namespace bowline::game
