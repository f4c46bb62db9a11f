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

local SCENERY = {
    { "OvercastSky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "tree_4", 40, 255, 150, 195 },
    { "tree_6", 460, 245, 140, 205 },
    { "Ground", -160, 443, 960, 37 },
}

-- A silent answer button with the profile screens' `picture` and its pressed picture.
local function answer(id, x, picture)
    return B.button(id, { x, 400, 90, 71 }, B.pressed_sprites(picture), "sound_button_pressed")
end

function CreateControls()
    return B.append(B.scenery(SCENERY), {
        B.label("label_sounddialog", { 60, 120, 520, 200 }, "SoundDialog"),
        answer("button_sound_on", 542 + deviceVOffset, "button_del_profile_spr"),
        answer("button_sound_off", 8 - deviceVOffset, "button_yes_profile_spr"),
    })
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
