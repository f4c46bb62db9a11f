// The program's conventions as a user of command-line tools meets them: exit statuses and --version,
// an install that runs from another folder, `check` on files and on a root that holds no game, the
// --script line numbers, --strict, and the quiet default with -v and -q.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host_fixture.h"
#include "tests/shell.h"
#include "tests/temp_dir.h"

namespace bowline::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;  // as ShellRun's
  std::string out, err;
};

// Runs `command` under sh in `folder`, with stdin from /dev/null unless the command says otherwise, the
// save under `data` and no BOWLINE_ROOT.
ProgramRun run_in(const fs::path& folder, const std::string& command, const fs::path& data) {
  const fs::path err_file = data / "stderr.txt";
  fs::create_directories(data);
  const std::string line = "cd '" + folder.string() + "' && env -u BOWLINE_ROOT XDG_DATA_HOME='" + data.string() +
                           "' " + command + " 2>'" + err_file.string() + "'";
  const ShellRun shell = run_shell(line);
  ProgramRun run{shell.status, shell.out, {}};
  std::ifstream in(err_file);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kExe = BOWLINE_EXE;

class CliTest : public ::testing::Test {
 protected:
  // `bowline ARGS` run in `folder` (the game root by default).
  ProgramRun bowline(const std::string& args, const fs::path& folder = kGameRoot) {
    return run_in(folder, "'" + kExe + "' " + args, dir_ / "data");
  }
  // `bowline play ARGS --script FILE` with `commands` written to FILE (named by its full path).
  ProgramRun play(const std::string& args, const std::string& commands, const std::string& exe = kExe) {
    std::ofstream(script()) << commands;
    return run_in(kGameRoot, "'" + exe + "' play " + args + " --script '" + script() + "'", dir_ / "data");
  }
  std::string script() const { return (dir_ / "commands.txt").string(); }

  TempDir dir_;
};

TEST_F(CliTest, UsageErrorsExitTwoWithTheParsersMessageAndHelpAndVersionZero) {
  struct Case {
    const char* args;
    int status;
    const char* says;  // on stdout for help and the version, on stderr otherwise
  };
  const Case cases[] = {
      {"--version", 0, "bowline " BOWLINE_VERSION},
      {"--help", 0, "Subcommands:"},
      {"play --help", 0, "--lang"},
      {"", 2, "A subcommand is required"},
      {"fly", 2, "A subcommand is required"},
      {"play --bogus", 2, "The following argument was not expected: --bogus"},
      {"play --margins 3", 2, "--margins: expected WxH"},
      {"play --lang xx", 2, "--lang: xx not in"},
      {"play --first-run never", 2, "--first-run"},
      {"play --script /no/such/file", 2, "--script"},
      {"play -v -q", 2, "excludes"},
      {"render levels/Level00", 2, "--out is required"},
      {"render levels/Level00 --out x.png --scale -1", 2, "--scale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = bowline(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_TRUE(has(c.status == 0 ? run.out : run.err, c.says)) << run.out << run.err;
  }
  // The help of play lists the language codes and names the root's variable.
  const ProgramRun help = bowline("play --help");
  EXPECT_TRUE(has(help.out, "en, de, fr, pl, it, es, ru, pt")) << help.out;
  EXPECT_TRUE(has(help.out, "BOWLINE_ROOT")) << help.out;
}

// An install into a temporary prefix: the installed program finds its game beside itself and plays,
// draws and checks from any folder; a change to the installed files is what it reads.
TEST_F(CliTest, AnInstalledProgramRunsOnTheInstalledFilesFromAnotherFolder) {
  const fs::path prefix = dir_ / "prefix";
  const ProgramRun install = run_in(dir_.path(), "'" BOWLINE_CMAKE "' --install '" BOWLINE_BUILD_DIR "' --prefix '" +
                                              prefix.string() + "'",
                             dir_ / "data");
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  const fs::path share = prefix / "share" / "bowline";
  for (const char* file : {"bin/bowline", "share/bowline/scripts/globals.lua", "share/bowline/levels/Level00.lua",
                           "share/bowline/world/objects.lua", "share/bowline/host/resources/lang/en.txt",
                           "share/bowline/host/resources/render/picture_sizes.txt"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  const std::string exe = (prefix / "bin" / "bowline").string();
  const fs::path elsewhere = dir_ / "elsewhere";
  fs::create_directories(elsewhere);

  const ProgramRun checked = run_in(elsewhere, "'" + exe + "' check", dir_ / "data");
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_TRUE(has(checked.out, "file(s) checked: ok")) << checked.out;

  const ProgramRun played = run_in(elsewhere, "printf 'show\\nquit\\n' | '" + exe + "' play --no-splash", dir_ / "data");
  EXPECT_EQ(played.status, 0) << played.out << played.err;
  EXPECT_TRUE(has(played.out, "screen g_menu_language_first_screen")) << played.out << played.err;

  // `render` runs the installed render program, on the game the installed program found.
  const ProgramRun drawn =
      run_in(elsewhere, "'" + exe + "' render levels/Level07 --out level07.png", dir_ / "data");
  EXPECT_EQ(drawn.status, 0) << drawn.out << drawn.err;
  EXPECT_TRUE(fs::exists(prefix / "lib" / "bowline" / "bowline_render"));
  EXPECT_GT(fs::file_size(elsewhere / "level07.png"), 0u);

  std::ofstream(share / "levels" / "Level00.lua", std::ios::app) << "broken = {\n";
  const ProgramRun broken = run_in(elsewhere, "'" + exe + "' check", dir_ / "data");
  EXPECT_EQ(broken.status, 1) << broken.out;
  EXPECT_TRUE(has(broken.out, "levels/Level00.lua:")) << broken.out;
  const ProgramRun drawn_broken =
      run_in(elsewhere, "'" + exe + "' render levels/Level00 --out level00.png", dir_ / "data");
  EXPECT_EQ(drawn_broken.status, 1) << "the installed Level00 is drawn, not the source tree's";
}

// A copy of the game under the temporary folder, with one level broken, checked by file and by root.
TEST_F(CliTest, CheckNamesFilesFromTheCurrentFolderAndCountsThem) {
  const fs::path game = dir_ / "game";
  for (const char* folder : {"scripts", "levels", "world", "host/resources"}) {
    fs::create_directories(game / folder);
    fs::copy(fs::path(kGameRoot) / folder, game / folder, fs::copy_options::recursive);
  }
  std::ofstream(game / "levels" / "Level03.lua", std::ios::app) << "Level03.extra = 1\n";
  fs::create_directories(dir_ / "sub");

  struct Case {
    std::string args;
    fs::path folder;
    int status;
    std::vector<std::string> lines;  // each begins a line of stdout, in order
  };
  const Case cases[] = {
      {"check --root game game/levels/Level03.lua game/levels/Level04.lua", dir_.path(), 1,
       {"game/levels/Level03.lua:", "2 file(s) checked, 1 problem(s)"}},
      {"check --root game game/levels/Level04.lua", dir_.path(), 0, {"1 file(s) checked: ok"}},
      {"check --root '" + game.string() + "'", dir_ / "sub", 1, {"../game/levels/Level03.lua:"}},
      {"check --root . levels/Level03.lua", game, 1, {"levels/Level03.lua:", "1 file(s) checked, 1 problem(s)"}},
      {"check levels/Level07.lua scripts/screen_main.lua", kGameRoot, 0, {"2 file(s) checked: ok"}},
      {"check levels/Level03.lua", game, 1, {"\"levels/Level03.lua\" is no .lua file right under"}},
      {"check --root game game/levels/Nope.lua README", dir_.path(), 1,
       {"\"game/levels/Nope.lua\": no such file", "\"README\": no such file", "0 file(s) checked, 2 problem(s)"}},
      {"check --root game game/host/resources/lang/en.txt", dir_.path(), 1,
       {"\"game/host/resources/lang/en.txt\" is no .lua file right under scripts/, levels/ or world/"}},
      {"check --root nowhere", dir_.path(), 1, {"the game root \"nowhere\" does not exist", "0 file(s) checked"}},
      {"check --root sub", dir_.path(), 1,
       {"the game root \"sub\" holds no game: scripts/ is missing, levels/ is missing, world/ is missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = bowline(c.args, c.folder);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    size_t at = 0;
    for (const auto& line : c.lines) {
      at = run.out.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << run.out;
      EXPECT_TRUE(at == 0 || run.out[at - 1] == '\n') << line << "\n" << run.out;
    }
  }
  const ProgramRun all = bowline("check --root game", dir_.path());
  EXPECT_TRUE(has(all.out, ", 1 problem(s)")) << all.out;
  EXPECT_FALSE(has(all.out, " 0 file(s)")) << all.out;
}

// Each failing line of a --script names the file and its line; a failure that is no usage error gets
// no usage hint.
TEST_F(CliTest, AFailingScriptLineIsToldAsFileLineMessage) {
  const ProgramRun run = play("--no-splash", "show\n# a comment\nwait abc\ntap 1e400 5\nwin 10 99\nwait -5\nwait 1 2\n");
  EXPECT_EQ(run.status, 1) << run.out;
  for (const std::string& line : std::vector<std::string>{
           "! " + script() + ":3: wait: \"abc\" is not a whole number (usage: wait MS)\n",
           "! " + script() + ":4: tap: \"1e400\" is out of range (usage: tap ID | tap X Y)\n",
           "! " + script() + ":5: win: no level is on show\n",
           "! " + script() + ":6: wait: -5 ms is out of range",
           "! " + script() + ":7: usage: wait MS\n",
       }) {
    EXPECT_TRUE(has(run.out, line)) << line << "\n" << run.out;
  }
}

// --strict ends the run at the first fault of the game's content, after printing it; without it the
// game goes on. A command that fails for the user's reason does not end a strict run.
TEST_F(CliTest, StrictEndsTheRunAtAScriptErrorARefusedFadeOrARefusedLevel) {
  const std::string screen = "--root '" + kFixtures + "/cli' --screen scripts/screen_faults g_faults_screen";
  struct Case {
    const char* button;
    const char* fault;
  };
  const Case cases[] = {
      {"error_button", "scripts/screen_faults.lua:6: the handler fails"},
      {"outside_button", "../outside"},
      {"level_button", "levels/Level05.lua:2: the file must begin with require"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string commands = std::string("tap nothing_here\ntap ") + c.button + "\nshow\n";
    const ProgramRun strict = play(screen + " --strict", commands);
    EXPECT_EQ(strict.status, 1) << strict.out << strict.err;
    EXPECT_TRUE(has(strict.out, script() + ":2: --strict: the run ends at this fault: ")) << strict.out;
    EXPECT_TRUE(has(strict.out, c.fault)) << strict.out;
    EXPECT_TRUE(has(strict.err, c.fault)) << strict.err;
    EXPECT_FALSE(has(strict.out, "screen g_faults_screen")) << "no command runs after the fault:\n" << strict.out;

    const ProgramRun lenient = play(screen, std::string("tap ") + c.button + "\nshow\n");
    EXPECT_EQ(lenient.status, 0) << lenient.out << lenient.err;
    EXPECT_TRUE(has(lenient.out, "screen g_faults_screen")) << lenient.out;
  }
  const ProgramRun quiet = play(screen + " --strict", "tap quiet_button\nshow\n");
  EXPECT_EQ(quiet.status, 0) << quiet.out << quiet.err;
}

// The notes that mean nothing is wrong show with -v only; -q keeps the errors alone.
TEST_F(CliTest, TheLogIsQuietByDefaultVerboseWithVAndErrorsOnlyWithQ) {
  const std::string road = "win\ntap button_open_choose_sound_on_screen\ntap play_button\ntap Level00\nwait 3000\n";
  const char* const notes[] = {"this build does not show \"button_facebook\"", "loading overlay shown",
                               "loading overlay hidden"};
  const char* const info = "log: script: *** WARNING, level 1";
  const char* const error = "log: win: no level is on show; ignored";
  struct Case {
    const char* flag;
    bool notes, info;
  };
  for (const Case c : {Case{"", false, true}, Case{"-v", true, true}, Case{"--verbose", true, true},
                       Case{"-q", false, false}, Case{"--quiet", false, false}}) {
    SCOPED_TRACE(c.flag);
    fs::remove_all(dir_ / "data" / "bowline");
    const ProgramRun run = play(c.flag, road);
    EXPECT_EQ(run.status, 1) << run.out << run.err;  // the win before any level
    for (const char* note : notes) EXPECT_EQ(has(run.err, note), c.notes) << note << "\n" << run.err;
    EXPECT_EQ(has(run.err, info), c.info) << run.err;
    EXPECT_TRUE(has(run.err, error)) << run.err;
    // stdout holds the transcript, stderr the log alone.
    EXPECT_FALSE(has(run.out, "log: ")) << run.out;
    EXPECT_TRUE(has(run.out, "! " + script() + ":1: win: no level is on show")) << run.out;
  }
}

}  // namespace
}  // namespace bowline::test
