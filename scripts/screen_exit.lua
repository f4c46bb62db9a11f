-- Exit screen: the question whether to quit. Yes (the tick, silent) ends the game, no (the cross)
-- returns to the main menu. It defines no key handlers: it is entered from the main menu only, whose
-- back key opens it again and whose menu key does nothing.
local B = require "scripts.builders"

function ExitScreenFadeInHandler()
end

function ExitScreenFadeOutHandler()
end

function CreateControls()
    return B.question("label_exitdialog", "ExitDialog", { "button_no_exit", "no_exit_button_pressed", "click" },
        { "button_exit", "exit_button_pressed" }, deviceVOffset)
end

g_exit_screen = {
    on_fade_out = "ExitScreenFadeOutHandler",
    on_fade_in = "ExitScreenFadeInHandler",
    controls = CreateControls(),
}

function no_exit_button_pressed(_control_id, _is_down)
    host.fade("scripts/screen_main", "g_main_menu_screen")
end

function exit_button_pressed(_control_id, _is_down)
    host.exit_game()
end
