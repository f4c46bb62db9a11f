-- The ad break between two levels: scenery and one wide button that starts the level the
-- next-level step chose (`levelPathAfterLock`, `levelTableAfterLock`).
require "scripts.globals"

function LockScreenFadeInHandler()
end

function LockScreenFadeOutHandler()
end

local function image(id, rect, sprite)
  return { id = id, kind = "image", rect = rect, sprite = sprite }
end

g_lockscreen_screen = {
  on_fade_out = "LockScreenFadeOutHandler",
  on_fade_in = "LockScreenFadeInHandler",
  controls = {
    image("background", { -160, 0, 960, 480 }, "GiantSky_spr"),
    image("left_tree", { 0, 160, 160, 320 }, "tree_7_spr"),
    image("right_tree", { 480, 160, 160, 320 }, "tree_5_spr"),
    image("flower1", { 230, 400, 60, 80 }, "flower_0_spr"),
    image("flower2", { 350, 400, 60, 80 }, "flower_4_spr"),
    { id = "button_continue", kind = "button", rect = { 170, 200, 300, 80 },
      sprites = { up = "button_wide_spr", over = "button_wide_spr", down = "button_wide_pressed_spr",
                  disable = "button_wide_disabled_spr", hit = "button_wide_pressed_spr" },
      font = "fontStandart", alignment = "center", text = "TapToContinue",
      on_click = "continue_button_pressed", on_click_snd = "click" },
  },
}

function continue_button_pressed(control_id, is_down)
  host.fade(levelPathAfterLock, levelTableAfterLock)
end

-- The host enables the button once the break may end.
function button_continue_enable(state)
  host.button_set_state("button_continue", state and g_button_state.Up or g_button_state.Disable)
end

-- The caption stays the "TapToContinue" text.
function button_continue_text(text)
end

-- The back and menu keys do nothing during the ad break.
function hard_back_button_pressed()
end

function hard_menu_button_pressed()
end
