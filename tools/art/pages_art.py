"""The paged menu's art and the pictures of its cards, a section of make_art.py.

  theme/pages/default           the picture of a card whose level is not completed yet: a closed seed pod
  theme/pages/list/NN_<name>    the pictures of completed levels, by the level's picture index (00-10):
                                leaf, pebble, crystal, gear, star, shell, feather, moon, flower, drop, crown
  theme/worlds/world_N          each world's picture (the carousel's header): hills in the world's palette
  theme/worlds/extra_N          the same world at dusk, for its extra levels (worlds 1-4)
  pages/world_<key>             a world card's banner
  pages/panel, pages/tab        white rounded pieces, nine-sliced and tinted by the scene
  pages/grid, pages/more, pages/next
                                icons: back to the grid of cards, "the text goes on", the tutorial's next step
"""
import math
import random

from drawing import output, palettes, svg


CARD = 400  # a card picture is CARD x CARD design pixels
MENU_INK = "#3a2d4d"
EMBLEMS = ["leaf", "pebble", "crystal", "gear", "star", "shell", "feather", "moon", "flower", "drop", "crown"]
EMBLEM_COLOURS = ["#6fbf5a", "#b49a82", "#5ee0d8", "#d1a447", "#ffd35a", "#ff9f8a", "#9fb6ff", "#ffe9a8",
                  "#ff8ac2", "#59b7ff", "#ffc233"]


def disc(fill, rim):
    c = CARD / 2
    return (svg.circle(c, c + 10, 176, rim) + svg.circle(c, c, 176, fill) +
            svg.circle(c - 50, c - 60, 60, "#ffffff", svg.op(0.25)))


def emblem(kind, colour):
    c = CARD / 2
    dark = svg.mixc(colour, MENU_INK, 0.45)
    light = svg.mixc(colour, "#ffffff", 0.5)
    if kind == "leaf":
        body = svg.path("M200 80 C300 130 310 250 200 320 C90 250 100 130 200 80Z", colour)
        body += svg.line([(200, 110), (200, 330)], dark, 12)
        body += svg.line([(200, 200), (250, 160)], dark, 9) + svg.line([(200, 250), (150, 210)], dark, 9)
    elif kind == "pebble":
        body = svg.ellipse(c, 230, 120, 80, dark) + svg.ellipse(c, 215, 120, 80, colour)
        body += svg.ellipse(160, 190, 36, 18, light)
    elif kind == "crystal":
        body = svg.poly([(200, 70), (275, 170), (240, 320), (160, 320), (125, 170)], colour)
        body += svg.poly([(200, 70), (230, 170), (200, 320), (160, 320), (125, 170)], light, svg.op(0.8))
        body += svg.poly([(125, 170), (275, 170), (200, 200)], dark, svg.op(0.35))
    elif kind == "gear":
        body = svg.path(svg.gear_path(c, c, 130, 100, 10, 40), colour)
        body += svg.circle(c, c, 70, dark, svg.op(0.3))
    elif kind == "star":
        body = svg.poly(svg.star_points(c, c + 10, 140, 62, 5), dark)
        body += svg.poly(svg.star_points(c, c, 140, 62, 5), colour)
    elif kind == "shell":
        body = svg.path("M200 320 C90 320 70 170 200 90 C330 170 310 320 200 320Z", colour)
        for dx in (-60, -20, 20, 60):
            body += svg.line([(200, 310), (200 + dx * 1.6, 150)], dark, 8)
    elif kind == "feather":
        body = svg.path("M260 80 C330 150 260 280 150 320 C140 230 170 130 260 80Z", colour)
        body += svg.line([(145, 330), (255, 95)], dark, 10)
    elif kind == "moon":
        body = svg.path("M240 80 A130 130 0 1 0 320 260 A105 105 0 1 1 240 80Z", colour)
    elif kind == "flower":
        body = "".join(svg.circle(c + 75 * math.cos(a), c + 75 * math.sin(a), 58, colour)
                       for a in [i * 2 * math.pi / 6 for i in range(6)])
        body += svg.circle(c, c, 52, "#ffd35a")
    elif kind == "drop":
        body = svg.path("M200 70 C250 160 300 210 300 250 A100 100 0 0 1 100 250 C100 210 150 160 200 70Z", colour)
        body += svg.ellipse(165, 245, 22, 34, light)
    else:  # crown
        body = svg.poly([(95, 290), (95, 140), (150, 200), (200, 110), (250, 200), (305, 140), (305, 290)], colour)
        body += svg.rect(95, 270, 210, 30, dark)
        body += svg.circle(200, 230, 18, "#ff6b6b")
    return body


def make_card_pictures():
    pod = disc("#d9d2e8", "#b9afd0")
    pod += svg.path("M200 90 C290 140 300 270 200 320 C100 270 110 140 200 90Z", "#a99cc8")
    pod += svg.line([(200, 120), (200, 300)], "#8a7db0", 12)
    output.picture("theme/pages/default", CARD, CARD, pod, (0.5, 0.5))
    for i, (kind, colour) in enumerate(zip(EMBLEMS, EMBLEM_COLOURS)):
        output.picture("theme/pages/list/%02d_%s" % (i, kind), CARD, CARD,
                       disc("#fff8ec", "#eadcc6") + emblem(kind, colour), (0.5, 0.5))


def hills(w, h, p, rng, dusk):
    sky0, sky1 = (p["sky1"], svg.mixc(p["dark"], "#1a1030", 0.5)) if dusk else (p["sky0"], p["sky1"])
    defs = svg.lingrad("sky", [("0%", sky1, 1), ("100%", sky0, 1)])
    body = svg.rect(0, 0, w, h, "url(#sky)")
    if dusk:
        for _ in range(18):
            body += svg.circle(rng.uniform(0, w), rng.uniform(0, h * 0.5), rng.uniform(2, 4), "#fff6c8",
                               svg.op(rng.uniform(0.4, 0.9)))
        body += svg.circle(w * 0.78, h * 0.22, h * 0.09, "#fff1c0")
    else:
        body += svg.circle(w * 0.8, h * 0.24, h * 0.1, "#ffffff", svg.op(0.8))
    for layer, (colour, base) in enumerate([(p["mid2"], 0.55), (p["mid"], 0.68), (p["wall"], 0.8)]):
        if dusk:
            colour = svg.mixc(colour, "#2a1d48", 0.4)
        pts = [(0, h)]
        n = 6 + layer * 2
        for i in range(n + 1):
            pts.append((w * i / n, h * base - rng.uniform(0, h * 0.12)))
        pts.append((w, h))
        d = "M%s %s" % (svg.f(pts[0][0]), svg.f(pts[0][1]))
        for (x0, y0), (x1, y1) in zip(pts[1:-1], pts[2:-1]):
            d += " Q%s %s %s %s" % (svg.f(x0), svg.f(y0), svg.f((x0 + x1) / 2), svg.f((y0 + y1) / 2))
        d += " L%s %s L%s %s Z" % (svg.f(pts[-2][0]), svg.f(pts[-2][1]), svg.f(w), svg.f(h))
        body += svg.path(d, colour)
    # a little goal flag on the nearest hill, the game's promise of a way through
    fx, fy = w * 0.3, h * 0.8 - h * 0.06
    body += svg.rect(fx, fy - h * 0.22, 6, h * 0.22, MENU_INK)
    body += svg.poly([(fx + 6, fy - h * 0.22), (fx + 6 + h * 0.14, fy - h * 0.17), (fx + 6, fy - h * 0.12)],
                     "#ff9f43")
    return body, defs


# The carousel's world picture, in its frame above the cards.
WORLD_W, WORLD_H = 860, 360


def make_world_pictures():
    for i, world in enumerate(palettes.WORLDS):
        p = palettes.PAL[world]
        body, defs = hills(WORLD_W, WORLD_H, p, random.Random("pages" + world), False)
        output.picture("theme/worlds/world_%d" % i, WORLD_W, WORLD_H, body, (0.5, 0.5), defs=defs)
        if i:
            body, defs = hills(WORLD_W, WORLD_H, p, random.Random("pages" + world), True)
            output.picture("theme/worlds/extra_%d" % i, WORLD_W, WORLD_H, body, (0.5, 0.5), defs=defs)
        body, defs = hills(600, 300, p, random.Random("card" + world), False)
        output.picture("pages/world_%s" % world, 600, 300, body, (0.5, 0.5), defs=defs)


def make_menu_pieces():
    output.write("pages/panel.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" '
                 'viewBox="0 0 120 120">\n' + svg.rect(0, 8, 120, 112, "#d8cfe6", 40) +
                 svg.rect(0, 0, 120, 110, "#ffffff", 40) + "\n</svg>\n")
    output.write("pages/panel.sprite.json", '{"border": [44, 48, 44, 44]}\n')
    output.write("pages/tab.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" '
                 'viewBox="0 0 120 120">\n' + svg.rect(0, 0, 120, 120, "#ffffff", 56) + "\n</svg>\n")
    output.write("pages/tab.sprite.json", '{"border": [56, 56, 56, 56]}\n')
    blue = "#4a56e2"
    grid = svg.circle(60, 60, 58, blue) + "".join(svg.rect(34 + 30 * (i % 2), 34 + 30 * (i // 2), 22, 22, "#ffffff", 5)
                                                  for i in range(4))
    output.picture("pages/grid", 120, 120, grid, (0.5, 0.5))
    output.picture("pages/more", 120, 80, svg.line([(20, 20), (60, 58), (100, 20)], MENU_INK, 16), (0.5, 0.5))
    output.picture("pages/next", 120, 120, svg.circle(60, 60, 58, "#ff9f43")
                   + svg.line([(50, 30), (80, 60), (50, 90)], "#ffffff", 14), (0.5, 0.5))


def make_pages_art():
    make_card_pictures()
    make_world_pictures()
    make_menu_pieces()
