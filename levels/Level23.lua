require "scripts.screen_location"

Level23 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 0, normal = 0, hard = 0},
	graphics_entities = {
		{id = "GiantSky", flash_type = 15, kind = "image", sprite = "GiantSky_spr", position = {-260.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "GiantSky", flash_type = 15, kind = "image", sprite = "GiantSky_spr", position = {700.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "GiantSky", flash_type = 15, kind = "image", sprite = "GiantSky_spr", position = {1660.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "LongBack", flash_type = 15, kind = "image", sprite = "LongBack_spr", position = {-260.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "LongBack", flash_type = 15, kind = "image", sprite = "LongBack_spr", position = {700.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "LongBack", flash_type = 15, kind = "image", sprite = "LongBack_spr", position = {1660.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-260.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {700.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {1660.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {1570.7, 332.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {1599.85, 325.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {1525.0, 331.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {1601.1, 331.65}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {1540.5, 329.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {120.45, 425.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "flower_4", flash_type = 18, kind = "image", sprite = "flower_4_spr", position = {531.9, 359.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "flower_0", flash_type = 18, kind = "image", sprite = "flower_0_spr", position = {1053.35, 380.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {1595.35, 425.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 15},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {1010.0, 408.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {1010.0, 374.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {1010.0, 339.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {1010.0, 305.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {1442.5, 408.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {1442.5, 374.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {1238.4, 425.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 16},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {1547.9, 340.1}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {400.0, 350.0}, rotation = 90.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
