require "scripts.screen_location"

Level22 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 6, normal = 5, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back3", flash_type = 15, kind = "image", sprite = "Back3_spr", position = {-160.0, 352.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-240.15, 40.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-30.6, 10.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {140.8, 68.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {300.35, 22.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {470.9, 82.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {660.25, 35.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "tree_6", flash_type = 15, kind = "image", sprite = "tree_6_spr", position = {470.0, 286.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {245.0, 308.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {351.5, 91.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {350.0, 83.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {350.0, 193.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {345.5, 90.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {351.5, 90.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {408.5, 88.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {351.5, 271.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {345.5, 270.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {351.5, 270.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {392.5, 268.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {415.9, 98.7}, rotation = 0.0, layer = 16, pers_id = 1, path_to_hang = "LEFT_LOWER_LEG", connect_legs = "false", chains_count = 11, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {399.9, 278.7}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {90.0, 390.0}, rotation = 90.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
