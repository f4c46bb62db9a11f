-- Writes the level files 54 and 91 to 93: the daylight level among the night-sky positions and the three
-- night-sky levels of the last block. Their clouds are read from the earlier files they take them from.
--
--   lua5.4 tools/author_levels_54_91_93.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- Run it from the source root: the earlier files are read from levels/. The files 54 and 91 to 93 in
-- levels/ are this script's output: change a level here and run the script again rather than editing the
-- file.

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"

local entity, hanger_point, bow_point, append = W.entity, W.hanger_point, W.bow_point, W.append

local LAYER = { sky = 0, strip = 1, cloud = 4, arrow_ghost = 13, points = 20, brace = 22, post = 23, beam = 24,
	screw = 25, tree = 26, ground = 27, ring = 35 }

local GROUND_LINE = 443.0
local POST = 118.0            -- a post piece; one on the ground has its top this far up

local level = W.location_level

-- The clouds of an earlier file, each at layer 4 or the layer `layers` gives its id.
local function clouds_of(number, layers)
	local clouds = W.pick(W.read_level(string.format("levels/Level%02d.lua", number)), "graphics_entities", W.cloud_ids)
	for _, cloud in ipairs(clouds) do
		cloud.layer = (layers or {})[cloud.id] or LAYER.cloud
	end
	return clouds
end

-- The first cloud of `id` in a list.
local function cloud(list, id)
	for _, c in ipairs(list) do
		if c.id == id then
			return c
		end
	end
	error("no " .. id)
end

-- An arm at (x, y) reaching right from the top of the post piece at (x + 5, y - 6), with its brace, Screw
-- and one ring (the last piece); returns its pieces and the hanger under the ring.
local function arm(x, y, hanger_layer, ring_dx, ring_layer)
	local ring = entity("RopeRings", x + ring_dx, y - 2.2, ring_layer or LAYER.ring)
	return {
		entity("HangpostObliquely", x + 5.5, y + 1.5, LAYER.brace),
		entity("HangpostStick", x, y, LAYER.beam),
		entity("Screw", x + 6.0, y + 0.4, LAYER.screw),
		ring,
	}, hanger_point(ring.position[1] + 7.6, ring.position[2] + 10.3, hanger_layer)
end

local function starry_sky()
	return entity("StarrySky", -160.0, 0.0, LAYER.sky)
end

---------------------------------------------------------------------------------------------------
-- Level54: an overcast day, a two-armed gallows at the left edge, a column of crates in the middle.

local function level54()
	local list = {
		entity("OvercastSky", -160.0, 0.0, LAYER.sky),
		entity("Back4", -160.0, 346.6, LAYER.strip),
	}
	append(list, clouds_of(8, { Cloud9 = 22 }))
	append(list, {
		entity("Ground", -160.0, GROUND_LINE, LAYER.ground),
		entity("tree_10", 175.0, 263.5, LAYER.tree),
		entity("BgStones", 405.0, 384.0, 25),
	})
	-- One column of two post pieces, each carrying an arm at its top, the arms 117 px apart.
	local post_x, low_top = 40.0, GROUND_LINE - POST
	local high_top = low_top - 117.0
	append(list, { entity("HangpostColumn", post_x, low_top, LAYER.post),
		entity("HangpostColumn", post_x, high_top, LAYER.post) })
	local low_arm, low_hanger = arm(post_x - 5.0, low_top + 6.0, 4, 60.0, 31)
	local high_arm, high_hanger = arm(post_x - 5.0, high_top + 6.0, 5, 60.0, 31)
	append(list, low_arm)
	append(list, high_arm)
	-- Five crates from the ground up, two arrow pickups right of them, points above the upper arm.
	for i = 0, 4 do
		list[#list + 1] = entity("Box", 300.0, 419.5 - 24.95 * i, 29)
	end
	append(list, {
		entity("AmmoGhost3", 370.0, 395.0, 35),
		entity("AmmoGhost3", 440.0, 395.0, 35),
		entity("PointsGhost300", 0.0, 150.0, 35),
	})
	return level({ 6, 3, 1 }, list, { low_hanger, high_hanger }, bow_point(545.0, 400.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level91: the top of a hangpost in the top-left corner, the bow far below it.

local function level91()
	local list = { starry_sky() }
	local clouds = clouds_of(48, { Cloud8 = 7 })
	local moved = cloud(clouds, "Cloud0")
	moved.position = { moved.position[1] + 8.0, moved.position[2] }
	append(list, clouds)
	-- The rope is tied to the beam itself, where a ring's rope would hang: the beam carries no ring.
	local pieces, hanger = arm(5.0, 22.0, 2, 49.4)
	pieces[#pieces] = nil
	list[#list + 1] = entity("HangpostColumn", 10.0, 16.0, LAYER.post)
	append(list, pieces)
	append(list, {
		entity("TNTBarrel", 240.0, 215.0, 12),
		entity("TNTBarrel", 415.0, 335.0, 12),
		entity("TeleportGhost", 500.0, 320.0, 21),
	})
	-- The bow 300 px below the hanger and a little left of it.
	return level({ 25, 16, 14 }, list, { hanger }, bow_point(59.0, 330.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level92: five bricks on a diagonal, each holding one hanger; written in layer order.

local BRICKS_92 = {              -- from the top: position, brick layer, hanger layer, the points above it
	{ 25.0, 30.1, 8, 1 },
	{ 122.0, 95.0, 14, 13, "PointsGhost300" },
	{ 225.0, 163.0, 12, 11, "PointsGhost1000" },
	{ 320.0, 230.0, 16, 15, "PointsGhost500" },
	{ 425.0, 300.0, 10, 9, "PointsGhost300" },
}

local function level92()
	local list = { starry_sky() }
	local clouds = clouds_of(48)
	cloud(clouds, "Cloud0").position = W.copy(cloud(clouds_of(49), "Cloud0").position)
	append(list, clouds)
	local bricks, hangers, points = {}, {}, {}
	for _, b in ipairs(BRICKS_92) do
		bricks[#bricks + 1] = entity("Brick", b[1], b[2], b[3])
		hangers[#hangers + 1] = hanger_point(b[1] + 25.25, b[2] + 33.25, b[4])
		if b[5] then
			points[#points + 1] = entity(b[5], b[1] - 22.0, b[2] - 65.0, LAYER.points)
		end
	end
	local function by_layer(a, b)
		return a.layer < b.layer
	end
	table.sort(bricks, by_layer)
	table.sort(hangers, by_layer)
	append(list, bricks)
	append(list, points)
	return level({ 12, 9, 5 }, list, hangers, bow_point(525.0, 400.0, 0.0))
end

-- The top brick and its hanger are written with the long float tails of the reals they spell.
local function text92(text)
	for _, v in ipairs({ { "{25.0, 30.1}", "{25.0, 30.100000000000001}" },
		{ "{50.25, 63.35}", "{50.25, 63.350000000000001}" } }) do
		local from, count = text:find(v[1], 1, true)
		assert(from and count, "no " .. v[1])
		text = text:sub(1, from - 1) .. v[2] .. text:sub(count + 1)
	end
	return text
end

---------------------------------------------------------------------------------------------------
-- Level93: a bar of bricks in the upper middle, a column of two bricks above the bow.

local function level93()
	local list = { starry_sky() }
	local clouds = clouds_of(50)
	cloud(clouds, "Cloud8").position = { -215.0, 12.0 }
	append(list, clouds)
	local bar_x, bar_y = 215.0, 125.0
	local bar = { "BrickNoRight", "BrickNoRightNoLeft", "BrickNoRightNoLeft", "BrickNoRightNoLeft", "BrickNoLeft" }
	for i, id in ipairs(bar) do
		list[#list + 1] = entity(id, bar_x + 50.0 * (i - 1), bar_y, 3 + i)
	end
	append(list, {
		entity("Brick", 85.0, 195.0, 9),
		entity("Brick", 85.0, 224.0, 10),
		entity("AmmoGhost3", 265.0, 62.0, LAYER.arrow_ghost),
		entity("AmmoGhost5", 315.0, 62.0, LAYER.arrow_ghost),
		entity("PointsGhost1000", 365.0, 62.0, LAYER.points),
	})
	local hanger = hanger_point(bar_x + 50.0 + 8.65, bar_y + 32.7, 1)
	list[#list + 1] = entity("ArrowGhost1", hanger.position[1] + 50.0, bar_y + 35.0, LAYER.arrow_ghost,
		{ speed = 0, charge = 0, rotation = -60.0 })
	return level({ 7, 3, 1 }, list, { hanger }, bow_point(70.0, 290.0, 0.0))
end

---------------------------------------------------------------------------------------------------

local LEVELS = { [54] = level54, [91] = level91, [92] = level92, [93] = level93 }
local TEXTS = { [92] = text92 }

for _, number in ipairs({ 54, 91, 92, 93 }) do
	print(W.write_level(out_dir, number, LEVELS[number](), TEXTS[number]))
end
