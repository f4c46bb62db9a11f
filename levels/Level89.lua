require "scripts.screen_location"

Level89 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 0, normal = 0, hard = 0},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "BonusGameBack", flash_type = 15, kind = "image", sprite = "BonusGameBack_spr", position = {-160.0, 286.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {150.0, 455.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {150.0, 420.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {150.0, 386.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {150.0, 351.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {150.0, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {115.5, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {81.0, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {46.5, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {12.0, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {-22.5, 317.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {212.45, 18.6}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud1", flash_type = 6, kind = "image", sprite = "Cloud1_spr", position = {451.3, 96.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {699.3, 168.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-140.55, 121.7}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud4", flash_type = 6, kind = "image", sprite = "Cloud4_spr", position = {298.75, 205.15}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {522.6, 311.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud6", flash_type = 6, kind = "image", sprite = "Cloud6_spr", position = {96.2, 262.3}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {402.15, 422.75}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-62.4, -15.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {-98.35, 351.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
	},
	hanger_points = {},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {167.25, 150.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
