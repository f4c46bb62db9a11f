// The control tree as read from a screen table: what a table may hold, and the message that names the
// table and the path of ids when it breaks the form.
#include <gtest/gtest.h>

#include <string>

#include "host/lua/lua_state.h"
#include "host/screen/tree.h"

namespace bowline::screen {
namespace {

// A whole `sprites` field with no comma after it, so the text that follows it in a table must
// begin with one. The unused states hold the text 'nill', because leaving a state out is an error
// of its own.
const char* const kButton =
    "sprites = { up = 'b_spr', over = 'b_spr', down = 'b_down_spr', disable = 'nill', hit = 'nill' }";

// Reads the control list `controls` (Lua source of a table) as the overlay list "g_test".
std::vector<std::unique_ptr<Control>> read(lua::State& lua, const std::string& controls) {
  // The state stays the caller's; this pointer is only borrowed for the call.
  lua_State* L = lua.get();
  // The "return " turns a bare table constructor into a chunk that leaves its table on top of the
  // stack. If the Lua source itself is malformed, the top holds the error message instead, and the
  // test is marked failed with an empty list returned.
  if (luaL_dostring(L, ("return " + controls).c_str()) != LUA_OK) {
    ADD_FAILURE() << lua_tostring(L, -1);
    return {};
  }
  // A TreeError passes straight through to the caller and skips the pop below, leaving the table
  // on that state's stack.
  auto list = read_control_list(L, -1, "g_test");
  lua_pop(L, 1);
  return list;
}

TEST(TreeTest, ReadsEveryKindWithItsFieldsAndStartState) {
  lua::State lua;
  // The checks below find entries by position, so a new one belongs at the end. Starting from a
  // std::string is what lets `+` join the literals with kButton, which is a plain pointer.
  auto list = read(lua, std::string("{") +
                            "{ id = 'sky', kind = 'image', rect = { -160, 0, 960, 480 }, sprite = 'Sky_spr' },"
                            "{ id = 'play', kind = 'button', rect = { 1, 2, 3, 4 }, " + kButton +
                            ", font = 'fontStandart', text = 'Play', alignment = 'centre', id_in_cpp = 7,"
                            "  on_click = 'play_pressed', on_click_snd = 'click' },"
                            "{ id = 'panel', kind = 'dialog', rect = { 10, 20, 100, 100 },"
                            "  on_show_event = { 'panel_open', 'all_open' }, on_hide_event = { 'panel_close' },"
                            "  controls = { { id = 'caption', kind = 'label', rect = { 0, 0, 50, 10 },"
                            "                 font = 'fontComics', text = 'Hi', alignment = 'left', alignment_vert = 'middle' } } },"
                            "{ id = 'hint', kind = 'hint_ex', rect = { 0, 0, 1, 1 }, on_show_event = { 'h_open' },"
                            "  on_hide_event = { 'h_close' }, controls = {} },"
                            "{ id = 'post', kind = 'post_render' },"
                            "}");
  // Fatal on a mismatch, since the lines below index up to list[4].
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0]->sprite, "Sky_spr");
  // A negative position is accepted; only a negative width or height is refused.
  EXPECT_EQ(list[0]->rect.x, -160);
  const Control& play = *list[1];
  ASSERT_TRUE(play.sprites);
  EXPECT_EQ(play.sprites->down, "b_down_spr");
  // "nill" is kept as written, not turned into an empty name.
  EXPECT_EQ(play.sprites->hit, "nill");
  EXPECT_EQ(play.alignment, "centre");
  EXPECT_EQ(play.id_in_cpp, 7);
  // Neither the state nor the visibility is given in the table, so these are the defaults of a
  // button.
  EXPECT_EQ(play.state, kUp);
  EXPECT_TRUE(play.visible);
  const Control& panel = *list[2];
  EXPECT_FALSE(panel.visible);  // containers start closed
  EXPECT_EQ(panel.show_events, (std::vector<std::string>{"panel_open", "all_open"}));
  ASSERT_EQ(panel.children.size(), 1u);
  // The parent link points at the Control itself, which its unique_ptr keeps at one address while
  // the list is moved out of read().
  EXPECT_EQ(panel.children[0]->parent, &panel);
  // The caption's own x is 0 and its panel's is 10, so on the stage it lies at 10 + 0 = 10.
  EXPECT_EQ(panel.children[0]->stage_rect().x, 10);
  // The caption's entry says nothing about hiding; the closed panel around it is enough to make
  // shown() false.
  EXPECT_FALSE(panel.children[0]->shown());
  EXPECT_EQ(list[4]->kind, Kind::PostRender);
}

TEST(TreeTest, ATableThatBreaksTheFormIsRefusedNamingThePathOfIds) {
  struct Case {
    std::string controls;
    std::string message;
  };
  // Leaves three braces open: the list, the dialog and its `controls`. A case that uses it closes
  // its own child first and then these three, hence the four braces at the end.
  const std::string dialog_head =
      "{ { id = 'd', kind = 'dialog', rect = { 0, 0, 1, 1 }, on_show_event = { 'o' }, on_hide_event = { 'c' }, controls = { ";
  // Some entries lack more than one thing, so the messages also fix the order of the checks. `{
  // kind = 'image' }` has no rect or sprite either, yet the id is reported first, with #1, its
  // place counted from 1, standing in for the id in the path.
  const Case cases[] = {
      {"{ 7 }", "g_test: the list entry 1 is a number, not a control table"},
      {"{ { kind = 'image' } }", "g_test > #1: id must be a text"},
      {"{ { id = 'x', kind = 'slider', rect = { 0, 0, 1, 1 } } }", "g_test > x: unknown kind \"slider\""},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, 1 }, sprite = 's' } }", "g_test > x: rect needs 4 numbers"},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, -1, 1 }, sprite = 's' } }",
       "g_test > x: rect width and height must not be negative"},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, 1, 1 } } }", "g_test > x: an image needs a sprite"},
      {"{ { id = 'x', kind = 'button', rect = { 0, 0, 1, 1 }, sprites = { up = 'a', over = 'a', down = 'a', hit = 'a' } } }",
       "g_test > x: sprites needs all five of up, over, down, disable, hit (\"nill\" for none): disable is missing"},
      {"{ { id = 'x', kind = 'label', rect = { 0, 0, 1, 1 }, font = 'fontBold', text = 't' } }",
       "g_test > x: unknown font \"fontBold\""},
      {"{ { id = 'x', kind = 'label', rect = { 0, 0, 1, 1 }, font = 'fontStandart', text = 't', alignment = 'middle' } }",
       "g_test > x: unknown alignment \"middle\""},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, 1, 1 }, sprite = 's', on_click = 'f' } }",
       "g_test > x: only a button takes on_click and on_click_snd"},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, 1, 1 }, sprite = 's', id_in_cpp = 1.5 } }",
       "g_test > x: id_in_cpp must be a whole number"},
      {"{ { id = 'x', kind = 'image', rect = { 0, 0, 1, 1 }, sprite = 's', colour = 'red' } }",
       "g_test > x: unknown key \"colour\""},
      {"{ { id = 'd', kind = 'dialog', rect = { 0, 0, 1, 1 }, on_show_event = { 'o' }, controls = {} } }",
       "g_test > d: a dialog needs on_show_event and on_hide_event"},
      {"{ { id = 'p', kind = 'post_render', rect = { 0, 0, 1, 1 } } }",
       "g_test > p: a post_render control takes only id and kind"},
      {dialog_head + "{ id = 'l', kind = 'label', rect = { 0, 0, 1, 1 }, font = 'fontStandart', text = 't', controls = {} } } } }",
       "g_test > d > l: a label holds no controls"},
      {dialog_head + "{ id = 'b', kind = 'button', rect = { 0, 0, 1, 1 }, text = 5 } } } }",
       "g_test > d > b: text must be a text, not a number"},
  };
  // A new state for each case, so nothing left on the stack by a refused table reaches the next
  // one.
  for (const Case& c : cases) {
    lua::State lua;
    try {
      read(lua, c.controls);
      // Reached only when the table was accepted, which is the failure here.
      ADD_FAILURE() << "read: " << c.controls;
    } catch (const TreeError& e) {
      // Compares the whole message, path included, and carries on after a mismatch so that one run
      // reports every wrong case.
      EXPECT_EQ(std::string(e.what()), c.message) << c.controls;
    }
  }
}

}  // namespace
}  // namespace bowline::screen
