require "scripts.screen_location"

Level83 = {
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
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {1660.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {405.9, 297.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {404.5, 289.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {400.0, 295.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {406.0, 295.95}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {456.0, 293.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {376.0, 404.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {119.25, 425.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},
		{id = "flower_4", flash_type = 18, kind = "image", sprite = "flower_4_spr", position = {532.75, 359.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},
		{id = "flower_0", flash_type = 18, kind = "image", sprite = "flower_0_spr", position = {1051.3, 380.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {1596.85, 425.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {463.4, 304.4}, rotation = 0.0, layer = 2, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {1379.75, 413.35}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
