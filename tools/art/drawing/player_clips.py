"""The player's animation clips, made from key poses, and the controller that plays them."""
import json

from .output import write
from .player import PARTS, REST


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
