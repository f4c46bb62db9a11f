require "scripts.screen_location"

Level20 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 10, normal = 10, hard = 5},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {498.6, 10.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {436.8, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-118.35, 104.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Smog", flash_type = 15, kind = "image", sprite = "Smog_spr", position = {-160.0, 366.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Mill", flash_type = 15, kind = "image", sprite = "Mill_spr", position = {300.0, 250.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "MillFan", flash_type = 16, speed = -60, kind = "image", sprite = "MillFan_spr", position = {276.0, 278.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "Mill", flash_type = 15, kind = "image", sprite = "Mill_spr", position = {300.0, 60.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "MillFan", flash_type = 16, speed = 40, kind = "image", sprite = "MillFan_spr", position = {276.0, 88.0}, scale = 1.0, rotation = 180.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {160.0, 50.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {440.0, 50.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {90.0, 250.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {510.0, 250.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "VultureHere", flash_type = 3, kind = "animation", animation = "VultureHere_ani", position = {82.25, 208.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 33},
		{id = "InvertedVultureHere", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_ani", position = {432.25, 8.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 34},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {177.0, 85.5}, rotation = 0.0, layer = 16, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {457.0, 85.5}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {107.0, 285.5}, rotation = 0.0, layer = 20, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {527.0, 285.5}, rotation = 0.0, layer = 22, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {40.0, 380.0}, rotation = 45.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
