-- Difficulty screen: easy, normal or hard, the arrow count every level deals from then on. Each
-- difficulty button hands its id to the host and the screen refreshes, showing the current
-- difficulty's button disabled in its pressed picture. Back leads to the level choice.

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

local function button(id, rect, up, down, disable, on_click)
    return {
        id = id,
        kind = "button",
        rect = rect,
        sprites = { up = up, over = up, down = down, disable = disable, hit = up },
        on_click = on_click,
        on_click_snd = "click",
    }
end

local function label(id, rect, text, alignment)
    return { id = id, kind = "label", rect = rect, font = "fontStandart", text = text, alignment = alignment }
end

function CreateControls()
    local controls = {}
    for i, s in ipairs(SCENERY) do
        controls[i] = { id = s[1], kind = "image", rect = { s[2], s[3], s[4], s[5] }, sprite = s[1] .. "_spr" }
    end
    local function add(control)
        controls[#controls + 1] = control
    end
    add(button("button_open_choose_menu", { 6 - deviceVOffset, 26, 90, 71 }, "button_choose_lelvel_spr",
        "button_choose_lelvel_pressed_spr", "nill", "choose_menu_button_pressed"))
    add(label("label_difficulty_header", { 0, 30, 310, 50 }, "DifficultyScene", "right"))
    add(label("label_difficulty_value", { 330, 30, 310, 50 }, "Difficulty1", "left"))
    add(label("label_difficulty_text", { 60, 100, 520, 210 }, "DifficultyDescription1"))
    for i, name in ipairs(DIFFICULTIES) do
        -- The pressed picture is the disable one: a tap shows none.
        add(button("button_" .. name, { 90 + 160 * (i - 1), 330, 140, 70 }, name .. "_spr", name .. "_spr",
            name .. "_pressed_spr", "difficulty_button_pressed"))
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
