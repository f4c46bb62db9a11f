-- The tutorial overlay that the host lays over a level: a panel with the hint text, four pointers
-- the host places, and a close button in the device's bottom-right corner.
require "scripts.globals"
local B = require "scripts.builders"

local V = deviceVOffset
local H = deviceHOffset

local DEVICE_W = 640 + 2 * V
local DEVICE_H = 480 + 2 * H

local POINTERS = {
  { "arrow_left_down_tutorial", "Arrows_left_down_tutorial_spr" },
  { "arrow_right_down_tutorial", "Arrows_right_down_tutorial_spr" },
  { "arrow_left_up_tutorial", "Arrows_left_up_tutorial_spr" },
  { "arrow_right_up_tutorial", "Arrows_right_up_tutorial_spr" },
}

local function CreateTutorialControls()
  local controls = {
    B.with(B.image("dialog_tutorial_panel_image", { 120 + V, 330, 400, 100 }, "Panel_tutorial_spr"), {
      controls = {
        -- An invisible tap area over the whole panel.
        B.button("button_tutorial_panel_image", { 0, 0, 400, 100 }, nil, "button_hide"),
        B.label("dialog_tutorial_panel_label", { 10, 10, 380, 80 }, "", "center"),
      } }),
  }
  for _, pointer in ipairs(POINTERS) do
    controls[#controls + 1] = B.image(pointer[1], { 0, 0, 64, 64 }, pointer[2])
  end
  controls[#controls + 1] = B.button("button_close_tutorial", { DEVICE_W - 90 - 10, DEVICE_H - 71 - 10, 90, 71 },
    B.pressed_sprites("blue_scroll_level_spr"), "all_hide")
  return controls
end

g_tutorial_screen = {
  B.container("hint_ex", "dialog_tutorial", { 0 - V, 0 - H, DEVICE_W, DEVICE_H }, "dialod_tutorial_open",
    "dialod_tutorial_close", CreateTutorialControls()),
}

function toggle_tutorial_dialog(show)
  host.fire_event(show and "dialod_tutorial_open" or "dialod_tutorial_close", "")
end

function button_hide(control_id, is_down)
  host.hideTutorial()
end

function all_hide(control_id, is_down)
  host.hideAllTutorials()
end
