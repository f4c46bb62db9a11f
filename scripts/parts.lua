-- Loading overlay, laid over a screen by the host itself. The grey backdrop is 960 wide from
-- x -160, so it covers the stage and up to 160 px of side margin on each side; the caption
-- stands about centred on the stage.

local B = require "scripts.builders"

g_parts = {
    B.with(B.image("global_loading_bar", { -160, 0, 960, 480 }, "Gray_backgrounds_spr"), {
        controls = {
            B.label("global_loading_bar_caption", { 216, 0, 525, 480 }, "Loading", nil, "middle"),
        },
    }),
}
