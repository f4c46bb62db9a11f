require "scripts.screen_location"

Level91 = {
	on_fade_out = "LocationScreenFadeOutHandler",
	on_fade_in = "LocationScreenFadeInHandler",
	num_of_arrows = {easy = 25, normal = 16, hard = 14},
	graphics_entities = {
		{id = "StarrySky", flash_type = 15, kind = "image", sprite = "StarrySky_spr", position = {-160.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 0},
		{id = "Cloud8", flash_type = 6, kind = "image", sprite = "Cloud8_spr", position = {-95.0, 404.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 7},
		{id = "Cloud0", flash_type = 6, kind = "image", sprite = "Cloud0_spr", position = {78.0, 392.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {215.35, 418.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud7", flash_type = 6, kind = "image", sprite = "Cloud7_spr", position = {365.6, 399.25}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "Cloud3", flash_type = 6, kind = "image", sprite = "Cloud3_spr", position = {556.4, 410.85}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 4},
		{id = "HangpostColumn", flash_type = 1, kind = "image", sprite = "HangpostColumn_spr", position = {10.0, 16.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 23},
		{id = "HangpostObliquely", flash_type = 20, kind = "image", sprite = "HangpostObliquely_spr", position = {10.5, 23.5}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 22},
		{id = "HangpostStick", flash_type = 1, kind = "image", sprite = "HangpostStick_spr", position = {5.0, 22.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 24},
		{id = "Screw", flash_type = 18, kind = "image", sprite = "Screw_spr", position = {11.0, 22.4}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 25},
		{id = "TNTBarrel", flash_type = 5, kind = "image", sprite = "TNTBarrel_spr", position = {240.0, 215.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "TNTBarrel", flash_type = 5, kind = "image", sprite = "TNTBarrel_spr", position = {415.0, 335.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 12},
		{id = "TeleportGhost", flash_type = 12, kind = "animation", animation = "TeleportGhost_ani", position = {500.0, 320.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 21},
	},
	hanger_points = {
		{id = "HangerPoint", flash_type = 8, kind = "hanger_point", position = {62.0, 30.1}, rotation = 0.0, layer = 2, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7, clip_name = "", cloud_prob = 0.11},
	},
	shooting_points = {
		{id = "BowPoint", flash_type = 9, kind = "shooting_point", position = {59.0, 330.0}, rotation = 0.0},
	},
	hint_points = {},
	controls = {
		g_common_location_interface,
	},
}
