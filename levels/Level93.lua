require "scripts.screen_location"

Level93 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 7, normal = 3, hard = 1},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "StarrySky_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-215.0, 12.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {30.0, 412.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {175.0, 395.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {340.0, 421.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {515.0, 401.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "BrickNoRight", flash_type = 1, kind = "image", sprite = "BrickNoRight_spr", position = {215.0, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "BrickNoRightNoLeft", flash_type = 1, kind = "image", sprite = "BrickNoRightNoLeft_spr", position = {265.0, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "BrickNoRightNoLeft", flash_type = 1, kind = "image", sprite = "BrickNoRightNoLeft_spr", position = {315.0, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "BrickNoRightNoLeft", flash_type = 1, kind = "image", sprite = "BrickNoRightNoLeft_spr", position = {365.0, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "BrickNoLeft", flash_type = 1, kind = "image", sprite = "BrickNoLeft_spr", position = {415.0, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {85.0, 195.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {85.0, 224.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "AmmoGhost3", flash_type = 10, kind = "animation", animation = "AmmoGhost3_ani", position = {265.0, 62.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "AmmoGhost5", flash_type = 10, kind = "animation", animation = "AmmoGhost5_ani", position = {315.0, 62.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {365.0, 62.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {323.65, 160.0}, scale = 1.0, rotation = -60.0, hotspot = {0.0, 0.0}, layer = 13},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {273.65, 157.7}, rotation = 0.0, layer = 1, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {70.0, 290.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
