"""The HUD's disc, panel, pill, knob and star, and the glyphs drawn on them, all white so that the scene tints them."""
import json
import math

from .output import picture, write
from .palettes import INK
from .svg import circle, ellipse, f, gear_path, line, op, path, poly, rect, rrect, star_points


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
