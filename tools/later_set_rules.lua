-- The authoring rules of the later level set, level files 54 to 93, as data. Authoring scripts and the
-- tests read the same table:
--
--   local rules = dofile("tools/later_set_rules.lua")      -- from lua5.4 at the source root
--
-- The module defines no global and requires nothing; it returns one table.
--
--   rules.first_file, rules.last_file   the files of the set
--   rules.positions      play position -> level file number, for the positions the set fills
--   rules.classes        id -> { flash_type, kind } of every id the set places
--   rules.kinds          kinds of object: { name, ids, layer }; `layer` is the layer every record of
--                        those ids takes unless its file's entry says otherwise
--   rules.hanger         the fields every HangerPoint of the set carries, by key
--   rules.bow_rotation   the starting angle of every bow of the set
--   rules.holders        what hangers hang from: offsets (dx right, dy below) of a hanger from its holder
--   rules.hangpost       offsets of the pieces of a gallows from its beam, for a beam reaching right or left
--   rules.backdrops      the combinations of sky, strips and ground, each with the files that use it
--   rules.files[n]       the entry of level file n: its kind, play position and everything of that file that
--                        departs from the rules above (see "File entries" below)
--
-- Ranges are { low, high } and inclusive; offsets are between the `position` values of records, x to the
-- right, y downwards (a negative dy is above).

local rules = {
	first_file = 54,
	last_file = 93,
}

---------------------------------------------------------------------------------------------------
-- Play positions

rules.positions = { [53] = 54 }
for k = 9, 14 do
	local base = 6 * k
	for i = 1, 4 do
		rules.positions[base + i] = base + i
	end
	rules.positions[base + 5] = base + 6
	rules.positions[base + 6] = base + 5
end
for p = 91, 93 do
	rules.positions[p] = p
end

---------------------------------------------------------------------------------------------------
-- Object classes of the ids the set places

rules.classes = {
	HangpostStick = { 1, "image" }, HangpostColumn = { 1, "image" },
	Stone0 = { 1, "image" }, Stone1 = { 1, "image" }, Stone2 = { 1, "image" }, Stone3 = { 1, "image" },
	ComposedStone2 = { 1, "image" }, ComposedStone21 = { 1, "image" }, ComposedStone99 = { 1, "image" },
	Brick = { 1, "image" }, BrickNoLeft = { 1, "image" }, BrickNoRight = { 1, "image" },
	BrickNoRightNoLeft = { 1, "image" },
	Box = { 2, "image" },
	VultureHere = { 3, "animation" }, InvertedVultureHere = { 4, "animation" },
	TNTBarrel = { 5, "image" },
	HangpostGround = { 7, "image" },
	AmmoGhost3 = { 10, "animation" }, AmmoGhost5 = { 10, "animation" }, AmmoGhost10 = { 10, "animation" },
	PointsGhost300 = { 11, "animation" }, PointsGhost500 = { 11, "animation" },
	PointsGhost1000 = { 11, "animation" },
	TeleportGhost = { 12, "animation" },
	ArrowGhost1 = { 13, "animation" }, ArrowGhost3 = { 13, "animation" }, ArrowGhost4 = { 13, "animation" },
	Sun = { 14, "image" },
	Background = { 15, "image" }, OvercastSky = { 15, "image" }, GiantSky = { 15, "image" },
	StarrySky = { 15, "image" },
	Back1 = { 15, "image" }, Back2 = { 15, "image" }, Back3 = { 15, "image" }, Back4 = { 15, "image" },
	CloudsBack = { 15, "image" }, LongBack = { 15, "image" }, BonusGameBack = { 15, "image" },
	Mill = { 15, "image" }, BgStones = { 15, "image" },
	MillFan = { 16, "image" },
	RopeRings = { 18, "image" }, Screw = { 18, "image" }, flower_0 = { 18, "image" }, flower_4 = { 18, "image" },
	Ground = { 19, "image" },
	HangpostObliquely = { 20, "image" }, InvertedHangpostObliquely = { 21, "image" },
	CowHere = { 22, "animation" }, InvertedCowHere = { 23, "animation" },
	Herb = { 26, "animation" }, flower_2 = { 26, "animation" }, flower_5 = { 26, "animation" },
	flower_6 = { 26, "animation" },
}
for n = 0, 9 do
	rules.classes["Cloud" .. n] = { 6, "image" }
end
for n = 1, 10 do
	rules.classes["tree_" .. n] = { 15, "image" }
end

-- The records that carry `speed` and `charge`, and the values they may take.
rules.speeds = {
	MillFan = { size = { 55, 90 } },          -- signed; the two fans of one level turn opposite ways
	ArrowGhost1 = { values = { 0 } },
	ArrowGhost3 = { values = { 50, 60, 90, -70 } },
	ArrowGhost4 = { values = { 80, -60 } },
}
rules.charge = 0
rules.arrow_ghosts = { ArrowGhost1 = true, ArrowGhost3 = true, ArrowGhost4 = true }

---------------------------------------------------------------------------------------------------
-- Layers by kind of object

local function ids_from(prefix, first, last)
	local ids = {}
	for n = first, last do
		ids[#ids + 1] = prefix .. n
	end
	return ids
end

rules.kinds = {
	{ name = "sky", ids = { "Background", "OvercastSky", "StarrySky", "GiantSky" }, layer = 0 },
	{ name = "strip", ids = { "Back1", "Back3", "Back4", "CloudsBack", "BonusGameBack" }, layer = 1 },
	{ name = "Back2", ids = { "Back2" }, layer = 2 },
	{ name = "wide_strip", ids = { "LongBack" }, layer = 1 },
	{ name = "sun", ids = { "Sun" }, layer = 2 },
	{ name = "clouds", ids = ids_from("Cloud", 0, 9), layer = 4 },
	{ name = "crates", ids = { "Box" }, layer = 11 },
	{ name = "barrels", ids = { "TNTBarrel" }, layer = 12 },
	{ name = "arrow_ghosts", ids = { "ArrowGhost1", "ArrowGhost3", "ArrowGhost4", "AmmoGhost3", "AmmoGhost5",
		"AmmoGhost10" }, layer = 13 },
	{ name = "mill", ids = { "Mill" }, layer = 15 },
	{ name = "mill_fan", ids = { "MillFan" }, layer = 16 },
	{ name = "points", ids = { "PointsGhost300", "PointsGhost500", "PointsGhost1000" }, layer = 20 },
	{ name = "teleport", ids = { "TeleportGhost" }, layer = 21 },
	{ name = "braces", ids = { "HangpostObliquely", "InvertedHangpostObliquely" }, layer = 22 },
	{ name = "posts", ids = { "HangpostColumn" }, layer = 23 },
	{ name = "beams", ids = { "HangpostStick" }, layer = 24 },
	{ name = "bolts", ids = { "Screw" }, layer = 25 },
	{ name = "trees", ids = ids_from("tree_", 1, 10), layer = 26 },
	{ name = "bg_stones", ids = { "BgStones" }, layer = 26 },
	{ name = "ground", ids = { "Ground" }, layer = 27 },
	{ name = "plants", ids = { "Herb", "flower_0", "flower_2", "flower_4", "flower_5", "flower_6" }, layer = 29 },
	{ name = "cows", ids = { "CowHere", "InvertedCowHere" }, layer = 30 },
	{ name = "stones", ids = { "Stone0", "Stone1", "Stone2", "Stone3", "ComposedStone2", "ComposedStone21",
		"ComposedStone99" }, layer = 31 },
	{ name = "vultures", ids = { "VultureHere", "InvertedVultureHere" }, layer = 32 },
	{ name = "rings", ids = { "RopeRings" }, layer = 35 },
	-- Two kinds have no layer of their own: each file's entry gives the layers of its bases and bricks.
	{ name = "bases", ids = { "HangpostGround" } },
	{ name = "bricks", ids = { "Brick", "BrickNoLeft", "BrickNoRight", "BrickNoRightNoLeft" }, range = { 4, 31 } },
}

---------------------------------------------------------------------------------------------------
-- Hangers and the bow

rules.hanger = {
	rotation = 0.0,
	pers_id = 1,
	path_to_hang = "HEAD",
	connect_legs = "false",
	chains_count = 7,
	clip_name = "",
	cloud_prob = 0.11,
}
rules.hanger_layers = { 1, 38 }   -- distinct within a level, listed in ascending order
rules.wide_hanger_layer = 2

rules.bow_rotation = 0.0
rules.bow_y = { 93.75, 416.5 }

-- What a hanger hangs from: dx right of and dy below the holder's position.
rules.holders = {
	ring = { dx = { 6.9, 8.0 }, dy = { 8.75, 11.95 } },
	stone = { dx = { 16.65, 20.65 }, dy = { 36.65, 38.8 },
		others = { [82] = { { dx = 25, dy = 38.95 } }, [85] = { { dx = 8.1, dy = 34.6 } } } },
	brick = { dx = 25.25, dy = 33.25 },            -- Level92, under its own `Brick`
	bar = { dx = 8.65, dy = 32.7 },                -- Level93, under a `BrickNoRightNoLeft`
	-- Held by the arms of turned posts (Level86) or by structures left to the author (Level75, Level91).
	open = { 75, 86, 91 },
}

---------------------------------------------------------------------------------------------------
-- The hangpost assembly: offsets from the beam's position (dy negative above the beam)

rules.hangpost = {
	right = {
		post = { dx = { 2.4, 10 }, dy = { -8, -5.05 } },
		brace = { id = "HangpostObliquely", dx = { 4.1, 9.35 }, dy = { 0, 2.55 } },
		screw = { dx = { 3.85, 11.4 }, dy = { 0, 0.75 } },
		ring = { dx = { 45.7, 77.35 }, dy = { -2.65, -1.3 } },
	},
	left = {
		post = { dx = { 69.7, 76.25 }, dy = { -7.85, -4.3 } },
		brace = { id = "InvertedHangpostObliquely", dx = { 38, 48.25 }, dy = { 0, 1.6 } },
		screw = { dx = { 71.15, 77.85 }, dy = { 0, 0.75 } },
		ring = { dx = { 4.65, 29 }, dy = { -2.3, -1.7 } },
	},
	-- Post pieces of one column at one x: end to end, or overlapping where the file's entry allows it.
	column_pitch = { 106, 121.55 },
	column_overlap = { 17.05, 74.7 },
	-- A beam crossing its post lower down a piece: the piece's top up to a piece's length above the beam,
	-- the post at the x offset of the beam's reach.
	crossing = { dy = { -121.55, -8 } },
	-- A base lies under the post piece standing on it: the piece dy above and dx right of the base.
	base = { dx = { 13, 118 }, dy = { -120, -112 } },
}

---------------------------------------------------------------------------------------------------
-- Backdrops

rules.backdrops = {
	{ sky = "Background", strips = { { "Back1", 329 } }, ground = true,
		files = { 58, 63, 66, 70, 75, 79, 84, 86 } },
	{ sky = "Background", strips = { { "Back2", 357.15 } }, ground = true, files = { 61 } },
	{ sky = "Background", strips = { { "Back3", 352.9 } }, ground = true, files = { 56, 62, 67, 68, 81, 85 } },
	{ sky = "Background", strips = { { "CloudsBack", 245 }, { "Back2", 357.15 } }, ground = true,
		files = { 55, 57, 73, 80, 90 } },
	{ sky = "Background", strips = { { "BonusGameBack", 286 } }, ground = false,
		files = { 60, 64, 74, 78, 87, 65, 77, 89 } },
	{ sky = "OvercastSky", strips = { { "Back4", 346.6 } }, ground = true, files = { 54, 69, 76, 82, 88 } },
	{ sky = "OvercastSky", strips = { { "Back1", 329 } }, ground = true, files = { 72 } },
	{ sky = "GiantSky", strips = { { "LongBack", 329 } }, ground = true, tiles = 3, files = { 59, 71, 83 } },
	{ sky = "StarrySky", strips = {}, ground = false, files = { 91, 92, 93 } },
}
rules.backdrop_x = -160
rules.tile_xs = { -260, 700, 1660 }
rules.ground_y = 443

rules.sun = {
	y = { -3, 42 },
	xs = { { -3, 36 }, { 231, 249 }, { 487, 508 } },   -- top-left corner, middle, right
	within = 0.1,                                      -- a Sun "as there"
}

-- Trees, plants and background stones stand on the ground line, each id at its own height (y of position).
rules.heights = {
	tree_1 = { 379, 380 }, tree_2 = { 367, 370 }, tree_3 = { 291, 293 }, tree_4 = { 256, 259 },
	tree_5 = { 158, 161 }, tree_6 = { 286.6, 286.6 }, tree_7 = { 165, 166 }, tree_8 = { 253, 255 },
	tree_9 = { 246, 247 }, tree_10 = { 263, 264 },
	Herb = { 423, 427 }, flower_0 = { 375, 385 }, flower_2 = { 409, 410 }, flower_4 = { 355, 364 },
	flower_5 = { 412, 417 }, flower_6 = { 401.65, 404 },
	BgStones = { 383.35, 384.4 },
}
rules.trees_per_level = 2

-- A windmill's fan lies dx right of and dy below its mill.
rules.mill_fan = { dx = { -25.6, -22.75 }, dy = { 20.7, 35.95 } }

-- Objects at rest: a vulture's position above the top of the beam or stone it perches on; crates in
-- columns at one x, and the lowest crate of a column on the ground.
rules.perch = { 40.85, 43.35 }
rules.crate_pitch = { 24.7, 25.6 }
rules.crate_on_ground = { 418, 421 }

-- Clouds of an ordinary level: how many, and the band of the sky they are laid in (clouds of a level that
-- takes its placement from an earlier file stand where that file has them).
rules.clouds = {
	ordinary = { count = { 4, 7 }, x = { -260.65, 699.65 }, y = { -3.4, 114 } },
	night_sky = { count = 5, y = { 342, 433 } },
	cloud_bonus = { count = 10 },
	wide_bonus = { count = 0 },
}
rules.ten_cloud_placement = 17     -- the ten clouds of every cloud bonus level stand as in Level17

-- Arrows of the files played with arrows: easy is never below normal and normal always above hard; easy
-- equals normal only in the files listed.
rules.arrows = { easy = { 5, 25 }, normal = { 3, 16 }, hard = { 1, 14 }, easy_equals_normal = { 60 } }

-- Hint points: none but in the files listed (file = count).
rules.hints = { [57] = 1, [58] = 1 }

-- The wide bonus levels share one planting on the ground line (x of each record).
rules.wide_planting = { Herb = { 119.25, 1596.85 }, flower_4 = { 532.75 }, flower_0 = { 1051.3 } }
rules.wide_bow_distance = { 900, 1200 }
-- The three tiles of a wide level, by their left edge, and the tile each wide level's bow stands in.
rules.wide_tiles = { -260, 700, 1660 }
rules.wide_tile_width = 960
rules.wide_bow_tile = { [59] = 1, [71] = 2, [83] = 2 }

-- Positions and angles lie on a grid of 0.05 px, but for the values listed in `off_grid` of a file.
rules.grid = 0.05

---------------------------------------------------------------------------------------------------
-- File entries
--
-- kind          "ordinary", "night_sky", "cloud_bonus" or "wide_bonus"
-- position      the play position that plays the file
-- layers        the file's layers off the rule, keyed by id or by kind name (an id first); a number holds
--               for every record of that id or kind, a table { [layer] = count } splits them
-- bases         layers of the file's `HangpostGround` records, { [layer] = count }
-- bricks        the layers its bricks use
-- ground_y      the `Ground` strip's y where it is not 443
-- clouds        where the cloud placement comes from: { from = file, ids = the ids taken (all of that
--               file's clouds when absent), except = ids of that file that stand elsewhere, own = ids of
--               clouds of its own, within = px for a placement taken within px rather than to the digit,
--               near = { id = px } for single clouds that lie within px of their place }, or "own" or
--               "left" (clouds left to the author)
-- sun           "as there" (within rules.sun.within of the Sun of `clouds.from`), "none" (no Sun, as there),
--               "moved" (a Sun at another place), "own" or "left"
-- keeps         records standing where an earlier file has them: { from, ids, within, count } (count:
--               how many of those ids must match; all of that file's records of those ids when absent)
-- strip_ys      the y of each tile of a strip where they differ from the backdrop's
-- turned        ids of records the file turns, with how many ({ id = count }); only arrow ghosts else
-- in_layer_order  the file writes its records in layer order
-- overlap       the file's tall post overlaps one piece with its neighbour
-- column_as_in  { from = file, within = px }: its tall post is copied from that file and keeps the spacing
--               of its pieces there, off the pitch of the rule
-- loose_beams   beams that no post carries at the offsets of the hangpost table (bare beams, the further
--               sticks of a crossbar or of a long arm, a beam level with its piece or crossing it lower down)
-- level_beams   beams fixed level with their post piece's position rather than at its top
-- braceless     beams carried by a post that have no brace
-- off_grid      coordinates written off the 0.05 grid
-- catalogue     the row of the level: arrows { easy, normal, hard }, hanger_layers (in list order),
--               objects { id = count }, hints (count), ring_to_hanger (the block's own ring offsets)

local files = {}
rules.files = files

-- The two blocks written so far hang every ring-held hanger within narrower offsets of its ring.
local RINGS_55_TO_60 = { dx = { 7.0, 8.0 }, dy = { 9.55, 11.15 } }
local RINGS_61_TO_66 = { dx = { 6.9, 7.95 }, dy = { 9.75, 11.95 } }

local function ordinary(position, entry)
	entry.kind = entry.kind or "ordinary"
	entry.position = position
	return entry
end

files[54] = ordinary(53, {
	layers = { Box = 29, AmmoGhost3 = 35, points = 35, bg_stones = 25, rings = 31, Cloud9 = 22 },
	clouds = { from = 8 }, sun = "none",
	catalogue = { ring_to_hanger = { dx = { 7.6, 7.6 }, dy = { 10.3, 10.3 } },
		arrows = { 6, 3, 1 }, hanger_layers = { 4, 5 }, hints = 0,
		objects = { Box = 5, AmmoGhost3 = 2, PointsGhost300 = 1 } },
})
files[55] = ordinary(55, {
	layers = { Back2 = 3, rings = 25, Cloud9 = 28, Cloud8 = 29 },
	clouds = { from = 9 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 5, 3, 2 }, hanger_layers = { 7 }, hints = 0,
		objects = { ArrowGhost1 = 4, PointsGhost300 = 2, PointsGhost500 = 2, PointsGhost1000 = 3 } },
})
files[56] = ordinary(56, {
	layers = { rings = 31, Cloud9 = 36 }, ground_y = 442.2,
	clouds = { from = 10 }, sun = "moved",
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 10, 8, 6 }, hanger_layers = { 7, 15 }, hints = 0,
		objects = { VultureHere = 1, PointsGhost500 = 2, TeleportGhost = 3 } },
})
files[57] = ordinary(57, {
	layers = { trees = 28, barrels = 30, rings = 32 }, off_grid = { 39.34 }, loose_beams = 2,
	clouds = { from = 12 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 15, 10, 4 }, hanger_layers = { 13, 21, 26, 28 }, hints = 1,
		objects = { Box = 5, TNTBarrel = 2 } },
})
files[58] = ordinary(58, {
	layers = { trees = 20, points = 35, rings = 31 }, loose_beams = 2,
	clouds = { from = 14 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 6, 5, 3 }, hanger_layers = { 8, 11, 12 }, hints = 1,
		objects = { ArrowGhost3 = 1, ArrowGhost1 = 1, PointsGhost500 = 1, PointsGhost1000 = 1 } },
})
files[59] = ordinary(60, {
	kind = "wide_bonus",
	layers = { wide_strip = 0, rings = 25 }, overlap = true, strip_ys = { LongBack = { 329, 329.15, 329.15 } },
	keeps = {
		{ from = 23, ids = { "BowPoint" }, within = 0.05 },
		{ from = 11, ids = { "GiantSky", "LongBack", "Ground" }, within = 0.05 },
	},
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 0, 0, 0 }, hanger_layers = { 2 }, hints = 0, objects = {} },
})
files[60] = ordinary(59, {
	layers = { rings = 33 },
	clouds = { from = 15, ids = { "Cloud4", "Cloud6", "Cloud7" }, own = { "Cloud9", "Cloud9" } }, sun = "moved",
	catalogue = { ring_to_hanger = RINGS_55_TO_60,
		arrows = { 10, 10, 4 }, hanger_layers = { 4 }, hints = 0,
		objects = { Box = 4, TNTBarrel = 2, ArrowGhost1 = 3 } },
})
files[61] = ordinary(61, {
	layers = { rings = 32, stones = { [21] = 2, [31] = 4 }, points = 36, flower_4 = 66 },
	clouds = { from = 16 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 18, 12, 6 }, hanger_layers = { 7 }, hints = 0,
		objects = { TNTBarrel = 1, PointsGhost300 = 2 } },
})
files[62] = ordinary(62, {
	layers = { rings = 32 }, bases = { [25] = 1 }, ground_y = 442.5, overlap = true,
	clouds = { from = 18 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 10, 5, 2 }, hanger_layers = { 6, 8 }, hints = 0, objects = { MillFan = 2 } },
})
files[63] = ordinary(63, {
	bases = { [12] = 1 }, level_beams = 1, braceless = 1,
	clouds = { from = 19 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 9, 6, 3 }, hanger_layers = { 2, 9, 10 }, hints = 0,
		objects = { VultureHere = 1, ArrowGhost4 = 1 } },
})
files[64] = ordinary(64, {
	bases = { [26] = 2 },
	clouds = "own", sun = "own",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 10, 5, 1 }, hanger_layers = { 7, 17 }, hints = 0,
		objects = { CowHere = 1, InvertedCowHere = 1, AmmoGhost10 = 1, AmmoGhost5 = 1 } },
})
files[65] = ordinary(66, {
	kind = "cloud_bonus",
	clouds = { from = 17 }, sun = "none",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 0, 0, 0 }, hanger_layers = {}, hints = 0, objects = {} },
})
files[66] = ordinary(65, {
	layers = { stones = { [20] = 2, [31] = 3 } }, off_grid = { 414.07 },
	clouds = "own", sun = "own",
	catalogue = { ring_to_hanger = RINGS_61_TO_66,
		arrows = { 12, 8, 2 }, hanger_layers = { 6 }, hints = 0,
		objects = { ArrowGhost1 = 7, PointsGhost500 = 1 } },
})
-- Block 67 to 72 hangs every ring-held hanger within these offsets of its ring.
local RINGS_67_TO_72 = { dx = { 7.2, 7.85 }, dy = { 9.6, 11.8 } }

files[67] = ordinary(67, {
	bases = { [22] = 1 }, bricks = { 10, 24, 25, 26, 28, 29, 30, 31 }, layers = { Cloud8 = 34, Cloud9 = 33 },
	clouds = { from = 22 }, sun = "none",
	-- The lower gallows and its hanger stand where Level70's lowest stand, its brace and beam a little lower.
	keeps = { { from = 70, ids = { "HangpostColumn", "Screw", "RopeRings", "HangerPoint" }, within = 0.05, count = 4 },
		{ from = 70, ids = { "HangpostStick", "InvertedHangpostObliquely" }, within = 1, count = 2 } },
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 14, 9, 6 }, hanger_layers = { 4, 16 }, hints = 0,
		objects = { TeleportGhost = 3, ArrowGhost3 = 1, PointsGhost300 = 1 } },
})
files[68] = ordinary(68, {
	layers = { trees = 28, ground = 35, Herb = 37, Cloud8 = 22, Cloud9 = 26 },
	clouds = { from = 24 }, sun = "as there",
	keeps = { { from = 24, ids = { "Sun" }, within = 0.05 } },
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 11, 9, 4 }, hanger_layers = { 7, 9, 11 }, hints = 0,
		objects = { InvertedCowHere = 1, PointsGhost1000 = 1 } },
})
files[69] = ordinary(69, {
	layers = { stones = 20, Cloud9 = 39 }, overlap = true, braceless = 1, loose_beams = 3,
	clouds = { from = 25 }, sun = "none",
	keeps = { { from = 61, ids = { "RopeRings", "HangerPoint" }, within = 0.05 } },
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 9, 5, 2 }, hanger_layers = { 3, 4, 14 }, hints = 0,
		objects = { VultureHere = 1, TeleportGhost = 1, ArrowGhost4 = 1 } },
})
files[70] = ordinary(70, {
	layers = { Box = 32, flower_4 = 26 },
	clouds = { from = 26, own = { "Cloud2" } }, sun = "moved",
	keeps = { { from = 26, ids = { "HangerPoint" }, within = 0.05, count = 3 },
		{ from = 26, ids = { "HangpostColumn", "HangpostStick", "HangpostObliquely", "InvertedHangpostObliquely" },
			within = 0.05, count = 3 } },
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 18, 15, 6 }, hanger_layers = { 4, 17, 20 }, hints = 0, objects = { Box = 9 } },
})
files[71] = ordinary(72, {
	kind = "wide_bonus",
	-- The tall post copied from Level47 keeps its pieces 102.5 px apart, as there.
	layers = { ground = 37 }, overlap = true, column_as_in = { from = 47, within = 1 },
	keeps = { { from = 47, ids = { "GiantSky", "LongBack", "Ground", "HangpostStick", "Screw", "RopeRings",
		"HangerPoint", "BowPoint" }, within = 0.05 },
		{ from = 47, ids = { "HangpostColumn", "HangpostObliquely", "ComposedStone2" }, within = 1 } },
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 0, 0, 0 }, hanger_layers = { 2 }, hints = 0, objects = {} },
})
files[72] = ordinary(71, {
	clouds = { from = 27 }, sun = "none",
	catalogue = { ring_to_hanger = RINGS_67_TO_72,
		arrows = { 12, 9, 4 }, hanger_layers = { 3, 14, 20 }, hints = 0,
		objects = { VultureHere = 1, AmmoGhost5 = 1, PointsGhost500 = 2, TeleportGhost = 1, ArrowGhost1 = 3 } },
})
-- Block 73 to 78 hangs every ring-held hanger within these offsets of its ring.
local RINGS_73_TO_78 = { dx = { 7.4, 7.6 }, dy = { 9.8, 11.1 } }

files[73] = ordinary(73, {
	layers = { trees = 2, flower_0 = 26 }, ground_y = 442.2,
	clouds = { from = 28 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 12, 9, 5 }, hanger_layers = { 11, 32 }, hints = 0,
		objects = { Box = 12, TNTBarrel = 2, TeleportGhost = 1, ArrowGhost1 = 2 } },
})
files[74] = ordinary(74, {
	bricks = { 4, 5 }, layers = { Cloud8 = 22 },
	clouds = { from = 30, except = { "Cloud1" } }, sun = "moved",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 11, 8, 6 }, hanger_layers = { 3, 7, 9, 11, 13, 15 }, hints = 0,
		objects = { PointsGhost500 = 2 } },
})
files[75] = ordinary(75, {
	layers = { ComposedStone2 = { [20] = 1, [31] = 1 } },
	clouds = "left", sun = "left",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 13, 8, 4 }, hanger_layers = { 5 }, hints = 0, objects = { TeleportGhost = 3 } },
})
files[76] = ordinary(76, {
	-- The six bare beams along the top.
	layers = { trees = 20 }, overlap = true, loose_beams = 6,
	clouds = { from = 32, own = { "Cloud1" } }, sun = "none",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 15, 10, 4 }, hanger_layers = { 7, 10, 11, 12, 13 }, hints = 0, objects = { TeleportGhost = 1 } },
})
files[77] = ordinary(78, {
	kind = "cloud_bonus", layers = { Cloud8 = 9, Cloud9 = 10 },
	clouds = { from = 17 }, sun = "own",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 0, 0, 0 }, hanger_layers = {}, hints = 0, objects = {} },
})
files[78] = ordinary(77, {
	bases = { [12] = 1, [24] = 1 }, bricks = { 16, 18, 19 },
	clouds = { from = 33 }, sun = "moved",
	catalogue = { ring_to_hanger = RINGS_73_TO_78,
		arrows = { 20, 9, 4 }, hanger_layers = { 4, 23, 38 }, hints = 0,
		objects = { Box = 6, TNTBarrel = 1, PointsGhost500 = 1, ArrowGhost1 = 1 } },
})
-- Block 79 to 84 hangs every ring-held hanger within these offsets of its ring.
local RINGS_79_TO_84 = { dx = { 7.1, 7.65 }, dy = { 8.75, 11.9 } }

files[79] = ordinary(79, {
	ground_y = 442.2, clouds = { from = 34 }, sun = "moved",
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 13, 9, 4 }, hanger_layers = { 6, 8, 10, 12, 14 }, hints = 0,
		objects = { ArrowGhost3 = 1, CowHere = 1 } },
})
files[80] = ordinary(80, {
	layers = { trees = 15 }, clouds = { from = 0 }, sun = "as there",
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 7, 4, 2 }, hanger_layers = { 18, 30, 31, 32, 33 }, hints = 0,
		objects = { Box = 4, TNTBarrel = 2, InvertedVultureHere = 1, AmmoGhost10 = 1, PointsGhost300 = 1,
			PointsGhost500 = 1 } },
})
files[81] = ordinary(81, {
	-- The outer stick of the crossbar, and the lowest beam, which crosses the post lower down a piece.
	layers = { Cloud8 = 15, Cloud9 = 30 }, overlap = true, loose_beams = 2,
	clouds = { from = 39, except = { "Cloud8" } },
	sun = "as there",
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 15, 10, 3 }, hanger_layers = { 4, 6, 14 }, hints = 0,
		objects = { MillFan = 1, InvertedCowHere = 1 } },
})
files[82] = ordinary(82, {
	layers = { trees = 20 }, bases = { [25] = 1 },
	clouds = { from = 38 }, sun = "none",
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 12, 8, 5 }, hanger_layers = { 2, 7, 16, 18 }, hints = 0,
		objects = { InvertedVultureHere = 1, PointsGhost1000 = 2, TeleportGhost = 1, ArrowGhost3 = 2 } },
})
files[83] = ordinary(84, {
	kind = "wide_bonus",
	layers = { ground = 2 }, bases = { [25] = 1 },
	keeps = { { from = 11, ids = { "GiantSky", "LongBack", "Ground", "HangpostColumn", "HangpostStick",
		"HangpostObliquely", "InvertedHangpostObliquely", "Screw", "RopeRings", "HangpostGround", "HangerPoint",
		"BowPoint" }, within = 0.15 } },
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 0, 0, 0 }, hanger_layers = { 2 }, hints = 0, objects = {} },
})
files[84] = ordinary(83, {
	-- The two further sticks of the low crossbar.
	layers = { tree_1 = 23, flower_0 = 26, flower_4 = 26, Cloud8 = 40, Cloud9 = 39 }, overlap = true,
	loose_beams = 2,
	clouds = "own", sun = "own",
	catalogue = { ring_to_hanger = RINGS_79_TO_84,
		arrows = { 6, 4, 3 }, hanger_layers = { 12, 16, 17, 18, 19 }, hints = 0, objects = { AmmoGhost3 = 1 } },
})
-- Block 85 to 90 hangs every ring-held hanger within these offsets of its ring.
local RINGS_85_TO_90 = { dx = { 7.5, 7.7 }, dy = { 10.0, 10.6 } }

files[85] = ordinary(85, {
	layers = { rings = 25 }, clouds = "own", sun = "own",
	catalogue = { ring_to_hanger = RINGS_85_TO_90,
		arrows = { 7, 5, 2 }, hanger_layers = { 7, 8 }, hints = 0,
		objects = { ArrowGhost1 = 3, PointsGhost1000 = 1, MillFan = 2 } },
})
files[86] = ordinary(86, {
	turned = { HangpostColumn = 4 },
	layers = { points = 30, stones = { [20] = 8, [31] = 6 } },
	-- Cloud1 lies 3 px further right and 1.5 px lower than in Level42.
	clouds = { from = 42, near = { Cloud1 = 3.4 } }, sun = "as there",
	catalogue = { arrows = { 10, 8, 6 }, hanger_layers = { 14, 16, 17, 18 }, hints = 0,
		objects = { PointsGhost1000 = 2 } },
})
files[87] = ordinary(87, {
	clouds = { from = 44 }, sun = "none",
	catalogue = { arrows = { 17, 12, 9 }, hanger_layers = { 2, 3, 4, 5, 6, 7 }, hints = 0,
		objects = { VultureHere = 2, InvertedVultureHere = 1, TeleportGhost = 1, PointsGhost500 = 2 } },
})
files[88] = ordinary(88, {
	layers = { Cloud8 = 26, Cloud9 = 25 }, overlap = true,
	clouds = { from = 45, within = 1 }, sun = "none",
	catalogue = { ring_to_hanger = RINGS_85_TO_90,
		arrows = { 9, 7, 2 }, hanger_layers = { 6, 9, 14, 20 }, hints = 0,
		objects = { VultureHere = 1, AmmoGhost3 = 1 } },
})
files[89] = ordinary(90, {
	kind = "cloud_bonus", layers = { Cloud8 = 9, Cloud9 = 10 },
	clouds = { from = 17 }, sun = "none",
	catalogue = { arrows = { 0, 0, 0 }, hanger_layers = {}, hints = 0, objects = {} },
})
files[90] = ordinary(89, {
	clouds = { from = 46 }, sun = "moved",
	catalogue = { arrows = { 6, 4, 1 }, hanger_layers = { 3 }, hints = 0,
		objects = { InvertedVultureHere = 1, ArrowGhost1 = 6, PointsGhost300 = 2, PointsGhost500 = 3,
			PointsGhost1000 = 2 } },
})
files[91] = ordinary(91, {
	kind = "night_sky", layers = { Cloud8 = 7 },
	clouds = { from = 48, near = { Cloud0 = 8.05 } }, sun = "none",
	catalogue = { arrows = { 25, 16, 14 }, hanger_layers = { 2 }, hints = 0, objects = { TNTBarrel = 2, TeleportGhost = 1 } },
})
files[92] = ordinary(92, {
	kind = "night_sky", bricks = { 8, 10, 12, 14, 16 }, in_layer_order = true,
	clouds = { from = 48, except = { "Cloud0" } }, sun = "none",
	keeps = { { from = 49, ids = { "Cloud0" }, within = 0.05 } },
	catalogue = { arrows = { 12, 9, 5 }, hanger_layers = { 1, 9, 11, 13, 15 }, hints = 0,
		objects = { PointsGhost300 = 2, PointsGhost500 = 1, PointsGhost1000 = 1 } },
})
files[93] = ordinary(93, {
	kind = "night_sky", bricks = { 4, 5, 6, 7, 8, 9, 10 },
	clouds = { from = 50, except = { "Cloud8" } }, sun = "none",
	catalogue = { arrows = { 7, 3, 1 }, hanger_layers = { 1 }, hints = 0,
		objects = { AmmoGhost3 = 1, AmmoGhost5 = 1, PointsGhost1000 = 1, ArrowGhost1 = 1 } },
})

return rules
