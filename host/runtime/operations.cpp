// The screen runtime's operations of the `host` table.
#include <cmath>

#include "host/runtime/args.h"
#include "host/runtime/host.h"
#include "host/runtime/level.h"

namespace bowline::runtime {
namespace {

using screen::Control;

// The path is passed on as the script gave it, with no check here, and the fade is only requested,
// so the calling script runs on.
int op_fade(Host& host, lua_State* L) {
  std::string path = arg_string(L, 1), table = arg_string(L, 2);
  host.request({ScreenRequest::Type::Fade, std::move(path), std::move(table)});
  return 0;
}

int op_fire_event(Host& host, lua_State* L) {
  std::string name = arg_string(L, 1);
  // The second argument is read for its type check alone: its value is dropped, and fire_event
  // gets just the name.
  arg_optional_string(L, 2);
  host.fire_event(name);
  return 0;
}

int op_control_set_visible(Host& host, lua_State* L) {
  std::string id = arg_string(L, 1);
  bool visible = arg_boolean(L, 2);
  // A null answer skips the loop, which also keeps host.screen() from being used without a screen.
  // Several controls may share an id, and the change goes to each of them.
  if (host.find_for("control_set_visible", id) != nullptr) {
    for (Control* c : host.screen()->find_all(id)) c->visible = visible;
  }
  return 0;
}

int op_control_get_visible(Host& host, lua_State* L) {
  std::string id = arg_string(L, 1);
  Control* c = host.find_for("control_get_visible", id);
  // An id that is not found answers false. The answer comes from shown(), not from the visible
  // flag that control_set_visible writes.
  lua_pushboolean(L, c != nullptr && c->shown());
  return 1;
}

int op_button_set_state(Host& host, lua_State* L) {
  std::string id = arg_string(L, 1);
  long long state = arg_integer(L, 2);
  // The range is checked before the lookup, so a state of 5 raises an error even where the id is
  // not on screen, and the later cast to int cannot lose anything.
  if (state < screen::kUp || state > screen::kInvisible) {
    throw ArgumentError("bad argument #2 (a button state from 0 to 4 expected, got " + std::to_string(state) + ")");
  }
  if (host.find_for("button_set_state", id) == nullptr) return 0;
  for (Control* c : host.screen()->find_all(id)) {
    if (c->kind != screen::Kind::Button) continue;
    c->state = static_cast<int>(state);
    // The other states leave the flag alone: a button hidden by control_set_visible stays hidden
    // when set to state 2 and shows again at state 0.
    if (state == screen::kUp) c->visible = true;  // Up shows a button that was hidden
  }
  return 0;
}

int op_refresh_screen(Host& host, lua_State*) {
  host.refresh();
  return 0;
}

int op_image_set_value(Host& host, lua_State* L) {
  std::string id = arg_string(L, 1), sprite = arg_string(L, 2);
  if (host.find_for("image_set_value", id) != nullptr) {
    for (Control* c : host.screen()->find_all(id)) c->sprite_override = sprite;
  }
  return 0;
}

int op_schedule(Host& host, lua_State* L) {
  long long ms = arg_integer(L, 1);
  std::string function = arg_string(L, 2);
  std::string text = arg_optional_string(L, 3);
  // Scheduler::add would silently hold a bad delay to its bounds, so -5 would be due at once.
  // Checking first turns it into an error the script sees.
  if (auto why = host.scheduler().check_delay(ms)) throw ArgumentError("bad argument #1 (" + *why + ")");
  host.scheduler().add(ms, std::move(function), std::move(text));
  return 0;
}

int op_log(Host& host, lua_State* L) {
  host.log("script: " + lua::protected_tostring(L, 1));
  return 0;
}

int op_set_paused(Host& host, lua_State* L) {
  host.level().set_paused(arg_boolean(L, 1));
  return 0;
}

int op_restart_level(Host& host, lua_State*) {
  host.request({ScreenRequest::Type::Restart, {}, {}});
  return 0;
}

}  // namespace

void register_screen_operations(Host& host) {
  // Scripts reach the functions above only through this table, so a new operation needs its row
  // here.
  static constexpr std::pair<const char*, Operation> ops[] = {
      {"fade", op_fade},
      {"fire_event", op_fire_event},
      {"control_set_visible", op_control_set_visible},
      {"control_get_visible", op_control_get_visible},
      {"button_set_state", op_button_set_state},
      {"refresh_screen", op_refresh_screen},
      {"image_set_value", op_image_set_value},
      {"schedule", op_schedule},
      {"log", op_log},
      {"set_paused", op_set_paused},
      {"restart_level", op_restart_level},
  };
  for (const auto& [name, fn] : ops) host.add_operation(name, fn);
}

}  // namespace bowline::runtime
