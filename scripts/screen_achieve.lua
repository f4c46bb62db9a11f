-- Achievements screen: the twelve achievements on three pages of four, each an icon with its text;
-- an achievement not yet won shows the padlock (the host disables its icon at every refresh). The
-- arrows turn the pages as the level choice does, the close button and the back key return to the
-- main menu. Every visit starts on page 1.
require "scripts.globals"

-- Start afresh at every visit.
current_dialog = 1
next_dialog_opened = true

up_sprites = {
    "Siyanie_slavi_spr", "Dobraya_dusha_spr", "Spasitel_spr", "Svatoy_spr",
    "Zelezn_nervi_spr", "Grifoubiyca_spr", "Poyas_veterana_spr", "Tertiy_kalach_spr",
    "Serebr_luk_spr", "Zolot_luk_spr", "Strela_zizni_spr", "Ideal_vistrel_spr",
}

local PAGE_OPEN_EVENT = "achievment_dialog_open"
local PAGE_CLOSE_EVENT = "achievment_dialog_close"
local PAGE_SWITCH_DELAY_MS = 250
local ROW_STEP = 102

local function numbered(prefix, n)
    return string.format("%s%d", prefix, n)
end

local function image(id, sprite, rect)
    return { id = id, kind = "image", rect = rect, sprite = sprite }
end

-- `up`, `over` and `hit` the first picture, `down` the second; never disabled.
local function button(id, rect, on_click, picture, pressed)
    return {
        id = id, kind = "button", rect = rect,
        sprites = { up = picture, over = picture, down = pressed, disable = "nill", hit = picture },
        on_click = on_click, on_click_snd = "click",
    }
end

function AchievScreenFadeInHandler()
    host.fire_event(numbered(PAGE_OPEN_EVENT, current_dialog), "")
    checkButtons()
    host.refresh_screen()
end

function AchievScreenFadeOutHandler()
end

function checkButtons()
    local left, right
    if current_dialog <= 1 then
        left, right = false, true
    elseif current_dialog >= NUM_OF_ACHIEVMENT_DIALOGS then
        left, right = true, false
    else
        left, right = true, true
    end
    host.control_set_visible("buttom_achieve_next_arrow_left", left)
    host.control_set_visible("buttom_achieve_next_arrow_right", right)
end

-- The icon of achievement n in row k of its page; the padlock is its disabled picture.
function CreateAchievmentButton(n, k)
    local icon = up_sprites[n]
    return {
        id = numbered("achivment_button", n), kind = "button",
        rect = { 0, 16 + ROW_STEP * (k - 1), 72, 73 },
        sprites = { up = icon, over = icon, down = icon, disable = "Zamok_spr", hit = icon },
    }
end

function CreateAchievmentLabel(n, k)
    return {
        id = numbered("achievment_label", n), kind = "label",
        rect = { 85, 16 + ROW_STEP * (k - 1), 355, 73 },
        font = "fontStandart", alignment = "left", text = numbered("Achievment", n),
    }
end

-- Page p holds the places (p - 1) * 4 + 1 to p * 4; the achievement at place i is order_of_achievments[i].
function CreateAchievmentDialog(p)
    local children = {}
    local first = (p - 1) * NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG
    local last = math.min(first + NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG, NUM_OF_ACHIEVMENTS)
    for i = first + 1, last do
        local n = order_of_achievments[i]
        local k = i - first
        children[#children + 1] = CreateAchievmentButton(n, k)
        children[#children + 1] = CreateAchievmentLabel(n, k)
    end
    return {
        id = numbered("achievment_dialog", p), kind = "hint_ex", rect = { 100, 0, 440, 480 },
        on_show_event = { numbered(PAGE_OPEN_EVENT, p) },
        on_hide_event = { numbered(PAGE_CLOSE_EVENT, p) },
        controls = children,
    }
end

-- The dots stand 32 apart, centred on the stage.
function CreateScrollPoint(p)
    local x = 320 - 32 * (NUM_OF_ACHIEVMENT_DIALOGS - 1) // 2 + 32 * (p - 1)
    return image(numbered("scroll_point", p), "Scroll_point_2_spr", { x, 420, 22, 22 })
end

-- The level choice's scenery: backdrops span the widest margins, the props stand on the stage.
local SCENERY = {
    { "bg_choose_OvercastSky", "OvercastSky_spr", { -160, 0, 960, 480 } },
    { "bg_choose_Back3", "Back3_spr", { -160, 190, 960, 210 } },
    { "bg_choose_Ground", "Ground_spr", { -160, 380, 960, 100 } },
    { "bg_choose_tree_4", "tree_4_spr", { -30, 150, 190, 260 } },
    { "bg_choose_tree_6", "tree_6_spr", { 480, 170, 180, 240 } },
    { "bg_choose_Cloud6", "Cloud6_spr", { 40, 20, 180, 80 } },
    { "bg_choose_Cloud5", "Cloud5_spr", { 420, 10, 200, 90 } },
    { "bg_choose_Cloud2", "Cloud2_spr", { 200, 70, 150, 60 } },
    { "bg_choose_Cloud1", "Cloud1_spr", { 330, 40, 130, 50 } },
}

function CreateControls()
    local controls = {}
    local function add(control)
        controls[#controls + 1] = control
    end
    for _, s in ipairs(SCENERY) do
        add(image(s[1], s[2], s[3]))
    end
    add(button("button_achieve_main_menu", { 6 - deviceVOffset, 26, 90, 71 }, "close_button_pressed",
        "button_close_spr", "button_close_pressed_spr"))
    add(button("buttom_achieve_next_arrow_left", { 20 - deviceVOffset, 243, 60, 60 },
        "next_arrow_left_button_pressed",
        "button_next_arrow_left_spr", "button_next_arrow_left_pressed_spr"))
    add(button("buttom_achieve_next_arrow_right", { 560 + deviceVOffset, 243, 60, 60 },
        "next_arrow_right_button_pressed",
        "button_next_arrow_right_spr", "button_next_arrow_right_pressed_spr"))
    for p = 1, NUM_OF_ACHIEVMENT_DIALOGS do
        add(CreateAchievmentDialog(p))
    end
    for p = 1, NUM_OF_ACHIEVMENT_DIALOGS do
        add(CreateScrollPoint(p))
    end
    add(image("scroll_point_active", "Scroll_point_1_spr", { 288, 395, 22, 22 }))
    return controls
end

g_menu_achieve_screen = {
    on_fade_out = "AchievScreenFadeOutHandler",
    on_fade_in = "AchievScreenFadeInHandler",
    controls = CreateControls(),
}

-- Page switch: close the page now, open the next one 250 ms later; presses in between are dropped.
local function switch_page(step)
    local n = current_dialog + step
    if not next_dialog_opened or n < 1 or n > NUM_OF_ACHIEVMENT_DIALOGS then
        return
    end
    local hide_event = numbered(PAGE_CLOSE_EVENT, current_dialog)
    local show_event = numbered(PAGE_OPEN_EVENT, n)
    current_dialog = n
    host.fire_event(hide_event, "")
    host.schedule(PAGE_SWITCH_DELAY_MS, "display_next_dialog", show_event)
    next_dialog_opened = false
end

function next_arrow_left_button_pressed(_control_id, _is_down)
    switch_page(-1)
end

function next_arrow_right_button_pressed(_control_id, _is_down)
    switch_page(1)
end

-- The new page's padlocks come in line with the refresh.
function display_next_dialog(show_event)
    host.fire_event(show_event, "")
    checkButtons()
    host.refresh_screen()
    next_dialog_opened = true
end

local function to_main_menu()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end

-- The close button and the back key wait for a page switch to end; the menu key does not.
local function leave_unless_switching()
    if next_dialog_opened then
        to_main_menu()
    end
end

function close_button_pressed(_control_id, _is_down)
    leave_unless_switching()
end

hard_back_button_pressed = leave_unless_switching

hard_menu_button_pressed = to_main_menu
