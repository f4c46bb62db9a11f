require "scripts.screen_location"

Level00 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 20, normal = 10, hard = 2},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {12.4, 6.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "CloudsBack", flash_type = 15, kind = "image", sprite = "CloudsBack_spr", position = {-160.0, 245.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Back2", flash_type = 15, kind = "image", sprite = "Back2_spr", position = {-160.0, 357.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {436.8, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-118.35, 104.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {212.25, 101.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {355.7, 110.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "tree_2", flash_type = 15, kind = "image", sprite = "tree_2_spr", position = {560.0, 368.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {250.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "flower_4", flash_type = 18, kind = "image", sprite = "flower_4_spr", position = {300.0, 360.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {81.4, 332.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {80.0, 325.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {75.5, 331.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 18},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {81.5, 331.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {131.8, 329.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {100.0, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {139.2, 340.0}, rotation = 0.0, layer = 17, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {470.0, 398.0}, rotation = -70.0},
	},
	hint_points = {
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {139.2, 340.0}},
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {445.0, 365.0}},
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {120.0, 290.0}},
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {139.2, 340.0}},
	},
	controls = {
		g_common_location_interface,
	},
}
