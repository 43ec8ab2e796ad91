#!/usr/bin/env python3
"""Writes the gameplay HUD's prefab, the options screen's prefab and their panel clips.

    tools/art/make_hud_layout.py [CONTENT_DIR]     (default: content/ next to tools/)

Layout is in canvas units of the 1080 x 1920 reference (origin at the centre, the scaler matching width and
height halfway), so that every card fits phones from 9:16 to 9:19.5 and 3:4 tablets. Pictures come from
screens/hud, which drawing/hud.py draws; words are set by the components from the string tables, so the
prefabs hold no text of their own, and where no code sets a label a glyph stands instead.
"""
import os
import sys

from layout import full, rect, write_json

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                          "content"))
RES = os.path.join(ROOT, "resources", "screens")
INK = "#3a2d4d"
CREAM = "#fff6e6"
GREEN, BLUE, ORANGE, RED, PURPLE, NAVY = "#4cb866", "#4a93e0", "#f59a2e", "#e5533f", "#8468d8", "#2b3163"
DIM = [0.05, 0.06, 0.15, 0.74]
CLICK = {"target": "/Hud/ClickAudio", "method": "Play"}


def img(sprite, color, sliced=False, ray=False):
    c = {"color": color, "raycastTarget": ray}
    if sprite: c["sprite"] = "screens/hud/" + sprite
    if sliced: c["type"] = 1
    return c


def obj(name, r, comps=None, children=None, active=None, tag=None):
    o = {"name": name, "rect": r}
    if tag: o["tag"] = tag
    if comps: o["components"] = comps
    if children: o["children"] = children
    if active is not None: o["active"] = active
    return o


def button(name, size, pos, color, glyph, calls, glyph_scale=0.6, amin=None, amax=None, active=None):
    s = size
    return obj(name, rect([s, s], pos, amin, amax), {
        "Image": img("disc", color, ray=True),
        "Button": {"onClick": [CLICK] + calls}},
        [obj("Icon", rect([s * glyph_scale, s * glyph_scale], [0, s * 0.02]), {"Image": img(glyph, "#ffffff")})],
        active)


def text(name, size, pos, font, color=INK, align=4, bold=True, amin=None, amax=None):
    return obj(name, rect(size, pos, amin, amax), {"Text": {"text": "", "fontSize": font, "fontStyle": 1 if bold else 0,
                                                          "alignment": align, "color": color,
                                                          "raycastTarget": False,
                                                          "resizeTextForBestFit": True,
                                                          "resizeTextMinSize": int(font * 0.6),
                                                          "resizeTextMaxSize": font}})


def dim(catch=True):
    return obj("Dim", full(), {"Image": img(None, DIM, ray=catch)})


def card(w, h, children, name="Card", pos=(0, 0), anim=None):
    comps = {"Image": img("panel", CREAM, sliced=True, ray=True)}
    if anim: comps["Animator"] = {"controller": "screens/anim/" + anim, "updateMode": "unscaledTime"}
    return obj(name, rect([w, h], list(pos)), comps, children)


def header(color, glyph, y, size=210):
    return obj("Header", rect([size, size], [0, y]), {"Image": img("disc", color)},
               [obj("Icon", rect([size * 0.58, size * 0.58], [0, 4]), {"Image": img(glyph, "#ffffff")})])


def hud_call(m, target="/Hud"):
    return {"target": target, "method": m}


# ------------------------------------------------------------------ panels
def locked(b):
    """A bar button as the level loads: the HUD wakes it once play starts."""
    b["components"]["Button"]["interactable"] = False
    b["children"][0]["components"]["Image"]["color"] = [0.7843137, 0.7843137, 0.7843137, 0.5019608]
    return b


def top_bar():
    ind = []
    for name, rot in (("Down", 0), ("Up", 180), ("Left", 270), ("Right", 90)):
        ind.append({"name": name, "rect": rect([80, 80]), "rotation": [0, 0, rot],
                    "components": {"Image": img("gravity", "#ffffff")}, "active": name == "Down"})
    stars = [obj("Star%d" % (i + 1), rect([96, 96], [x, 0]), {"Image": img("star", "#ffffff")})
             for i, x in enumerate((-104, 0, 104))]
    return obj("TopBar", rect([0, 260], [0, 0], [0, 1], [1, 1], [0.5, 1]), None, [
        locked(button("PauseButton", 150, [120, -150], NAVY, "pause", [hud_call("OnPauseButton")], amin=[0, 1],
                      amax=[0, 1])),
        locked(button("RestartButton", 150, [290, -150], NAVY, "restart", [hud_call("OnRestartButton")], amin=[0, 1],
                      amax=[0, 1])),
        obj("Gravity", rect([130, 130], [0, -150], [0.5, 1], [0.5, 1]), {"Image": img("disc", NAVY)},
            [obj("Indicators", rect([0, 0]), None, ind)]),
        obj("StarMeter", rect([340, 130], [-200, -150], [1, 1], [1, 1]),
            {"Image": img("pill", [0.17, 0.19, 0.39, 0.85], sliced=True), "HudStarMeter": {}}, stars),
    ])


def pause_panel():
    c = card(880, 1000, [
        header(ORANGE, "pause", 500),
        button("ResumeButton", 300, [0, 130], GREEN, "play", [hud_call("OnPauseButton")], 0.5),
        obj("Buttons", rect([800, 180], [0, -280]), None, [
            button("RestartButton", 170, [-300, 0], BLUE, "restart", [hud_call("OnRestartButton")]),
            button("LevelSelectButton", 170, [-100, 0], PURPLE, "levels", [hud_call("OnLevelSelectButton")]),
            button("HomeButton", 170, [100, 0], ORANGE, "home", [hud_call("OnHomeButton")]),
            button("OptionsButton", 170, [300, 0], NAVY, "gear",
                   [{"target": "/Hud/PausePanel", "method": "Show"}]),
        ]),
    ], anim="panel_pop")
    return obj("PausePanel", full(), {"PairedToggle": {"target": "/Hud/OptionsPanel"}}, [dim(), c], active=False)


def fail_panel():
    me = "/Hud/FailPanel"
    c = card(880, 1080, [
        header(RED, "fail", 540, 230),
        text("Caption", [760, 100], [0, 330], 72),
        text("LevelName", [760, 80], [0, 230], 50, "#5d4f70", bold=False),
        text("MovesText", [760, 90], [0, 110], 60),
        button("RetryButton", 280, [0, -110], GREEN, "restart", [hud_call("OnContinueButton", me)], 0.55),
        obj("Buttons", rect([600, 180], [0, -405]), None, [
            button("LevelSelectButton", 170, [-120, 0], PURPLE, "levels", [hud_call("OnLevelSelectButton", me)]),
            button("HomeButton", 170, [120, 0], ORANGE, "home", [hud_call("OnHomeButton", me)]),
        ]),
    ], anim="panel_pop")
    comps = {"StatCountingPanel": {"hudRoot": "/Hud", "clickSource": "/Hud/ClickAudio",
                                   "levelNameText": "Card/LevelName", "captionText": "Card/Caption",
                                   "backButton": "Card/Buttons/LevelSelectButton",
                                   "gravityIndicators": INDICATORS, "introCover": "/Hud/IntroOverlay"},
             "LocalizedTextRoot": {}}
    return obj("FailPanel", full(), comps, [dim(), c], active=False)


def complete_panel():
    me = "/Hud/CompletePanel"
    c = card(900, 1200, [
        text("Caption", [720, 120], [0, 480], 84),
        text("LevelName", [760, 80], [0, 370], 52, "#5d4f70", bold=False),
        obj("CompletedBadge", rect([190, 190], [390, 590]), {"Image": img("badge", "#ffffff")}, active=False),
        # The level's result: stars, moves, best moves and the next star; the one that saves.
        {"name": "Saving", "rect": rect([820, 420], [0, 60]),
         "children": [{"name": "Result", "prefab": "screens/results/level_result_panel"}]},
    ], anim="complete_celebrate")
    c["components"]["AudioSource"] = {"clip": "audio/sounds/stars", "playOnAwake": True}
    # Directly under the panel: the tutorial finds the buttons by these paths.
    buttons = obj("Buttons", rect([820, 240], [0, -420]),
                  {"Animator": {"controller": "screens/anim/panel_pop", "updateMode": "unscaledTime"}}, [
        button("LevelSelectButton", 180, [-290, 0], PURPLE, "levels", [hud_call("OnMenuButton", me)]),
        button("ReplayButton", 180, [-70, 0], BLUE, "restart", [hud_call("OnReplayButton", me)]),
        button("NextButton", 240, [230, 0], GREEN, "next", [hud_call("OnNextButton", me)], 0.5),
    ])
    final = obj("FinalOverlay", full(), {"Image": img(None, [0.04, 0.05, 0.16, 0.94], ray=True)}, [
        obj("Badge", rect([420, 420], [0, 160]), {"Image": img("badge", "#ffffff"),
                                                  "Animator": {"controller": "screens/anim/final_badge",
                                                               "updateMode": "unscaledTime"}}),
        obj("Stars", rect([0, 0], [0, -200]), None,
            [obj("Star%d" % (i + 1), rect([140, 140], [x, 0]), {"Image": img("star", "#ffd84a")})
             for i, x in enumerate((-170, 0, 170))]),
        button("SkipButton", 170, [-140, 160], BLUE, "skip", [hud_call("SkipFinalOverlay", me)],
               amin=[1, 0], amax=[1, 0]),
    ], active=False)
    comps = {"LevelCompletePanel": {"hudRoot": "/Hud", "clickSource": "/Hud/ClickAudio",
                                    "levelNameText": "Card/LevelName", "captionText": "Card/Caption",
                                    "completedBadge": "Card/CompletedBadge", "finalOverlay": "FinalOverlay",
                                    "subPanel": "FinalOverlay",
                                    "backButton": "Buttons/LevelSelectButton",
                                    "gravityIndicators": INDICATORS, "introCover": "/Hud/IntroOverlay"},
             "LocalizedTextRoot": {}}
    return obj("CompletePanel", full(), comps, [dim(), c, buttons, final], active=False)


def wait_panel():
    return obj("WaitPanel", full(), None, [
        dim(),
        button("PlayButton", 320, [0, 0], GREEN, "play", [hud_call("OnContinueButton")], 0.5),
    ], active=False)


INDICATORS = ["/Hud/TopBar/Gravity/Indicators/" + n for n in ("Down", "Up", "Left", "Right")]


def intro_overlay():
    return obj("IntroOverlay", full(), {
        "Image": {"color": [0.05, 0.06, 0.15, 0.72]},
        "Button": {"transition": 0, "onClick": [{"target": ".", "method": "OnCloseButton"}]},
        "IntroOverlayPanel": {}}, [
        obj("Label", rect([0, 0], None, [0.08, 0.5], [0.92, 0.72]), {
            "Text": {"text": "", "fontSize": 68, "fontStyle": 1, "alignment": 4, "color": [1, 1, 1, 0],
                     "raycastTarget": False},
            "Shadow": {"effectColor": [0, 0, 0, 0.55], "effectDistance": [3, -4]}}),
        obj("TapHint", rect([160, 160], [0, -260]), {"Image": img("play", [1, 1, 1, 0.85]),
                                                    "Animator": {"controller": "screens/anim/tap_hint",
                                                                 "updateMode": "unscaledTime"}}),
    ], active=False)


def hud():
    return {"name": "Hud", "tag": "Hud", "rect": full(),
            "components": {"GameHud": {"hudRoot": ".", "clickSource": "ClickAudio",
                                       "gravityIndicators": INDICATORS,
                                       "introCover": "IntroOverlay",
                                       "backButton": "TopBar/PauseButton"},
                           "LocalizedTextRoot": {}},
            "children": [
                {"name": "ClickAudio",
                 "components": {"AudioSource": {"clip": "audio/sounds/click_1", "playOnAwake": False}}},
                top_bar(), wait_panel(), pause_panel(), fail_panel(), complete_panel(),
                {"name": "OptionsPanel", "prefab": "screens/options_menu", "active": False},
                intro_overlay(),
            ]}


# ------------------------------------------------------------------ options
def toggle(name, y, label_or_glyph, calls, is_label=True):
    kids = []
    if is_label:
        kids.append(text("Label", [560, 110], [-110, 0], 50, INK, 3))
    else:
        kids.append(obj("Glyph", rect([120, 120], [-330, 0]), {"Image": img("disc", PURPLE)},
                        [obj("Icon", rect([76, 76]), {"Image": img(label_or_glyph, "#ffffff")})]))
    kids.append(obj("Box", rect([130, 130], [320, 0]), {"Image": img("disc", "#d9cfe6", ray=True)},
                    [obj("Check", rect([84, 84], [0, 2]), {"Image": img("check", GREEN)})]))
    # The whole row takes the tap, label included.
    return obj(name, rect([780, 140], [0, y]), {"Image": {"color": [1, 1, 1, 0], "raycastTarget": True},
                                               "Toggle": {"graphic": "Box/Check", "targetGraphic": "Box",
                                                          "isOn": True,
                                                          "onValueChanged": [CLICK_OPT] + calls}}, kids)


CLICK_OPT = {"target": "/Options/ClickAudio", "method": "Play"}


def slider(name, y, glyph, method):
    return obj(name, rect([780, 140], [0, y]), None, [
        obj("Glyph", rect([120, 120], [-330, 0]), {"Image": img("disc", BLUE)},
            [obj("Icon", rect([76, 76]), {"Image": img(glyph, "#ffffff")})]),
        obj("Slider", rect([560, 130], [110, 0]), {
            "Slider": {"fillRect": "Track/Fill", "handleRect": "Handle Area/Handle",
                       "targetGraphic": "Handle Area/Handle", "value": 1,
                       "onValueChanged": [{"target": "/Options", "method": method}]}}, [
            obj("Track", rect([-60, 40], None, [0, 0.5], [1, 0.5]), {"Image": img("pill", "#d9cfe6", True, True)}, [
                obj("Fill", rect([0, 0], None, [0, 0], [1, 1]), {"Image": img("pill", BLUE, True)})]),
            obj("Handle Area", rect([-60, -20], None, [0, 0], [1, 1]), None, [
                obj("Handle", rect([110, 0], None, [1, 0], [1, 1]), {"Image": img("knob", "#ffffff", ray=True)})]),
        ]),
    ])


def small_button(name, size, pos, color, glyph, calls, scale=0.6):
    b = button(name, size, pos, color, glyph, calls, scale)
    b["components"]["Button"]["onClick"][0] = CLICK_OPT
    return b


def option_rows():
    rows = []
    for i in range(6):
        rows.append(obj("Row%d" % (i + 1), rect([800, 190]), {"LayoutElement": {"preferredHeight": 190}}, [
            text("Title", [760, 64], [0, 50], 46, INK, 3, amin=[0.5, 0.5], amax=[0.5, 0.5]),
            text("Text", [760, 90], [0, -24], 36, "#5d4f70", 0, False),
            obj("Footer", rect([800, 6], [0, -92]), None,
                [obj("Divider", rect([700, 6]), {"Image": img("pill", "#d9cfe6", True)})]),
        ], active=False))
    return rows


def options():
    main = card(900, 1380, [
        header(NAVY, "gear", 690),
        small_button("BackButton", 140, [380, 620], RED, "close", [{"target": "/Options", "method": "Back"}]),
        slider("Music", 440, "music", "ApplyFirstVolume"),
        slider("Sounds", 290, "speaker", "ApplySecondVolume"),
        toggle("GravityArrows", 120, None, [{"target": "/Options", "method": "OnGravityArrowsToggle"}]),
        toggle("LandingHints", -30, None, [{"target": "/Options", "method": "OnLandingHintsToggle"}]),
        toggle("LevelOverlay", -180, None, [{"target": "/Options", "method": "OnLevelOverlayToggle"}]),
        toggle("Vibration", -330, "vibrate", [{"target": "/Options", "method": "OnFourthOptionToggle"}], False),
        obj("Buttons", rect([700, 180], [0, -530]), None, [
            small_button("ResetButton", 160, [-120, 0], ORANGE, "reset",
                         [{"target": "/Options", "method": "ShowResetConfirm"}]),
            small_button("ListButton", 160, [120, 0], BLUE, "list",
                         [{"target": "/Options", "method": "OpenOptionList"}]),
        ]),
    ], anim="panel_pop")
    confirm = obj("ResetConfirm", full(), None, [dim(), card(720, 560, [
        header(ORANGE, "reset", 280),
        small_button("ConfirmButton", 200, [-150, -40], GREEN, "check",
                     [{"target": "/Options", "method": "ResetSettings"}]),
        small_button("CancelButton", 200, [150, -40], RED, "close",
                     [{"target": "/Options", "method": "HideResetConfirm"}]),
    ], anim="panel_pop")], active=False)
    lst = obj("OptionList", full(), {"OptionListBinder": {"rows": ["Pool/Row%d" % (i + 1) for i in range(6)]}}, [
        dim(),
        card(900, 1380, [
            header(BLUE, "list", 690),
        ], anim="panel_pop"),
        small_button("CloseButton", 140, [380, 620], RED, "close", [{"target": "/Options", "method": "Back"}]),
        obj("Viewport", rect([820, 1180], [0, -40]), None, [
            obj("Content", rect([0, 0], None, [0, 0], [1, 1]),
                {"VerticalLayoutGroup": {"spacing": 10, "childControlHeight": False, "childForceExpandHeight": False,
                                         "childControlWidth": False, "childAlignment": 1}})]),
        obj("Pool", rect([0, 0]), None, option_rows(), active=False),
    ], active=False)
    return {"name": "Options", "rect": full(),
            "components": {"OptionsMenu": {
                "firstVolumeSlider": "Card/Music/Slider", "secondVolumeSlider": "Card/Sounds/Slider",
                "gravityArrowsToggle": "Card/GravityArrows", "landingHintsToggle": "Card/LandingHints",
                "levelOverlayToggle": "Card/LevelOverlay", "fourthOptionToggle": "Card/Vibration",
                "optionList": "OptionList",
                "optionLabels": ["Card/GravityArrows/Label", "Card/LandingHints/Label", "Card/LevelOverlay/Label"],
                "backButton": "Card/BackButton", "resetConfirm": "ResetConfirm"},
                "LocalizedTextRoot": {}},
            "children": [{"name": "ClickAudio",
                          "components": {"AudioSource": {"clip": "audio/sounds/click_1", "playOnAwake": False}}},
                         dim(), main, confirm, lst]}


def dump(rel, data):
    write_json(os.path.join(RES, rel), data)


# ------------------------------------------------------------------ animations
def curve(path, field, keys, comp="Transform"):
    return {"path": path, "component": comp, "field": field, "keys": keys}


def scale_curves(path, keys):
    return [curve(path, "localScale.x", keys), curve(path, "localScale.y", keys)]


def anims():
    pop = [[0, 0.75], [0.18, 1.05], [0.3, 1.0]]
    dump("anim/panel_pop.anim", {"length": 0.3, "loop": False, "curves": scale_curves("", pop)})
    dump("anim/panel_pop.controller", {"layers": [{"name": "Base", "defaultState": "Pop",
                                                   "states": [{"name": "Pop", "clip": "screens/anim/panel_pop"}]}]})
    cel = scale_curves("", [[0, 0.6], [0.25, 1.06], [0.4, 1.0], [1.4, 1.0]])
    for i, t in enumerate((0.45, 0.65, 0.85)):
        cel += scale_curves("Saving/Result/Summary/Stars/Star%d" % (i + 1),
                            [[0, 0], [t, 0], [t + 0.18, 1.3], [t + 0.32, 1.0], [1.4, 1.0]])
    cel += scale_curves("CompletedBadge", [[0, 0], [1.0, 0], [1.2, 1.25], [1.4, 1.0]])
    dump("anim/complete_celebrate.anim", {"length": 1.4, "loop": False, "curves": cel})
    dump("anim/complete_celebrate.controller",
         {"layers": [{"name": "Base", "defaultState": "Celebrate",
                      "states": [{"name": "Celebrate", "clip": "screens/anim/complete_celebrate"}]}]})
    dump("anim/final_badge.anim", {"length": 1.6, "loop": True, "curves": scale_curves("", [[0, 1.0], [0.8, 1.08],
                                                                                          [1.6, 1.0]])})
    dump("anim/final_badge.controller", {"layers": [{"name": "Base", "defaultState": "Glow",
                                                     "states": [{"name": "Glow", "clip": "screens/anim/final_badge"}]}]})
    dump("anim/tap_hint.anim", {"length": 1.2, "loop": True, "curves": scale_curves("", [[0, 0.9], [0.6, 1.05],
                                                                                       [1.2, 0.9]])})
    dump("anim/tap_hint.controller", {"layers": [{"name": "Base", "defaultState": "Pulse",
                                                  "states": [{"name": "Pulse", "clip": "screens/anim/tap_hint"}]}]})


def layered(o, order):
    o.setdefault("components", {})
    o["components"]["Canvas"] = {"overrideSorting": True, "sortingOrder": order}
    o["components"]["GraphicRaycaster"] = {}


h = hud()
for child in h["children"]:
    if child["name"] in ("PausePanel", "FailPanel", "WaitPanel", "IntroOverlay"):
        layered(child, 3)
    elif child["name"] == "CompletePanel":
        layered(child, 1)
o = options()
layered(o, 4)
dump("hud.json", h)
dump("options_menu.json", o)
anims()
