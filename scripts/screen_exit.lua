-- Exit screen: the question whether to quit. Yes (the tick, silent) ends the game, no (the cross)
-- returns to the main menu. It defines no key handlers: it is entered from the main menu only, whose
-- back key opens it again and whose menu key does nothing.

function ExitScreenFadeInHandler()
end

function ExitScreenFadeOutHandler()
end

-- Picture names without "_spr": each image is named after its picture.
local SCENERY = {
    { "OvercastSky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "tree_4", 40, 255, 150, 195 },
    { "tree_6", 460, 245, 140, 205 },
    { "Ground", -160, 443, 960, 37 },
}

-- An answer button with `picture` .. "_spr" and its pressed picture.
local function answer(id, x, picture, on_click, sound)
    local up = picture .. "_spr"
    return {
        id = id, kind = "button", rect = { x, 400, 90, 71 },
        sprites = { up = up, over = up, down = picture .. "_pressed_spr", disable = "nill", hit = up },
        on_click = on_click, on_click_snd = sound,
    }
end

function CreateControls()
    local controls = {}
    for i, s in ipairs(SCENERY) do
        controls[i] = { id = s[1], kind = "image", rect = { s[2], s[3], s[4], s[5] }, sprite = s[1] .. "_spr" }
    end
    controls[#controls + 1] = { id = "label_exitdialog", kind = "label", rect = { 60, 120, 520, 200 },
        font = "fontStandart", text = "ExitDialog" }
    controls[#controls + 1] = answer("button_no_exit", 542 + deviceVOffset, "button_del_profile",
        "no_exit_button_pressed", "click")
    controls[#controls + 1] = answer("button_exit", 8 - deviceVOffset, "button_yes_profile", "exit_button_pressed")
    return controls
end

g_exit_screen = {
    on_fade_out = "ExitScreenFadeOutHandler",
    on_fade_in = "ExitScreenFadeInHandler",
    controls = CreateControls(),
}

function no_exit_button_pressed(_control_id, _is_down)
    host.fade("scripts/screen_main", "g_main_menu_screen")
end

function exit_button_pressed(_control_id, _is_down)
    host.exit_game()
end
