-- What the later-level scripts of files 79 to 90 build alike: the layers of the later set by kind
-- of object, the backdrop at the head of a level's list, the clouds and Sun taken from an earlier
-- file, stones and post columns.
--
--   local P = require "later_layouts"     -- with tools/ on package.path, as for level_writer
--
--   P.LAYER                                 -> layer by kind of object (sky 0 ... ring 35)
--   P.backdrop(sky, strips)                 -> the sky at (-160, 0) and its strips {id, y [, layer]}
--   P.earlier(number)                       -> the level table of levels/LevelNN.lua (run from the root)
--   P.clouds_of(number, layers, changes)    -> that file's clouds in its list order at layer 4, or at
--                                              layers[id]; changes[id] false leaves a cloud out, an
--                                              {dx, dy} moves it
--   P.sun_of(number, dx)                    -> that file's one Sun at layer 2, dx further right
--   P.stone(id, x, y [, layer])             -> a stone, at layer 31 unless given
--   P.stone_run(ids, x, y, dx, dy [, layer]) -> stones from (x, y), each the next (dx, dy) further on
--   P.post_column(x, ys)                    -> HangpostColumn pieces at x with the tops given

local W = require "level_writer"

local P = {}

P.LAYER = {
	sky = 0, strip = 1, back2 = 2, sun = 2, cloud = 4, crate = 11, barrel = 12, arrow_ghost = 13, mill = 15,
	fan = 16, points = 20, teleport = 21, brace = 22, post = 23, beam = 24, screw = 25, tree = 26, bg_stones = 26,
	ground = 27, plant = 29, cow = 30, stone = 31, vulture = 32, ring = 35,
}
local LAYER = P.LAYER

function P.backdrop(sky, strips)
	local list = { W.entity(sky, -160.0, 0.0, LAYER.sky) }
	for _, strip in ipairs(strips) do
		list[#list + 1] = W.entity(strip[1], -160.0, strip[2], strip[3] or LAYER.strip)
	end
	return list
end

function P.earlier(number)
	return W.read_level(string.format("levels/Level%02d.lua", number))
end

function P.clouds_of(number, layers, changes)
	local list = {}
	for _, cloud in ipairs(W.pick(P.earlier(number), "graphics_entities", W.cloud_ids)) do
		local change = (changes or {})[cloud.id]
		if change ~= false then
			cloud.layer = (layers or {})[cloud.id] or LAYER.cloud
			if change then
				cloud.position = { cloud.position[1] + change[1], cloud.position[2] + change[2] }
			end
			list[#list + 1] = cloud
		end
	end
	return list
end

function P.sun_of(number, dx)
	local sun = W.pick(P.earlier(number), "graphics_entities", "Sun")
	assert(#sun == 1, "no Sun to take")
	sun[1].layer = LAYER.sun
	sun[1].position[1] = sun[1].position[1] + (dx or 0.0)
	return sun[1]
end

function P.stone(id, x, y, layer)
	return W.entity(id, x, y, layer or LAYER.stone)
end

function P.stone_run(ids, x, y, dx, dy, layer)
	local list = {}
	for i, id in ipairs(ids) do
		list[i] = P.stone(id, x + (i - 1) * dx, y + (i - 1) * dy, layer)
	end
	return list
end

function P.post_column(x, ys)
	local list = {}
	for i, y in ipairs(ys) do
		list[i] = W.entity("HangpostColumn", x, y, LAYER.post)
	end
	return list
end

return P
