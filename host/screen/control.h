// A screen's controls as the host keeps them: the declaration read from the screen table and the state
// the host changes while the screen is on show. Nothing here is written back into Lua.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bowline::screen {

enum class Kind { Image, Button, Label, Dialog, HintEx, PostRender };

const char* kind_name(Kind kind);
std::optional<Kind> kind_from_name(std::string_view name);
inline bool is_container(Kind kind) { return kind == Kind::Dialog || kind == Kind::HintEx; }

// The button states scripts pass to button_set_state.
enum ButtonState : int { kUp = 0, kOver = 1, kDown = 2, kDisable = 3, kInvisible = 4 };
const char* button_state_name(int state);

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Sprites {
  std::string up, over, down, disable, hit;
};

struct Control {
  // Declaration.
  std::string id;
  Kind kind = Kind::Image;
  Rect rect;            // relative to the parent; absent on post_render
  std::string sprite;   // image
  std::optional<Sprites> sprites;  // button
  std::string font, text, alignment, alignment_vert;
  bool has_text = false;
  std::string on_click, on_click_snd;
  std::vector<std::string> show_events, hide_events;
  std::optional<long long> id_in_cpp;
  std::vector<std::unique_ptr<Control>> children;
  Control* parent = nullptr;
  Control* next_same_id = nullptr;  // the next control in tree order with this id

  // State. Containers start closed (`visible` false), everything else shown, buttons Up.
  bool visible = true;
  int state = kUp;
  std::optional<std::string> sprite_override;  // image_set_value
  std::optional<std::string> host_text;        // a text the host wrote into a label or caption

  // Shown by its own flag and state (not looking at ancestors).
  bool self_shown() const { return visible && !(kind == Kind::Button && state == kInvisible); }
  // Shown, and every ancestor shown: only then does it draw and take taps.
  bool shown() const;
  // The rect on the stage: parents' offsets added.
  Rect stage_rect() const;
  // The picture it draws now ("" or "nill" for none).
  std::string current_sprite() const;
  // The text it shows now: what the host wrote, else the declared text.
  const std::string& current_text() const { return host_text ? *host_text : text; }
};

}  // namespace bowline::screen
