require "scripts.screen_location"

Level79 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 13, normal = 9, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back1", flash_type = 15, kind = "image", sprite = "Back1_spr", position = {-160.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {6.5, 2.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {-184.65, 72.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {430.0, 22.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {560.7, 90.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 442.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 27},
		{id = "tree_8", flash_type = 15, kind = "image", sprite = "tree_8_spr", position = {265.0, 254.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
		{id = "tree_1", flash_type = 15, kind = "image", sprite = "tree_1_spr", position = {565.0, 379.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {170.0, 424.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {0.0, 90.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {205.0, 90.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {0.0, 265.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {375.0, 270.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {605.5, 190.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "ArrowGhost3", flash_type = 13, speed = 90, charge = 0, kind = "animation", animation = "ArrowGhost3_ani", position = {420.0, 262.0}, scale = 1.0, rotation = 40.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "CowHere", flash_type = 22, kind = "animation", animation = "CowHere_ani", position = {45.0, 321.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 30},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {394.9, 308.8}, rotation = 0.0, layer = 6, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {17.0, 303.2}, rotation = 0.0, layer = 8, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {222.4, 128.3}, rotation = 0.0, layer = 10, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {18.5, 128.0}, rotation = 0.0, layer = 12, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {622.4, 227.85}, rotation = 0.0, layer = 14, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {500.0, 140.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
