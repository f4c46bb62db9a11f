require "scripts.screen_location"

Level92 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 12, normal = 9, hard = 5},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "StarrySky_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-95.0, 404.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {70.0, 376.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {215.35, 418.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {365.6, 399.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {556.4, 410.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {25.0, 30.100000000000001}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {425.0, 300.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {225.0, 163.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {122.0, 95.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {320.0, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "PointsGhost300", flash_type = 11, kind = "animation", animation = "PointsGhost300_ani", position = {100.0, 30.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {203.0, 98.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {298.0, 165.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "PointsGhost300", flash_type = 11, kind = "animation", animation = "PointsGhost300_ani", position = {403.0, 235.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {50.25, 63.350000000000001}, rotation = 0.0, layer = 1, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {450.25, 333.25}, rotation = 0.0, layer = 9, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {250.25, 196.25}, rotation = 0.0, layer = 11, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {147.25, 128.25}, rotation = 0.0, layer = 13, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {345.25, 263.25}, rotation = 0.0, layer = 15, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {525.0, 400.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
