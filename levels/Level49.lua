require "scripts.screen_location"

Level49 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 4, normal = 3, hard = 4},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "Space_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-95.0, 404.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {70.0, 376.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {178.9, 384.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {365.6, 399.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {556.4, 410.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "BigStick", flash_type = 1, kind = "image", sprite = "BigStick_spr", position = {223.0, -140.0}, scale = 1.0, rotation = -71.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {127.95, 58.85}, scale = 1.0, rotation = 20.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {222.5, 91.4000000000000199}, scale = 1.0, rotation = 20.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {317.05, 123.95}, scale = 1.0, rotation = 20.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "BigStick", flash_type = 1, kind = "image", sprite = "BigStick_spr", position = {223.0, 90.0}, scale = 1.0, rotation = -116.6, hotspot = {0.0, 0.0}, layer = 31},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {219.55, 321.6}, scale = 1.0, rotation = -24.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {291.1, 285.8}, scale = 1.0, rotation = - 24.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {362.6, 249.95}, scale = 1.0, rotation = -24.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {140.0, 6.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {270.0, 12.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {315.0, 420.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
		{id = "PointsGhost1000", flash_type = 11, kind = "animation", animation = "PointsGhost1000_ani", position = {420.0, 415.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {135.35, 69.35}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {229.9, 101.9}, rotation = 0.0, layer = 8, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {324.45, 134.45}, rotation = 0.0, layer = 9, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {226.95, 332.1}, rotation = 0.0, layer = 13, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {298.5, 296.3}, rotation = 0.0, layer = 14, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {370.000000000000057, 260.45}, rotation = 0.0, layer = 15, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {575.0, 235.0}, rotation = -60.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
