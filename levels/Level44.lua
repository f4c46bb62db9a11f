require "scripts.screen_location"

Level44 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 20, normal = 15, hard = 11},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.1}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {37.25, 125.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {318.45, 96.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-42.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {200.5, 104.35}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {40.0, 10.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {40.0, 44.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {40.0, 79.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {430.0, 140.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {430.0, 174.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {430.0, 209.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {430.0, 243.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {570.0, 15.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 30},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {535.5, 50.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {570.0, 50.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "AmmoGhost5", flash_type = 10, kind = "animation", animation = "AmmoGhost5_ani", position = {250.0, 40.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 45},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {300.0, 380.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 50},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {587.5, 87.0}, rotation = 0.0, layer = 67, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {20.0, 290.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
