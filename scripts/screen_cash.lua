-- Splash list shown at launch, in list order: the logo first, then the splash picture,
-- which stays twice as long. The host reads the table; nothing here runs.

g_splash_cash_screens = {
    { kind = "image", back = "logo0.jpg", wait = 1, fadein = 1, fadeout = 1 },
    { kind = "image", back = "splash.jpg", wait = 2, fadein = 1, fadeout = 1 },
}
