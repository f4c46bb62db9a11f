-- Writes the level files 79 to 84, the block of play positions 79 to 84: hangers under lone stones,
-- two tall gallows with three beams on one post, and the wide bonus level that repeats file 11's
-- gallows. Clouds, Suns and layouts that these levels share with earlier files are read from them.
--
--   lua5.4 tools/author_levels_79_84.lua [OUTPUT_DIR]        (OUTPUT_DIR defaults to levels)
--
-- Run it from the source root: the earlier files are read from levels/. The files 79 to 84 in levels/
-- are this script's output: change a level here and run the script again rather than editing the file.

local out_dir = arg[1] or "levels"

local here = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local W = require "level_writer"
local P = require "later_layouts"

local entity, hanger_point, bow_point, append = W.entity, W.hanger_point, W.bow_point, W.append
local LAYER, backdrop, earlier, clouds_of, sun_of = P.LAYER, P.backdrop, P.earlier, P.clouds_of, P.sun_of
local stone, stone_run, column = P.stone, P.stone_run, P.post_column

local GROUND_LINE = 443.0
local STONE = 34.5          -- stones lie side by side and stack this far apart
local POST = 118.0          -- a post piece; one on the ground has its top this far up
local BOX = 25.0            -- crates stack this far apart
local BARREL_ON = 43.5      -- a barrel's position above the top of what carries it
local COW_ON = 121.0        -- a cow's position above the ground line
local PERCH = 42.0          -- a vulture's position above the top of the stone it perches on

local level = W.location_level

---------------------------------------------------------------------------------------------------
-- Stones and what hangs under them or rests on them

-- A hanger just under a stone's underside, dx right of and dy below its corner.
local function under_stone(piece, layer, dx, dy)
	return hanger_point(piece.position[1] + dx, piece.position[2] + dy, layer)
end

local function perched(id, piece, dx)
	return entity(id, piece.position[1] + dx, piece.position[2] - PERCH, LAYER.vulture)
end

---------------------------------------------------------------------------------------------------
-- Gallows. Offsets from a beam's top-left corner, for a beam reaching right of its post and one
-- reaching left of it; the post's top lies 6.3 above the beam's top.

local REACH = {
	right = { brace = "HangpostObliquely", post_dx = 4.5, brace_dx = 5.9, screw_dx = 6.0 },
	left = { brace = "InvertedHangpostObliquely", post_dx = 74.85, brace_dx = 45.7, screw_dx = 76.1 },
}
local POST_ABOVE_BEAM, BRACE_BELOW_BEAM, SCREW_BELOW_BEAM, RING_ABOVE_BEAM = 6.3, 1.4, 0.35, 1.8
local HANGER_DX, HANGER_DY = 7.4, 10.6     -- a hanger from its ring
local BASE_BELOW_POST, POST_RIGHT_OF_BASE = 115.2, 28.5

-- A ring at dx along a stick and the hanger under it.
local function ring_on(stick, dx, hanger_layer)
	local ring = entity("RopeRings", stick.position[1] + dx, stick.position[2] - RING_ABOVE_BEAM, LAYER.ring)
	return ring, hanger_point(ring.position[1] + HANGER_DX, ring.position[2] + HANGER_DY, hanger_layer)
end

-- A beam fixed at y to the post at post_x, reaching to one side, with its brace, its Screw (unless
-- `no_screw`: a second beam at one joint shares the first one's) and a ring ring_dx along it.
-- Returns the pieces, the beam and the hanger.
local function arm(post_x, y, reach, ring_dx, hanger_layer, no_screw)
	local side = REACH[reach]
	local x = post_x - side.post_dx
	local stick = entity("HangpostStick", x, y, LAYER.beam)
	local ring, hanger = ring_on(stick, ring_dx, hanger_layer)
	local pieces = { entity(side.brace, x + side.brace_dx, y + BRACE_BELOW_BEAM, LAYER.brace), stick }
	if not no_screw then
		pieces[#pieces + 1] = entity("Screw", x + side.screw_dx, y + SCREW_BELOW_BEAM, LAYER.screw)
	end
	pieces[#pieces + 1] = ring
	return pieces, stick, hanger
end

-- A beam fixed at the top of a post piece.
local function arm_at_top(post_x, top, reach, ring_dx, hanger_layer, no_screw)
	return arm(post_x, top + POST_ABOVE_BEAM, reach, ring_dx, hanger_layer, no_screw)
end

-- A further stick of a crossbar, dx along from the stick before it.
local function stick_after(stick, dx)
	return entity("HangpostStick", stick.position[1] + dx, stick.position[2], LAYER.beam)
end

---------------------------------------------------------------------------------------------------
-- Level79: five lone stones in the air, one hanger under each, and no gallows.

local function level79()
	local list = backdrop("Background", { { "Back1", 329.0 } })
	local ground_y = 442.2
	append(list, {
		entity("Sun", 6.5, 2.6, LAYER.sun),
	})
	append(list, clouds_of(34))
	append(list, {
		entity("Ground", -160.0, ground_y, LAYER.ground),
		entity("tree_8", 265.0, 254.0, LAYER.tree),
		entity("tree_1", 565.0, 379.5, LAYER.tree),
		entity("Herb", 170.0, 424.5, LAYER.plant),
	})
	local high_left, high_middle = stone("Stone1", 0.0, 90.0), stone("Stone1", 205.0, 90.0)
	local low_left, low_right = stone("Stone1", 0.0, 265.0), stone("Stone3", 375.0, 270.0)
	local right_edge = stone("Stone1", 605.5, 190.0)
	append(list, { high_left, high_middle, low_left, low_right, right_edge })
	append(list, {
		entity("ArrowGhost3", 420.0, 262.0, LAYER.arrow_ghost, { speed = 90, charge = 0, rotation = 40.0 }),
		entity("CowHere", 45.0, ground_y - COW_ON, LAYER.cow),
	})
	local hangers = {
		under_stone(low_right, 6, 19.9, 38.8),
		under_stone(low_left, 8, 17.0, 38.2),
		under_stone(high_middle, 10, 17.4, 38.3),
		under_stone(high_left, 12, 18.5, 38.0),
		under_stone(right_edge, 14, 16.9, 37.85),
	}
	return level({ 13, 9, 4 }, list, hangers, bow_point(500.0, 140.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level80: four lone stones along the top, a low gallows and a column of crates and barrels.

-- Written with a long float tail in the file: the x of the Sun and of both barrels.
local LONG_TAILS_80 = { Sun = true, TNTBarrel = true }

local function level80()
	local list = backdrop("Background", { { "CloudsBack", 245.0 }, { "Back2", 357.15, LAYER.back2 } })
	list[#list + 1] = sun_of(0)
	append(list, clouds_of(0))
	append(list, {
		entity("Ground", -160.0, GROUND_LINE, LAYER.ground),
		entity("tree_3", -30.0, 292.0, 15),
		entity("Herb", 250.0, 425.0, LAYER.plant),
	})
	-- The row along the top, 127, 133 and 139 px apart; the vulture on the third.
	local row = {
		stone("Stone2", 55.0, 60.0), stone("Stone3", 182.0, 60.0), stone("Stone1", 315.0, 60.0),
		stone("Stone0", 454.0, 60.0),
	}
	append(list, row)
	append(list, {
		perched("InvertedVultureHere", row[3], -10.0),
		entity("PointsGhost300", 30.0, 4.0, LAYER.points),
		entity("PointsGhost500", 75.0, 4.0, LAYER.points),
	})
	-- The low gallows: one post on the ground, its beam reaching left.
	local post_x = 410.0
	local top = GROUND_LINE - POST
	append(list, column(post_x, { top }))
	local gallows, _, gallows_hanger = arm_at_top(post_x, top, "left", 12.0, 18)
	append(list, gallows)
	-- The column on the ground at one x: two crates, two barrels, two crates.
	local box_x, barrel_x = 540.0, 537.6
	local box_y = GROUND_LINE - BOX
	local barrel_y = box_y - BOX - BARREL_ON
	append(list, {
		entity("Box", box_x, box_y, LAYER.crate),
		entity("Box", box_x, box_y - BOX, LAYER.crate),
		entity("TNTBarrel", barrel_x, barrel_y, LAYER.barrel),
		entity("TNTBarrel", barrel_x, barrel_y - BARREL_ON, LAYER.barrel),
		entity("Box", box_x, barrel_y - BARREL_ON - BOX, LAYER.crate),
		entity("Box", box_x, barrel_y - BARREL_ON - 2 * BOX, LAYER.crate),
		entity("AmmoGhost10", 570.0, 392.0, LAYER.arrow_ghost),
	})
	local hangers = {
		gallows_hanger,
		under_stone(row[1], 30, 16.9, 37.85),
		under_stone(row[2], 31, 18.5, 38.3),
		under_stone(row[3], 32, 17.25, 38.5),
		under_stone(row[4], 33, 19.0, 38.25),
	}
	return level({ 7, 4, 2 }, list, hangers, bow_point(150.0, 250.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level81: one tall gallows at the right edge with three beams reaching left, a mill in the middle.

local function level81()
	local list = backdrop("Background", { { "Back3", 352.9 } })
	list[#list + 1] = sun_of(39, -0.05)
	append(list, clouds_of(39, { Cloud9 = 30 }, { Cloud8 = false }))
	append(list, {
		entity("Cloud8", 360.0, 96.5, 15),
		entity("Ground", -160.0, GROUND_LINE, LAYER.ground),
		entity("tree_2", -10.0, 368.5, LAYER.tree),
		entity("Herb", 400.0, 425.0, LAYER.plant),
		entity("Mill", 300.0, 165.0, LAYER.mill),
		entity("MillFan", 276.0, 193.0, LAYER.fan, { speed = 55 }),
		entity("InvertedCowHere", 170.0, GROUND_LINE - COW_ON, LAYER.cow),
	})
	-- Four post pieces from near the top down to the ground, the top two 19.75 apart.
	local post_x = 605.0
	local bottom = GROUND_LINE - POST
	local tops = { bottom - 259.75, bottom - 240.0, bottom - 120.0, bottom }
	append(list, column(post_x, tops))
	-- The top beam; the crossbar at the top of the third piece; the lowest beam 70 px below the
	-- crossbar, crossing the third piece lower down.
	local top_arm, _, top_hanger = arm_at_top(post_x, tops[1], "left", 12.0, 14)
	local cross_arm, cross_inner = arm_at_top(post_x, tops[3], "left", 12.0, 6)
	local cross_outer = stick_after(cross_inner, -60.0)
	local cross_ring, cross_hanger = ring_on(cross_outer, 10.0, 6)
	cross_arm[#cross_arm] = cross_ring   -- the crossbar's ring sits near its outer end
	local low_arm, _, low_hanger = arm(post_x, cross_inner.position[2] + 70.0, "left", 12.0, 4)
	append(list, top_arm)
	append(list, cross_arm)
	list[#list + 1] = cross_outer
	append(list, low_arm)
	return level({ 15, 10, 3 }, list, { low_hanger, cross_hanger, top_hanger }, bow_point(90.0, 395.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level82: a T-shaped gallows in the middle, an L of stones at the left, a stone column over the bow.

local function level82()
	local list = backdrop("OvercastSky", { { "Back4", 346.6 } })
	append(list, clouds_of(38))
	append(list, {
		entity("Ground", -160.0, GROUND_LINE, LAYER.ground),
		entity("tree_10", -60.0, 263.5, 20),
		entity("flower_5", 190.0, 414.5, LAYER.plant),
		entity("flower_6", 460.0, 402.8, LAYER.plant),
	})
	-- The T: one post on a base, a beam to each side from its top, one Screw at the joint.
	local base_y = GROUND_LINE - 38.5
	local post_x = 320.0
	local top = base_y - BASE_BELOW_POST
	append(list, {
		entity("HangpostGround", post_x - POST_RIGHT_OF_BASE, base_y, 25),
	})
	append(list, column(post_x, { top }))
	local left, _, left_hanger = arm_at_top(post_x, top, "left", 12.0, 16, true)
	local right, _, right_hanger = arm_at_top(post_x, top, "right", 70.0, 18)
	append(list, left)
	append(list, right)
	-- The L at the left: a row of three with a stone under its left one.
	local row = stone_run({ "Stone2", "Stone1", "Stone0" }, 40.0, 120.0, STONE, 0.0)
	local foot = stone("Stone3", 40.0, 120.0 + STONE)
	append(list, row)
	append(list, { foot, perched("InvertedVultureHere", row[1], -5.0) })
	-- The column at the right, its lowest stone's top 133 px above the ground line.
	append(list, stone_run({ "Stone2", "Stone3", "Stone0" }, 540.0, GROUND_LINE - 133.0, 0.0, -STONE))
	append(list, {
		entity("ArrowGhost3", 175.0, 55.0, LAYER.arrow_ghost, { speed = 50, charge = 0 }),
		entity("ArrowGhost3", 537.0, 120.0, LAYER.arrow_ghost, { speed = -70, charge = 0 }),
		entity("TeleportGhost", 170.0, 355.0, LAYER.teleport),
		entity("PointsGhost1000", 255.0, 225.0, LAYER.points),
		entity("PointsGhost1000", 300.0, 150.0, LAYER.points),
	})
	local hangers = {
		under_stone(foot, 2, 18.3, 38.2),
		under_stone(row[3], 7, 25.0, 38.95),
		left_hanger,
		right_hanger,
	}
	return level({ 12, 8, 5 }, list, hangers, bow_point(555.0, 400.0, 0.0))
end

---------------------------------------------------------------------------------------------------
-- Level83: the wide bonus level. File 11's tiles, gallows, planting, hanger and bow place, at this
-- set's layers; the bow starts straight up.

local LAYERS_83 = {
	GiantSky = LAYER.sky, LongBack = LAYER.strip, Ground = 2, HangpostObliquely = LAYER.brace,
	HangpostColumn = LAYER.post, HangpostStick = LAYER.beam, Screw = LAYER.screw, RopeRings = LAYER.ring,
	HangpostGround = 25, Herb = LAYER.plant, flower_4 = LAYER.plant, flower_0 = LAYER.plant,
}

local function level83()
	local wide = earlier(11)
	local ids = {}
	for id in pairs(LAYERS_83) do
		ids[#ids + 1] = id
	end
	local list = W.pick(wide, "graphics_entities", ids)
	for _, record in ipairs(list) do
		record.layer = LAYERS_83[record.id]
		if record.id == "LongBack" then
			record.position[2] = 329.0
		end
	end
	local hanger = W.pick(wide, "hanger_points", "HangerPoint")[1]
	hanger.layer = 2
	local bow = W.pick(wide, "shooting_points", "BowPoint")[1]
	bow.rotation = 0.0
	return level({ 0, 0, 0 }, list, { hanger }, bow)
end

---------------------------------------------------------------------------------------------------
-- Level84: a three-storey gallows at the left edge, three stones right of the middle.

local function level84()
	local list = backdrop("Background", { { "Back1", 329.0 } })
	append(list, {
		entity("Sun", 492.35, 8.2, LAYER.sun),
		entity("Cloud0", -210.0, 45.5, LAYER.cloud),
		entity("Cloud1", 120.0, 70.0, LAYER.cloud),
		entity("Cloud2", 300.0, 25.0, LAYER.cloud),
		entity("Cloud7", 420.0, 90.0, LAYER.cloud),
		entity("Ground", -160.0, GROUND_LINE, LAYER.ground),
		entity("tree_8", 520.0, 254.0, LAYER.tree),
		entity("tree_1", 285.0, 379.5, 23),
		entity("flower_4", 30.0, 359.0, 26),
		entity("flower_0", 385.0, 380.5, 26),
	})
	-- Four post pieces from near the top into the ground strip, the top two 39.6 apart. The top beam
	-- is fixed at the top of the second piece, crossing the first lower down.
	local post_x = 15.0
	local tops = { 48.0, 87.6, 208.6, 329.6 }
	append(list, column(post_x, tops))
	local top_arm, _, top_hanger = arm_at_top(post_x, tops[2], "right", 60.0, 16)
	local middle_arm, _, middle_hanger = arm_at_top(post_x, tops[3], "right", 50.0, 12)
	-- The low crossbar: three sticks end to end, a ring on each, 77 px apart.
	local low_arm, first, first_hanger = arm_at_top(post_x, tops[4], "right", 72.0, 17)
	local second = stick_after(first, 89.3)
	local third = stick_after(second, 89.3)
	local second_ring, second_hanger = ring_on(second, 59.7, 18)
	local third_ring, third_hanger = ring_on(third, 47.4, 19)
	append(list, top_arm)
	append(list, middle_arm)
	append(list, low_arm)
	append(list, { second, third, second_ring, third_ring })
	-- The stones at mid-height with the arrow pickup above their left end.
	append(list, stone_run({ "Stone0", "Stone1", "Stone2" }, 380.0, 240.0, STONE, 0.0))
	list[#list + 1] = entity("AmmoGhost3", 378.0, 188.0, LAYER.arrow_ghost)
	-- Two clouds in front of everything.
	append(list, {
		entity("Cloud9", 600.0, 50.0, 39),
		entity("Cloud8", -40.0, 12.5, 40),
	})
	local hangers = { middle_hanger, top_hanger, first_hanger, second_hanger, third_hanger }
	return level({ 6, 4, 3 }, list, hangers, bow_point(340.0, 395.0, 0.0))
end

---------------------------------------------------------------------------------------------------

-- A real written with a long float tail of fifteen or more decimals; it reads as the same number.
local function long_tail(v)
	local text = string.format("%.18g", v)
	assert(tonumber(text) == v and #text:match("%.(%d+)$") >= 15, "no long tail for " .. tostring(v))
	return text
end

-- The text with the x of every record whose id `tails` names written with a long tail.
local function with_long_tails(tails)
	return function(text)
		return (text:gsub("(\t\t{id = \"([%w_]+)\"[^\n]-position = {)([-%d.]+)", function(head, id, x)
			return head .. (tails[id] and long_tail(tonumber(x)) or x)
		end))
	end
end

local LEVELS = {
	[79] = { level79 }, [80] = { level80, LONG_TAILS_80 }, [81] = { level81 }, [82] = { level82 },
	[83] = { level83 }, [84] = { level84 },
}

for number = 79, 84 do
	local make, tails = table.unpack(LEVELS[number])
	print(W.write_level(out_dir, number, make(), tails and with_long_tails(tails)))
end
