// Screens read with controls taken from the pool of screens left are the screens read afresh, field for
// field; and the bound that refuses a costly pattern is the one it was, pattern for pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "host/lua/lua_state.h"
#include "host/screen/tree.h"
#include "tests/host_fixture.h"

namespace bowline::screen {
namespace {

using test::HostFixture;

// Every field of `a` and `b` and of everything under them (the parent as the place in the tree).
void expect_same(const Control& a, const Control& b, const std::string& where) {
  SCOPED_TRACE(where + " > " + a.id);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.rect.x, b.rect.x);
  EXPECT_EQ(a.rect.y, b.rect.y);
  EXPECT_EQ(a.rect.w, b.rect.w);
  EXPECT_EQ(a.rect.h, b.rect.h);
  EXPECT_EQ(a.sprite, b.sprite);
  ASSERT_EQ(a.sprites.has_value(), b.sprites.has_value());
  if (a.sprites) {
    EXPECT_EQ(a.sprites->up, b.sprites->up);
    EXPECT_EQ(a.sprites->over, b.sprites->over);
    EXPECT_EQ(a.sprites->down, b.sprites->down);
    EXPECT_EQ(a.sprites->disable, b.sprites->disable);
    EXPECT_EQ(a.sprites->hit, b.sprites->hit);
  }
  EXPECT_EQ(a.font, b.font);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.alignment, b.alignment);
  EXPECT_EQ(a.alignment_vert, b.alignment_vert);
  EXPECT_EQ(a.has_text, b.has_text);
  EXPECT_EQ(a.on_click, b.on_click);
  EXPECT_EQ(a.on_click_snd, b.on_click_snd);
  EXPECT_EQ(a.show_events, b.show_events);
  EXPECT_EQ(a.hide_events, b.hide_events);
  EXPECT_EQ(a.id_in_cpp, b.id_in_cpp);
  EXPECT_EQ(a.parent == nullptr, b.parent == nullptr);
  EXPECT_EQ(a.next_same_id == nullptr, b.next_same_id == nullptr);
  EXPECT_EQ(a.visible, b.visible);
  EXPECT_EQ(a.state, b.state);
  EXPECT_EQ(a.sprite_override, b.sprite_override);
  EXPECT_EQ(a.host_text, b.host_text);
  ASSERT_EQ(a.children.size(), b.children.size());
  for (size_t i = 0; i < a.children.size(); ++i) {
    EXPECT_EQ(a.children[i]->parent, &a);
    expect_same(*a.children[i], *b.children[i], where + " > " + a.id);
  }
}
static_assert(sizeof(void*) != 8 || sizeof(Control) == 664, "expect_same compares every field of Control");

struct Screen {
  std::string path;
  std::string table;
};

// Every screen of the game: the screen tables ("g_..._screen" with its fade handlers) of the screen
// scripts, and a level.
std::vector<Screen> game_screens() {
  std::vector<Screen> screens;
  const std::regex table(R"(\n(g_\w+_screen) = \{\s*on_fade_)");
  for (const auto& entry : std::filesystem::directory_iterator(test::kGameRoot + "/scripts")) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("screen_", 0) != 0) continue;
    std::string text;
    if (!lua::read_file(entry.path().string(), text)) ADD_FAILURE() << entry.path();
    for (std::sregex_iterator m(text.begin(), text.end(), table), end; m != end; ++m) {
      screens.push_back({"scripts/" + name, (*m)[1].str()});
    }
  }
  screens.push_back({"levels/Level07", "Level07"});
  return screens;
}

class ControlPoolTest : public HostFixture {
 protected:
  std::unique_ptr<Tree> read(const std::string& table, ControlPool* pool, SharedControls* shared = nullptr) {
    lua::StackGuard guard(host().L());
    EXPECT_EQ(lua::raw_global(host().L(), table.c_str()), LUA_TTABLE) << table;
    return read_screen(host().L(), -1, table, shared, pool);
  }
};

// Every screen of the game, read from a pool that holds every screen (changed as a player leaves
// them: texts written, panels open, buttons disabled, pictures swapped), is the screen read afresh;
// so is a level, whose copies of the location screen's shared controls come from the pool too.
TEST_F(ControlPoolTest, AScreenReadFromThePoolIsTheScreenReadAfresh) {
  start();
  const auto screens = game_screens();
  ASSERT_GE(screens.size(), 14u);
  ControlPool pool;
  for (const Screen& s : screens) {
    ASSERT_TRUE(host().fade(s.path, s.table)) << log_text();
    auto used = read(s.table, nullptr);
    used->for_each([](Control& c, int depth) {
      c.visible = depth % 2 == 0;
      c.state = kDisable;
      c.sprite_override = "swapped_spr";
      c.host_text = "written by the host";
    });
    pool.retire(std::move(used));
  }
  ASSERT_GT(pool.spare(), 0u);
  // The levels' controls of the location screen are copied from their first reading, into the pool's.
  SharedControls shared;
  {
    lua::StackGuard guard(host().L());
    ASSERT_EQ(lua::raw_global(host().L(), "g_common_location_interface"), LUA_TTABLE);
    shared.share(host().L(), -1);
  }
  for (const Screen& s : screens) {
    ASSERT_TRUE(host().fade(s.path, s.table)) << log_text();
    auto fresh = read(s.table, nullptr);
    read(s.table, nullptr, &shared);  // a shared table is read where it is first listed...
    // ...and copied at every later listing (a screen of copies only is completed as it goes on show)
    auto pooled = shared.settle(read(s.table, &pool, &shared), nullptr, pool);
    ASSERT_EQ(fresh->roots.size(), pooled->roots.size()) << s.table;
    for (size_t i = 0; i < fresh->roots.size(); ++i) expect_same(*pooled->roots[i], *fresh->roots[i], s.table);
    for (const auto& c : fresh->roots) {
      EXPECT_EQ(pooled->find_all(c->id).size(), fresh->find_all(c->id).size()) << c->id;
    }
    pool.retire(std::move(pooled));
  }
}

// A screen far beyond any of the game's leaves at most kMaxSpare controls behind.
TEST_F(ControlPoolTest, KeepsABoundedNumberOfControls) {
  start();
  lua("g_huge = { on_fade_in = 'x', on_fade_out = 'x', controls = {} }\n"
      "for i = 1, 3000 do\n"
      "  g_huge.controls[i] = { id = 'i' .. i, kind = 'dialog', rect = { 0, 0, 1, 1 }, on_show_event = { 'o' },\n"
      "    on_hide_event = { 'c' }, controls = { { id = 'l' .. i, kind = 'label', rect = { 0, 0, 1, 1 },\n"
      "    font = 'fontStandart', text = 'text number ' .. i } } }\n"
      "end\n");
  ControlPool pool;
  pool.retire(read("g_huge", &pool));
  EXPECT_EQ(pool.spare(), ControlPool::kMaxSpare);
  auto again = read("g_huge", &pool);
  ASSERT_EQ(again->roots.size(), 3000u);
  EXPECT_EQ(again->roots[2999]->children[0]->text, "text number 3000");
  EXPECT_EQ(pool.spare(), 0u);
}

// The bound as it was first written, in Lua: find, match, gmatch and gsub refuse exactly the calls it
// puts past 1e9 steps. The texts are of a letter no pattern starts with, so a call let through is quick.
TEST(PatternBoundTest, RefusesWhatTheBoundAsFirstWrittenRefuses) {
  lua::State lua;
  const char* code = R"lua(
local byte = string.byte
local function set_end(p, i)
  i = i + 1
  if byte(p, i) == 94 then i = i + 1 end
  repeat
    local c = byte(p, i)
    if c == nil then return i end
    i = i + (c == 37 and 2 or 1)
  until byte(p, i) == 93
  return i + 1
end
local function steps(s, p, plain)
  local n, repeats, options, i = #s + 1, 0, 0, 1
  if plain then return n * (#p + 1) end
  if byte(p, 1) == 94 then i = 2 end
  while i <= #p do
    local c = byte(p, i)
    if c == 37 then
      local k = byte(p, i + 1)
      i = k == 98 and i + 4 or k == 102 and set_end(p, i + 2) or i + 2
    elseif c == 91 then
      i = set_end(p, i)
    else
      i = i + 1
    end
    local q = byte(p, i)
    if q == 42 or q == 43 or q == 45 then repeats, i = repeats + 1, i + 1
    elseif q == 63 then options, i = options + 1, i + 1 end
  end
  return (byte(p, 1) == 94 and 1 or n) * n ^ repeats * 2 ^ options * (#p + 1)
end
local patterns = { "a", "a+", "^a.-b", "(a*)(b*)", "a?b?c?d?", "[%]a]+x", "[^]]*", "[a", "%bab+", "%f[%w]a+",
  "%f[", "a%", "%", "^", "", "[]-]*-", "x*y*z*", "a.-b.-c", "(.-)(.-)(.-)", "a?b?c?d?e?f?g?h?i?j?k?l?m?n?" }
local lengths = { 0, 1, 9, 10, 99, 999, 31622, 31623, 44720, 44721, 100000, 1000000 }
local wrong = {}
for _, p in ipairs(patterns) do
  for _, n in ipairs(lengths) do
    local s = string.rep("z", n)
    local calls = { { "find", 1, false }, { "find", 1, true }, { "find", 1 }, { "match" }, { "gmatch" }, { "gsub", "" } }
    for _, call in ipairs(calls) do
      local name, plain = call[1], call[3]
      local ok, err = pcall(string[name], s, p, table.unpack(call, 2))
      local refused = not ok and err:find("could run for hours", 1, true) ~= nil
      local expected = steps(s, p, plain) > 1e9
      if refused ~= expected then wrong[#wrong + 1] = string.format("%s(%d bytes, %q, %s)", name, n, p, tostring(plain)) end
    end
  end
end
return table.concat(wrong, "; ")
)lua";
  ASSERT_EQ(luaL_dostring(lua.get(), code), LUA_OK) << lua_tostring(lua.get(), -1);
  EXPECT_STREQ(lua_tostring(lua.get(), -1), "");
}

}  // namespace
}  // namespace bowline::screen
