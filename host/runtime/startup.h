// Start-up as a device runs it: the splash list, the loading overlay kept at hand, the first screen.
//
// A save with no profile is a first run: it opens the first-run language screen (or, when asked, the
// first-profile screen), whose road creates the first profile and ends in the main menu. Every later
// run opens the main menu.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/runtime/host.h"

namespace bowline::runtime {

struct Splash {
  std::string picture;
  double wait = 0, fadein = 0, fadeout = 0;  // seconds
};

struct StartupOptions {
  bool splash = true;                // show the splash list (the virtual clock moves on by its times)
  std::string first_run = "language";  // the first-run road: "language" or "profile"
};

struct StartupResult {
  std::vector<Splash> splashes;
  bool first_run = false;
  bool ok = false;  // the first screen is on show
};

// The first-run roads and their screens.
struct FirstScreen {
  const char* path;
  const char* table;
};
FirstScreen first_screen_for(bool first_run, const std::string& road);

// Reads the splash list `g_splash_cash_screens` after "scripts/screen_cash" ran.
std::vector<Splash> read_splash_list(Host& host);

StartupResult start_game(Host& host, const StartupOptions& options, std::ostream& out);

}  // namespace bowline::runtime
