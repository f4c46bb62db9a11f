-- The tutorial overlay that the host lays over a level: a panel with the hint text, four pointers
-- the host places, and a close button in the device's bottom-right corner.
require "scripts.globals"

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
    { id = "dialog_tutorial_panel_image", kind = "image", rect = { 120 + V, 330, 400, 100 },
      sprite = "Panel_tutorial_spr",
      controls = {
        -- An invisible tap area over the whole panel.
        { id = "button_tutorial_panel_image", kind = "button", rect = { 0, 0, 400, 100 },
          on_click = "button_hide" },
        { id = "dialog_tutorial_panel_label", kind = "label", rect = { 10, 10, 380, 80 },
          font = "fontStandart", text = "", alignment = "center" },
      } },
  }
  for _, pointer in ipairs(POINTERS) do
    controls[#controls + 1] = { id = pointer[1], kind = "image", rect = { 0, 0, 64, 64 },
                                sprite = pointer[2] }
  end
  controls[#controls + 1] = {
    id = "button_close_tutorial", kind = "button", rect = { DEVICE_W - 90 - 10, DEVICE_H - 71 - 10, 90, 71 },
    sprites = { up = "blue_scroll_level_spr", over = "blue_scroll_level_spr",
                down = "blue_scroll_level_pressed_spr", disable = "nill", hit = "blue_scroll_level_spr" },
    on_click = "all_hide",
  }
  return controls
end

g_tutorial_screen = {
  { id = "dialog_tutorial", kind = "hint_ex", rect = { 0 - V, 0 - H, DEVICE_W, DEVICE_H },
    on_show_event = { "dialod_tutorial_open" }, on_hide_event = { "dialod_tutorial_close" },
    controls = CreateTutorialControls() },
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
