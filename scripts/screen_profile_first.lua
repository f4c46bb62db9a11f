-- First-profile screen, which only the host opens on a first run: the name entry alone. OK creates
-- the first profile from the name typed and goes on, by device, to the main menu with sound
-- switched on or to the sound question. Nothing leads back, and the screen defines no key handlers,
-- so those of the script run before stay in force. The host shows OK once a name is typed.
local name_entry = require "scripts.name_entry"
local B = require "scripts.builders"

keyboard = name_entry.keyboard()

-- Devices that switch sound on without asking.
local DEVICES_WITHOUT_SOUND_QUESTION = { IPHONE = true, ANDROID = true, BLACKBERRY = true }

function ProfileFirstScreenFadeInHandler()
    host.fire_event("dialog__name_profile_open", "")
    host.control_set_visible("button_ok", false)
end

function ProfileFirstScreenFadeOutHandler()
end

function CreateControls()
    local controls = B.night_scenery()
    controls[#controls + 1] = name_entry.name_field(170, 26)
    B.append(controls, name_entry.keys(keyboard, 116))
    controls[#controls + 1] = name_entry.ok_button()
    return controls
end

g_profile_first_screen = {
    on_fade_out = "ProfileFirstScreenFadeOutHandler",
    on_fade_in = "ProfileFirstScreenFadeInHandler",
    controls = CreateControls(),
}

keyboard_button_pressed = name_entry.keyboard_button_pressed
keyboard_del_symbol_button_pressed = name_entry.keyboard_del_symbol_button_pressed

function keyboard_button_ok_pressed(_control_id, _is_down)
    host.create_new_profile()
    if DEVICES_WITHOUT_SOUND_QUESTION[DEVICE_ID] then
        host.set_sound_on("button_sound_off")
        host.fade("scripts/screen_main", "g_main_menu_screen")
    else
        host.fade("scripts/screen_sound_first", "g_sound_first_screen")
    end
end
