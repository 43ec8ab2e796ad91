"""The hazards: spikes, the guarded spikes, the kill zone, the saw and the turret with its projectile."""
import math

from .devices import STEEL, housing
from .output import cell, picture
from .palettes import DANGER, INK
from .svg import circle, gear_path, line, lingrad, op, path, poly, rect, star_points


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
