// A screen's control tree, read and validated from its Lua table, with lookups by id and by stage point.
#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

  void for_each(const std::function<void(Control&, int depth)>& fn) const;

  // Adds controls read elsewhere (an overlay laid over the screen) in front of the rest.
  void add_overlay(std::vector<std::unique_ptr<Control>> controls);

  void index();

  // The shared table each root is a copy of, in order, when the screen's controls are all copies of
  // shared tables (an overlay laid over them since is none of them); empty otherwise.
  std::vector<const void*> copied_from;

 private:
  // The first control of each id; later ones follow its `next_same_id` chain. Keys view the ids of the
  // controls, which live as long as the tree.
  std::unordered_map<std::string_view, Control*> by_id_;
};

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
  // are such copies and it does not serve, is kept for the next one.
  std::unique_ptr<Tree> settle(std::unique_ptr<Tree> tree, std::unique_ptr<Tree> leaving);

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

// A copy of a control and everything under it, in the state it is declared with.
std::unique_ptr<Control> copy_control(const Control& c, Control* parent);

// Reads the screen table at `index` (a ScreenDescription: on_fade_in, on_fade_out, controls); controls
// of a table shared in `shared` are copied from their first reading. With `shared`, a screen whose
// controls are all such copies comes without them: SharedControls::settle completes it.
std::unique_ptr<Tree> read_screen(lua_State* L, int index, const std::string& table_name,
                                  SharedControls* shared = nullptr);

// Reads a bare list of controls at `index` (an overlay such as the tutorial's).
std::vector<std::unique_ptr<Control>> read_control_list(lua_State* L, int index, const std::string& table_name);

}  // namespace bowline::screen
