-- The back and menu keys during a level. The host runs this script on entering a level, after the
-- screen before has been left, so these handlers replace that screen's.

-- Both keys act alike: close the pause dialog, leave an ended level for the level choice, or pause.
local function level_key_pressed()
  if host.control_get_visible("dialog_pause") == true then
    button_dialog_pause_close_pressed("button_dialog_pause_close", true)
  elseif host.control_get_visible("dialog_level_status") == true then
    button_dialog_level_status_menu_pressed("button_dialog_level_status_menu", true)
  else
    pause_button_pressed("button_pause", true)
  end
end

hard_back_button_pressed = level_key_pressed
hard_menu_button_pressed = level_key_pressed
