-- Writes the level files 85 to 90, the last full block of six play positions of the later set. Clouds
-- and Suns that these levels share with earlier files are read from those files.
--
--   lua5.4 tools/author_levels_85_90.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- Run it from the source root: the earlier files are read from levels/. The files 85 to 90 in levels/
-- are this script's output: change a level here and run the script again rather than editing the file.

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"
local P = require "later_layouts"

local entity, hanger_point, bow_point, append = W.entity, W.hanger_point, W.bow_point, W.append
local LAYER, backdrop, clouds_of, sun_of = P.LAYER, P.backdrop, P.clouds_of, P.sun_of
local stone, stone_run, post_pieces = P.stone, P.stone_run, P.post_column

local GROUND_LINE = 443.0
local STONE = 34.5                          -- stones lie side by side and stack this far apart
local STONE_ON_GROUND = GROUND_LINE - STONE
local POST = 118.0                          -- a post piece; one on the ground has its top this far up

local level = W.location_level

local function ground()
	return entity("Ground", -160.0, GROUND_LINE, LAYER.ground)
end

---------------------------------------------------------------------------------------------------
-- Pieces

-- A hanger just under the middle of a stone's underside.
local function under_stone(piece, layer)
	return hanger_point(piece.position[1] + 17.5, piece.position[2] + 37.5, layer)
end

-- A vulture perched at the left end of a stone or beam, `left` px left of it (8 unless given).
local function perched(id, piece, left)
	return entity(id, piece.position[1] - (left or 8.0), piece.position[2] - 42.5, LAYER.vulture)
end

-- A gallows whose beam, at (x, y), reaches right from its post; the post is a column of pieces at the
-- y values given (the top one carries the beam). Returns the pieces, the beam and its hanger.
local RING_DX, RING_ABOVE = 60.0, 2.2
local HANGER_DX, HANGER_DY = 7.6, 10.3

local function beam(x, y, hanger_layer, ring_layer)
	local ring = entity("RopeRings", x + RING_DX, y - RING_ABOVE, ring_layer or LAYER.ring)
	local stick = entity("HangpostStick", x, y, LAYER.beam)
	local pieces = {
		entity("HangpostObliquely", x + 5.5, y + 1.5, LAYER.brace),
		stick,
		entity("Screw", x + 6.0, y + 0.4, LAYER.screw),
		ring,
	}
	return pieces, stick, hanger_point(ring.position[1] + HANGER_DX, ring.position[2] + HANGER_DY, hanger_layer)
end

-- The post of a beam at (x, y) lies 5 px right of the beam's left end and its top 6 px above the beam.
local function post_x(beam_x)
	return beam_x + 5.0
end

local function on_grid(v)
	return math.floor(v * 20 + 0.5) / 20
end

local function mill(x, y, speed)
	return {
		entity("Mill", x, y, LAYER.mill),
		entity("MillFan", x - 24.0, y + 28.0, LAYER.fan, { speed = speed }),
	}
end

---------------------------------------------------------------------------------------------------
-- Level85: a gallows at the left edge under a stepped overhang of stones, two mills in the middle.

local function level85()
	local list = backdrop("Background", { { "Back3", 352.9 } })
	append(list, {
		entity("Sun", 498.3, 7.65, LAYER.sun),
		entity("Cloud3", -58.35, 36.4, LAYER.cloud),
		entity("Cloud0", 178.6, 71.25, LAYER.cloud),
		entity("Cloud7", 352.15, 18.9, LAYER.cloud),
		entity("Cloud5", 561.45, 83.6, LAYER.cloud),
		ground(),
		entity("Herb", 125.0, 425.0, LAYER.plant),
		entity("Herb", 585.0, 424.5, LAYER.plant),
	})
	-- The gallows on the ground; its ring lies at the Screw's layer.
	local beam_x, beam_y = 5.0, GROUND_LINE - POST + 6.0
	local pieces, _, low_hanger = beam(beam_x, beam_y, 7, LAYER.screw)
	append(list, post_pieces(post_x(beam_x), { GROUND_LINE - POST }))
	append(list, pieces)
	-- The overhang: rows of three, two and one stones, flush on the right.
	local top_x, top_y = 80.0, 50.0
	local middle = stone_run({ "Stone2", "Stone0" }, top_x + STONE, top_y + STONE, STONE, 0)
	append(list, stone_run({ "Stone1", "Stone3", "Stone1" }, top_x, top_y, STONE, 0))
	append(list, middle)
	local lowest = stone("Stone3", top_x + 2 * STONE, top_y + 2 * STONE)
	list[#list + 1] = lowest
	local over = middle[1].position
	local high_hanger = hanger_point(over[1] + 8.1, over[2] + 34.6, 8)
	-- Two mills one above the other, the lower on a pile of three stones, two stones above the upper.
	local pile_x = 283.0
	append(list, stone_run({ "Stone0", "Stone2" }, pile_x, STONE_ON_GROUND, STONE, 0))
	list[#list + 1] = stone("Stone1", pile_x + STONE / 2, STONE_ON_GROUND - STONE)
	local mill_x, low_mill_y = pile_x + STONE - 20.0, STONE_ON_GROUND - STONE - 160.0
	append(list, mill(mill_x, low_mill_y - 160.0, 70))
	append(list, mill(mill_x, low_mill_y, -70))
	append(list, stone_run({ "Stone1", "Stone3" }, pile_x, 0.0, STONE, 0))
	-- Ghosts: two turned -50 between the gallows and the mills, one at the left edge level with the
	-- overhang's lowest stone, points above the overhang.
	append(list, {
		entity("ArrowGhost1", 170.0, 300.0, LAYER.arrow_ghost, { speed = 0, charge = 0, rotation = -50.0 }),
		entity("ArrowGhost1", 170.0, 345.0, LAYER.arrow_ghost, { speed = 0, charge = 0, rotation = -50.0 }),
		entity("ArrowGhost1", -18.0, lowest.position[2] - 6.0, LAYER.arrow_ghost,
			{ speed = 0, charge = 0, rotation = 40.0 }),
		entity("PointsGhost1000", 117.0, 0.0, LAYER.points),
	})
	return level({ 7, 5, 2 }, list, { low_hanger, high_hanger }, bow_point(520.0, 262.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level86: a frame of posts coming down from above the top edge, an inverted V of turned posts under
-- an upright one, two hangers under each arm.

local APEX_X, UPRIGHT_Y = 320.0, -85.1

-- A post piece turned by `rotation` whose upper end lies at the point (x, y); it turns about its
-- middle. Returns the piece and the point of its lower end.
local function turned_post(x, y, rotation)
	local a = math.rad(rotation)
	local half = POST / 2
	local cx, cy = x - half * math.sin(a), y + half * math.cos(a)
	local piece = entity("HangpostColumn", on_grid(cx - 5.0), on_grid(cy - half), LAYER.post,
		{ rotation = rotation })
	return piece, cx - half * math.sin(a), cy + half * math.cos(a)
end

local function arm(rotation)
	local first, x, y = turned_post(APEX_X, UPRIGHT_Y + POST, rotation)
	return { first, (turned_post(x, y, rotation)) }
end

local function level86()
	local list = backdrop("Background", { { "Back1", 329.0 } })
	list[#list + 1] = sun_of(42)
	append(list, clouds_of(42, nil, { Cloud1 = { 3.0, 1.5 } }))
	append(list, {
		ground(),
		entity("tree_8", 520.0, 254.0, LAYER.tree),
		entity("Herb", 107.0, 425.0, LAYER.plant),
	})
	-- The frame: the upright post with the Screw at its foot, the left arm at 45 and the right at -45.
	append(list, {
		entity("HangpostColumn", APEX_X - 5.0, UPRIGHT_Y, LAYER.post),
		entity("Screw", APEX_X - 3.6, UPRIGHT_Y + POST - 3.6, LAYER.screw),
	})
	append(list, arm(45.0))
	append(list, arm(-45.0))
	-- The stone arch in the left third: legs of two stones, their lower ones behind, under a row of four.
	local arch_x = 60.0
	for _, leg_x in ipairs({ arch_x, arch_x + 3 * STONE }) do
		append(list, {
			stone("Stone0", leg_x, STONE_ON_GROUND, 20),
			stone("Stone2", leg_x, STONE_ON_GROUND - STONE),
		})
	end
	append(list, stone_run({ "Stone1", "Stone3", "Stone3", "Stone1" }, arch_x, STONE_ON_GROUND - 2 * STONE,
		STONE, 0))
	-- The column of six beside the tree, all behind.
	append(list, stone_run({ "Stone2", "Stone0", "Stone1", "Stone3", "Stone0", "Stone2" }, 480.0,
		STONE_ON_GROUND, 0, -STONE, 20))
	append(list, {
		entity("PointsGhost1000", -15.0, 390.0, 30),
		entity("PointsGhost1000", 595.0, 390.0, 30),
	})
	-- The hangers under the arms, mirrored about the upright post: inner ones 122 apart, the outer ones
	-- 57.5 further out and 57 lower.
	local hangers = {
		hanger_point(APEX_X - 61.0 - 57.5, 157.9, 14),
		hanger_point(APEX_X - 61.0, 100.9, 16),
		hanger_point(APEX_X + 61.0, 101.3, 17),
		hanger_point(APEX_X + 61.0 + 57.5, 158.3, 18),
	}
	return level({ 10, 8, 6 }, list, hangers, bow_point(APEX_X - 5.0, 262.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level87: six floating stones, each with its hanger, three of them with a vulture on top.

local function level87()
	local list = backdrop("Background", { { "BonusGameBack", 286.0 } })
	append(list, clouds_of(44))
	local left_third = stone("Stone1", 150.0, 175.0)
	local low_middle = stone("Stone3", 302.5, 300.0)
	local right_third = stone("Stone0", 470.0, 190.0)
	local high_left = stone("Stone2", 30.0, 65.0)
	local high_middle = stone("Stone1", 305.0, 60.0)
	local low_left = stone("Stone0", 20.0, 300.0)
	append(list, { high_left, low_left, left_third, high_middle, low_middle, right_third })
	append(list, {
		perched("VultureHere", high_middle),
		perched("InvertedVultureHere", right_third),
		perched("VultureHere", low_left),
		entity("TeleportGhost", 555.0, 140.0, LAYER.teleport),
		entity("PointsGhost500", 0.0, 0.0, LAYER.points),
		entity("PointsGhost500", 395.0, 225.0, LAYER.points),
	})
	local hangers = {}
	for i, piece in ipairs({ left_third, low_middle, right_third, high_left, high_middle, low_left }) do
		hangers[i] = under_stone(piece, i + 1)
	end
	return level({ 17, 12, 9 }, list, hangers, bow_point(575.0, 105.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level88: a tall gallows with two beams at the left edge, a short one left of the middle, a hanger
-- under a stone at the top right.

local function level88()
	local list = backdrop("OvercastSky", { { "Back4", 346.6 } })
	append(list, clouds_of(45, { Cloud8 = 26, Cloud9 = 25 }, {
		Cloud1 = { 0.4, -0.35 }, Cloud5 = { 0.35, -0.4 }, Cloud7 = { -0.45, 0.3 }, Cloud8 = { -0.3, 0.45 },
		Cloud9 = { 0.4, 0.3 },
	}))
	append(list, {
		ground(),
		entity("tree_9", 510.0, 246.5, LAYER.tree),
		entity("BgStones", -130.0, 384.0, LAYER.bg_stones),
		entity("flower_6", 600.0, 403.0, LAYER.plant),
	})
	-- The tall gallows: three pieces, the lower two overlapping, a beam at the top and one 175 lower at
	-- the top of the lowest piece.
	local on_ground = GROUND_LINE - POST
	local tall_x, low_beam_y = 5.0, on_ground + 6.0
	local high_beam_y = low_beam_y - 175.0
	append(list, post_pieces(post_x(tall_x), { high_beam_y - 6.0, on_ground - 60.0, on_ground }))
	local upper, upper_beam, upper_hanger = beam(tall_x, high_beam_y, 9)
	local lower, _, lower_hanger = beam(tall_x, low_beam_y, 6)
	append(list, upper)
	append(list, lower)
	-- The beam starts 5 px right of the left edge: the vulture at its post end stays on the stage.
	list[#list + 1] = perched("VultureHere", upper_beam, 4.0)
	-- The short gallows: two overlapping pieces.
	local short_x, short_top = 195.0, on_ground - 18.0
	append(list, post_pieces(post_x(short_x), { short_top, on_ground }))
	local short, _, short_hanger = beam(short_x, short_top + 6.0, 14)
	append(list, short)
	local corner = stone("Stone1", 585.0, 15.0)
	append(list, { corner, entity("AmmoGhost3", 210.0, 140.0, LAYER.arrow_ghost) })
	return level({ 9, 7, 2 }, list, { lower_hanger, upper_hanger, short_hanger, under_stone(corner, 20) },
		bow_point(520.0, 262.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level89: the cloud bonus level, an L-shaped stone ledge at the left with the bow high above it.

local function level89()
	local list = backdrop("Background", { { "BonusGameBack", 286.0 } })
	local corner_x, corner_y = 150.0, 317.0
	append(list, stone_run({ "Stone2", "Stone0", "Stone3", "Stone1", "Stone2" }, corner_x, corner_y + 4 * STONE,
		0, -STONE))
	append(list, stone_run({ "Stone1", "Stone3", "Stone0", "Stone2", "Stone1" }, corner_x - STONE, corner_y,
		-STONE, 0))
	append(list, clouds_of(41, { Cloud8 = 9, Cloud9 = 10 }))
	return level({ 0, 0, 0 }, list, {}, bow_point(corner_x + 17.25, 150.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level90: one hanger under a stone at the right with a vulture on it, an arch of arrow ghosts and a
-- zigzag of points ghosts between it and the bow.

local function level90()
	local list = backdrop("Background", { { "CloudsBack", 245.0 }, { "Back2", 357.15, LAYER.back2 } })
	list[#list + 1] = entity("Sun", 494.35, 3.6, LAYER.sun)
	append(list, clouds_of(46))
	append(list, {
		ground(),
		entity("tree_2", 300.0, 368.5, LAYER.tree),
		entity("Herb", 150.0, 425.0, LAYER.plant),
		entity("Herb", 610.0, 424.0, LAYER.plant),
	})
	local holder = stone("Stone3", 520.0, 255.0)
	append(list, { holder, perched("InvertedVultureHere", holder) })
	-- The arch: six ghosts 66 apart, highest in the middle.
	for i = 0, 5 do
		local t = (i - 2.5) / 2.5
		list[#list + 1] = entity("ArrowGhost1", 70.0 + 66.0 * i, on_grid(255.0 + 55.0 * t * t), LAYER.arrow_ghost,
			{ speed = 0, charge = 0 })
	end
	-- The zigzag above it, alternately higher and 50 lower.
	local zigzag = { "PointsGhost300", "PointsGhost500", "PointsGhost1000" }
	for i = 0, 5 do
		list[#list + 1] = entity(zigzag[i % 3 + 1], 30.0 + 85.0 * i, 100.0 + 50.0 * (i % 2), LAYER.points)
	end
	list[#list + 1] = entity("PointsGhost500", 530.0, 392.0, LAYER.points)
	return level({ 6, 4, 1 }, list, { under_stone(holder, 3) }, bow_point(90.0, 395.0, 0.0))
end

---------------------------------------------------------------------------------------------------

local LEVELS = {
	[85] = level85, [86] = level86, [87] = level87, [88] = level88, [89] = level89, [90] = level90,
}

for number = 85, 90 do
	print(W.write_level(out_dir, number, LEVELS[number]()))
end
