-- Profile screen: the profiles in slots, opened by the host at entry and at every refresh to match
-- the profiles it keeps. A tap on a slot's name makes that profile active, its delete button asks
-- first, and the add button opens the keyboard with the name field for a new profile. The screen
-- is in one of three states, named after what is open: the profile list, the keyboard dialog or the
-- delete dialog. The back button and both keys return to the main menu.
require "scripts.globals"
local name_entry = require "scripts.name_entry"
local B = require "scripts.builders"

keyboard = name_entry.keyboard()

-- The slot chosen for deletion, read by the confirmation.
profileToDelete = -1

-- The slots the list holds; the host keeps at most as many profiles.
local PROFILE_SLOTS = 5
local SLOT_STEP = 72
local DEL_SIZE = 64

-- Prefixes of the ids that carry a slot number: 20 and 19 characters.
local NAME_PREFIX = "button_name_profile_"
local DEL_PREFIX = "button_del_profile_"

function ProfileScreenFadeInHandler()
    host.refresh_screen()
end

function ProfileScreenFadeOutHandler()
end

-- A container opened by its id .. "_open" and closed by its id .. "_close".
local function container(kind, id, rect, controls)
    return B.container(kind, id, rect, id .. "_open", id .. "_close", controls)
end

-- Slot n: the profile's name (the host writes it; the active one is disabled, drawn pressed) and
-- its delete button (disabled while it is the only profile).
local function profile_slot(n)
    local w, h = name_entry.NAME_WIDTH, name_entry.NAME_HEIGHT
    local name = B.with(B.button(string.format("%s%d", NAME_PREFIX, n), { 0, 0, w, h },
        B.sprites("button_panel_profile_spr", "button_panel_profile_pressed_spr", "button_panel_profile_pressed_spr"),
        "name_profile_button_pressed", "click"), { font = "fontStandart", text = "", alignment = "center" })
    local delete = B.button(string.format("%s%d", DEL_PREFIX, n), { w + 8, 0, DEL_SIZE, h },
        B.sprites("button_del_profile_spr", "button_del_profile_pressed_spr", "Button_del_disable_spr"),
        "delete_profile_button_pressed", "click")
    local width = w + 8 + DEL_SIZE
    return container("hint_ex", string.format("hint_ex_profile_%d", n),
        { (640 - width) // 2, 30 + SLOT_STEP * (n - 1), width, h }, { name, delete })
end

-- The list holds the back button, the slots and the add button, so that none of them shows or
-- takes taps under the keyboard or the delete question.
local function profile_list()
    local children = {
        name_entry.button("button_open_main_menu", { 6 - deviceVOffset, 26, 90, 71 }, "button_choose_lelvel_spr",
            "main_menu_profile_button_pressed"),
    }
    for n = 1, PROFILE_SLOTS do
        children[#children + 1] = profile_slot(n)
    end
    children[#children + 1] = name_entry.button("button_add_profile", { 275, 396, 90, 71 }, "button_add_profile_spr",
        "add_profile_button_pressed")
    return container("dialog", "dialog_profile", { 0, 0, 640, 480 }, children)
end

-- The keys, OK and back; the name field lies inside, so it closes with the keyboard.
local function keyboard_dialog()
    local children = name_entry.keys(keyboard, 116)
    children[#children + 1] = name_entry.ok_button()
    children[#children + 1] = name_entry.button("button_back", { 10, 396, 90, 71 }, "button_choose_lelvel_spr",
        "keyboard_button_back_pressed")
    children[#children + 1] = name_entry.name_field(170, 26)
    return container("dialog", "dialog_keyboard_profile", { 0, 0, 640, 480 }, children)
end

local function delete_dialog()
    return container("dialog", "dialog_delete_profile", { 120, 100, 400, 260 }, {
        B.label("label_delete_profile", { 20, 20, 360, 130 }, "", "center"),
        name_entry.button("button_delete_profile", { 40, 170, 90, 71 }, "button_yes_profile_spr",
            "delete_profile_yes_button_pressed"),
        name_entry.button("button_not_delete_profile", { 270, 170, 90, 71 }, "button_del_profile_spr",
            "delete_profile_no_button_pressed"),
    })
end

function CreateControls()
    local controls = B.night_scenery()
    controls[#controls + 1] = profile_list()
    controls[#controls + 1] = keyboard_dialog()
    controls[#controls + 1] = delete_dialog()
    return controls
end

g_menu_profile_screen = {
    on_fade_out = "ProfileScreenFadeOutHandler",
    on_fade_in = "ProfileScreenFadeInHandler",
    controls = CreateControls(),
}

-- The whole number after `prefix` in a tapped button's id.
local function number_after(prefix, control_id)
    return math.tointeger(tonumber(string.sub(control_id, #prefix + 1)))
end

-- Leaves one dialog for another: the refresh first, so the list shows the host's new state.
local function show_list_after(closing)
    host.refresh_screen()
    host.fire_event(closing, "")
    host.fire_event("dialog_profile_open", "")
end

function name_profile_button_pressed(control_id, _is_down)
    local n = number_after(NAME_PREFIX, control_id)
    if n then
        host.profile_set_active(n)
        host.refresh_screen()
    end
end

function delete_profile_button_pressed(control_id, _is_down)
    local n = number_after(DEL_PREFIX, control_id)
    if n then
        profileToDelete = n
        host.fill_delete_dialog_label_with_text(n)
        host.fire_event("dialog_profile_close", "")
        host.fire_event("dialog_delete_profile_open", "")
    end
end

function delete_profile_yes_button_pressed(_control_id, _is_down)
    host.delete_profile(profileToDelete)
    show_list_after("dialog_delete_profile_close")
end

function delete_profile_no_button_pressed(_control_id, _is_down)
    show_list_after("dialog_delete_profile_close")
end

function add_profile_button_pressed(_control_id, _is_down)
    host.fire_event("dialog_profile_close", "")
    host.fire_event("dialog_keyboard_profile_open", "")
    host.fire_event("dialog__name_profile_open", "")
    host.clear_input_field()
end

keyboard_button_pressed = name_entry.keyboard_button_pressed
keyboard_del_symbol_button_pressed = name_entry.keyboard_del_symbol_button_pressed

function keyboard_button_back_pressed(_control_id, _is_down)
    host.clear_input_field()
    show_list_after("dialog_keyboard_profile_close")
end

function keyboard_button_ok_pressed(_control_id, _is_down)
    host.create_new_profile()
    host.refresh_screen()
    host.clear_input_field()
    host.fire_event("dialog_keyboard_profile_close", "")
    host.fire_event("dialog_profile_open", "")
end

local to_main_menu = fade_to_main_menu

main_menu_profile_button_pressed = to_main_menu
hard_menu_button_pressed = to_main_menu

-- The back key answers the open dialog as its back button would, else leaves.
function hard_back_button_pressed()
    if host.control_get_visible("dialog_delete_profile") == true then
        delete_profile_no_button_pressed("button_not_delete_profile", true)
    elseif host.control_get_visible("dialog_keyboard_profile") == true then
        keyboard_button_back_pressed("button_back", true)
    else
        to_main_menu()
    end
end
