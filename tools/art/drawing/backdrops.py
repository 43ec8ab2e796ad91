"""The three layers of each world's level backdrop behind the gravity hint arrows: sky, middle and near."""
import random

from .output import picture
from .palettes import PAL, WORLDS
from .svg import circle, ellipse, f, gear_path, group, lingrad, op, path, poly, rect, rrect, star_points


BW, BH = 450, 625  # design pixels at BACKDROP_PPU a unit: 11.25 x 15.6 units
# The layers slide up to two units when gravity turns and are scaled by 1.8 (by 1.5 x 2 on tall screens): at this
# size they still cover the view, and its edges never show the camera's background.
BACKDROP_PPU = 40


# The works' level backdrop is a deep sunset, so that its steel walls, the player and its blue mist stand out on it;
# its menus keep the world's lighter dawn.
BACKDROP_SKY = {"works": ("#f5a56e", "#c8607a")}


def make_backdrops():
    for w in WORLDS:
        p = PAL[w]
        rng = random.Random(w)
        base = "theme/arrows/%s/" % w
        sky0, sky1 = BACKDROP_SKY.get(w, (p["sky0"], p["sky1"]))
        defs = lingrad("sky", [("0%", sky0, 1), ("100%", sky1, 1)])
        far = rect(0, 0, BW, BH, "url(#sky)")
        if w in ("caves", "starfall"):
            for _ in range(26 if w == "starfall" else 14):
                far += circle(rng.uniform(0, BW), rng.uniform(0, BH), rng.uniform(1.2, 2.6), p["glow"],
                              op(rng.uniform(0.3, 0.8)))
        else:
            far += circle(BW * 0.72, BH * 0.2, 60, "#ffffff", op(0.35)) + circle(BW * 0.72, BH * 0.2, 40, "#ffffff",
                                                                                op(0.5))
        picture(base + "backdrop_far", BW, BH, far, (0.5, 0.5), BACKDROP_PPU, defs)
        # middle layer: big soft rounded shapes in the world's tones
        mid = ""
        if w == "steps":
            for y in (330, 430, 540):
                mid += path("M0 %d C90 %d 180 %d 260 %d C330 %d 400 %d 450 %d L450 625 L0 625 Z" %
                            (y, y - 40, y + 20, y - 10, y - 50, y - 10, y - 20), p["mid"] if y != 430 else p["mid2"],
                            op(0.7))
        elif w == "woods":
            for i, y in enumerate((300, 400, 500)):
                mid += path("M0 %d C60 %d 120 %d 200 %d C280 %d 360 %d 450 %d L450 625 L0 625 Z" %
                            (y, y - 60, y - 70, y - 20, y + 10, y - 60, y - 30), (p["mid"], p["mid2"], p["mid"])[i],
                            op(0.75))
            for x in (60, 190, 330, 410):
                mid += circle(x, 300 + (x % 70), 34, p["mid2"], op(0.6))
        elif w == "caves":
            mid += path("M0 0 L450 0 L450 60 C400 120 370 40 320 110 C280 160 250 60 200 120 C150 180 120 70 "
                        "70 130 C40 170 20 90 0 120 Z", p["mid"])
            mid += path("M0 625 L0 520 C40 470 80 560 130 500 C180 440 220 540 270 480 C320 420 380 540 450 470 "
                        "L450 625 Z", p["mid"])
            mid += path("M0 625 L0 570 C60 540 100 600 160 560 C220 520 280 600 340 560 C390 530 420 580 450 560 "
                        "L450 625 Z", p["mid2"])
        elif w == "works":
            # towers of the cloud works standing in the haze, and warm clouds drifting past them
            for x, top, wide in ((40, 330, 60), (120, 250, 44), (250, 300, 70), (350, 220, 48), (420, 360, 56)):
                mid += path(rrect(x - wide / 2, top, x + wide / 2, BH, 16, 16, 0, 0), "#a8506a", op(0.32))
                mid += rect(x - 3, top - 30, 6, 30, "#a8506a", 3, op(0.32)) + circle(x, top - 32, 6, "#ffd07a", op(0.4))
                for k in range(3):
                    mid += rect(x - wide / 4, top + 30 + k * 60, wide / 2, 10, "#ffd07a", 5, op(0.2))
            for x, y, s in ((60, 200, 1.0), (300, 130, 1.3), (200, 420, 1.1), (380, 520, 0.9), (40, 560, 1.2)):
                mid += group(path("M-60 0 C-70 -30 -30 -40 -20 -24 C-10 -52 40 -50 44 -20 C70 -26 80 6 56 10 "
                                  "L-50 10 C-66 10 -70 4 -60 0 Z", "#ffd9c2", op(0.55)),
                             "translate(%d %d) scale(%s)" % (x, y, s))
        else:
            mid += ellipse(150, 260, 200, 90, p["mid2"], op(0.35)) + ellipse(320, 420, 220, 80, p["mid"], op(0.35))
            mid += circle(340, 150, 46, "#f0e6ff", op(0.85)) + circle(360, 140, 40, p["sky0"])
        picture(base + "backdrop_mid", BW, BH, mid, (0.5, 0.5), BACKDROP_PPU)
        # near layer: a few sparse, light shapes
        near = ""
        for _ in range(7):
            x, y = rng.uniform(20, BW - 20), rng.uniform(20, BH - 20)
            if w == "steps":
                near += ellipse(x, y, rng.uniform(18, 30), rng.uniform(6, 10), p["near"], op(0.35))
            elif w == "woods":
                near += group(path("M0 -14 C10 -10 12 6 0 14 C-12 6 -10 -10 0 -14 Z", p["near"], op(0.35)),
                              "translate(%s %s) rotate(%d)" % (f(x), f(y), rng.randint(0, 359)))
            elif w == "caves":
                s = rng.uniform(8, 14)
                near += poly([(x, y - 2 * s), (x + s, y), (x, y + s), (x - s, y)], p["near"], op(0.3))
            elif w == "works":
                near += path(gear_path(x, y, 20, 15, 8, 6), "#ffe3c8", ' fill-rule="evenodd"' + op(0.3))
            else:
                near += poly(star_points(x, y, rng.uniform(7, 12), 3, 4), p["near"], op(0.5))
        picture(base + "backdrop_near", BW, BH, near, (0.5, 0.5), BACKDROP_PPU)
