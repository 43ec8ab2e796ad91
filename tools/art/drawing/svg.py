"""SVG shapes as text, with numbers written short so that the files stay small and stable."""
import math


K = 0.5523  # cubic handle for a quarter circle


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rrect(x0, y0, x1, y1, tl=0.0, tr=0.0, br=0.0, bl=0.0):
    """A rectangle path with its own radius at each corner (SVG y down: tl is the upper left)."""
    p = ["M%s %s" % (f(x0 + tl), f(y0)), "L%s %s" % (f(x1 - tr), f(y0))]
    if tr:
        p.append("C%s %s %s %s %s %s" % (f(x1 - tr + tr * K), f(y0), f(x1), f(y0 + tr - tr * K), f(x1), f(y0 + tr)))
    p.append("L%s %s" % (f(x1), f(y1 - br)))
    if br:
        p.append("C%s %s %s %s %s %s" % (f(x1), f(y1 - br + br * K), f(x1 - br + br * K), f(y1), f(x1 - br), f(y1)))
    p.append("L%s %s" % (f(x0 + bl), f(y1)))
    if bl:
        p.append("C%s %s %s %s %s %s" % (f(x0 + bl - bl * K), f(y1), f(x0), f(y1 - bl + bl * K), f(x0), f(y1 - bl)))
    p.append("L%s %s" % (f(x0), f(y0 + tl)))
    if tl:
        p.append("C%s %s %s %s %s %s" % (f(x0), f(y0 + tl - tl * K), f(x0 + tl - tl * K), f(y0), f(x0 + tl), f(y0)))
    return "".join(p) + "Z"


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def rect(x, y, w, h, fill, r=0, extra=""):
    rr = ' rx="%s"' % f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (f(x), f(y), f(w), f(h), rr, fill, extra)


def circle(x, y, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(x), f(y), f(r), fill, extra)


def ellipse(x, y, rx, ry, fill, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (f(x), f(y), f(rx), f(ry), fill, extra)


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill, extra)


def line(points, color, width, extra=""):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, color, f(width), extra))


def op(a):
    return ' opacity="%s"' % f(a)


def group(body, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, body)


def lingrad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%s"' % f(a) if a < 1 else "")
                for o, c, a in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (gid, x1, y1, x2, y2, s)


def radgrad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%s"' % f(a) if a < 1 else "")
                for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)


def mixc(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def star_points(cx, cy, r_out, r_in, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"
    # the hole, drawn the other way round so that it stays open
    d += "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (f(cx + hole), f(cy), f(hole), f(hole), f(cx - hole),
                                                          f(cy), f(hole), f(hole), f(cx + hole), f(cy))
    return d
