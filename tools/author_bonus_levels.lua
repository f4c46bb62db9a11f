-- Writes the eight bonus level files of the first level set: the cloud bonus levels 05, 17, 29 and 41
-- and the wide bonus levels 11, 23, 35 and 47.
--
--   lua5.4 tools/author_bonus_levels.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- The files in levels/ are this script's output: change a bonus level here and run the script again
-- rather than editing the level file (tests/authoring_test.cpp compares the two byte for byte).

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"

local entity, hanger_point, bow_point, append = W.entity, W.hanger_point, W.bow_point, W.append

---------------------------------------------------------------------------------------------------
-- Records

-- Every bonus level deals no arrows and holds no hint point.
local function bonus_level(entities, hangers, bow)
	return {
		on_fade_out = "LocationScreenFadeOutHandler",
		on_fade_in = "LocationScreenFadeInHandler",
		num_of_arrows = { easy = 0, normal = 0, hard = 0 },
		graphics_entities = entities,
		hanger_points = hangers,
		shooting_points = { bow },
		hint_points = {},
	}
end

local STONE_LAYER = 31

-- Stones laid from (x, y), each the next (dx, dy) further on.
local function stone_run(ids, x, y, dx, dy)
	local list = {}
	for i, id in ipairs(ids) do
		list[i] = entity(id, x + (i - 1) * dx, y + (i - 1) * dy, STONE_LAYER)
	end
	return list
end

local STONE_STEP = 34.5 -- stones lie side by side and stack this far apart

---------------------------------------------------------------------------------------------------
-- Cloud bonus levels: the sky over the BonusGameBack strip with Smog beneath it, all ten clouds, no
-- ground and no hanger.

-- The ten-cloud placement of files 17, 29 and 41: {id, x, y, layer}.
local TEN_CLOUDS = {
	{ "Cloud0", 212.45, 18.6, 3 },
	{ "Cloud1", 451.3, 96.25, 4 },
	{ "Cloud2", 699.3, 168.4, 5 },
	{ "Cloud3", -140.55, 121.7, 6 },
	{ "Cloud4", 298.75, 205.15, 7 },
	{ "Cloud5", 522.6, 311.85, 8 },
	{ "Cloud6", 96.2, 262.3, 9 },
	{ "Cloud7", 402.15, 422.75, 10 },
	{ "Cloud8", -62.4, -15.85, 11 },
	{ "Cloud9", -98.35, 351.5, 12 },
}

-- File 05, the first bonus level, places its clouds on its own.
local FIRST_CLOUDS = {
	{ "Cloud0", -120.35, 205.4, 2 },
	{ "Cloud1", 38.7, 12.25, 3 },
	{ "Cloud2", 588.45, 54.9, 4 },
	{ "Cloud3", 265.1, -8.6, 5 },
	{ "Cloud4", 402.8, 142.35, 6 },
	{ "Cloud5", 178.55, 318.6, 7 },
	{ "Cloud6", 611.2, 276.05, 8 },
	{ "Cloud7", -35.9, 381.3, 9 },
	{ "Cloud8", 331.65, 247.7, 10 },
	{ "Cloud9", 487.25, 404.1, 11 },
}

local function cloud_bonus(clouds, scene, bow)
	local entities = {
		entity("Background", -160.0, 0.0, 0),
		entity("BonusGameBack", -160.0, 286.1, 1),
		entity("Smog", -160.0, 366.0, 2),
	}
	for _, cloud in ipairs(clouds) do
		entities[#entities + 1] = entity(cloud[1], cloud[2], cloud[3], cloud[4])
	end
	return bonus_level(append(entities, scene), {}, bow)
end

-- File 41: a gallows of stones, a column of five whose top stone begins a row of four.
local function stone_gallows(x, y)
	local column = stone_run({ "Stone1", "Stone3", "Stone0", "Stone2", "Stone1" }, x, y, 0, STONE_STEP)
	return append(column, stone_run({ "Stone2", "Stone0", "Stone3" }, x + STONE_STEP, y, STONE_STEP, 0))
end

---------------------------------------------------------------------------------------------------
-- Wide bonus levels: three tiles of each backdrop, one gallows with one hanger at one end of the
-- scene and the bow at the other.

local TILE_X = { -260.0, 700.0, 1660.0 }
local GROUND_LINE = 443.0
local STONE_ON_GROUND = GROUND_LINE - STONE_STEP -- a stone standing on the ground line

-- One record per tile; y and layer are a value for all three or one per tile.
local function tiles(id, xs, y, layer)
	local list = {}
	for i, x in ipairs(xs) do
		list[i] = entity(id, x, type(y) == "table" and y[i] or y, type(layer) == "table" and layer[i] or layer)
	end
	return list
end

-- Gallows pieces by their offsets from the beam's top-left corner, for a beam reaching right of its
-- post and one reaching left.
local REACH = {
	right = { brace = "HangpostObliquely", brace_dx = 5.9, post_dx = 4.5, screw_dx = 6.0, ring_dx = 56.0 },
	left = { brace = "InvertedHangpostObliquely", brace_dx = 45.7, post_dx = 74.85, screw_dx = 76.1,
		ring_dx = 15.5 },
}
local POST_ABOVE_BEAM = 6.3 -- the top post piece's top above the beam's top
local BRACE_BELOW_BEAM = 1.4
local SCREW_BELOW_BEAM = 0.35
local RING_ABOVE_BEAM = 1.8
local POST_STEP = 102.5 -- the pieces of a taller post overlap
local POST_ABOVE_GROUND = 118.0 -- top of a post standing on the ground, above the ground line
local BASE_BELOW_POST, POST_RIGHT_OF_BASE = 115.2, 28.5
local HANGER_DX, HANGER_DY = 7.4, 10.6 -- the hanger from its ring

-- g: x (the beam's left end), reach, posts (pieces), base_y (nil: the post stands on the ground), layers.
local function gallows(g)
	local reach, layers = REACH[g.reach], g.layers
	local foot = g.base_y and g.base_y - BASE_BELOW_POST or GROUND_LINE - POST_ABOVE_GROUND
	local post_x, post_y = g.x + reach.post_dx, foot - (g.posts - 1) * POST_STEP
	local beam_y = post_y + POST_ABOVE_BEAM
	local pieces = { entity(reach.brace, g.x + reach.brace_dx, beam_y + BRACE_BELOW_BEAM, layers.brace) }
	for i = 1, g.posts do
		pieces[#pieces + 1] = entity("HangpostColumn", post_x, post_y + (i - 1) * POST_STEP, layers.post)
	end
	local ring_x, ring_y = g.x + reach.ring_dx, beam_y - RING_ABOVE_BEAM
	append(pieces, {
		entity("HangpostStick", g.x, beam_y, layers.beam),
		entity("Screw", g.x + reach.screw_dx, beam_y + SCREW_BELOW_BEAM, layers.screw),
		entity("RopeRings", ring_x, ring_y, layers.ring),
	})
	if g.base_y then
		pieces[#pieces + 1] = entity("HangpostGround", post_x - POST_RIGHT_OF_BASE, g.base_y, layers.base)
	end
	return pieces, hanger_point(ring_x + HANGER_DX, ring_y + HANGER_DY, layers.hanger)
end

-- The ground props that all four stand at nearly the same places: {id, x, y}.
local PLANTING = {
	{ "Herb", 119.25, 425.5 },
	{ "flower_4", 532.75, 359.0 },
	{ "flower_0", 1051.3, 380.5 },
	{ "Herb", 1596.85, 425.5 },
}

-- w: sky, long_back {y, layer}, ground {x, layer}, gallows, planting {dx, layer} per prop, scene, bow.
local function wide_bonus(w)
	local entities = tiles("GiantSky", TILE_X, 0.0, 0)
	append(entities, tiles("LongBack", TILE_X, w.long_back.y, w.long_back.layer))
	append(entities, tiles("Ground", w.ground.x or TILE_X, GROUND_LINE, w.ground.layer))
	local pieces, hanger = gallows(w.gallows)
	append(entities, pieces)
	for i, prop in ipairs(PLANTING) do
		local dx, layer = table.unpack(w.planting[i])
		entities[#entities + 1] = entity(prop[1], prop[2] + dx, prop[3], layer)
	end
	return bonus_level(append(entities, w.scene or {}), { hanger }, w.bow)
end

---------------------------------------------------------------------------------------------------
-- The eight levels

local LEVELS = {
	-- The first bonus level: its own clouds and the bow alone in mid-air.
	[5] = cloud_bonus(FIRST_CLOUDS, {}, bow_point(142.5, 262.0, 90.0)),

	-- A hangpost on its base in the middle of the stage, its base clear of the flower_4 right of it, the
	-- bow at the far right. The LongBack tiles lie at layer 0, the second and third a little lower than
	-- the first.
	[11] = wide_bonus({
		long_back = { y = { 329.0, 329.15, 329.15 }, layer = 0 },
		ground = { layer = 1 },
		gallows = { x = 400.0, reach = "right", posts = 1, base_y = 404.5,
			layers = { base = 3, brace = 4, post = 5, hanger = 6, beam = 7, screw = 8, ring = 31 } },
		planting = { { 0.0, 10 }, { 0.0, 11 }, { 0.0, 12 }, { 0.0, 13 } },
		bow = bow_point(1379.75, 413.35, -75.0), -- 916.35 right of and 108.95 below the hanger
	}),

	-- A column of eight Stone1 right of the middle, the bow by its top.
	[17] = cloud_bonus(TEN_CLOUDS,
		stone_run({ "Stone1", "Stone1", "Stone1", "Stone1", "Stone1", "Stone1", "Stone1", "Stone1" },
			468.0, 240.0, 0, STONE_STEP),
		bow_point(527.5, 231.5, -90.0)),

	-- A mirrored hangpost at the far right, two stacks of stones on the way, the bow at the far left;
	-- the third Ground tile lies a layer above the other two.
	[23] = wide_bonus({
		long_back = { y = 329.0, layer = 1 },
		ground = { layer = { 2, 2, 3 } },
		gallows = { x = 1525.0, reach = "left", posts = 1,
			layers = { brace = 5, post = 6, hanger = 7, beam = 8, screw = 9, ring = 31 } },
		planting = { { 1.2, 12 }, { -0.85, 13 }, { 2.05, 14 }, { -1.5, 15 } },
		scene = append(
			append(stone_run({ "Stone1", "Stone3", "Stone0", "Stone2" }, 1010.0, STONE_ON_GROUND, 0, -STONE_STEP),
				stone_run({ "Stone2", "Stone0" }, 1442.5, STONE_ON_GROUND, 0, -STONE_STEP)),
			{ entity("Herb", 1238.4, 425.5, 16) }),
		bow = bow_point(400.0, 350.0, 90.0),
	}),

	-- A row of six stones from the left edge with two flowers, the bow on the row.
	[29] = cloud_bonus(TEN_CLOUDS,
		append(stone_run({ "Stone2", "Stone0", "Stone3", "Stone1", "Stone0", "Stone2" }, 0.0, 240.0, STONE_STEP, 0), {
			entity("flower_0", 20.0, 177.0, 33),
			entity("flower_4", 72.5, 156.0, 34),
		}),
		bow_point(160.0, 205.0, 90.0)),

	-- A hangpost two post pieces high at the far right with an arrow ghost beyond it, the bow at the
	-- far left. The Ground tiles start at -160 here, 640 apart, the middle one a layer higher.
	[35] = wide_bonus({
		long_back = { y = 329.0, layer = 1 },
		ground = { x = { -160.0, 640.0, 1280.0 }, layer = { 2, 3, 2 } },
		gallows = { x = 1380.0, reach = "right", posts = 2,
			layers = { brace = 4, post = 5, beam = 6, hanger = 7, screw = 8, ring = 31 } },
		planting = { { -0.6, 10 }, { 1.45, 11 }, { -1.1, 12 }, { 0.95, 13 } },
		scene = { entity("ArrowGhost1", 1585.0, 175.5, 20, { speed = 0, charge = 0, rotation = -70.0 }) },
		bow = bow_point(395.0, 400.0, 60.0),
	}),

	-- A gallows of stones with two animated flowers on its row, the bow under the row.
	[41] = cloud_bonus(TEN_CLOUDS,
		append(stone_gallows(210.0, 150.0), {
			entity("flower_2", 252.0, 116.0, 33),
			entity("flower_3", 290.0, 115.0, 34),
		}),
		bow_point(300.0, 352.0, -70.0)),

	-- A hangpost three post pieces high in the first tile, a composed stone slab in the second, the bow
	-- at the far right.
	[47] = wide_bonus({
		long_back = { y = 329.0, layer = 1 },
		ground = { layer = 2 },
		gallows = { x = 180.0, reach = "right", posts = 3,
			layers = { brace = 4, post = 5, hanger = 6, beam = 7, screw = 8, ring = 30 } },
		planting = { { 0.85, 10 }, { -1.9, 11 }, { 0.4, 12 }, { 1.75, 13 } },
		scene = { entity("ComposedStone2", 880.0, 398.5, 31) },
		bow = bow_point(1325.85, 255.35, -60.0),
	}),
}

for _, number in ipairs({ 5, 11, 17, 23, 29, 35, 41, 47 }) do
	print(W.write_level(out_dir, number, LEVELS[number]))
end
