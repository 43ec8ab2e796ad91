"""The player's pictures (the body with each of its faces, a foot, a hand and the sprout) and its rig."""
import json

from .output import picture, write
from .palettes import INK
from .svg import circle, ellipse, group, line, op, path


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
