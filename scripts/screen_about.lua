-- About screen: the game's information text over the starry scenery. The close button and both
-- keys return to the main menu; a full-screen touch area lies under everything else.
local add_scenery = require "scripts.night_scenery"

function AboutScreenFadeInHandler()
end

function AboutScreenFadeOutHandler()
end

function CreateControls()
    local controls = {
        {
            id = "hidden screen button", kind = "button", id_in_cpp = 10,
            rect = { -deviceVOffset, -deviceHOffset, 640 + 2 * deviceVOffset, 480 + 2 * deviceHOffset },
        },
    }
    add_scenery(controls)
    controls[#controls + 1] = {
        id = "button_close_about_menu", kind = "button", rect = { 6 - deviceVOffset, 26, 90, 71 },
        sprites = { up = "button_close_spr", over = "button_close_spr", down = "button_close_pressed_spr",
            disable = "nill", hit = "button_close_spr" },
        on_click = "close_button_pressed", on_click_snd = "click",
    }
    controls[#controls + 1] = { id = "label_about", kind = "label", rect = { 100, 100, 440, 280 },
        font = "fontStandart", text = "AboutText" }
    return controls
end

g_menu_about_screen = {
    on_fade_out = "AboutScreenFadeOutHandler",
    on_fade_in = "AboutScreenFadeInHandler",
    controls = CreateControls(),
}

local function to_main_menu()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end

function close_button_pressed(_control_id, _is_down)
    to_main_menu()
end

hard_back_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu
