-- The starry scenery of the about screen and the two profile screens, without behaviour: sky,
-- hills, ground, Sun, clouds and trees (ids repeat). Module "scripts.night_scenery": it answers the
-- function that builds the images.

-- Picture names without "_spr": each image is named after its picture.
local SCENERY = {
    { "StarrySky", -160, 0, 960, 480 },
    { "Back3", -160, 355, 960, 125 },
    { "Ground", -160, 443, 960, 37 },
    { "Sun", 470, 40, 100, 100 },
    { "Cloud6", 20, 30, 180, 80 },
    { "Cloud5", 380, 120, 200, 90 },
    { "Cloud2", 180, 80, 150, 60 },
    { "Cloud1", 560, 20, 130, 50 },
    { "tree_2", -40, 240, 170, 210 },
    { "tree_1", 500, 255, 150, 195 },
    { "tree_1", 410, 300, 110, 150 },
    { "Cloud2", 260, 10, 150, 60 },
}

-- The images, appended to `controls` (a new list when none is given), which it answers.
return function(controls)
    controls = controls or {}
    for _, s in ipairs(SCENERY) do
        controls[#controls + 1] = { id = s[1], kind = "image", rect = { s[2], s[3], s[4], s[5] },
            sprite = s[1] .. "_spr" }
    end
    return controls
end
