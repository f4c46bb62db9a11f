require "scripts.screen_location"

Level75 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 13, normal = 8, hard = 4},
	graphics_entities = {
		{id = "Background", flash_type = 15, kind = "image", sprite = "Background_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Back1", flash_type = 15, kind = "image", sprite = "Back1_spr", position = {-160.0, 329.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {-135.5, 40.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud5", flash_type = 6, kind = "image", sprite = "Cloud5_spr", position = {95.0, 8.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud2", flash_type = 6, kind = "image", sprite = "Cloud2_spr", position = {330.0, 62.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud9", flash_type = 6, kind = "image", sprite = "Cloud9_spr", position = {540.0, 15.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Ground", flash_type = 19, kind = "image", sprite = "Ground_spr", position = {-160.0, 443.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 27},
		{id = "ComposedStone2", flash_type = 1, kind = "image", sprite = "ComposedStone2_spr", position = {78.0, 205.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "ComposedStone2", flash_type = 1, kind = "image", sprite = "ComposedStone2_spr", position = {78.0, 318.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {250.0, 408.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {250.0, 374.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {250.0, 339.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {592.0, 408.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {592.0, 374.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {592.0, 339.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {592.0, 305.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {592.0, 270.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone2", flash_type = 1, kind = "image", sprite = "Stone2_spr", position = {592.0, 236.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone1", flash_type = 1, kind = "image", sprite = "Stone1_spr", position = {557.5, 236.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone3", flash_type = 1, kind = "image", sprite = "Stone3_spr", position = {523.0, 236.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "Stone0", flash_type = 1, kind = "image", sprite = "Stone0_spr", position = {488.5, 236.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 31},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {95.0, 385.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {330.0, 385.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {530.0, 385.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {506.0, 273.6}, rotation = 0.0, layer = 5, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {30.0, 272.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
