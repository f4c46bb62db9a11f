-- The page switch of the level choice and the achievements screen. A screen describes its pages as
--
--   { count = the page count, open = the show event's prefix, close = the hide event's prefix,
--     left = the left arrow's id, right = the right arrow's id }
--
-- and keeps the page on show in `current_dialog` and whether no switch is under way in
-- `next_dialog_opened`, both set afresh whenever its script runs. An arrow press closes the page at
-- once and asks the host to call the screen's `display_next_dialog` with the new page's show event
-- 250 ms later; until then every guarded press is dropped.

local page_switch = {}

local DELAY_MS = 250

-- The show or hide event of page d: the prefix followed by d.
function page_switch.event(prefix, d)
    return string.format("%s%d", prefix, d)
end

-- The arrow rule: no arrow on a single page, no left arrow on the first, no right one on the last.
function page_switch.show_arrows(pages)
    local several = pages.count > 1
    host.control_set_visible(pages.left, several and current_dialog > 1)
    host.control_set_visible(pages.right, several and current_dialog < pages.count)
end

-- An arrow press: `step` -1 for the left arrow, 1 for the right one.
local function turn(pages, step)
    local n = current_dialog + step
    if not next_dialog_opened or n < 1 or n > pages.count then
        return
    end
    local hide_event = page_switch.event(pages.close, current_dialog)
    local show_event = page_switch.event(pages.open, n)
    current_dialog = n
    host.fire_event(hide_event, "")
    host.schedule(DELAY_MS, "display_next_dialog", show_event)
    next_dialog_opened = false
end

-- The screen's handlers of the switch: the left and the right arrow's click handlers and
-- `display_next_dialog`, which opens the new page, applies the screen's `checkButtons` (by name),
-- then `on_show` (the level choice's star update, the achievements screen's refresh) and lets the
-- guarded presses act again.
function page_switch.handlers(pages, on_show)
    local function left(_control_id, _is_down)
        turn(pages, -1)
    end
    local function right(_control_id, _is_down)
        turn(pages, 1)
    end
    local function display(show_event)
        host.fire_event(show_event, "")
        checkButtons()
        on_show()
        next_dialog_opened = true
    end
    return left, right, display
end

return page_switch
