require "scripts.screen_location"

Level64 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 10, normal = 5, hard = 1},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {18.35, 3.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {150.5, 40.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {385.0, 12.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {600.15, 70.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {-120.3, 55.8}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},

		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {575.0, 332.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {605.0, 325.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {531.0, 331.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {605.5, 331.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {543.0, 329.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {575.0, 441.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {541.0, 51.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {571.0, 44.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {497.0, 50.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {571.5, 50.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {509.0, 48.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "HangpostGround", flash_type = 7, kind = "image", sprite = "HangpostGround_spr", position = {541.0, 160.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},

		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {150.0, 430.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {184.5, 430.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {219.0, 430.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {270.0, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {304.5, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {339.0, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "InvertedCowHere", flash_type = 23, kind = "animation", animation = "InvertedCowHere_ani", position = {150.0, 309.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 30},
		{id = "CowHere", flash_type = 22, kind = "animation", animation = "CowHere_ani", position = {270.0, 119.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 30},
		{id = "AmmoGhost10", flash_type = 10, kind = "animation", animation = "AmmoGhost10_ani", position = {400.0, 388.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "AmmoGhost5", flash_type = 10, kind = "animation", animation = "AmmoGhost5_ani", position = {515.0, 262.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {550.6, 340.6}, rotation = 0.0, layer = 7, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {516.8, 59.4}, rotation = 0.0, layer = 17, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {110.0, 285.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
