-- Achievements screen: the twelve achievements on three pages of four, each an icon with its text;
-- an achievement not yet won shows the padlock (the host disables its icon at every refresh). The
-- arrows turn the pages as the level choice does, the close button and the back key return to the
-- main menu. Every visit starts on page 1.
require "scripts.globals"
local B = require "scripts.builders"
local page_switch = require "scripts.page_switch"

-- Start afresh at every visit.
current_dialog = 1
next_dialog_opened = true

up_sprites = {
    "Siyanie_slavi_spr", "Dobraya_dusha_spr", "Spasitel_spr", "Svatoy_spr",
    "Zelezn_nervi_spr", "Grifoubiyca_spr", "Poyas_veterana_spr", "Tertiy_kalach_spr",
    "Serebr_luk_spr", "Zolot_luk_spr", "Strela_zizni_spr", "Ideal_vistrel_spr",
}

local PAGES = {
    count = NUM_OF_ACHIEVMENT_DIALOGS, open = "achievment_dialog_open", close = "achievment_dialog_close",
    left = "buttom_achieve_next_arrow_left", right = "buttom_achieve_next_arrow_right",
}
local ROW_STEP = 102

local function numbered(prefix, n)
    return string.format("%s%d", prefix, n)
end

local function row_rect(x, k, width)
    return { x, 16 + ROW_STEP * (k - 1), width, 73 }
end

function AchievScreenFadeInHandler()
    host.fire_event(page_switch.event(PAGES.open, current_dialog), "")
    checkButtons()
    host.refresh_screen()
end

function AchievScreenFadeOutHandler()
end

function checkButtons()
    page_switch.show_arrows(PAGES)
end

-- The icon of achievement n in row k of its page; the padlock is its disabled picture. No tap acts.
function CreateAchievmentButton(n, k)
    local icon = up_sprites[n]
    return B.button(numbered("achivment_button", n), row_rect(0, k, 72), B.sprites(icon, icon, "Zamok_spr"))
end

function CreateAchievmentLabel(n, k)
    return B.label(numbered("achievment_label", n), row_rect(85, k, 355), numbered("Achievment", n), "left")
end

-- Page p holds the places (p - 1) * 4 + 1 to p * 4; the achievement at place i is order_of_achievments[i].
function CreateAchievmentDialog(p)
    local children = {}
    local first = (p - 1) * NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG
    local last = math.min(first + NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG, NUM_OF_ACHIEVMENTS)
    for i = first + 1, last do
        local n = order_of_achievments[i]
        children[#children + 1] = CreateAchievmentButton(n, i - first)
        children[#children + 1] = CreateAchievmentLabel(n, i - first)
    end
    return B.container("hint_ex", numbered("achievment_dialog", p), { 100, 0, 440, 480 },
        page_switch.event(PAGES.open, p), page_switch.event(PAGES.close, p), children)
end

-- The dots stand 32 apart, centred on the stage.
function CreateScrollPoint(p)
    local x = 320 - 32 * (NUM_OF_ACHIEVMENT_DIALOGS - 1) // 2 + 32 * (p - 1)
    return B.image(numbered("scroll_point", p), { x, 420, 22, 22 }, "Scroll_point_2_spr")
end

function CreateControls()
    local controls = B.choose_level_scenery()
    local function add(control)
        controls[#controls + 1] = control
    end
    add(B.button("button_achieve_main_menu", { 6 - deviceVOffset, 26, 90, 71 }, B.pressed_sprites("button_close_spr"),
        "close_button_pressed", "click"))
    add(B.button(PAGES.left, { 20 - deviceVOffset, 243, 60, 60 }, B.pressed_sprites("button_next_arrow_left_spr"),
        "next_arrow_left_button_pressed", "click"))
    add(B.button(PAGES.right, { 560 + deviceVOffset, 243, 60, 60 }, B.pressed_sprites("button_next_arrow_right_spr"),
        "next_arrow_right_button_pressed", "click"))
    for p = 1, NUM_OF_ACHIEVMENT_DIALOGS do
        add(CreateAchievmentDialog(p))
    end
    for p = 1, NUM_OF_ACHIEVMENT_DIALOGS do
        add(CreateScrollPoint(p))
    end
    add(B.image("scroll_point_active", { 288, 395, 22, 22 }, "Scroll_point_1_spr"))
    return controls
end

g_menu_achieve_screen = {
    on_fade_out = "AchievScreenFadeOutHandler",
    on_fade_in = "AchievScreenFadeInHandler",
    controls = CreateControls(),
}

-- The new page's padlocks come in line with the refresh.
next_arrow_left_button_pressed, next_arrow_right_button_pressed, display_next_dialog =
    page_switch.handlers(PAGES, function()
        host.refresh_screen()
    end)

local to_main_menu = fade_to_main_menu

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
