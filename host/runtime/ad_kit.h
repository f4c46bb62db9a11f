// The ad kit and the rate-it offer, as stand-ins that the program and the tests answer.
//
// The kit lays at most one window over the game at a time: the interstitial over the ad break, the
// rewarded video of the extra-arrows offer, or the smart banner over a level. While one lies there
// `is_sdk_window_opened` answers true. Nothing closes a window by itself: the caller closes it (the
// player tapped its close button) or, for the video, watches it to its end.
//
// The rate-it panel opens after a win at the play positions of kRateItPositions, until the player has
// rated the game or passed on the last of those positions (the store keeps that answer).
#pragma once

#include <memory>
#include <string>

namespace bowline::runtime {

class Console;
class Host;
struct ScreenRequest;

class AdKit {
 public:
  enum class Window { None, Interstitial, Video, Banner };

  explicit AdKit(Host& host);
  AdKit(const AdKit&) = delete;
  AdKit& operator=(const AdKit&) = delete;

  Window window() const { return window_; }
  bool window_open() const { return window_ != Window::None; }
  static const char* window_name(Window window);

  // The rewarded video for extra arrows starts (add_additional_arrows): refused while a window is open.
  bool start_video(long long position);
  // The video ran to its end: the arrows are granted, return_to_game runs and the level goes on.
  bool watch_video();
  // Lays the smart banner over the level on show.
  bool show_banner();
  // The player closes the window on show: the interstitial's end enables the ad break's button, a
  // video closed early grants nothing, the banner's close is reported to the location screen.
  bool close();
  // After show_win_dialog at the play position `position`: opens the rate-it panel where its rule says.
  void after_win(long long position);

  // Why the last refused call was refused.
  const std::string& refusal() const { return refusal_; }

 private:
  void on_screen(const ScreenRequest& request);
  bool refuse(const std::string& what, const std::string& why);
  // Lays `window` over the level on show; refused while another window lies there or away from a level.
  bool open_over_level(Window window);

  Host& host_;
  Window window_ = Window::None;
  std::string refusal_;
};

// The arrows the rewarded video grants after a loss.
inline constexpr int kVideoArrows = 3;

// The play positions after whose win the rate-it panel opens (while the player has not answered it).
inline constexpr long long kRateItPositions[] = {10, 20, 35};

// Adds add_additional_arrows to the `host` table and answers the kit behind it.
std::unique_ptr<AdKit> make_ad_kit(Host& host);

// The program's answers for the kit: `ad` (the window on show), `ad close`, `ad watch`, `ad banner`.
void add_ad_commands(Console& console, Host& host);

}  // namespace bowline::runtime
