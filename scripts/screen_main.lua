-- Main menu: the play button, the records panel (achievements, records) and the options panel
-- (about, sound, vibration, profile, language) that rise above their buttons, and the optional
-- buttons this build and device show. The script runs again at every visit, so the panels start
-- closed and the optional buttons are decided anew each time.

local B = require "scripts.builders"

-- Whether each panel is open; the panel toggle keeps these and never asks the host.
dialog_kubok_opened = false
dialog_options_opened = false

function MainScreenFadeInHandler()
end

function MainScreenFadeOutHandler()
end

-- Devices with an exit of their own: every other device gets the close-game button.
local DEVICES_WITH_OWN_EXIT = { IPHONE = true, ANDROID = true, BLACKBERRY = true }

-- A button whose pictures are `picture` .. "_spr" (up, over, hit) and `picture` .. "_pressed_spr"
-- (down). Every button here clicks except those created with `silent`.
local function menu_button(id, rect, picture, on_click, silent)
    return B.button(id, rect, B.pressed_sprites(picture .. "_spr"), on_click, not silent and "click" or nil)
end

-- Slot n of a panel, stacking upwards from the panel's bottom.
local function panel_slot(n)
    return { 0, 390 - 64 * n, 72, 72 }
end

-- A panel column above its button; it opens with its id .. "_open" and closes with its id .. "_close".
local function panel(id, x, controls)
    return B.container("dialog", id, { x, -14, 72, 400 }, id .. "_open", id .. "_close", controls)
end

function CreateRecordsDialogControls()
    return {
        menu_button("button_awards", panel_slot(1), "button_awards", "awards_button_pressed"),
        menu_button("button_position", panel_slot(2), "button_position", "records_button_pressed"),
    }
end

function CreateSettingsDialogControls()
    local controls = {}
    local slot = 0
    -- Puts the buttons given (an on/off pair, or one button) into the next free slot; each is
    -- { id, picture, on_click, silent }.
    local function take_slot(...)
        slot = slot + 1
        for _, member in ipairs({ ... }) do
            controls[#controls + 1] = menu_button(member[1], panel_slot(slot), member[2], member[3], member[4])
        end
    end

    take_slot({ "button_info", "button_info", "about_button_pressed" })
    take_slot({ "button_sound_on", "button_song_on", "sound_button_pressed" },
        { "button_sound_off", "button_song_off", "sound_button_pressed", true })
    if VIBRA_ENABLED then
        take_slot({ "button_vibra_on", "button_vibro_on", "vibra_button_pressed" },
            { "button_vibra_off", "button_vibro_off", "vibra_button_pressed" })
    end
    if DEVICE_ID ~= "IPHONE" then
        take_slot({ "button_profil", "button_profil", "profile_button_pressed" })
    end
    take_slot({ "button_lang", "button_lang", "lang_button_pressed" })
    return controls
end

function CreateMainMenuControls()
    local controls = {}
    local function add(control)
        controls[#controls + 1] = control
    end
    -- The optional buttons exist only where the host answers true for them.
    local function add_if_needed(id, rect, picture, on_click)
        if host.get_button_needed(id) == true then
            add(menu_button(id, rect, picture, on_click))
        end
    end

    add_if_needed("men_btn_moregames", { 6 - deviceVOffset, 26, 90, 71 }, "button_market",
        "question_open_more_games")
    if not DEVICES_WITH_OWN_EXIT[DEVICE_ID] then
        add(menu_button("button_close_game", { 544 + deviceVOffset, 26, 90, 71 }, "button_close_game",
            "close_game_button_pressed"))
    end
    add(panel("dialog_kubok", 80, CreateRecordsDialogControls()))
    add(panel("dialog_options", 490, CreateSettingsDialogControls()))
    add_if_needed("button_facebook", { 166, 400, 64, 64 }, "button_position_fb", "open_browser")
    add_if_needed("button_twitter", { 410, 400, 64, 64 }, "button_position_tt", "open_browser")
    add(menu_button("play_button", { 240, 316, 160, 160 }, "play_button", "play_button_pressed"))
    add(menu_button("button_kubok", { 80, 392, 72, 72 }, "button_kubok", "kubok_button_pressed"))
    add(menu_button("button_options", { 490, 392, 72, 72 }, "button_options", "options_button_pressed"))
    return controls
end

g_main_menu_screen = {
    on_fade_out = "MainScreenFadeOutHandler",
    on_fade_in = "MainScreenFadeInHandler",
    controls = CreateMainMenuControls(),
    background = {},
}

-- A handler that leaves for another screen.
local function fade_to(script, screen)
    return function()
        host.fade(script, screen)
    end
end

-- Opens the panel `this` (its open flag is the global `this` .. "_opened"), closing `other` first;
-- a second tap closes it. Nothing happens while a window of the host's kit lies over the game.
local function toggle_panel(this, other, refresh_on_open)
    if _HOSTKIT_GUI_ACTIVE then
        return
    end
    if _G[other .. "_opened"] then
        host.fire_event(other .. "_close", "")
        _G[other .. "_opened"] = false
    end
    if _G[this .. "_opened"] then
        host.fire_event(this .. "_close", "")
        _G[this .. "_opened"] = false
    else
        host.fire_event(this .. "_open", "")
        _G[this .. "_opened"] = true
        if refresh_on_open then
            host.refresh_screen()
        end
    end
end

play_button_pressed = fade_to("scripts/screen_menu_choose_level", "g_menu_choose_level_screen")
about_button_pressed = fade_to("scripts/screen_about", "g_menu_about_screen")
profile_button_pressed = fade_to("scripts/screen_profile", "g_menu_profile_screen")
lang_button_pressed = fade_to("scripts/screen_language", "g_menu_language_screen")
close_game_button_pressed = fade_to("scripts/screen_exit", "g_exit_screen")

function kubok_button_pressed()
    toggle_panel("dialog_kubok", "dialog_options", false)
end

function options_button_pressed()
    toggle_panel("dialog_options", "dialog_kubok", true)
end

-- On "IPHONE" the platform's own view opens over the menu, which stays; elsewhere the game's screen.
local function platform_view_or_screen(view, script, screen)
    return function()
        if DEVICE_ID == "IPHONE" then
            host[view]()
        else
            host.fade(script, screen)
        end
    end
end

awards_button_pressed = platform_view_or_screen("show_achievments_game_center_screen",
    "scripts/screen_achieve", "g_menu_achieve_screen")
records_button_pressed = platform_view_or_screen("show_leaderboard_game_center_screen",
    "scripts/screen_records", "g_menu_records_screen")

-- The pressed member of an on/off pair names the state being left; the refresh then shows the
-- member that matches the new setting.
function sound_button_pressed(control_id)
    host.set_sound_on(control_id)
    host.refresh_screen()
end

function vibra_button_pressed(control_id)
    host.set_vibra_on(control_id)
    host.refresh_screen()
end

function open_browser(control_id)
    host.open_browser(control_id)
end

function question_open_more_games(control_id)
    host.question_open_more_games(control_id)
end

-- The back key leads to the exit question, whether a panel is open or not.
hard_back_button_pressed = fade_to("scripts/screen_exit", "g_exit_screen")

-- Defined so that the menu key of the screen before no longer applies here.
function hard_menu_button_pressed()
end
