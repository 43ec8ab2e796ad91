"""The walls of each world, drawn by which neighbours they join, and the neutral theme's tiles."""
import random

from .devices import conveyor_frame_body
from .output import cell, picture
from .palettes import INK, NEUTRAL, PAL, WORLDS
from .svg import circle, ellipse, gear_path, group, op, path, poly, rect, rrect, star_points


R = 24  # corner radius of a wall's outline
EDGE = 6  # outline width on open sides


def wall_body(pal, mask, motif, seed):
    up, right, down, left = (not mask & 1, not mask & 2, not mask & 4, not mask & 8)

    def corners(r):
        return (r if up and left else 0, r if up and right else 0, r if down and right else 0,
                r if down and left else 0)

    x0, x1 = (EDGE if left else 0), (100 - EDGE if right else 100)
    y0, y1 = (EDGE if up else 0), (100 - EDGE if down else 100)
    top_band, bottom_band = (7 if up else 0), (9 if down else 0)
    out = [path(rrect(0, 0, 100, 100, *corners(R)), pal["dark"]),
           path(rrect(x0, y0, x1, y1, *corners(R - EDGE)), pal["shade"]),
           path(rrect(x0, y0, x1, y1 - bottom_band, *corners(R - EDGE)), pal["light"]),
           path(rrect(x0, y0 + top_band, x1, y1 - bottom_band, *corners(max(0, R - EDGE - 4))), pal["wall"])]
    ix0, ix1 = x0 + (6 if left else 0), x1 - (6 if right else 0)
    iy0, iy1 = y0 + top_band + 4, y1 - bottom_band - 4
    rng = random.Random(seed)
    deco = pal["deco"]
    if motif == "bricks":
        # mortar lines that run on across joined cells: one course boundary a cell, joints staggered
        out.append(rect(ix0, 48, ix1 - ix0, 4, deco))
        if iy0 < 30:
            out.append(rect(30, max(iy0, 0), 4, 48 - max(iy0, 0), deco))
        if iy1 > 70:
            out.append(rect(72, 52, 4, min(iy1, 100) - 52, deco))
    elif motif == "pebbles":
        for _ in range(3):
            x, y = rng.uniform(max(ix0, 0) + 12, min(ix1, 100) - 12), rng.uniform(max(iy0, 0) + 10, min(iy1, 100) - 10)
            out.append(ellipse(x, y, rng.uniform(6, 9), rng.uniform(4, 6), deco))
            out.append(ellipse(x - 2, y - 2, 2.5, 1.5, pal["light"], op(0.6)))
        if up:  # a fringe of grass along an open top
            blades = []
            for i in range(6):
                bx = (x0 + 8) + i * (x1 - x0 - 16) / 5.0
                blades.append(poly([(bx - 5, y0 + 9), (bx + rng.uniform(-2, 2), y0 + 1 + rng.uniform(0, 3)),
                                    (bx + 5, y0 + 9)], "#b6e07a"))
            out.append("".join(blades))
    elif motif == "crystals":
        for _ in range(2):
            x, y = rng.uniform(max(ix0, 0) + 14, min(ix1, 100) - 14), rng.uniform(max(iy0, 0) + 12, min(iy1, 100) - 12)
            s = rng.uniform(6, 9)
            out.append(poly([(x, y - s * 1.4), (x + s, y), (x, y + s * 1.1), (x - s, y)], "#5ee0d8", op(0.85)))
            out.append(poly([(x, y - s * 1.4), (x + s, y), (x, y)], "#c9fffb", op(0.7)))
        out.append(circle(rng.uniform(30, 70), rng.uniform(30, 70), 2.5, deco))
    elif motif == "rivets":
        out.append(rect(max(ix0, 0), 49, min(ix1, 100) - max(ix0, 0), 2, pal["shade"]))
        for (x, y) in ((ix0 + 8, iy0 + 8), (ix1 - 8, iy0 + 8), (ix0 + 8, iy1 - 8), (ix1 - 8, iy1 - 8)):
            if 4 < x < 96 and 4 < y < 96:
                out.append(circle(x, y, 3.6, pal["dark"], op(0.5)) + circle(x - 0.8, y - 0.8, 2.6, pal["light"]))
    elif motif == "stars":
        for _ in range(3):
            x, y = rng.uniform(max(ix0, 0) + 10, min(ix1, 100) - 10), rng.uniform(max(iy0, 0) + 10, min(iy1, 100) - 10)
            s = rng.uniform(3, 5.5)
            out.append(poly(star_points(x, y, s, s * 0.4, 4), deco, op(0.8)))
    return "".join(out)


MOTIF = {"steps": "bricks", "woods": "pebbles", "caves": "crystals", "works": "rivets", "starfall": "stars"}


def make_walls():
    for w in WORLDS:
        for mask in range(16):
            cell("art/tiles/%s/wall_%02d" % (w, 20 + mask), wall_body(PAL[w], mask, MOTIF[w], mask * 7 + len(w)))


def make_theme_tiles():
    t = "theme/tiles/"
    for mask in range(15):
        cell(t + "%02d_wall" % mask, wall_body(NEUTRAL, mask, "bricks", mask))
    cell(t + "19_wall_inner", wall_body(NEUTRAL, 15, "bricks", 15))
    # L-shaped corners, 2 x 2 cells; quarters: (col, row from the top) and their neighbour masks
    l_shapes = {15: [(0, 0, 2 | 4), (1, 0, 8), (0, 1, 1)],    # lacks lower right
                16: [(0, 0, 2), (1, 0, 8 | 4), (1, 1, 1)],    # lacks lower left
                17: [(0, 0, 4), (0, 1, 1 | 2), (1, 1, 8)],    # lacks upper right
                18: [(1, 0, 4), (0, 1, 2), (1, 1, 1 | 8)]}    # lacks upper left
    names = {15: "corner_open_lower_right", 16: "corner_open_lower_left", 17: "corner_open_upper_right",
             18: "corner_open_upper_left"}
    for n, quarters in l_shapes.items():
        body = "".join(group(wall_body(NEUTRAL, m, "bricks", n + i), "translate(%d %d)" % (c * 100, r * 100))
                       for i, (c, r, m) in enumerate(quarters))
        picture(t + "%02d_%s" % (n, names[n]), 200, 200, body)
    # ledges: a slab over the upper third of the cell
    n = NEUTRAL
    for idx, (name, lo, ro) in enumerate([("ledge_single", 1, 1), ("ledge_left", 1, 0), ("ledge_middle", 0, 0),
                                          ("ledge_right", 0, 1)]):
        x0, x1 = (4 if lo else 0), (96 if ro else 100)
        r0, r1 = (12 if lo else 0), (12 if ro else 0)
        body = (path(rrect(x0, 0, x1, 34, r0, r1, r1, r0), n["dark"]) +
                path(rrect(x0 + (5 if lo else 0), 5, x1 - (5 if ro else 0), 28, max(r0 - 5, 0), max(r1 - 5, 0),
                           max(r1 - 5, 0), max(r0 - 5, 0)), n["light"]) +
                rect(x0 + (5 if lo else 0), 11, x1 - x0 - (5 if lo else 0) - (5 if ro else 0), 17, n["wall"]))
        cell(t + "%02d_%s" % (20 + idx, name), body)
    # decorations standing on the floor of their cell
    grass = "".join(poly([(x - 7, 100), (x + dx, 100 - h), (x + 7, 100)], c)
                    for x, dx, h, c in [(30, -6, 34, "#6fb24a"), (45, 2, 46, "#8fd05e"), (58, 5, 38, "#6fb24a"),
                                        (70, 8, 26, "#9fdc6a")])
    cell(t + "24_grass", grass)
    rock = (path("M18 100 C14 80 30 62 50 62 C72 62 88 78 84 100 Z", "#8a8f9e") +
            path("M30 78 C36 68 48 66 56 68 C46 70 38 74 34 82 Z", "#c4c8d3") + rect(18, 96, 66, 4, "#5d6270"))
    cell(t + "25_rock", rock)
    crys = "".join(poly([(x, 100), (x - w, 100 - h * 0.35), (x, 100 - h), (x + w, 100 - h * 0.35)], c) +
                   poly([(x, 100 - h), (x + w, 100 - h * 0.35), (x, 100)], "#ffffff", op(0.35))
                   for x, w, h, c in [(36, 9, 44, "#5ee0d8"), (56, 12, 66, "#8ff0e8"), (72, 8, 36, "#4cc3d6")])
    cell(t + "26_crystal", crys)
    cell(t + "27_gear", path(gear_path(50, 60, 34, 27, 10, 10), "#d1a447", ' fill-rule="evenodd"') +
         circle(50, 60, 17, "#b3872f", op(0.5)))
    pipe = "#6f7b8f"
    cell(t + "28_pipe_horizontal", rect(0, 36, 100, 28, INK) + rect(0, 40, 100, 20, pipe) + rect(0, 43, 100, 5, "#a7b1c2"))
    cell(t + "29_pipe_vertical", rect(36, 0, 28, 100, INK) + rect(40, 0, 20, 100, pipe) + rect(43, 0, 5, 100, "#a7b1c2"))
    cell(t + "30_pipe_elbow", path("M36 0 L64 0 L64 36 L100 36 L100 64 L50 64 C42 64 36 58 36 50 Z", INK) +
         path("M40 0 L60 0 L60 40 L100 40 L100 60 L52 60 C45 60 40 55 40 48 Z", pipe))
    cell(t + "31_pipe_cross", rect(0, 36, 100, 28, INK) + rect(36, 0, 28, 100, INK) + rect(0, 40, 100, 20, pipe) +
         rect(40, 0, 20, 100, pipe) + circle(50, 50, 16, INK) + circle(50, 50, 11, "#a7b1c2"))
    cell(t + "32_lamp", rect(47, 0, 6, 40, INK) + path("M30 40 L70 40 L62 58 L38 58 Z", INK) +
         circle(50, 66, 12, "#ffe27a") + circle(50, 66, 24, "#ffe27a", op(0.25)), )
    cell(t + "33_star", poly(star_points(50, 50, 30, 13, 5), "#ffe27a") + poly(star_points(50, 50, 14, 6, 5), "#fff6c8"))
    cell(t + "34_cloud", path("M16 70 C6 70 6 52 20 52 C20 36 40 30 50 42 C58 28 82 32 80 52 C96 52 96 70 84 70 Z",
                              "#ffffff", op(0.9)))
    cell(t + "35_arrow_sign", rect(46, 40, 8, 60, "#7a5436") +
         path(rrect(14, 14, 86, 46, 6, 6, 6, 6), "#e8c28f") + poly([(28, 30), (60, 30), (60, 22), (74, 30), (60, 38),
                                                                    (60, 30)], "#6e4728"))
    # the joint of two conveyor tubes: a roller hub over the belt
    cell(t + "36_tube_joint", conveyor_frame_body(None) + circle(50, 86, 15, INK) + circle(50, 86, 10, "#c9ced8") +
         circle(50, 86, 4, INK))
