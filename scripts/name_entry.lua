-- The name entry shared by the profile screen and the first-profile screen: the on-screen keyboard
-- of 36 keys, the name field with its delete-symbol button, the OK button, and the handlers that
-- hand keystrokes to the host's name buffer. Module "scripts.name_entry": it runs once; each screen
-- script sets the globals from it every time it runs.
local B = require "scripts.builders"

local name_entry = {}

local KEY_ROWS = { "1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM" }
local KEY_STEP_X = 64
local KEY_STEP_Y = 68
local KEY_SIZE = 60

-- The prefix of a key's id: 16 characters, the key number follows from the 17th on.
local KEY_PREFIX = "button_keyboard_"

-- The size of a profile slot's name button, which the name field shares.
name_entry.NAME_WIDTH = 300
name_entry.NAME_HEIGHT = 64

-- The 36 one-character texts of the keys, in key order (a new list at every call).
function name_entry.keyboard()
    local keys = {}
    for _, row in ipairs(KEY_ROWS) do
        for i = 1, #row do
            keys[#keys + 1] = string.sub(row, i, i)
        end
    end
    return keys
end

-- A button with `picture` and its pressed picture that clicks.
function name_entry.button(id, rect, picture, on_click)
    return B.button(id, rect, B.pressed_sprites(picture), on_click, "click")
end

-- The key buttons, one for each entry of the list `keys`, on one grid of columns 64 px apart and rows
-- 68 px apart, the widest row centred on the stage and the shorter ones indented by whole columns; the
-- top row at `top`. Key n is captioned with entry n, which it types.
function name_entry.keys(keys, top)
    local controls = {}
    local n = 0
    local columns = 0
    for _, row in ipairs(KEY_ROWS) do
        columns = math.max(columns, #row)
    end
    local grid_left = (640 - KEY_STEP_X * columns) // 2 + (KEY_STEP_X - KEY_SIZE) // 2
    for r, row in ipairs(KEY_ROWS) do
        local left = grid_left + KEY_STEP_X * ((columns - #row) // 2)
        for column = 1, #row do
            n = n + 1
            controls[n] = B.with(name_entry.button(string.format("%s%d", KEY_PREFIX, n),
                { left + KEY_STEP_X * (column - 1), top + KEY_STEP_Y * (r - 1), KEY_SIZE, KEY_SIZE },
                "button_keyboard_spr", "keyboard_button_pressed"),
                { font = "fontStandart", text = keys[n], alignment = "center" })
        end
    end
    return controls
end

-- The name field at (x, y): the panel, the name typed so far over its left part, the delete-symbol
-- button at its right end.
function name_entry.name_field(x, y)
    local w, h = name_entry.NAME_WIDTH, name_entry.NAME_HEIGHT
    return B.container("hint_ex", "hint_ex_name_profile", { x, y, w, h }, "dialog__name_profile_open",
        "dialog__name_profile_close", {
            B.image("image_name_profile", { 0, 0, w, h }, "button_panel_profile_spr"),
            B.label("label__name_profile", { 0, 0, w - h, h }, "", "center"),
            B.button("button_del_symbol", { w - h + 8, 8, h - 16, h - 16 }, B.sprites("Button_del_symbol_spr"),
                "keyboard_del_symbol_button_pressed", "click"),
        })
end

-- The OK button, under the keyboard at the right.
function name_entry.ok_button()
    return name_entry.button("button_ok", { 540, 396, 90, 71 }, "button_yes_profile_spr", "keyboard_button_ok_pressed")
end

-- The key number follows the 16-character prefix; the key types that entry of `keyboard`.
function name_entry.keyboard_button_pressed(control_id, _is_down)
    local letter = keyboard[math.tointeger(tonumber(string.sub(control_id, #KEY_PREFIX + 1)))]
    if letter then
        host.letter_typed(letter)
    end
end

function name_entry.keyboard_del_symbol_button_pressed(_control_id, _is_down)
    host.letter_deleted()
end

return name_entry
