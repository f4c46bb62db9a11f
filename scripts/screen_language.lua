-- Language screen: the language of every text key. Each language button hands its id to the
-- host and the screen refreshes; the back button and both keys return to the main menu.

require "scripts.globals"
local B = require "scripts.builders"

function LanguageScreenFadeInHandler()
    host.refresh_screen()
end

function LanguageScreenFadeOutHandler()
end

g_menu_language_screen = {
    on_fade_out = "LanguageScreenFadeOutHandler",
    on_fade_in = "LanguageScreenFadeInHandler",
    controls = B.language_choice(B.button("button_open_main_menu", { 6 - deviceVOffset, 26, 90, 71 },
        B.pressed_sprites("button_choose_lelvel_spr"), "main_menu_button_pressed", "click"), "click"),
}

-- The same on the first-run language screen.
function language_button_pressed(control_id)
    host.language_set_active(control_id)
    host.refresh_screen()
end

local to_main_menu = fade_to_main_menu

main_menu_button_pressed = to_main_menu
hard_back_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu
