#!/usr/bin/env python3
"""Prints a script for the scripted player that plays the whole game by touch, from a first start on an empty
data folder: the title, then every world's main levels one after another through each complete panel's Next,
each world's extra levels from the selection's extra view as soon as they open, the final overlay after the last
world, and at the end the paged menu with every card in it. Each level is played by its recorded four-star
solution (tests/solutions/W-L.play), so the game ends with every star and every collectible.

    tools/playtest/whole_game_road.py [SOURCE_DIR] > road.play
    build/release/bin/playtest --data-dir DIR road.play

The worlds and their level counts are read from the English level catalog.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", ".."))


def worlds():
    """(main, extra) level counts of each world, in world order."""
    with open(os.path.join(SOURCE, "content/streaming/English/level_catalog.json"), encoding="utf-8") as f:
        catalog = json.load(f)
    out = []
    for world in catalog["worlds"]:
        levels = world["levels"]
        extra = sum(1 for level in levels if level.get("extra"))
        out.append((len(levels) - extra, extra))
    return out


def solution(world, level):
    """The recorded four-star solution's commands, without its comments."""
    path = os.path.join(SOURCE, "tests/solutions/%d-%d.play" % (world, level))
    with open(path, encoding="utf-8") as f:
        lines = [line.split("#", 1)[0].strip() for line in f]
    return [line for line in lines if line]


def play(world, level):
    """From the level's loading to its complete panel, three seconds on."""
    return ["# %d-%d" % (world, level), "until scene 4", "wait 3", "click IntroOverlay"] + solution(world, level) + [
        "wait 3"]


def open_from_selection(world, level):
    """On the selection showing the level's world: its button, then Play on its page of the level panel."""
    return ["click %d" % level, "wait 1", "click Canvas/LevelPanel/Snap/Pages/Page%d-%d/Play" % (world, level)]


def back_to_selection():
    return ["click NextButton", "wait 1", "until scene 2", "wait 1"]


def road():
    counts = worlds()
    out = ["until scene 1", "wait 3", "click Canvas/Menu/Ring/Bubble1/Button", "until scene 2", "wait 1"]
    for world, (main, extra) in enumerate(counts):
        last_world = world == len(counts) - 1
        if world > 0:
            # The selection opened on this world when the one before was finished.
            out += ["# world %d" % world]
        out += open_from_selection(world, 0)
        for level in range(main):
            if level > 0:
                out += ["click NextButton", "wait 1"]
            out += play(world, level)
        if last_world:
            # After the last world the final overlay stands over the panel; its skip leads to the selection.
            out += ["click NextButton", "wait 2", "click SkipButton", "until scene 2", "wait 1"]
        else:
            out += back_to_selection()
        if world == 1:
            # Once, after the first world with extra levels, a notice points at the paged menu: follow it there and back.
            out += ["click PagedMenuButton", "until scene 3", "wait 1", "click Back", "until scene 2", "wait 1"]
        if extra == 0:
            continue
        # The world's extra levels: back on this world's page (the selection shows the next world now), then in the
        # extra view, which lists only the worlds with extra levels; back in the main view afterwards.
        out += ["click Canvas/WorldList/Buttons[%d]" % world, "wait 1", "click VariantToggle", "wait 1",
                "click Canvas/WorldList/Buttons[%d]" % (world - 1), "wait 1"]
        for level in range(main, main + extra):
            out += open_from_selection(world, level) + play(world, level) + back_to_selection()
        out += ["click VariantToggle", "wait 1"]
        if not last_world:
            out += ["click Canvas/WorldList/Buttons[%d]" % (world + 1), "wait 1"]
    out += ["click PagedMenuButton", "until scene 3", "wait 1"]
    return out


if __name__ == "__main__":
    print("\n".join(road()))
