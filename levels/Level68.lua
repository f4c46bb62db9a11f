require "scripts.screen_location"

Level68 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 11, normal = 9, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back3", flash_type = 15, kind = "image", sprite = "Back3_spr", position = {-160.0, 352.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {498.6, 10.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {92.6, 58.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {-150.5, 21.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {547.3, 78.95}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {355.7, 60.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {696.3, 47.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "tree_4", flash_type = 15, kind = "image", sprite = "tree_4_spr", position = {445.0, 257.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 28},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {130.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 37},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {-10.0, 60.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {24.5, 60.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {59.0, 60.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {175.0, 140.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {285.0, 220.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {345.0, 270.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {345.0, 305.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {345.0, 339.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {345.0, 374.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {345.0, 408.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "InvertedCowHere", flash_type = 23, kind = "animation", animation = "InvertedCowHere_ani", position = {20.0, 322.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 30},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {2.0, 4.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {76.25, 98.5}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {302.25, 258.5}, rotation = 0.0, layer = 9, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {192.25, 178.5}, rotation = 0.0, layer = 11, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {575.0, 400.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
