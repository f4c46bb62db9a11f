return {
  on_fade_in = "in", on_fade_out = "out", background = {},
  controls = {
    { id = "panel", kind = "dialog", rect = {0, 0, 640, 480}, on_show_event = {"open"}, on_hide_event = {"close"},
      controls = {
        { id = "title", kind = "label", rect = {10, 10, 200, 30}, font = "fontStandart", text = "Hi",
          alignment = "centre", alignment_vert = "middle" },
        { id = "ok", kind = "button", rect = {10, 50, 90, 70}, on_click = "ok_pressed", on_click_snd = "click",
          sprites = { up = "a", over = "b", down = "c", disable = "nill", hit = "nill" }, id_in_cpp = 3 },
      } },
    { id = "back", kind = "image", rect = {0, 0, 1, 1}, sprite = "back_spr" },
    { id = "after", kind = "post_render" },
  },
}
