-- Sound question, asked once after the first profile on devices without a sound setting of their
-- own. The answers carry the ids of the sound on/off pair, so the tick ("button_sound_off")
-- switches sound on and the cross ("button_sound_on") switches it off; either opens the main menu.
-- Both stay shown: the screen never refreshes. It defines no key handlers, so those of the script
-- run before stay in force.

local B = require "scripts.builders"

function SoundFirstScreenFadeInHandler()
end

function SoundFirstScreenFadeOutHandler()
end

-- Both answers are silent.
function CreateControls()
    return B.question("label_sounddialog", "SoundDialog", { "button_sound_on", "sound_button_pressed" },
        { "button_sound_off", "sound_button_pressed" }, deviceVOffset)
end

g_sound_first_screen = {
    on_fade_out = "SoundFirstScreenFadeOutHandler",
    on_fade_in = "SoundFirstScreenFadeInHandler",
    controls = CreateControls(),
}

function sound_button_pressed(control_id)
    host.set_sound_on(control_id)
    host.fade("scripts/screen_main", "g_main_menu_screen")
end
