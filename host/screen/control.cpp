/*
 * Turns kinds and button states into names, and works out what a control shows from its own state
 * and from its chain of parents.
 */
#include "host/screen/control.h"

#include <array>

namespace bowline::screen {
namespace {
// Indexed by the value of Kind and searched the other way by kind_from_name, so the order must
// follow the enum.
constexpr std::array<const char*, 6> kKindNames = {"image", "button", "label", "dialog", "hint_ex", "post_render"};
constexpr std::array<const char*, 5> kStateNames = {"Up", "Over", "Down", "Disable", "Invisible"};
}  // namespace

const char* kind_name(Kind kind) { return kKindNames[static_cast<size_t>(kind)]; }

std::optional<Kind> kind_from_name(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (name == kKindNames[i]) return static_cast<Kind>(i);
  }
  return std::nullopt;
}

const char* button_state_name(int state) {
  return state >= 0 && state < static_cast<int>(kStateNames.size()) ? kStateNames[state] : "?";
}

bool Control::shown() const {
  for (const Control* c = this; c != nullptr; c = c->parent) {
    if (!c->self_shown()) return false;
  }
  return true;
}

Rect Control::stage_rect() const {
  Rect r = rect;
  for (const Control* p = parent; p != nullptr; p = p->parent) {
    r.x += p->rect.x;
    r.y += p->rect.y;
  }
  return r;
}

std::string Control::current_sprite() const {
  // The override wins for every kind, even one with no picture of its own.
  if (sprite_override) return *sprite_override;
  if (kind == Kind::Image) return sprite;
  if (kind == Kind::Button && sprites) {
    switch (state) {
      case kOver: return sprites->over;
      case kDown: return sprites->down;
      case kDisable: return sprites->disable;
      // Covers kUp, kInvisible and any number that names no state.
      default: return sprites->up;
    }
  }
  return "";
}

}  // namespace bowline::screen
