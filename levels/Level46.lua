require "scripts.screen_location"

Level46 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 6, normal = 4, hard = 3},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back2", flash_type = 15, kind = "image", sprite = "Back2_spr", position = {-160.0, 357.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {12.4, 6.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {-236.5, 31.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {196.3, 97.65}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {571.85, 72.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "tree_1", flash_type = 15, kind = "image", sprite = "tree_1_spr", position = {380.0, 379.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {300.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {181.4, 332.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {180.0, 325.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {175.5, 331.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {181.5, 331.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {231.8, 329.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {531.5, 220.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {530.8, 112.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {560.0, 104.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {485.2, 111.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {561.3, 111.35}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {500.7, 109.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "CowHere", flash_type = 22, kind = "animation", animation = "CowHere_ani", position = {0.0, 322.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "ArrowGhost3", flash_type = 13, speed = 30, charge = 0, kind = "animation", animation = "ArrowGhost3_ani", position = {300.0, 120.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {120.0, 370.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "VultureHere", flash_type = 3, kind = "animation", animation = "VultureHere_ani", position = {188.0, 289.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 32},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {239.2, 340.0}, rotation = 0.0, layer = 12, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {508.1, 119.8}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {508.1, 380.0}, rotation = -24.0},
	},
	hint_points = {
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {360.0, 140.0}},
	},
	controls = {
		g_common_location_interface,
	},
}
