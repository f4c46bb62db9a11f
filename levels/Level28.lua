require "scripts.screen_location"

Level28 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 5, normal = 5, hard = 2},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Sun", flash_type = 14, kind = "image", sprite = "Sun_spr", position = {498.6, 10.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Back2", flash_type = 15, kind = "image", sprite = "Back2_spr", position = {-160.0, 357.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {-60.4, 70.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {436.8, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {140.9, 12.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {655.3, 88.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 6},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {290.3, 70.95}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "tree_7", flash_type = 15, kind = "image", sprite = "tree_7_spr", position = {440.0, 165.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {0.0, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {34.5, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {69.0, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {103.5, 230.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "TNTBarrel", flash_type = 5, kind = "image", sprite = "TNTBarrel_spr", position = {40.0, 186.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 32},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {50.0, 60.0}, scale = 1.0, rotation = 69.25, hotspot = {0.0, 0.0}, layer = 33},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {50.0, 320.0}, scale = 1.0, rotation = 0.04, hotspot = {0.0, 0.0}, layer = 34},
		{id = "ComposedStone21", flash_type = 1, kind = "image", sprite = "ComposedStone21_spr", position = {250.0, 250.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "InvertedHangpostObliquely", flash_type = 21, kind = "image", sprite = "InvertedHangpostObliquely_spr", position = {340.8, 139.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {370.0, 132.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {295.2, 138.2}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 13},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {371.3, 138.55}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 14},
		{id = "RopeRings", flash_type = 18, kind = "image", sprite = "RopeRings_spr", position = {310.7, 136.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {318.1, 147.0}, rotation = 0.0, layer = 12, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {520.0, 400.0}, rotation = -90.0},
	},
	hint_points = {
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {90.0, 180.0}},
		{id = "HintPoint", flash_type = 25, kind = "hint_point", position = {100.0, 330.0}},
	},
	controls = {
		g_common_location_interface,
	},
}
