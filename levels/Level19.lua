require "scripts.screen_location"

Level19 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 9, normal = 6, hard = 3},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {22.3, 2.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Back1", flash_type = 15, kind = "image", sprite = "Back1_spr", position = {-160.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {160.35, 44.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-220.9, 84.65}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {358.5, 15.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {540.7, 76.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {680.45, 28.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {61.5, 332.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {60.0, 325.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {55.5, 331.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {61.5, 331.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {111.5, 329.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {32.0, 248.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {61.5, 141.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 18},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {60.0, 133.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {55.5, 140.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {61.5, 140.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {111.5, 138.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {250.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "flower_2", flash_type = 26, kind = "animation", animation = "flower_2_ani", position = {500.0, 409.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {118.9, 340.0}, rotation = 0.0, layer = 13, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {118.9, 148.7}, rotation = 0.0, layer = 20, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {430.0, 390.0}, rotation = -45.0},
	},
	hint_points = {
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {560.0, 290.0}},
	},
	controls = {
		g_common_location_interface,
	},
}
