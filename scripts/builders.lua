-- Builders of the control records every screen script declares. Require it once at the top of a
-- screen script and keep the table it returns:
--
--   local B = require "scripts.builders"
--
--   B.image(id, rect, sprite)                        -> { id, kind = "image", rect, sprite }
--   B.label(id, rect, text, alignment, alignment_vert, font)
--                                                    -> a label; text "" and font "fontStandart" when nil
--   B.button(id, rect, sprites, on_click, click_snd) -> a button; click_snd is "click" or nil (silent)
--   B.sprites(up, down, disable, hit)                -> the five state pictures of a button: over is up;
--                                                       down and hit default to up, disable to "nill"
--   B.pressed_sprites(picture)                       -> B.sprites(picture, B.pressed(picture))
--   B.pressed(picture)                               -> "button_close_spr" gives "button_close_pressed_spr"
--   B.scenery(rows)                                  -> a list of images, one per row
--                                                       { id, x, y, w, h [, sprite] }; sprite: id .. "_spr"
--   B.container(kind, id, rect, show_event, hide_event, controls)
--                                                    -> a "dialog" or "hint_ex" opened by show_event and
--                                                       closed by hide_event
--   B.with(control, fields)                          -> control with the fields added (returns control)
--   B.append(list, controls)                         -> list with every control of `controls` added at its end
--
-- Shared by the level choice and the achievements screen:
--   B.choose_level_scenery()                         -> their nine scenery images
--
-- Shared by the about screen and the two profile screens:
--   B.night_scenery()                                -> their starry scenery
--
-- Shared by the sound question and the exit screen:
--   B.question(label_id, text, cross, tick, margin)  -> their tree: scenery, the question label, the cross
--                                                       answer at the device's right edge and the tick
--                                                       answer at its left edge; cross and tick are
--                                                       { id, on_click, click_snd }, margin is deviceVOffset
--
-- Shared by the two language screens:
--   B.language_choice(leave, click_snd)              -> their tree: scenery, header and value labels, the
--                                                       button `leave` that quits the screen, and the eight
--                                                       language buttons, each playing click_snd (nil: silent)
--
-- The builders read no global: whatever depends on the device margins is computed by the caller, as
-- this module runs once per run. Copy sprite names from the existing screens; several are
-- deliberately misspelt and "nill" names no picture.

local B = {}

function B.image(id, rect, sprite)
    return { id = id, kind = "image", rect = rect, sprite = sprite }
end

function B.label(id, rect, text, alignment, alignment_vert, font)
    return { id = id, kind = "label", rect = rect, font = font or "fontStandart", text = text or "",
        alignment = alignment, alignment_vert = alignment_vert }
end

function B.button(id, rect, sprites, on_click, click_snd)
    return { id = id, kind = "button", rect = rect, sprites = sprites, on_click = on_click,
        on_click_snd = click_snd }
end

function B.sprites(up, down, disable, hit)
    return { up = up, over = up, down = down or up, disable = disable or "nill", hit = hit or up }
end

function B.pressed(picture)
    if picture:sub(-4) == "_spr" then return picture:sub(1, -5) .. "_pressed_spr" end
    return picture
end

function B.pressed_sprites(picture)
    return B.sprites(picture, B.pressed(picture))
end

function B.scenery(rows)
    local controls = {}
    for i, row in ipairs(rows) do
        controls[i] = B.image(row[1], { row[2], row[3], row[4], row[5] }, row[6] or row[1] .. "_spr")
    end
    return controls
end

function B.container(kind, id, rect, show_event, hide_event, controls)
    return { id = id, kind = kind, rect = rect, on_show_event = { show_event }, on_hide_event = { hide_event },
        controls = controls }
end

function B.with(control, fields)
    for k, v in pairs(fields) do
        control[k] = v
    end
    return control
end

function B.append(list, controls)
    for _, control in ipairs(controls) do
        list[#list + 1] = control
    end
    return list
end

------------------------------------------------------------------------------------------------
-- The level choice's scenery: backdrops span the widest margins; the props stand on the stage.

local CHOOSE_LEVEL_SCENERY = {
    { "bg_choose_OvercastSky", -160, 0, 960, 480, "OvercastSky_spr" },
    { "bg_choose_Back3", -160, 190, 960, 210, "Back3_spr" },
    { "bg_choose_Ground", -160, 380, 960, 100, "Ground_spr" },
    { "bg_choose_tree_4", -30, 150, 190, 260, "tree_4_spr" },
    { "bg_choose_tree_6", 480, 170, 180, 240, "tree_6_spr" },
    { "bg_choose_Cloud6", 40, 20, 180, 80, "Cloud6_spr" },
    { "bg_choose_Cloud5", 420, 10, 200, 90, "Cloud5_spr" },
    { "bg_choose_Cloud2", 200, 70, 150, 60, "Cloud2_spr" },
    { "bg_choose_Cloud1", 330, 40, 130, 50, "Cloud1_spr" },
}

function B.choose_level_scenery()
    return B.scenery(CHOOSE_LEVEL_SCENERY)
end

------------------------------------------------------------------------------------------------
-- The starry scenery: sky, hills, ground, Sun, clouds and trees (ids repeat).

local NIGHT_SCENERY = {
    { "StarrySky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "Ground", -160, 443, 960, 37 },
    { "Sun", 470, 40, 100, 100 },
    { "Cloud6", 20, 30, 180, 80 },
    { "Cloud5", 380, 120, 200, 90 },
    { "Cloud2", 180, 80, 150, 60 },
    { "Cloud1", 560, 20, 130, 50 },
    { "tree_2", -40, 240, 170, 210 },
    { "tree_1", 500, 255, 150, 195 },
    { "tree_1", 410, 300, 110, 150 },
    { "Cloud2", 260, 10, 150, 60 },
}

function B.night_scenery()
    return B.scenery(NIGHT_SCENERY)
end

------------------------------------------------------------------------------------------------
-- The question screens.

local QUESTION_SCENERY = {
    { "OvercastSky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "tree_4", 40, 255, 150, 195 },
    { "tree_6", 460, 245, 140, 205 },
    { "Ground", -160, 443, 960, 37 },
}

local function answer(x, picture, choice)
    return B.button(choice[1], { x, 400, 90, 71 }, B.pressed_sprites(picture), choice[2], choice[3])
end

function B.question(label_id, text, cross, tick, margin)
    return B.append(B.scenery(QUESTION_SCENERY), {
        B.label(label_id, { 60, 120, 520, 200 }, text),
        answer(542 + margin, "button_del_profile_spr", cross),
        answer(8 - margin, "button_yes_profile_spr", tick),
    })
end

------------------------------------------------------------------------------------------------
-- The language choice.

local LANGUAGE_SCENERY = {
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

-- A language button is drawn with its id .. "_spr", and with its id .. "_pressed_spr" while it is
-- the current language's and so disabled. Its id is the language value the host takes.
function B.language_choice(leave, click_snd)
    local controls = B.scenery(LANGUAGE_SCENERY)
    controls[#controls + 1] = B.label("label_language_header", { 0, 30, 310, 50 }, "LanguageScene", "right")
    controls[#controls + 1] = B.label("label_language_value", { 330, 30, 310, 50 }, "Language1", "left")
    controls[#controls + 1] = leave
    for row, ids in ipairs(LANGUAGE_ROWS) do
        for column, language in ipairs(ids) do
            controls[#controls + 1] = B.button(language, { 64 + 136 * (column - 1), 120 + 110 * (row - 1), 104, 90 },
                B.sprites(language .. "_spr", nil, language .. "_pressed_spr"), "language_button_pressed", click_snd)
        end
    end
    return controls
end

return B
