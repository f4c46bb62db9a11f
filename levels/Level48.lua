require "scripts.screen_location"

Level48 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 25, normal = 16, hard = 14},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "Space_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-95.0, 404.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 1},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {70.0, 392.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 2},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {215.35, 418.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 3},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {365.6, 399.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {556.4, 410.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 5},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {30.0, 35.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {95.0, 200.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 8},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {175.0, 200.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 9},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {250.0, 40.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 10},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {345.0, 40.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 11},
		{id = "ArrowGhost1", flash_type = 13, speed = 0, charge = 0, kind = "animation", animation = "ArrowGhost1_ani", position = {-18.0, 40.0}, scale = 1.0, rotation = 60.7, hotspot = {0.0, 0.0}, layer = 12},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {560.0, 35.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 17},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {330.0, 190.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 19},
		{id = "BrickNoRightNoLeft", flash_type = 1, kind = "image", sprite = "BrickNoRightNoLeft_spr", position = {380.0, 190.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 20},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {430.0, 190.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {470.0, 270.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {255.0, 297.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 49},
		{id = "Brick", flash_type = 1, kind = "image", sprite = "Brick_spr", position = {305.0, 297.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 50},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {55.25, 68.25}, rotation = 0.0, layer = 6, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {585.25, 68.25}, rotation = 0.0, layer = 16, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {405.25, 223.25}, rotation = 0.0, layer = 18, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {495.25, 303.25}, rotation = 0.0, layer = 47, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {280.25, 330.25}, rotation = 0.0, layer = 71, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {330.25, 330.25}, rotation = 0.0, layer = 72, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {35.0, 420.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
