"""The collectible of each level, a find of its world: forest finds, cave crystals, gears and starlight."""
import math
import random

from .output import picture, update_keys
from .palettes import INK, PAL
from .svg import circle, ellipse, f, gear_path, group, line, lingrad, mixc, op, path, poly, radgrad, rect, star_points


def outlined(c, width=5):
    """The outline of a collectible: a darker shade of its own colour."""
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (mixc(c, "#000000", 0.4), f(width))


def cord(d, c, width, edge=5):
    """A stem, root or needle along the path d: a band of colour c inside its own darker outline. Where a cord
    crosses itself, the later stretch passes over."""
    cap = ' fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return ('<path d="%s" stroke="%s" stroke-width="%s"%s/>' % (d, mixc(c, "#000000", 0.4), f(width + edge), cap) +
            '<path d="%s" stroke="%s" stroke-width="%s"%s/>' % (d, c, f(width), cap))


def leaf(shape, c, turn):
    d = {"oval": "M50 12 C80 30 80 70 50 88 C20 70 20 30 50 12 Z",
         "maple": "M50 86 L48 72 L30 76 L33 66 L16 56 L24 52 L18 36 L32 40 L34 30 L44 40 L42 20 L50 10 L58 20 L56 40"
                  " L66 30 L68 40 L82 36 L76 52 L84 56 L67 66 L70 76 L52 72 Z",
         "narrow": "M50 14 C66 30 70 54 50 88 C30 54 34 30 50 14 Z"}[shape]
    dark = mixc(c, "#000000", 0.4)
    veins = line([(50, 86), (50, 30)], dark, 3)
    if shape == "maple":
        veins = line([(50, 86), (50, 22)], dark, 3) + line([(50, 66), (24, 52)], dark, 2) + line([(50, 66), (76, 52)],
                                                                                                 dark, 2)
        veins += line([(50, 58), (34, 36)], dark, 2) + line([(50, 58), (66, 36)], dark, 2)
    else:
        veins += line([(50, 60), (36, 46)], dark, 2) + line([(50, 54), (64, 40)], dark, 2)
    return group(path(d, c, outlined(c)) + veins, "rotate(%d 50 52)" % turn)


def forest_find(li, rng):
    """World 1's collectible of level li: something found in the woods, each a different thing; and its defs."""
    defs = lingrad("shell", [("0%", "#6fe0b0", 1), ("100%", "#2a6fa8", 1)], "0%", "0%", "100%", "100%")
    return forest_body(li, rng), defs if li == 4 else ""


def forest_body(li, rng):
    turn = rng.randint(-25, 25)
    if li == 0:  # a green leaf
        return leaf("oval", "#5fbf4a", turn)
    if li == 1:  # a root tied in a knot: its cut end above, the loop, and rootlets trailing from its tip
        c = "#b07a48"
        body = "".join(cord(d, c, 2.5, 3) for d in ("M54 78 C50 84 44 88 36 92", "M54 78 C58 84 64 88 72 90",
                                                    "M54 78 C62 80 70 78 78 74", "M74 46 C78 42 82 42 86 38",
                                                    "M27 54 C22 54 18 58 14 58"))
        body += cord("M54 76 C54 84 52 90 50 96", c, 4.5)
        body += cord("M50 10 C50 18 54 24 62 30 C74 38 78 60 64 68 C52 76 32 72 28 56 C24 40 40 30 48 36"
                     " C56 42 58 62 54 78", c, 8)
        body += ellipse(50, 10, 6.5, 3.5, mixc(c, "#ffffff", 0.35), outlined(c, 4))
        return group(body, "rotate(%d 50 52)" % (turn // 2))
    if li == 2:  # a bundle of pine needles in their sheath
        c = "#3f9a52"
        body = ""
        for x, y in ((18, 30), (34, 14), (58, 10), (80, 24)):
            body += cord("M50 80 Q%s %s %s %s" % (f((50 + x) / 2 + (x - 50) * 0.25), f((80 + y) / 2), f(x), f(y)), c, 5)
        body += rect(45, 76, 10, 12, "#8a5a34", 3, outlined("#8a5a34", 4))
        return group(body, "rotate(%d 50 52)" % (-40 + turn // 3))
    if li == 3:  # a cushion of moss, its little stalks standing up
        c = "#a2cc48"
        bumps = [(24, 70, 14), (38, 60, 16), (56, 56, 17), (72, 64, 15), (80, 76, 10), (50, 74, 20), (20, 80, 9)]
        body = ""
        for x, y, h in ((36, 30, 0), (58, 22, 1), (74, 34, 0)):
            body += line([(x, 58), (x + (3 if h else -3), y)], "#8a5a34", 2.5)
            body += ellipse(x + (3 if h else -3), y - 3, 3.5, 5, "#c4623c", outlined("#c4623c", 2))
        body += "".join(circle(x, y, r + 2.5, mixc(c, "#000000", 0.4)) for x, y, r in bumps)
        body += "".join(circle(x, y, r, c) for x, y, r in bumps)
        body += "".join(circle(x - r * 0.3, y - r * 0.35, r * 0.35, mixc(c, "#ffffff", 0.35), op(0.8))
                        for x, y, r in bumps[:4])
        return body
    if li == 4:  # a beetle's shining shell
        c = "#3aa08a"
        body = line([(44, 20), (36, 8)], INK, 2.5) + line([(56, 20), (64, 8)], INK, 2.5)
        body += ellipse(50, 22, 9, 7, mixc(c, "#000000", 0.5))
        body += path("M30 34 C30 26 70 26 70 34 L70 38 L30 38 Z", mixc(c, "#1a3a6a", 0.45), outlined(c))
        body += path("M30 40 L70 40 C74 60 66 84 50 88 C34 84 26 60 30 40 Z", "url(#shell)", outlined(c))
        body += line([(50, 42), (50, 86)], mixc(c, "#000000", 0.4), 3)
        body += path("M38 46 C34 56 35 68 40 76", "none", ' stroke="#ffffff" stroke-width="4" stroke-linecap="round"'
                     + op(0.55))
        body += ellipse(60, 50, 4, 6, "#ffffff", op(0.45))
        return group(body, "rotate(%d 50 52)" % turn)
    if li == 5:  # an acorn in its cap
        nut, cap = "#d49550", "#8a5e36"
        body = cord("M52 24 C52 18 56 14 60 12", "#6e4728", 4)
        body += path("M28 46 C28 68 40 84 50 90 C60 84 72 68 72 46 Z", nut, outlined(nut))
        body += ellipse(40, 62, 4, 10, "#ffffff", op(0.4))
        body += path("M22 50 C20 34 34 24 50 24 C66 24 80 34 78 50 C66 56 34 56 22 50 Z", cap, outlined(cap))
        for x, y in ((34, 36), (46, 32), (58, 32), (68, 38), (40, 45), (52, 43), (64, 46), (28, 44)):
            body += path("M%s %s q4 -4 8 0" % (f(x - 4), f(y)), "none", ' stroke="%s" stroke-width="2"'
                         % mixc(cap, "#ffffff", 0.3))
        return group(body, "rotate(%d 50 55)" % turn)
    if li == 6:  # an owl's feather: a dark tip, a band, a split in its vane and down at its foot
        c, band = "#e2b472", "#8e5a32"
        body = path("M50 3 C61 13 69 27 69 42 L60 47 L69 52 C67 64 60 74 53 82 L47 82 C39 72 31 60 31 44 C31 28 40 13"
                    " 50 3 Z", c, outlined(c))
        body += path("M50 7 C57 14 63 21 65 29 C57 26 43 26 35 29 C37 21 43 14 50 7 Z", band)
        body += poly([(33, 56), (67, 56), (65, 64), (35, 64)], band)
        for y in (40, 73):
            body += line([(50, y + 4), (38, y - 5)], "#ffffff", 2, op(0.5)) + line([(50, y + 4), (62, y - 5)],
                                                                                 "#ffffff", 2, op(0.5))
        body += line([(50, 97), (50, 12)], mixc(c, "#000000", 0.4), 3)
        for dx in (-1, 1):
            body += path("M50 84 c%d -2 %d 2 %d 6" % (dx * 6, dx * 10, dx * 8), "none",
                         ' stroke="%s" stroke-width="2.5" stroke-linecap="round"' % mixc(c, "#ffffff", 0.4))
        return group(body, "rotate(%d 50 50)" % (35 + turn // 3))
    if li == 7:  # a sunlit leaf from the treetops
        return leaf("maple", "#eaa232", turn // 2)
    if li == 8:  # a fern's fiddlehead, curled like a spring
        c = "#6cbf4a"
        pts = [(40, 92), (42, 76), (46, 64)]
        leaflets = ""
        for k in range(40):
            a = math.radians(200 - k * 12)
            r = 24 * (1 - k / 48.0)
            pts.append((54 + r * math.cos(a) * 1.0 + 0, 40 - r * math.sin(a)))
        for k in range(0, 26, 3):
            a = math.radians(200 - k * 12)
            r = 24 * (1 - k / 48.0) + 7
            x, y = 54 + r * math.cos(a), 40 - r * math.sin(a)
            leaflets += ellipse(x, y, 6 - k * 0.12, 3.5, c, outlined(c, 3) + ' transform="rotate(%d %s %s)"'
                                % (-(200 - k * 12), f(x), f(y)))
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
        return leaflets + cord(d, c, 8)
    # li 9: a bramble twig whose thorns are worn blunt, and its one leaf
    c = "#a85a4a"
    stem = "M20 88 C30 66 52 52 80 16"
    body = ""
    for x, y, a in ((31, 67, 150), (44, 55, -20), (58, 44, 160), (69, 31, -40)):
        body += group(path("M-6 0 L6 0 L2 -11 C1 -14 -1 -14 -2 -11 Z", c, outlined(c, 4)),
                      "translate(%s %s) rotate(%d)" % (f(x), f(y), a))
    body += group(path("M50 14 C66 30 70 54 50 88 C30 54 34 30 50 14 Z", "#5fae48", outlined("#5fae48")),
                  "translate(52 40) scale(0.42) rotate(70 50 50)")
    return body + cord(stem, c, 8)


def crystal(c, cx=50, top=12, base=80, w=20, side=False, edge=4):
    """A cave's crystal: a point of colour c with a lit facet and a shaded one, and maybe a sliver beside it."""
    shoulder = max(36.0, top + 14)
    mid = shoulder + 8
    pts = [(cx, top), (cx + w, shoulder), (cx + w * 0.7, base), (cx - w * 0.7, base), (cx - w, shoulder)]
    body = poly(pts, c, ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (mixc(c, "#000000", 0.45), edge))
    body += poly([pts[0], pts[1], (cx, mid)], "#ffffff", op(0.5))
    body += poly([(cx, mid), pts[3], pts[4]], "#000000", op(0.15))
    if side:
        body += poly([(24, 82), (18, 56), (30, 50), (34, 80)], mixc(c, "#ffffff", 0.3), op(0.9))
    return body


def cave_crystal(li, rng):
    """World 2's collectible of level li: a crystal, a geode, a drop or a bead, and the defs they use."""
    if li in (0, 1):  # plain points, teal and blue
        c = "#5ee0d8" if li == 0 else mixc("#70b0ff", "#ff80c0", 1 / 9)
        return crystal(c, w=rng.uniform(16, 24), top=rng.uniform(8, 18)), ""
    if li == 2:  # a geode broken open: a rough shell, a pale band and a hollow lined with points
        rock = "#8f8598"
        shell = [(50 + r * math.cos(math.radians(a)), 54 + r * 0.92 * math.sin(math.radians(a)))
                 for a, r in zip(range(0, 360, 30), (38, 35, 39, 36, 38, 34, 39, 37, 35, 39, 36, 38))]
        body = poly(shell, rock, ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % mixc(rock, "#000000", 0.45))
        body += ellipse(50, 54, 29, 27, "#efe8f6") + ellipse(50, 54, 24, 22, "#5b3f94")
        for k in range(12):
            a = math.radians(k * 30 + 15)
            body += poly([(50 + 24 * math.cos(a - 0.26), 54 + 22 * math.sin(a - 0.26)),
                          (50 + 24 * math.cos(a + 0.26), 54 + 22 * math.sin(a + 0.26)),
                          (50 + 11 * math.cos(a), 54 + 10 * math.sin(a))], "#b884f0" if k % 2 else "#d6b4ff")
        body += ellipse(50, 54, 6, 5, "#3a2866") + ellipse(36, 30, 7, 3, "#ffffff", op(0.4))
        return body, ""
    if li == 3:  # a drop of crystal, cut into facets
        c = "#6fd8f0"
        edge = ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % mixc(c, "#000000", 0.45)
        body = path("M50 10 C60 32 76 46 76 62 C76 78 64 86 50 86 C36 86 24 78 24 62 C24 46 40 32 50 10 Z", c, edge)
        body += poly([(50, 14), (40, 58), (50, 70), (60, 58)], "#ffffff", op(0.35))
        body += poly([(50, 70), (60, 58), (74, 64), (66, 80)], "#000000", op(0.12))
        body += poly([(50, 70), (40, 58), (26, 64), (34, 80)], "#ffffff", op(0.25))
        body += ellipse(36, 50, 4, 8, "#ffffff", op(0.8))
        return body, ""
    if li == 4:  # a warm lantern crystal, still glowing
        c = "#ffb545"
        defs = radgrad("warm", [("0%", "#ffe08a", 0.8), ("60%", "#ffb545", 0.25), ("100%", "#ffb545", 0.0)])
        return circle(50, 48, 46, "url(#warm)") + crystal(c, top=14, w=19, side=True), defs
    if li == 5:  # a polished ball of quartz on its little stand
        c = "#d4ccff"
        defs = radgrad("ball", [("0%", "#ffffff", 1), ("45%", c, 1), ("100%", mixc(c, "#6a5aa8", 0.5), 1)], "38%",
                       "36%", "70%")
        stand = PAL["caves"]["deco"]
        body = path("M30 88 L36 74 L64 74 L70 88 Z", stand, outlined(stand, 4))
        body += circle(50, 48, 30, "url(#ball)", ' stroke="%s" stroke-width="4"' % mixc(c, "#000000", 0.45))
        body += path("M30 44 C30 32 38 24 48 22 C40 28 36 36 36 46 Z", "#ffffff", op(0.8))
        body += poly(star_points(64, 58, 6, 1.8, 4), "#ffffff", op(0.9))
        return body, defs
    if li == 6:  # lavender, with a sliver at its side
        return crystal("#b79cf2", top=rng.uniform(8, 14), w=20, side=True), ""
    if li == 7:  # rosy, short and stout
        return crystal("#ff8fb4", top=34, w=28), ""
    if li == 8:  # violet, hanging from a lump of the cave's roof
        rock = PAL["caves"]["wall"]
        body = group(crystal("#a468ea", top=14, base=74, w=18), "translate(0 100) scale(1 -1)")
        body += path("M6 8 L20 4 L34 7 L50 3 L66 6 L80 3 L94 8 L92 20 L82 24 L76 32 L66 26 L58 32 L42 30 L34 34 L26 26 L16 28 L8 20 Z", rock,
                     ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % mixc(rock, "#000000", 0.45))
        return body, ""
    # li 9: a cluster of crystals on a chip of the roof they grew in
    rock = PAL["caves"]["wall"]
    body = group(crystal("#7aa8ff", top=20, w=14), "rotate(-28 50 80)")
    body += group(crystal("#ff8fd0", top=24, w=13), "rotate(30 50 80)")
    body += crystal("#c07af0", top=8, w=17)
    body += path("M14 84 L22 76 L36 78 L48 72 L62 77 L76 74 L88 82 L82 92 L56 94 L26 92 Z", rock,
                 ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % mixc(rock, "#000000", 0.45))
    body += line([(40, 80), (46, 86), (52, 82)], mixc(rock, "#000000", 0.45), 2.5)
    return body, ""


def gear(li):
    """World 3's collectible of level li: a gear of 6 + li teeth; the odd ones hold a cog, 8 a coiled spring."""
    brass, copper, steel, gold = "#c9a04e", "#c77b3a", "#b9c0c8", "#f5c838"
    c = [brass, copper, steel, gold][li % 4] if li < 8 else (steel, brass)[li - 8]
    hole = 8 + li % 3 * 3
    body = path(gear_path(50, 52, 36, 28, 6 + li, hole), c,
                ' fill-rule="evenodd" stroke="%s" stroke-width="3"' % mixc(c, "#000000", 0.45))
    body += circle(50, 52, 18, mixc(c, "#000000", 0.2), op(0.5))
    if li == 8:  # a clock spring coiled in the hub, its end hooked to the rim
        pts = [(50 + (1.5 + k * 0.5) * math.cos(k * 0.4), 52 + (1.5 + k * 0.5) * math.sin(k * 0.4)) for k in range(24)]
        body += line(pts, "#f2f5f8", 3) + line([pts[-1], (50 + 16, 52 - 6)], "#f2f5f8", 3)
    elif li == 9:  # a smaller steel gear set inside
        body += path(gear_path(50, 52, 21, 16, 8, 5), steel,
                     ' fill-rule="evenodd" stroke="%s" stroke-width="2.5"' % mixc(steel, "#000000", 0.45))
    elif li % 2:
        body += path(gear_path(50, 52, 18, 14, 6, 6), mixc(c, "#ffffff", 0.3), ' fill-rule="evenodd"')
    return body


def starlight(li, rng, body):
    """World 4's collectible of level li: a star, a moon, a comet, a ringed planet and more, each in a soft halo."""
    c = ["#ffd84a", "#ffe27a", "#ffc46b", "#ffd98a", "#9fd4ff", "#ffc2e6", "#c4b4ff", "#ffb45e", "#8fe6f0",
         "#fff0a0"][li % 10]
    light, deep = mixc(c, "#ffffff", 0.6), mixc(c, "#7a4a10", 0.55)
    ink = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % deep
    defs = radgrad("halo", [("0%", c, 0.75), ("55%", c, 0.25), ("100%", c, 0.0)]) + \
        lingrad("fill", [("0%", light, 1), ("100%", c, 1)])
    body += circle(50, 50, 46, "url(#halo)")
    kind = li % 10
    if kind == 0:  # a plump five-point star with a shine
        body += poly(star_points(50, 52, 34, 16, 5), "url(#fill)", ink)
        body += poly(star_points(44, 44, 10, 4, 5), "#ffffff", op(0.7))
    elif kind == 1:  # a crescent moon and its little star
        body += path("M60 16 C30 18 20 66 52 84 C26 84 12 60 16 40 C20 22 40 12 60 16 Z", "url(#fill)", ink)
        body += poly(star_points(68, 40, 11, 5, 5), light, ink)
    elif kind == 2:  # a comet: a bright head and its tail
        for k, (dy, w) in enumerate(((-9, 5), (0, 8), (9, 5))):  # its tail, in its own colour to show on light too
            body += line([(16, 30 + dy * 1.6), (56, 56 + dy)], c if k == 1 else mixc(c, deep, 0.25), w, op(0.85))
            body += line([(24, 35 + dy * 1.4), (56, 56 + dy)], light, w * 0.45, op(0.9))
        body += circle(62, 60, 17, "url(#fill)", ink) + circle(57, 55, 6, "#ffffff", op(0.85))
    elif kind == 3:  # a ringed planet
        body += ellipse(50, 54, 42, 12, "none", ' stroke="%s" stroke-width="7"' % deep)
        body += circle(50, 50, 24, "url(#fill)", ink)
        body += path("M9 54 C9 62 91 62 91 54 C91 60 70 67 50 67 C30 67 9 60 9 54 Z", light)
        body += ellipse(42, 40, 8, 5, "#ffffff", op(0.6))
    elif kind == 4:  # a cluster of sparkles
        for x, y, r in ((44, 54, 30), (74, 28, 14), (24, 24, 10)):
            body += poly(star_points(x, y, r, r * 0.22, 4), "url(#fill)", ink)
    elif kind == 5:  # a shooting star on its arc
        body += path("M10 80 C30 50 48 40 66 34", "none", ' stroke="%s" stroke-width="9" stroke-linecap="round"'
                     % mixc(c, light, 0.5) + op(0.85))
        body += path("M16 86 C34 60 50 50 64 44", "none", ' stroke="%s" stroke-width="4" stroke-linecap="round"' % c +
                     op(0.7))
        body += poly(star_points(68, 32, 22, 10, 5), "url(#fill)", ink)
    elif kind == 6:  # a small constellation, its stars joined
        pts = [(20, 66), (40, 40), (62, 52), (80, 22), (70, 80)]
        body += line(pts[:4], mixc(c, deep, 0.35), 3.5) + line([pts[2], pts[4]], mixc(c, deep, 0.35), 3.5)
        for k, (x, y) in enumerate(pts):
            body += poly(star_points(x, y, 11 if k % 2 else 8, 4, 5), "url(#fill)", ink)
    elif kind == 7:  # a sun-star with long rays
        body += poly(star_points(50, 50, 42, 16, 8), "url(#fill)", ink)
        body += circle(50, 50, 14, light) + circle(46, 46, 5, "#ffffff", op(0.9))
    elif kind == 8:  # a spiral galaxy
        for k in range(2):
            body += group(path("M50 50 C50 30 76 26 84 44 C74 34 60 38 56 50 Z", "url(#fill)", ink),
                          "rotate(%d 50 50)" % (k * 180))
        body += circle(50, 50, 11, light, ink) + circle(48, 48, 4, "#ffffff")
    else:  # a star cut like a gem, its facets catching the light
        pts = star_points(50, 52, 38, 18, 5)
        body += poly(pts, "url(#fill)", ink)
        for k in range(0, 10, 2):
            body += poly([(50, 52), pts[k], pts[(k + 1) % 10]], "#ffffff", op(0.35))
        body += circle(50, 52, 6, "#ffffff", op(0.9))
    for _ in range(3):
        x, y = rng.uniform(12, 88), rng.uniform(12, 88)
        body += poly(star_points(x, y, 5, 1.5, 4), "#ffffff", op(0.9))
    return body, defs


def make_rewards():
    """The level catalogue names a collectible "rewards/W-L"; keys.json points those keys at art/rewards/."""
    counts = [8, 10, 10, 10, 10]
    update_keys({"rewards/%d-%d" % (w, l): "resources/art/rewards/%d-%d.svg" % (w, l)
                 for w, n in enumerate(counts) for l in range(n)}, ["rewards/"])
    for wi, n in enumerate(counts):
        for li in range(n):
            rng = random.Random(wi * 100 + li)
            body = ellipse(50, 90, 30, 6, "#000000", op(0.15))
            defs = ""
            if wi == 0:  # pebbles
                cols = ["#9aa3b5", "#c7a88a", "#8fb0a0", "#d9c3a0", "#a895b8", "#d4705a", "#7f98b8", "#e0d6c8"]
                c = cols[li]
                rx, ry = rng.uniform(26, 36), rng.uniform(18, 28)
                if li == 5:  # round as a bun
                    rx, ry = 29, 25
                body += ellipse(50, 60, rx + 4, ry + 4, mixc(c, "#000000", 0.45)) + ellipse(50, 60, rx, ry, c)
                body += ellipse(50 - rx * 0.3, 60 - ry * 0.4, rx * 0.35, ry * 0.22, "#ffffff", op(0.5))
                for _ in range(9 if li == 3 else li % 4 + 1):  # 3 is the speckled one
                    body += circle(50 + rng.uniform(-rx, rx) * 0.6, 60 + rng.uniform(-ry, ry) * 0.5, 2,
                                   mixc(c, "#000000", 0.3))
                if li % 3 == 1:
                    body += line([(50 - rx * 0.7, 62), (50 + rx * 0.7, 58)], "#ffffff", 3, op(0.6))
            elif wi == 1:  # the forest's finds
                more, defs = forest_find(li, rng)
                body += more
            elif wi == 2:  # crystals
                more, defs = cave_crystal(li, rng)
                body += more
            elif wi == 3:  # gears
                body += gear(li)
            else:  # starlight: each a different thing of the night sky, glowing in its halo
                body, defs = starlight(li, rng, body)
            # the info panel shows it a few times larger than a cell: drawn sharp for that
            picture("art/rewards/%d-%d" % (wi, li), 100, 100, body, (0.5, 0.5), defs=defs, density=4)
