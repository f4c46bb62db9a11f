-- Level choice: pages of level buttons with their stars, page arrows, difficulty and back buttons.
require "scripts.globals"
local B = require "scripts.builders"
local page_switch = require "scripts.page_switch"

-- Start afresh at every visit.
current_dialog = 1
next_dialog_opened = true

local grid_width = 440 + deviceVOffset
local grid_height = 304

local PAGES = {
    count = NUM_OF_DIALOGS, open = "locations_buttons_open", close = "locations_buttons_close",
    left = "buttom_next_arrow_left", right = "buttom_next_arrow_right",
}

local STAR_SPRITES = { "level_star1_spr", "level_star2_spr", "level_star3_spr" }

-- The first play position before page d, and how many positions the page holds.
local function page_positions(d)
    local first = (d - 1) * NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG
    local count = math.min(NUM_OF_LEVELS - first, NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG)
    return first, count
end

local function star_id(p)
    return string.format("point_stars%d", p)
end

local function is_bonus_opened(p)
    if host.get_level_temp_opened(p) == true then
        return true
    end
    local points = host.get_points_for_level(p)
    return type(points) == "number" and points > 0
end

local function level_button_picture(p)
    if is_bonus_position(p) then
        return is_bonus_opened(p) and "button_rewarded_completed_right_spr" or "button_yellow_bonus_spr"
    end
    return p % 2 == 1 and "button_blue_left_spr" or "button_blue_right_spr"
end

-- The rect of the k-th place (1-based) of a page, relative to the page.
local function place_rect(k)
    local row = (k - 1) // NUM_OF_COLUMNS
    local column = (k - 1) % NUM_OF_COLUMNS
    return { column * grid_width / NUM_OF_COLUMNS, row * grid_height / NUM_OF_ROWS, 66, 66 }
end

-- The page that shows the position last started or, before any, the furthest one available.
function findCurrentDialog()
    local position = current_level
    if position == -1 then
        position = host.get_last_available_level()
    end
    local page = math.floor((position - 1) / NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG) + 1
    return math.max(1, math.min(page, NUM_OF_DIALOGS))
end

function checkButtons()
    page_switch.show_arrows(PAGES)
end

function checkStars()
    local first, count = page_positions(current_dialog)
    for p = first + 1, first + count do
        local id = star_id(p)
        local sprite = STAR_SPRITES[host.get_stars_taken(p)]
        if sprite then
            host.control_set_visible(id, true)
            host.image_set_value(id, sprite)
        else
            host.control_set_visible(id, false)
        end
    end
end

function ChooseLevelScreenFadeInHandler()
    host.refresh_screen()
    current_dialog = findCurrentDialog()
    host.fire_event(page_switch.event(PAGES.open, current_dialog), "")
    checkButtons()
    checkStars()
end

function ChooseLevelScreenFadeOutHandler()
end

-- The level button of play position p at place k of its page.
function CreateLocationButton(p, k)
    local lock = p % 2 == 1 and "button_lock_left_spr" or "button_lock_right_spr"
    return B.with(B.button(string.format("Level%02d", p - 1), place_rect(k),
        B.sprites(level_button_picture(p), nil, lock), "OnAnyLocationButtonClick", "click"),
        { font = "fontStandart", text = string.format("%d", p) })
end

local function create_star_image(p, k)
    local rect = place_rect(k)
    return B.image(star_id(p), { rect[1] + 16, rect[2] - 9, 60, 69 }, "level_star1_spr")
end

function CreateLocationButtonsDialog(d)
    local first, count = page_positions(d)
    local children = {}
    for k = 1, count do
        children[#children + 1] = CreateLocationButton(first + k, k)
    end
    for k = 1, count do
        children[#children + 1] = create_star_image(first + k, k)
    end
    if d == NUM_OF_DIALOGS and d < 5 then
        children[#children + 1] = B.label("label_more_levels_coming", { 0, grid_height // 2 - 30, grid_width, 60 },
            "ComingSoon", "center")
    end
    return B.container("dialog", string.format("dialog_locations_buttons%d", d),
        { 100 - deviceVOffset / 2, 125, grid_width, grid_height },
        page_switch.event(PAGES.open, d), page_switch.event(PAGES.close, d), children)
end

local DIFFICULTY_BUTTONS = {
    { "button_difficulty_easy", "easy_spr" },
    { "button_difficulty_normal", "normal_spr" },
    { "button_difficulty_hard", "hard_spr" },
}

function CreateControls()
    local controls = {}
    local function add(control)
        controls[#controls + 1] = control
    end
    B.append(controls, B.choose_level_scenery())
    for d = 1, NUM_OF_DIALOGS do
        add(CreateLocationButtonsDialog(d))
    end
    for _, b in ipairs(DIFFICULTY_BUTTONS) do
        add(B.button(b[1], { 544 + deviceVOffset, 26, 90, 71 }, B.sprites(b[2]), "difficulty_button_pressed", "click"))
    end
    add(B.button("button_main_menu", { 6 - deviceVOffset, 26, 90, 71 }, B.pressed_sprites("button_close_spr"),
        "main_menu_button_pressed", "click"))
    add(B.image("point_stars", { 250, 34, 40, 40 }, "point_stars_spr"))
    add(B.label("label_totalscores", { 296, 40, 150, 40 }, "", nil, "up"))
    add(B.button("buttom_next_arrow_left", { 20 - deviceVOffset, 243, 60, 60 },
        B.pressed_sprites("button_next_arrow_left_spr"), "next_arrow_left_button_pressed", "click"))
    add(B.button("buttom_next_arrow_right", { 560 + deviceVOffset, 243, 60, 60 },
        B.pressed_sprites("button_next_arrow_right_spr"), "next_arrow_right_button_pressed", "click"))
    return controls
end

g_menu_choose_level_screen = {
    on_fade_out = "ChooseLevelScreenFadeOutHandler",
    on_fade_in = "ChooseLevelScreenFadeInHandler",
    controls = CreateControls(),
}

-- Page switch: close the page now, open the next one 250 ms later; presses in between are dropped.
-- The new page's stars come up to date when it shows (`checkStars` as defined at that moment).
next_arrow_left_button_pressed, next_arrow_right_button_pressed, display_next_dialog =
    page_switch.handlers(PAGES, function()
        checkStars()
    end)

function OnAnyLocationButtonClick(control_id, _is_down)
    if not next_dialog_opened then
        return
    end
    local number = math.tointeger(tonumber(string.sub(control_id, 6)))
    if not number then
        return
    end
    local p = number + 1
    current_level = p
    local _, path, table_name = level_file_for_position(p)
    host.log(string.format("*** WARNING, level %d", p))
    host.fade(path, table_name)
end

local to_main_menu = fade_to_main_menu

function difficulty_button_pressed(_control_id, _is_down)
    if next_dialog_opened then
        host.fade("scripts/screen_difficulty", "g_menu_difficulty_screen")
    end
end

function main_menu_button_pressed(_control_id, _is_down)
    if next_dialog_opened then
        to_main_menu()
    end
end

function hard_back_button_pressed()
    to_main_menu()
end

function hard_menu_button_pressed()
    to_main_menu()
end
