-- The ad break between two levels: scenery and one wide button that starts the level the
-- next-level step chose (`levelPathAfterLock`, `levelTableAfterLock`).
require "scripts.globals"
local B = require "scripts.builders"

function LockScreenFadeInHandler()
end

function LockScreenFadeOutHandler()
end

local SCENERY = {
  { "background", -160, 0, 960, 480, "GiantSky_spr" },
  { "left_tree", 0, 160, 160, 320, "tree_7_spr" },
  { "right_tree", 480, 160, 160, 320, "tree_5_spr" },
  { "flower1", 230, 400, 60, 80, "flower_0_spr" },
  { "flower2", 350, 400, 60, 80, "flower_4_spr" },
}

g_lockscreen_screen = {
  on_fade_out = "LockScreenFadeOutHandler",
  on_fade_in = "LockScreenFadeInHandler",
  controls = B.append(B.scenery(SCENERY), {
    B.with(B.button("button_continue", { 170, 200, 300, 80 },
      B.sprites("button_wide_spr", "button_wide_pressed_spr", "button_wide_disabled_spr", "button_wide_pressed_spr"),
      "continue_button_pressed", "click"),
      { font = "fontStandart", alignment = "center", text = "TapToContinue" }),
  }),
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
