-- Writes level files in the one form the checker takes, and reads existing ones, for every level
-- authoring script. The ids, their classes and the key order come from tools/level_format.lua.
--
--   local here = arg[0]:match("^(.*)/[^/]*$") or "."
--   package.path = here .. "/?.lua;" .. package.path
--   local W = require "level_writer"
--
--   W.entity(id, x, y, layer [, extra])      -> a graphics entity of `id` at (x, y): scale 1.0, hotspot
--                                               {0.0, 0.0}, its class's flash_type and kind, sprite id .. "_spr"
--                                               or animation id .. "_ani"; extra: rotation (default 0.0), and
--                                               speed and charge, required for the ids that carry them
--   W.hanger_point(x, y, layer [, fields])   -> a HangerPoint (pers_id 1, "HEAD", connect_legs "false",
--                                               chains_count 7, clip_name "", cloud_prob 0.11); fields override
--   W.bow_point(x, y, rotation)              -> the BowPoint
--   W.level_text(number, level)              -> "LevelNN", the file's text
--   W.write_level(dir, number, level [, edit]) -> writes dir/LevelNN.lua, returns its path; edit(text,
--                                               number), when given, returns the text to write instead
--   W.read_level(path)                       -> the level table of an existing file (its controls left out)
--   W.pick(level, list, ids)                 -> copies of the records of level[list] whose id is `ids` (a
--                                               text) or one of `ids` (a list), in file order
--   W.copy(value)                            -> a deep copy
--   W.append(list, more)                     -> list with the elements of `more` added at its end
--   W.location_level(arrows, entities, hangers, bow)
--                                            -> a level of the location screen: arrows {easy, normal, hard},
--                                               the lists given, `bow` its one BowPoint, no hint point
--   W.cloud_ids                              -> the ids Cloud0 to Cloud9
--   W.format                                 -> the level form (tools/level_format.lua)
--
-- A level is { on_fade_out, on_fade_in, num_of_arrows = {easy, normal, hard}, graphics_entities,
-- hanger_points, shooting_points, hint_points }; the writer adds the controls. Keys are written in the
-- fixed order, one record a line, each line ending with a comma. Whole-number keys take integers and
-- are written without a decimal point, the others with one ("1.0", "286.1", "0.11"), never "-0.0".
-- A value off those rules (an unknown key, a real where a whole number stands, more than two
-- decimals, a coordinate off the 0.05 grid) stops the script with an error.

local W = {}

local format = require "level_format"
W.format = format

local CLASSES = {}
for _, c in ipairs(format.ids) do
	CLASSES[c[1]] = c
end

local WHOLE = { flash_type = true, speed = true, charge = true, layer = true, pers_id = true,
	chains_count = true, easy = true, normal = true, hard = true }

---------------------------------------------------------------------------------------------------
-- Records

local function class_of(id)
	return assert(CLASSES[id], "unknown id " .. tostring(id))
end

function W.entity(id, x, y, layer, extra)
	local class = class_of(id)
	local kind = class[3]
	assert(kind == "image" or kind == "animation", id .. " is no graphics entity")
	extra = extra or {}
	local record = { id = id, flash_type = class[2], kind = kind, position = { x, y }, scale = 1.0,
		rotation = extra.rotation or 0.0, hotspot = { 0.0, 0.0 }, layer = layer }
	if kind == "image" then
		record.sprite = id .. "_spr"
	else
		record.animation = id .. "_ani"
	end
	if class.speed then
		record.speed = assert(extra.speed, id .. " without speed")
	end
	if class.charge then
		record.charge = assert(extra.charge, id .. " without charge")
	end
	return record
end

function W.hanger_point(x, y, layer, fields)
	local class = class_of("HangerPoint")
	local record = { id = class[1], flash_type = class[2], kind = class[3], position = { x, y }, rotation = 0.0,
		layer = layer, pers_id = 1, path_to_hang = "HEAD", connect_legs = "false", chains_count = 7,
		clip_name = "", cloud_prob = 0.11 }
	for key, value in pairs(fields or {}) do
		record[key] = value
	end
	return record
end

function W.bow_point(x, y, rotation)
	local class = class_of("BowPoint")
	return { id = class[1], flash_type = class[2], kind = class[3], position = { x, y }, rotation = rotation }
end

function W.append(list, more)
	table.move(more, 1, #more, #list + 1, list)
	return list
end

function W.location_level(arrows, entities, hangers, bow)
	return {
		on_fade_out = "LocationScreenFadeOutHandler",
		on_fade_in = "LocationScreenFadeInHandler",
		num_of_arrows = { easy = arrows[1], normal = arrows[2], hard = arrows[3] },
		graphics_entities = entities,
		hanger_points = hangers,
		shooting_points = { bow },
		hint_points = {},
	}
end

W.cloud_ids = {}
for n = 0, 9 do
	W.cloud_ids[#W.cloud_ids + 1] = "Cloud" .. n
end

function W.copy(value)
	if type(value) ~= "table" then
		return value
	end
	local out = {}
	for k, v in pairs(value) do
		out[k] = W.copy(v)
	end
	return out
end

function W.pick(level, list, ids)
	local wanted = {}
	for _, id in ipairs(type(ids) == "table" and ids or { ids }) do
		wanted[id] = true
	end
	local out = {}
	for _, record in ipairs(assert(level[list], "no list " .. tostring(list))) do
		if wanted[record.id] then
			out[#out + 1] = W.copy(record)
		end
	end
	return out
end

---------------------------------------------------------------------------------------------------
-- Writing

local function whole_text(key, v)
	assert(math.type(v) == "integer", key .. " must be a whole number")
	return string.format("%d", v)
end

-- Two decimals at most and one at least ("1.0", "286.1", "0.11") for a value within rounding noise of
-- them, as sums of offsets give; otherwise the shortest text that reads back as the same number
-- ("65.55999755859375"). Never "-0.0".
local function real_text(key, v)
	assert(type(v) == "number" and v == v and math.abs(v) ~= math.huge, key .. " must be a finite number")
	local text = (string.format("%.2f", v):gsub("0$", ""))
	if math.abs(tonumber(text) - v) > 1e-9 then
		for digits = 3, 20 do
			text = (string.format("%." .. digits .. "f", v):gsub("(%.%d-)0+$", "%1"))
			if tonumber(text) == v then
				break
			end
		end
	end
	if text == "-0.0" then
		text = "0.0"
	end
	return text
end

local function value_text(key, v)
	if type(v) == "string" then
		return string.format("%q", v)
	elseif type(v) == "table" then
		return "{" .. real_text(key, v[1]) .. ", " .. real_text(key, v[2]) .. "}"
	elseif WHOLE[key] then
		return whole_text(key, v)
	end
	return real_text(key, v)
end

local function record_text(keys, record)
	local known, fields = {}, {}
	for _, key in ipairs(keys) do
		known[key] = true
		if record[key] ~= nil then
			fields[#fields + 1] = key .. " = " .. value_text(key, record[key])
		end
	end
	for key in pairs(record) do
		assert(known[key], "unexpected key " .. key)
	end
	return "{" .. table.concat(fields, ", ") .. "}"
end

function W.level_text(number, level)
	local name = string.format("Level%02d", number)
	local lines = { 'require "scripts.screen_location"', "", name .. " = {" }
	for _, key in ipairs(format.level_keys) do
		local v = level[key]
		local keys = format.record_keys[key]
		if key == "controls" then
			lines[#lines + 1] = "\tcontrols = {"
			lines[#lines + 1] = "\t\tg_common_location_interface,"
			lines[#lines + 1] = "\t},"
		elseif type(v) == "string" then
			lines[#lines + 1] = "\t" .. key .. " = " .. value_text(key, v) .. ","
		elseif key == "num_of_arrows" then
			lines[#lines + 1] = "\t" .. key .. " = " .. record_text(keys, v) .. ","
		elseif #v == 0 then
			lines[#lines + 1] = "\t" .. key .. " = {},"
		else
			lines[#lines + 1] = "\t" .. key .. " = {"
			for _, record in ipairs(v) do
				lines[#lines + 1] = "\t\t" .. record_text(keys, record) .. ","
			end
			lines[#lines + 1] = "\t},"
		end
	end
	lines[#lines + 1] = "}"
	return name, table.concat(lines, "\n") .. "\n"
end

function W.write_level(dir, number, level, edit)
	local name, text = W.level_text(number, level)
	if edit then
		text = edit(text, number)
	end
	local path = dir .. "/" .. name .. ".lua"
	local file = assert(io.open(path, "wb"))
	assert(file:write(text))
	assert(file:close())
	return path
end

---------------------------------------------------------------------------------------------------
-- Reading

-- The file runs with nothing but a `require` that does nothing and the location root it names; its
-- level table is the one named after the file ("levels/Level07.lua": Level07).
function W.read_level(path)
	local root = {}
	local env = { require = function() end, g_common_location_interface = root }
	local chunk = assert(loadfile(path, "t", env))
	chunk()
	local name = assert(path:match("(Level%d+)%.lua$"), path .. " names no level file")
	local level = assert(rawget(env, name), path .. " defines no table " .. name)
	assert(type(level) == "table", name .. " is no table")
	level.controls = nil
	return level
end

return W
