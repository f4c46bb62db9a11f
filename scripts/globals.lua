-- Shared globals: the play position, button states, layout constants and the play order.
-- Runs once per run, at the first require of "scripts.globals".

current_level = -1

g_button_state = {
    Up = 0,
    Over = 1,
    Down = 2,
    Disable = 3,
    Invisible = 4,
}

NUM_OF_ROWS = 3
NUM_OF_COLUMNS = 6
NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG = NUM_OF_ROWS * NUM_OF_COLUMNS
NUM_OF_DIALOGS = math.ceil(NUM_OF_LEVELS / NUM_OF_LEVEL_BUTTONS_ON_ONE_DIALOG)

NUM_OF_RECORDS = 4

NUM_OF_ACHIEVMENTS = 12
NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG = 4
NUM_OF_ACHIEVMENT_DIALOGS = math.ceil(NUM_OF_ACHIEVMENTS / NUM_OF_ACHIEVMENTS_ON_ONE_DIALOG)

order_of_achievments = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 }

DIFF_MULTIPLAYER_EASY = 0.5
DIFF_MULTIPLAYER_NORMAL = 1.0
DIFF_MULTIPLAYER_HARD = 2.0

-- Level file number by play position, in blocks of six; the sixth of each block is a bonus position
-- (`is_bonus_position`).
-- The 95th entry names no level file: only NUM_OF_LEVELS positions are played.
order_of_levels = {
    0, 37, 38, 39, 7, 5,
    28, 6, 33, 19, 45, 11,
    46, 8, 9, 26, 18, 17,
    43, 42, 31, 40, 1, 23,
    25, 4, 30, 3, 15, 29,
    14, 2, 10, 13, 22, 35,
    12, 32, 34, 21, 16, 41,
    24, 27, 20, 44, 36, 47,
    49, 50, 51, 48, 54, 53,
    55, 56, 57, 58, 60, 59,
    61, 62, 63, 64, 66, 65,
    67, 68, 69, 70, 72, 71,
    73, 74, 75, 76, 78, 77,
    79, 80, 81, 82, 84, 83,
    85, 86, 87, 88, 90, 89,
    91, 92, 93, 52, 94,
}

-- Play position -> level file number, its script path and its table name:
-- 5 -> 7, "levels/Level07", "Level07".
function level_file_for_position(position)
    local number = order_of_levels[position]
    local digits = string.format("%02d", number)
    return number, "levels/Level" .. digits, "Level" .. digits
end

-- Whether play position `position` is a bonus one: the sixth of each block of six.
function is_bonus_position(position)
    return position % 6 == 0
end

-- Back to the main menu: where most menu screens' close button and keys lead.
function fade_to_main_menu()
    host.fade("scripts/screen_main", "g_main_menu_screen")
end
