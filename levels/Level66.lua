require "scripts.screen_location"

Level66 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 12, normal = 8, hard = 2},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back1", flash_type = 15, kind = "image", sprite = "Back1_spr", position = {-160.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {30.6, -2.45}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {92.35, 35.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {268.8, 6.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {655.45, 48.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {438.2, 82.35}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {-205.45, 20.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "tree_7", flash_type = 15, kind = "image", sprite = "tree_7_spr", position = {414.07, 165.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 26},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 27},
		{id = "Herb", flash_type = 26, kind = "animation", animation = "Herb_ani", position = {30.0, 425.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 29},

		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {350.0, 129.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {380.0, 122.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {306.0, 128.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {380.5, 128.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {314.0, 126.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 35},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {345.0, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {379.5, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {414.0, 240.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "PointsGhost500", flash_type = 11, kind = "animation", animation = "PointsGhost500_ani", position = {298.0, 70.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},

		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {20.0, 85.0}, scale = 1.0, rotation = 100.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {20.0, 130.0}, scale = 1.0, rotation = 90.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {20.0, 175.0}, scale = 1.0, rotation = 70.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {20.0, 220.0}, scale = 1.0, rotation = 1.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {150.0, 282.0}, scale = 1.0, rotation = -60.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {150.0, 342.0}, scale = 1.0, rotation = -1.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {-22.0, 330.0}, scale = 1.0, rotation = 34.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {232.0, 410.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {232.0, 375.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {321.7, 137.8}, rotation = 0.0, layer = 6, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {555.0, 398.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
