require "scripts.screen_location"

Level15 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 10, normal = 10, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {358.2, 12.45}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {-58.3, 101.45}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {187.6, 38.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {402.25, 88.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {598.75, 20.65}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {-75.0, 178.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {31.5, 71.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {30.0, 63.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {25.5, 70.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {31.5, 70.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {81.5, 68.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {72.0, 250.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {470.0, 330.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "TNTBarrel", flash_type = 5, kind = "image", sprite = "TNTBarrel_spr", position = {471.5, 286.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {88.9, 78.7}, rotation = 0.0, layer = 13, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {89.0, 285.5}, rotation = 0.0, layer = 20, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {575.0, 372.0}, rotation = -110.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
