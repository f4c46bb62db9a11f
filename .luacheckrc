-- The scripts share one global state: screens define global tables and handlers at top level, and the
-- host sets the globals below before or while they run.
std = "lua54"
allow_defined_top = true
max_line_length = false
ignore = {
    "131", -- a global defined at top level and used by the host or another script
    "212", -- click handlers take (control_id, is_down) and often read neither
}

-- Set by the host; scripts only read them.
read_globals = {
    "host",
    "NUM_OF_LEVELS", "deviceVOffset", "deviceHOffset", "DEVICE_ID", "VIBRA_ENABLED", "_HOSTKIT_GUI_ACTIVE",
    "REASON_OF_LOSE", "ARROWS_CAN_BE_SHOWN",
    "ADS_TYPE", "ads_needed", "NO_ADS_LEVELS", "INTERSTITIAL_SHOWED_COUNT", "current_interstitial_showed_count",
}

-- Shared between the host and the scripts, or between scripts: written after start-up.
globals = {
    "ADS_CAN_BE_SHOWN", "ADS_COMPLETED_LEVELS",
    "current_level", "levelPathAfterLock", "levelTableAfterLock",
}
