-- Writes the level files 73 to 78, the later block of play positions 73 to 78: five ordinary levels and
-- the cloud bonus level 77.
--
--   lua5.4 tools/author_levels_73_78.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- The files in levels/ are this script's output: change a level here and run the script again rather
-- than editing the level file. The clouds and Suns these levels share with earlier files are read from
-- those files (levels/Level28.lua and the others), never retyped here.

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"

local entity, hanger, bow = W.entity, W.hanger_point, W.bow_point
local levels_dir = here .. "/../levels"

local function read(number)
	return W.read_level(string.format("%s/Level%02d.lua", levels_dir, number))
end

local level = W.location_level

-- The clouds of an earlier file, in its list order, at the layers given ({ id = layer }, 4 otherwise).
local function clouds_of(number, layers)
	local list = W.pick(read(number), "graphics_entities", W.cloud_ids)
	for _, cloud in ipairs(list) do
		cloud.layer = (layers or {})[cloud.id] or 4
	end
	return list
end

-- The Sun of an earlier file at the Sun's layer, `dy` lower.
local function sun_of(number, dy)
	local sun = W.pick(read(number), "graphics_entities", "Sun")[1]
	sun.layer = 2
	sun.position[2] = sun.position[2] + (dy or 0)
	return sun
end

-- Appends records and lists of records to `list`.
local function add(list, ...)
	for _, more in ipairs({ ... }) do
		if more.id then
			list[#list + 1] = more
		else
			W.append(list, more)
		end
	end
	return list
end

---------------------------------------------------------------------------------------------------
-- Pieces

local STONE = 34.5 -- stones lie side by side and stack this far apart
local BOX = 24.95 -- crates of a column
local BRICK = 29.0 -- bricks of a column
local BARREL_ABOVE = 43.5 -- a barrel above the top of what it rests on
local UNDER_STONE_DX, UNDER_STONE_DY = 17.5, 37.6 -- a hanger under a floating stone, from its corner
-- A gallows by the offsets of its pieces from the beam, for a beam reaching right of its post and one
-- reaching left; a post piece on a base stands this far above it.
local POST_DX, LEFT_POST_DX, POST_DY = 4.5, 74.85, -6.3
local BRACE_DX, LEFT_BRACE_DX, BRACE_DY = 5.9, 45.7, 1.4
local SCREW_DX, LEFT_SCREW_DX, SCREW_DY = 5.9, 76.1, 0.35
local RING_DY = -1.8
local HANGER_DX, HANGER_DY = 7.5, 10.6 -- a hanger from its ring
local BASE_BELOW_POST = 115.2

-- Coordinates computed from offsets, kept to the 0.05 grid.
local function r(v)
	return math.floor(v * 20 + 0.5) / 20
end

local function stone_with_hanger(id, x, y, hanger_layer)
	return entity(id, x, y, 31), hanger(r(x + UNDER_STONE_DX), r(y + UNDER_STONE_DY), hanger_layer)
end

-- Stones from (x, y), each the next (dx, dy) further on.
local function stone_run(ids, x, y, dx, dy)
	local list = {}
	for i, id in ipairs(ids) do
		list[i] = entity(id, r(x + (i - 1) * dx), r(y + (i - 1) * dy), 31)
	end
	return list
end

-- `n` crates upwards from the lowest at (x, bottom_y).
local function box_column(x, bottom_y, n)
	local list = {}
	for i = 0, n - 1 do
		list[#list + 1] = entity("Box", x, r(bottom_y - i * BOX), 11)
	end
	return list
end

-- A beam at (x, y) reaching "right" or "left" with its brace, Screw and a ring `ring_dx` along it, and the
-- hanger at that ring.
local function arm(x, y, reach, ring_dx, hanger_layer)
	local right = reach == "right"
	local ring_x, ring_y = r(x + ring_dx), r(y + RING_DY)
	return {
		entity(right and "HangpostObliquely" or "InvertedHangpostObliquely", r(x + (right and BRACE_DX or LEFT_BRACE_DX)),
			r(y + BRACE_DY), 22),
		entity("HangpostStick", x, y, 24),
		entity("Screw", r(x + (right and SCREW_DX or LEFT_SCREW_DX)), r(y + SCREW_DY), 25),
		entity("RopeRings", ring_x, ring_y, 35),
	}, hanger(r(ring_x + HANGER_DX), r(ring_y + HANGER_DY), hanger_layer)
end

local LEVELS = {}

---------------------------------------------------------------------------------------------------
-- 73: two hangers under floating stones, two box columns, a stone row at mid-height.
do
	local GROUND = 442.2
	local e = {
		entity("Background", -160.0, 0.0, 0),
		entity("CloudsBack", -160.0, 245.0, 1),
		entity("Back2", -160.0, 357.15, 2),
		sun_of(28),
	}
	add(e, clouds_of(28))
	add(e, entity("Ground", -160.0, GROUND, 27), entity("tree_3", 262.0, 292.0, 2), entity("Herb", 28.0, 424.2, 29),
		entity("flower_0", 583.0, 379.7, 26))
	local s1, h11 = stone_with_hanger("Stone1", 145.0, 30.0, 11)
	local s2, h32 = stone_with_hanger("Stone1", 4.0, 48.0, 32)
	add(e, s1, s2, box_column(150.0, 418.0, 6), entity("TNTBarrel", 182.0, r(GROUND - BARREL_ABOVE), 12))
	local row_y = 240.0
	add(e, stone_run({ "Stone1", "Stone2", "Stone1", "Stone2", "Stone2", "Stone1", "Stone2", "Stone1", "Stone2" },
		296.0, row_y, STONE, 0))
	add(e, box_column(440.0, row_y - 25.0, 6), entity("TNTBarrel", 299.0, row_y - BARREL_ABOVE, 12))
	add(e, entity("TeleportGhost", 72.0, 70.0, 21),
		entity("ArrowGhost1", 40.0, 355.0, 13, { speed = 0, charge = 0, rotation = 33.0 }),
		entity("ArrowGhost1", 578.0, 150.0, 13, { speed = 0, charge = 0, rotation = -70.0 }))
	LEVELS[73] = level({ 12, 9, 5 }, e, { h11, h32 }, bow(597.0, 318.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- 74: six hangers under six floating stones in two columns at the edges, two bricks over the bow.
do
	local e = {
		entity("Background", -160.0, 0.0, 0),
		entity("BonusGameBack", -160.0, 286.0, 1),
		sun_of(30, 20.0),
	}
	local clouds = clouds_of(30, { Cloud8 = 22 })
	for _, cloud in ipairs(clouds) do
		if cloud.id == "Cloud1" then
			cloud.position = { 588.0, -2.0 } -- moved onto the right edge
		end
	end
	add(e, clouds)
	local hangers = {}
	-- Left column bottom to top 3, 7, 9; right column 11, 13, 15.
	local columns = {
		{ x = 8.0, ids = { "Stone2", "Stone0", "Stone1" }, layers = { 3, 7, 9 } },
		{ x = 597.3, ids = { "Stone3", "Stone1", "Stone0" }, layers = { 11, 13, 15 } },
	}
	local ys = { 312.0, 164.0, 16.0 }
	for _, col in ipairs(columns) do
		for i = 1, 3 do
			local s, h = stone_with_hanger(col.ids[i], col.x, ys[i], col.layers[i])
			add(e, s)
			hangers[#hangers + 1] = h
		end
	end
	add(e, entity("Brick", 240.3, 200.0, 5), entity("Brick", 350.7, 200.0, 4),
		entity("PointsGhost500", 245.0, 135.1, 20), entity("PointsGhost500", 355.0, 135.1, 20))
	LEVELS[74] = level({ 11, 8, 6 }, e, hangers, bow(320.0, 300.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- 75: one hanger under the arm of a stone gallows in the right third, two composed stones by the bow.
do
	local GROUND = 443.0
	local e = {
		entity("Background", -160.0, 0.0, 0),
		entity("Back1", -160.0, 329.0, 1),
		entity("Cloud3", -135.5, 40.0, 4),
		entity("Cloud5", 95.0, 8.5, 4),
		entity("Cloud2", 330.0, 62.0, 4),
		entity("Cloud9", 540.0, 15.0, 4),
		entity("Ground", -160.0, GROUND, 27),
		entity("ComposedStone2", 78.0, 205.0, 31),
		entity("ComposedStone2", 78.0, 318.0, 20),
	}
	-- The column of three left of the middle, Stone3 on Stone2 on Stone1.
	add(e, stone_run({ "Stone1", "Stone2", "Stone3" }, 250.0, GROUND - STONE, 0, -STONE))
	-- What holds the hanger: a column of six stones from the ground at the right edge and an arm of three
	-- reaching left from its top, the hanger under the arm's end.
	local x = 592.0
	local column = stone_run({ "Stone0", "Stone2", "Stone1", "Stone3", "Stone0", "Stone2" }, x, GROUND - STONE, 0, -STONE)
	local top = column[#column].position[2]
	add(e, column, stone_run({ "Stone1", "Stone3" }, x - STONE, top, -STONE, 0))
	local s, h = stone_with_hanger("Stone0", r(x - 3 * STONE), top, 5)
	add(e, s)
	add(e, entity("TeleportGhost", 95.0, 385.0, 21), entity("TeleportGhost", 330.0, 385.0, 21),
		entity("TeleportGhost", 530.0, 385.0, 21))
	LEVELS[75] = level({ 13, 8, 4 }, e, { h }, bow(30.0, 272.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- 76: a tall post at the left edge with two arms, six bare beams along the top.
do
	local e = {
		entity("OvercastSky", -160.0, 0.0, 0),
		entity("Back4", -160.0, 346.6, 1),
	}
	add(e, clouds_of(32), entity("Cloud1", 662.0, 32.0, 4))
	add(e, entity("Ground", -160.0, 443.0, 27), entity("tree_10", -60.0, 263.5, 20), entity("tree_9", 372.0, 246.5, 20),
		entity("BgStones", 205.0, 383.5, 26), entity("flower_6", 598.0, 402.8, 29))
	-- Three post pieces, the lowest standing on the ground and overlapping the middle one, so that the
	-- lower arm, 133 px below the upper, crosses the middle piece at the top of the lowest.
	local post_x = 4.5
	local pieces = { 188.0, 298.0, 321.0 }
	for _, y in ipairs(pieces) do
		add(e, entity("HangpostColumn", post_x, y, 23))
	end
	local beam_x = post_x - POST_DX
	local upper_y = pieces[1] - POST_DY
	local upper, h12 = arm(beam_x, upper_y, "right", 70.0, 12)
	local lower, h13 = arm(beam_x, upper_y + 133.0, "right", 66.0, 13)
	assert(upper_y + 133.0 == pieces[3] - POST_DY)
	add(e, upper, lower)
	-- Six beams end to end along the top; the first three carry a ring near their left end.
	local top_hangers = {}
	local layers = { 7, 10, 11 }
	for i = 0, 5 do
		local x = 215.0 + i * 80.0
		add(e, entity("HangpostStick", x, 40.0, 24))
		if layers[i + 1] then
			local ring_x, ring_y = x + 12.0, r(40.0 + RING_DY)
			add(e, entity("RopeRings", ring_x, ring_y, 35))
			top_hangers[#top_hangers + 1] = hanger(r(ring_x + HANGER_DX), r(ring_y + HANGER_DY), layers[i + 1])
		end
	end
	add(e, entity("TeleportGhost", -0.5, 19.2, 21))
	W.append(top_hangers, { h12, h13 })
	LEVELS[76] = level({ 15, 10, 4 }, e, top_hangers, bow(522.0, 395.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- 77: the cloud bonus level of the block, with a Sun and no stone.
do
	local e = {
		entity("Background", -160.0, 0.0, 0),
		entity("BonusGameBack", -160.0, 286.0, 1),
	}
	-- The Sun is written after the clouds.
	add(e, clouds_of(29, { Cloud8 = 9, Cloud9 = 10 }), entity("Sun", 12.5, 4.0, 2))
	LEVELS[77] = level({ 0, 0, 0 }, e, {}, bow(150.0, 372.5, 0.0))
end

---------------------------------------------------------------------------------------------------
-- 78: a two-storey gallows on a base at the left, a mirrored one on a base at the right, a box column
-- between bricks in the middle.
do
	local e = {
		entity("Background", -160.0, 0.0, 0),
		entity("BonusGameBack", -160.0, 286.0, 1),
		entity("Sun", 8.5, 2.0, 2),
	}
	add(e, clouds_of(33))
	-- Left: two post pieces on a base, a beam at the top of each.
	local base_y, post_x = 400.0, 23.5
	local lower_post = r(base_y - BASE_BELOW_POST)
	local upper_post = r(lower_post - 121.5)
	local beam_x = post_x - POST_DX
	local upper, h38 = arm(beam_x, r(upper_post - POST_DY), "right", 70.0, 38)
	local lower, h23 = arm(beam_x, r(lower_post - POST_DY), "right", 60.0, 23)
	add(e, entity("HangpostColumn", post_x, upper_post, 23), entity("HangpostColumn", post_x, lower_post, 23),
		upper, lower, entity("HangpostGround", post_x - 110.0, base_y, 24))
	-- Right: the mirrored gallows on its base at mid-height.
	local rbase_y, rpost_x = 240.0, 600.0
	local rpost_y = r(rbase_y - BASE_BELOW_POST)
	local right, h4 = arm(r(rpost_x - LEFT_POST_DX), r(rpost_y - POST_DY), "left", 15.5, 4)
	add(e, entity("HangpostColumn", rpost_x, rpost_y, 23), right, entity("HangpostGround", rpost_x - 28.5, rbase_y, 12))
	-- The box column between two bricks, and the shelf with the barrel.
	local box_x, brick_x = 300.0, 287.5
	local column = box_column(box_x, 443.0 - 25.0, 6)
	local cap_y = r(column[#column].position[2] - BRICK)
	add(e, entity("Brick", brick_x, 443.0, 18), column, entity("Brick", brick_x, cap_y, 16),
		entity("Brick", 205.0, 352.0, 19), entity("TNTBarrel", 215.0, 352.0 - BARREL_ABOVE, 12))
	add(e, entity("PointsGhost500", 535.0, 70.0, 20),
		entity("ArrowGhost1", 124.0, 232.0, 13, { speed = 0, charge = 0, rotation = 50.0 }))
	LEVELS[78] = level({ 20, 9, 4 }, e, { h4, h23, h38 }, bow(452.0, 392.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Writing. A few coordinates are written the long way: with the float tail of their seventeen digits,
-- or with a trailing zero. Each entry names a text that stands once in the file, the value in it and,
-- for a trailing zero, how it is written.

local WRITTEN = {
	[74] = {
		{ 'Brick_spr", position = {240.3,', "240.3" },
		{ 'Brick_spr", position = {350.7,', "350.7" },
		{ "position = {245.0, 135.1}", "135.1" },
		{ "position = {355.0, 135.1}", "135.1" },
	},
	[76] = { { "position = {-0.5, 19.2}", "19.2", "19.20" } },
	[78] = {
		{ "position = {525.15, 131.1}", "525.15" },
		{ "position = {540.65, 129.3}", "540.65" },
		{ "position = {548.15, 139.9}", "548.15" },
		{ "position = {570.85, 132.5}", "570.85" },
		{ "position = {19.0, 169.6}", "169.6" },
		{ "position = {19.0, 291.1}", "291.1" },
		{ "position = {23.5, 163.3}", "163.3" },
	},
}

local function long_tail(plain)
	local text = string.format("%.17g", tonumber(plain))
	assert(#text > #plain + 8 and tonumber(text) == tonumber(plain), plain .. " has no long tail")
	return text
end

local function written_long(text, number)
	local name = string.format("Level%02d", number)
	for _, change in ipairs(WRITTEN[number] or {}) do
		local fragment, plain = change[1], change[2]
		local from, to = text:find(fragment, 1, true)
		assert(from and not text:find(fragment, to + 1, true), name .. ": " .. fragment .. " does not stand once")
		local at = fragment:find(plain, 1, true)
		local long = fragment:sub(1, at - 1) .. (change[3] or long_tail(plain)) .. fragment:sub(at + #plain)
		text = text:sub(1, from - 1) .. long .. text:sub(to + 1)
	end
	return text
end

for _, number in ipairs({ 73, 74, 75, 76, 77, 78 }) do
	W.write_level(out_dir, number, LEVELS[number], written_long)
end
