-- Templates of the pieces the host builds by itself during play: the bow with its sight and arrow,
-- the rope link, the parts of a hanged person, the health bar, the reactions of vultures, cows and
-- the barrel, and a few ghost and tutorial animations. The host runs this module and reads the two
-- tables; nothing else requires it.
-- luacheck: globals objects bars, no max line length

objects = {
	-- shooter
	Bow = {id = "Bow", kind = "animation", animation = "BowClip_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {25.0, 33.0}, layer = 270},
	Sight = {id = "Sight", kind = "image", sprite = "Sight_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {18.0, 182.0}, layer = 270},
	SightPrev = {id = "Sight2", kind = "image", sprite = "Sight2_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {18.0, 182.0}, layer = 270},
	Arrow = {id = "Arrow", kind = "image", sprite = "Arrow_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {4.0, 17.0}, layer = 261},

	-- hanged person, variant 1
	Torso1_1 = {id = "Torso1_1", kind = "animation", animation = "Torso1_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {7.5, 4.5}, layer = 250},
	Torso2_1 = {id = "Torso2_1", kind = "animation", animation = "Torso2_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {7.5, 4.5}, layer = 251},
	Torso3_1 = {id = "Torso3_1", kind = "animation", animation = "Torso3_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {7.5, 5.0}, layer = 252},
	RightLowerLeg_1 = {id = "RightLowerLeg_1", kind = "animation", animation = "RightLowerLeg_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 253},
	LeftLowerLeg_1 = {id = "LeftLowerLeg_1", kind = "animation", animation = "LeftLowerLeg_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 253},
	RightUpperLeg_1 = {id = "RightUpperLeg_1", kind = "animation", animation = "RightUpperLeg_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 254},
	LeftUpperLeg_1 = {id = "LeftUpperLeg_1", kind = "animation", animation = "LeftUpperLeg_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 254},
	RightLowerHand_1 = {id = "RightLowerHand_1", kind = "animation", animation = "RightLowerHand_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 255},
	LeftLowerHand_1 = {id = "LeftLowerHand_1", kind = "animation", animation = "LeftLowerHand_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 255},
	RightUpperHand_1 = {id = "RightUpperHand_1", kind = "animation", animation = "RightUpperHand_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 256},
	LeftUpperHand_1 = {id = "LeftUpperHand_1", kind = "animation", animation = "LeftUpperHand_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 256},
	FaceColors_1 = {id = "FaceColors_1", kind = "animation", animation = "FaceColors_1_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 257},

	-- hanged person, any variant
	HangerFace = {id = "HangerFace", kind = "animation", animation = "HangerFace_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 260},
	Blood = {id = "Blood", kind = "image", sprite = "Blood_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 260},

	-- one link of a rope
	Rope = {id = "Rope", kind = "image", sprite = "Rope2_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {1.5, 9}, layer = 30},

	-- health bar
	HealthBarRed = {id = "HealthBarRed", kind = "image", sprite = "HealthBarRed_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 250},
	HealthBar = {id = "HealthBar", kind = "image", sprite = "HealthBar_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 251},

	-- reactions
	VultureHere = {id = "VultureHere", flash_type = 3, kind = "animation", animation = "VultureHere_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	VultureHere_jump = {id = "VultureHere_jump", flash_type = 3, kind = "animation", animation = "VultureHere_jump_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	VultureHere_bend = {id = "VultureHere_bend", flash_type = 3, kind = "animation", animation = "VultureHere_bend_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	VultureHere_death = {id = "VultureHere_death", flash_type = 3, kind = "animation", animation = "VultureHere_death_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	InvertedVultureHere = {id = "InvertedVultureHere", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	InvertedVultureHere_jump = {id = "InvertedVultureHere_jump", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_jump_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	InvertedVultureHere_bend = {id = "InvertedVultureHere_bend", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_bend_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	InvertedVultureHere_death = {id = "InvertedVultureHere_death", flash_type = 4, kind = "animation", animation = "InvertedVultureHere_death_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	Vulture_stick = {id = "Vulture_stick", kind = "image", sprite = "Vulture_stick_spr", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {4.0, 6.0}, layer = 240},
	TNTBarrel_bang = {id = "TNTBarrel_bang", flash_type = 5, kind = "animation", animation = "TNTBarrel_bang_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 248},
	CowHere_moo = {id = "CowHere_moo", flash_type = 23, kind = "animation", animation = "CowHere_moo_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
	InvertedCowHere_moo = {id = "InvertedCowHere_moo", flash_type = 24, kind = "animation", animation = "InvertedCowHere_moo_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},

	-- pickups and other animations
	TeleportGhost = {id = "TeleportGhost", flash_type = 13, kind = "animation", animation = "TeleportGhost_ani", position = {325.1, 170.9}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
	AmmoGhost3 = {id = "AmmoGhost3", kind = "animation", animation = "AmmoGhost3_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
	AmmoGhost5 = {id = "AmmoGhost5", kind = "animation", animation = "AmmoGhost5_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
	HangpostsTutorial = {id = "HangpostsTutorial", kind = "animation", animation = "HangpostsTutorial_ani", position = {0.0, 0.0}, scale = 1.0, rotation = 0.0, hotspot = {0.0, 0.0}, layer = 48},
}

bars = {
	HangpostHealthBar = {kind = "progress", back_entity = "HealthBarRed", front_entity = "HealthBar", value = 1},
}
