-- Writes the level files 67 to 72, the later block of play positions 67 to 72: five ordinary levels and
-- the wide bonus level 71.
--
--   lua5.4 tools/author_levels_67_72.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- The files in levels/ are this script's output: change a level here and run the script again rather
-- than editing the level file. The clouds, Suns, gallows and layouts that these levels share with earlier
-- files are read from those files (levels/Level22.lua and the others), never retyped here.

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"

local entity, hanger_point, bow_point, append = W.entity, W.hanger_point, W.bow_point, W.append
local levels_dir = here .. "/../levels"

local function earlier(number)
	return W.read_level(string.format("%s/Level%02d.lua", levels_dir, number))
end

-- Coordinates computed from offsets, kept to the two decimals a level file writes.
local function px(v)
	return math.floor(v * 100 + 0.5) / 100
end

---------------------------------------------------------------------------------------------------
-- Layers by kind of object; a level passes its own departures.

local LAYER = {
	Background = 0, OvercastSky = 0, GiantSky = 0,
	Back1 = 1, Back3 = 1, Back4 = 1, LongBack = 1,
	Sun = 2,
	Box = 11, ArrowGhost1 = 13, ArrowGhost3 = 13, ArrowGhost4 = 13, AmmoGhost5 = 13,
	PointsGhost300 = 20, PointsGhost500 = 20, PointsGhost1000 = 20, TeleportGhost = 21,
	HangpostObliquely = 22, InvertedHangpostObliquely = 22, HangpostColumn = 23, HangpostStick = 24,
	Screw = 25, BgStones = 26, Ground = 27, Herb = 29, flower_0 = 29, flower_4 = 29, flower_5 = 29,
	flower_6 = 29, InvertedCowHere = 30, VultureHere = 32, RopeRings = 35,
}
for n = 0, 9 do
	LAYER["Cloud" .. n] = 4
end
for n = 1, 10 do
	LAYER["tree_" .. n] = 26
end
for _, id in ipairs({ "Stone0", "Stone1", "Stone2", "Stone3", "ComposedStone2", "ComposedStone99" }) do
	LAYER[id] = 31
end

-- Layers each record by its id: `departures` first, then the rule.
local function layered(records, departures)
	for _, r in ipairs(records) do
		r.layer = departures and departures[r.id] or assert(LAYER[r.id], r.id .. " has no layer")
	end
	return records
end

-- { id, x, y [, extra] } rows to entities at the layers of their ids.
local function place(rows, departures)
	local list = {}
	for i, row in ipairs(rows) do
		local id = row[1]
		list[i] = entity(id, row[2], row[3], departures and departures[id] or LAYER[id], row[4])
	end
	return list
end

local GROUND_LINE = 443.0
local BACKDROP_X = -160.0
local STRIP_Y = { Back1 = 329.0, Back3 = 352.9, Back4 = 346.6 }

-- The sky, its strip and the Ground strip under it, the sky and strip at the head of the list.
local function backdrop(sky, strip, ground_layer)
	return {
		entity(sky, BACKDROP_X, 0.0, LAYER[sky]),
		entity(strip, BACKDROP_X, STRIP_Y[strip], LAYER[strip]),
	}, entity("Ground", BACKDROP_X, GROUND_LINE, ground_layer or LAYER.Ground)
end

-- The clouds of an earlier level, each id at its position and in its list order.
local function clouds_of(number, departures)
	return layered(W.pick(earlier(number), "graphics_entities", W.cloud_ids), departures)
end

local function ordinary(arrows, entities, hangers, bow)
	return W.location_level(arrows, entities, hangers, bow_point(bow[1], bow[2], 0.0))
end

---------------------------------------------------------------------------------------------------
-- Gallows, stones, crates

-- Offsets from a beam's top-left corner of the pieces fixed to it, for a beam reaching right of its post
-- and one reaching left; a hanger hangs HANGER below its ring.
local REACH = {
	right = { brace = "HangpostObliquely", post = { 5.0, -6.2 }, brace_at = { 5.5, 1.5 }, screw = { 6.0, 0.4 } },
	left = { brace = "InvertedHangpostObliquely", post = { 74.8, -6.2 }, brace_at = { 45.6, 1.5 },
		screw = { 76.1, 0.35 } },
}
local RING_ABOVE_BEAM = 1.8
local HANGER = { 7.4, 10.6 }
local POST_HEIGHT = 118.0      -- a post piece stands with its top this far above what carries it
local POST_PITCH = 116.0       -- post pieces laid end to end in a column
local BASE_BELOW_POST, POST_RIGHT_OF_BASE = 116.0, 30.0

local function offset(x, y, d)
	return px(x + d[1]), px(y + d[2])
end

-- The ring at `ring_dx` along a beam, and the hanger under it.
local function ring_and_hanger(beam_x, beam_y, ring_dx, hanger_layer)
	local rx, ry = px(beam_x + ring_dx), px(beam_y - RING_ABOVE_BEAM)
	local hx, hy = offset(rx, ry, HANGER)
	return entity("RopeRings", rx, ry, LAYER.RopeRings), hanger_point(hx, hy, hanger_layer)
end

-- One arm of a gallows: its beam at (x, y), the post piece that carries it, the brace (unless g.brace is
-- false), the Screw and a ring at g.ring_dx with its hanger. Returns the pieces and the hanger.
local function arm(g)
	local reach = REACH[g.reach]
	local pieces = {}
	if g.brace ~= false then
		local bx, by = offset(g.x, g.y, reach.brace_at)
		pieces[#pieces + 1] = entity(reach.brace, bx, by, LAYER[reach.brace])
	end
	if g.post ~= false then
		local cx, cy = offset(g.x, g.y, reach.post)
		pieces[#pieces + 1] = entity("HangpostColumn", cx, cy, LAYER.HangpostColumn)
	end
	local sx, sy = offset(g.x, g.y, reach.screw)
	append(pieces, { entity("HangpostStick", g.x, g.y, LAYER.HangpostStick), entity("Screw", sx, sy, LAYER.Screw) })
	local ring, hanger = ring_and_hanger(g.x, g.y, g.ring_dx, g.hanger)
	pieces[#pieces + 1] = ring
	return pieces, hanger
end

-- Post pieces at one x from the top piece's y, each the next `steps[i]` lower.
local function post_column(x, top_y, steps)
	local list, y = { entity("HangpostColumn", x, top_y, LAYER.HangpostColumn) }, top_y
	for _, step in ipairs(steps) do
		y = px(y + step)
		list[#list + 1] = entity("HangpostColumn", x, y, LAYER.HangpostColumn)
	end
	return list
end

local STONE_STEP = 34.5
local UNDER_STONE = { 17.25, 38.5 } -- a hanger under a stone block, from its top-left corner

-- Blocks of `ids` laid from (x, y), each the next (dx, dy) further on, at `layer` or their ids' layers.
local function run(ids, x, y, dx, dy, layer)
	local list = {}
	for i, id in ipairs(ids) do
		list[i] = entity(id, px(x + (i - 1) * dx), px(y + (i - 1) * dy), layer or LAYER[id])
	end
	return list
end

-- A column of `ids` from the top down whose lowest block stands on the ground line.
local function column_on_ground(ids, x, height, pitch, layer)
	return run(ids, x, px(GROUND_LINE - height - (#ids - 1) * pitch), 0, pitch, layer)
end

local function hanger_under(block, layer)
	local x, y = offset(block.position[1], block.position[2], UNDER_STONE)
	return hanger_point(x, y, layer)
end

local BOX_PITCH = 24.95
local BOX_ON_GROUND = 419.0 -- the lowest crate of a column on the ground
local BOX_ON_BEAM = 25.0    -- a crate on a beam, above the beam's top
local BRICK_PITCH, BRICK_HEIGHT, BAR_PITCH = 29.0, 29.0, 50.0

-- Gives the records of `list` the layers of `layers`, one by one.
local function with_layers(list, layers)
	for i, layer in ipairs(layers) do
		list[i].layer = layer
	end
	return list
end

---------------------------------------------------------------------------------------------------
-- Level70: three gallows on one post column at the right edge, those of Level26's right-hand column.
-- Level67 stands its lower gallows where the lowest of these stands, so Level70 is built first.

local function right_column_of_26()
	local ids = { "HangpostColumn", "InvertedHangpostObliquely", "HangpostStick", "Screw", "RopeRings" }
	local pieces, hangers = {}, {}
	for _, r in ipairs(W.pick(earlier(26), "graphics_entities", ids)) do
		if r.position[1] > 500 then
			pieces[#pieces + 1] = r
		end
	end
	for _, h in ipairs(W.pick(earlier(26), "hanger_points", "HangerPoint")) do
		if h.position[1] > 500 then
			hangers[#hangers + 1] = h
		end
	end
	table.sort(hangers, function(a, b) return a.position[2] > b.position[2] end) -- lowest first
	return layered(pieces), hangers
end

local function level70()
	local sky, ground = backdrop("Background", "Back1")
	local pieces, column = right_column_of_26()
	local lowest, middle, top = column[1], column[2], column[3]
	lowest.layer, top.layer, middle.layer = 4, 17, 20
	local clouds = clouds_of(26)
	local top_beam
	for _, p in ipairs(pieces) do
		if p.id == "HangpostStick" and (not top_beam or p.position[2] < top_beam.position[2]) then
			top_beam = p
		end
	end
	local on_beam = px(top_beam.position[2] - BOX_ON_BEAM)
	local entities = append(sky, {
		entity("Sun", 240.0, -2.5, LAYER.Sun),
	})
	append(entities, clouds)
	append(entities, place({ { "Cloud2", 420.0, 18.0 } }))
	append(entities, {
		ground,
		entity("tree_5", -45.0, 159.5, LAYER.tree_5),
		entity("tree_2", 395.0, 368.5, LAYER.tree_2),
		entity("flower_4", 160.0, 359.0, 26),
	})
	append(entities, pieces)
	-- Three crates piled on the top beam, and a column of six on the ground left of the middle.
	append(entities, run({ "Box", "Box" }, 548.0, on_beam, 25.0, 0, 32))
	append(entities, run({ "Box" }, 560.5, px(on_beam - BOX_PITCH), 0, 0, 32))
	append(entities, run({ "Box", "Box", "Box", "Box", "Box", "Box" }, 265.0, BOX_ON_GROUND, 0, -BOX_PITCH, 32))
	return ordinary({ 18, 15, 6 }, entities, { lowest, top, middle }, { 60.0, 400.0 })
end

---------------------------------------------------------------------------------------------------
-- Level67: the brick family; a gallows on the ground at the right edge and one on a floating base in
-- the upper middle.

local function lowest_gallows_of(level)
	local pick = function(id)
		local best
		for _, r in ipairs(W.pick(level, "graphics_entities", id)) do
			if not best or r.position[2] > best.position[2] then
				best = r
			end
		end
		return best
	end
	local parts = {}
	for _, id in ipairs({ "InvertedHangpostObliquely", "HangpostColumn", "HangpostStick", "Screw", "RopeRings" }) do
		parts[#parts + 1] = pick(id)
	end
	local hanger = W.copy(level.hanger_points[1])
	for _, h in ipairs(level.hanger_points) do
		if h.position[2] > hanger.position[2] then
			hanger = W.copy(h)
		end
	end
	return parts, hanger
end

local function level67(from70)
	local sky, ground = backdrop("Background", "Back3")
	-- The lower gallows stands where Level70's lowest stands, its brace and beam 0.3 px lower.
	local lower, lower_hanger = lowest_gallows_of(from70)
	for _, p in ipairs(lower) do
		if p.id == "InvertedHangpostObliquely" or p.id == "HangpostStick" then
			p.position[2] = px(p.position[2] + 0.3)
		end
	end
	lower_hanger.layer = 4
	-- The upper gallows: its post on a base floating in mid-air.
	local upper, upper_hanger = arm({ x = 290.0, y = 50.2, reach = "left", ring_dx = 15.5, hanger = 16 })
	local post = upper[2]
	upper[#upper + 1] = entity("HangpostGround", px(post.position[1] - POST_RIGHT_OF_BASE),
		px(post.position[2] + BASE_BELOW_POST), 22)

	local entities = append(sky, clouds_of(22, { Cloud8 = 34, Cloud9 = 33 }))
	append(entities, {
		ground,
		entity("tree_4", 20.65, 257.0, LAYER.tree_4),
		entity("tree_1", 300.0, 379.5, LAYER.tree_1),
		entity("Herb", 455.0, 425.0, LAYER.Herb),
	})
	append(entities, lower)
	append(entities, upper)
	-- The bricks: a ledge at the left edge, a column in mid-air, two stacked on the ground.
	append(entities, with_layers(run({ "BrickNoRight", "BrickNoRightNoLeft", "BrickNoLeft" }, 0.0, 240.0,
		BAR_PITCH, 0, 0), { 26, 25, 24 }))
	append(entities, with_layers(run({ "Brick", "Brick", "Brick" }, 240.0, 140.0, 0, BRICK_PITCH, 0), { 28, 29, 30 }))
	append(entities, with_layers(column_on_ground({ "Brick", "Brick" }, 180.0, BRICK_HEIGHT, BRICK_PITCH, 0),
		{ 31, 10 }))
	append(entities, place({
		{ "PointsGhost300", 5.0, 180.0 },
		{ "ArrowGhost3", 162.0, 228.0, { speed = 60, charge = 0 } },
		{ "TeleportGhost", 8.0, 6.0 },
		{ "TeleportGhost", 2.0, 350.0 },
		{ "TeleportGhost", 380.0, 365.0 },
	}))
	return ordinary({ 14, 9, 6 }, entities, { lower_hanger, upper_hanger }, { 540.0, 160.0 })
end

---------------------------------------------------------------------------------------------------
-- Level68: no hangpost; three hangers under Stone1 blocks on a diagonal from the top left.

local function level68()
	local sky, ground = backdrop("Background", "Back3", 35)
	local sun = layered(W.pick(earlier(24), "graphics_entities", "Sun"))
	local row = run({ "Stone3", "Stone1", "Stone1" }, -10.0, 60.0, STONE_STEP, 0)
	local middle = run({ "Stone1" }, 175.0, 140.0, 0, 0)
	local lowest = run({ "Stone1" }, 285.0, 220.0, 0, 0)
	local entities = append(sky, sun)
	append(entities, clouds_of(24, { Cloud8 = 22, Cloud9 = 26 }))
	append(entities, {
		ground,
		entity("tree_4", 445.0, 257.5, 28),
		entity("Herb", 130.0, 425.0, 37),
	})
	append(entities, row)
	append(entities, middle)
	append(entities, lowest)
	append(entities, column_on_ground({ "Stone1", "Stone3", "Stone2", "Stone0", "Stone0" }, 345.0, STONE_STEP,
		STONE_STEP))
	append(entities, place({
		{ "InvertedCowHere", 20.0, px(GROUND_LINE - 121.0) },
		{ "PointsGhost1000", 2.0, 4.0 },
	}))
	local hangers = { hanger_under(row[3], 7), hanger_under(lowest[1], 9), hanger_under(middle[1], 11) }
	return ordinary({ 11, 9, 4 }, entities, hangers, { 575.0, 400.0 })
end

---------------------------------------------------------------------------------------------------
-- Level69: one post column at the left edge with a lower arm and a long arm of four beams that ends at
-- a floating column of stones.

local STONE_COLUMN = { "Stone0", "Stone1", "Stone2", "Stone3" }
local VULTURE_ABOVE = 42.0 -- a vulture's position above the top of what it perches on

local function level69()
	local sky, ground = backdrop("OvercastSky", "Back4")
	-- The lower arm is Level61's gallows with its post, brace, beam and Screw 16 px further left, and its
	-- ring and hanger where Level61 has them.
	local from61 = earlier(61)
	local lower = layered(W.pick(from61, "graphics_entities", { "HangpostObliquely", "HangpostColumn",
		"HangpostStick", "Screw", "RopeRings" }))
	local foot_post
	for _, piece in ipairs(lower) do
		if piece.id ~= "RopeRings" then
			piece.position[1] = px(piece.position[1] - 16.0)
		end
		if piece.id == "HangpostColumn" then
			foot_post = piece
		end
	end
	local lower_hanger = W.copy(from61.hanger_points[1])
	lower_hanger.layer = 4
	-- Two more post pieces above that one, the top one overlapping its neighbour.
	local post_x = foot_post.position[1]
	local posts = post_column(post_x, px(foot_post.position[2] - POST_PITCH - 69.0), { 69.0 })
	-- The long arm: four beams end to end from the top piece, a Screw at the post and no brace.
	local long_y = px(posts[1].position[2] - REACH.right.post[2])
	local long_x = px(post_x - REACH.right.post[1])
	local long, near_hanger = arm({ x = long_x, y = long_y, reach = "right", ring_dx = 50.0, hanger = 3,
		brace = false, post = false })
	local beam_step = 89.0
	append(long, run({ "HangpostStick", "HangpostStick", "HangpostStick" }, long_x + beam_step, long_y, beam_step, 0))
	local far_ring, far_hanger = ring_and_hanger(px(long_x + 3 * beam_step), long_y, 58.0, 14)
	long[#long + 1] = far_ring
	local stones_x = px(long_x + 3 * beam_step + 89.3 + 0.7)
	local hanging = run(STONE_COLUMN, stones_x, posts[1].position[2], 0, STONE_STEP, 20)
	local standing = column_on_ground(STONE_COLUMN, 430.0, STONE_STEP, STONE_STEP, 20)

	local entities = append(sky, clouds_of(25, { Cloud9 = 39 }))
	append(entities, {
		ground,
		entity("BgStones", -70.0, 384.0, LAYER.BgStones),
		entity("tree_9", 490.0, 246.5, LAYER.tree_9),
		entity("flower_5", 300.0, 414.5, LAYER.flower_5),
	})
	append(entities, posts)
	append(entities, lower)
	append(entities, long)
	append(entities, hanging)
	append(entities, standing)
	append(entities, place({
		{ "VultureHere", 430.0, px(standing[1].position[2] - VULTURE_ABOVE) },
		{ "ArrowGhost4", 150.0, px(long_y + 20.0), { rotation = 45.0, speed = -60, charge = 0 } },
		{ "TeleportGhost", 215.0, 375.0 },
	}))
	return ordinary({ 9, 5, 2 }, entities, { near_hanger, lower_hanger, far_hanger }, { 575.0, 400.0 })
end

---------------------------------------------------------------------------------------------------
-- Level72: two gallows on one post column that stands on a ComposedStone99 block at the left edge, a
-- third hanger under a ComposedStone99 block near the top right corner.

local function level72()
	local sky, ground = backdrop("OvercastSky", "Back1")
	local foot_stone = entity("ComposedStone99", -140.0, 320.0, LAYER.ComposedStone99)
	local lower_top = px(foot_stone.position[2] - POST_HEIGHT)
	local posts = post_column(30.0, px(lower_top - POST_PITCH), { POST_PITCH })
	local function arm_on(post, hanger)
		return arm({ x = px(post.position[1] - REACH.right.post[1]), y = px(post.position[2] - REACH.right.post[2]),
			reach = "right", ring_dx = 50.0, hanger = hanger, post = false })
	end
	local lower, lower_hanger = arm_on(posts[2], 3)
	local upper, upper_hanger = arm_on(posts[1], 14)
	local upper_beam = upper[2]
	local corner_stone = entity("ComposedStone99", 430.0, 20.0, LAYER.ComposedStone99)

	local entities = append(sky, clouds_of(27))
	append(entities, {
		ground,
		entity("tree_10", 265.0, 263.5, LAYER.tree_10),
		entity("flower_5", 470.0, 414.0, LAYER.flower_5),
		entity("flower_6", 575.0, 402.0, LAYER.flower_6),
		foot_stone,
	})
	append(entities, posts)
	append(entities, lower)
	append(entities, upper)
	entities[#entities + 1] = corner_stone
	append(entities, place({
		{ "VultureHere", 30.0, px(upper_beam.position[2] - VULTURE_ABOVE) },
		{ "ArrowGhost1", 150.0, 140.0, { speed = 0, charge = 0 } },
		{ "ArrowGhost1", 520.0, 185.0, { rotation = -42.0, speed = 0, charge = 0 } },
		{ "ArrowGhost1", 520.0, 245.0, { rotation = -42.0, speed = 0, charge = 0 } },
		{ "TeleportGhost", 150.0, 215.0 },
		{ "AmmoGhost5", 300.0, 70.0 },
		{ "PointsGhost500", 375.0, 372.0 },
		{ "PointsGhost500", 420.0, 372.0 },
	}))
	local hangers = { lower_hanger, upper_hanger, hanger_under(corner_stone, 20) }
	return ordinary({ 12, 9, 4 }, entities, hangers, { 120.0, 410.0 })
end

---------------------------------------------------------------------------------------------------
-- Level71: the wide bonus level, the scene of Level47 at the layers of the later set, planted anew.

local WIDE_PLANTING = {
	{ "Herb", 119.25, 425.0 },
	{ "flower_4", 532.75, 359.0 },
	{ "flower_0", 1051.3, 380.0 },
	{ "Herb", 1596.85, 425.0 },
}

local function level71()
	local from47 = earlier(47)
	local kept = layered(W.pick(from47, "graphics_entities", { "GiantSky", "LongBack", "Ground", "HangpostObliquely",
		"HangpostColumn", "HangpostStick", "Screw", "RopeRings", "ComposedStone2" }), { Ground = 37 })
	local hanger = W.copy(from47.hanger_points[1])
	hanger.layer = 2
	local bow = from47.shooting_points[1].position
	local level = ordinary({ 0, 0, 0 }, append(kept, place(WIDE_PLANTING)), { hanger }, bow)
	return level
end

---------------------------------------------------------------------------------------------------
-- Writing

-- The one coordinate of Level67 written with a trailing zero after its two decimals.
local TRAILING_ZERO = { [67] = { "{20.65, 257.0}", "{20.650, 257.0}" } }

local function with_trailing_zero(text, number)
	local quirk = TRAILING_ZERO[number]
	if not quirk then
		return text
	end
	local plain = quirk[1]:gsub("%p", "%%%0")
	local written, count = text:gsub(plain, quirk[2])
	assert(count == 1, string.format("Level%02d", number)
		.. ": the coordinate written with a trailing zero is not in the file once")
	return written
end

local function write(number, level)
	W.write_level(out_dir, number, level, with_trailing_zero)
end

local l70 = level70()
write(70, l70)
write(67, level67(l70))
write(68, level68())
write(69, level69())
write(71, level71())
write(72, level72())
