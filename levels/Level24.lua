require "scripts.screen_location"

Level24 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 11, normal = 9, hard = 5},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {20.0, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Smog", flash_type = 15, kind = "image", sprite = "Smog_spr", position = {-160.0, 366.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {498.6, 10.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {-150.5, 21.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {547.3, 78.95}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {355.7, 60.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {105.0, 95.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {190.0, 160.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {585.5, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {500.5, 95.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {415.5, 160.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {54.5, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {551.0, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 33},
		{id = "VultureHere", flash_type = 3, kind = "animation", animation = "VultureHere_ani", position = {14.0, -12.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 34},
		{id = "InvertedVultureHere", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_ani", position = {408.0, 118.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "ArrowGhost3", flash_type = 13, speed = 50, charge = 0, kind = "animation", animation = "ArrowGhost3_ani", position = {300.0, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 36},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {37.25, 67.5}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {122.25, 132.5}, rotation = 0.0, layer = 10, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {207.25, 197.5}, rotation = 0.0, layer = 12, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 9, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {602.75, 67.5}, rotation = 0.0, layer = 14, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {517.75, 132.5}, rotation = 0.0, layer = 16, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {432.75, 197.5}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 9, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {320.0, 50.0}, rotation = -180.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
