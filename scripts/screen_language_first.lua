-- First-run language screen: the language choice of the language screen, without click sounds,
-- and a confirm button that creates the first profile and opens the main menu. It defines no key
-- handlers, so those of the script run before stay in force.
--
-- The language screen builds its tree with `CreateLanguageChoiceControls` from here (it requires
-- this script as "scripts.screen_language_first"), so both screens keep one set of places,
-- pictures and ids.

function LanguageFirstScreenFadeInHandler()
    host.refresh_screen()
end

function LanguageFirstScreenFadeOutHandler()
end

local SCENERY = {
    { "Background", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "Sun", 520, 20, 100, 100 },
    { "Cloud2", 30, 70, 170, 80 },
    { "Cloud2", 400, 40, 170, 80 },
    { "Cloud3", 200, 130, 130, 60 },
    { "Cloud3", 470, 160, 130, 60 },
    { "tree_4", 0, 250, 150, 200 },
    { "tree_6", 500, 240, 140, 210 },
    { "Ground", -160, 443, 960, 37 },
}

-- Two rows of four, left to right.
local LANGUAGE_ROWS = {
    { "button_language_english", "button_language_deutch", "button_language_francais", "button_language_poland" },
    { "button_language_italiano", "button_language_espanol", "button_language_russian", "button_language_portugal" },
}

-- A button drawn with `up` in every state but down and disable.
local function button(id, rect, up, down, disable, on_click, click_snd)
    return {
        id = id,
        kind = "button",
        rect = rect,
        sprites = { up = up, over = up, down = down, disable = disable, hit = up },
        on_click = on_click,
        on_click_snd = click_snd,
    }
end

-- The language screens' tree: the scenery, the header and value labels, the button that leaves
-- the screen, and the eight language buttons; every button plays `click_snd` (nil: silent).
-- `leave` is { id, x, y, picture, on_click }, the picture named without its "_spr" ending. A
-- language button is drawn with its id .. "_spr", and with its id .. "_pressed_spr" while it is
-- the current language's and so disabled.
function CreateLanguageChoiceControls(leave, click_snd)
    local controls = {}
    for i, s in ipairs(SCENERY) do
        controls[i] = { id = s[1], kind = "image", rect = { s[2], s[3], s[4], s[5] }, sprite = s[1] .. "_spr" }
    end
    controls[#controls + 1] = { id = "label_language_header", kind = "label", rect = { 0, 30, 310, 50 },
        font = "fontStandart", text = "LanguageScene", alignment = "right" }
    controls[#controls + 1] = { id = "label_language_value", kind = "label", rect = { 330, 30, 310, 50 },
        font = "fontStandart", text = "Language1", alignment = "left" }
    local id, x, y, picture, on_click = table.unpack(leave)
    controls[#controls + 1] = button(id, { x, y, 90, 71 }, picture .. "_spr", picture .. "_pressed_spr", "nill",
        on_click, click_snd)
    for row, ids in ipairs(LANGUAGE_ROWS) do
        for column, language in ipairs(ids) do
            controls[#controls + 1] = button(language, { 64 + 136 * (column - 1), 120 + 110 * (row - 1), 104, 90 },
                language .. "_spr", language .. "_spr", language .. "_pressed_spr", "language_button_pressed", click_snd)
        end
    end
    return controls
end

g_menu_language_first_screen = {
    on_fade_out = "LanguageFirstScreenFadeOutHandler",
    on_fade_in = "LanguageFirstScreenFadeInHandler",
    controls = CreateLanguageChoiceControls({ "button_open_choose_sound_on_screen", 8 - deviceVOffset, 386,
        "button_yes_profile", "choose_sound_on_screen_button_pressed" }),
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
