#!/usr/bin/env python3
"""Writes the world and level selection (scene 2), its level page and connector prefabs.

    tools/art/make_selection_layout.py [CONTENT_DIR]     (default: content/ next to tools/)

Layout is in canvas units of the 1080 x 1920 reference (origin at the centre, the scaler matching width and height
halfway), so the bars keep to the screen's edges from 9:19.5 phones to 3:4 tablets. Each world's grid sits on its map
(selection_art.py draws the maps with an island under every button place); the map spans the screen's width and the
buttons are anchored at their places on it. Words come from the string tables through
the components; where no code sets a label a glyph stands instead.

What the scene holds, top to bottom: the event bus, camera, event system, the click player ("Clicks"), the menu root,
the content picker and a level session; the canvas with the screen (a vertical scroll view whose content "Pages" shows
the world's map and holds one grid per world), the top bar (back, counters), the variant toggle, the paged-menu button
with the one-time notice panel after it, and the level panel (a pager of level pages with Play).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import selection_art as SA  # noqa: E402
from drawing import palettes  # noqa: E402
from layout import full, rect, write_json  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content"))
INK, BLUE, DEEP, CREAM = "#3a2d4d", "#3b4bb8", "#1f2656", "#fff6e6"
ORANGE, RED, GREEN = "#f59a2e", "#e5533f", "#4cb866"
DIM = [0.05, 0.06, 0.15, 0.74]
MAP_H = SA.MAP_H
WORLDS = palettes.WORLDS
# A level button's palette roles: [0] the highlight (four stars, a collected reward), [1] the number, earned
# stars and a reward still to find, [2] stars not earned yet, [3] the frame. The dark centre behind the number
# and the stars keeps every one of them readable.
HIGHLIGHT, FOREGROUND, UNEARNED = "#ffc233", "#ffffff", "#59608a"
FRAMES = {"steps": "#4a93e0", "woods": "#e5733f", "caves": "#5ee0d8", "works": "#4cb866", "starfall": "#ff8ac2"}
CENTRE = "#1f2150"
CLICK = {"target": "/Clicks", "method": "PlayRandom"}
# The world dock along the bottom and the width of one world in it: five fit across the narrowest screen (a
# 9:19.5 phone leaves the canvas about 980 wide).
DOCK_H, CHIP_W = 244, 178


def rgba(hex_colour, a=1.0):
    return [round(int(hex_colour[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)] + [a]


def inverted(colour):
    return [round(1 - c, 4) for c in colour[:3]] + [colour[3]]


def obj(name, r, comps=None, children=None, active=None):
    o = {"name": name, "rect": r}
    if comps: o["components"] = comps
    if children: o["children"] = children
    if active is not None: o["active"] = active
    return o


def img(sprite, color="#ffffff", ray=False, sliced=False, aspect=False):
    c = {"color": color, "raycastTarget": ray}
    if sprite: c["sprite"] = sprite
    if sliced: c["type"] = 1
    if aspect: c["preserveAspect"] = True
    return c


def text(name, size, pos, font, color=INK, align=4, bold=True, amin=None, amax=None, shadow=None, one_line=False):
    # A one-line label shrinks to fit its width instead of wrapping onto a line it has no room for.
    comps = {"Text": {"text": "", "fontSize": font, "fontStyle": 1 if bold else 0, "alignment": align,
                      "color": color, "raycastTarget": False, "resizeTextForBestFit": True,
                      "resizeTextMinSize": int(font * 0.55), "resizeTextMaxSize": font}}
    if one_line:
        comps["Text"]["horizontalOverflow"] = 1
    if shadow: comps["Shadow"] = {"effectColor": shadow, "effectDistance": [0, -4]}
    return obj(name, rect(size, pos, amin, amax), comps)


def disc_button(name, size, pos, color, glyph, calls, amin=None, amax=None, glyph_scale=0.58):
    return obj(name, rect([size, size], pos, amin, amax), {
        "Image": img("screens/hud/disc", color, ray=True),
        "Button": {"onClick": calls}},
        [obj("Icon", rect([size * glyph_scale, size * glyph_scale], [0, size * 0.02]),
             {"Image": img(glyph, "#ffffff")})])


# ------------------------------------------------------------------ the level grids
def level_button(name, x, y, world, extra):
    frame = rgba(FRAMES[WORLDS[world]])
    main_palette = [rgba(HIGHLIGHT), rgba(FOREGROUND), rgba(UNEARNED), frame]
    extra_palette = [inverted(c) for c in main_palette]
    palette = extra_palette if extra else main_palette
    centre = inverted(rgba(CENTRE)) if extra else rgba(CENTRE)
    stars = [obj("Star%d" % (i + 1), rect([38, 40], [dx, -38 + (6 if i == 1 else 0)]),
                 {"Image": img("screens/selection/star", palette[2])}) for i, dx in enumerate((-42, 0, 42))]
    s = SA.BUTTON
    # Anchored at its place on the map, so that it stays over its island however wide the map is drawn.
    place = [round(x / SA.MAP_W, 5), round(1 - y / MAP_H, 5)]
    return obj(name, rect([s, s], [0, 0], place, place), {
        "Image": img("screens/selection/button", palette[3], ray=True),
        "Button": {},
        "LevelPanelController": {"mainPalette": main_palette, "extraPalette": extra_palette}}, [
        obj("Centre", rect([148, 148], [0, 2]), {"Image": img("screens/selection/centre", centre)}),
        text("Number", [130, 86], [0, 20], 70, palette[1]),
        obj("Stars", rect([150, 50], [0, 0]), None, stars),
        obj("Reward", rect([58, 62], [62, 66]), {"Image": img("screens/selection/reward_empty", palette[1])}),
    ])


def grid(world):
    main, extra = SA.buttons(world)
    return obj("World%d" % world, full(), {"LevelGridPanel": {"connectorPrefab": "prefab:screens/selection/connector"}},
               [obj("Connectors", full()),
                obj("Main", full(), None, [level_button("Level%d" % i, x, y, world, False)
                                           for i, (x, y) in enumerate(main)]),
                obj("Extra", full(), None, [level_button("Extra%d" % i, x, y, world, True)
                                            for i, (x, y) in enumerate(extra)], active=False)])


def connector_prefab():
    return obj("Connector", full(), {
        "PolylineGraphic": {"color": [1, 1, 1, 0.75], "lineThickness": 22, "raycastTarget": False},
        "LevelConnectorLine": {}})


# ------------------------------------------------------------------ the level page
def level_page():
    # The page, 900 x 1300: the title, the picture in its frame (the reward mark at its corner), the result on a
    # dark plate under the caption, and Play between the page arrows.
    result_overrides = {
        "Best": {"rect": {"anchoredPosition": [-190, -150]}},
        "Best/Label": {"active": False},
        "Next": {"rect": {"anchoredPosition": [190, -150]}},
        "Best/Value": {"Text": {"color": "#ffffff"}},
        "Next/Next": {"Text": {"color": "#c9cff5"}},
        "Next/Value": {"Text": {"color": "#ffffff"}},
        "Moves": {"active": False},
    }
    result = {"name": "Result", "prefab": "screens/results/level_result_panel", "scale": [0.66, 0.66, 1],
              "rect": rect([860, 520], [0, -27]), "overrides": result_overrides}
    return obj("LevelPage", rect([900, 1300]), {"LevelPanelHeader": {}}, [
        text("Title", [820, 100], [0, 580], 54, INK),
        obj("Frame", rect([404, 548], [0, 250]), {"Image": img("screens/common/panel", "#ffffff", sliced=True)},
            [obj("Picture", rect([-36, -36], None, [0, 0], [1, 1]), {"Image": img(None, "#ffffff", aspect=True)})]),
        obj("Plate", rect([820, 400], [0, -225]), {"Image": img("screens/hud/panel", DEEP, sliced=True)},
            [result]),
        # The caption heads the plate: the best rating and the best moves below it.
        obj("Header", full(), None, [
            text("Caption", [500, 64], [0, -62], 40, "#ffffff"),
            obj("Reward", rect([96, 100], [192, 505]), None,
                [obj("Icon", rect([88, 94]), {"Image": img("screens/selection/reward", HIGHLIGHT)})]),
        ]),
        obj("Play", rect([400, 160], [0, -540]), {"Image": img("screens/common/pill", "#ffffff", ray=True,
                                                               sliced=True),
                                                  "Button": {"onClick": [{"target": "..", "method": "Play"}]}},
            [obj("Icon", rect([92, 92], [6, 6]), {"Image": img("screens/hud/play", "#ffffff")})]),
    ])


def level_panel():
    snap = obj("Snap", rect([900, 1300]), {
        "Image": img(None, [1, 1, 1, 0], ray=True),
        "RectMask2D": {},
        "ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": True, "vertical": False,
                       "movementType": 1},
        "HorizontalPageSnap": {"swipeEnabled": True, "previousButton": "../PreviousPage", "nextButton": "../NextPage",
                               "PageChanged": [{"target": "..", "method": "OnPageChanged"}]}},
        [obj("Pages", rect([0, 0], None, [0, 0], [1, 1], [0, 0.5]))])
    return obj("LevelPanel", full(), {
        "LevelListPanel": {"pagePrefab": "prefab:screens/selection/level_page", "backButton": "Close"}}, [
        obj("Dim", full(), {"Image": img(None, DIM, ray=True)}),
        obj("Card", rect([900, 1300]), {"Image": img("screens/common/panel", CREAM, ray=True, sliced=True)}),
        snap,
        disc_button("PreviousPage", 140, [-330, -540], BLUE, "screens/selection/arrow", [CLICK]) |
        {"rotation": [0, 0, 180]},
        disc_button("NextPage", 140, [330, -540], BLUE, "screens/selection/arrow", [CLICK]),
        disc_button("Close", 130, [400, 615], RED, "screens/hud/close",
                    [CLICK, {"target": "..", "method": "Close"}]),
    ])


# ------------------------------------------------------------------ bars
def counter(name, x, icon, tint="#ffffff"):
    # In the extra view the chip and its contents take their inverted colours.
    return obj(name, rect([300, 104], [x, -296], [0.5, 1], [0.5, 1]),
               {"Image": img("screens/selection/chip", "#ffffff", sliced=True), "ThemeColorApplier": {}}, [
        obj("Icon", rect([74, 74], [-92, 2]), {"Image": img(icon, tint)}),
        text("Count", [170, 80], [40, 2], 52, BLUE),
    ])


# ------------------------------------------------------------------ world lists
def world_pager():
    # The page maker comes before the pager on the object, so that its pages exist when the pager starts.
    return obj("WorldPager", rect([560, 120], [0, -115], [0.5, 1], [0.5, 1]), {
        "Image": img(None, [1, 1, 1, 0], ray=True),
        "RectMask2D": {},
        "ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": True, "vertical": False, "movementType": 1},
        "WorldListPager": {"entryPrefab": "prefab:screens/selection/world_page"},
        "HorizontalPageSnap": {"swipeEnabled": True,
                               "PageChanged": [{"target": ".", "method": "OnPageChanged"},
                                               {"target": "/Canvas/WorldBar/Dots", "method": "OnPageChanged"}]}},
        [obj("Pages", rect([0, 0], None, [0, 0], [1, 1], [0, 0.5]))])


def world_page_prefab():
    # A page of the world pager: the world's label on a chip; a tap opens the popup (the label is the first child).
    return obj("WorldPage", rect([560, 120]), {
        "Image": img("screens/selection/chip", "#ffffff", ray=True, sliced=True),
        "Button": {"onClick": [{"target": ".", "method": "OnClick"}]},
        "OpenScreenButton": {}}, [
        text("Label", [-110, -24], [-22, 2], 46, BLUE, amin=[0, 0], amax=[1, 1], one_line=True),
        obj("Arrow", rect([44, 30], [-52, 0], [1, 0.5], [1, 0.5]), {"Image": img("pages/more", BLUE)})])


def dot_prefab():
    return obj("Dot", rect([30, 30]), {"Image": img("screens/selection/dot", "#ffffff"),
                                       "LayoutElement": {"preferredWidth": 30, "preferredHeight": 30}})


def world_button_prefab():
    # A place in the world dock: the world's map in a round badge, its label under it and its star progress.
    return obj("WorldButton", rect([CHIP_W, 212]), {
        "Image": img("screens/selection/chip", "#ffffff", ray=True, sliced=True),
        "Button": {"onClick": [{"target": ".", "method": "OnClick"}]},
        "WorldButton": {"progressText": "Progress"},
        "LayoutElement": {"preferredWidth": CHIP_W, "preferredHeight": 212}}, [
        # the top of the world's map, drawn at the map's own shape, seen through a round mask
        obj("Badge", rect([86, 86], [0, 48]), {
            "Image": img("screens/selection/badge", "#ffffff"), "Mask": {"showMaskGraphic": False}}, [
            obj("Icon", rect([86, 224], [0, -69], [0.5, 1], [0.5, 1]), {"Image": img(None, "#ffffff")})]),
        obj("Rim", rect([94, 94], [0, 48]), {"Image": img("screens/selection/badge_rim")}),
        # a long label takes two lines rather than a size too small to read
        text("Number", [CHIP_W - 34, 50], [0, -22], 21, BLUE),
        text("Progress", [CHIP_W - 34, 28], [0, -68], 23, INK, bold=False),
    ])


def world_list():
    # Along the bottom, a dock of the worlds the view offers; it shows once the screen has started. The map scrolls
    # on under it, and a shade keeps the dock apart from the map.
    return obj("WorldList", rect([0, DOCK_H], [0, 0], [0, 0], [1, 0], [0.5, 0]), {
        "WorldListScreen": {"buttonPrefab": "prefab:screens/selection/world_button"}}, [
        dict(obj("Shade", full(), {"Image": img("screens/selection/shade", "#ffffff")}), scale=[1, -1, 1]),
        obj("Buttons", rect([0, -24], [0, 0], [0, 0], [1, 1]), {
            "HorizontalLayoutGroup": {"spacing": 6, "childAlignment": 4, "childControlWidth": False,
                                      "childControlHeight": False, "childForceExpandWidth": False,
                                      "childForceExpandHeight": False}}, active=False)])


def world_entry_prefab():
    # A page of the popup: the world's picture (its own image) with its label on the picture's plate.
    return obj("WorldEntry", rect([600, 520]), {
        "Image": img(None, "#ffffff", ray=True, aspect=True),
        "Button": {},
        "SelectButton": {}}, [
        text("Number", [500, 110], [0, -188], 40, BLUE)])


def world_popup():
    pager = obj("PopupPager", rect([620, 540], [0, 90]), {
        "Image": img(None, [1, 1, 1, 0], ray=True),
        "RectMask2D": {},
        "ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": True, "vertical": False, "movementType": 1},
        "HorizontalPageSnap": {"swipeEnabled": True, "previousButton": "../PreviousWorld",
                               "nextButton": "../NextWorld"}},
        [obj("Pages", rect([0, 0], None, [0, 0], [1, 1], [0, 0.5]))])
    return obj("WorldPopup", full(), {
        "WorldListPopup": {"buttonPrefab": "prefab:screens/selection/world_entry", "content": "Card/PopupPager/Pages"}},
        [obj("Dim", full(), {"Image": img(None, DIM, ray=True)}),
         obj("Card", rect([860, 820]), {"Image": img("screens/common/panel", CREAM, ray=True, sliced=True)}, [
             pager,
             disc_button("PreviousWorld", 120, [-370, 90], BLUE, "screens/selection/arrow", [CLICK]) |
             {"rotation": [0, 0, 180]},
             disc_button("NextWorld", 120, [370, 90], BLUE, "screens/selection/arrow", [CLICK]),
             disc_button("Close", 130, [0, -285], RED, "screens/hud/close",
                         [CLICK, {"target": "/Canvas/WorldPopup", "method": "Close"}])])],
        active=False)


# The variant toggle and the paged-menu button stand at the lower right, the second 61 units right of and 224 below
# the first, which is where the notice panel's hand moves for its paged-menu hint.
TOGGLE = [-210, DOCK_H + 334]
PAGES_BUTTON = [TOGGLE[0] + 61, TOGGLE[1] - 224]


def round_button(name, pos, icon, calls, children=()):
    return obj(name, rect([180, 186], pos, [1, 0], [1, 0]), {
        "Image": img("screens/title/bubble", "#ffffff", ray=True),
        "Button": {"onClick": calls}},
        [obj("Icon", rect([128, 128], [0, 4]), {"Image": img(icon, "#ffffff")})] + list(children))


def tutorial_panel():
    # The hand points at the toggle from below; moved by (61, -224) it points at the paged-menu button.
    hand_tip = [-7, 63]
    pointer = [TOGGLE[0] + 7, TOGGLE[1] - 70 - hand_tip[1]]
    return {"name": "TutorialPanel", "prefab": "screens/tutorial_panel", "active": False,
            "overrides": {"Pointer": {"rect": {"anchorMin": [1, 0], "anchorMax": [1, 0],
                                               "anchoredPosition": pointer}}}}


def scene():
    # The content spans the screen's width, and its pivot is its centre: the viewport mapper measures a button's
    # place from there.
    pages = obj("Pages", rect([0, MAP_H], [0, -MAP_H / 2], [0, 1], [1, 1], [0.5, 0.5]),
                {"Image": img(None, "#ffffff", ray=True)}, [grid(w) for w in range(len(WORLDS))])
    screen = obj("Screen", full(), {
        "ChapterSelectScreen": {
            "levelPanelObject": "/Canvas/LevelPanel",
            "starsCounterText": "/Canvas/WorldBar/Stars/Count",
            "levelsCounterText": "/Canvas/WorldBar/Levels/Count",
            "levelListPanel": "/Canvas/LevelPanel",
            "tutorialLockedObject": "/Canvas/PagedMenuButton",
            "tutorialDoneObject": "/Canvas/PagedMenuButton",
            "extraLevelsMarker": "/Canvas/VariantToggle",
            "tutorialPanelObject": "/Canvas/TutorialPanel",
            "backBlockingObject": "/Canvas/TutorialPanel",
            "worldListPopupObject": "/Canvas/WorldPopup",
            "worldListPager": "/Canvas/WorldBar/WorldPager",
            "worldListScreen": "/Canvas/WorldList",
            "backButtonObject": "/Canvas/WorldPopup/Card/Close"},
        "ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": False, "vertical": True,
                       "movementType": 1},
        "ScrollRectTweenMover": {},
        "RectViewportMapper": {"viewport": "."}}, [pages])
    top = obj("WorldBar", rect([0, 400], [0, 0], [0, 1], [1, 1], [0.5, 1]), None, [
        obj("Shade", rect([0, 0], None, [0, 0], [1, 1]), {"Image": img("screens/selection/shade", "#ffffff")}),
        obj("Back", rect([150, 155], [110, -115], [0, 1], [0, 1]), {
            "Image": img("screens/title/back", "#ffffff", ray=True),
            "Button": {"onClick": [{"target": "/Canvas/Screen", "method": "Back"}]}}),
        world_pager(),
        obj("Dots", rect([400, 30], [0, -198], [0.5, 1], [0.5, 1]), {
            "PageIndicatorDots": {"pagerTransform": "/Canvas/WorldBar/WorldPager",
                                  "dotPrefab": "prefab:screens/selection/dot",
                                  "dotSprites": ["screens/selection/dot", "screens/selection/dot_lit"]},
            "HorizontalLayoutGroup": {"spacing": 14, "childAlignment": 4, "childForceExpandWidth": False,
                                      "childForceExpandHeight": False}}),
        counter("Stars", -165, "screens/common/star", HIGHLIGHT),
        counter("Levels", 165, "screens/selection/flag", "#ff8a5a"),
    ])
    toggle = round_button("VariantToggle", TOGGLE, "screens/selection/extra", [
        CLICK, {"target": ".", "method": "OnClick"}],
        # In the extra view a face that leads back to the main levels covers the gem.
        [obj("Main", rect([164, 164], [0, 4]), {"Image": img("screens/selection/centre", "#eef5ff")},
             [obj("Icon", rect([128, 128]), {"Image": img("screens/selection/main", "#ffffff")})], active=False)])
    toggle["components"]["VariantToggleButton"] = {"toggledObject": "Main"}
    paged = round_button("PagedMenuButton", PAGES_BUTTON, "screens/title/bubble_icon_0", [
        {"target": "/Canvas/Screen", "method": "OpenPages"}])
    canvas = {"name": "Canvas", "rect": {}, "components": {
        "Canvas": {},
        "CanvasScaler": {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
        "GraphicRaycaster": {}, "LocalizedTextRoot": {}},
        "children": [screen, top, world_list(), toggle, paged, tutorial_panel(), level_panel(), world_popup()]}
    return {"objects": [
        {"name": "Event Bus", "components": {"GameEventBus": {}}},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": {"Camera": {"orthographic": True, "orthographicSize": 9.6, "backgroundColor": "#bfe4f0"}}},
        {"name": "EventSystem", "components": {"EventSystem": {}, "StandaloneInputModule": {}}},
        {"name": "Clicks", "components": {"AudioSource": {"output": "Effects", "playOnAwake": False},
                                          "RandomClipPlayer": {}}},
        {"name": "Menu Root", "components": {"MenuScreenRoot": {}}},
        {"name": "Content Picker", "components": {"WorldContentPicker": {}}},
        {"name": "Level Session", "components": {"LevelSession": {}}},
        canvas]}


def write(rel, data):
    write_json(os.path.join(ROOT, rel), data)


def main():
    write("scenes/level_select.json", scene())
    write("resources/screens/selection/level_page.json", level_page())
    write("resources/screens/selection/connector.json", connector_prefab())
    write("resources/screens/selection/world_page.json", world_page_prefab())
    write("resources/screens/selection/world_button.json", world_button_prefab())
    write("resources/screens/selection/world_entry.json", world_entry_prefab())
    write("resources/screens/selection/dot.json", dot_prefab())
    print("the selection scene and its prefabs under %s" % ROOT)


if __name__ == "__main__":
    main()
