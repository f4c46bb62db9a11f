/*
 * Carries a level from its file to play and keeps its state. The constructor hooks a Game into the
 * Host: check_text judges a level file's text, run_checked runs it as data, validate turns the
 * resulting Lua table into a Scene, and on_screen enters that Scene when its screen appears.
 * checked_ hands results from the first step to the next two, pending_ from validate to on_screen,
 * and accepted_ lets an unchanged file skip the checks and the reading. From then on scene_,
 * ended_, lost_ and paused_ decide which operations are accepted; a refused one is logged, keeps
 * its reason in refusal_ and returns false. The console commands at the end drive these same
 * operations.
 */
#include "host/game/game.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "host/game/compose.h"
#include "host/game/data_table.h"
#include "host/game/format.h"
#include "host/lua/lua_state.h"
#include "host/runtime/ad_kit.h"
#include "host/runtime/args.h"
#include "host/runtime/console.h"
#include "host/runtime/host.h"
#include "host/runtime/paths.h"
#include "host/runtime/services.h"
#include "host/screen/dump.h"

namespace bowline::game {
namespace {

using runtime::Host;
using runtime::ScreenRequest;

// Script paths are written without their extension; ".lua" is added where a problem names the
// file.
constexpr const char* kTemplatesPath = "world/objects";
constexpr const char* kLocationRoot = "g_common_location_interface";
constexpr const char* kTutorialPath = "scripts/screen_tutorial";
constexpr const char* kTutorialTable = "g_tutorial_screen";
constexpr const char* kTutorialRoot = "dialog_tutorial";
constexpr const char* kAddArrowsButton = "button_dialog_level_status_add_arrows";
// Index i stands for i + 1 stars; win() relies on this order.
constexpr const char* kResultStars[] = {"three_start_1", "three_start_2", "three_start_3"};
constexpr const char* kHeadline = "label_dialog_level_status_infor";

// Raises a line of 0 or less to 1, so the problem points at a line that exists.
lua::Problem located(const std::string& file, int line, std::string message) {
  return {file, line > 0 ? line : 1, std::move(message)};
}

// The text of the script `path` under the host's roots, as the host loads it.
std::optional<std::string> script_text(const Host& host, const std::string& path) {
  // A path that resolves to no file and a file that cannot be read both give nullopt; callers
  // cannot tell them apart.
  auto file = runtime::resolve_script(host.roots(), path);
  std::string text;
  if (!file || !lua::read_file(*file, text)) return std::nullopt;
  return text;
}

// The first problem of a file, with a count of the others.
lua::Problem first_problem(const std::string& file, const std::vector<SourceProblem>& problems) {
  // Needs a non-empty list, since front() is taken unchecked. Three problems give the first one's
  // line and message plus " (and 2 more problem(s))".
  lua::Problem out = located(file, problems.front().line, problems.front().message);
  if (problems.size() > 1) out.message += " (and " + std::to_string(problems.size() - 1) + " more problem(s))";
  return out;
}

// The line of the first "name =" in `text`, or 1.
int line_of_assignment(const std::string& text, const std::string& name) {
  // A match counts when it starts its line without indentation and the next character after blanks
  // is '='. In "x = 1\nLevel07 = {" the name is found at offset 6 with one newline before it, so
  // the answer is 2. "Level070 =" does not match Level07, because a '0' follows the name.
  for (size_t pos = text.find(name); pos != std::string::npos; pos = text.find(name, pos + 1)) {
    size_t after = text.find_first_not_of(" \t", pos + name.size());
    bool starts_line = pos == 0 || text[pos - 1] == '\n';
    if (starts_line && after != std::string::npos && text[after] == '=') {
      return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
    }
  }
  return 1;
}

}  // namespace

const char* level_state_name(LevelState state) {
  switch (state) {
    case LevelState::Away: return "away";
    case LevelState::Running: return "running";
    case LevelState::Paused: return "paused";
    case LevelState::Ended: return "ended";
  }
  return "away";
}

// The four callbacks capture this, so the Game has to stay at its address for as long as the host
// may call them.
Game::Game(Host& host) : host_(host) {
  host_.add_text_validator([this](const std::string& path, const std::string& table) { return check_text(path, table); });
  host_.add_validator([this](const std::string& path, const std::string& table) { return validate(path, table); });
  host_.add_screen_hook([this](const ScreenRequest& r) { on_screen(r); });
  host_.set_data_runner([this](const std::string& path, const std::string& outcome) { return run_checked(path, outcome); });
}

Game::~Game() = default;

// Derived afresh from the members, in order of precedence: without a scene the level is Away
// whatever the flags say, and an ended level reports Ended even while paused_ is set.
LevelState Game::state() const {
  if (!scene_) return LevelState::Away;
  if (ended_) return LevelState::Ended;
  return paused_ ? LevelState::Paused : LevelState::Running;
}

Difficulty Game::difficulty() const { return host_.services().store().difficulty(); }

// Loads the templates on the first call that succeeds and answers from templates_ afterwards. A
// failure is not remembered, so the next call tries again. problem is set exactly when nullptr is
// returned.
const Templates* Game::templates(std::optional<lua::Problem>& problem) {
  if (templates_) return &*templates_;
  const std::string file = std::string(kTemplatesPath) + ".lua";
  auto text = script_text(host_, kTemplatesPath);
  if (!text) {
    problem = lua::Problem{file, 0, "the object templates cannot be read"};
    return nullptr;
  }
  // The text is checked before the script runs, so a file with problems is reported by line and
  // none of it executes.
  auto problems = check_templates_text(*text);
  if (!problems.empty()) {
    problem = first_problem(file, problems);
    return nullptr;
  }
  if (!host_.run_script(kTemplatesPath)) {
    problem = lua::Problem{file, 0, "the object templates failed to run (see the log)"};
    return nullptr;
  }
  try {
    templates_ = read_templates(host_.L());
  } catch (const std::runtime_error& e) {
    problem = lua::Problem{file, 0, e.what()};
    return nullptr;
  }
  return &*templates_;
}

std::optional<lua::Problem> Game::check_text(const std::string& path, const std::string& table) {
  // Cleared first, so that a file failing below leaves nothing behind that run_checked or validate
  // could take for checked.
  checked_ = {};
  if (!runtime::is_level_path(path)) return std::nullopt;
  const std::string file = path + ".lua";
  auto number = level_file_number(path);
  if (!number) return located(file, 1, "a level file is levels/Level followed by two digits");
  auto text = script_text(host_, path);
  if (!text) return std::nullopt;  // the host reports the missing script
  // The whole text and the table name must match, not just the path; an edited file goes through
  // the full check again.
  auto known = std::find_if(accepted_.begin(), accepted_.end(), [&](const Accepted& a) { return a.path == path; });
  if (known != accepted_.end() && known->source->text() == *text && known->scene->table == table) {
    checked_ = {path, known->source, known->scene, known->strings};
    // Moves the hit to the front and keeps the order of the rest: A, B, C with B hit becomes B, A,
    // C. It comes after checked_ is filled, because known refers to another entry once the
    // elements have moved.
    std::rotate(accepted_.begin(), known, known + 1);  // the latest first
    return std::nullopt;
  }
  auto source = std::make_shared<const Source>(std::move(*text));
  auto problems = check_level_source(*source, *number);
  if (!problems.empty()) return first_problem(file, problems);
  // level_file_number has accepted the path, so its last two characters are the digits:
  // levels/Level07 has to define Level07.
  const std::string expected = "Level" + path.substr(path.size() - 2);
  if (table != expected) {
    return located(file, line_of_assignment(source->text(), expected),
                   "this file defines the table " + expected + ", not " + table);
  }
  // A null scene tells validate that this text still has to be read into one.
  checked_ = {path, std::move(source), nullptr, nullptr};
  return std::nullopt;
}

// nullopt means the file is not one that check_text has just passed, so nothing was run here. On a
// first run strings is null; on a cache hit it is the set kept with the accepted entry.
std::optional<bool> Game::run_checked(const std::string& path, const std::string& outcome) {
  if (!runtime::is_level_path(path) || checked_.path != path || !checked_.source) return std::nullopt;
  // The statements and their strings outlive a fade asked for while they run.
  const auto source = checked_.source;
  const auto strings = checked_.strings;
  return run_data_source(host_, *source, path, outcome, strings.get());
}

// Runs after check_text has passed the same path and after the table exists in Lua. Its product is
// pending_, which on_screen picks up; scene_ stays untouched, so a file that fails here does not
// disturb the level on show.
std::optional<lua::Problem> Game::validate(const std::string& path, const std::string& table) {
  if (!runtime::is_level_path(path)) return std::nullopt;
  if (checked_.path != path) return lua::Problem{path + ".lua", 0, "the level file was not checked before it ran"};
  // A cache hit already carries its Scene, so the table just built is not read again.
  if (checked_.scene) {
    pending_ = checked_.scene;
    return std::nullopt;
  }
  // The location screen's root, built once by its module, is read once and copied into every level.
  lua_State* L = host_.L();
  {
    // The inner scope restores the Lua stack before templates() runs another script.
    lua::StackGuard guard(L);
    lua::raw_global(L, kLocationRoot);
    host_.share_controls(-1);
  }
  std::optional<lua::Problem> problem;
  const Templates* t = templates(problem);
  if (t == nullptr) return problem;
  lua::StackGuard guard(L);
  lua::raw_global(L, table.c_str());
  try {
    pending_ = std::make_shared<const Scene>(read_scene(L, -1, table, *t));
  } catch (const std::runtime_error& e) {
    return lua::Problem{path + ".lua", 0, e.what()};
  }
  // Any older entry of this path goes first, so a path is held at most once; then the last entry,
  // the one used longest ago, makes room if the list is full.
  std::erase_if(accepted_, [&](const Accepted& a) { return a.path == path; });
  if (accepted_.size() >= kAcceptedKept) accepted_.pop_back();
  accepted_.insert(accepted_.begin(),
                   {path, std::move(checked_.source), pending_, std::make_shared<SourceStrings>(host_.L())});
  // source was moved into accepted_, so what is left of checked_ must not serve another run.
  checked_ = {};
  return std::nullopt;
}

// Tries to enter the level properly and, failing that, reads as much of it as it can for display.
// readable says the text could be read, entered is set when the level is on show, and partial
// holds the lenient reading otherwise.
LevelView Game::view(const std::string& path) {
  LevelView v;
  // "levels/Level07" gives "Level07". Without a slash rfind returns npos, which plus 1 wraps to 0,
  // so the whole path is the name.
  const std::string table = path.substr(path.rfind('/') + 1);
  const size_t from = host_.problems().size();
  // Copies the problems the host has added from index start on, which keeps those of earlier work
  // out of this view.
  auto since = [&](size_t start) {
    for (size_t i = start; i < host_.problems().size(); ++i) v.problems.push_back(host_.problems()[i]);
  };
  // A successful fade alone is not enough: the scene must be there and the screen must be the one
  // asked for. entered then points at the Scene held by scene_ and does not own it.
  if (host_.fade(path, table) && scene_ && host_.screen_path() == path) {
    v.readable = true;
    v.entered = scene_.get();
    return v;
  }
  since(from);
  auto text = runtime::is_safe_script_path(path) ? script_text(host_, path) : std::nullopt;
  if (!text) return v;
  v.readable = true;
  if (Source(*text).problem()) return v;  // more than data: it is not run
  const size_t ran_from = host_.problems().size();
  const bool ran = host_.run_script(path);
  since(ran_from);
  if (!ran) return v;
  std::optional<lua::Problem> fault;
  const Templates* t = templates(fault);
  // Empty templates let the lenient reading go on when the real ones fail. It is declared outside
  // the branch because t may point to it until the end of the function.
  const Templates none;
  if (t == nullptr) {
    // The host may have reported the same fault while running the script; it is listed once.
    if (fault && std::find(v.problems.begin(), v.problems.end(), *fault) == v.problems.end()) {
      v.problems.push_back(*fault);
    }
    t = &none;
  }
  lua_State* L = host_.L();
  lua::StackGuard guard(L);
  if (lua::raw_global(L, table.c_str()) != LUA_TTABLE) {
    v.problems.push_back({path + ".lua", 0, "defines no table " + table});
    return v;
  }
  std::vector<std::string> left_out;
  v.partial = read_scene_leniently(L, -1, table, *t, left_out);
  for (auto& why : left_out) v.problems.push_back({path + ".lua", 0, std::move(why)});
  return v;
}

// Restart keeps the current scene, a level whose scene is waiting in pending_ is entered, and any
// other screen drops both and leaves the state Away.
void Game::on_screen(const ScreenRequest& r) {
  if (runtime::is_level_path(host_.screen_path())) paused_ = false;  // a level is always entered, and restarted, running
  if (r.type == ScreenRequest::Type::Restart) {
    if (scene_) enter(scene_);  // a level table holds no state: the same scene again
    return;
  }
  // The table name must match as well, so a scene left over from another validated file is not
  // entered here.
  if (runtime::is_level_path(r.path) && pending_ && pending_->table == r.table) {
    enter(std::move(pending_));
    pending_.reset();
    return;
  }
  pending_.reset();
  scene_.reset();
  ended_ = lost_ = false;
  arrows_ = 0;
}

// The scene is taken by value: on a restart the argument is a copy of scene_ itself, which keeps
// the Scene alive through the assignment.
void Game::enter(std::shared_ptr<const Scene> scene) {
  scene_ = std::move(scene);
  ended_ = lost_ = false;
  // The difficulty is read at entry, so a change made during play affects the arrows at the next
  // entry or restart.
  arrows_ = scene_->arrows_at(difficulty());
  // The screen as the level starts: the tree is new, so only what its table cannot say is set here.
  if (screen::Control* c = host_.find(kAddArrowsButton)) {
    for (screen::Control* b : host_.screen()->find_all(c->id)) {
      b->visible = false;
      b->state = screen::kInvisible;
    }
  }
  write_text("label_icons_arrow", std::to_string(arrows_));
  write_text("label_icons_scorre", "0");
}

// Sets the text on every control with this id, as one id may occur several times in the tree.
// Without a screen it does nothing.
void Game::write_text(const char* id, const std::string& text) {
  if (!host_.screen()) return;
  for (screen::Control* c : host_.screen()->find_all(id)) c->host_text = text;
}

// Needs arrows_ at its final value and a scene on show. A loss passes 0 points, which also
// overwrites the score shown during play.
void Game::write_results(long long points, const char* headline_key) {
  write_text(kHeadline, host_.services().text(headline_key));
  write_text("label_icons_scorre", std::to_string(points));
  write_text("label_dialog_level_status_local_scores", std::to_string(points));
  // Shown after the result is stored: a total the save cannot read now must not turn a stored win
  // into a failed one.
  try {
    write_text("label_dialog_level_status_global_scores", std::to_string(host_.services().store().total_points()));
  } catch (const store::StoreError& e) {
    host_.log(std::string("level status: the total score is not shown: ") + e.what(), runtime::LogLevel::Error);
  }
  write_text("label_dialog_level_status_arrows_left", std::to_string(arrows_));
}

// Returns false in every case so that callers can write "return refuse(...)". The reason stays in
// refusal_ until the next refusal, and the console prints it from there.
bool Game::refuse(const std::string& operation, const std::string& why) {
  refusal_ = operation + ": " + why;
  host_.log(refusal_ + "; ignored", runtime::LogLevel::Error);
  return false;
}

bool Game::in_level(const char* operation) {
  return scene_ ? true : refuse(operation, "no level is on show");
}

bool Game::running(const char* operation) {
  // Checked first so that a missing level gets its own message instead of "the level is away".
  if (!in_level(operation)) return false;
  LevelState s = state();
  if (s != LevelState::Running) return refuse(operation, std::string("the level is ") + level_state_name(s));
  return true;
}

// Validates, stores, and only then marks the level ended. The order matters: until ended_ is set
// the level still counts as running, so a win whose storing throws can be tried again.
bool Game::win(long long points, long long stars) {
  if (!running("win")) return false;
  if (stars < 0 || stars > store::kMaxStars) {
    return refuse("win", "stars are 0 to " + std::to_string(store::kMaxStars) + ", not " + std::to_string(stars));
  }
  if (points < 0 || points > store::kMaxLevelPoints) {
    return refuse("win", "points are 0 to " + std::to_string(store::kMaxLevelPoints) + ", not " + std::to_string(points));
  }
  // The result belongs to the play position, whatever level file it plays.
  lua_State* L = host_.L();
  lua::raw_global(L, "current_level");
  int is_integer = 0;
  // Lua also converts integral floats and numeric strings here; is_integer becomes 0 for nil and
  // whatever else has no integer value.
  lua_Integer position = lua_tointegerx(L, -1, &is_integer);
  lua_pop(L, 1);
  std::string stored = "; not stored";
  if (!is_integer) {
    host_.log("win: current_level is no play position; the result of " + scene_->table + " is not stored",
              runtime::LogLevel::Error);
  } else {
    // A position beyond int stays out of the store's range rather than wrapping into it.
    const int in_int = static_cast<int>(std::clamp<lua_Integer>(position, INT_MIN, INT_MAX));
    try {
      // A false return is milder than a StoreError: the win still stands and is shown, with "; not
      // stored" in its outcome.
      if (host_.services().store().record_win(in_int, static_cast<int>(stars), points)) {
        stored = " at play position " + std::to_string(position);
      } else {
        host_.log("win: the store kept no result for play position " + std::to_string(position) + " (see above)",
                  runtime::LogLevel::Error);
      }
    } catch (const store::StoreError& e) {
      return refuse("win", "the result is not stored, so the level runs on: " + std::string(e.what()));
    }
  }
  // Set before the dialog script is called, so a second win or loss arriving from there is
  // refused.
  ended_ = true;
  outcome_ = scene_->table + " won with " + std::to_string(points) + " points and " + std::to_string(stars) +
             " star(s)" + stored;
  write_results(points, "LevelWon");
  // One result-star image shows: the one of the stars won.
  for (int i = 0; i < 3; ++i) {
    // With 2 stars, i = 1 is shown and the other two are hidden; with 0 stars no image is shown.
    if (screen::Control* c = host_.find(kResultStars[i])) c->visible = i + 1 == stars;
  }
  host_.call("show_win_dialog");
  // Without a valid play position there is nothing to tell the ads. The position is passed
  // unclamped, and also when the store kept no result.
  if (is_integer) host_.ads().after_win(position);
  return true;
}

// Records nothing in the store. Both globals are set before show_lost_dialog is called, so its
// script can read them.
bool Game::lose(long long reason, long long offer) {
  if (!running("lose")) return false;
  lua_State* L = host_.L();
  lua_pushinteger(L, static_cast<lua_Integer>(reason));
  lua::set_raw_global(L, "REASON_OF_LOSE");
  lua_pushinteger(L, static_cast<lua_Integer>(offer));
  lua::set_raw_global(L, "ARROWS_CAN_BE_SHOWN");
  ended_ = lost_ = true;
  outcome_ = scene_->table + " lost for reason " + std::to_string(reason) +
             (reason == 1 && offer == 1 ? ", with the extra-arrows offer" : ", without the extra-arrows offer");
  write_results(0, "LevelLost");
  host_.call("show_lost_dialog");
  return true;
}

// Takes back a loss and lets the same scene run on. A won level is refused, since lost_ is set by
// lose() alone. The count is added to what was left: 2 arrows and a grant of 3 make 5.
bool Game::grant_arrows(int count) {
  if (!in_level("grant arrows")) return false;
  if (!ended_ || !lost_) return refuse("grant arrows", "the level did not end in a loss");
  arrows_ += count;
  ended_ = lost_ = false;
  write_text("label_icons_arrow", std::to_string(arrows_));
  host_.call("return_to_game");
  paused_ = false;  // paused since the loss; it runs on now that the arrows are there
  return true;
}

bool Game::pause_in_tray() {
  if (!in_level("pause_in_tray")) return false;
  host_.call("pause_in_tray");
  return true;
}

bool Game::toggle_comics(bool show) {
  if (!in_level("toggle_comics_dialog")) return false;
  host_.call("toggle_comics_dialog", {show});
  return true;
}

bool Game::toggle_achievement(bool show) {
  if (!in_level("toggle_achievements_dialog")) return false;
  host_.call("toggle_achievements_dialog", {show});
  return true;
}

// The overlay is built on the first show and found by its root control on later calls, so showing
// it again adds no second copy. Hiding it before it was ever laid over the screen is refused.
bool Game::toggle_tutorial(bool show) {
  if (!in_level("toggle_tutorial_dialog")) return false;
  if (host_.find(kTutorialRoot) == nullptr) {
    if (!show) return refuse("toggle_tutorial_dialog", "no tutorial overlay lies over the level");
    // Run now, with the margins of this moment, and laid over this level's screen until it is rebuilt.
    if (!host_.run_script(kTutorialPath)) return refuse("toggle_tutorial_dialog", "scripts/screen_tutorial failed");
    lua_State* L = host_.L();
    lua::StackGuard guard(L);
    lua::raw_global(L, kTutorialTable);
    try {
      host_.screen()->add_overlay(screen::read_control_list(L, -1, kTutorialTable));
    } catch (const screen::TreeError& e) {
      return refuse("toggle_tutorial_dialog", std::string("scripts/screen_tutorial.lua: ") + e.what());
    }
  }
  host_.call("toggle_tutorial_dialog", {show});
  return true;
}

// The commands keep references to the console, the host and its Game, so all three must outlive
// the last command run. The small helpers below are locals and are therefore captured by value.
void add_console_commands(runtime::Console& console, Host& host) {
  Game& game = game_of(host);
  auto report = [&console, &game](bool ok) {
    if (!ok) console.fail(game.refusal());
  };
  // A win or a loss says in one line what it did.
  auto ended = [&console, &game](bool ok) {
    if (!ok) return console.fail(game.refusal());
    console.out() << game.outcome() << "\n";
  };
  // "on" or "off" after a trigger's name.
  auto toggle = [&console, report](const char* name, auto fn) {
    // name is kept as a bare pointer, which holds because the callers pass string literals.
    console.add(name, std::string(name) + " on|off", [&console, report, name, fn](const std::vector<std::string>& w) {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
        return console.fail(std::string("usage: ") + name + " on|off");
      }
      report(fn(w[1] == "on"));
    });
  };
  // w[0] is the command itself, so three words mean two arguments. "win" alone gives 1000 points
  // and 3 stars; "win 500" gives 500 points and still 3 stars.
  console.add("win", "win [POINTS [STARS]]", [&console, &game, ended](const std::vector<std::string>& w) {
    if (w.size() > 3) return console.fail("usage: win [POINTS [STARS]]");
    long long points = w.size() > 1 ? runtime::parse_integer(w[1]) : 1000;
    long long stars = w.size() > 2 ? runtime::parse_integer(w[2]) : 3;
    ended(game.win(points, stars));
  });
  console.add("lose", "lose [REASON [OFFER]]", [&console, &game, ended](const std::vector<std::string>& w) {
    if (w.size() > 3) return console.fail("usage: lose [REASON [OFFER]]");
    long long reason = w.size() > 1 ? runtime::parse_integer(w[1]) : 1;
    long long offer = w.size() > 2 ? runtime::parse_integer(w[2]) : 0;
    ended(game.lose(reason, offer));
  });
  console.add("pause-tray", "pause-tray", [&game, report](const std::vector<std::string>&) {
    report(game.pause_in_tray());
  });
  toggle("comics", [&game](bool on) { return game.toggle_comics(on); });
  toggle("achievement", [&game](bool on) { return game.toggle_achievement(on); });
  toggle("tutorial", [&game](bool on) { return game.toggle_tutorial(on); });
  console.add("show", "show", [&console, &host, &game](const std::vector<std::string>&) {
    std::ostream& out = console.out();
    if (!host.screen()) {
      out << "no screen\n";
      return;
    }
    screen::dump_tree(out, *host.screen());
    // Without a level on show the tree is printed alone.
    if (const Scene* s = game.scene()) {
      out << "level " << level_state_name(game.state()) << "\n" << describe_scene(*s, game.difficulty(), game.arrows());
    }
  });
}

// The text must equal the one check_file passed, so a file changed since then is not run on the
// strength of the old check.
std::optional<bool> Game::run_as_data(const std::string& path, const std::string& text) {
  // Only a level file that check_file has just found sound.
  if (!sound_ || sound_->text() != text || !runtime::is_level_path(path)) return std::nullopt;
  // Moved out, so one check allows one run; a second call returns nullopt until check_file has
  // passed the file again.
  const auto source = std::move(sound_);
  return run_data_source(host_, *source, path, {});
}

// Appends the problems of one file without running it. Although const, it replaces sound_, so just
// the latest file checked can go on to run_as_data. A path that is neither the templates nor a
// level adds no problem.
void Game::check_file(const std::string& path, const std::string& text, std::vector<lua::Problem>& problems) const {
  const std::string file = path + ".lua";
  // Dropped before any check, so that a failing file or a different kind of file cannot leave an
  // earlier level marked as sound.
  sound_.reset();
  std::vector<SourceProblem> found;
  if (path == kTemplatesPath) {
    found = check_templates_text(text);
  } else if (runtime::is_level_path(path)) {
    auto number = level_file_number(path);
    if (!number) {
      problems.push_back({file, 0, "a level file is levels/Level followed by two digits"});
      return;
    }
    auto source = std::make_shared<const Source>(text);
    found = check_level_source(*source, *number);
    if (found.empty()) sound_ = std::move(source);  // run_as_data runs it as it reads
  }
  for (auto& p : found) problems.push_back({file, p.line, std::move(p.message)});
}

}  // namespace bowline::game
