#!/usr/bin/env python3
"""Writes the example scenes that show the gameplay art, one a world plus one of the shared pieces.

    tools/art/make_examples.py        (then: fallwise-examples gameplay_art_steps, or playtest --example ...)

Each world's scene is a small walled room in that world's palette and backdrop, with the player playing every clip
and every device and hazard in its cell. The pieces scene shows the theme lists and the collectibles.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
WORLDS = ["steps", "woods", "caves", "works", "starfall"]
CLIPS = ["idle", "walk", "turn", "fall", "fall_long", "land", "die", "celebrate", "teeter"]


def sprite(name, key, pos, order=5, rotation=0, scale=None, size=None, layer=None, flip=False, color=None):
    r = {"sprite": key, "sortingOrder": order}
    if size:
        r.update({"drawMode": 2, "size": list(size)})  # tiled
    if layer:
        r["sortingLayerName"] = layer
    if flip:
        r["flipX"] = True
    if color:
        r["color"] = color
    o = {"name": name, "position": list(pos), "components": {"SpriteRenderer": r}}
    if rotation:
        o["rotation"] = rotation
    if scale:
        o["scale"] = scale
    return o


def player(name, clip, pos, flip=False):
    o = {"name": name, "prefab": "art/player/player_sprite", "position": list(pos),
         "overrides": {"": {"Animator": {"controller": "examples/player_preview/" + clip}}}}
    if flip:
        o["overrides"][""]["SpriteRenderer"] = {"flipX": True}
    return o


def preview_controllers():
    """One looping state a clip. The clips are copied without their events, which call the player's code."""
    folder = os.path.join(REPO, "content/resources/examples/player_preview")
    os.makedirs(folder, exist_ok=True)
    for c in CLIPS:
        with open(os.path.join(REPO, "content/resources/art/player/anim/%s.anim" % c)) as f:
            data = json.load(f)
        data.pop("events", None)
        with open(os.path.join(folder, c + ".anim"), "w") as f:
            f.write(json.dumps(data, separators=(",", ":")) + "\n")
        ctrl = {"layers": [{"name": "Base", "defaultState": "Play",
                            "states": [{"name": "Play", "clip": "examples/player_preview/" + c, "loop": True}]}]}
        with open(os.path.join(folder, c + ".controller"), "w") as f:
            f.write(json.dumps(ctrl) + "\n")


def camera(color):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": {"Camera": {"orthographic": True, "orthographicSize": 9.6, "backgroundColor": color}}}


MUSIC = {"steps": "first_steps", "woods": "green_hills", "caves": "deep_caves", "works": "cloud_towers",
         "starfall": "star_fields"}


def world_scene(w):
    objs = [camera("#000000"),
            {"name": "Music", "components": {"AudioSource": {"clip": "audio/music/" + MUSIC[w], "output": "Music",
                                                               "loop": True, "volume": 0.6}}}]
    for i, layer in enumerate(("far", "mid", "near")):
        objs.append(sprite("Backdrop " + layer, "theme/arrows/%s/backdrop_%s" % (w, layer), (0, 1), i,
                           scale=[1.5, 2.0], layer="Background"))
    walls = set()
    for x in range(-5, 5):
        walls.add((x, -9))
        walls.add((x, 8))
    for y in range(-9, 9):
        walls.add((-5, y))
        walls.add((4, y))
    for x in range(-4, 4):
        walls.add((x, 5))
        walls.add((x, 2))
        walls.add((x, -1))
        walls.add((x, -4))
    for x in range(-4, 2):
        walls.add((x, -7))
    walls.add((1, 3))
    walls.add((-3, 6))
    walls.discard((2, 2))
    walls.discard((3, -1))
    for (x, y) in sorted(walls):
        mask = ((x, y + 1) in walls) | ((x + 1, y) in walls) << 1 | ((x, y - 1) in walls) << 2 | ((x - 1, y) in walls) << 3
        objs.append(sprite("Wall %d %d" % (x, y), "art/tiles/%s/wall_%02d" % (w, 20 + mask), (x, y), 0))
    # the player's clips, two rows; the first figure of each row faces right
    for i, c in enumerate(CLIPS[:4]):
        objs.append(player("Player " + c, c, (-3.5 + 2 * i + (0.6 if i == 0 else 0), 6.47), flip=(i == 0)))
    for i, c in enumerate(CLIPS[4:]):
        objs.append(player("Player " + c, c, (-3.5 + 1.6 * i, 3.47), flip=(i == 4)))
    d, h = "art/devices/", "art/hazards/"
    # blocks
    row = [d + "gravity_block", d + "breakable_block", d + "breakable_cracked/breakable_cracked"] + \
        ["theme/blocks/%s" % n for n in ("00_plain", "01_loaded", "02_loaded_cracked", "03_cracked")]
    for i, key in enumerate(row):
        objs.append(sprite("Block %d" % i, key, (-4 + i, 0)))
    for i in range(4):
        objs.append(sprite("Piece %d" % i, d + "breakable_piece_%d" % (i + 1), (3.3 + (i % 2) * 0.45, 0.35 + (i // 2) * 0.5),
                           scale=0.4))
    # devices on the floor y -4
    objs.append(sprite("Spikes", h + "spikes", (-4, -3), size=(1, 1)))
    objs.append(sprite("Laser", d + "laser_emitter", (-3, -3)))
    objs.append(sprite("Beam", d + "laser_beam", (-2.5, -2.3), 4, size=(1, 1.3)))
    objs.append(sprite("Conveyor", d + "conveyor_pad", (-2, -3), 4, size=(2, 1)))
    objs.append(sprite("Tube", d + "conveyor_tube_1", (-2, -3), 5, size=(2, 1)))
    objs.append(sprite("Switch on", d + "gravity_switch_on", (0, -3)))
    objs.append(sprite("Switch marker", d + "gravity_switch_marker", (0, -2), 6))
    objs.append(sprite("Switch off", d + "gravity_switch_off", (1, -3)))
    objs.append(sprite("Goal", d + "goal", (2, -3)))
    objs.append(sprite("Goal done", d + "goal_collected", (2.8, -1.7), 7, scale=0.4))
    objs.append(sprite("Portal a", d + "portal_a", (3, -3)))
    objs.append(sprite("Portal a2", d + "portal_a", (3, -2)))
    # devices on y -7
    objs.append(sprite("Kill zone", h + "kill_zone", (-4, -6), size=(1, 1)))
    objs.append(sprite("Saw", h + "saw", (-2.5, -5.5), rotation=15))
    objs.append(sprite("Turret base", h + "turret_base", (-2, -6)))
    objs.append(sprite("Turret head", h + "turret_head", (-1.5, -5.7), 6, rotation=30))
    objs.append(sprite("Projectile", h + "projectile", (-0.8, -4.9), 7))
    objs.append(sprite("Gate", d + "gate_closed", (-1, -6)))
    objs.append(sprite("Gate marker", d + "gate_marker", (-1, -6), 6))
    objs.append(sprite("Gate open", d + "gate_open", (-1, -5)))
    objs.append(sprite("Mover", d + "mover", (0, -6), size=(1, 1)))
    objs.append(sprite("Contact", d + "contact_surface", (1, -6), size=(1, 1)))
    objs.append(sprite("Slow", d + "slow_zone", (2, -6), size=(1, 2)))
    objs.append(sprite("Portal b", d + "portal_b", (3, -6)))
    objs.append(sprite("Lift", d + "lift_indicator", (3, -5)))
    # extenders in the bottom corridor
    for i, n in enumerate(("00_single", "01_hub", "02_pair", "03_corner", "04_tee")):
        objs.append(sprite("Edge %d" % i, "theme/edge_tiles/" + n, (-4 + i, -8)))
    objs.append(sprite("Extender", d + "extender_base", (1, -8)))
    objs.append({"name": "Arm", "position": [2, -7.5], "rotation": -90, "children": [
        sprite("Rod", d + "extender_arm", (0, 0), 4, size=(1, 1.4)),
        sprite("Cap", d + "extender_cap", (0, 1.0), 5)]})
    objs.append(sprite("Hint", d + "landing_hint", (3, -8), 6))
    # markers over the room
    objs.append(sprite("Swipe", d + "swipe_indicator", (-1.5, 7.6), 9))
    objs.append(sprite("Hand", d + "tutorial_hand", (0.8, 7.4), 9))
    objs.append(sprite("Touch v", d + "touch_marker_vertical", (-3, 7.5), 9, scale=0.6))
    objs.append(sprite("Touch h", d + "touch_marker_horizontal", (2.5, 7.5), 9, scale=0.6))
    return {"objects": objs}


def pieces_scene():
    objs = [camera("#30304a")]
    for i in range(37):
        key = sorted_theme("tiles")[i]
        x, y = -5 + (i % 10) * 1.05, 8 - (i // 10) * 1.1
        if i in (15, 16, 17, 18):
            x, y = -5 + (i - 15) * 2.6, 1.9
        objs.append(sprite("Tile %d" % i, "theme/tiles/" + key, (x, y) if i not in (15, 16, 17, 18) else (x, y)))
    counts = [8, 10, 10, 10, 10]
    for wi, n in enumerate(counts):
        for li in range(n):
            objs.append(sprite("Reward %d-%d" % (wi, li), "rewards/%d-%d" % (wi, li),
                               (-4.6 + li * 1.02, 0.9 - wi * 1.15), scale=0.95))
    for i, n in enumerate(sorted_theme("lasers")):
        objs.append(sprite("Laser %d" % i, "theme/lasers/" + n, (-5 + i * 1.1, -6)))
    for i, n in enumerate(sorted_theme("edge_tiles")):
        objs.append(sprite("Edge %d" % i, "theme/edge_tiles/" + n, (-2.5 + i * 1.1, -6)))
    for i, n in enumerate(sorted_theme("blocks")):
        objs.append(sprite("Carrier %d" % i, "theme/blocks/" + n, (-5 + i * 1.1, -7.5)))
    objs.append(sprite("Laser glow", "art/devices/laser_glow", (1.5, -7.5), 5, size=(1, 2)))
    objs.append(sprite("Laser glow v", "art/devices/laser_glow_variant", (2.6, -7.5), 5, size=(1, 2)))
    objs.append(sprite("Beam v", "art/devices/laser_beam_variant", (3.7, -7.5), 5, size=(1, 2)))
    # the player's own rig and controller, standing in its idle state
    objs.append({"name": "Player rig", "prefab": "art/player/player_sprite", "position": [4.3, -6.6]})
    # every sound key once, so that a missing file is reported
    sounds = sorted(n[:-4] for n in os.listdir(os.path.join(REPO, "content/audio/sounds")) if n.endswith(".ogg"))
    objs.append({"name": "Sounds", "components": [{"type": "AudioSource", "clip": "audio/sounds/" + n, "playOnAwake": False}
                                                  for n in sounds]})
    objs.append({"name": "Music", "components": {"AudioSource": {"clip": "audio/music/menu", "output": "Music",
                                                               "loop": True, "volume": 0.6}}})
    return {"objects": objs}


def sorted_theme(folder):
    names = sorted(n[:-4] for n in os.listdir(os.path.join(REPO, "content/resources/theme", folder))
                   if n.endswith(".svg"))
    return names


def main():
    preview_controllers()
    scenes = {"gameplay_art_" + w: world_scene(w) for w in WORLDS}
    scenes["gameplay_pieces"] = pieces_scene()
    for name, scene in scenes.items():
        with open(os.path.join(REPO, "examples", name + ".json"), "w") as f:
            f.write(json.dumps(scene, indent=1) + "\n")
        with open(os.path.join(REPO, "tests/examples", name + ".play"), "w") as f:
            f.write("# The %s example: the art stands still but for the player's clips.\nwait 0.4\nshot %s.png\n"
                    "wait 0.45\nshot %s_b.png\nstate\n" % (name, name, name))


if __name__ == "__main__":
    main()
