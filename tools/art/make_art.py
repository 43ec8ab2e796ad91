#!/usr/bin/env python3
"""Writes the game's vector art, the player's animation clips and the sprite settings beside them.

    tools/art/make_art.py [CONTENT_DIR]     (default: content/ next to tools/)

Everything is drawn from the palettes below, so that re-running the script remakes the same files. One SVG user
unit is one design pixel; 100 of them make one world unit (one grid cell). A NAME.sprite.json beside a picture sets
its pivot (normalised, from the lower left) and pixelsPerUnit. Cell pieces have their pivot at the lower left corner.

What each file is for (paths under content/resources/):

  art/tiles/<world>/wall_NN.svg   walls of a world (steps, woods, caves, works, starfall); NN = 20 + a mask of the
                                  neighbouring walls: bit 0 above, 1 right, 2 below, 3 left. Joined sides run to the
                                  cell's edge, open sides get an outline, and corners between two open sides round.
  theme/edge_tiles/               combined bases of timed extenders sharing a cell (all face up unrotated):
                                  00 single (one muzzle up), 01 hub (muzzles on all sides: vertical pair, cross),
                                  02 horizontal pair, 03 corner (muzzles up and left), 04 T (no muzzle right)
  theme/tiles/                    neutral tile pieces by index: 00-14 and 19 walls by neighbour mask (19 = mask 15),
                                  15-18 the L-shaped 2x2 corners (15 lacks the lower right quarter, 16 lower left,
                                  17 upper right, 18 upper left), 20-23 ledges (single, left end, middle, right end),
                                  24-27 decorations (grass, rock, crystal, gear), 28-31 pipes (horizontal,
                                  vertical, elbow, cross), 32 lamp, 33 star, 34 cloud, 35 arrow sign,
                                  36 the joint of two conveyor tubes
  theme/blocks/                   carrier block: 00 plain, 01 loaded, 02 loaded cracked, 03 cracked, 04 cracked other
  theme/lasers/                   laser emitter bases: 00 plain beam, 01 the variant beam
  theme/arrows/<world>/           backdrop_far (opaque sky), backdrop_mid, backdrop_near: the gravity hint arrows'
                                  three layers; 9 x 12.5 units, pivot at the centre, drawn far behind near
  art/player/                     body.svg (the Sprite child's own picture; faces left unflipped), body_blink,
                                  body_fall, body_land, body_dead, body_happy (faces swapped by the clips), foot,
                                  hand, sprout; player_sprite.json is the "Sprite" child as a prefab with its parts
  art/player/anim/                idle, walk, turn, fall, fall_long, land, die, celebrate, teeter (.anim) and
                                  player.controller
  art/devices/                    goal, goal_collected (marker), gravity_block, breakable_block,
                                  breakable_cracked/ (a folder holding the one cracked look),
                                  breakable_piece_1..4, carrier_block, laser_emitter, laser_emitter_variant,
                                  laser_beam, laser_beam_variant (tiled along y), laser_glow, laser_glow_variant,
                                  extender_base, extender_arm (tiled along y), extender_cap, gravity_switch_on,
                                  gravity_switch_off, gravity_switch_marker, lift_indicator, conveyor_pad,
                                  conveyor_tube_0..3 (tiled along x; frames of the moving belt), gate_closed,
                                  gate_open, gate_marker, portal_a, portal_b, mover, mover_grip, contact_surface, slow_zone,
                                  landing_hint, swipe_indicator, tutorial_hand, touch_marker_vertical,
                                  touch_marker_horizontal
  art/devices/anim/               conveyor_forward, conveyor_backward (.anim: the tube's frames)
  art/hazards/                    spikes, guarded (the hazard that spares a turning player), kill_zone, saw
                                  (moving hazard, pivot centre), turret_base, turret_head (barrel along +x, pivot
                                  centre), projectile
  art/rewards/W-L.svg             the collectible of each level: pebbles, leaves, crystals, gears, starlight
  screens/hud/                    the HUD's pieces, white so that the scene tints them: disc (round button),
                                  panel (9-sliced card), pill (9-sliced track), knob, star; and white glyphs
                                  drawn on them: pause, play, restart, home, levels, gear, music, speaker,
                                  next, check, close, list, reset, vibrate, gravity (an arrow pointing down),
                                  fail (a dizzy face), badge (a ribbon medal), skip
  screens/backgrounds/            the title's backdrop by background name (steps, woods, works, starfall, caves):
                                  NAME_far (opaque sky and far hills) and NAME_near (front hills, floating blocks
                                  and motes), 1080 x 1920 design pixels, stretched over the screen
  screens/title/                  logo (the game's wordmark), centre (the Continue disc), bubble (a ring bubble),
                                  bubble_icon_N (0 collection, 1 levels, 2 more, 4 options), glow, back
  screens/title/anim/             the title's intro, logo and backdrop clips and their controllers
  screens/common/                 star (the result panel's star, white so that tints show; the menu root holds
                                  it, apart from the HUD's own), badge, panel and pill (sliced)
  screens/feedback/               puff (the landing dust) and spark (gravity turns, the pick-up), white for tints
  theme/pages/, theme/worlds/, pages/
                                  the paged menu: card pictures, world pictures and its pieces (pages_art.py)
  screens/selection/              the world and level selection: world maps, button pieces, glyphs and the pictures
                                  of the levels, drawn from the level files (selection_art.py)
"""
import json
import math
import os
import random
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                          "content"))
RES = os.path.join(ROOT, "resources")
K = 0.5523  # cubic handle for a quarter circle

WORLDS = ["steps", "woods", "caves", "works", "starfall"]
PAL = {
    "steps": dict(wall="#c7935d", light="#ecc892", shade="#a6743f", dark="#6e4728", deco="#b58250",
                  sky0="#fff4dc", sky1="#bfe4f0", mid="#9fd2c4", mid2="#86c0b1", near="#f7d8a0", glow="#ffffff"),
    "woods": dict(wall="#5f9446", light="#93c96a", shade="#4a7a36", dark="#2c4a22", deco="#538639",
                  sky0="#f1f8dc", sky1="#c9e7a8", mid="#8fc474", mid2="#74ad5b", near="#3f7a3a", glow="#fff7c2"),
    "caves": dict(wall="#6b6394", light="#9890c4", shade="#554e7a", dark="#2d2848", deco="#7c74a8",
                  sky0="#1b1930", sky1="#2c2850", mid="#3b3669", mid2="#48427d", near="#5ee0d8", glow="#9ff6f0"),
    "works": dict(wall="#7f90a4", light="#b3c2d2", shade="#66778b", dark="#3c4858", deco="#d1a447",
                  sky0="#ffe6c4", sky1="#f6b99a", mid="#fbf4ec", mid2="#e9dcd2", near="#a2b2c4", glow="#fff1d6"),
    "starfall": dict(wall="#4a5aa6", light="#7f90dc", shade="#3a4888", dark="#1f2656", deco="#ffe38a",
                     sky0="#0c1030", sky1="#232c66", mid="#3a3f8c", mid2="#5a4f9e", near="#ffe38a", glow="#fff6c8"),
}
NEUTRAL = dict(wall="#8e96a8", light="#bcc3d2", shade="#747c8f", dark="#444b5c", deco="#818a9d")
INK = "#3a2d4d"  # outlines of the character and the small props
DANGER = dict(red="#e8412c", orange="#ff8a2a", dark="#7a1a12", light="#ffd0a0")

written = []


# ----------------------------------------------------------------------------------------------- file helpers
def write(rel, text):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    written.append(rel)


def picture(rel, w, h, body, pivot=(0, 0), ppu=100, defs="", density=1):
    """An SVG of w x h design pixels and its sprite settings. A density above 1 gives the same drawing that many
    more pixels a side, and as many more pixels a unit: as large in the world, sharp where a menu shows it large."""
    d = "<defs>%s</defs>\n" % defs if defs else ""
    write(rel + ".svg", '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n%s%s\n'
          "</svg>\n" % (w * density, h * density, w, h, d, body))
    ppu = ppu * density
    ppu = int(ppu) if float(ppu).is_integer() else ppu
    settings = {"pixelsPerUnit": ppu, "pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
    write(rel + ".sprite.json", json.dumps(settings) + "\n")


def cell(rel, body, defs="", w=100, h=100, pivot=(0, 0)):
    picture(rel, w, h, body, pivot, 100, defs)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rrect(x0, y0, x1, y1, tl=0.0, tr=0.0, br=0.0, bl=0.0):
    """A rectangle path with its own radius at each corner (SVG y down: tl is the upper left)."""
    p = ["M%s %s" % (f(x0 + tl), f(y0)), "L%s %s" % (f(x1 - tr), f(y0))]
    if tr:
        p.append("C%s %s %s %s %s %s" % (f(x1 - tr + tr * K), f(y0), f(x1), f(y0 + tr - tr * K), f(x1), f(y0 + tr)))
    p.append("L%s %s" % (f(x1), f(y1 - br)))
    if br:
        p.append("C%s %s %s %s %s %s" % (f(x1), f(y1 - br + br * K), f(x1 - br + br * K), f(y1), f(x1 - br), f(y1)))
    p.append("L%s %s" % (f(x0 + bl), f(y1)))
    if bl:
        p.append("C%s %s %s %s %s %s" % (f(x0 + bl - bl * K), f(y1), f(x0), f(y1 - bl + bl * K), f(x0), f(y1 - bl)))
    p.append("L%s %s" % (f(x0), f(y0 + tl)))
    if tl:
        p.append("C%s %s %s %s %s %s" % (f(x0), f(y0 + tl - tl * K), f(x0 + tl - tl * K), f(y0), f(x0 + tl), f(y0)))
    return "".join(p) + "Z"


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def rect(x, y, w, h, fill, r=0, extra=""):
    rr = ' rx="%s"' % f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (f(x), f(y), f(w), f(h), rr, fill, extra)


def circle(x, y, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(x), f(y), f(r), fill, extra)


def ellipse(x, y, rx, ry, fill, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (f(x), f(y), f(rx), f(ry), fill, extra)


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill, extra)


def line(points, color, width, extra=""):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, color, f(width), extra))


def op(a):
    return ' opacity="%s"' % f(a)


def group(body, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, body)


def lingrad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%s"' % f(a) if a < 1 else "")
                for o, c, a in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (gid, x1, y1, x2, y2, s)


def radgrad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%s"' % f(a) if a < 1 else "")
                for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)


def mixc(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def star_points(cx, cy, r_out, r_in, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"
    # the hole, drawn the other way round so that it stays open
    d += "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (f(cx + hole), f(cy), f(hole), f(hole), f(cx - hole),
                                                          f(cy), f(hole), f(hole), f(cx + hole), f(cy))
    return d


# ----------------------------------------------------------------------------------------------- walls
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


# ----------------------------------------------------------------------------------------------- theme tiles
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


# ----------------------------------------------------------------------------------------------- devices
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


def make_hazards():
    h = "art/hazards/"
    spikes = rect(0, 84, 100, 16, "#4a4f5e") + rect(0, 84, 100, 4, "#7c8294")
    for x in (0, 33.3, 66.6):
        spikes += poly([(x + 2, 86), (x + 16.6, 30), (x + 31.3, 86)], DANGER["red"],
                       ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % DANGER["dark"])
        spikes += poly([(x + 12, 80), (x + 16.6, 40), (x + 17.5, 80)], DANGER["light"], op(0.8))
    cell(h + "spikes", spikes)
    # the guarded hazard, which spares a player in mid-turn: round sparking coils on stubby posts, not points
    coils = rect(0, 84, 100, 16, "#4a4f5e") + rect(0, 84, 100, 4, "#7c8294")
    for x in (17, 50, 83):
        coils += rect(x - 4, 62, 8, 24, "#7c8294", 2) + rect(x - 2, 62, 4, 24, "#a3a9b8", 1)
        coils += circle(x, 52, 17, DANGER["orange"], op(0.3)) + circle(x, 52, 12, DANGER["dark"]) + \
            circle(x, 52, 10, DANGER["orange"]) + circle(x, 52, 5, "#fff0a8")
        coils += line([(x - 13, 38), (x - 6, 44), (x - 11, 47), (x - 3, 52)], "#ffe27a", 3, op(0.95)) + \
            line([(x + 13, 36), (x + 7, 43), (x + 12, 46), (x + 4, 52)], "#ffe27a", 3, op(0.95))
    cell(h + "guarded", coils)
    defs = lingrad("kz", [("0%", DANGER["orange"], 1), ("100%", DANGER["red"], 1)])
    teeth = [(0, 100), (0, 30)] + [(x, 10 if i % 2 == 0 else 30) for i, x in enumerate(range(10, 100, 10))] + [
        (100, 30), (100, 100)]
    zone = poly(teeth, "url(#kz)") + line(teeth[1:-1], "#ffe0a0", 4) + \
        "".join(poly([(x, 60), (x + 6, 52), (x + 12, 60), (x + 6, 68)], "#ffd070", op(0.7)) for x in (14, 64)) + \
        circle(40, 84, 5, "#ffd070", op(0.6)) + circle(84, 78, 3, "#ffd070", op(0.6))
    cell(h + "kill_zone", zone, defs=defs)
    saw = path(gear_path(50, 50, 46, 34, 12, 7).replace("Z", "Z", 1), DANGER["red"], ' fill-rule="evenodd"')
    blade = poly([p for i in range(14) for p in [
        (50 + 47 * math.cos(2 * math.pi * i / 14), 50 + 47 * math.sin(2 * math.pi * i / 14)),
        (50 + 32 * math.cos(2 * math.pi * (i + 0.65) / 14), 50 + 32 * math.sin(2 * math.pi * (i + 0.65) / 14))]],
                 DANGER["red"], ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % DANGER["dark"])
    saw = blade + circle(50, 50, 26, "#c9ced8") + circle(50, 50, 20, "#8e96a8") + \
        path("M50 34 A16 16 0 0 1 66 50 L58 50 A8 8 0 0 0 50 42 Z", "#eef1f6") + circle(50, 50, 6, INK)
    cell(h + "saw", saw, pivot=(0.5, 0.5))
    cell(h + "turret_base", housing(8, 52, 92, 100, 12) + path("M22 56 C22 22 78 22 78 56 Z", STEEL["dark"]) +
         path("M28 56 C28 30 72 30 72 56 Z", STEEL["body"]))
    head = rect(50, 38, 46, 24, STEEL["dark"], 5) + rect(54, 42, 38, 16, "#8d97ad", 3) + rect(86, 36, 10, 28, DANGER["dark"], 3) + \
        circle(50, 50, 26, STEEL["dark"]) + circle(50, 50, 20, DANGER["red"]) + circle(50, 50, 9, "#ffe0a0") + \
        circle(47, 47, 3, "#ffffff")
    cell(h + "turret_head", head, pivot=(0.5, 0.5))
    proj = poly(star_points(20, 20, 19, 9, 8), DANGER["orange"], ' stroke="%s" stroke-width="2"' % DANGER["dark"]) + \
        circle(20, 20, 7, "#fff0c0")
    picture(h + "projectile", 40, 40, proj, pivot=(0.5, 0.5))


# ----------------------------------------------------------------------------------------------- backdrops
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


# ----------------------------------------------------------------------------------------------- rewards
def update_keys(entries, prefixes):
    """Rewrites the keys under `prefixes` in the content's keys.json, keeping every other key."""
    path = os.path.join(ROOT, "keys.json")
    keys = {}
    if os.path.exists(path):
        with open(path) as fh:
            keys = json.load(fh).get("keys", {})
    keys = {k: v for k, v in keys.items() if not k.startswith(tuple(prefixes))}
    keys.update(entries)
    with open(path, "w") as fh:
        fh.write(json.dumps({"keys": dict(sorted(keys.items()))}, indent=1) + "\n")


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


# ----------------------------------------------------------------------------------------------- HUD
G = 120  # side of a glyph


def sliced(rel, w, h, body, border):
    """A picture cut into nine for stretching: `border` pixels on each side keep their size."""
    picture(rel, w, h, body, (0.5, 0.5), 100)
    write(rel + ".sprite.json", json.dumps({"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [border] * 4}) + "\n")


def glyph(name, body):
    picture("screens/hud/" + name, G, G, body, (0.5, 0.5), 100)


def stroke(points, width=16):
    return line(points, "#ffffff", width)


def arc_arrow(cx, cy, r, start, end, width=16):
    """A round arrow from angle `start` to `end` (degrees, clockwise on screen) with a head at the end."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end - start) % 360 > 180 else 0
    body = ('<path d="M%s %s A%s %s 0 %d 1 %s %s" fill="none" stroke="#ffffff" stroke-width="%s" '
            'stroke-linecap="round"/>' % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1), f(width)))
    t = a1 + math.pi / 2  # the direction of travel at the end
    n = a1
    tip = (x1 + 22 * math.cos(t), y1 + 22 * math.sin(t))
    b1 = (x1 + 16 * math.cos(n), y1 + 16 * math.sin(n))
    b2 = (x1 - 16 * math.cos(n), y1 - 16 * math.sin(n))
    return body + poly([tip, b1, b2], "#ffffff", ' stroke="#ffffff" stroke-width="6" stroke-linejoin="round"')


def make_hud_art():
    h = "screens/hud/"
    # tintable bases: a soft bottom rim and a top gloss give them depth under any colour
    disc = (circle(100, 104, 94, "#b8b8b8") + circle(100, 96, 92, "#ffffff") +
            ellipse(100, 60, 58, 26, "#ffffff", op(0.5)) +
            path("M20 110 A80 80 0 0 0 180 110 A84 84 0 0 1 20 110 Z", "#e6e6e6"))
    picture(h + "disc", 200, 200, disc, (0.5, 0.5), 100)
    panel = (path(rrect(6, 12, 194, 196, 56, 56, 56, 56), "#c9c9c9") + path(rrect(6, 4, 194, 186, 54, 54, 54, 54),
                                                                           "#ffffff"))
    sliced(h + "panel", 200, 200, panel, 70)
    sliced(h + "pill", 120, 60, path(rrect(0, 0, 120, 60, 30, 30, 30, 30), "#ffffff"), 29)
    knob = circle(50, 53, 44, "#b0b0b0") + circle(50, 48, 42, "#ffffff") + ellipse(50, 34, 24, 10, "#ffffff", op(0.6))
    picture(h + "knob", 100, 100, knob, (0.5, 0.5), 100)
    # a rim a shade darker than the face keeps the star's edge clear on a pale card under any tint
    star = poly(star_points(80, 86, 70, 32, 5), "#a8a8a8", ' stroke="#a8a8a8" stroke-width="14" stroke-linejoin="round"')
    star += poly(star_points(80, 84, 64, 29, 5), "#ffffff", ' stroke="#ffffff" stroke-width="6" stroke-linejoin="round"')
    star += poly(star_points(80, 86, 40, 18, 5), "#000000", op(0.06))
    picture(h + "star", 160, 160, star, (0.5, 0.5), 100)
    # glyphs, 120 x 120, centred
    glyph("pause", rect(30, 24, 22, 72, "#ffffff", 9) + rect(68, 24, 22, 72, "#ffffff", 9))
    glyph("play", poly([(40, 22), (96, 60), (40, 98)], "#ffffff", ' stroke="#ffffff" stroke-width="14" '
                                                                   'stroke-linejoin="round"'))
    glyph("restart", arc_arrow(60, 62, 34, 150, 430))
    glyph("home", poly([(60, 18), (102, 56), (90, 56), (90, 100), (30, 100), (30, 56), (18, 56)], "#ffffff",
                       ' stroke="#ffffff" stroke-width="8" stroke-linejoin="round"') +
          rect(50, 70, 20, 30, "#000000", 4, op(0.25)))
    glyph("levels", "".join(rect(22 + 28 * (i % 3), 22 + 28 * (i // 3), 20, 20, "#ffffff", 5) for i in range(9)))
    glyph("gear", path(gear_path(60, 60, 48, 36, 8, 15), "#ffffff", ' fill-rule="evenodd"'))
    glyph("music", ellipse(38, 90, 16, 12, "#ffffff") + ellipse(86, 80, 16, 12, "#ffffff") +
          rect(46, 26, 10, 64, "#ffffff") + rect(94, 16, 10, 64, "#ffffff") +
          poly([(46, 26), (104, 16), (104, 34), (46, 44)], "#ffffff"))
    glyph("speaker", poly([(18, 46), (40, 46), (66, 22), (66, 98), (40, 74), (18, 74)], "#ffffff",
                          ' stroke="#ffffff" stroke-width="6" stroke-linejoin="round"') +
          arc_line(60, 60, 26) + arc_line(60, 60, 44))
    glyph("next", poly([(26, 24), (70, 60), (26, 96)], "#ffffff", ' stroke="#ffffff" stroke-width="12" '
                                                                  'stroke-linejoin="round"') +
          rect(82, 24, 16, 72, "#ffffff", 7))
    glyph("check", stroke([(26, 62), (50, 86), (96, 34)], 20))
    glyph("close", stroke([(32, 32), (88, 88)], 20) + stroke([(88, 32), (32, 88)], 20))
    glyph("list", "".join(circle(28, 30 + 30 * i, 8, "#ffffff") + rect(46, 24 + 30 * i, 54, 12, "#ffffff", 6)
                          for i in range(3)))
    glyph("reset", arc_arrow(60, 64, 36, 200, 480, 14) + rect(55, 44, 10, 24, "#ffffff", 5) +
          circle(60, 78, 6, "#ffffff"))
    glyph("vibrate", rect(40, 18, 40, 84, "#ffffff", 10) + rect(47, 28, 26, 56, "#000000", 4, op(0.25)) +
          stroke([(24, 40), (16, 50), (24, 60), (16, 70), (24, 80)], 7) +
          stroke([(96, 40), (104, 50), (96, 60), (104, 70), (96, 80)], 7))
    glyph("gravity", rect(50, 14, 20, 54, "#ffffff", 10) +
          poly([(26, 60), (94, 60), (60, 104)], "#ffffff", ' stroke="#ffffff" stroke-width="10" '
                                                           'stroke-linejoin="round"'))
    glyph("fail", circle(60, 60, 50, "#ffffff") +
          stroke([(30, 38), (48, 56)], 9).replace("#ffffff", INK) + stroke([(48, 38), (30, 56)], 9).replace(
              "#ffffff", INK) +
          stroke([(72, 38), (90, 56)], 9).replace("#ffffff", INK) + stroke([(90, 38), (72, 56)], 9).replace(
              "#ffffff", INK) +
          ellipse(60, 84, 14, 10, INK))
    # the final overlay shows the badge at 420: drawn with four times a glyph's pixels
    badge = (poly([(34, 64), (24, 112), (44, 102), (54, 116), (60, 70)], "#e8563f") +
             poly([(86, 64), (96, 112), (76, 102), (66, 116), (60, 70)], "#d84a35") +
             circle(60, 48, 40, "#ffc93c") + circle(60, 48, 30, "#ffdf7a") + poly(star_points(60, 50, 20, 9, 5), "#ffffff"))
    picture(h + "badge", G, G, badge, (0.5, 0.5), 100, density=4)
    glyph("skip", poly([(16, 26), (56, 60), (16, 94)], "#ffffff") + poly([(58, 26), (98, 60), (58, 94)], "#ffffff") +
          rect(98, 26, 12, 68, "#ffffff", 5))


def arc_line(cx, cy, r):
    """A sound wave: a short arc to the right of (cx, cy)."""
    a = math.radians(40)
    return ('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#ffffff" stroke-width="10" '
            'stroke-linecap="round"/>' % (f(cx + r * math.cos(-a)), f(cy + r * math.sin(-a)), f(r), f(r),
                                            f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))


# ----------------------------------------------------------------------------------------------- the player
BODY = "#fff3df"
CHEEK = "#ff9d8a"


def face(eyes, mouth):
    e = ""
    lx, rx, ey = 36, 58, 40  # eyes sit left of centre: the picture faces left
    if eyes == "open":
        e = ellipse(lx, ey, 6, 8, INK) + ellipse(rx, ey, 6, 8, INK) + circle(lx - 2, ey - 3, 2.2, "#ffffff") + \
            circle(rx - 2, ey - 3, 2.2, "#ffffff")
    elif eyes == "wide":
        e = ellipse(lx, ey - 1, 7.5, 10, "#ffffff", ' stroke="%s" stroke-width="3"' % INK) + \
            ellipse(rx, ey - 1, 7.5, 10, "#ffffff", ' stroke="%s" stroke-width="3"' % INK) + \
            circle(lx - 1, ey, 3.5, INK) + circle(rx - 1, ey, 3.5, INK)
    elif eyes == "closed":
        e = line([(lx - 6, ey), (lx, ey + 3), (lx + 6, ey)], INK, 3.5) + line([(rx - 6, ey), (rx, ey + 3), (rx + 6, ey)],
                                                                             INK, 3.5)
    elif eyes == "squeeze":
        e = line([(lx - 6, ey - 4), (lx + 5, ey), (lx - 6, ey + 4)], INK, 3.5) + \
            line([(rx + 6, ey - 4), (rx - 5, ey), (rx + 6, ey + 4)], INK, 3.5)
    elif eyes == "happy":
        e = line([(lx - 6, ey + 2), (lx, ey - 5), (lx + 6, ey + 2)], INK, 4) + \
            line([(rx - 6, ey + 2), (rx, ey - 5), (rx + 6, ey + 2)], INK, 4)
    elif eyes == "x":
        for x in (lx, rx):
            e += line([(x - 5, ey - 5), (x + 5, ey + 5)], INK, 3.5) + line([(x - 5, ey + 5), (x + 5, ey - 5)], INK, 3.5)
    m = ""
    if mouth == "smile":
        m = line([(40, 54), (47, 59), (54, 54)], INK, 3.5)
    elif mouth == "o":
        m = ellipse(47, 57, 4.5, 5.5, INK)
    elif mouth == "flat":
        m = line([(41, 57), (53, 56)], INK, 3.5)
    elif mouth == "grin":
        m = path("M37 52 C40 66 56 66 58 52 Z", INK) + path("M42 59 C45 64 51 64 54 59 Z", CHEEK)
    elif mouth == "wavy":
        m = line([(38, 58), (42, 55), (46, 58), (50, 55), (54, 58)], INK, 3)
    cheeks = ellipse(27, 52, 6, 3.5, CHEEK, op(0.7)) + ellipse(66, 52, 6, 3.5, CHEEK, op(0.7))
    return e + m + cheeks


def player_body(eyes, mouth):
    # an egg-shaped body from y 10 to 80 (0.40 to -0.30 units about the centre)
    outline = "M50 10 C72 10 82 32 82 52 C82 70 70 80 50 80 C30 80 18 70 18 52 C18 32 28 10 50 10 Z"
    belly = "M50 50 C64 50 72 60 70 70 C66 78 58 79 50 79 C42 79 34 78 30 70 C28 60 36 50 50 50 Z"
    return (path(outline, BODY, ' stroke="%s" stroke-width="5"' % INK) + path(belly, "#ffffff", op(0.7)) +
            path("M30 30 C34 20 42 16 48 16", "none", ' stroke="#ffffff" stroke-width="5" stroke-linecap="round"') +
            face(eyes, mouth))


def make_player_art():
    p = "art/player/"
    for name, eyes, mouth in (("body", "open", "smile"), ("body_blink", "closed", "smile"), ("body_fall", "wide", "o"),
                              ("body_land", "squeeze", "flat"), ("body_dead", "x", "wavy"),
                              ("body_happy", "happy", "grin")):
        picture(p + name, 100, 100, player_body(eyes, mouth), (0.5, 0.5))
    picture(p + "foot", 30, 20, ellipse(15, 10, 12, 7, INK) + ellipse(13, 7, 6, 2.5, "#6a5a80"), (0.5, 0.5))
    picture(p + "hand", 20, 20, circle(10, 10, 7, BODY, ' stroke="%s" stroke-width="3"' % INK), (0.5, 0.5))
    sprout = line([(10, 30), (10, 14)], "#4f9a3a", 3) + \
        path("M10 16 C4 6 -2 10 2 16 C4 20 8 18 10 16 Z", "#7ccf5a") + path("M10 14 C16 2 26 6 20 14 C16 18 12 16 10 14 Z",
                                                                         "#8fe06a")
    picture(p + "sprout", 20, 30, group(sprout, "translate(0 0)"), (0.5, 0.0))


# Rest pose of the parts, in units about the Sprite object's origin.
REST = {"FootBack": (0.12, -0.335), "FootFront": (-0.12, -0.335), "HandBack": (0.31, -0.06), "HandFront": (-0.31, -0.06),
        "Sprout": (0.0, 0.385)}
PARTS = list(REST)
ORDER = {"FootBack": 19, "FootFront": 19, "HandBack": 19, "HandFront": 21, "Sprout": 19}


def make_player_rig():
    children = []
    for name in PARTS:
        x, y = REST[name]
        sprite = {"Foot": "foot", "Hand": "hand", "Sprout": "sprout"}[name.replace("Back", "").replace("Front", "")]
        children.append({"name": name, "position": [x, y],
                         "components": {"SpriteRenderer": {"sprite": "art/player/" + sprite,
                                                           "sortingOrder": ORDER[name]}}})
    prefab = {"name": "Sprite",
              "components": {"SpriteRenderer": {"sprite": "art/player/body", "sortingOrder": 20},
                             "Animator": {"controller": "art/player/anim/player"}},
              "children": children}
    write("art/player/player_sprite.json", json.dumps(prefab, indent=1) + "\n")


def pose(**kw):
    """One key pose. s: (sx, sy) of the whole figure; r: its rotation; face: body picture; a: alpha; part offsets
    in units from the rest pose as NAME=(dx, dy) or (dx, dy, rotation)."""
    return kw


def clip(name, length, loop, keys, events=(), fps=12):
    """Turns timed poses into curves. Parts are placed in figure space and divided by the figure's scale, so the
    feet stay on the ground while the body squashes."""
    curves = {}
    faces = []

    def add(path_, comp, field, t, v):
        curves.setdefault((path_, comp, field), []).append([round(t, 4), round(v, 4)])

    last_face = None
    for t, k in keys:
        sx, sy = k.get("s", (1.0, 1.0))
        add("", "Transform", "localScale.x", t, sx)
        add("", "Transform", "localScale.y", t, sy)
        add("", "Transform", "localEulerAngles.z", t, k.get("r", 0.0))
        a = k.get("a", 1.0)
        add("", "SpriteRenderer", "color.a", t, a)
        for part in PARTS:
            off = k.get(part, (0, 0))
            rx, ry = REST[part]
            if part.startswith("Foot"):
                # feet are placed relative to the ground line, which the figure's scale must not lift
                add(part, "Transform", "localPosition.x", t, (rx * sx + off[0]) / sx)
                add(part, "Transform", "localPosition.y", t, (ry + off[1]) / sy)
            else:
                add(part, "Transform", "localPosition.x", t, rx + off[0] / sx)
                add(part, "Transform", "localPosition.y", t, ry + off[1] / sy)
            add(part, "Transform", "localEulerAngles.z", t, off[2] if len(off) > 2 else 0.0)
            add(part, "SpriteRenderer", "color.a", t, a)
        fc = k.get("face", "body")
        if fc != last_face:
            faces.append([round(t, 4), "art/player/" + fc])
            last_face = fc
    data = {"length": length, "frameRate": fps, "loop": loop,
            "curves": [{"path": p, "component": c, "field": fl, "keys": v} for (p, c, fl), v in curves.items()],
            "objectCurves": [{"component": "SpriteRenderer", "field": "sprite", "keys": faces}]}
    if events:
        data["events"] = [{"time": t, "function": fn} for t, fn in events]
    write("art/player/anim/%s.anim" % name, json.dumps(data, indent=None, separators=(",", ":")) + "\n")


def make_player_clips():
    # idle: slow breathing, a blink, the sprout swaying
    clip("idle", 3.0, True, [
        (0.0, pose(s=(1.0, 1.0), Sprout=(0, 0, 6))),
        (0.75, pose(s=(1.02, 0.98), HandBack=(0, -0.01), HandFront=(0, -0.01), Sprout=(0, 0, -2))),
        (1.5, pose(s=(0.985, 1.025), HandBack=(0, 0.01), HandFront=(0, 0.01), Sprout=(0, 0, -7))),
        (2.25, pose(s=(1.02, 0.98), Sprout=(0, 0, 0))),
        (2.5, pose(s=(1.0, 1.0), Sprout=(0, 0, 3))),
        (2.55, pose(s=(1.0, 1.0), face="body_blink", Sprout=(0, 0, 4))),
        (2.7, pose(s=(1.0, 1.0), face="body", Sprout=(0, 0, 5))),
        (3.0, pose(s=(1.0, 1.0), Sprout=(0, 0, 6)))])
    # walk: feet take turns, hands swing against them, the body bobs; a footstep at each contact
    step = 0.07
    walk = []
    for i, t in enumerate((0.0, 0.125, 0.25, 0.375, 0.5)):
        side = 1 if i % 4 < 2 else -1
        if i % 2 == 0:  # contact: feet apart, body squashed a little
            walk.append((t, pose(s=(1.03, 0.965), FootBack=(step * side, 0), FootFront=(-step * side, 0),
                                 HandBack=(-0.04 * side, 0.01, -20 * side), HandFront=(0.04 * side, 0.01, -20 * side),
                                 Sprout=(0, 0, 8 * side))))
        else:  # passing: one foot up, body stretched
            walk.append((t, pose(s=(0.98, 1.035), FootBack=(0, 0.06 if side > 0 else 0), FootFront=(0, 0 if side > 0 else 0.06),
                                 HandBack=(0, 0.02), HandFront=(0, 0.02), Sprout=(0, 0, 0))))
    walk[-1] = (0.5, walk[0][1])
    clip("walk", 0.5, True, walk, events=[(0.0, "OnFootstepEvent"), (0.25, "OnFootstepEvent")])
    # turn: crouch, spring, a tucked flip, open out (played fast by the controller)
    up = dict(HandBack=(0.02, 0.22, 30), HandFront=(-0.02, 0.22, -30))
    clip("turn", 13 / 12.0, False, [
        (0.0, pose()),
        (2 / 12.0, pose(s=(1.16, 0.8), HandBack=(0.03, -0.06), HandFront=(-0.03, -0.06), face="body_land")),
        (4 / 12.0, pose(s=(0.86, 1.2), face="body_fall", FootBack=(0, -0.04), FootFront=(0, -0.04), **up)),
        (5 / 12.0, pose(s=(0.92, 0.92), r=-60, face="body_fall", FootBack=(-0.05, 0.12), FootFront=(0.05, 0.12),
                        HandBack=(-0.12, 0.06), HandFront=(0.12, 0.06))),
        (8 / 12.0, pose(s=(0.9, 0.9), r=-240, face="body_blink", FootBack=(-0.06, 0.14), FootFront=(0.06, 0.14),
                        HandBack=(-0.14, 0.08), HandFront=(0.14, 0.08))),
        (11 / 12.0, pose(s=(0.96, 1.06), r=-360, face="body_fall", **up)),
        (13 / 12.0, pose(s=(1.0, 1.0), r=-360, face="body_fall", HandBack=(0.02, 0.14, 20), HandFront=(-0.02, 0.14, -20)))],
        events=[(13 / 12.0 - 0.01, "OnResetEvent")])
    # fall: arms up and flapping, feet dangling
    flap = lambda d: dict(HandBack=(0.04, 0.24 + d, 35), HandFront=(-0.04, 0.24 - d, -35))
    clip("fall", 0.5, True, [
        (0.0, pose(s=(0.96, 1.05), face="body_fall", FootBack=(0.02, -0.02), FootFront=(-0.02, -0.05), Sprout=(0, 0, 12),
                   **flap(0.04))),
        (0.25, pose(s=(0.97, 1.04), face="body_fall", FootBack=(0.02, -0.05), FootFront=(-0.02, -0.02), Sprout=(0, 0, -12),
                    **flap(-0.04))),
        (0.5, pose(s=(0.96, 1.05), face="body_fall", FootBack=(0.02, -0.02), FootFront=(-0.02, -0.05), Sprout=(0, 0, 12),
                   **flap(0.04)))])
    # the long fall after a turn: windmilling arms and a wobble
    wm = [(0.0, 0.26, 40), (0.08, 0.1, 80), (0.0, -0.04, 120), (-0.08, 0.1, 170)]
    long_keys = []
    for i in range(5):
        a, b = wm[i % 4], wm[(i + 2) % 4]
        long_keys.append((i * 0.15, pose(s=(0.95, 1.06), r=(6 if i % 2 else -6), face="body_fall",
                                         HandBack=(a[0] + 0.02, a[1], a[2]), HandFront=(-b[0] - 0.02, b[1], -b[2]),
                                         FootBack=(0.03, -0.04 if i % 2 else -0.01), FootFront=(-0.03, -0.01 if i % 2 else -0.04),
                                         Sprout=(0, 0, 15 if i % 2 else -15))))
    long_keys[-1] = (0.6, long_keys[0][1])
    clip("fall_long", 0.6, True, long_keys, events=[(0.0, "OnResetEvent")])
    # land: reach for the floor, touch down on the fourth frame, squash, spring back
    clip("land", 0.5, False, [
        (0.0, pose(s=(0.92, 1.1), face="body_fall", FootBack=(0.02, -0.05), FootFront=(-0.02, -0.05), **flap(0.0))),
        (3 / 12.0, pose(s=(1.22, 0.76), face="body_land", FootBack=(0.05, 0), FootFront=(-0.05, 0),
                        HandBack=(0.08, -0.04, 30), HandFront=(-0.08, -0.04, -30), Sprout=(0, 0, 20))),
        (4.5 / 12.0, pose(s=(0.95, 1.06), face="body", Sprout=(0, 0, -10))),
        (0.5, pose(Sprout=(0, 0, 0)))], events=[(0.49, "OnResetEvent")])
    # die: a jolt, a shiver, then it flattens and fades
    clip("die", 1.0, False, [
        (0.0, pose(s=(0.9, 1.15), face="body_dead", HandBack=(0.06, 0.2, 40), HandFront=(-0.06, 0.2, -40))),
        (0.1, pose(s=(0.9, 1.15), r=12, face="body_dead", HandBack=(0.08, 0.22, 50), HandFront=(-0.08, 0.22, -50))),
        (0.2, pose(s=(0.92, 1.12), r=-12, face="body_dead", HandBack=(0.06, 0.18, 40), HandFront=(-0.06, 0.18, -40))),
        (0.3, pose(s=(0.94, 1.1), r=10, face="body_dead", HandBack=(0.08, 0.2, 50), HandFront=(-0.08, 0.2, -50))),
        (0.4, pose(s=(0.96, 1.06), r=-6, face="body_dead", HandBack=(0.06, 0.1), HandFront=(-0.06, 0.1))),
        (0.6, pose(s=(1.3, 0.6), r=0, face="body_dead", HandBack=(0.14, -0.1, 60), HandFront=(-0.14, -0.1, -60),
                   Sprout=(0, 0, 40))),
        (0.85, pose(s=(1.45, 0.3), face="body_dead", HandBack=(0.2, -0.16, 80), HandFront=(-0.2, -0.16, -80),
                    Sprout=(0, 0, 70), a=0.6)),
        (1.0, pose(s=(1.5, 0.2), face="body_dead", HandBack=(0.22, -0.18, 80), HandFront=(-0.22, -0.18, -80),
                   Sprout=(0, 0, 80), a=0.0))])
    # celebrate: a hop with a full spin, then waving both arms
    wave = lambda d: dict(HandBack=(0.04, 0.26, 20 + d), HandFront=(-0.04, 0.26, -20 - d))
    clip("celebrate", 1.5, False, [
        (0.0, pose(face="body_happy")),
        (0.15, pose(s=(1.15, 0.82), face="body_happy", HandBack=(0.04, -0.04), HandFront=(-0.04, -0.04))),
        (0.3, pose(s=(0.88, 1.18), face="body_happy", FootBack=(0, 0.1), FootFront=(0, 0.1), **wave(0))),
        (0.65, pose(s=(0.92, 1.1), r=360, face="body_happy", FootBack=(0, 0.14), FootFront=(0, 0.14), **wave(20))),
        (0.8, pose(s=(1.14, 0.84), r=360, face="body_happy", **wave(0))),
        (0.95, pose(s=(1.0, 1.0), r=360, face="body_happy", **wave(-25))),
        (1.1, pose(s=(1.02, 0.98), r=360, face="body_happy", **wave(25))),
        (1.25, pose(s=(1.0, 1.0), r=360, face="body_happy", **wave(-25))),
        (1.5, pose(s=(1.0, 1.0), r=360, face="body_happy", **wave(10)))])
    # teeter: caught at a ledge, arms windmilling
    clip("teeter", 0.8, True, [
        (0.0, pose(r=8, face="body_fall", HandBack=(0.06, 0.18, 60), HandFront=(-0.06, -0.02, -20))),
        (0.2, pose(r=2, face="body_fall", HandBack=(0.08, 0.06, 120), HandFront=(-0.08, 0.1, -90))),
        (0.4, pose(r=-8, face="body_fall", HandBack=(0.06, -0.02, 20), HandFront=(-0.06, 0.18, -60))),
        (0.6, pose(r=-2, face="body_fall", HandBack=(0.08, 0.1, 90), HandFront=(-0.08, 0.06, -120))),
        (0.8, pose(r=8, face="body_fall", HandBack=(0.06, 0.18, 60), HandFront=(-0.06, -0.02, -20)))])


def make_controller():
    a = "art/player/anim/"
    params = [{"name": n, "type": "bool"} for n in ("Grounded", "Walking", "NearGround", "PlainFall", "LongFall",
                                                    "GroundBelowOnTurn", "Held", "StoppedAtLedge")]
    params += [{"name": "Die", "type": "trigger"}, {"name": "Celebrate", "type": "trigger"}]
    states = [{"name": "Idle", "clip": a + "idle"}, {"name": "Walk", "clip": a + "walk"},
              {"name": "Teeter", "clip": a + "teeter"},
              # the turn and the landing are timed by the code from these speeds: a turn lasts its clip / 5.5,
              # a landing its clip / 1.5
              {"name": "Turn", "clip": a + "turn", "speed": 5.5}, {"name": "Fall", "clip": a + "fall"},
              {"name": "FallLong", "clip": a + "fall_long"}, {"name": "Landing", "clip": a + "land", "speed": 1.5},
              {"name": "Die", "clip": a + "die"}, {"name": "Celebrate", "clip": a + "celebrate"}]

    def tr(frm, to, conds, **kw):
        d = {"from": frm, "to": to, "conditions": conds, "duration": kw.pop("duration", 0.0)}
        d.update(kw)
        return d

    standing = ("Idle", "Walk", "Teeter")
    trs = [tr("any", "Die", ["Die"]), tr("any", "Celebrate", ["Celebrate"])]
    for s in standing:
        trs += [tr(s, "Landing", ["GroundBelowOnTurn"]), tr(s, "Turn", ["LongFall"]),
                tr(s, "Fall", ["!Grounded", "PlainFall"])]
    trs += [tr("Idle", "Teeter", ["Grounded", "StoppedAtLedge"]), tr("Walk", "Teeter", ["Grounded", "StoppedAtLedge"]),
            tr("Idle", "Walk", ["Grounded", "Walking", "!StoppedAtLedge"], duration=0.05),
            tr("Teeter", "Walk", ["Grounded", "Walking", "!StoppedAtLedge"], duration=0.05),
            tr("Teeter", "Idle", ["!StoppedAtLedge", "!Walking"], duration=0.1),
            tr("Walk", "Idle", ["!Walking"], duration=0.1),
            tr("Turn", "Landing", ["NearGround"]),
            tr("Turn", "FallLong", ["!Held"], hasExitTime=True, exitTime=1.0),
            tr("Fall", "Landing", ["NearGround"]), tr("Fall", "Landing", ["Grounded"]),
            tr("FallLong", "Landing", ["NearGround"]), tr("FallLong", "Landing", ["Grounded"]),
            tr("Landing", "Walk", ["Walking", "Grounded"], hasExitTime=True, exitTime=1.0),
            tr("Landing", "Idle", [], hasExitTime=True, exitTime=1.0, duration=0.05)]
    ctrl = {"parameters": params, "layers": [{"name": "Base", "defaultState": "Idle", "states": states,
                                              "transitions": trs}]}
    write(a + "player.controller", json.dumps(ctrl, indent=1) + "\n")


from make_screens_art import make_screens  # noqa: E402
from pages_art import make_pages_art  # noqa: E402
from selection_art import make_selection_art  # noqa: E402


def main():
    make_walls()
    make_theme_tiles()
    make_extenders()
    make_blocks()
    make_lasers()
    make_devices()
    make_hazards()
    make_backdrops()
    make_rewards()
    make_player_art()
    make_player_rig()
    make_player_clips()
    make_controller()
    make_hud_art()
    make_screens(sys.modules[__name__])
    make_pages_art(sys.modules[__name__])
    make_selection_art(sys.modules[__name__])
    print("%d files under %s" % (len(written), RES))


if __name__ == "__main__":
    main()
