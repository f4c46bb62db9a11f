require "scripts.screen_location"

Level05 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 0, normal = 0, hard = 0},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Smog", flash_type = 15, kind = "image", sprite = "Smog_spr", position = {-160.0, 366.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {-120.35, 205.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {38.7, 12.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {588.45, 54.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {265.1, -8.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {402.8, 142.35}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {178.55, 318.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {611.2, 276.05}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {-35.9, 381.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {331.65, 247.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {487.25, 404.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
	},
	hanger_points = {},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {142.5, 262.0}, rotation = 90.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
