/*
 * Turns a Lua screen table into a Tree of controls, finds controls by id or position, and spares
 * repeated reading and allocation. Reader checks each record and throws a TreeError that names the
 * path of ids. When every table of a screen's list is shared and already read, read_screen answers
 * a tree with only `copied_from` filled, which SharedControls::settle must complete before use.
 * settle puts back an earlier tree or copies the kept controls, and hands what is left over to
 * ControlPool, from which later readings take their objects.
 */
#include "host/screen/tree.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <set>
#include <utility>

#include "host/lua/lua_state.h"

namespace bowline::screen {
namespace {

using lua::StackGuard;

constexpr std::string_view kFonts[] = {"fontStandart", "fontComics"};
// Both "center" and "centre" are accepted and kept as written, so code that uses the alignment
// must know both.
constexpr std::string_view kAlignments[] = {"left", "center", "right", "centre"};
constexpr std::string_view kVerticalAlignments[] = {"up", "middle"};

template <size_t N>
bool one_of(const std::string& value, const std::string_view (&allowed)[N]) {
  for (auto a : allowed) {
    if (a == value) return true;
  }
  return false;
}

// Reads control lists recursively for one table name. `shared` and `pool` may be null: then every
// table is read and every control newly allocated. After a failure `path_` is not unwound, so a
// Reader that has thrown must not be used again.
class Reader {
 public:
  static constexpr size_t kMaxDepth = 32;

  Reader(lua_State* L, std::string table, SharedControls* shared = nullptr, ControlPool* pool = nullptr)
      : L_(L), table_(std::move(table)), shared_(shared), pool_(pool) {}

  [[noreturn]] void fail(const std::string& what) const {
    // For the table "g_menu" and the ids "dialog" and "ok" the message starts "g_menu > dialog >
    // ok: ".
    std::string where = table_;
    for (const std::string* id : path_) where += " > " + *id;
    throw TreeError(where + ": " + what);
  }

  // The readers below leave the stack as they found it; when one fails, this guard restores it.
  std::vector<std::unique_ptr<Control>> read_list(int index, const char* what, Control* parent) {
    std::vector<std::unique_ptr<Control>> out;
    read_list(index, what, parent, out);
    return out;
  }

  // As read_list, into `out` (empty).
  void read_list(int index, const char* what, Control* parent, std::vector<std::unique_ptr<Control>>& out) {
    StackGuard guard(L_);
    // Callers pass -1, which would name something else as soon as an entry is pushed.
    index = lua_absindex(L_, index);
    // The game nests controls five deep; each level holds a few stack slots while it is read.
    if (path_.size() >= kMaxDepth) fail("controls nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // lua_checkstack makes room explicitly, because Lua guarantees a C function only a limited
    // number of slots and the recursion keeps its tables on the stack.
    if (!lua_checkstack(L_, 8)) fail("controls nested too deep for the Lua stack");
    if (!lua_istable(L_, index)) fail(std::string(what) + " must be a list of controls");
    auto n = static_cast<lua_Integer>(lua_rawlen(L_, index));
    out.reserve(static_cast<size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_rawgeti(L_, index, i);
      if (!lua_istable(L_, -1)) {
        fail(std::string(what) + " entry " + std::to_string(i) + " is a " + luaL_typename(L_, -1) +
             ", not a control table");
      }
      // A table is known by its address. A shared one is read the first time and a copy of it
      // kept, before the host can change its state; later it is copied without a look into Lua.
      // Nested lists come through here too, so a shared table may stand at any depth.
      const void* table = shared_ ? lua_topointer(L_, -1) : nullptr;
      if (table != nullptr && shared_->shared(table)) {
        if (const Control* read = shared_->controls(table)) {
          out.push_back(copy_control(*read, parent, pool_));
        } else {
          out.push_back(read_control(lua_gettop(L_), parent, i));
          shared_->keep(table, *out.back());
        }
      } else {
        out.push_back(read_control(lua_gettop(L_), parent, i));
      }
      lua_pop(L_, 1);
    }
  }

 private:
  std::unique_ptr<Control> read_control(int index, Control* parent, lua_Integer position) {
    auto c = pool_ != nullptr ? pool_->take() : std::make_unique<Control>();
    c->parent = parent;

    if (lua::raw_field(L_, index, "id") != LUA_TSTRING) {
      // `path_` gets the address of a local here, which holds because fail builds its message
      // before the throw leaves this scope. The third entry of a list shows as "#3".
      std::string unnamed = "#" + std::to_string(position);
      path_.push_back(&unnamed);
      fail("id must be a text");
    }
    c->id.assign(lua_tostring(L_, -1));
    lua_pop(L_, 1);
    // `path_` points into the control itself, so `id` must not be written again while it is being
    // read; that is why the loop below passes over the id key.
    path_.push_back(&c->id);

    // One pass over the record's keys; what each kind needs is checked after it.
    Seen seen;
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      // Checked before lua_tolstring, which would turn a number key into a text in place and
      // confuse lua_next.
      if (lua_type(L_, -2) != LUA_TSTRING) fail("a control holds only named keys");
      size_t key_len = 0;
      const char* key = lua_tolstring(L_, -2, &key_len);
      int value = lua_gettop(L_);
      switch (key_of(std::string_view(key, key_len))) {
        case Key::Id: break;
        case Key::Kind: {
          const std::string_view name = text_value(value, key);
          auto k = kind_from_name(name);
          if (!k) fail("unknown kind \"" + std::string(name) + "\"");
          c->kind = *k;
          seen.kind = true;
          break;
        }
        case Key::Rect: c->rect = read_rect(value); seen.rect = true; break;
        case Key::Sprite: assign_string(value, key, c->sprite); seen.sprite = true; break;
        case Key::Sprites: read_sprites(value, c->sprites); break;
        case Key::Font:
          assign_string(value, key, c->font);
          if (!one_of(c->font, kFonts)) fail("unknown font \"" + c->font + "\"");
          seen.font = true;
          break;
        case Key::Text: assign_string(value, key, c->text); c->has_text = true; break;
        case Key::Alignment:
          assign_string(value, key, c->alignment);
          if (!one_of(c->alignment, kAlignments)) fail("unknown alignment \"" + c->alignment + "\"");
          break;
        case Key::AlignmentVert:
          assign_string(value, key, c->alignment_vert);
          if (!one_of(c->alignment_vert, kVerticalAlignments)) {
            fail("unknown alignment_vert \"" + c->alignment_vert + "\"");
          }
          break;
        case Key::OnClick: assign_string(value, key, c->on_click); seen.click = true; break;
        case Key::OnClickSnd: assign_string(value, key, c->on_click_snd); seen.click = true; break;
        case Key::OnShowEvent: read_events(value, key, c->show_events); seen.events = true; break;
        case Key::OnHideEvent: read_events(value, key, c->hide_events); seen.events = true; break;
        case Key::IdInCpp:
          if (!lua_isinteger(L_, value)) fail("id_in_cpp must be a whole number");
          c->id_in_cpp = lua_tointeger(L_, value);
          break;
        // lua_next promises no order, so `kind` may still be to come; the list is only noted here
        // and read once the control has passed its checks.
        case Key::Controls: seen.children = true; break;
        case Key::Unknown: fail("unknown key \"" + std::string(key) + "\"");
      }
      // Drops the value but keeps the key, from which lua_next goes on.
      lua_pop(L_, 1);
    }

    if (!seen.kind) fail("kind must be a text");
    const char* kind = kind_name(c->kind);
    if (c->kind == Kind::PostRender) {
      if (seen.rect || seen.sprite || c->sprites || c->has_text || seen.children || seen.click) {
        fail("a post_render control takes only id and kind");
      }
    } else if (!seen.rect) {
      fail("rect needs 4 numbers");
    }
    if (c->kind == Kind::Image && !seen.sprite) fail("an image needs a sprite");
    if (seen.sprite && c->kind != Kind::Image) fail("only an image takes sprite (a button takes sprites)");
    if (c->sprites && c->kind != Kind::Button) fail("only a button takes sprites");
    if (c->kind == Kind::Label && (!seen.font || !c->has_text)) fail("a label needs a font and a text");
    if (seen.click && c->kind != Kind::Button) fail("only a button takes on_click and on_click_snd");
    bool container = is_container(c->kind);
    if (container) {
      // read_events refuses an empty list, so an empty vector here means that the key was absent.
      if (c->show_events.empty() || c->hide_events.empty()) {
        fail(std::string("a ") + kind + " needs on_show_event and on_hide_event");
      }
      c->visible = false;
    } else if (seen.events) {
      fail("only a dialog or hint_ex takes on_show_event and on_hide_event");
    }
    if (c->id_in_cpp && c->kind != Kind::Button && c->kind != Kind::Image) {
      fail("only a button or image takes id_in_cpp");
    }
    // Images and buttons may hold controls as well. A dialog or hint_ex must have the key, though
    // the list itself may be empty.
    if (seen.children) {
      if (c->kind == Kind::Label || c->kind == Kind::PostRender) fail(std::string("a ") + kind + " holds no controls");
      lua::raw_field(L_, index, "controls");
      // The children keep a pointer to this control, which stays good because the control lives on
      // the heap and only its unique_ptr moves.
      read_list(-1, "controls", c.get(), c->children);
      lua_pop(L_, 1);
    } else if (container) {
      fail(std::string("a ") + kind + " needs controls");
    }

    // Popped only after the children are read, so their messages carry this id.
    path_.pop_back();
    return c;
  }

  enum class Key {
    Id, Kind, Rect, Sprite, Sprites, Font, Text, Alignment, AlignmentVert, OnClick, OnClickSnd,
    OnShowEvent, OnHideEvent, IdInCpp, Controls, Unknown
  };
  // Notes which keys were present where the value cannot tell: a given rect of four zeros looks
  // like none. `click` stands for on_click and on_click_snd alike, and `events` for both event
  // lists.
  struct Seen {
    bool kind = false, rect = false, sprite = false, font = false, click = false, events = false, children = false;
  };

  // Told apart by length and one letter first, so that a key costs one compare.
  static Key key_of(std::string_view key) {
    auto is = [key](std::string_view name, Key k) { return key == name ? k : Key::Unknown; };
    // A new key needs a case for its length and a letter that parts it from others as long:
    // "alignment" and "id_in_cpp" both have nine. A near miss such as "rest" is compared with
    // "rect", fails and comes out as Unknown.
    switch (key.size()) {
      case 2: return is("id", Key::Id);
      case 4:
        if (key[0] == 'k') return is("kind", Key::Kind);
        if (key[0] == 'r') return is("rect", Key::Rect);
        if (key[0] == 'f') return is("font", Key::Font);
        return is("text", Key::Text);
      case 6: return is("sprite", Key::Sprite);
      case 7: return is("sprites", Key::Sprites);
      case 8: return key[0] == 'o' ? is("on_click", Key::OnClick) : is("controls", Key::Controls);
      case 9: return key[0] == 'a' ? is("alignment", Key::Alignment) : is("id_in_cpp", Key::IdInCpp);
      case 12: return is("on_click_snd", Key::OnClickSnd);
      case 13: return key[3] == 's' ? is("on_show_event", Key::OnShowEvent) : is("on_hide_event", Key::OnHideEvent);
      case 14: return is("alignment_vert", Key::AlignmentVert);
      default: return Key::Unknown;
    }
  }

  // The text at `index`, which must be one (the value of `key`).
  std::string_view text_value(int index, const char* key) {
    // The type is tested rather than lua_isstring, which lets numbers pass. The view answered
    // points into Lua's own string and must be used while that value is still held.
    if (lua_type(L_, index) != LUA_TSTRING) {
      fail(std::string(key) + " must be a text, not a " + luaL_typename(L_, index));
    }
    size_t len = 0;
    const char* text = lua_tolstring(L_, index, &len);
    return {text, len};
  }
  // As text_value, into `out`, in the room it has (cheaper than assign's general replace).
  void assign_string(int index, const char* key, std::string& out) {
    const std::string_view text = text_value(index, key);
    out.clear();
    out.append(text);
  }

  Rect read_rect(int index) {
    if (!lua_istable(L_, index) || lua_rawlen(L_, index) != 4) fail("rect needs 4 numbers");
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
      if (lua_rawgeti(L_, index, i + 1) != LUA_TNUMBER) fail("rect needs 4 numbers");
    }
    // The four numbers are still on the stack, the first at -4 and the last at -1.
    for (int i = 0; i < 4; ++i) v[static_cast<size_t>(i)] = lua_tonumber(L_, i - 4);
    lua_pop(L_, 4);
    // A width or height of 0 is accepted, but Rect::contains is then false for every point.
    if (v[2] < 0 || v[3] < 0) fail("rect width and height must not be negative");
    return {v[0], v[1], v[2], v[3]};
  }

  // The five pictures at `t` into `into`.
  void read_sprites(int t, std::optional<Sprites>& into) {
    if (!lua_istable(L_, t)) fail("sprites must be a table of up, over, down, disable, hit");
    // Pictures from the pool still hold their former texts; the check of `found` below makes sure
    // that all five have been overwritten.
    Sprites& s = into.emplace(pool_ != nullptr ? pool_->take_sprites() : Sprites{});
    const std::pair<std::string_view, std::string*> fields[] = {
        {"up", &s.up}, {"over", &s.over}, {"down", &s.down}, {"disable", &s.disable}, {"hit", &s.hit}};
    unsigned found = 0;
    lua_pushnil(L_);
    while (lua_next(L_, t) != 0) {
      size_t len = 0;
      // A key that is not a text becomes an empty name, which matches no field and is refused
      // below.
      const char* key = lua_type(L_, -2) == LUA_TSTRING ? lua_tolstring(L_, -2, &len) : "";
      std::string_view name(key, len);
      // The five names differ in their first letter, but for "down" and "disable".
      unsigned field = 5;
      switch (len > 0 ? key[0] : 0) {
        case 'u': field = 0; break;
        case 'o': field = 1; break;
        // Length parts "down" from "disable"; any other word in d is taken for "disable" and
        // refused by the full compare that follows.
        case 'd': field = len == 4 ? 2 : 3; break;
        case 'h': field = 4; break;
        default: break;
      }
      if (field == 5 || fields[field].first != name) {
        fail("sprites holds only up, over, down, disable, hit, not \"" + std::string(name) + "\"");
      }
      assign_string(-1, key, *fields[field].second);
      found |= 1u << field;
      lua_pop(L_, 1);
    }
    unsigned bit = 1;
    // Each field owns one bit in the order of `fields`. With up, over, down and hit read, `found`
    // is 1 + 2 + 4 + 16 = 23, so bit 8 is missing and "disable" is named.
    for (const auto& [field, out] : fields) {
      if (!(found & bit)) {
        fail("sprites needs all five of up, over, down, disable, hit (\"nill\" for none): " + std::string(field) +
             " is missing");
      }
      bit <<= 1;
    }
  }

  // The list of event names at `index` (the value of `key`) into `out`.
  void read_events(int index, const char* key, std::vector<std::string>& out) {
    if (!lua_istable(L_, index)) fail(std::string(key) + " must be a list of event names");
    out.clear();
    auto n = static_cast<lua_Integer>(lua_rawlen(L_, index));
    for (lua_Integer i = 1; i <= n; ++i) {
      if (lua_rawgeti(L_, index, i) != LUA_TSTRING) fail(std::string(key) + " must be a list of event names");
      out.push_back(pool_ != nullptr ? pool_->take_text() : std::string());
      out.back().assign(lua_tostring(L_, -1));
      lua_pop(L_, 1);
    }
    if (out.empty()) fail(std::string(key) + " must name at least one event");
  }

  lua_State* L_;
  std::string table_;
  SharedControls* shared_;
  ControlPool* pool_;
  std::vector<const std::string*> path_;  // ids of the controls being read, for messages
};

}  // namespace

std::vector<Control*> Tree::find_all(std::string_view id) const {
  std::vector<Control*> all;
  // Follows the chain laid by index(), so the controls come in tree order; an unknown id gives an
  // empty list.
  for (Control* c = find(id); c != nullptr; c = c->next_same_id) all.push_back(c);
  return all;
}

Control* Tree::find(std::string_view id) const {
  // An index not yet built must be ruled out first, since slot() takes its mask from the size. For
  // an unknown id slot() ends on a free entry, whose `first` is nullptr.
  return by_id_.empty() ? nullptr : by_id_[slot(id)].first;
}

Control* Tree::button_at(double x, double y) const {
  Control* hit = nullptr;  // the last one in drawing order is the front-most
  for_each([&](Control& c, int) {
    // A disabled button is found too, so the caller has to look at its state; an Invisible one, or
    // one in a closed container, is not.
    if (c.kind == Kind::Button && c.shown() && c.stage_rect().contains(x, y)) hit = &c;
  });
  return hit;
}

void Tree::add_overlay(std::vector<std::unique_ptr<Control>> controls) {
  // Overlay controls go after the screen's own, which puts them in front for button_at and lets
  // redeclare_tree tell them by their position when it drops them.
  for (auto& c : controls) roots.push_back(std::move(c));
  index();
}

// Looks an id up in an open hash table: from its hash it steps on to the entry that holds the id
// or to the first free one. The size must be a power of two for the mask to work, and a free entry
// must exist for the loop to end. With 8 entries the step after 7 is 0.
size_t Tree::slot(std::string_view id) const {
  const size_t mask = by_id_.size() - 1;
  size_t at = std::hash<std::string_view>{}(id) & mask;
  while (by_id_[at].first != nullptr && by_id_[at].id != id) at = (at + 1) & mask;
  return at;
}

void Tree::index() {
  size_t count = 0;
  for_each([&](const Control&, int) { ++count; });
  // Keeps the table at most half full and its size a power of two: 4 controls get 8 entries, 5 get
  // 16.
  size_t size = 8;
  while (size < 2 * count) size *= 2;
  by_id_.assign(size, Ids{});
  for_each([&](Control& c, int) {
    // A control may still carry the link of an earlier index, so it is cleared before a later
    // control of the same id is chained on.
    c.next_same_id = nullptr;
    Ids& ids = by_id_[slot(c.id)];
    if (ids.first == nullptr) {
      ids = {c.id, &c, &c};
    } else {  // a repeated id is chained on after the last control of that id so far
      ids.last->next_same_id = &c;
      ids.last = &c;
    }
  });
}

SharedControls::~SharedControls() {
  // The Lua state must still be open here if anything was shared; all entries are released through
  // the one state given last.
  for (const Entry& e : entries_) luaL_unref(L_, LUA_REGISTRYINDEX, e.ref);
}

void SharedControls::share(lua_State* L, int index) {
  if (!lua_istable(L, index) || shared(lua_topointer(L, index))) return;
  L_ = L;
  // luaL_ref pops this copy and leaves the caller's value in place. The reference keeps the table
  // from being collected, so its address cannot come to mean another table while the entry stands.
  lua_pushvalue(L, index);
  const void* table = lua_topointer(L, -1);
  entries_.push_back({table, luaL_ref(L, LUA_REGISTRYINDEX), nullptr});
}

namespace {
// The entry of `table` in `entries`, or nullptr.
template <typename Entries>
auto* entry_of(Entries& entries, const void* table) {
  for (auto& e : entries) {
    if (e.table == table) return &e;
  }
  // The null pointer is cast to the type of `&e`, because a function with a deduced return type
  // must return one type throughout, const or not.
  return static_cast<decltype(&entries.front())>(nullptr);
}
}  // namespace

bool SharedControls::shared(const void* table) const { return entry_of(entries_, table) != nullptr; }

const Control* SharedControls::controls(const void* table) const {
  // nullptr answers two cases: a table that was never shared and one that is shared but not yet
  // read.
  const auto* e = entry_of(entries_, table);
  return e != nullptr ? e->read.get() : nullptr;
}

void SharedControls::keep(const void* table, const Control& read) {
  // Keeps a separate copy with no parent, so what the host later changes in the tree on show does
  // not reach it. A table that is not shared is ignored.
  if (auto* e = entry_of(entries_, table)) e->read = copy_control(read, nullptr);
}

namespace {
// Puts `c`, a copy of `declared`, back in the state `declared` holds: the host changes only a control's
// state (what it shows), never its declaration or its children. Answers false where the two differ in
// shape.
bool redeclare(Control& c, const Control& declared) {
  if (c.children.size() != declared.children.size()) return false;
  c.visible = declared.visible;
  c.state = declared.state;
  c.sprite_override = declared.sprite_override;
  c.host_text = declared.host_text;
  for (size_t i = 0; i < c.children.size(); ++i) {
    if (!redeclare(*c.children[i], *declared.children[i])) return false;
  }
  return true;
}

// Puts `tree` back as a fresh copy of the controls of `tables` would be: an overlay laid over them
// dropped, every control in its declared state. Answers false (and `tree` is of no further use) where it
// holds copies of other tables.
bool redeclare_tree(Tree& tree, const std::vector<const void*>& tables, const SharedControls& shared) {
  // The same tables in another order do not match, since roots and tables are paired by position.
  if (tree.copied_from != tables || tree.roots.size() < tables.size()) return false;
  const bool overlaid = tree.roots.size() > tables.size();
  // Destroys the overlay's controls while the index still points at them, hence the call of
  // index() below. Without an overlay the controls are the same ones and the index still holds.
  tree.roots.resize(tables.size());
  for (size_t i = 0; i < tables.size(); ++i) {
    const Control* declared = shared.controls(tables[i]);
    if (declared == nullptr || !redeclare(*tree.roots[i], *declared)) return false;
  }
  if (overlaid) tree.index();
  return true;
}
}  // namespace

// Answers the tree to show and takes over both arguments; `tree` must not be null, `leaving` may
// be. A tree that already has roots passes through unchanged. One with only `copied_from` is
// replaced by the leaving or the spare tree where either holds copies of the same tables, and else
// is filled with fresh copies.
std::unique_ptr<Tree> SharedControls::settle(std::unique_ptr<Tree> tree, std::unique_ptr<Tree> leaving,
                                             ControlPool& pool) {
  if (tree->roots.empty() && !tree->copied_from.empty()) {
    // Going from screen A to B and back, both made of shared tables: A leaves and becomes the
    // spare; on the way back the leaving B does not match, the spare A does and is put back, and B
    // becomes the spare.
    for (std::unique_ptr<Tree>* at_hand : {&leaving, &spare_}) {
      if (!*at_hand) continue;
      if (!redeclare_tree(**at_hand, tree->copied_from, *this)) {
        // A spare that does not match is given up at once, so that its controls are in the pool
        // for the copies made below.
        if (at_hand == &spare_) pool.retire(std::move(spare_));
        continue;
      }
      std::unique_ptr<Tree> reused = std::move(*at_hand);
      // The name and fade events come from the new reading, since trees are matched by their
      // control tables alone.
      reused->table_name = std::move(tree->table_name);
      reused->on_fade_in = std::move(tree->on_fade_in);
      reused->on_fade_out = std::move(tree->on_fade_out);
      pool.retire(std::exchange(tree, std::move(reused)));
      break;
    }
    if (tree->roots.empty()) {
      for (const void* table : tree->copied_from) {
        // controls() cannot be null here: read_screen leaves the roots empty with `copied_from`
        // filled only when each table has its kept copy.
        tree->roots.push_back(copy_control(*controls(table), nullptr, &pool));
      }
      tree->index();
    }
  }
  // Only a tree made wholly of shared tables can be put back later, so no other is worth keeping
  // as the spare. If the leaving tree was reused above, it is null by now and retire ignores it.
  if (leaving && !leaving->copied_from.empty()) {
    pool.retire(std::exchange(spare_, std::move(leaving)));
  } else {
    pool.retire(std::move(leaving));
  }
  return tree;
}

// Every field is copied (and emptied, in ControlPool::empty) by name: a field added to Control must be
// added there too (the size says so on this platform).
static_assert(sizeof(void*) != 8 || sizeof(Control) == 664, "copy_control copies every field of Control");

// Taken in the order of a reading, a screen read again gets back the controls it had, each with room
// for its own texts: retired in the reverse order (children before their parent, lists from the end).
void ControlPool::retire(std::unique_ptr<Tree> tree) {
  if (!tree) return;
  for (auto c = tree->roots.rbegin(); c != tree->roots.rend(); ++c) retire(std::move(*c));
  tree->roots.clear();
  // One tree object is kept at a time; an earlier one still waiting is destroyed.
  tree_ = std::move(tree);
}

std::unique_ptr<Tree> ControlPool::take_tree() {
  if (!tree_) return std::make_unique<Tree>();
  // The id index is not cleared here and still refers to the former controls, so index() must run
  // before any lookup in this tree.
  tree_->copied_from.clear();
  tree_->table_name.clear();
  tree_->on_fade_in.clear();
  tree_->on_fade_out.clear();
  return std::move(tree_);
}

void ControlPool::keep_text(std::string&& text) {
  // Texts beyond kMaxSpare are simply freed, which bounds what the pool holds.
  if (texts_.size() < kMaxSpare) texts_.push_back(std::move(text));
}

// A control is kept as it was and emptied when it is taken, just before the reader writes it.
void ControlPool::retire(std::unique_ptr<Control> c) {
  // Moving the children out leaves null pointers in the list until empty() clears it, so a control
  // in the pool must not be walked.
  for (auto child = c->children.rbegin(); child != c->children.rend(); ++child) retire(std::move(*child));
  if (controls_.size() < kMaxSpare) controls_.push_back(std::move(c));
}

std::unique_ptr<Control> ControlPool::take() {
  if (controls_.empty()) return std::make_unique<Control>();
  // Taken from the end: a parent with children a and b is retired as b, a, parent and comes back
  // as parent, a, b, the order in which a reader and copy_control ask.
  auto c = std::move(controls_.back());
  controls_.pop_back();
  empty(*c);
  return c;
}

// Each field as a new control has it; the texts are cleared in place, the lists keep their room.
void ControlPool::empty(Control& c) {
  c.id.clear();
  c.kind = Kind::Image;
  c.rect = {};
  c.sprite.clear();
  // The pictures are moved out before the reset, which would free their texts.
  if (c.sprites && sprites_.size() < kMaxSpare) sprites_.push_back(std::move(*c.sprites));
  c.sprites.reset();
  c.font.clear();
  c.text.clear();
  c.alignment.clear();
  c.alignment_vert.clear();
  c.has_text = false;
  c.on_click.clear();
  c.on_click_snd.clear();
  // `texts_` works as a stack, so hide_events go in first and each list from its end: the first
  // show event then lies above the others, as copy_control fills show_events first.
  for (auto* events : {&c.hide_events, &c.show_events}) {
    for (auto e = events->rbegin(); e != events->rend(); ++e) keep_text(std::move(*e));
    events->clear();
  }
  c.id_in_cpp.reset();
  c.children.clear();  // what it held is retired on its own
  c.parent = nullptr;
  c.next_same_id = nullptr;
  c.visible = true;
  c.state = kUp;
  if (c.sprite_override) keep_text(std::move(*c.sprite_override));
  c.sprite_override.reset();
  if (c.host_text) keep_text(std::move(*c.host_text));
  c.host_text.reset();
}

Sprites ControlPool::take_sprites() {
  if (sprites_.empty()) return {};
  // Unlike take_text, this clears nothing: the caller must overwrite all five texts.
  Sprites s = std::move(sprites_.back());
  sprites_.pop_back();
  return s;
}

std::string ControlPool::take_text() {
  if (texts_.empty()) return {};
  std::string text = std::move(texts_.back());
  texts_.pop_back();
  text.clear();
  return text;
}

// Copies a control and everything below it, state included; each copied child points to its copied
// parent. `next_same_id` is not copied, since it belongs to the tree the original stands in:
// index() must run on the tree that takes the copy. A null pool means that all of it is newly
// allocated.
std::unique_ptr<Control> copy_control(const Control& c, Control* parent, ControlPool* pool) {
  auto out = pool != nullptr ? pool->take() : std::make_unique<Control>();
  out->id = c.id;
  out->kind = c.kind;
  out->rect = c.rect;
  out->sprite = c.sprite;
  if (c.sprites) {
    out->sprites.emplace(pool != nullptr ? pool->take_sprites() : Sprites{});
    *out->sprites = *c.sprites;
  } else {
    out->sprites.reset();
  }
  out->font = c.font;
  out->text = c.text;
  out->alignment = c.alignment;
  out->alignment_vert = c.alignment_vert;
  out->has_text = c.has_text;
  out->on_click = c.on_click;
  out->on_click_snd = c.on_click_snd;
  for (auto [from, to] : {std::pair{&c.show_events, &out->show_events}, std::pair{&c.hide_events, &out->hide_events}}) {
    to->clear();
    for (const std::string& e : *from) {
      to->push_back(pool != nullptr ? pool->take_text() : std::string());
      to->back() = e;
    }
  }
  out->id_in_cpp = c.id_in_cpp;
  out->parent = parent;
  out->visible = c.visible;
  out->state = c.state;
  out->sprite_override = c.sprite_override;
  out->host_text = c.host_text;
  out->children.reserve(c.children.size());
  for (const auto& child : c.children) out->children.push_back(copy_control(*child, out.get(), pool));
  return out;
}

namespace {
// The tables of the control list at `index`, in order, when every one is shared in `shared`; else none.
std::vector<const void*> shared_tables(lua_State* L, int index, const SharedControls* shared) {
  std::vector<const void*> tables;
  if (shared == nullptr || !lua_istable(L, index)) return tables;
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, index));
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    const void* table = lua_istable(L, -1) ? lua_topointer(L, -1) : nullptr;
    lua_pop(L, 1);
    // One entry that is not shared empties the whole answer, and the screen is then read in the
    // ordinary way; an empty control list ends the same.
    if (table == nullptr || !shared->shared(table)) return {};
    tables.push_back(table);
  }
  return tables;
}
}  // namespace

std::unique_ptr<Tree> read_screen(lua_State* L, int index, const std::string& table_name, SharedControls* shared,
                                  ControlPool* pool) {
  StackGuard guard(L);
  index = lua_absindex(L, index);
  Reader reader(L, table_name, shared, pool);
  if (!lua_istable(L, index)) reader.fail("is not a table");
  auto tree = pool != nullptr ? pool->take_tree() : std::make_unique<Tree>();
  tree->table_name = table_name;
  if (!lua::get_string_field(L, index, "on_fade_in", tree->on_fade_in)) reader.fail("on_fade_in must be a text");
  if (!lua::get_string_field(L, index, "on_fade_out", tree->on_fade_out)) reader.fail("on_fade_out must be a text");
  int bg = lua::raw_field(L, index, "background");
  // The background is checked for its type only; nothing of it is kept in the tree.
  if (bg != LUA_TNIL && bg != LUA_TTABLE) reader.fail("background must be a table");
  lua_pop(L, 1);
  lua::raw_field(L, index, "controls");
  std::vector<const void*> tables = shared_tables(L, -1, shared);
  // Copies only, of tables read before: settle makes them, or puts back a tree that holds them.
  const auto read_before = [&](const void* t) { return shared->controls(t) != nullptr; };
  // A list with entries implies that `shared` is not null, so the test for empty must come first.
  if (!tables.empty() && std::all_of(tables.begin(), tables.end(), read_before)) {
    tree->copied_from = std::move(tables);
    return tree;
  }
  reader.read_list(-1, "controls", nullptr, tree->roots);
  // read_list has by now kept a copy of each shared table, so the next reading of this screen can
  // take the short way above. `copied_from` stays empty where any table was not shared.
  tree->copied_from = std::move(tables);
  tree->index();
  return tree;
}

std::vector<std::unique_ptr<Control>> read_control_list(lua_State* L, int index, const std::string& table_name) {
  // With neither shared tables nor a pool the controls are all new and belong to the caller. They
  // have no same-id links until a Tree indexes them, as add_overlay does.
  Reader reader(L, table_name);
  return reader.read_list(index, "the list", nullptr);
}

}  // namespace bowline::screen
