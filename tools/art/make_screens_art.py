"""The menus' art, a section of make_art.py: the title's backdrops, logo, bubbles, icons and intro hero, the shared
star, badge, panel and pill, the title's intro clips, and the puff and spark of the gameplay feedback."""
import json
import random

from drawing import output, palettes, player, svg


SW, SH = 1080, 1920  # design pixels of a full-screen picture
BLUE = "#3b4bb8"     # outlines of the menus' art
DEEP = "#1f2656"
ORANGE0, ORANGE1 = "#ffc14d", "#ff7a2a"


def clip_json(rel, length, curves, events=(), loop=False, fps=30, object_curves=()):
    data = {"length": length, "frameRate": fps, "loop": loop, "curves": curves}
    if object_curves:
        data["objectCurves"] = list(object_curves)
    if events:
        data["events"] = [{"time": t, "function": fn} for t, fn in events]
    output.write(rel + ".anim", json.dumps(data) + "\n")


def curve(path, component, field, keys):
    return {"path": path, "component": component, "field": field, "keys": [[t, v] for t, v in keys]}


# ----------------------------------------------------------------------------------------------- backdrops
BACKGROUNDS = {"steps": "steps", "woods": "woods", "works": "works", "starfall": "starfall", "caves": "caves"}
# The title's table of backgrounds shows the woods for world 1 and for world 2, the caves: that one background
# holds both, the woods on the hill and the caves' glowing mouth in it.
SHARED_WITH = {"woods": "caves"}


def cave_mouth(p):
    """A cave opening in the front hill, lit from inside, with crystals at its foot."""
    defs = svg.radgrad("mouth", [("0%", p["near"], 0.9), ("45%", p["mid2"], 1), ("100%", p["sky0"], 1)], "50%", "75%",
                       "60%")
    body = svg.path("M600 1920 L600 1760 C600 1620 900 1620 900 1760 L900 1920 Z", p["dark"])
    body += svg.path("M624 1920 L624 1770 C624 1652 876 1652 876 1770 L876 1920 Z", "url(#mouth)")
    for x, h, w in ((660, 120, 34), (700, 80, 26), (800, 140, 38), (845, 90, 28), (740, 60, 22)):
        body += svg.poly([(x, 1920 - h), (x + w / 2, 1920 - h * 0.6), (x + w / 3, 1920), (x - w / 3, 1920),
                          (x - w / 2, 1920 - h * 0.6)], p["near"], ' stroke="%s" stroke-width="5"' % p["dark"])
        body += svg.poly([(x, 1920 - h), (x + w / 2, 1920 - h * 0.6), (x, 1920 - h * 0.5)], "#ffffff", svg.op(0.55))
    return body, defs


def floating_block(x, y, size, angle, fill, light, dark):
    r = size * 0.22
    body = svg.rect(-size / 2, -size / 2 + 8, size, size, dark, r)
    body += svg.rect(-size / 2, -size / 2, size, size, fill, r)
    body += svg.rect(-size / 2 + 10, -size / 2 + 8, size - 20, size * 0.28, light, r * 0.7, svg.op(0.55))
    return svg.group(body, "translate(%s %s) rotate(%d)" % (svg.f(x), svg.f(y), angle))


def make_backgrounds():
    for name, world in BACKGROUNDS.items():
        p = palettes.PAL[world]
        rng = random.Random("title-" + name)
        night = world in ("caves", "starfall")
        defs = svg.lingrad("sky", [("0%", p["sky1"], 1), ("100%", p["sky0"], 1)])
        far = svg.rect(0, 0, SW, SH, "url(#sky)")
        if night:
            for _ in range(60):
                far += svg.circle(rng.uniform(0, SW), rng.uniform(0, SH * 0.7), rng.uniform(2, 5), p["glow"],
                                  svg.op(rng.uniform(0.3, 0.9)))
            far += svg.circle(800, 360, 120, p["glow"], svg.op(0.18)) + svg.circle(800, 360, 84, "#fff8dc")
            far += svg.circle(836, 334, 74, p["sky1"])
        else:
            far += (svg.circle(820, 330, 170, "#ffffff", svg.op(0.25)) +
                    svg.circle(820, 330, 110, "#fffbe6", svg.op(0.9)))
            for cx, cy, s in ((200, 430, 1.0), (760, 700, 0.8), (380, 900, 0.6)):
                far += svg.group(svg.ellipse(0, 0, 150, 52, "#ffffff", svg.op(0.85)) +
                                 svg.ellipse(70, -28, 90, 56, "#ffffff", svg.op(0.85)) +
                               svg.ellipse(-70, -14, 70, 40, "#ffffff", svg.op(0.85)),
                               "translate(%d %d) scale(%s)" % (cx, cy, s))
        far += svg.path("M0 1330 C180 1240 360 1260 540 1320 C720 1380 900 1280 1080 1250 L1080 1920 L0 1920 Z",
                        p["mid2"], svg.op(0.9))
        far += svg.path("M0 1450 C220 1380 400 1430 600 1480 C800 1530 950 1450 1080 1430 L1080 1920 L0 1920 Z",
                        p["mid"])
        output.picture("screens/backgrounds/%s_far" % name, SW, SH, far, (0.5, 0.5), 100, defs, opaque=True)

        near = svg.path("M0 1640 C240 1570 430 1620 640 1660 C840 1700 970 1630 1080 1610 L1080 1920 L0 1920 Z",
                        p["wall"])
        near += svg.path("M0 1660 C240 1590 430 1640 640 1680 C840 1720 970 1650 1080 1630 L1080 1700 C960 1720 "
                         "840 1760 640 1720 C430 1680 240 1640 0 1710 Z", p["light"], svg.op(0.7))
        other = palettes.PAL[SHARED_WITH[name]] if name in SHARED_WITH else p
        near_defs = ""
        if name in SHARED_WITH:
            mouth, near_defs = cave_mouth(other)
            near += mouth
        for k, (x, y, s, a) in enumerate(((150, 1180, 120, -14), (930, 1060, 96, 18), (560, 1130, 60, 8),
                                          (110, 640, 64, 24), (960, 520, 54, -20))):
            q = other if k % 2 else p
            near += floating_block(x, y, s, a, q["wall"], q["light"], q["dark"])
        for _ in range(16):
            x, y = rng.uniform(40, SW - 40), rng.uniform(200, SH - 300)
            if world == "woods":
                near += svg.group(svg.path("M0 -18 C13 -12 15 8 0 18 C-15 8 -13 -12 0 -18 Z", p["near"], svg.op(0.45)),
                                  "translate(%s %s) rotate(%d)" % (svg.f(x), svg.f(y), rng.randint(0, 359)))
            elif world == "works":
                near += svg.path(svg.gear_path(x, y, 24, 18, 8, 7), p["dark"], ' fill-rule="evenodd"' + svg.op(0.25))
            elif night:
                near += svg.poly(svg.star_points(x, y, rng.uniform(9, 15), 4, 4), p["near"], svg.op(0.6))
            else:
                near += svg.circle(x, y, rng.uniform(6, 12), "#ffffff", svg.op(0.55))
        output.picture("screens/backgrounds/%s_near" % name, SW, SH, near, (0.5, 0.5), 100, near_defs)


# ----------------------------------------------------------------------------------------------- title
LOGO_STROKES = [
    "M60 60 L60 230", "M60 60 L150 60", "M60 142 L132 142",                        # F
    "M292 132 L292 230", "M292 180 C292 150 270 126 240 126 C210 126 188 150 188 180 C188 210 210 234 240 234 "
                         "C270 234 292 210 292 180",                               # a
    "M345 40 L345 200 C345 224 356 232 376 230",                                   # l
    "M418 40 L418 200 C418 224 429 232 449 230",                                   # l
    "M478 130 L506 230 L540 158 L574 230 L602 130",                                # w
    "M652 134 L652 230",                                                           # i
    "M768 140 C752 124 692 120 692 154 C692 188 770 176 770 206 C770 240 706 242 686 220",  # s
    "M818 184 L920 184 C920 148 896 126 866 126 C832 126 812 152 812 182 C812 212 834 236 868 236 "
    "C888 236 904 228 914 216",                                                    # e
]


def make_logo():
    w, h = 980, 300
    def strokes(color, width, extra=""):
        return "".join('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
                       'stroke-linejoin="round"%s/>' % (d, color, width, extra) for d in LOGO_STROKES)
    body = svg.group(strokes(DEEP, 74, ' stroke-opacity="0.3"'), "translate(0 14)")
    body += strokes(BLUE, 74) + strokes("#ffffff", 44)
    body += svg.circle(652, 78, 34, BLUE) + svg.circle(652, 78, 20, ORANGE0)
    # a shine along the tops of the letters
    body += strokes("#dff3ff", 10, ' stroke-opacity="0.0"')
    output.picture("screens/title/logo", w, h, svg.group(body, "rotate(-4 490 150)"), (0.5, 0.5), 100)


def make_title_pieces():
    defs = svg.lingrad("disc", [("0%", ORANGE0, 1), ("100%", ORANGE1, 1)])
    disc = svg.circle(180, 190, 168, DEEP, svg.op(0.3)) + svg.circle(180, 180, 168, BLUE)
    disc += svg.circle(180, 180, 150, "url(#disc)") + svg.ellipse(150, 110, 90, 50, "#ffffff", svg.op(0.35))
    disc += svg.poly([(150, 116), (150, 244), (252, 180)], DEEP, svg.op(0.25) + ' transform="translate(0 8)"')
    disc += svg.path("M150 112 L254 176 C258 179 258 181 254 184 L150 248 C144 251 140 249 140 243 L140 117 "
                     "C140 111 144 109 150 112 Z", "#ffffff")
    output.picture("screens/title/centre", 360, 372, disc, (0.5, 0.5), 100, defs)

    defs = svg.lingrad("bub", [("0%", "#ffffff", 1), ("100%", "#dcecff", 1)])
    bub = svg.circle(120, 128, 110, DEEP, svg.op(0.25)) + svg.circle(120, 120, 110, BLUE)
    bub += svg.circle(120, 120, 96, "url(#bub)") + svg.ellipse(88, 70, 46, 24, "#ffffff", svg.op(0.9))
    output.picture("screens/title/bubble", 240, 248, bub, (0.5, 0.5), 100, defs)

    glow = svg.radgrad("g", [("0%", "#ffffff", 0.9), ("60%", "#ffffff", 0.25), ("100%", "#ffffff", 0)])
    output.picture("screens/title/glow", 400, 400, svg.circle(200, 200, 200, "url(#g)"), (0.5, 0.5), 100, glow)
    # the hero that drops in with the intro, shown at 300: the player's own drawing with three times its pixels
    output.picture("screens/title/hero", 100, 100, player.player_body("open", "smile"), (0.5, 0.5), 100, density=3)

    icons = {
        0: (svg.group(svg.rect(-46, -56, 92, 120, "#7fc8ff", 16, ' stroke="%s" stroke-width="9"' % BLUE),
                      "translate(66 82) rotate(-14)") +
            svg.group(svg.rect(-46, -56, 92, 120, "#ffffff", 16, ' stroke="%s" stroke-width="9"' % BLUE) +
                      svg.poly(svg.star_points(0, 4, 30, 13, 5), ORANGE1), "translate(94 78) rotate(10)")),
        1: "".join(svg.rect(30 + 56 * (i % 2), 30 + 56 * (i // 2), 46, 46, c, 12,
                            ' stroke="%s" stroke-width="8"' % BLUE)
                   for i, c in enumerate((ORANGE0, "#7fd38c", "#7fc8ff", "#c6a7ff"))),
        2: svg.poly(svg.star_points(80, 84, 62, 28, 5), ORANGE0, ' stroke="%s" stroke-width="9" stroke-linejoin="round"'
                    % BLUE),
        4: svg.path(svg.gear_path(80, 80, 62, 48, 8, 22), "#9aa7ff",
                    ' fill-rule="evenodd" stroke="%s" stroke-width="9" stroke-linejoin="round"' % BLUE),
    }
    for n, body in icons.items():
        output.picture("screens/title/bubble_icon_%d" % n, 160, 160, body, (0.5, 0.5), 100)

    back = svg.circle(60, 64, 54, DEEP, svg.op(0.25)) + svg.circle(60, 60, 54, "#ffffff",
                                                                   ' stroke="%s" stroke-width="8"' % BLUE)
    back += svg.path("M70 34 L44 60 L70 86", "none", ' stroke="%s" stroke-width="12" stroke-linecap="round" '
                                                    'stroke-linejoin="round"' % BLUE)
    output.picture("screens/title/back", 120, 124, back, (0.5, 0.5), 100)


def make_common():
    star = svg.poly(svg.star_points(64, 70, 58, 27, 5), "#000000", svg.op(0.25))
    star += svg.poly(svg.star_points(64, 64, 58, 27, 5), "#ffffff")
    star += svg.poly(svg.star_points(64, 64, 40, 19, 5), "#eef2f8")
    star += svg.ellipse(50, 44, 12, 7, "#ffffff")
    output.picture("screens/common/star", 128, 134, star, (0.5, 0.5), 100)

    badge = svg.circle(70, 76, 60, DEEP, svg.op(0.25)) + svg.circle(70, 70, 60, "#7fd38c",
                                                                    ' stroke="%s" stroke-width="8"' % BLUE)
    badge += svg.path("M44 72 L62 90 L98 52", "none", ' stroke="#ffffff" stroke-width="14" stroke-linecap="round" '
                                                     'stroke-linejoin="round"')
    output.picture("screens/common/badge", 140, 146, badge, (0.5, 0.5), 100)

    panel = svg.rect(6, 14, 188, 180, DEEP, 56, svg.op(0.25)) + svg.rect(6, 6, 188, 180, "#ffffff", 56,
                                                                         ' stroke="%s" stroke-width="8"' % BLUE)
    output.picture("screens/common/panel", 200, 200, panel, (0.5, 0.5), 100)
    output.write("screens/common/panel.sprite.json", json.dumps({"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
                                                                 "border": [70, 70, 70, 70]}) + "\n")
    for name, c0, c1 in (("pill", ORANGE0, ORANGE1), ("pill_blue", "#8fd0ff", "#4f8fe8")):
        defs = svg.lingrad("p", [("0%", c0, 1), ("100%", c1, 1)])
        pill = svg.rect(4, 14, 192, 100, DEEP, 50, svg.op(0.3)) + svg.rect(4, 4, 192, 100, BLUE, 50)
        pill += svg.rect(12, 12, 176, 84, "url(#p)", 42) + svg.rect(30, 18, 140, 24, "#ffffff", 12, svg.op(0.35))
        output.picture("screens/common/" + name, 200, 120, pill, (0.5, 0.5), 100, defs)
        output.write("screens/common/%s.sprite.json" % name, json.dumps({"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
                                                                         "border": [56, 56, 56, 56]}) + "\n")


# ----------------------------------------------------------------------------------------------- title clips
def controller(rel, params, default, states, transitions):
    data = {"parameters": [{"name": n, "type": t} for n, t in params],
            "layers": [{"name": "Base", "defaultState": default,
                        "states": [{"name": n, "clip": c} for n, c in states],
                        "transitions": transitions}]}
    output.write(rel + ".controller", json.dumps(data, indent=1) + "\n")


def make_title_clips():
    base = "screens/title/anim/"
    # The intro: the character drops in from above, squashes on landing and calls SignalReady.
    clip_json(base + "intro_drop", 1.2, [
        curve("Hero", "RectTransform", "anchoredPosition.y",
              [(0, 1500), (0.55, 0), (0.7, 40), (0.85, 0)]),
        curve("Hero", "Transform", "localScale.x", [(0, 0.9), (0.55, 1.25), (0.7, 0.95), (0.85, 1.0)]),
        curve("Hero", "Transform", "localScale.y", [(0, 1.15), (0.55, 0.75), (0.7, 1.08), (0.85, 1.0)]),
        curve("Glow", "Image", "color.a", [(0, 0), (0.55, 0), (0.9, 0.8), (1.2, 0.8)]),
    ], events=[(1.15, "SignalReady")])
    # Then the character hops up, shrinks into the centre button and hands over to the menu.
    clip_json(base + "intro_leave", 0.5, [
        curve("Hero", "RectTransform", "anchoredPosition.y", [(0, 0), (0.2, 90), (0.45, -160)]),
        curve("Hero", "Transform", "localScale.x", [(0, 1), (0.2, 1.1), (0.45, 0.3)]),
        curve("Hero", "Transform", "localScale.y", [(0, 1), (0.2, 1.1), (0.45, 0.3)]),
        curve("Glow", "Image", "color.a", [(0, 0.8), (0.45, 0)]),
    ], events=[(0.48, "SwitchObjects")])
    controller(base + "intro", [("Show", "trigger")], "Drop",
               [("Drop", base + "intro_drop"), ("Leave", base + "intro_leave")],
               [{"from": "Drop", "to": "Leave", "conditions": ["Show"], "duration": 0.0}])
    # The logo waits unseen, drops in on Settle and then bobs gently.
    clip_json(base + "logo_hidden", 0.1, [curve("", "Image", "color.a", [(0, 0), (0.1, 0)])], loop=True)
    clip_json(base + "logo_drop", 0.6, [
        curve("", "Image", "color.a", [(0, 0), (0.15, 1), (0.6, 1)]),
        curve("", "Transform", "localScale.x", [(0, 1.6), (0.3, 0.92), (0.45, 1.04), (0.6, 1)]),
        curve("", "Transform", "localScale.y", [(0, 1.6), (0.3, 0.92), (0.45, 1.04), (0.6, 1)]),
    ])
    clip_json(base + "logo_idle", 3.0, [
        curve("", "Transform", "localEulerAngles.z", [(0, 0), (1.5, 2.5), (3.0, 0)]),
        curve("", "Transform", "localScale.x", [(0, 1), (1.5, 1.03), (3.0, 1)]),
        curve("", "Transform", "localScale.y", [(0, 1), (1.5, 1.03), (3.0, 1)]),
    ], loop=True)
    controller(base + "logo", [("Ready", "bool"), ("Settle", "trigger"), ("Show", "trigger")], "Hidden",
               [("Hidden", base + "logo_hidden"), ("Drop", base + "logo_drop"), ("Idle", base + "logo_idle")],
               [{"from": "Hidden", "to": "Drop", "conditions": ["Settle"], "duration": 0.0},
                {"from": "Drop", "to": "Idle", "conditions": [], "hasExitTime": True, "exitTime": 1.0,
                 "duration": 0.0}])
    # The backdrop: the cover fades as the intro begins; Reveal brings the near layer up, which then drifts.
    clip_json(base + "background_fade", 0.6, [
        curve("Cover", "Image", "color.a", [(0, 1), (0.6, 0)]),
    ])
    clip_json(base + "background_idle", 6.0, [
        curve("Near", "RectTransform", "anchoredPosition.y", [(0, 0), (3.0, 24), (6.0, 0)]),
    ], loop=True)
    clip_json(base + "background_reveal", 0.6, [
        curve("Cover", "Image", "color.a", [(0, 0), (0.6, 0)]),
        curve("Near", "RectTransform", "anchoredPosition.y", [(0, -60), (0.6, 0)]),
    ])
    controller(base + "background", [("Reveal", "trigger")], "Fade",
               [("Fade", base + "background_fade"), ("Reveal", base + "background_reveal"),
                ("Shown", base + "background_idle")],
               [{"from": "Fade", "to": "Reveal", "conditions": ["Reveal"], "duration": 0.0},
                {"from": "Reveal", "to": "Shown", "conditions": [], "hasExitTime": True, "exitTime": 1.0,
                 "duration": 0.0}])


def make_feedback():
    puff = svg.radgrad("p", [("0%", "#ffffff", 1), ("55%", "#ffffff", 0.8), ("100%", "#ffffff", 0)])
    output.picture("screens/feedback/puff", 64, 64, svg.circle(32, 32, 32, "url(#p)"), (0.5, 0.5), 64, puff)
    glow = svg.radgrad("g", [("0%", "#ffffff", 0.9), ("100%", "#ffffff", 0)])
    spark = svg.circle(32, 32, 30, "url(#g)", svg.op(0.6)) + svg.poly(svg.star_points(32, 32, 30, 7, 4), "#ffffff")
    output.picture("screens/feedback/spark", 64, 64, spark, (0.5, 0.5), 64, glow)


def make_screens():
    make_backgrounds()
    make_logo()
    make_title_pieces()
    make_common()
    make_title_clips()
    make_feedback()
