require "scripts.screen_location"

Level01 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 15, normal = 9, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {12.4, 6.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Back1", flash_type = 15, kind = "image", sprite = "Back1_spr", position = {-160.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {318.45, 96.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {436.8, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {-236.5, 31.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {212.25, 101.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "tree_8", flash_type = 15, kind = "image", sprite = "tree_8_spr", position = {20.0, 254.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {380.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "flower_5", flash_type = 26, kind = "animation", animation = "flower_5_ani", position = {130.0, 414.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {201.4, 152.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {200.0, 145.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {195.5, 151.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {201.5, 151.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {251.8, 149.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {91.5, 260.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {530.8, 152.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 18},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {560.0, 145.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {485.2, 151.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {561.3, 151.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {500.7, 149.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {531.5, 260.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {259.2, 160.0}, rotation = 0.0, layer = 14, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {508.1, 160.0}, rotation = 0.0, layer = 20, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {60.0, 320.0}, rotation = 60.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
