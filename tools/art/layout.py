"""What the layout scripts share: the rect of a UI object, and how a prefab or scene is written as JSON."""
import json
import os


def rect(size=None, pos=None, amin=None, amax=None, pivot=None):
    r = {}
    if amin is not None: r["anchorMin"] = amin
    if amax is not None: r["anchorMax"] = amax
    if pivot is not None: r["pivot"] = pivot
    if size is not None: r["sizeDelta"] = size
    if pos is not None: r["anchoredPosition"] = pos
    return r


def full():
    """A rect that fills its parent."""
    return rect([0, 0], None, [0, 0], [1, 1])


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
