-- About screen: the game's information text over the starry scenery. The close button and both
-- keys return to the main menu; a full-screen touch area lies under everything else.
require "scripts.globals"
local B = require "scripts.builders"

function AboutScreenFadeInHandler()
end

function AboutScreenFadeOutHandler()
end

function CreateControls()
    local touch_area = B.with(B.button("hidden screen button",
        { -deviceVOffset, -deviceHOffset, 640 + 2 * deviceVOffset, 480 + 2 * deviceHOffset }), { id_in_cpp = 10 })
    local controls = B.append({ touch_area }, B.night_scenery())
    return B.append(controls, {
        B.button("button_close_about_menu", { 6 - deviceVOffset, 26, 90, 71 }, B.pressed_sprites("button_close_spr"),
            "close_button_pressed", "click"),
        B.label("label_about", { 100, 100, 440, 280 }, "AboutText"),
    })
end

g_menu_about_screen = {
    on_fade_out = "AboutScreenFadeOutHandler",
    on_fade_in = "AboutScreenFadeInHandler",
    controls = CreateControls(),
}

local to_main_menu = fade_to_main_menu

close_button_pressed = to_main_menu

hard_back_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu
