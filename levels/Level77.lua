require "scripts.screen_location"

Level77 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 0, normal = 0, hard = 0},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {212.45, 18.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {451.3, 96.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {699.3, 168.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-140.55, 121.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {298.75, 205.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {522.6, 311.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {96.2, 262.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {402.15, 422.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-62.4, -15.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {-98.35, 351.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {12.5, 4.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
	},
	hanger_points = {},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {150.0, 372.5}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
