require "scripts.screen_location"

Level18 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 10, normal = 5, hard = 3},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {498.6, 10.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Back3", flash_type = 15, kind = "image", sprite = "Back3_spr", position = {-160.0, 352.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {318.45, 96.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {-160.4, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-118.35, 104.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "tree_8", flash_type = 15, kind = "image", sprite = "tree_8_spr", position = {430.0, 254.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "tree_1", flash_type = 15, kind = "image", sprite = "tree_1_spr", position = {170.0, 379.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "Mill", flash_type = 15, kind = "image", sprite = "Mill_spr", position = {330.0, 283.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "MillFan", flash_type = 16, speed = -70, kind = "image", sprite = "MillFan_spr", position = {306.0, 311.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {41.4, 230.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {40.0, 222.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {40.0, 325.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {35.5, 228.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {41.5, 229.05}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {91.8, 226.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {210.0, 150.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {450.0, 262.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {250.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {99.2, 237.5}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {560.0, 398.0}, rotation = -89.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
