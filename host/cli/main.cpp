// bowline: runs the game's scripts headless.
//   bowline play    start the game and read commands from stdin or --script FILE
//   bowline check   load and validate every script and level file, and the handler names they use
//   bowline render  write a wireframe PNG of a screen (after optional commands) or of a level scene
#include <CLI/CLI.hpp>
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "host/game/compose.h"
#include "host/render/module/entry.h"
#include "host/render/render.h"
#include "host/runtime/host.h"
#include "host/runtime/startup.h"

namespace {

using bowline::runtime::HostOptions;

struct Margins {
  double w = 0, h = 0;
};

// A decimal number written as digits, optionally with a point and more digits ("80", "12.5").
bool parse_decimal(std::string_view text, double& out) {
  const size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(text.substr(0, point)) || (point != std::string_view::npos && !digits(text.substr(point + 1)))) {
    return false;
  }
  out = std::stod(std::string(text));
  return true;
}

// "80x0" -> {80, 0}
bool parse_margins(const std::string& text, Margins& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parse_decimal(std::string_view(text).substr(0, x), out.w) &&
         parse_decimal(std::string_view(text).substr(x + 1), out.h);
}

std::string default_root() {
  if (const char* env = std::getenv("BOWLINE_ROOT"); env && *env) return env;
  return BOWLINE_DEFAULT_ROOT;
}

// Options that every command shares: where the game is and the device it runs on.
struct Common {
  std::string root = default_root();
  std::string margins = "0x0";
  std::string device = "ANDROID";
  bool vibra = false;
  bowline::lua::Limits limits;
  std::size_t lua_memory_mb = limits.memory_bytes >> 20;

  void add_to(CLI::App& app) {
    app.add_option("--root", root, "the game root holding scripts/, levels/, world/")->capture_default_str();
    app.add_option("--margins", margins, "extra device width and height on each side of the stage, WxH")
        ->capture_default_str();
    app.add_option("--device", device, "DEVICE_ID: IPHONE, ANDROID, BLACKBERRY or another value ('' leaves it unset)")
        ->capture_default_str();
    app.add_flag("--vibra", vibra, "the device can vibrate (VIBRA_ENABLED)");
    app.add_option("--lua-memory", lua_memory_mb, "the scripts' heap cap in MB (0: none)")
        ->check(CLI::Range(std::size_t{0}, std::size_t{1} << 20))
        ->capture_default_str();
    app.add_option("--lua-time", limits.call_ms, "the time budget of each script call in ms (0: none)")
        ->check(CLI::Range(0LL, 24LL * 3600 * 1000))
        ->capture_default_str();
  }

  HostOptions options() const {
    HostOptions o;
    o.root = root;
    Margins m;
    if (!parse_margins(margins, m)) throw CLI::ValidationError("--margins", "expected WxH, e.g. 80x0");
    o.margin_w = m.w;
    o.margin_h = m.h;
    if (device.empty()) {
      o.device.reset();
    } else {
      o.device = device;
    }
    o.vibra = vibra;
    o.limits = limits;
    o.limits.memory_bytes = lua_memory_mb << 20;
    o.log_sink = [](const std::string& line) { std::cerr << "log: " << line << "\n"; };
    return o;
  }
};

}  // namespace

// `bowline render` through the render module, beside the program or where it is installed.
int render_with_module(const HostOptions& options, const bowline::render::RenderRequest& request) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  std::string tried;
  for (const fs::path& file : {dir / bowline::render::kModuleFile,
                               dir / ".." / BOWLINE_MODULE_DIR / bowline::render::kModuleFile}) {
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      tried += std::string("\n  ") + dlerror();
      continue;
    }
    auto entry = reinterpret_cast<bowline::render::ModuleEntry>(dlsym(module, bowline::render::kModuleEntry));
    if (entry == nullptr) {
      std::cerr << "bowline render: " << file.string() << " holds no " << bowline::render::kModuleEntry << "\n";
      return 1;
    }
    return entry(&options, &request, &std::cerr);  // the module stays loaded until the program ends
  }
  std::cerr << "bowline render: the render module cannot be loaded:" << tried << "\n";
  return 1;
}

int main(int argc, char** argv) {
  // A write past the file size limit then fails as a full disk does, and the save reports it ("disk
  // full") instead of the system ending the program in the middle of a change.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"bowline: the bow-and-gallows game's script layer, run headless"};
  app.require_subcommand(1);

  Common play_common;
  std::string script_file, save_path, language;
  std::vector<std::string> start_screen;
  bool trace = false;
  bowline::runtime::AdSettings ads;
  auto* play = app.add_subcommand("play", "start the game and read commands from stdin or --script FILE");
  play_common.add_to(*play);
  play->add_option("--script", script_file, "read commands from FILE instead of stdin")->check(CLI::ExistingFile);
  play->add_option("--screen", start_screen, "start on this screen: PATH TABLE")->expected(2);
  play->add_option("--save", save_path, "the save database (default: $XDG_DATA_HOME/bowline/save.db)");
  play->add_option("--lang", language, "start with this language");
  play->add_flag("--trace", trace, "print every host call as it happens");
  bowline::runtime::StartupOptions startup;
  bool no_splash = false;
  play->add_flag("--no-splash", no_splash, "skip the splash list");
  play->add_option("--first-run", startup.first_run, "the first-run road on a new save: language or profile")
      ->check(CLI::IsMember({"language", "profile"}))
      ->capture_default_str();
  play->add_option("--ads-type", ads.type, "ADS_TYPE: 1 or 2 chooses the interstitial rule");
  play->add_flag("--ads-needed", ads.needed, "ads_needed");
  play->add_option("--ads-can-be-shown", ads.can_be_shown, "ADS_CAN_BE_SHOWN");
  play->add_option("--no-ads-levels", ads.no_ads_levels, "NO_ADS_LEVELS");
  play->add_option("--interstitials", ads.interstitial_count, "INTERSTITIAL_SHOWED_COUNT");

  Common check_common;
  auto* check = app.add_subcommand("check", "load every script and level file and report each problem");
  check_common.add_to(*check);

  Common render_common;
  bowline::render::RenderRequest render_request;
  auto* render = app.add_subcommand("render", "write a wireframe PNG of a screen or of a level scene");
  render_common.add_to(*render);
  render->add_option("target", render_request.target,
                     "a level (levels/Level07) or a screen: \"scripts/screen_main g_main_menu_screen\"")
      ->required();
  render->add_option("--out", render_request.out, "the PNG to write")->required();
  render->add_option("--script", render_request.script_file, "commands to run before drawing a screen")
      ->check(CLI::ExistingFile);
  render->add_flag("--hidden", render_request.hidden, "also draw hidden controls, faintly");
  render->add_option("--scale", render_request.scale, "scale of the picture")->check(CLI::PositiveNumber);

  CLI11_PARSE(app, argc, argv);

  try {
    if (*check) {
      auto problems = bowline::game::check_game(check_common.options());
      for (const auto& p : problems) std::cout << p.str() << "\n";
      if (!problems.empty()) {
        std::cout << problems.size() << " problem(s)\n";
        return 1;
      }
      std::cout << "ok\n";
      return 0;
    }

    if (*render) {
      return render_with_module(render_common.options(), render_request);
    }

    HostOptions options = play_common.options();
    options.ads = ads;
    options.trace = trace;
    options.keep_records = false;  // the log and the trace print every line as it comes
    options.trace_sink = [](const std::string& line) { std::cout << "  > " << line << "\n"; };
    options.save_path = save_path;  // "" is the default file under $XDG_DATA_HOME
    options.language = language;
    auto made = bowline::game::make_host(options);
    bowline::runtime::Host& host = *made;
    startup.splash = !no_splash;
    const bool started = start_screen.empty() ? bowline::runtime::start_game(host, startup, std::cout).ok
                                              : host.fade(start_screen[0], start_screen[1]);
    if (!started) {
      std::cerr << "bowline play: the first screen could not be shown (the log above says why)\n";
      return 1;
    }
    auto console = bowline::game::make_console(host, std::cout);
    int failures = 0;
    if (!script_file.empty()) {
      std::ifstream in(script_file);
      failures = console->run(in);
    } else {
      failures = console->run(std::cin);
    }
    return failures == 0 ? 0 : 1;
  } catch (const CLI::Error& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "bowline: " << e.what() << "\n";
    return 1;
  }
}
