"""The devices: timed extenders, carrier and breakable blocks, lasers, the goal, switches, conveyors, gates,
portals, movers and the hints and markers of the tutorial."""
import json

from .output import cell, picture, write
from .palettes import DANGER, INK
from .svg import circle, ellipse, group, line, lingrad, op, path, poly, radgrad, rect, rrect, star_points


STEEL = dict(body="#5b6478", light="#8d97ad", dark="#2e3444")


def housing(x0, y0, x1, y1, r=10):
    return (path(rrect(x0, y0, x1, y1, r, r, r, r), STEEL["dark"]) +
            path(rrect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, r - 4, r - 4, r - 4, r - 4), STEEL["body"]) +
            rect(x0 + 9, y0 + 8, x1 - x0 - 18, 5, STEEL["light"], 2.5))


def muzzle(side):
    """A hazard-striped nozzle on one side of an extender hub (0 up, 1 right, 2 down, 3 left)."""
    m = rect(34, 0, 32, 22, DANGER["dark"], 4) + rect(38, 0, 24, 18, DANGER["orange"], 3) + \
        poly([(38, 6), (46, 0), (52, 0), (38, 12)], "#2b1a12") + poly([(50, 18), (62, 6), (62, 12), (56, 18)], "#2b1a12")
    return group(m, "rotate(%d 50 50)" % (side * 90))


def extender_hub(sides):
    body = housing(10, 10, 90, 90, 14) + circle(50, 50, 14, STEEL["dark"]) + circle(50, 50, 9, DANGER["orange"]) + \
        circle(47, 47, 3, "#ffe0b0")
    return "".join(muzzle(s) for s in sides) + body


def make_extenders():
    e = "theme/edge_tiles/"
    cell(e + "00_single", extender_hub([0]))
    cell(e + "01_hub", extender_hub([0, 1, 2, 3]))
    cell(e + "02_pair", extender_hub([1, 3]))
    cell(e + "03_corner", extender_hub([0, 3]))
    cell(e + "04_tee", extender_hub([0, 2, 3]))
    d = "art/devices/"
    cell(d + "extender_base", extender_hub([0]))
    # the arm: a hazard-striped ram, repeated along its length (local y), centred on x
    stripes = "".join(poly([(22, y), (78, y - 28), (78, y - 14), (22, y + 14)], "#2b1a12") for y in (14, 64, 114))
    arm = rect(18, 0, 64, 100, DANGER["dark"]) + rect(22, 0, 56, 100, DANGER["orange"]) + stripes + \
        rect(26, 0, 8, 100, "#ffc58a", 0, op(0.6))
    cell(d + "extender_arm", arm, pivot=(0.5, 0))
    # the cap: the ram's sleeve, two red guide rails along the whole bar. The bar scales it to its length, so
    # nothing in it may change along y. The piston sets it back by 0.15 of a cell for every cell of the bar: its pivot
    # lies that far below its foot, so that the rails start at the piston's mouth instead of in the wall behind it.
    cap = "".join(rect(x, 0, 12, 100, DANGER["dark"]) + rect(x + 3, 0, 6, 100, DANGER["red"]) +
                  rect(x + 4, 0, 2, 100, "#ffb3a0", 0, op(0.7)) for x in (10, 78))
    cell(d + "extender_cap", cap, pivot=(0.5, -0.15))


def block_body(fill, light, dark, emblem=""):
    return (path(rrect(3, 3, 97, 97, 14, 14, 14, 14), dark) + path(rrect(9, 9, 91, 91, 9, 9, 9, 9), fill) +
            path(rrect(9, 9, 91, 30, 9, 9, 0, 0), light, op(0.55)) + emblem +
            "".join(circle(x, y, 4, dark, op(0.6)) for x, y in ((20, 20), (80, 20), (20, 80), (80, 80))))


GRAV = dict(fill="#3f9bd8", light="#9fd8ff", dark="#1c4a73")
BREAK = dict(fill="#d9a86a", light="#f6dcb0", dark="#7a5030")


def cracks(variant):
    sets = {0: [[(30, 8), (40, 30), (34, 44), (48, 60)], [(40, 30), (60, 36), (70, 30)], [(48, 60), (62, 76), (58, 92)]],
            1: [[(92, 40), (70, 46), (60, 62), (40, 66), (30, 88)], [(60, 62), (66, 80)], [(70, 46), (72, 24)]]}
    return "".join(line(p, "#2b1a12", 4) + line(p, "#ffffff", 1.5, op(0.4)) for p in sets[variant])


def make_blocks():
    d = "art/devices/"
    chev = poly([(30, 42), (50, 62), (70, 42), (70, 52), (50, 72), (30, 52)], GRAV["dark"]) + \
        poly([(30, 28), (50, 48), (70, 28), (70, 36), (50, 56), (30, 36)], "#ffffff", op(0.8))
    cell(d + "gravity_block", block_body(GRAV["fill"], GRAV["light"], GRAV["dark"], chev))
    planks = rect(14, 48, 72, 4, BREAK["dark"], 0, op(0.5)) + rect(48, 14, 4, 34, BREAK["dark"], 0, op(0.35))
    cell(d + "breakable_block", block_body(BREAK["fill"], BREAK["light"], BREAK["dark"], planks))
    cell(d + "breakable_cracked/breakable_cracked", block_body(BREAK["fill"], BREAK["light"], BREAK["dark"], planks + cracks(0) + cracks(1)))
    shards = [[(3, 3), (50, 3), (40, 30), (3, 44)], [(50, 3), (97, 3), (97, 50), (60, 36)],
              [(3, 50), (44, 36), (56, 60), (46, 97), (3, 97)], [(62, 40), (97, 56), (97, 97), (52, 97), (60, 62)]]
    for i, s in enumerate(shards):
        cx = sum(p[0] for p in s) / len(s)
        cy = sum(p[1] for p in s) / len(s)
        body = poly(s, BREAK["fill"], ' stroke="%s" stroke-width="5" stroke-linejoin="round"' % BREAK["dark"])
        cell(d + "breakable_piece_%d" % (i + 1), body, pivot=(cx / 100.0, 1 - cy / 100.0))
    # the carrier block: a glassy fragile crate
    b = "theme/blocks/"
    glass = dict(frame="#5a7fa8", fill="#cfeeff", shine="#ffffff")

    def carrier(load, crack_sets):
        body = (path(rrect(3, 3, 97, 97, 10, 10, 10, 10), glass["frame"]) +
                path(rrect(10, 10, 90, 90, 5, 5, 5, 5), glass["fill"], op(0.55)))
        if load:
            body += group(block_body(GRAV["fill"], GRAV["light"], GRAV["dark"]), "translate(22 22) scale(0.56)", op(0.9))
        body += poly([(16, 60), (40, 16), (52, 16), (28, 60)], glass["shine"], op(0.55))
        body += poly([(36, 84), (74, 16), (80, 16), (42, 84)], glass["shine"], op(0.35))
        body += "".join(rect(x, y, 10, 10, glass["frame"], 2) for x, y in ((3, 3), (87, 3), (3, 87), (87, 87)))
        for c in crack_sets:
            body += cracks(c)
        return body

    cell(b + "00_plain", carrier(False, []))
    cell(b + "01_loaded", carrier(True, []))
    cell(b + "02_loaded_cracked", carrier(True, [0]))
    cell(b + "03_cracked", carrier(False, [0]))
    cell(b + "04_cracked_other", carrier(False, [1]))
    cell(d + "carrier_block", carrier(False, []))


# The plain beam is a red ray that kills a falling player; the variant is a gold bar of light that holds one.
LASER = {False: dict(core="#fff2f0", beam="#ff3b30", glow="#ff7a6a", lens="#ff5040"),
         True: dict(core="#fffbe8", beam="#ffc21a", glow="#ffe58a", lens="#ffd040")}
# A beam's look child is scaled to the width of the beam's thin hazard box (0.1 units) and to the beam's length, and
# set back toward the muzzle by 0.15 for each started unit: it is drawn LOOK_WIDTH times too wide, with its pivot
# 0.15 below its foot, so that it covers the beam from the muzzle on.
LOOK_WIDTH = 10


def emitter(variant):
    c = LASER[variant]
    body = housing(12, 34, 88, 100, 12)
    fins = "".join(rect(x, 56, 6, 30, STEEL["dark"], 3, op(0.6)) for x in (24, 36, 58, 70))
    lens = path("M30 36 C30 14 70 14 70 36 Z", STEEL["dark"]) + path("M36 34 C36 20 64 20 64 34 Z", c["lens"]) + \
        ellipse(50, 27, 8, 5, c["core"], op(0.9))
    if variant:  # the variant's wide gold mouth and its two rails: it lays a bar, not a ray
        lens = path("M18 38 C18 12 82 12 82 38 Z", STEEL["dark"]) + path("M24 36 C24 18 76 18 76 36 Z", c["lens"]) + \
            rect(32, 24, 36, 8, c["core"], 4, op(0.9))
        fins = rect(22, 52, 10, 38, c["beam"], 4) + rect(68, 52, 10, 38, c["beam"], 4) + \
            "".join(rect(32, y, 36, 6, c["beam"], 3, op(0.8)) for y in (60, 76))
    return body + fins + lens


def make_lasers():
    for i, v in enumerate((False, True)):
        cell("theme/lasers/%02d_%s" % (i, "variant" if v else "plain"), emitter(v))
        suffix = "_variant" if v else ""
        cell("art/devices/laser_emitter" + suffix, emitter(v))
        c = LASER[v]
        gid = "g%d" % i
        defs = lingrad(gid, [("0%", c["beam"], 0.0), ("30%", c["beam"], 0.9), ("50%", c["core"], 1.0),
                             ("70%", c["beam"], 0.9), ("100%", c["beam"], 0.0)], "0%", "0%", "100%", "0%")
        # the beam: uniform along y, so it repeats seamlessly; a few sparks make it read as live. Both looks share
        # the plain one, a white-hot core that the look under it colours
        if v:
            beam = rect(30, 0, 40, 100, "url(#%s)" % gid) + rect(46, 0, 8, 100, c["core"])
        else:
            defs = lingrad(gid, [("0%", "#ffffff", 0.0), ("30%", "#fff4f0", 0.85), ("50%", "#ffffff", 1.0),
                                 ("70%", "#fff4f0", 0.85), ("100%", "#ffffff", 0.0)], "0%", "0%", "100%", "0%")
            beam = rect(40, 0, 20, 100, "url(#%s)" % gid) + rect(47, 0, 6, 100, "#ffffff")
        if v:
            beam += "".join(poly([(50, y), (58, y + 8), (50, y + 16), (42, y + 8)], c["core"], op(0.8)) for y in (10, 60))
        cell("art/devices/laser_beam" + suffix, beam, defs=defs, pivot=(0.5, 0))
        # the look under the beam, uniform along y as it is stretched to the beam's length: a hot red haze round the
        # plain ray; a broad gold band between two bright rails for the variant's bar
        if v:
            w = 70 * LOOK_WIDTH  # 0.7 units across
            gdefs = lingrad(gid + "w", [("0%", c["glow"], 0.55), ("50%", c["beam"], 0.8), ("100%", c["glow"], 0.55)],
                            "0%", "0%", "100%", "0%")
            rail = 7 * LOOK_WIDTH
            look = rect(0, 0, w, 100, "url(#%sw)" % gid) + \
                "".join(rect(x, 0, rail, 100, c["core"]) + rect(x + rail * 0.1, 0, rail * 0.8, 100, c["beam"])
                        for x in (0, w - rail))
        else:
            w = 40 * LOOK_WIDTH  # 0.4 units across, the red ray 0.22 of them
            gdefs = lingrad(gid + "w", [("0%", c["glow"], 0.0), ("50%", c["beam"], 0.5), ("100%", c["glow"], 0.0)],
                            "0%", "0%", "100%", "0%")
            ray = 22 * LOOK_WIDTH
            look = rect(0, 0, w, 100, "url(#%sw)" % gid) + rect((w - ray) / 2, 0, ray, 100, DANGER["dark"]) + \
                rect((w - ray * 0.88) / 2, 0, ray * 0.88, 100, c["beam"])
        picture("art/devices/laser_glow" + suffix, w, 100, look, (0.5, -0.15), 100, gdefs)


def switch(on):
    col = "#2fd3b8" if on else "#7c8596"
    plate = housing(6, 66, 94, 100, 10)
    arrow = poly([(50, 8), (80, 40), (62, 40), (62, 62), (38, 62), (38, 40), (20, 40)], INK)
    arrow += poly([(50, 16), (72, 36), (57, 36), (57, 58), (43, 58), (43, 36), (28, 36)], col)
    if on:
        arrow = ellipse(50, 40, 40, 34, col, op(0.22)) + arrow + poly([(50, 16), (62, 27), (38, 27)], "#e8fffa", op(0.8))
    return plate + arrow + rect(20, 74, 60, 8, col, 4)


def conveyor_frame_body(frame):
    """The belt over the floor of its cell; `frame` 0..3 moves the chevrons along +x (None: no chevrons)."""
    body = path(rrect(0, 72, 100, 100, 0, 0, 0, 0), INK) + rect(0, 76, 100, 20, "#4b5366") + rect(0, 77, 100, 4, "#8690a6")
    if frame is not None:
        for k in range(-1, 3):
            x = k * 50 + frame * 12.5
            body += poly([(x, 80), (x + 14, 86), (x, 92), (x + 6, 86)], "#ffd24a")
    return body


def make_devices():
    d = "art/devices/"
    # goal: a round doorway full of warm light, with a star over it
    defs = radgrad("gl", [("0%", "#fffbe0", 1), ("60%", "#ffd866", 1), ("100%", "#f0a830", 1)], "50%", "60%", "60%")
    goal = (path("M14 100 L14 46 C14 8 86 8 86 46 L86 100 Z", "#5a3a6e") +
            path("M22 100 L22 48 C22 18 78 18 78 48 L78 100 Z", "url(#gl)") +
            ellipse(50, 100, 26, 7, "#fff6c8", op(0.8)) +
            poly(star_points(50, 44, 14, 6, 5), "#ffffff") + poly(star_points(50, 44, 8, 3.5, 5), "#ffe27a"))
    cell(d + "goal", goal, defs=defs)
    cell(d + "goal_collected", circle(50, 50, 40, "#2f8f4e") + circle(50, 50, 33, "#55c77a") +
         line([(32, 52), (45, 64), (69, 38)], "#ffffff", 10), pivot=(0.5, 0.5))
    # gravity switch
    cell(d + "gravity_switch_off", switch(False))
    cell(d + "gravity_switch_on", switch(True))
    cell(d + "gravity_switch_marker", poly([(50, 0), (70, 18), (30, 18)], "#2fd3b8", op(0.8)) +
         poly([(50, 20), (64, 32), (36, 32)], "#2fd3b8", op(0.5)), pivot=(0, 0))
    cell(d + "lift_indicator", path(rrect(8, 8, 92, 92, 14, 14, 14, 14), "#2fd3b8", op(0.25)) +
         path(rrect(8, 8, 92, 92, 14, 14, 14, 14), "none", ' stroke="#2fd3b8" stroke-width="5"'))
    # conveyor: pad (the belt's rollers) and the tube's moving frames, repeated along x
    pad = path(rrect(0, 70, 100, 100, 0, 0, 0, 0), INK) + "".join(circle(x, 86, 9, "#c9ced8") + circle(x, 86, 3, INK)
                                                                  for x in (25, 75))
    cell(d + "conveyor_pad", pad)
    for i in range(4):
        cell(d + "conveyor_tube_%d" % i, conveyor_frame_body(i))
    # direction gate: bars while closed, a faint frame while open; the marker shows the blocked axis
    frame = rect(0, 0, 12, 100, "#6a4fa8") + rect(88, 0, 12, 100, "#6a4fa8") + rect(3, 0, 5, 100, "#a48ce0") + \
        rect(92, 0, 5, 100, "#a48ce0")
    bars = "".join(rect(12, y, 76, 7, "#b9a4f0", 3, op(0.85)) for y in (14, 36, 58, 80))
    cell(d + "gate_closed", rect(12, 0, 76, 100, "#8c6fe0", 0, op(0.22)) + bars + frame)
    cell(d + "gate_open", rect(12, 0, 76, 100, "#8c6fe0", 0, op(0.08)) + frame)
    cell(d + "gate_marker", poly([(50, 18), (64, 34), (36, 34)], "#ffffff") + poly([(50, 82), (64, 66), (36, 66)],
                                                                                  "#ffffff") +
         rect(46, 34, 8, 32, "#ffffff", 3))
    # portals: a swirl in each pair colour
    for name, c1, c2 in (("portal_a", "#2fc4f0", "#c8f4ff"), ("portal_b", "#b35cf0", "#f0d8ff")):
        swirl = ellipse(50, 50, 42, 46, c1, op(0.35)) + ellipse(50, 50, 36, 40, c1) + ellipse(50, 50, 26, 30, c2, op(0.9))
        for k in range(3):
            swirl += group(path("M50 50 C50 30 70 26 78 38 C68 32 58 36 56 50 Z", "#ffffff", op(0.75)),
                           "rotate(%d 50 50)" % (k * 120))
        swirl += circle(50, 50, 7, "#ffffff")
        cell(d + name, swirl)
    # mover: a grabbing rail with rollers; contact surface: a sticky pad with suction cups (both along x)
    cell(d + "mover", rect(0, 76, 100, 24, "#2e5d7a") + rect(0, 78, 100, 5, "#7fc8f0") +
         "".join(circle(x, 78, 9, "#7fc8f0") + circle(x, 78, 4, "#2e5d7a") for x in (25, 75)) +
         "".join(poly([(x, 92), (x + 8, 88), (x + 8, 96)], "#7fc8f0") for x in (8, 58)))
    # the mover's grip, drawn over its rail: claws that reach up from the rail for a block
    cell(d + "mover_grip", rect(0, 70, 100, 6, "#bfe9ff", 3, op(0.9)) +
         "".join(poly([(x, 70), (x + 9, 56), (x + 18, 70)], "#7fc8f0", ' stroke="#2e5d7a" stroke-width="3"')
                 for x in (6, 41, 76)))
    cell(d + "contact_surface", rect(0, 82, 100, 18, "#2f7a3a") + rect(0, 80, 100, 6, "#8fe07a") +
         "".join(ellipse(x, 80, 10, 5, "#c8f7a0") + ellipse(x, 80, 5, 2.5, "#2f7a3a") for x in (20, 50, 80)))
    # slow zone: a thick blue mist with heavy slow ripples, which stands out on every backdrop
    cell(d + "slow_zone", rect(0, 0, 100, 100, "#3f6fe8", 0, op(0.42)) + rect(0, 0, 8, 100, "#8fb4ff", 0, op(0.5)) +
         rect(92, 0, 8, 100, "#8fb4ff", 0, op(0.5)) +
         "".join(line([(x, y), (x + 12, y - 7), (x + 24, y), (x + 36, y - 7), (x + 48, y)], "#eaf2ff", 5, op(0.85))
                 for x, y in ((10, 28), (44, 60), (14, 88))) +
         circle(74, 20, 7, "#ffffff", op(0.6)) + circle(28, 50, 4, "#ffffff", op(0.6)))
    # markers and the tutorial's pictures
    cell(d + "landing_hint", ellipse(50, 84, 34, 10, "#ffffff", op(0.35)) + ellipse(50, 84, 20, 6, "#ffffff", op(0.6)) +
         poly([(50, 70), (64, 50), (56, 50), (56, 30), (44, 30), (44, 50), (36, 50)], "#ffffff", op(0.8)))
    cell(d + "swipe_indicator", "".join(circle(20 + 12 * k, 50, 3 + 1.6 * k, "#ffffff", op(0.2 + 0.12 * k))
                                        for k in range(4)) +
         poly([(60, 30), (92, 50), (60, 70), (64, 56), (44, 56), (44, 44), (64, 44)], "#ffffff"), pivot=(0.5, 0.5))
    hand = (path("M40 24 C40 14 52 14 52 24 L52 58 L56 46 C58 40 66 42 65 48 L66 52 C68 46 76 48 75 54 L76 58 "
                 "C78 52 86 54 85 62 L84 92 C84 108 70 118 58 118 L50 118 C40 118 32 112 28 102 L16 76 "
                 "C12 68 22 62 28 70 L40 86 Z", "#ffffff", ' stroke="%s" stroke-width="5" stroke-linejoin="round"' % INK) +
            line([(56, 62), (56, 72)], INK, 3) + line([(66, 62), (66, 72)], INK, 3) + line([(76, 64), (76, 74)], INK, 3))
    picture(d + "tutorial_hand", 100, 124, hand, pivot=(0.46, 0.87))
    cell(d + "touch_marker_vertical", circle(50, 50, 30, "#ffffff", op(0.25)) + circle(50, 50, 30, "none",
                                                                                     ' stroke="#ffffff" stroke-width="5"') +
         poly([(50, 4), (60, 16), (40, 16)], "#ffffff") + poly([(50, 96), (60, 84), (40, 84)], "#ffffff"),
         pivot=(0.5, 0.5))
    cell(d + "touch_marker_horizontal", circle(50, 50, 30, "#ffffff", op(0.25)) + circle(50, 50, 30, "none",
                                                                                       ' stroke="#ffffff" stroke-width="5"') +
         poly([(4, 50), (16, 40), (16, 60)], "#ffffff") + poly([(96, 50), (84, 40), (84, 60)], "#ffffff"),
         pivot=(0.5, 0.5))
    # the tube's two clips: four frames forward, the same backward
    for name, order in (("conveyor_forward", [0, 1, 2, 3]), ("conveyor_backward", [3, 2, 1, 0])):
        clip = {"length": 4 / 12.0, "frameRate": 12, "loop": True,
                "objectCurves": [{"component": "SpriteRenderer", "field": "sprite",
                                  "frames": ["art/devices/conveyor_tube_%d" % i for i in order]}]}
        write("art/devices/anim/%s.anim" % name, json.dumps(clip, indent=1) + "\n")
