// A whole host on the game's scripts, with an in-memory store, for tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/game/compose.h"
#include "host/game/game.h"
#include "host/runtime/host.h"

namespace bowline::test {

// The source tree's root (the game root) and the fixtures folder.
inline const std::string kFixtures = BOWLINE_FIXTURES;
inline const std::string kGameRoot = std::string(BOWLINE_FIXTURES) + "/../..";

// A level or position number as its file and button names write it: 7 -> "07".
inline std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct StartOptions {
  double margin_w = 0;                             // deviceVOffset
  double margin_h = 0;                             // deviceHOffset
  std::optional<std::string> device = "ANDROID";   // DEVICE_ID; std::nullopt leaves it unset
  bool vibra = false;                              // VIBRA_ENABLED
  std::string root = kGameRoot;                    // the game root
  std::string extra_root;                          // searched after the root (fixture scripts and levels)
  runtime::AdSettings ads;
  std::string save_path = ":memory:";
  std::vector<std::string> buttons_needed;
  std::string language;
};

class HostFixture : public ::testing::Test {
 protected:
  void start(const StartOptions& o = {}) {
    runtime::HostOptions options;
    options.root = o.root;
    if (!o.extra_root.empty()) options.extra_roots.push_back(o.extra_root);
    options.margin_w = o.margin_w;
    options.margin_h = o.margin_h;
    options.device = o.device;
    options.vibra = o.vibra;
    options.ads = o.ads;
    options.save_path = o.save_path;
    options.buttons_needed = {o.buttons_needed.begin(), o.buttons_needed.end()};
    options.language = o.language;
    host_ = game::make_host(options);
  }

  runtime::Host& host() {
    if (!host_) start();
    return *host_;
  }

  // The level stand-in.
  game::Game& level() { return game::game_of(host()); }
  bool paused() { return level().paused(); }

  bool fade(const std::string& path, const std::string& table) { return host().fade(path, table); }
  bool tap(const std::string& id) { return host().tap(id); }
  bool tap_at(double x, double y) { return host().tap_at(x, y); }
  void back() { host().back(); }
  void menu() { host().menu(); }
  void advance(int64_t ms) { host().advance(ms); }
  void fire(const std::string& event) { host().fire_event(event); }

  // The control `id`; fails the test when the screen lacks it.
  screen::Control& control(const std::string& id) {
    screen::Control* c = host().find(id);
    if (c == nullptr) {
      ADD_FAILURE() << "no control \"" << id << "\" on " << screen();
      static screen::Control missing;
      missing = {};
      return missing;
    }
    return *c;
  }
  bool exists(const std::string& id) { return host().find(id) != nullptr; }
  // The control and every ancestor shown: it draws and takes taps.
  bool shown(const std::string& id) { return control(id).shown(); }
  // A dialog or hint_ex is open.
  bool open(const std::string& id) { return control(id).visible; }
  int state(const std::string& id) { return control(id).state; }
  std::string text(const std::string& id) { return control(id).current_text(); }
  std::string sprite(const std::string& id) { return control(id).current_sprite(); }
  screen::Rect rect(const std::string& id) { return control(id).stage_rect(); }
  std::string screen() { return host().screen() ? host().screen()->table_name : std::string("(no screen)"); }

  const std::vector<std::string>& journal() { return host().journal(); }
  void clear_journal() { host().clear_journal(); }
  bool journal_has(const std::string& entry) {
    for (const auto& e : journal()) {
      if (e == entry) return true;
    }
    return false;
  }
  const std::vector<std::string>& sounds() { return host().sounds(); }
  std::string log_text() {
    std::string all;
    for (const auto& line : host().log_lines()) all += line + "\n";
    return all;
  }

  // Runs a chunk in the game's state; fails the test on an error.
  void lua(const std::string& code) {
    size_t before = host().log_lines().size();
    if (!host().run_chunk(code)) {
      std::string why;
      for (size_t i = before; i < host().log_lines().size(); ++i) why += host().log_lines()[i] + "\n";
      ADD_FAILURE() << "lua chunk failed: " << code << "\n" << why;
    }
  }
  // tostring() of a global: "nil" when unset.
  std::string global(const std::string& name) {
    lua_State* L = host().L();
    lua_getglobal(L, name.c_str());
    std::string s = luaL_tolstring(L, -1, nullptr);
    lua_pop(L, 2);
    return s;
  }

  std::unique_ptr<runtime::Host> host_;
};

}  // namespace bowline::test
