// The shortcuts the host takes for speed give what the plain road gives: a level file run as data
// builds the very table the compiled file builds; the screens' view of the save sees what another
// program wrote to the same file; a screen script compiled once runs anew at every fade; a level's
// screen put back from the one left shows what a new one shows; the scripts compiled into the program
// are what their texts compile to now, and an edited script is compiled.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "host/game/compose.h"
#include "host/game/game.h"
#include "host/lua/lua_state.h"
#include "host/lua/precompiled.h"
#include "host/lua/sandbox_chunks.h"
#include "host/screen/dump.h"
#include "host/store/store.h"
#include "tests/host_fixture.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using bowline::test::HostFixture;
using bowline::test::kGameRoot;
using bowline::test::TempDir;

// Every key and value of a global table in the order `next` walks them (so the tables' layouts must
// agree too), numbers with their subtype, the location root by name.
constexpr const char* kDump = R"(
  local function dump(v, out)
    if rawequal(v, g_common_location_interface) then out[#out + 1] = "<root>"; return end
    local t = type(v)
    if t == "table" then
      out[#out + 1] = "{#" .. #v
      for k, x in next, v do
        dump(k, out); out[#out + 1] = "="; dump(x, out); out[#out + 1] = ","
      end
      out[#out + 1] = "}"
    elseif t == "number" then
      out[#out + 1] = math.type(v) .. ":" .. string.format("%.17g", v)
    elseif t == "string" then
      out[#out + 1] = string.format("%q", v)
    else
      out[#out + 1] = tostring(v)
    end
  end
  function dump_global(name)
    local out = {}
    dump(_G[name], out)
    dumped = table.concat(out)
  end
)";

class FastPathTest : public HostFixture {};

TEST_F(FastPathTest, EveryLevelFileRunAsDataBuildsTheTableTheCompiledFileBuilds) {
  lua(kDump);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(kGameRoot) / "levels")) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ASSERT_TRUE(fade("levels/" + name, name)) << log_text();
    lua("dump_global('" + name + "')");
    const std::string as_data = global("dumped");
    ASSERT_TRUE(host().run_script("levels/" + name)) << log_text();  // compiled and run
    lua("dump_global('" + name + "')");
    EXPECT_EQ(as_data, global("dumped"));
    ++files;
  }
  EXPECT_GT(files, 0);
  // The location screen's module ran once, for every level.
  lua("assert(package.loaded['scripts.screen_location'])");
}

TEST_F(FastPathTest, TheLevelChoiceShowsWhatAnotherProgramWroteToTheSave) {
  TempDir dir;
  const std::string save = (dir / "save.db").string();
  {
    bowline::store::Store first(save);
    first.create_profile("A");
  }
  start({.save_path = save});
  ASSERT_TRUE(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen"));
  EXPECT_EQ(state("Level01"), bowline::screen::kDisable) << "position 2 starts locked";
  {
    bowline::store::Store other(save);
    ASSERT_TRUE(other.record_win(1, 3, 500));
  }
  ASSERT_TRUE(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen"));
  EXPECT_EQ(state("Level01"), bowline::screen::kUp) << "the other program's win opened position 2";
  EXPECT_EQ(text("label_totalscores"), "500");
  lua("assert(host.get_stars_taken(1) == 3)");
}

TEST_F(FastPathTest, AScreenScriptEditedBetweenFadesRunsAsItNowStands) {
  TempDir dir;
  fs::create_directories(dir / "scripts");
  const auto write = [&](const std::string& caption) {
    std::ofstream(dir / "scripts" / "screen_x.lua")
        << "g_x_screen = { on_fade_in = 'x_in', on_fade_out = 'x_out', controls = {\n"
           "  { id = 'label_x', kind = 'label', rect = {0, 0, 10, 10}, font = 'fontStandart', text = '"
        << caption << "' } } }\nfunction x_in() end\nfunction x_out() end\nfaded = (faded or 0) + 1\n";
  };
  start({.root = dir.path().string(), .extra_root = kGameRoot});
  write("one");
  ASSERT_TRUE(fade("scripts/screen_x", "g_x_screen")) << log_text();
  ASSERT_TRUE(fade("scripts/screen_x", "g_x_screen")) << log_text();
  EXPECT_EQ(text("label_x"), "one");
  EXPECT_EQ(global("faded"), "2") << "the script runs in full at every fade";
  write("two");
  ASSERT_TRUE(fade("scripts/screen_x", "g_x_screen")) << log_text();
  EXPECT_EQ(text("label_x"), "two");
}

// The chunk `text` compiles to now, as the program's build compiles it (named `name`, with its lines).
std::string compiled_now(const std::string& text, const std::string& name) {
  lua_State* L = luaL_newstate();
  std::string code;
  if (luaL_loadbufferx(L, text.data(), text.size(), name.c_str(), "t") == LUA_OK) {
    lua_dump(L, [](lua_State*, const void* p, size_t n, void* out) {
      static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
      return 0;
    }, &code, 0);
  }
  lua_close(L);
  return code;
}

TEST(PrecompiledTest, EveryScriptAndSandboxChunkIsHeldAsItsTextCompilesNow) {
  int scripts = 0;
  for (const char* folder : {"scripts", "world"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(kGameRoot) / folder)) {
      if (entry.path().extension() != ".lua") continue;
      const std::string path = std::string(folder) + "/" + entry.path().stem().string();
      SCOPED_TRACE(path);
      std::string text;
      ASSERT_TRUE(bowline::lua::read_file(entry.path().string(), text));
      const auto* built = bowline::lua::precompiled_chunk(path, text);
      ASSERT_NE(built, nullptr) << "the program holds no compiled chunk of this script's text";
      EXPECT_EQ(built->code, compiled_now(text, "@" + path + ".lua"));
      EXPECT_EQ(bowline::lua::precompiled_chunk(path, text + "\n"), nullptr) << "another text";
      ++scripts;
    }
  }
  EXPECT_GT(scripts, 20);
  for (const auto& chunk : bowline::lua::kSandboxChunks) {
    const auto* built = bowline::lua::precompiled_chunk(chunk.name, chunk.text);
    ASSERT_NE(built, nullptr) << chunk.name;
    EXPECT_EQ(built->code, compiled_now(chunk.text, chunk.text)) << chunk.name;
  }
}

TEST_F(FastPathTest, AGameScriptEditedSinceTheBuildRunsAsItNowStands) {
  TempDir dir;
  fs::create_directories(dir / "scripts");
  std::string text;
  ASSERT_TRUE(bowline::lua::read_file(kGameRoot + "/scripts/screen_exit.lua", text));
  std::ofstream(dir / "scripts" / "screen_exit.lua") << text << "edited_exit = true\n";
  start({.root = dir.path().string(), .extra_root = kGameRoot});
  ASSERT_TRUE(fade("scripts/screen_exit", "g_exit_screen")) << log_text();
  EXPECT_EQ(global("edited_exit"), "true");
}

TEST_F(FastPathTest, ALevelEnteredAgainIsTheFileAsItNowStandsDealtByTheDifficultyOfNow) {
  TempDir dir;
  fs::create_directories(dir / "levels");
  std::string text;
  {
    std::ifstream in(fs::path(kGameRoot) / "levels" / "Level07.lua");
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Level07 as it stands, or with `from` replaced by `to`.
  const auto write = [&](const std::string& from, const std::string& to) {
    std::string edited = text;
    const size_t at = edited.find(from);
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, from.size(), to);
    std::ofstream(dir / "levels" / "Level07.lua") << edited;
  };
  start({.root = dir.path().string(), .extra_root = kGameRoot});
  lua(kDump);
  const auto table = [&] {
    lua("dump_global('Level07')");
    return global("dumped");
  };
  ASSERT_EQ(level().difficulty(), bowline::store::Difficulty::Normal);
  write("normal = 8", "normal = 8");
  ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
  EXPECT_EQ(level().arrows(), 8);
  const std::string first = table();
  lua("Level07.num_of_arrows.normal = 1; Level07.graphics_entities = nil");  // a script's own changes go
  for (int again = 0; again < 3; ++again) {
    ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
    EXPECT_EQ(table(), first) << "entry " << again + 2;
    EXPECT_EQ(level().arrows(), 8);
  }
  // Rewritten in place to the same size: read anew, run anew, dealt anew.
  write("normal = 8", "normal = 5");
  ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
  EXPECT_EQ(level().arrows(), 5);
  EXPECT_EQ(level().scene()->arrows_at(bowline::store::Difficulty::Normal), 5);
  lua("assert(Level07.num_of_arrows.normal == 5)");
  EXPECT_NE(table(), first);
  lua("host.set_difficulty('button_hard')");
  ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
  EXPECT_EQ(level().arrows(), 6);
  // Left for more levels than are kept, then entered again.
  write("normal = 8", "normal = 8");
  for (const char* other : {"Level01", "Level02", "Level03", "Level04", "Level05", "Level06"}) {
    ASSERT_TRUE(fade(std::string("levels/") + other, other)) << log_text();
  }
  lua("host.set_difficulty('button_normal')");
  ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
  EXPECT_EQ(table(), first);
  EXPECT_EQ(level().arrows(), 8);
}

// Every control of the screen on show with all of its state.
std::string screen_state(const bowline::runtime::Host& host) {
  std::ostringstream out;
  bowline::screen::dump_tree(out, *host.screen());
  host.screen()->for_each([&](const bowline::screen::Control& c, int) {
    out << c.id << " " << c.visible << " " << c.state << " " << c.sprite_override.value_or("-") << " "
        << c.host_text.value_or("-") << "\n";
  });
  return out.str();
}

TEST_F(FastPathTest, ALevelEnteredAfterAnotherShowsTheScreenOfAFirstEntry) {
  // Each level as the first screen of a host of its own.
  const auto first_entry = [](const std::string& name) {
    bowline::runtime::HostOptions options;
    options.root = kGameRoot;
    auto fresh = bowline::game::make_host(options);
    EXPECT_TRUE(fresh->fade("levels/" + name, name));
    return screen_state(*fresh);
  };
  // Everything a level's screen can be changed by: the tutorial laid over it, dialogs opened, texts and
  // pictures written, buttons hidden and disabled.
  const auto play = [&] {
    ASSERT_TRUE(level().toggle_tutorial(true));
    ASSERT_TRUE(level().toggle_comics(true));
    lua("host.image_set_value('image_Gray_backgrounds_pause_spr', 'Cloud0_spr');"
        "host.button_set_state('button_restart', 3);"
        "host.control_set_visible('button_pause', false)");
    ASSERT_TRUE(level().lose(1, 1));
    ASSERT_TRUE(exists("dialog_tutorial"));
  };
  struct Step {
    const char* path;  // a screen faded to between the two, or none
    const char* table;
    const char* level;
  };
  const Step steps[] = {
      {nullptr, nullptr, "Level07"},  // the same level again, as the pause menu's replay enters it
      {nullptr, nullptr, "Level08"},  // the next one
      {"scripts/screen_menu_choose_level", "g_menu_choose_level_screen", "Level07"},
      {"scripts/screen_main", "g_main_menu_screen", "Level53"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.path ? step.path : "") + " " + step.level);
    ASSERT_TRUE(fade("levels/Level07", "Level07")) << log_text();
    play();
    if (step.path != nullptr) {
      ASSERT_TRUE(fade(step.path, step.table)) << log_text();
    }
    ASSERT_TRUE(fade(std::string("levels/") + step.level, step.level)) << log_text();
    EXPECT_FALSE(exists("dialog_tutorial"));
    EXPECT_EQ(screen_state(host()), first_entry(step.level));
  }
}

// `bowline check` runs every file in one host, and each still sees none of what another file set; a
// module runs once and what it set stays for every file that requires it.
TEST(CheckIsolationTest, EachFileStartsFromTheGlobalsBeforeItWithWhatModulesSet) {
  TempDir dir;
  fs::create_directories(dir / "scripts");
  const std::pair<const char*, const char*> files[] = {
      {"a_defines", "function helper_of_a() end\nleft_by_a = 1\n"},
      {"b_uses", "assert(left_by_a == nil, 'a global of another file')\nhelper_of_a()\n"},
      {"c_requires", "require 'scripts.m'\nassert(m_global == 1)\nm_global = 2\n"},
      {"d_requires", "require 'scripts.m'\nassert(m_global == 1, 'changed by another file')\n"},
      {"m", "m_runs = (m_runs or 0) + 1\nm_global = 1\n"},
  };
  for (const auto& [name, text] : files) std::ofstream(dir / "scripts" / (std::string(name) + ".lua")) << text;
  bowline::runtime::HostOptions options;
  options.root = dir.path().string();
  options.extra_roots.push_back(kGameRoot);
  const auto problems = bowline::game::check_game(options);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "scripts/b_uses.lua");
  EXPECT_EQ(problems[0].line, 2) << problems[0].message;  // helper_of_a is not defined for it
}

}  // namespace
