-- Loading overlay, laid over a screen by the host itself. The grey backdrop is 960 wide from
-- x -160, so it covers the stage and up to 160 px of side margin on each side; the caption
-- stands about centred on the stage.

g_parts = {
    {
        id = "global_loading_bar",
        kind = "image",
        rect = { -160, 0, 960, 480 },
        sprite = "Gray_backgrounds_spr",
        controls = {
            {
                id = "global_loading_bar_caption",
                kind = "label",
                rect = { 216, 0, 525, 480 },
                font = "fontStandart",
                alignment_vert = "middle",
                text = "Loading",
            },
        },
    },
}
