/*
 * Keeps one state, the ad window lying over the game, and moves it on from three sides: a screen
 * hook, the script operation add_additional_arrows and the console's `ad` command. Opening over a
 * level goes through one shared check, and a window's end is passed on to the scripts or the
 * level. A refused call leaves its reason behind, which the console command prints when the call
 * answers false. The rate-it offer after a win stands apart from the window state.
 */
#include "host/runtime/ad_kit.h"

#include <algorithm>
#include <iterator>

#include "host/runtime/args.h"
#include "host/runtime/console.h"
#include "host/runtime/host.h"
#include "host/runtime/level.h"
#include "host/runtime/services.h"

namespace bowline::runtime {
namespace {

constexpr const char* kAdBreakTable = "g_lockscreen_screen";
constexpr const char* kBannerCloseId = "button_iAdSmartBanner_close";

// host.add_additional_arrows (play position): the rewarded video of the extra-arrows offer.
int op_add_additional_arrows(Host& host, lua_State* L) {
  // The answer is dropped: a script whose video is refused gets no error and no result, only the
  // log line tells.
  host.ads().start_video(arg_integer(L, 1));
  return 0;
}

}  // namespace

AdKit::AdKit(Host& host) : host_(host) {
  // The hook holds `this`, so the kit must stay alive and in place for as long as the host can
  // call its screen hooks.
  host_.add_screen_hook([this](const ScreenRequest& r) { on_screen(r); });
}

const char* AdKit::window_name(Window window) {
  switch (window) {
    case Window::None: return "none";
    case Window::Interstitial: return "interstitial";
    case Window::Video: return "video";
    case Window::Banner: return "banner";
  }
  return "none";
}

// Always answers false, so that a caller can log, store the reason and return in one statement.
bool AdKit::refuse(const std::string& what, const std::string& why) {
  refusal_ = what + ": " + why;
  host_.log("ad kit: " + refusal_ + "; ignored", LogLevel::Error);
  return false;
}

void AdKit::on_screen(const ScreenRequest& r) {
  // A window belongs to the screen it lies over; a new screen starts with none, a restart keeps it.
  if (r.type == ScreenRequest::Type::Restart) return;
  window_ = Window::None;
  if (r.table != kAdBreakTable) return;
  window_ = Window::Interstitial;
  lua_State* L = host_.L();
  lua::raw_global(L, "current_interstitial_showed_count");
  // A global that is not yet set reads as 0, so the first ad break of a run stores and logs 1.
  const lua_Integer shown = lua_tointeger(L, -1);
  lua_pop(L, 1);
  lua_pushinteger(L, shown + 1);
  lua::set_raw_global(L, "current_interstitial_showed_count");
  host_.log("ad kit: an interstitial lies over the ad break (number " + std::to_string(shown + 1) +
            " of this run); `ad close` closes it");
  // The ad break's button stays off until close() passes true to the same function.
  host_.call("button_continue_enable", {false});
}

// The open window is tested first, so with a banner up over a level, a video is refused with
// "video: the banner is open". window_ changes only when both tests pass.
bool AdKit::open_over_level(Window window) {
  const char* what = window_name(window);
  if (window_open()) return refuse(what, std::string("the ") + window_name(window_) + " is open");
  if (!host_.level().in_level()) return refuse(what, "no level is on show");
  window_ = window;
  return true;
}

bool AdKit::start_video(long long position) {
  if (!open_over_level(Window::Video)) return false;
  host_.log("ad kit: the rewarded video for play position " + std::to_string(position) +
            " plays; `ad watch` watches it to the end, `ad close` closes it");
  return true;
}

bool AdKit::watch_video() {
  if (window_ != Window::Video) return refuse("watch", "no video plays");
  // Cleared before the arrows are granted, so whatever the grant sets going finds no window open
  // and may open one.
  window_ = Window::None;
  host_.log("ad kit: the video was watched; " + std::to_string(kVideoArrows) + " arrows granted");
  return host_.level().grant_arrows(kVideoArrows);
}

bool AdKit::show_banner() {
  if (!open_over_level(Window::Banner)) return false;
  host_.log("ad kit: the smart banner lies over the level; `ad close` closes it");
  return true;
}

bool AdKit::close() {
  // The kind is kept aside and the state cleared first, so the script functions called below
  // already see the window gone.
  const Window closed = window_;
  window_ = Window::None;
  switch (closed) {
    case Window::None: return refuse("close", "no ad window is open");
    case Window::Interstitial:
      host_.log("ad kit: the interstitial was closed");
      return host_.call("button_continue_enable", {true});
    case Window::Video:
      host_.log("ad kit: the video was closed before its end; no arrows granted");
      return true;
    case Window::Banner:
      host_.log("ad kit: the smart banner was closed");
      return host_.call("button_iAdSmartBanner_close_pressed", {std::string(kBannerCloseId), true});
  }
  return false;
}

void AdKit::after_win(long long position) {
  const bool offered = std::find(std::begin(kRateItPositions), std::end(kRateItPositions), position) !=
                       std::end(kRateItPositions);
  // The store is asked only at a listed position: a win at 20 gets that far, one at 21 returns
  // without asking.
  if (!offered || !host_.services().store().rateit_needed()) return;
  host_.log("rate-it: the panel opens after the win at play position " + std::to_string(position));
  host_.fire_event("dialod_commente_panel_open");
}

std::unique_ptr<AdKit> make_ad_kit(Host& host) {
  auto kit = std::make_unique<AdKit>(host);
  host.add_operation("add_additional_arrows", op_add_additional_arrows);
  return kit;
}

void add_ad_commands(Console& console, Host& host) {
  // Both references are kept in the command, so console and host must outlive it. `w` includes the
  // command word itself: a bare `ad` has size 1.
  console.add("ad", "ad [close|watch|banner]", [&console, &host](const std::vector<std::string>& w) {
    AdKit& kit = host.ads();
    if (w.size() == 1) {
      console.out() << "ad window: " << AdKit::window_name(kit.window()) << "\n";
      return;
    }
    bool ok = false;
    if (w.size() == 2 && w[1] == "close") {
      ok = kit.close();
    } else if (w.size() == 2 && w[1] == "watch") {
      ok = kit.watch_video();
    } else if (w.size() == 2 && w[1] == "banner") {
      ok = kit.show_banner();
    } else {
      return console.fail("usage: ad [close|watch|banner]");
    }
    if (!ok) console.fail(kit.refusal().empty() ? "the ad kit refused" : kit.refusal());
  });
}

}  // namespace bowline::runtime
