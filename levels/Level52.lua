require "scripts.screen_location"

Level52 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 6, normal = 5, hard = 4},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "Space_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-140.0, 396.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {-5.0, 418.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {150.0, 405.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {330.0, 393.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {650.0, 410.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 137.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 108.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 79.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 50.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {9.75, 21.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {104.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {214.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {374.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {484.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {579.75, 166.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {35.0, 200.0}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {130.0, 200.0}, rotation = 0.0, layer = 41, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {240.0, 200.0}, rotation = 0.0, layer = 42, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {400.0, 200.0}, rotation = 0.0, layer = 43, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {510.0, 200.75}, rotation = 0.0, layer = 44, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {605.0, 200.0}, rotation = 0.0, layer = 45, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {320.0, 420.0}, rotation = -60.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
