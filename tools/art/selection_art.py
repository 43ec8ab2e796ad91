"""The world and level selection's art, a section of make_art.py, and the pictures of the levels.

  screens/selection/world_<key>   each world's map, 1080 x 2820 design pixels, the backdrop of its level grid: the
                                  world's sky darkening downwards (the levels fall from the top), soft hills, and a
                                  floating island under every place the layout puts a level button
  screens/selection/button        a level button's frame, white so that its palette tints it
  screens/selection/centre        the dark disc inside the frame that carries the number (light, for extra levels)
  screens/selection/star          a button's star, white
  screens/selection/reward        the collectible's mark of a completed level; reward_empty the mark before it
  screens/selection/flag, extra, main, arrow
                                  glyphs: the levels counter, the extra levels, back to the main levels, a page arrow
  screens/selection/chip, shade   the counters' nine-sliced chip, and the shade behind the top bar
  screens/selection/dot, dot_lit  the world pager's dots; badge and badge_rim, a world button's round map
  screens/selection/icon_<key>    the world-list popup's picture of each world, with a plate for its label
  screens/selection/levels/W-L    the picture of each level of the catalogue, drawn from its level file (walls,
                                  start, goal, collectible, blocks and devices, and an arrow for the first gravity); a
                                  level without a file yet gets a plain plate, and the check below fails until the
                                  pictures are made again

    tools/art/selection_art.py --check     exits 1 when a level picture differs from what its level file gives

The layout script (make_selection_layout.py) takes the button places from BUTTONS, so the islands stay under them.
"""
import json
import math
import os
import random
import sys

from drawing import output, palettes, player, svg


MAP_W, MAP_H = 1080, 2820  # a world map, in design pixels (one design pixel is one canvas unit)
BUTTON = 190               # a level button's frame
MAIN_LEVELS, EXTRA_LEVELS = 8, 2
FIRST_Y, STEP_Y = 470, 250  # the first button's centre below the map's top, and the step down between two
BLUE, DEEP, INK = "#3b4bb8", "#1f2656", "#3a2d4d"


def buttons(world):
    """The centres of a world's main and extra buttons, as (x, y) from the map's upper left."""
    phase = (0.0, 1.9, 3.3, 0.9, 2.6)[world % 5]
    main = [(MAP_W / 2 + round(300 * math.sin(i * 1.05 + phase)), FIRST_Y + i * STEP_Y) for i in range(MAIN_LEVELS)]
    # The extra levels wait across the path from the first and the third level; the first world has none.
    extra = []
    for k in range(EXTRA_LEVELS if world > 0 else 0):
        x, y = main[2 * k]
        side = -1 if x > MAP_W / 2 else 1
        extra.append((MAP_W / 2 + side * 300, y + 30))
    return main, extra


# ----------------------------------------------------------------------------------------------- maps
def island(x, y, w, p, rng):
    """A floating island whose top is at (x, y) and w wide."""
    h = w * 0.42
    under = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        svg.f(x - w / 2), svg.f(y), svg.f(x - w / 2 + 10), svg.f(y + h * 0.6), svg.f(x - w * 0.12), svg.f(y + h),
        svg.f(x), svg.f(y + h), svg.f(x + w * 0.14), svg.f(y + h), svg.f(x + w / 2 - 8), svg.f(y + h * 0.55),
        svg.f(x + w / 2), svg.f(y))
    body = svg.path(under, p["dark"], svg.op(0.35) + ' transform="translate(0 12)"')
    body += svg.path(under, p["wall"])
    body += svg.path("M%s %s L%s %s L%s %s Z" % (svg.f(x - w * 0.18), svg.f(y + 8), svg.f(x + w * 0.05),
                                                svg.f(y + h * 0.85), svg.f(x + w * 0.12), svg.f(y + 8)),
                     p["shade"], svg.op(0.6))
    body += svg.ellipse(x, y, w / 2, 20, p["light"])
    body += svg.ellipse(x - w * 0.12, y - 5, w * 0.26, 8, "#ffffff", svg.op(0.3))
    if rng.random() < 0.6:  # a little growth or stone on the rim
        side = rng.choice((-1, 1))
        body += svg.circle(x + side * w * 0.36, y - 10, 12, p["deco"]) + svg.circle(x + side * w * 0.36 - 4, y - 14, 5,
                                                                                    "#ffffff", svg.op(0.35))
    return body


def make_world_maps():
    for world, name in enumerate(palettes.WORLDS):
        p = palettes.PAL[name]
        rng = random.Random("selection-" + name)
        night = name in ("caves", "starfall")
        defs = svg.lingrad("sky", [("0%", p["sky0"], 1), ("45%", p["sky1"], 1), ("100%", p["mid2"], 1)])
        body = svg.rect(0, 0, MAP_W, MAP_H, "url(#sky)")
        if night:
            for _ in range(110):
                body += svg.circle(rng.uniform(0, MAP_W), rng.uniform(0, MAP_H), rng.uniform(2, 5), p["glow"],
                                   svg.op(rng.uniform(0.25, 0.8)))
        else:
            for _ in range(7):
                cx, cy, s = rng.uniform(60, MAP_W - 60), rng.uniform(150, MAP_H - 500), rng.uniform(0.5, 1.0)
                body += svg.group(svg.ellipse(0, 0, 150, 50, "#ffffff", svg.op(0.7)) +
                                  svg.ellipse(70, -26, 90, 54, "#ffffff", svg.op(0.7)) +
                                svg.ellipse(-70, -12, 70, 40, "#ffffff", svg.op(0.7)), "translate(%s %s) scale(%s)" %
                                (svg.f(cx), svg.f(cy), svg.f(s)))
        # soft hills, one band further down each time, darker as the world goes deeper
        for k, y in enumerate((900, 1650, 2400)):
            colour = svg.mixc(p["mid"], p["dark"], 0.18 * k)
            d = "M0 %d C180 %d 360 %d 540 %d C720 %d 900 %d 1080 %d L1080 %d L0 %d Z" % (
                y, y - 90, y - 60, y, y + 60, y - 70, y - 40, MAP_H, MAP_H)
            body += svg.path(d, colour, svg.op(0.55 + 0.1 * k))
        main, extra = buttons(world)
        for x, y in main + extra:
            body += island(x, y + BUTTON * 0.42, 250, p, rng)
        for _ in range(9):  # small floating blocks between the islands
            x, y = rng.choice((rng.uniform(40, 200), rng.uniform(880, 1040))), rng.uniform(300, MAP_H - 200)
            s = rng.uniform(36, 70)
            body += svg.group(svg.rect(-s / 2, -s / 2 + 6, s, s, p["dark"], s * 0.22, svg.op(0.5)) +
                              svg.rect(-s / 2, -s / 2, s, s, p["wall"], s * 0.22) +
                            svg.rect(-s / 2 + 6, -s / 2 + 5, s - 12, s * 0.28, p["light"], s * 0.15, svg.op(0.55)),
                            "translate(%s %s) rotate(%d)" % (svg.f(x), svg.f(y), rng.randint(-25, 25)))
        output.picture("screens/selection/world_" + name, MAP_W, MAP_H, body, (0.5, 0.5), 100, defs, opaque=True)


# ----------------------------------------------------------------------------------------------- pieces
def make_pieces():
    c = BUTTON / 2 + 5
    frame = svg.circle(c, c + 8, BUTTON / 2, "#000000", svg.op(0.25)) + svg.circle(c, c, BUTTON / 2, "#ffffff")
    frame += svg.ellipse(c - 30, c - 58, 40, 16, "#ffffff", svg.op(0.6))
    output.picture("screens/selection/button", BUTTON + 10, BUTTON + 18, frame, (0.5, 0.5 + 4 / (BUTTON + 18)), 100)
    centre = svg.circle(70, 70, 70, "#ffffff") + svg.ellipse(70, 112, 46, 16, "#000000", svg.op(0.12))
    output.picture("screens/selection/centre", 140, 140, centre, (0.5, 0.5), 100)

    star = svg.poly(svg.star_points(32, 35, 29, 13, 5), "#000000", svg.op(0.3))
    star += svg.poly(svg.star_points(32, 32, 29, 13, 5), "#ffffff") + svg.ellipse(25, 23, 6, 3.5, "#ffffff")
    output.picture("screens/selection/star", 64, 68, star, (0.5, 0.5), 100)

    gem = [(32, 6), (56, 24), (32, 60), (8, 24)]
    reward = svg.poly([(x, y + 3) for x, y in gem], "#000000", svg.op(0.3)) + svg.poly(gem, "#ffffff")
    reward += svg.poly([(32, 6), (42, 24), (32, 60), (22, 24)], "#000000", svg.op(0.08))
    reward += svg.poly([(20, 14), (30, 10), (24, 22)], "#ffffff")
    output.picture("screens/selection/reward", 64, 68, reward, (0.5, 0.5), 100)
    empty = svg.poly(gem, "none", ' stroke="#ffffff" stroke-width="7" stroke-linejoin="round"')
    output.picture("screens/selection/reward_empty", 64, 68, empty, (0.5, 0.5), 100)

    # white, so that the chip's tint shows, and its inversion in the extra view
    flag = svg.line([(34, 22), (34, 106)], "#ffffff", 11) + svg.path("M38 22 L98 40 L38 64 Z", "#ffffff",
                                                                    ' stroke="#ffffff" stroke-width="8" '
                                                                    'stroke-linejoin="round"')
    output.picture("screens/selection/flag", 120, 120, flag, (0.5, 0.5), 100)
    # the extra levels: a gem in a ring of sparks
    extra = svg.poly([(80, 34), (118, 62), (80, 124), (42, 62)], "#c6a7ff", ' stroke="%s" stroke-width="9" '
                     'stroke-linejoin="round"' % BLUE)
    extra += svg.poly([(80, 34), (94, 62), (80, 124), (66, 62)], "#ffffff", svg.op(0.45))
    for x, y, r in ((32, 38, 13), (130, 100, 11), (128, 26, 9)):
        extra += svg.poly(svg.star_points(x, y, r, r * 0.35, 4), "#ffc14d", ' stroke="%s" stroke-width="4" '
                          'stroke-linejoin="round"' % BLUE)
    output.picture("screens/selection/extra", 160, 160, extra, (0.5, 0.5), 100)
    # back to the main levels: three steps of a path going down
    main = "".join(svg.rect(30 + 36 * i, 40 + 30 * i, 46, 46, col, 12, ' stroke="%s" stroke-width="8"' % BLUE)
                   for i, col in enumerate(("#ffc14d", "#7fd38c", "#7fc8ff")))
    output.picture("screens/selection/main", 160, 160, main, (0.5, 0.5), 100)
    # the counters' chip: white with the menus' blue rim, nine-sliced
    chip = svg.rect(4, 12, 192, 100, DEEP, 50, svg.op(0.25)) + svg.rect(4, 4, 192, 100, BLUE, 50)
    chip += svg.rect(12, 12, 176, 84, "#ffffff", 42)
    output.picture("screens/selection/chip", 200, 120, chip, (0.5, 0.5), 100)
    output.write("screens/selection/chip.sprite.json", json.dumps({"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
                                                                   "border": [56, 56, 56, 56]}) + "\n")
    # behind the top bar, so that it reads over any map
    defs = svg.lingrad("s", [("0%", DEEP, 0.7), ("60%", DEEP, 0.3), ("100%", DEEP, 0)])
    output.picture("screens/selection/shade", 8, 200, svg.rect(0, 0, 8, 200, "url(#s)"), (0.5, 0.5), 100, defs)
    arrow = svg.path("M44 24 L80 60 L44 96", "none", ' stroke="#ffffff" stroke-width="18" stroke-linecap="round" '
                     'stroke-linejoin="round"')
    output.picture("screens/selection/arrow", 120, 120, arrow, (0.5, 0.5), 100)


# ----------------------------------------------------------------------------------------------- world lists
def make_world_list_pieces():
    output.picture("screens/selection/dot", 40, 40,
                   svg.circle(20, 20, 13, "none", ' stroke="#ffffff" stroke-width="6"'), (0.5, 0.5), 100)
    output.picture("screens/selection/dot_lit", 40, 40, svg.circle(20, 20, 17, "#ffffff"), (0.5, 0.5), 100)
    # a world button's round badge (the mask of its map) and the rim drawn over it
    output.picture("screens/selection/badge", 120, 120, svg.circle(60, 60, 58, "#ffffff"), (0.5, 0.5), 100)
    output.picture("screens/selection/badge_rim", 120, 120,
                   svg.circle(60, 60, 54, "none", ' stroke="%s" stroke-width="8"' % BLUE), (0.5, 0.5), 100)
    # the popup's picture of each world: its sky, hills and an island, over a plate that carries the label
    for world, name in enumerate(palettes.WORLDS):
        p = palettes.PAL[name]
        rng = random.Random("world-icon-" + name)
        night = name in ("caves", "starfall")
        defs = svg.lingrad("sky", [("0%", p["sky0"], 1), ("100%", p["sky1"], 1)])
        scene = svg.rect(0, 0, 600, 380, "url(#sky)")
        for _ in range(24 if night else 3):
            if night:
                scene += svg.circle(rng.uniform(20, 580), rng.uniform(20, 250), rng.uniform(2, 4), p["glow"],
                                    svg.op(0.8))
            else:
                x, y = rng.uniform(80, 520), rng.uniform(50, 150)
                scene += (svg.ellipse(x, y, 60, 20, "#ffffff", svg.op(0.8)) +
                          svg.ellipse(x + 30, y - 12, 36, 22, "#ffffff", svg.op(0.8)))
        scene += svg.path("M0 300 C150 250 300 290 450 270 C520 262 570 250 600 250 L600 380 L0 380 Z", p["mid"])
        scene += svg.path("M0 340 C160 310 330 350 600 320 L600 380 L0 380 Z", p["mid2"])
        scene += island(300, 230, 230, p, rng)
        body = svg.rect(8, 14, 584, 500, DEEP, 44, svg.op(0.25)) + svg.rect(8, 6, 584, 500, BLUE, 44)
        body += svg.group(scene, "translate(20 20) scale(0.9333 0.9)")
        body += svg.rect(20, 364, 560, 130, "#ffffff", 30) + svg.rect(20, 364, 560, 40, "#ffffff")
        output.picture("screens/selection/icon_" + name, 600, 520, body, (0.5, 0.5), 100, defs)


# ----------------------------------------------------------------------------------------------- level pictures
CELL = 40
COLS, ROWS = 12, 17
HAZARDS = {"Laser", "Spikes", "KillZone", "MovingHazard", "Turret", "GuardedHazard"}
BLOCKS = {"CarrierBlock", "BreakableBlock"}
ARROWS = {"down": 0, "right": 270, "up": 180, "left": 90}
OPPOSITE = {"down": "up", "up": "down", "left": "right", "right": "left"}


def level_things(level):
    """Map cells as (column, row, kind, facing) from a level file."""
    legend = level.get("legend", {})
    out = []
    for r, row in enumerate(level.get("map", [])):
        for c, ch in enumerate(row):
            if ch == ".":
                continue
            if ch in "#PG*B":
                out.append((c, r, ch, None))
                continue
            entry = legend.get(ch, [])
            for thing in entry if isinstance(entry, list) else [entry]:
                if "tile" in thing:
                    out.append((c, r, "#", None))
                else:
                    out.append((c, r, thing.get("device", ""), thing.get("facing")))
    return out


def device_mark(x, y, kind, facing):
    s = CELL
    if kind in HAZARDS:
        if kind == "Spikes" or kind == "KillZone":
            return svg.poly([(x + 4, y + s - 4), (x + s / 2, y + 6), (x + s - 4, y + s - 4)], palettes.DANGER["red"])
        return (svg.rect(x + 5, y + 5, s - 10, s - 10, palettes.DANGER["red"], 8) +
                svg.circle(x + s / 2, y + s / 2, 6, palettes.DANGER["light"]))
    if kind in BLOCKS:
        return (svg.rect(x + 3, y + 3, s - 6, s - 6, "#b9855a", 7) + svg.rect(x + 8, y + 7, s - 16, 8, "#e2b98e", 4))
    if kind == "Portal":
        return svg.circle(x + s / 2, y + s / 2, s / 2 - 5, "none", ' stroke="#8a6cff" stroke-width="7"')
    return (svg.rect(x + 6, y + 6, s - 12, s - 12, "#59b7ff", 8) + svg.circle(x + s / 2, y + s / 2, 5, "#ffffff"))


def goal_mark(x, y):
    """The goal's door in the cell at (x, y), upright."""
    return svg.path("M%d %d L%d %d C%d %d %d %d %d %d L%d %d Z" % (x + 6, y + 38, x + 6, y + 18, x + 6, y + 2, x + 34,
                                                                 y + 2, x + 34, y + 18, x + 34, y + 38),
                    "#5a3a6e") + svg.rect(x + 11, y + 14, 18, 24, "#ffd35a", 8)


def level_picture(world, level):
    name = palettes.WORLDS[world % len(palettes.WORLDS)]
    p = palettes.PAL[name]
    w, h = COLS * CELL, ROWS * CELL
    defs = svg.lingrad("sky", [("0%", p["sky0"], 1), ("100%", p["sky1"], 1)])
    body = svg.rect(0, 0, w, h, "url(#sky)")
    if level is None:  # no level file yet: the world's hills under a cloud, and no map
        body += svg.path("M0 %d C120 %d 260 %d 480 %d L480 680 L0 680 Z" % (500, 440, 520, 470), p["mid"])
        body += svg.path("M0 %d C160 %d 300 %d 480 %d L480 680 L0 680 Z" % (590, 540, 610, 560), p["wall"])
        body += svg.group(svg.ellipse(0, 0, 110, 40, "#ffffff", svg.op(0.8)) + svg.ellipse(50, -24, 70, 44, "#ffffff",
                                                                                              svg.op(0.8)),
                        "translate(240 250)")
        return (w, h, body, defs)
    things = level_things(level)
    walls = {(c, r) for c, r, k, _ in things if k == "#"}
    # Each row's runs of wall as one shape, a little taller than a cell so that rows join without a seam.
    for r in range(ROWS):
        c = 0
        while c < COLS:
            if (c, r) not in walls:
                c += 1
                continue
            start = c
            while (c, r) in walls:
                c += 1
            body += svg.rect(start * CELL, r * CELL - 1, (c - start) * CELL, CELL + 2, p["wall"], 5)
    for c, r in sorted(walls):
        if (c, r - 1) not in walls:
            body += svg.rect(c * CELL + 3, r * CELL + 3, CELL - 6, 8, p["light"], 4)
    for c, r, kind, facing in things:
        x, y = c * CELL, r * CELL
        if kind == "#":
            continue
        if kind == "P":
            body += svg.ellipse(x + 20, y + 22, 15, 17, player.BODY, ' stroke="%s" stroke-width="4"' % palettes.INK)
            body += svg.circle(x + 15, y + 19, 3, palettes.INK) + svg.circle(x + 24, y + 19, 3, palettes.INK)
        elif kind == "G":
            body += goal_mark(x, y)
        elif kind == "Goal":  # a turned goal stands the way its facing names, its floor on the other side
            angle = ARROWS[OPPOSITE[facing]] if facing else ARROWS.get(level.get("gravity", "down"), 0)
            cx, cy = x + CELL // 2, y + CELL // 2
            body += svg.group(goal_mark(x, y),
                              "translate(%d %d) rotate(%d) translate(%d %d)" % (cx, cy, angle, -cx, -cy))
        elif kind == "*":
            body += svg.poly(svg.star_points(x + 20, y + 21, 16, 7, 5), "#ffd35a", ' stroke="%s" stroke-width="3" '
                             'stroke-linejoin="round"' % palettes.INK)
        elif kind == "B":
            body += svg.rect(x + 3, y + 3, CELL - 6, CELL - 6, p["deco"], 8,
                             ' stroke="%s" stroke-width="3"' % palettes.INK)
        else:
            body += device_mark(x, y, kind, facing)
    # The picture shows the part of the map in use, a cell around it, in the frame's shape.
    cols = [c for c, _, _, _ in things] or [0, COLS - 1]
    rows = [r for _, r, _, _ in things] or [0, ROWS - 1]
    x0, x1 = max(min(cols) - 1, 0) * CELL, min(max(cols) + 2, COLS) * CELL
    y0, y1 = max(min(rows) - 1, 0) * CELL, min(max(rows) + 2, ROWS) * CELL
    vw, vh = x1 - x0, y1 - y0
    if vw / vh < w / h:
        vw = vh * w / h
    else:
        vh = vw * h / w
    vw, vh = min(vw, w), min(vh, h)
    vx = min(max((x0 + x1) / 2 - vw / 2, 0), w - vw)
    vy = min(max((y0 + y1) / 2 - vh / 2, 0), h - vh)
    angle = ARROWS.get(level.get("gravity", "down"), 0)
    arrow = svg.circle(0, 0, 30, "#ffffff", svg.op(0.85)) + svg.line([(0, -16), (0, 14)], BLUE, 8) + svg.line(
        [(-12, 3), (0, 15), (12, 3)], BLUE, 8)
    body += svg.group(arrow, "translate(%s %s) rotate(%d) scale(%s)" % (
        svg.f(vx + vw - 44 * vw / w), svg.f(vy + 44 * vw / w), angle, svg.f(vw / w)))
    scale = w / vw
    return (w, h, svg.group(body, "scale(%s) translate(%s %s)" % (svg.f(scale), svg.f(-vx), svg.f(-vy))), defs)


def level_counts(root):
    with open(os.path.join(root, "streaming", "English", "level_catalog.json"), encoding="utf-8") as f:
        catalogue = json.load(f)
    return [len(world["levels"]) for world in catalogue["worlds"]]


def make_level_pictures():
    for world, count in enumerate(level_counts(output.ROOT)):
        for level in range(count):
            path = os.path.join(output.RES, "levels", "%d-%d.json" % (world, level))
            data = None
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            w, h, body, defs = level_picture(world, data)
            output.picture("screens/selection/levels/%d-%d" % (world, level), w, h, body, (0.5, 0.5), 100, defs)


def make_selection_art():
    make_world_maps()
    make_pieces()
    make_world_list_pieces()
    make_level_pictures()


def check():
    """Draws the level pictures in memory and compares them with the files."""
    drawn = {}
    output.write = lambda rel, text: drawn.__setitem__(rel, text)
    make_level_pictures()
    stale = []
    for rel, text in sorted(drawn.items()):
        path = os.path.join(output.RES, rel)
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(rel)
    if stale:
        print("These level pictures do not match their level files; run tools/art/make_art.py:\n  " +
              "\n  ".join(stale))
        return 1
    print("%d level pictures match their level files" % len(drawn))
    return 0


if __name__ == "__main__" and "--check" in sys.argv:
    sys.exit(check())
