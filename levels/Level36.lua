require "scripts.screen_location"

Level36 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 7, normal = 4, hard = 2},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {12.4, 6.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Back2", flash_type = 15, kind = "image", sprite = "Back2_spr", position = {-160.0, 357.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-118.35, 104.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {212.25, 101.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {355.7, 110.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "tree_8", flash_type = 15, kind = "image", sprite = "tree_8_spr", position = {290.0, 254.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Mill", flash_type = 15, kind = "image", sprite = "Mill_spr", position = {90.0, 283.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "MillFan", flash_type = 16, speed = -50, kind = "image", sprite = "MillFan_spr", position = {66.0, 311.0}, scale = 1.0, rotation = 90.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "flower_5", flash_type = 26, kind = "animation", animation = "flower_5_ani", position = {230.0, 414.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {400.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {551.5, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {550.8, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {580.0, 22.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {580.0, 124.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {505.2, 28.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 18},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {581.3, 28.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {520.7, 26.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {165.0, 370.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "ArrowGhost4", flash_type = 13, speed = 30, charge = 0, kind = "animation", animation = "ArrowGhost4_ani", position = {10.0, 200.0}, scale = 1.0, rotation = 35.0, hotspot = {0.0, 0.0}, layer = 22},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {528.1, 37.3}, rotation = 0.0, layer = 17, pers_id = 1, path_to_hang = "LEFT_LOWER_LEG", connect_legs = "false", chains_count = 11, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {470.0, 405.0}, rotation = -75.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
