-- The location screen: the HUD, pause dialog, level-status dialog and hint panels around a running
-- level. Every level file requires this module first and lists `g_common_location_interface` as its
-- one control, so the tree below is built once per run, with the margins of that moment.
require "scripts.globals"
local B = require "scripts.builders"

local LEVEL_CHOICE_PATH = "scripts/screen_menu_choose_level"
local LEVEL_CHOICE_TABLE = "g_menu_choose_level_screen"
local LOCKSCREEN_PATH = "scripts/screen_lockscreen"
local LOCKSCREEN_TABLE = "g_lockscreen_screen"

-- The controls that show while the level runs and hide while a dialog covers it. The clock icon
-- `image_time_level` is deliberately not among them.
local GAME_CONTROLS = {
  "button_pause",
  "image_icons_scorre",
  "label_icons_scorre",
  "image_icons_arrow",
  "label_icons_arrow",
  "label_time_level",
  "button_restart",
}

local RESULT_STARS = { "three_start_1", "three_start_2", "three_start_3" }

local NEXT_LEVEL_BUTTON = "button_dialog_level_status_next_level"
local ADD_ARROWS_BUTTON = "button_dialog_level_status_add_arrows"

------------------------------------------------------------------------------------------------
-- Fade handlers: nothing to do on either side.

function LocationScreenFadeInHandler()
end

function LocationScreenFadeOutHandler()
end

------------------------------------------------------------------------------------------------
-- Control tree.

-- Room the device shows left of the stage and above it.
local V = deviceVOffset
local H = deviceHOffset

local CORNER_BUTTON_SIZE = 90 -- pause, restart and close buttons in the corners
local ROW_BUTTON_SIZE = 100   -- the rows of three buttons in the middle of the dialogs
local GREY_BACKDROP_RECT = { -160, 0, 960, 480 }
local STAGE_RECT = { V, 0, 640, 480 }

-- A clicking button whose down picture is its up picture's pressed form.
local function picture_button(id, rect, picture, on_click)
  return B.button(id, rect, B.pressed_sprites(picture), on_click, "click")
end

-- A container opened by `events` .. "_open" and closed by `events` .. "_close".
local function container(kind, id, events, rect, controls)
  return B.container(kind, id, rect, events .. "_open", events .. "_close", controls)
end

-- A HUD icon at stage x `x` with its value label to the right.
local function hud_pair(controls, icon_id, label_id, x, picture, label_width)
  controls[#controls + 1] = B.image(icon_id, { x + V, 12, 32, 32 }, picture)
  controls[#controls + 1] = B.label(label_id, { x + V + 40, 14, label_width, 32 }, nil, "left", "up")
end

-- The buttons of a row of three across the middle of the stage, by place 1 to 3.
local function row_rect(place, y)
  return { 150 + (place - 1) * 120, y, ROW_BUTTON_SIZE, ROW_BUTTON_SIZE }
end

local function CreatePauseControls()
  local sound_off = picture_button("button_sound_off", row_rect(1, 190),
    "button_small_song_off_spr", "button_dialog_pause_sound_pressed")
  sound_off.on_click_snd = nil
  return {
    B.with(B.image("image_Gray_backgrounds_pause_spr", GREY_BACKDROP_RECT, "Gray_backgrounds_spr"),
      { id_in_cpp = 956 }),
    picture_button("button_dialog_pause_close", { 6 - V, 6, CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE },
      "button_close_spr", "button_dialog_pause_close_pressed"),
    sound_off,
    picture_button("button_sound_on", row_rect(1, 190),
      "button_small_song_on_spr", "button_dialog_pause_sound_pressed"),
    picture_button("button_dialog_pause_replay", row_rect(2, 190),
      "button_small_back_yellow_spr", "button_dialog_pause_replay_pressed"),
    picture_button("button_dialog_pause_menu", row_rect(3, 190),
      "button_small_menu_yellow_spr", "button_dialog_pause_menu_pressed"),
  }
end

-- The children of the level-status dialog: headline, three value rows, the result stars and the
-- bottom row of buttons, with the extra-arrows button at the next-level button's place.
function CreateDialogStatusControls()
  local controls = {
    B.image("image_Gray_backgrounds_level_starus_spr", GREY_BACKDROP_RECT, "Gray_backgrounds_spr"),
    B.label("label_dialog_level_status_infor", { 120, 40, 400, 50 }),
    B.label("label_dialog_level_status_add_arrows", { 120, 285, 400, 40 }, nil, "center"),
  }
  local rows = {
    { "arrows_left", "lev_comp_arrow_spr" },
    { "global_scores", "lev_comp_stars_spr" },
    { "local_scores", "lev_comp_big_star_spr" },
  }
  for i, row in ipairs(rows) do
    local y = 60 + i * 50
    controls[#controls + 1] = B.image("image_dialog_level_status_" .. row[1], { 200, y, 40, 40 }, row[2])
    controls[#controls + 1] = B.label("label_dialog_level_status_" .. row[1], { 250, y + 4, 200, 40 }, nil, "left")
  end
  for i, id in ipairs(RESULT_STARS) do
    controls[#controls + 1] = B.image(id, { 220, 270, 200, 70 }, "Three_stars_" .. i .. "_spr")
  end
  controls[#controls + 1] = picture_button("button_dialog_level_status_menu", row_rect(1, 360),
    "button_menu_yellow_spr", "button_dialog_level_status_menu_pressed")
  controls[#controls + 1] = B.button("button_dialog_level_status_replay", row_rect(2, 360),
    B.sprites("button_back_yellow_spr"), "button_dialog_level_status_replay_pressed", "click")
  controls[#controls + 1] = B.button(NEXT_LEVEL_BUTTON, row_rect(3, 360),
    B.sprites("button_play_on_spr", "button_play_on_pressed_spr", "button_play_off_spr"),
    "button_dialog_level_status_next_level_pressed", "click")
  controls[#controls + 1] = picture_button(ADD_ARROWS_BUTTON, row_rect(3, 360),
    "button_rewarded_video_arrows_spr", "button_dialog_level_status_add_arrows_pressed")
  return controls
end

local function CreateLocationControls()
  local controls = {
    { id = "post1", kind = "post_render" },
    picture_button("button_pause", { 6, 6, CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE },
      "button_pause_spr", "pause_button_pressed"),
    picture_button("button_restart", { 544 + 2 * V, 6, CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE },
      "button_back_blue_spr", "restart_button_pressed"),
  }
  hud_pair(controls, "image_icons_scorre", "label_icons_scorre", 105, "icons_scorre_spr", 110)
  hud_pair(controls, "image_icons_arrow", "label_icons_arrow", 265, "icons_arrow_spr", 70)
  hud_pair(controls, "image_time_level", "label_time_level", 385, "icons_time_spr", 110)

  controls[#controls + 1] = container("dialog", "dialog_pause", "dialog_pause", STAGE_RECT,
    CreatePauseControls())
  controls[#controls + 1] = container("dialog", "dialog_level_status", "dialog_level_status",
    STAGE_RECT, CreateDialogStatusControls())
  controls[#controls + 1] = container("hint_ex", "dialod_comics_frame", "dialog_comics_frame",
    { 0, 0, 320, 160 }, {
      B.image("image_comics_frame", { 0, 0, 320, 160 }, "Comics_panel_spr"),
      B.label("label_comics_frame", { 20, 20, 280, 110 }, nil, "center", "middle", "fontComics"),
    })
  controls[#controls + 1] = container("hint_ex", "dialod_achieve_panel", "dialod_achieve_panel",
    { V, 0, 400, 100 }, {
      B.image("image_achieve_panel", { 0, 0, 400, 100 }, "Panel_tutorial_spr"),
      B.image("image_achieve_frame", { 10, 10, 80, 80 }, "Grifoubiyca_spr"),
      B.label("label_achieve_frame", { 100, 14, 290, 76 }, nil, "left", "up"),
    })
  controls[#controls + 1] = container("hint_ex", "dialod_commente_panel", "dialod_commente_panel",
    STAGE_RECT, {
      B.image("image_Gray_backgrounds_commente", GREY_BACKDROP_RECT, "Gray_backgrounds_spr"),
      picture_button("button_commente_close", { 544 + V, 6, CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE },
        "button_close_spr", "button_dialog_commente_close_pressed"),
      picture_button("btn_rate_me", { 270, 340, ROW_BUTTON_SIZE, ROW_BUTTON_SIZE },
        "button_yes_profile_spr", "btn_rate_me_pressed"),
      B.label("label_commente", { 70, 170, 500, 120 }, "RateIt", "centre"),
    })
  return controls
end

-- The root: an invisible touch area over the whole device whose touches go to the host.
g_common_location_interface = B.with(B.button("hidden screen button", { 0 - V, 0 - H, 640 + 2 * V, 480 + 2 * H }),
  { id_in_cpp = 10, controls = CreateLocationControls() })

------------------------------------------------------------------------------------------------
-- Screen functions.

local function fire(event)
  host.fire_event(event, "")
end

local function set_all_visible(ids, show)
  for _, id in ipairs(ids) do
    host.control_set_visible(id, show)
  end
end

local function hide_add_arrows_button()
  host.control_set_visible(ADD_ARROWS_BUTTON, false)
end

function toggle_comics_dialog(show)
  fire(show and "dialog_comics_frame_open" or "dialog_comics_frame_close")
end

function toggle_achievements_dialog(show)
  fire(show and "dialod_achieve_panel_open" or "dialod_achieve_panel_close")
end

function toggle_game_controls(show)
  toggle_comics_dialog(false)
  set_all_visible(GAME_CONTROLS, show and true or false)
  hide_add_arrows_button()
  host.button_set_state(ADD_ARROWS_BUTTON, g_button_state.Invisible)
end

local function level_choice()
  host.fade(LEVEL_CHOICE_PATH, LEVEL_CHOICE_TABLE)
end

local function restart()
  host.restart_level()
end

local function pause()
  fire("dialog_pause_open")
  toggle_game_controls(false)
  host.set_paused(true)
  host.refresh_screen()
end

function pause_in_tray()
  if host.control_get_visible("dialog_level_status") ~= true then
    pause()
  end
end

function pause_button_pressed(control_id, is_down)
  pause()
end

function button_dialog_pause_close_pressed(control_id, is_down)
  fire("dialog_pause_close")
  toggle_game_controls(true)
  host.set_paused(false)
end

function button_dialog_pause_sound_pressed(control_id, is_down)
  host.set_sound_on(control_id)
  host.refresh_screen()
end

restart_button_pressed = restart
button_dialog_pause_replay_pressed = restart
button_dialog_pause_menu_pressed = level_choice

------------------------------------------------------------------------------------------------
-- Level end.

function show_win_dialog()
  -- The host sets the count before the first won level; a missing one counts as 0, so that the
  -- dialog still opens.
  ADS_COMPLETED_LEVELS = (ADS_COMPLETED_LEVELS or 0) + 1
  toggle_game_controls(false)
  fire("dialog_level_status_open")
end

function show_lost_dialog()
  toggle_game_controls(false)
  fire("dialog_level_status_open")
  set_all_visible(RESULT_STARS, false)
  if REASON_OF_LOSE == 1 and ARROWS_CAN_BE_SHOWN == 1 then
    host.button_set_state(NEXT_LEVEL_BUTTON, g_button_state.Invisible)
    host.button_set_state(ADD_ARROWS_BUTTON, g_button_state.Up)
  else
    host.button_set_state(NEXT_LEVEL_BUTTON, g_button_state.Disable)
    host.button_set_state(ADD_ARROWS_BUTTON, g_button_state.Invisible)
  end
  host.set_paused(true)
end

-- After the extra arrows were granted: back to the running form. The level stays paused until
-- the host lets it run.
function return_to_game()
  toggle_comics_dialog(false)
  set_all_visible(GAME_CONTROLS, true)
  set_all_visible(RESULT_STARS, true)
  hide_add_arrows_button()
  fire("dialog_level_status_close")
  host.button_set_state(ADD_ARROWS_BUTTON, g_button_state.Invisible)
  host.button_set_state(NEXT_LEVEL_BUTTON, g_button_state.Up)
end

function button_dialog_level_status_add_arrows_pressed(control_id, is_down)
  if host.is_sdk_window_opened() == false then
    host.add_additional_arrows(current_level)
  end
end

button_dialog_level_status_menu_pressed = level_choice
button_dialog_level_status_replay_pressed = restart

-- Whether the interstitial rule of the host's ad type takes the ad break before position q; a
-- break taken resets the counter of that rule. The conditions are tested in order, so the counts
-- are only read once the rule needs them.
local function interstitials_left()
  return current_interstitial_showed_count < INTERSTITIAL_SHOWED_COUNT
end

local function take_ad_break(q)
  if ADS_TYPE == 1 then
    if ads_needed and q - 1 > 1 and ADS_CAN_BE_SHOWN == 1 and interstitials_left() then
      ADS_CAN_BE_SHOWN = 0
      return true
    end
  elseif ADS_TYPE == 2 then
    if ads_needed and ADS_COMPLETED_LEVELS >= NO_ADS_LEVELS and interstitials_left() then
      ADS_COMPLETED_LEVELS = 0
      return true
    end
  end
  return false
end

-- The next-level step: from the last position back to position 1 and the level choice, from a
-- bonus position to the level choice, otherwise on to the next position that is not a bonus one.
function button_dialog_level_status_next_level_pressed(control_id, is_down)
  local p = current_level
  if p == NUM_OF_LEVELS then
    current_level = 1
    level_choice()
  elseif is_bonus_position(p) then
    level_choice()
  else
    current_level = p + 1
    if is_bonus_position(current_level) then
      current_level = p + 2
    end
    local _, path, tbl = level_file_for_position(current_level)
    levelPathAfterLock = path
    levelTableAfterLock = tbl
    if take_ad_break(current_level) then
      host.fade(LOCKSCREEN_PATH, LOCKSCREEN_TABLE)
    else
      host.fade(path, tbl)
    end
  end
end

------------------------------------------------------------------------------------------------
-- Rate-it panel and smart banner.

-- Goes on to the next position whatever it is, bonus positions included, and without an ad break.
function button_dialog_commente_close_pressed(control_id, is_down)
  local p = current_level
  if p == 35 then
    host.set_rateit_not_needed()
  end
  if p == NUM_OF_LEVELS then
    current_level = 1
    level_choice()
  else
    current_level = p + 1
    local _, path, tbl = level_file_for_position(current_level)
    host.fade(path, tbl)
  end
end

function btn_rate_me_pressed(control_id, is_down)
  host.open_browser("url_rateme")
  host.set_rateit_not_needed()
  fire("dialod_commente_panel_close")
  fire("dialog_level_status_open")
end

function button_iAdSmartBanner_close_pressed(control_id, is_down)
  toggle_game_controls(false)
  fire("dialog_level_status_open")
end
