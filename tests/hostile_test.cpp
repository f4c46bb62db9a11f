// Hostile inputs, one table: scripts and screen tables that attack the host through the boundary,
// the clock and the screen changes, level texts, and play commands. Every case ends in one clear line
// and a host that goes on, or, where going on is impossible, a clear message and a non-zero exit.
// None may crash, hang or abort (the program cases run the program under a time limit).
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/host_fixture.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using bowline::test::TempDir;

// ---- Scripts and screen tables, in the game's own host --------------------------------------------

// A script case: the files it adds under the scripts folder ("hostile_a" -> scripts/hostile_a.lua),
// whether the host fades to `g_hostile_a` of scripts/hostile_a, the play commands run then, and the
// one log line it must end in.
struct ScriptCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;
  const char* commands;
  const char* line;
  long long call_ms = 300;
};

// The screen table of scripts/hostile_a: its on_fade_in is `hostile_in`.
#define HOSTILE_SCREEN "g_hostile_a = { on_fade_in = 'hostile_in', on_fade_out = 'hostile_out', controls = {} }\n" \
                       "function hostile_out() end\n"

const ScriptCase kScriptCases[] = {
    {"strict_metatable_on_G",
     {{"hostile_a",
       "setmetatable(_G, { __index = function(_, k) error('strict: undeclared ' .. tostring(k), 2) end,\n"
       "                   __newindex = function(_, k) error('strict: new global ' .. tostring(k), 2) end })\n"
       "rawset(_G, 'g_hostile_a', { on_fade_in = 'hostile_missing', on_fade_out = 'hostile_out', controls = {} })\n"
       "rawset(_G, 'hostile_out', function() end)\n"}},
     "back\n", "no function \"hostile_missing\" is defined"},
    {"strict_metatable_on_a_screen_table",
     {{"hostile_a", "g_hostile_a = setmetatable({ on_fade_out = 'x', controls = {} },\n"
                    "  { __index = function(_, k) error('strict: no ' .. k) end })\n"}},
     "", "on_fade_in must be a text"},
    {"strict_metatable_on_a_control",
     {{"hostile_a", "g_hostile_a = { on_fade_in = 'x', on_fade_out = 'x', controls = setmetatable({\n"
                    "  setmetatable({ id = 'c', kind = 'image', rect = {0, 0, 1, 1} },\n"
                    "    { __index = function() error('strict') end }) },\n"
                    "  { __len = function() error('len') end, __index = function() error('index') end }) }\n"}},
     "", "an image needs a sprite"},
    {"tostring_that_errors",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() host.log(setmetatable({}, { __tostring = function() error('no text') end })) end\n"}},
     "", "script: (tostring failed: "},
    {"tostring_of_strings_that_errors",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in()\n"
       "  getmetatable('').__tostring = function() error('strings refuse') end\n"
       "  host.log('hello')\n"
       "end\n"}},
     "", "strings refuse"},
    {"error_object_whose_tostring_errors",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() error(setmetatable({}, { __tostring = function() error('x') end })) end\n"}},
     "", "error in hostile_in"},
    {"bad_argument_to_an_operation",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() host.fade(nil, {}) end\n"}},
     "", "host.fade: bad argument #1 (string expected, got nil)"},
    {"operation_error_caught_by_the_script",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() local ok = pcall(host.schedule, -1, 'x') host.log(ok and 'ran' or 'caught') end\n"}},
     "", "script: caught"},
    {"yield_outside_a_coroutine",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() coroutine.yield(1) end\n"}},
     "", "attempt to yield from outside a coroutine"},
    {"require_in_a_coroutine",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in()\n"
       "  local v = coroutine.wrap(function() return require('scripts.hostile_module') end)()\n"
       "  host.log('required ' .. v)\n"
       "end\n"},
      {"hostile_module", "return 42\n"}},
     "", "script: required 42"},
    {"broken_module_required_in_a_coroutine",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() coroutine.wrap(function() return require('scripts.hostile_module') end)() end\n"},
      {"hostile_module", "return {\n"}},
     "", "scripts/hostile_module.lua:2:"},
    {"schedule_0_that_reschedules_itself",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() host.schedule(0, 'tick') end\n"
       "function tick() host.schedule(0, 'tick') end\n"}},
     "wait 10\n", "scheduled calls fell due at"},
    {"schedule_1_that_reschedules_itself",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() host.schedule(1, 'tick') end\n"
       "function tick() host.schedule(1, 'tick') end\n"}},
     "wait 10000000\n", "scheduled calls fell due in one wait"},
    {"screens_that_fade_to_each_other",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() host.fade('scripts/hostile_b', 'g_hostile_b') end\n"},
      {"hostile_b", "g_hostile_b = { on_fade_in = 'hostile_b_in', on_fade_out = 'hostile_out', controls = {} }\n"
                    "function hostile_b_in() host.fade('scripts/hostile_a', 'g_hostile_a') end\n"}},
     "", "screen changes followed one another from one input"},
    {"endless_loop_in_a_handler",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() while true do end end\n"}},
     "", "scripts/hostile_a.lua:3: script ran past its budget of 300 ms"},
    {"endless_loop_at_load", {{"hostile_a", "while true do end\n"}}, "",
     "scripts/hostile_a.lua:1: script ran past its budget"},
    {"endless_growth_in_a_handler",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() local t = {} while true do t[#t + 1] = string.rep('x', 4096) .. #t end end\n"}},
     "", "not enough memory", 60'000},
    {"finalizer_that_loops",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() setmetatable({}, { __gc = function() while true do end end }) end\n"}},
     "", "__gc: scripts get no finalizers"},
    // The heap stays full of live data while the host works on: its own pushes (here the id of the
    // button tapped, a long text that Lua copies anew at each push) use the host's reserve.
    {"heap_left_full",
     {{"hostile_a",
       "g_hostile_a = { on_fade_in = 'hostile_in', on_fade_out = 'hostile_out', controls = {\n"
       "  { id = string.rep('b', 4000), kind = 'button', rect = {0, 0, 100, 100}, on_click = 'hostile_click',\n"
       "    sprites = { up = 'a', over = 'a', down = 'a', disable = 'a', hit = 'a' } } } }\n"
       "function hostile_out() end\n"
       "function hostile_click() end\n"
       "function hostile_in()\n"
       "  hoard = {}\n"
       "  pcall(function() while true do hoard[#hoard + 1] = string.rep('x', 1024) .. #hoard end end)\n"
       "  host.log('heap full')\n"
       "end\n"}},
     "tap 50 50\n", "script: heap full", 60'000},
    {"pattern_that_backtracks_for_hours",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() string.find(string.rep('a', 2000), '(.-)(.-)(.-)(.-)(.-)(.-)b') end\n"}},
     "", "scripts/hostile_a.lua:3: bad argument #2 to 'find' (a pattern this costly over 2000 bytes"},
    {"plain_find_of_a_long_needle",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in() string.find(string.rep('a', 1 << 22), string.rep('a', 4000) .. 'b', 1, true) end\n"}},
     "", "bad argument #2 to 'find' (a pattern this costly", 60'000},
    {"rep_of_an_empty_text",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() host.log('[' .. string.rep('', 1e15) .. ']') end\n"}},
     "", "script: []"},
    {"move_of_absent_elements",
     {{"hostile_a", HOSTILE_SCREEN "function hostile_in() table.move({}, 1, 1e12, 2) end\n"}},
     "", "bad argument #3 to 'move' (more than 100000000 elements)"},
    {"ordinary_patterns_still_match",
     {{"hostile_a", HOSTILE_SCREEN
       "function hostile_in()\n"
       "  local line = string.rep('word ', 2000)\n"
       "  local words = select(2, line:gsub('%a+', ''))\n"
       "  local key, value = ('name = Level07'):match('^(%w+)%s*=%s*(.-)$')\n"
       "  local plain = line:find('(.-)(.-)(.-)', 1, true)\n"
       "  host.log(('%d %s %s %s %s'):format(words, key, value, tostring(plain), ('a_spr'):gsub('_spr$', '_pressed_spr')))\n"
       "end\n"}},
     "", "script: 2000 name Level07 nil a_pressed_spr"},
    {"deep_control_tree",
     {{"hostile_a", "local t = { id = 'leaf', kind = 'image', rect = {0, 0, 1, 1}, sprite = 's' }\n"
                    "for i = 1, 40 do\n"
                    "  t = { id = 'd' .. i, kind = 'dialog', rect = {0, 0, 1, 1}, on_show_event = {'o'},\n"
                    "        on_hide_event = {'c'}, controls = { t } }\n"
                    "end\n"
                    "g_hostile_a = { on_fade_in = 'x', on_fade_out = 'x', controls = { t } }\n"}},
     "", "controls nested deeper than 32 levels"},
};

class HostileScriptTest : public bowline::test::HostFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(HostileScriptTest, EndsInOneLineAndTheHostGoesOn) {
  const ScriptCase& c = GetParam();
  TempDir dir;
  fs::create_directories(dir / "scripts");
  for (const auto& [name, text] : c.files) std::ofstream(dir / "scripts" / (std::string(name) + ".lua")) << text;
  bowline::runtime::HostOptions options;
  options.root = bowline::test::kGameRoot;
  options.extra_roots.push_back(dir.path().string());
  options.limits.memory_bytes = std::size_t{16} << 20;
  options.limits.call_ms = c.call_ms;
  host_ = bowline::game::make_host(options);

  host().fade("scripts/hostile_a", "g_hostile_a");
  std::ostringstream out;
  std::istringstream commands(c.commands);
  bowline::game::make_console(host(), out)->run(commands);

  int lines = 0;
  for (const auto& line : host().log_lines()) lines += line.find(c.line) != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1) << log_text();

  // The host goes on: with the script's metatables and hoard gone, the main menu shows and takes a tap.
  host().run_chunk("rawset(_G, 'hoard', nil) collectgarbage() setmetatable(_G, nil) getmetatable('').__tostring = nil");
  ASSERT_TRUE(fade("scripts/screen_main", "g_main_menu_screen")) << log_text();
  EXPECT_EQ(screen(), "g_main_menu_screen");
  EXPECT_TRUE(tap("play_button")) << log_text();
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileScriptTest, ::testing::ValuesIn(kScriptCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& i) { return std::string(i.param.name); });

// ---- Level texts, play commands and picture sizes, through the program ----------------------------

// A program case: the program's arguments (ROOT stands for a game root whose levels/Level07.lua holds
// `level`), the play commands on stdin, the exit status and a line of its output.
struct ProgramCase {
  const char* name;
  const char* args;
  std::string level;  // "": the game's own root
  std::string commands;
  int status;
  const char* line;
};

const std::string kDeepBraces = "require \"scripts.screen_location\"\nLevel07 = {\n" + std::string(50000, '{') +
                                std::string(50000, '}') + "\n}\n";

const ProgramCase kProgramCases[] = {
    // A level file that is more than data is refused on its text: it never runs (its loop would
    // outlast the program's time limit under this budget).
    {"check_a_level_that_loops", "check --root ROOT --lua-time 3600000",
     "require \"scripts.screen_location\"\nwhile true do end\nLevel07 = {}\n", "", 1, "levels/Level07.lua:2:"},
    {"render_a_level_that_loops", "render levels/Level07 --root ROOT --lua-time 3600000 --out OUT",
     "require \"scripts.screen_location\"\nwhile true do end\nLevel07 = {}\n", "", 1, "the game refuses levels/Level07"},
    {"check_deeply_nested_braces", "check --root ROOT", kDeepBraces, "", 1,
     "levels/Level07.lua:3: tables nested deeper than 32 levels"},
    {"render_beyond_the_largest_picture",
     "render \"scripts/screen_main g_main_menu_screen\" --margins 16000x16000 --out OUT", "", "", 1,
     "larger than 8192 x 8192 pixels"},
    {"a_budget_out_of_range", "play --lua-time -5", "", "", 2, "--lua-time: Value -5 not in range"},
    {"tap_without_an_id", "play", "", "tap\nshow\n", 1, "! usage: tap ID | tap X Y"},
    {"an_unknown_command", "play", "", "frobnicate\nshow\n", 1, "! unknown command \"frobnicate\""},
    {"a_line_of_a_megabyte", "play", "", std::string(1 << 20, 'x') + "\nshow\n", 1,
     "! unknown command"},
    {"a_wait_that_is_no_number", "play", "", "wait soon\nshow\n", 1, "(usage: wait MS)"},
};

class HostileProgramTest : public ::testing::TestWithParam<ProgramCase> {};

// Replaces every `from` in `text` with `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_P(HostileProgramTest, EndsInAClearLineWithinTheTimeLimit) {
  const ProgramCase& c = GetParam();
  TempDir dir;
  const fs::path game = fs::canonical(bowline::test::kGameRoot);
  std::string root = game.string();
  if (!c.level.empty()) {
    root = (dir / "game").string();
    fs::create_directories(dir / "game" / "levels");
    for (const char* shared : {"scripts", "world", "host"}) fs::create_directory_symlink(game / shared, dir / "game" / shared);
    std::ofstream(dir / "game" / "levels" / "Level07.lua") << c.level;
  }
  std::ofstream(dir / "commands.txt") << c.commands;
  std::string args = replaced(replaced(c.args, "ROOT", "'" + root + "'"), "OUT", "'" + (dir / "out.png").string() + "'");
  // The program runs with a time limit: a hang is a failure, not a stuck suite.
  const std::string command = "cd '" + game.string() + "' && XDG_DATA_HOME='" + (dir / "data").string() +
                              "' timeout 120 '" BOWLINE_EXE "' " + args + " < '" + (dir / "commands.txt").string() +
                              "' 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), c.status) << out.substr(0, 4000);
  EXPECT_NE(out.find(c.line), std::string::npos) << out.substr(0, 4000);
  if (c.commands.find("show") != std::string::npos) {
    EXPECT_NE(out.find("screen g_menu_language_first_screen", out.find(c.line)), std::string::npos)
        << "the game did not go on after the command\n" << out.substr(0, 4000);
  }
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileProgramTest, ::testing::ValuesIn(kProgramCases),
                         [](const ::testing::TestParamInfo<ProgramCase>& i) { return std::string(i.param.name); });

}  // namespace
