require "scripts.screen_location"

Level53 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 0, normal = 0, hard = 0},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "Space_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-120.0, 400.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {30.0, 412.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {175.0, 395.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {340.0, 421.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {515.0, 401.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
	},
	hanger_points = {},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {320.0, 240.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
