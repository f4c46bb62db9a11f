-- Language screen: the language of every text key. Each language button hands its id to the
-- host and the screen refreshes; the back button and both keys return to the main menu.

-- The language choice is built by the first-run language screen's builder.
require "scripts.screen_language_first"

function LanguageScreenFadeInHandler()
    host.refresh_screen()
end

function LanguageScreenFadeOutHandler()
end

g_menu_language_screen = {
    on_fade_out = "LanguageScreenFadeOutHandler",
    on_fade_in = "LanguageScreenFadeInHandler",
    controls = CreateLanguageChoiceControls({ "button_open_main_menu", 6 - deviceVOffset, 26,
        "button_choose_lelvel", "main_menu_button_pressed" }, "click"),
}

-- The same on the first-run language screen.
function language_button_pressed(control_id)
    host.language_set_active(control_id)
    host.refresh_screen()
end

local function to_main_menu()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end

main_menu_button_pressed = to_main_menu
hard_back_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu
