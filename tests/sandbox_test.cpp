// What a script can reach and how much it can take: text chunks only, no native code, a capped heap
// and a time budget for every call from the host. Each hostile chunk fails with one clear
// line and the host goes on.
#include <gtest/gtest.h>

#include <string>

#include "host/game/source.h"
#include "host/lua/lua_state.h"
#include "host/screen/tree.h"
#include "tests/host_fixture.h"

namespace {

using bowline::test::HostFixture;

struct Hostile {
  const char* name;
  const char* code;
  const char* message;  // part of the logged line
  long long call_ms = 100;  // the budget: short for the loops, long where the heap cap must act first
};

const Hostile kHostile[] = {
    {"no_loadlib", "package.loadlib('liblua5.4.so', 'luaopen_os')", "attempt to call a nil value (field 'loadlib')"},
    {"no_native_require", "require 'os'", "module 'os' not found"},
    {"no_binary_chunk", "assert(load(string.dump(function() end)))", "attempt to load a binary chunk"},
    {"no_binary_chunk_when_asked", "assert(load(string.dump(function() end), 'x', 'b'))",
     "attempt to load a binary chunk"},
    {"no_io_os_debug", "assert(io == nil and os == nil and debug == nil and dofile == nil and loadfile == nil)"
                       " error('reached')",
     "reached"},
    {"endless_loop", "while true do end", "chunk:1: script ran past its budget of 100 ms"},
    {"endless_loop_in_coroutine", "coroutine.wrap(function() while true do end end)()",
     "script ran past its budget"},
    {"loop_that_catches_its_budget", "while true do pcall(function() while true do end end) end",
     "script ran past its budget"},
    {"endless_growth", "local t = {} while true do t[#t + 1] = string.rep('x', 4096) .. #t end",
     "not enough memory", 60'000},
    {"one_huge_string", "local s = string.rep('x', 1 << 26)", "not enough memory", 60'000},
};

class SandboxTest : public HostFixture, public ::testing::WithParamInterface<Hostile> {};

TEST_P(SandboxTest, FailsWithOneLineAndTheHostGoesOn) {
  bowline::runtime::HostOptions options;
  options.root = bowline::test::kGameRoot;
  options.limits.memory_bytes = std::size_t{8} << 20;
  options.limits.call_ms = GetParam().call_ms;
  host_ = std::make_unique<bowline::runtime::Host>(options);

  const size_t before = host().log_lines().size();
  EXPECT_FALSE(host().run_chunk(GetParam().code));
  ASSERT_EQ(host().log_lines().size(), before + 1) << log_text();
  EXPECT_NE(host().log_lines().back().find(GetParam().message), std::string::npos) << log_text();

  // The state is whole: the next call runs with a fresh budget.
  lua("hostile_survivor = 0 for i = 1, 100000 do hostile_survivor = hostile_survivor + 1 end");
  EXPECT_EQ(global("hostile_survivor"), "100000");
}

INSTANTIATE_TEST_SUITE_P(Hostile, SandboxTest, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& case_info) { return std::string(case_info.param.name); });

TEST_F(SandboxTest, TextChunksStillLoadAndTheHeapIsCounted) {
  lua("local f = assert(load('return 6 * 7')) loaded_answer = f()");
  EXPECT_EQ(global("loaded_answer"), "42");
  EXPECT_GT(host().lua_usage().bytes, 0u);
  EXPECT_GE(host().lua_usage().peak_bytes, host().lua_usage().bytes);
}

}  // namespace

// Nesting deep enough to overflow a stack is refused with the path where it happened.
namespace depth {

TEST(DepthTest, ADeepControlTreeIsRefusedByItsPath) {
  bowline::lua::State lua;
  lua_State* L = lua.get();
  ASSERT_EQ(luaL_dostring(L, "local t = { id = 'leaf', kind = 'image', rect = {0, 0, 1, 1}, sprite = 's' }\n"
                             "for i = 1, 200 do\n"
                             "  t = { id = 'd' .. i, kind = 'dialog', rect = {0, 0, 1, 1}, on_show_event = {'o'},\n"
                             "        on_hide_event = {'c'}, controls = { t } }\n"
                             "end\n"
                             "return { t }"),
            LUA_OK);
  try {
    bowline::screen::read_control_list(L, -1, "g_deep");
    FAIL() << "a 200-deep tree was read";
  } catch (const bowline::screen::TreeError& e) {
    EXPECT_NE(std::string(e.what()).find("g_deep > d200 > d199"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("controls nested deeper than 32 levels"), std::string::npos) << e.what();
  }
}

TEST(DepthTest, DeeplyNestedLevelTextIsASyntaxProblemAtItsLine) {
  std::string text = "Level07 = {\n" + std::string(50000, '{') + std::string(50000, '}') + "\n}\n";
  bowline::game::Source source(std::move(text));
  ASSERT_TRUE(source.problem().has_value());
  EXPECT_EQ(source.problem()->line, 2);
  EXPECT_EQ(source.problem()->message, "tables nested deeper than 32 levels");
}

}  // namespace depth
