require "scripts.screen_location"

Level45 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 10, normal = 10, hard = 1},
	graphics_entities = {
		{id = "OvercastSky", flash_type = 15, kind = "image", sprite = "OvercastSky_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back4", flash_type = 15, kind = "image", sprite = "Back4_spr", position = {-160.0, 346.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {40.0, 180.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {40.0, 214.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {40.0, 249.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {40.0, 283.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {40.0, 318.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {181.5, 175.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {291.4, 67.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {290.0, 60.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {285.5, 66.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {93, 58}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-43, 13}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {541, 96}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {402, 16}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {668, 47}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {291.5, 66.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 18},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {341.8, 64.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {470.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "PointsGhost300", flash_type = 11, kind = "animation", animation = "PointsGhost300_ani", position = {200.0, 300.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "AmmoGhost3", flash_type = 10, kind = "animation", animation = "AmmoGhost3_ani", position = {480.0, 200.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {349.2, 75.0}, rotation = 0.0, layer = 12, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {57.0, 395.0}, rotation = 85.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
