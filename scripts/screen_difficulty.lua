-- Difficulty screen: easy, normal or hard, the arrow count every level deals from then on. Each
-- difficulty button hands its id to the host and the screen refreshes, showing the current
-- difficulty's button disabled in its pressed picture. Back leads to the level choice.

local B = require "scripts.builders"

function DifficultyScreenFadeInHandler()
    host.refresh_screen()
end

function DifficultyScreenFadeOutHandler()
end

local SCENERY = {
    { "OvercastSky2", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "Cloud2", 60, 50, 170, 80 },
    { "Cloud2", 380, 80, 170, 80 },
    { "Cloud3", -120, 150, 130, 60 },
    { "Cloud3", 230, 120, 130, 60 },
    { "Cloud3", 500, 170, 130, 60 },
    { "Cloud3", 660, 60, 130, 60 },
    { "tree_4", 20, 260, 150, 190 },
    { "tree_6", 480, 250, 140, 200 },
    { "Ground", -160, 443, 960, 37 },
}

-- One row near the bottom, left to right; a button's picture is its name without "button_".
local DIFFICULTIES = { "easy", "normal", "hard" }

function CreateControls()
    local controls = B.scenery(SCENERY)
    B.append(controls, {
        B.button("button_open_choose_menu", { 6 - deviceVOffset, 26, 90, 71 },
            B.sprites("button_choose_lelvel_spr", "button_choose_lelvel_pressed_spr"), "choose_menu_button_pressed",
            "click"),
        B.label("label_difficulty_header", { 0, 30, 310, 50 }, "DifficultyScene", "right"),
        B.label("label_difficulty_value", { 330, 30, 310, 50 }, "Difficulty1", "left"),
        B.label("label_difficulty_text", { 60, 100, 520, 210 }, "DifficultyDescription1"),
    })
    for i, name in ipairs(DIFFICULTIES) do
        -- The pressed picture is the disable one: a tap shows none.
        controls[#controls + 1] = B.button("button_" .. name, { 90 + 160 * (i - 1), 330, 140, 70 },
            B.sprites(name .. "_spr", nil, name .. "_pressed_spr"), "difficulty_button_pressed", "click")
    end
    return controls
end

g_menu_difficulty_screen = {
    on_fade_out = "DifficultyScreenFadeOutHandler",
    on_fade_in = "DifficultyScreenFadeInHandler",
    controls = CreateControls(),
}

local function to_level_choice()
    host.fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen")
end

-- The button ids are the difficulty values the host takes.
function difficulty_button_pressed(control_id)
    host.set_difficulty(control_id)
    host.refresh_screen()
end

choose_menu_button_pressed = to_level_choice
hard_back_button_pressed = to_level_choice

function hard_menu_button_pressed()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end
