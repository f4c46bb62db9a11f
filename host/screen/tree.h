// A screen's control tree, read and validated from its Lua table, with lookups by id and by stage point.
#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/screen/control.h"

namespace bowline::screen {

// A table that breaks the form of a screen: the message names the table and the path of ids
// ("g_main_menu_screen > dialog_options > button_sound_on: rect needs 4 numbers").
class TreeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Tree {
 public:
  std::string table_name;
  std::string on_fade_in, on_fade_out;
  std::vector<std::unique_ptr<Control>> roots;

  // Every control with this id, in tree order; controls that nothing addresses may share an id.
  std::vector<Control*> find_all(std::string_view id) const;
  Control* find(std::string_view id) const;

  // The front-most shown button whose stage rect holds the point, or nullptr.
  Control* button_at(double x, double y) const;

  // Calls fn(Control&, int depth) for every control, in tree order (a parent before its children).
  template <typename Fn>
  void for_each(Fn&& fn) const {
    each_in(roots, 0, fn);
  }

  // Adds controls read elsewhere (an overlay laid over the screen) in front of the rest.
  void add_overlay(std::vector<std::unique_ptr<Control>> controls);

  void index();

  // The shared table each root is a copy of, in order, when the screen's controls are all copies of
  // shared tables (an overlay laid over them since is none of them); empty otherwise.
  std::vector<const void*> copied_from;

 private:
  template <typename Fn>
  static void each_in(const std::vector<std::unique_ptr<Control>>& list, int depth, Fn& fn) {
    for (const auto& c : list) {
      fn(*c, depth);
      each_in(c->children, depth + 1, fn);
    }
  }

  // The first and the last control of each id, in a table of open addressing (a power of two in
  // size, at most half full: one block for the whole tree); later ones follow the first's
  // `next_same_id` chain. The ids view those of the controls, which live as long as the tree.
  struct Ids {
    std::string_view id;
    Control* first = nullptr;  // nullptr: a free slot
    Control* last = nullptr;
  };
  std::vector<Ids> by_id_;
  // The place in by_id_ of `id`, or of the free slot where it would go.
  size_t slot(std::string_view id) const;
};

class ControlPool;

// Control tables read once and copied after: a table shared here (kept alive by a registry reference,
// so that no other table takes its address) is read where a screen first lists it, and every later
// screen that lists it gets a copy of the controls read then. The table must not change meanwhile.
class SharedControls {
 public:
  SharedControls() = default;
  ~SharedControls();
  SharedControls(const SharedControls&) = delete;
  SharedControls& operator=(const SharedControls&) = delete;

  // Shares the table at `index` (anything else is ignored), once.
  void share(lua_State* L, int index);
  // Whether the table `table` (lua_topointer) is shared; its controls as first read, or nullptr.
  bool shared(const void* table) const;
  const Control* controls(const void* table) const;
  void keep(const void* table, const Control& read);

  // Completes `tree`, read by read_screen with these shared controls, as it goes on show in place of
  // `leaving` (which it takes off the screen). A tree whose controls are all copies of shared tables
  // comes from read_screen without them: they are copied here, unless a tree holding copies of the same
  // tables in the same order is at hand (`leaving`, or the one such tree kept from before), which is put
  // back in the state its controls are declared with and serves instead. `leaving`, when its controls
  // are such copies and it does not serve, is kept for the next one. Copies come from `pool`, and the
  // trees neither used nor kept go back to it.
  std::unique_ptr<Tree> settle(std::unique_ptr<Tree> tree, std::unique_ptr<Tree> leaving, ControlPool& pool);

 private:
  struct Entry {
    const void* table;
    int ref;
    std::unique_ptr<Control> read;
  };
  lua_State* L_ = nullptr;
  std::vector<Entry> entries_;
  std::unique_ptr<Tree> spare_;
};

// The controls of trees no longer on show, kept for the next reading: every fade reads its screen
// anew, and a control taken from here keeps the buffers of its texts and lists, so that reading a
// screen allocates little. A control taken is as a new one (the declaration empty, the start state).
class ControlPool {
 public:
  // Takes in every control of `tree` (and of its overlay), and the tree itself for its index's room.
  void retire(std::unique_ptr<Tree> tree);
  // An empty tree, the last one retired where there is one.
  std::unique_ptr<Tree> take_tree();
  std::unique_ptr<Control> take();
  // A button's pictures with the buffers of ones retired, to be written over, all five.
  Sprites take_sprites();
  // An empty text with the buffer of one retired (an event name).
  std::string take_text();
  size_t spare() const { return controls_.size(); }

  // At most this many controls are kept, so that one huge screen leaves no lasting heap behind.
  static constexpr size_t kMaxSpare = 512;

 private:
  void retire(std::unique_ptr<Control> c);
  void empty(Control& c);
  void keep_text(std::string&& text);
  std::unique_ptr<Tree> tree_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Sprites> sprites_;
  std::vector<std::string> texts_;
};

// A copy of a control and everything under it, in the state it is declared with; the copies come
// from `pool` when one is given.
std::unique_ptr<Control> copy_control(const Control& c, Control* parent, ControlPool* pool = nullptr);

// Reads the screen table at `index` (a ScreenDescription: on_fade_in, on_fade_out, controls); controls
// of a table shared in `shared` are copied from their first reading; new controls come from `pool`.
// With `shared`, a screen whose controls are all such copies comes without them:
// SharedControls::settle completes it.
std::unique_ptr<Tree> read_screen(lua_State* L, int index, const std::string& table_name,
                                  SharedControls* shared = nullptr, ControlPool* pool = nullptr);

// Reads a bare list of controls at `index` (an overlay such as the tutorial's).
std::vector<std::unique_ptr<Control>> read_control_list(lua_State* L, int index, const std::string& table_name);

}  // namespace bowline::screen
