"""Where the art goes and how it is written: each picture as an SVG beside its sprite settings under
content/resources/, and the content keys that name the pictures."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "content"))
RES = os.path.join(ROOT, "resources")

written = []  # every file written, under RES


def use_content(root):
    """Writes the art into the content folder `root` in place of the game's own."""
    global ROOT, RES
    ROOT = os.path.abspath(root)
    RES = os.path.join(ROOT, "resources")


def write(rel, text):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    written.append(rel)


def picture(rel, w, h, body, pivot=(0, 0), ppu=100, defs="", density=1, opaque=False):
    """An SVG of w x h design pixels and its sprite settings. A density above 1 gives the same drawing that many
    more pixels a side, and as many more pixels a unit: as large in the world, sharp where a menu shows it large.
    An opaque picture (a full backdrop, covered to every edge) is kept in 16-bit colour, at half the memory."""
    d = "<defs>%s</defs>\n" % defs if defs else ""
    write(rel + ".svg", '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n%s%s\n'
          "</svg>\n" % (w * density, h * density, w, h, d, body))
    ppu = ppu * density
    ppu = int(ppu) if float(ppu).is_integer() else ppu
    settings = {"pixelsPerUnit": ppu, "pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
    if opaque:
        settings["rgb565"] = True
    write(rel + ".sprite.json", json.dumps(settings) + "\n")


def cell(rel, body, defs="", w=100, h=100, pivot=(0, 0)):
    picture(rel, w, h, body, pivot, 100, defs)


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
