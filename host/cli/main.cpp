// bowline: runs the game's scripts headless.
//   bowline play    start the game and read commands from stdin or --script FILE
//   bowline check   load and validate every script and level file (or those named), and the handler names
//   bowline render  write a wireframe PNG of a screen (after optional commands) or of a level scene
//
// Exit status: 0 when all went well, 1 when a command, a check or a picture failed, 2 for a command line
// that does not parse (CLI11's message on stderr).
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "host/game/compose.h"
#include "host/render/render.h"
#include "host/runtime/check.h"
#include "host/runtime/host.h"
#include "host/runtime/startup.h"
#include "host/store/store.h"

namespace {

namespace fs = std::filesystem;
using bowline::runtime::HostOptions;
using bowline::runtime::LogLevel;

constexpr int kUsageError = 2;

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

// The folder that holds the running program, or nothing when it cannot be told.
std::optional<fs::path> program_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path();
}

// The game root of an installed program: ../share/bowline beside its bin/ folder.
std::optional<std::string> installed_root() {
  const auto dir = program_dir();
  if (!dir) return std::nullopt;
  const fs::path root = (*dir / ".." / "share" / "bowline").lexically_normal();
  std::error_code ec;
  if (!fs::is_directory(root / "scripts", ec)) return std::nullopt;
  return root.string();
}

// --root, else BOWLINE_ROOT, else the installed game beside the program, else the build's source tree.
std::string default_root() {
  if (const char* env = std::getenv("BOWLINE_ROOT"); env && *env) return env;
  if (auto root = installed_root()) return *root;
  return BOWLINE_DEFAULT_ROOT;
}

// default_root(), found once for every command's options.
const std::string& found_root() {
  static const std::string root = default_root();
  return root;
}

std::vector<std::string> language_codes() {
  std::vector<std::string> codes;
  for (const auto& l : bowline::store::kLanguages) codes.emplace_back(l.code);
  return codes;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

// Options that every command shares: where the game is, the device it runs on and how much it logs.
struct Common {
  std::string root = found_root();
  std::string margins = "0x0";
  std::string device = "ANDROID";
  bool vibra = false;
  bool verbose = false, quiet = false;
  CLI::Option* root_option = nullptr;
  bowline::lua::Limits limits;
  std::size_t lua_memory_mb = limits.memory_bytes >> 20;

  void add_to(CLI::App& app) {
    root_option = app.add_option("--root", root,
                                 "the game root holding scripts/, levels/, world/ and host/resources/ (default: "
                                 "$BOWLINE_ROOT, else ../share/bowline beside the installed program, else the "
                                 "source tree it was built from)")
                      ->capture_default_str();
    app.add_option("--margins", margins,
                   "extra device width and height on each side of the stage, WxH (deviceVOffset x deviceHOffset)")
        ->check(CLI::Validator(
            [](std::string& text) {
              Margins m;
              return parse_margins(text, m) ? std::string() : "expected WxH, e.g. 80x0, not " + text;
            },
            "WxH"))
        ->capture_default_str();
    app.add_option("--device", device,
                   "DEVICE_ID: IPHONE, ANDROID, BLACKBERRY or another value ('' leaves it unset)")
        ->capture_default_str();
    app.add_flag("--vibra", vibra, "the device can vibrate (VIBRA_ENABLED)");
    auto* v = app.add_flag("-v,--verbose", verbose, "also log the notes that mean nothing is wrong");
    auto* q = app.add_flag("-q,--quiet", quiet, "log only errors: faults of the game and refused calls");
    v->excludes(q);
    app.add_option("--lua-memory", lua_memory_mb, "the scripts' heap cap in MB (0: none)")
        ->check(CLI::Range(std::size_t{0}, std::size_t{1} << 20))
        ->capture_default_str();
    app.add_option("--lua-time", limits.call_ms, "the time budget of each script call in ms (0: none)")
        ->check(CLI::Range(0LL, 24LL * 3600 * 1000))
        ->capture_default_str();
  }

  // Whether the game root was named on the command line.
  bool root_given() const { return root_option != nullptr && root_option->count() > 0; }

  HostOptions options() const {
    HostOptions o;
    o.root = root;
    Margins m;
    parse_margins(margins, m);  // checked when parsed
    o.margin_w = m.w;
    o.margin_h = m.h;
    if (device.empty()) {
      o.device.reset();
    } else {
      o.device = device;
    }
    o.vibra = vibra;
    o.log_level = verbose ? LogLevel::Note : quiet ? LogLevel::Error : LogLevel::Info;
    o.limits = limits;
    o.limits.memory_bytes = lua_memory_mb << 20;
    o.log_sink = [](const std::string& line) { std::cerr << "log: " << line << "\n"; };
    return o;
  }
};

// A problem's file as the user opens it: from the current folder when the root or the files were
// named on the command line, else from the game root.
std::string shown_file(const std::string& file, const std::string& root, bool from_here) {
  if (file.empty() || !from_here) return file;
  const fs::path path = fs::path(root) / file;  // a relative root is relative to here already
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  if (path.is_absolute() && !ec) return path.lexically_proximate(here).string();
  return path.lexically_normal().string();
}

int run_check(const Common& common, const std::vector<std::string>& files) {
  const bool from_here = common.root_given() || !files.empty();
  const auto report = bowline::game::check_files(common.options(), files);
  for (bowline::lua::Problem p : report.problems) {
    p.file = shown_file(p.file, common.root, from_here);
    std::cout << p.str() << "\n";
  }
  std::cout << report.files << " file(s) checked";
  if (report.problems.empty()) {
    std::cout << ": ok\n";
    return 0;
  }
  std::cout << ", " << report.problems.size() << " problem(s)\n";
  return 1;
}

#ifdef BOWLINE_DRAWS
int run_render(char**, const Common& common, const bowline::render::RenderRequest& request) {
  return bowline::render::render_target(common.options(), request, std::cerr);
}
#else
// `bowline render` runs the render program with the same command line: beside this program, or where it
// is installed. It finds the game root this program found (through BOWLINE_ROOT when none was named).
int run_render(char** argv, const Common& common, const bowline::render::RenderRequest&) {
  constexpr const char* kRenderProgram = "bowline_render";
  const char* env = std::getenv("BOWLINE_ROOT");
  if (!common.root_given() && (env == nullptr || *env == '\0')) ::setenv("BOWLINE_ROOT", common.root.c_str(), 1);
  const fs::path dir = program_dir().value_or(fs::path());
  std::string tried;
  std::cout.flush();
  for (const fs::path& file : {dir / kRenderProgram, dir / ".." / BOWLINE_HELPER_DIR / kRenderProgram}) {
    ::execv(file.c_str(), argv);  // returns only when it could not start
    tried += "\n  " + file.lexically_normal().string() + ": " + std::strerror(errno);
  }
  std::cerr << "bowline render: the render program cannot be started:" << tried << "\n";
  return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit then fails as a full disk does, and the save reports it ("disk
  // full") instead of the system ending the program in the middle of a change.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"bowline: the bow-and-gallows game's script layer, run headless"};
  app.set_version_flag("--version", std::string("bowline ") + BOWLINE_VERSION);
  app.footer(
      "The game root is --root, else $BOWLINE_ROOT, else ../share/bowline beside an installed program, else the "
      "source tree the program was built from.\nExit status: 0 when all went well, 1 when a command, a check or a "
      "picture failed, 2 for a command line that does not parse.");
  app.require_subcommand(1);
  // Making options is a large part of a start: only the named command's options are made, and all
  // of them when the first word names no command (help, a mistyped command).
  const std::string_view first = argc > 1 ? argv[1] : "";
  const bool all = first != "play" && first != "check" && first != "render";
  const auto described = [&](std::string_view command) { return all || first == command; };

  Common play_common;
  std::string script_file, save_path, language;
  std::vector<std::string> start_screen;
  bool trace = false, strict = false, no_splash = false;
  bowline::runtime::AdSettings ads;
  bowline::runtime::StartupOptions startup;
  auto* play = app.add_subcommand("play", "start the game and read commands from stdin or --script FILE");
  if (described("play")) {
    play_common.add_to(*play);
    play->add_option("--script", script_file, "read commands from FILE instead of stdin")->check(CLI::ExistingFile);
    play->add_option("--screen", start_screen, "start on this screen instead of the start-up: PATH TABLE")
        ->expected(2);
    play->add_option("--save", save_path,
                     "the save database (default: $XDG_DATA_HOME/bowline/save.db, else "
                     "~/.local/share/bowline/save.db)");
    const std::vector<std::string> languages = language_codes();
    play->add_option("--lang", language, "start with this language: " + joined(languages))
        ->check(CLI::IsMember(languages));
    play->add_flag("--trace", trace, "print every host call as it happens (on stdout)");
    play->add_flag("--strict", strict,
                   "end the run with exit status 1 at the first script error, refused fade or refused level");
    play->add_flag("--no-splash", no_splash, "skip the splash list");
    play->add_option("--first-run", startup.first_run, "the first-run road on a new save: language or profile")
        ->check(CLI::IsMember({"language", "profile"}))
        ->capture_default_str();
    play->add_option("--ads-type", ads.type,
                     "ADS_TYPE, the ad break's rule at the next-level step: 1 (from play position 3, while "
                     "ADS_CAN_BE_SHOWN is 1), 2 (once NO_ADS_LEVELS levels were won), any other value: no ad break")
        ->capture_default_str();
    play->add_flag("--ads-needed", ads.needed, "ads_needed: without it no ad break comes");
    play->add_option("--ads-can-be-shown", ads.can_be_shown,
                     "ADS_CAN_BE_SHOWN: 1 lets rule 1 take an ad break (the break sets it to 0)")
        ->capture_default_str();
    play->add_option("--no-ads-levels", ads.no_ads_levels,
                     "NO_ADS_LEVELS: rule 2 takes an ad break once this many levels were won since the last")
        ->capture_default_str();
    play->add_option("--interstitials", ads.interstitial_count,
                     "INTERSTITIAL_SHOWED_COUNT: the most interstitials (ad breaks) the run shows")
        ->capture_default_str();
  }

  Common check_common;
  std::vector<std::string> check_files;
  auto* check = app.add_subcommand(
      "check", "load every script and level file (or the FILEs named) and report each problem as file:line");
  if (described("check")) {
    check_common.add_to(*check);
    check->add_option("files", check_files,
                      "the .lua files of the game to check, as paths from the current folder (default: all)");
  }

  Common render_common;
  bowline::render::RenderRequest render_request;
  auto* render = app.add_subcommand("render", "write a wireframe PNG of a screen or of a level scene");
  if (described("render")) {
    render_common.add_to(*render);
    render->add_option("target", render_request.target,
                       "a level (levels/Level07) or a screen: \"scripts/screen_main g_main_menu_screen\"")
        ->required();
    render->add_option("--out", render_request.out, "the PNG to write")->required();
    render->add_option("--script", render_request.script_file, "commands to run before drawing a screen")
        ->check(CLI::ExistingFile);
    render->add_flag("--hidden", render_request.hidden, "also draw hidden controls, faintly");
    render->add_option("--scale", render_request.scale, "scale of the picture")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and the version answer 0; anything else is a command line that does not parse.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }

  try {
    if (*check) return run_check(check_common, check_files);

    if (*render) return run_render(argv, render_common, render_request);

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
    if (strict && host.problem_count() > 0) {
      std::cerr << "bowline play --strict: the run ends at the start-up's fault: " << host.latest_problem().str()
                << "\n";
      return 1;
    }
    auto console = bowline::game::make_console(host, std::cout);
    console->set_strict(strict);
    int failures = 0;
    if (!script_file.empty()) {
      std::ifstream in(script_file);
      failures = console->run(in, script_file);
    } else {
      failures = console->run(std::cin);
    }
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "bowline: " << e.what() << "\n";
    return 1;
  }
}
