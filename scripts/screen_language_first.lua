-- First-run language screen: the language choice of the language screen, without click sounds,
-- and a confirm button that creates the first profile and opens the main menu. It defines no key
-- handlers, so those of the script run before stay in force.

local B = require "scripts.builders"

function LanguageFirstScreenFadeInHandler()
    host.refresh_screen()
end

function LanguageFirstScreenFadeOutHandler()
end

g_menu_language_first_screen = {
    on_fade_out = "LanguageFirstScreenFadeOutHandler",
    on_fade_in = "LanguageFirstScreenFadeInHandler",
    controls = B.language_choice(B.button("button_open_choose_sound_on_screen", { 8 - deviceVOffset, 386, 90, 71 },
        B.pressed_sprites("button_yes_profile_spr"), "choose_sound_on_screen_button_pressed")),
}

-- The button ids are the language values the host takes.
function language_button_pressed(control_id)
    host.language_set_active(control_id)
    host.refresh_screen()
end

-- Creates the first profile from the empty name buffer and goes on to the main menu.
function choose_sound_on_screen_button_pressed()
    host.create_new_profile()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end
