#include "host/screen/tree.h"

#include <algorithm>
#include <array>
#include <set>

#include "host/lua/lua_state.h"

namespace bowline::screen {
namespace {

using lua::StackGuard;

const std::set<std::string> kControlKeys = {
    "id",      "kind",       "rect",          "sprite",        "sprites",       "font",
    "text",    "alignment",  "alignment_vert", "on_click",     "on_click_snd",  "on_show_event",
    "on_hide_event", "id_in_cpp", "controls"};
const std::set<std::string> kFonts = {"fontStandart", "fontComics"};
const std::set<std::string> kAlignments = {"left", "center", "right", "centre"};
const std::set<std::string> kVerticalAlignments = {"up", "middle"};

class Reader {
 public:
  Reader(lua_State* L, std::string table) : L_(L) { path_.push_back(std::move(table)); }

  [[noreturn]] void fail(const std::string& what) const {
    std::string where;
    for (size_t i = 0; i < path_.size(); ++i) {
      if (i) where += " > ";
      where += path_[i];
    }
    throw TreeError(where + ": " + what);
  }

  std::vector<std::unique_ptr<Control>> read_list(int index, const char* what, Control* parent) {
    StackGuard guard(L_);
    index = lua_absindex(L_, index);
    if (!lua_istable(L_, index)) fail(std::string(what) + " must be a list of controls");
    std::vector<std::unique_ptr<Control>> out;
    lua_Integer n = luaL_len(L_, index);
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_geti(L_, index, i);
      if (!lua_istable(L_, -1)) {
        fail(std::string(what) + " entry " + std::to_string(i) + " is a " + luaL_typename(L_, -1) +
             ", not a control table");
      }
      out.push_back(read_control(lua_gettop(L_), parent, i));
      lua_pop(L_, 1);
    }
    return out;
  }

 private:
  std::unique_ptr<Control> read_control(int index, Control* parent, lua_Integer position) {
    StackGuard guard(L_);
    auto c = std::make_unique<Control>();
    c->parent = parent;

    std::string id;
    if (lua_getfield(L_, index, "id") != LUA_TSTRING) {
      path_.push_back("#" + std::to_string(position));
      fail("id must be a text");
    }
    c->id = lua_tostring(L_, -1);
    lua_pop(L_, 1);
    path_.push_back(c->id);

    check_keys(index);

    std::string kind;
    if (!lua::get_string_field(L_, index, "kind", kind)) fail("kind must be a text");
    auto k = kind_from_name(kind);
    if (!k) fail("unknown kind \"" + kind + "\"");
    c->kind = *k;

    if (c->kind == Kind::PostRender) {
      for (const char* key : {"rect", "sprite", "sprites", "text", "controls", "on_click"}) {
        if (has(index, key)) fail(std::string("a post_render control takes only id and kind, not ") + key);
      }
    } else {
      c->rect = read_rect(index);
    }

    read_optional_string(index, "sprite", c->sprite);
    if (c->kind == Kind::Image && !has(index, "sprite")) fail("an image needs a sprite");
    if (has(index, "sprite") && c->kind != Kind::Image) fail("only an image takes sprite (a button takes sprites)");

    if (has(index, "sprites")) {
      if (c->kind != Kind::Button) fail("only a button takes sprites");
      c->sprites = read_sprites(index);
    }

    c->has_text = read_optional_string(index, "text", c->text);
    bool has_font = read_optional_string(index, "font", c->font);
    if (c->kind == Kind::Label && (!has_font || !c->has_text)) fail("a label needs a font and a text");
    if (has_font && !kFonts.count(c->font)) fail("unknown font \"" + c->font + "\"");
    if (read_optional_string(index, "alignment", c->alignment) && !kAlignments.count(c->alignment)) {
      fail("unknown alignment \"" + c->alignment + "\"");
    }
    if (read_optional_string(index, "alignment_vert", c->alignment_vert) &&
        !kVerticalAlignments.count(c->alignment_vert)) {
      fail("unknown alignment_vert \"" + c->alignment_vert + "\"");
    }

    read_optional_string(index, "on_click", c->on_click);
    read_optional_string(index, "on_click_snd", c->on_click_snd);
    if ((has(index, "on_click") || has(index, "on_click_snd")) && c->kind != Kind::Button) {
      fail("only a button takes on_click and on_click_snd");
    }

    bool container = is_container(c->kind);
    if (container) {
      c->show_events = read_events(index, "on_show_event");
      c->hide_events = read_events(index, "on_hide_event");
      c->visible = false;
    } else if (has(index, "on_show_event") || has(index, "on_hide_event")) {
      fail("only a dialog or hint_ex takes on_show_event and on_hide_event");
    }

    if (has(index, "id_in_cpp")) {
      if (c->kind != Kind::Button && c->kind != Kind::Image) fail("only a button or image takes id_in_cpp");
      lua_getfield(L_, index, "id_in_cpp");
      if (!lua_isinteger(L_, -1)) fail("id_in_cpp must be a whole number");
      c->id_in_cpp = lua_tointeger(L_, -1);
      lua_pop(L_, 1);
    }

    if (has(index, "controls")) {
      if (c->kind == Kind::Label || c->kind == Kind::PostRender) fail(std::string("a ") + kind + " holds no controls");
      lua_getfield(L_, index, "controls");
      c->children = read_list(-1, "controls", c.get());
      lua_pop(L_, 1);
    } else if (container) {
      fail(std::string("a ") + kind + " needs controls");
    }

    path_.pop_back();
    return c;
  }

  bool has(int index, const char* key) {
    StackGuard guard(L_);
    return lua_getfield(L_, index, key) != LUA_TNIL;
  }

  bool read_optional_string(int index, const char* key, std::string& out) {
    StackGuard guard(L_);
    int t = lua_getfield(L_, index, key);
    if (t == LUA_TNIL) return false;
    if (t != LUA_TSTRING) fail(std::string(key) + " must be a text, not a " + lua_typename(L_, t));
    out = lua_tostring(L_, -1);
    return true;
  }

  void check_keys(int index) {
    StackGuard guard(L_);
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      lua_pop(L_, 1);
      if (lua_type(L_, -1) != LUA_TSTRING) fail("a control holds only named keys");
      std::string key = lua_tostring(L_, -1);
      if (!kControlKeys.count(key)) fail("unknown key \"" + key + "\"");
    }
  }

  Rect read_rect(int index) {
    StackGuard guard(L_);
    if (lua_getfield(L_, index, "rect") != LUA_TTABLE || luaL_len(L_, -1) != 4) fail("rect needs 4 numbers");
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
      lua_geti(L_, -1, i + 1);
      if (!lua_isnumber(L_, -1) || lua_type(L_, -1) != LUA_TNUMBER) fail("rect needs 4 numbers");
      v[static_cast<size_t>(i)] = lua_tonumber(L_, -1);
      lua_pop(L_, 1);
    }
    if (v[2] < 0 || v[3] < 0) fail("rect width and height must not be negative");
    return {v[0], v[1], v[2], v[3]};
  }

  Sprites read_sprites(int index) {
    StackGuard guard(L_);
    lua_getfield(L_, index, "sprites");
    if (!lua_istable(L_, -1)) fail("sprites must be a table of up, over, down, disable, hit");
    int t = lua_gettop(L_);
    Sprites s;
    std::pair<const char*, std::string*> fields[] = {
        {"up", &s.up}, {"over", &s.over}, {"down", &s.down}, {"disable", &s.disable}, {"hit", &s.hit}};
    for (auto& [key, out] : fields) {
      if (!lua::get_string_field(L_, t, key, *out)) {
        fail(std::string("sprites needs all five of up, over, down, disable, hit (\"nill\" for none): ") + key +
             " is missing");
      }
    }
    return s;
  }

  std::vector<std::string> read_events(int index, const char* key) {
    StackGuard guard(L_);
    if (lua_getfield(L_, index, key) != LUA_TTABLE) fail(std::string(key) + " must be a list of event names");
    std::vector<std::string> out;
    lua_Integer n = luaL_len(L_, -1);
    for (lua_Integer i = 1; i <= n; ++i) {
      if (lua_geti(L_, -1, i) != LUA_TSTRING) fail(std::string(key) + " must be a list of event names");
      out.emplace_back(lua_tostring(L_, -1));
      lua_pop(L_, 1);
    }
    if (out.empty()) fail(std::string(key) + " must name at least one event");
    return out;
  }

  lua_State* L_;
  std::vector<std::string> path_;
};

}  // namespace

const std::vector<Control*>& Tree::find_all(const std::string& id) const {
  static const std::vector<Control*> none;
  auto it = by_id_.find(id);
  return it == by_id_.end() ? none : it->second;
}

Control* Tree::find(const std::string& id) const {
  const auto& all = find_all(id);
  return all.empty() ? nullptr : all.front();
}

void Tree::for_each(const std::function<void(Control&, int)>& fn) const {
  std::function<void(const std::vector<std::unique_ptr<Control>>&, int)> walk =
      [&](const std::vector<std::unique_ptr<Control>>& list, int depth) {
        for (const auto& c : list) {
          fn(*c, depth);
          walk(c->children, depth + 1);
        }
      };
  walk(roots, 0);
}

Control* Tree::button_at(double x, double y) const {
  Control* hit = nullptr;  // the last one in drawing order is the front-most
  for_each([&](Control& c, int) {
    if (c.kind == Kind::Button && c.shown() && c.stage_rect().contains(x, y)) hit = &c;
  });
  return hit;
}

void Tree::add_overlay(std::vector<std::unique_ptr<Control>> controls) {
  for (auto& c : controls) roots.push_back(std::move(c));
  index();
}

void Tree::index() {
  by_id_.clear();
  for_each([&](Control& c, int) { by_id_[c.id].push_back(&c); });
}

std::unique_ptr<Tree> read_screen(lua_State* L, int index, const std::string& table_name) {
  StackGuard guard(L);
  index = lua_absindex(L, index);
  Reader reader(L, table_name);
  if (!lua_istable(L, index)) reader.fail("is not a table");
  auto tree = std::make_unique<Tree>();
  tree->table_name = table_name;
  if (!lua::get_string_field(L, index, "on_fade_in", tree->on_fade_in)) reader.fail("on_fade_in must be a text");
  if (!lua::get_string_field(L, index, "on_fade_out", tree->on_fade_out)) reader.fail("on_fade_out must be a text");
  int bg = lua_getfield(L, index, "background");
  if (bg != LUA_TNIL && bg != LUA_TTABLE) reader.fail("background must be a table");
  lua_pop(L, 1);
  lua_getfield(L, index, "controls");
  tree->roots = reader.read_list(-1, "controls", nullptr);
  tree->index();
  return tree;
}

std::vector<std::unique_ptr<Control>> read_control_list(lua_State* L, int index, const std::string& table_name) {
  Reader reader(L, table_name);
  return reader.read_list(index, "the list", nullptr);
}

}  // namespace bowline::screen
