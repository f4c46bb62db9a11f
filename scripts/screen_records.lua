-- Records screen: four rows of place number, name and score; the host writes the names and scores
-- at the fade-in's refresh. The close button and both keys return to the main menu.
require "scripts.globals"
local B = require "scripts.builders"

function RecordsScreenFadeInHandler()
    host.refresh_screen()
end

function RecordsScreenFadeOutHandler()
end

local SCENERY = {
    { "OvercastSky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "Ground", -160, 443, 960, 37 },
    { "tree_4", -20, 255, 150, 195 },
    { "tree_6", 510, 245, 140, 205 },
    { "Cloud6", 30, 20, 180, 80 },
    { "Cloud5", 430, 10, 200, 90 },
    { "Cloud2", 200, 330, 150, 60 },
    { "Cloud1", 360, 340, 130, 50 },
}

-- Row n: a container without a picture of its own holding "n.", the name and the score.
function CreateRecords(n)
    local function id(prefix)
        return string.format("%s%d", prefix, n)
    end
    return B.with(B.image(id("record_control"), { 96, 108 + 52 * (n - 1), 448, 40 }, "nill"), {
        controls = {
            B.label(id("record_number"), { 0, 0, 40, 40 }, string.format("%d.", n), "left"),
            B.label(id("record_name"), { 40, 0, 208, 40 }, "", "left"),
            B.label(id("record_score"), { 248, 0, 208, 40 }, ""),
        },
    })
end

function CreateControls()
    local controls = B.append(B.scenery(SCENERY), {
        B.button("button_record_main_menu", { 6 - deviceVOffset, 6, 90, 71 }, B.pressed_sprites("button_close_spr"),
            "close_button_pressed", "click"),
        B.label("label_records_header", { 0, 48, 640, 50 }, "ScoreScene"),
    })
    for n = 1, NUM_OF_RECORDS do
        controls[#controls + 1] = CreateRecords(n)
    end
    return controls
end

g_menu_records_screen = {
    on_fade_out = "RecordsScreenFadeOutHandler",
    on_fade_in = "RecordsScreenFadeInHandler",
    controls = CreateControls(),
}

local to_main_menu = fade_to_main_menu

close_button_pressed = to_main_menu

hard_back_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu
