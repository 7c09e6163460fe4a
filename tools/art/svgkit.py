"""Tiny SVG writer for the game's art.

The game rasterises these files with librsvg and cairo on the desktop and with
nanosvg in the browser, so only a small common subset is emitted: basic shapes,
flat colours and gradients in percentages or user space. Every shape extends a running bounding box so that wardrobe
items can be cropped to what they actually draw.
"""
import math

FRAME_W, FRAME_H = 900, 1800
# Icons show paired pieces (earrings, bangles) from one side only.
ONE_SIDE = [False]


def fmt(v):
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


class Path:
    """Absolute-coordinate path: a list of (cmd, points) with M, L, C, Q, Z."""

    def __init__(self):
        self.cmds = []

    def M(self, x, y):
        self.cmds.append(("M", [(x, y)]))
        return self

    def L(self, x, y):
        self.cmds.append(("L", [(x, y)]))
        return self

    def Q(self, x1, y1, x, y):
        self.cmds.append(("Q", [(x1, y1), (x, y)]))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.cmds.append(("C", [(x1, y1), (x2, y2), (x, y)]))
        return self

    def Z(self):
        self.cmds.append(("Z", []))
        return self

    def extend(self, other):
        self.cmds.extend(other.cmds)
        return self


def smooth(points, closed=True, t=1.0):
    """Catmull-Rom through points; a third element truthy marks a sharp corner."""
    pts = [(p[0], p[1]) for p in points]
    sharp = [len(p) > 2 and bool(p[2]) for p in points]
    n = len(pts)
    p = Path().M(*pts[0])
    segs = n if closed else n - 1

    def tangent(i):
        if sharp[i]:
            return (0.0, 0.0)
        if closed:
            a, b = pts[(i - 1) % n], pts[(i + 1) % n]
        else:
            a = pts[max(i - 1, 0)]
            b = pts[min(i + 1, n - 1)]
        return ((b[0] - a[0]) * t / 6.0, (b[1] - a[1]) * t / 6.0)

    for i in range(segs):
        j = (i + 1) % n
        ti, tj = tangent(i), tangent(j)
        a, b = pts[i], pts[j]
        p.C(a[0] + ti[0], a[1] + ti[1], b[0] - tj[0], b[1] - tj[1], b[0], b[1])
    if closed:
        p.Z()
    return p


def poly(points, closed=True):
    p = Path().M(*points[0][:2])
    for q in points[1:]:
        p.L(*q[:2])
    if closed:
        p.Z()
    return p


def mirror_pts(points, cx=450):
    return [(2 * cx - q[0], q[1]) + tuple(q[2:]) for q in points]


def sym(left, cx=450):
    """Left half outline from the axis round to the axis -> full symmetric outline."""
    right = list(reversed(mirror_pts(left, cx)))
    if abs(left[-1][0] - cx) < 0.01:
        right = right[1:]
    if abs(left[0][0] - cx) < 0.01:
        right = right[:-1]
    return list(left) + right


def ellipse_path(cx, cy, rx, ry, rot=0.0):
    k = 0.5523
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def P(x, y):
        return (cx + x * c - y * s, cy + x * s + y * c)

    pts = [P(rx, 0), P(0, ry), P(-rx, 0), P(0, -ry)]
    ctl = [
        (P(rx, k * ry), P(k * rx, ry)),
        (P(-k * rx, ry), P(-rx, k * ry)),
        (P(-rx, -k * ry), P(-k * rx, -ry)),
        (P(k * rx, -ry), P(rx, -k * ry)),
    ]
    p = Path().M(*pts[0])
    for i in range(4):
        (a, b), e = ctl[i], pts[(i + 1) % 4]
        p.C(a[0], a[1], b[0], b[1], e[0], e[1])
    return p.Z()


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def lerp(a, b, t):
    return a + (b - a) * t


def edge_x(edge, y):
    """x of a polyline edge (list of (x, y), y increasing) at height y."""
    if y <= edge[0][1]:
        return edge[0][0]
    for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
        if y0 <= y <= y1:
            return lerp(x0, x1, (y - y0) / float(y1 - y0 or 1))
    return edge[-1][0]


def shade(hexcol, f):
    """f < 0 darkens, f > 0 lightens (towards white)."""
    h = hexcol.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if f >= 0:
        r, g, b = [int(c + (255 - c) * f) for c in (r, g, b)]
    else:
        r, g, b = [int(c * (1 + f)) for c in (r, g, b)]
    return "#%02X%02X%02X" % (r, g, b)


class Svg:
    def __init__(self):
        self.defs = []
        self.body = []
        self.box = [1e9, 1e9, -1e9, -1e9]
        self.nid = 0
        self.mx = False
        self.offset = (0.0, 0.0)
        self.zoom = (0.0, 0.0, 1.0)   # scale about a point, for small pieces

    # -- coordinates -------------------------------------------------------
    def X(self, x, y):
        zx, zy, k = self.zoom
        x, y = zx + (x - zx) * k, zy + (y - zy) * k
        ox, oy = self.offset
        x, y = x + ox, y + oy
        if self.mx:
            x = FRAME_W - x
        return x, y

    def grow(self, x, y, pad=0.0):
        b = self.box
        b[0] = min(b[0], x - pad)
        b[1] = min(b[1], y - pad)
        b[2] = max(b[2], x + pad)
        b[3] = max(b[3], y + pad)

    def both(self, fn):
        """Draw fn for the left side, then mirrored for the right side."""
        fn()
        if ONE_SIDE[0]:
            return
        self.mx = not self.mx
        fn()
        self.mx = not self.mx

    # -- paint -------------------------------------------------------------
    def _grad(self, kind, stops, attrs):
        self.nid += 1
        gid = "g%d" % self.nid
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (o, c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a < 1 else "")
            for o, c, a in [(s + (None,))[:3] for s in stops]
        )
        self.defs.append('<%s id="%s" %s>%s</%s>' % (kind, gid, attrs, st, kind))
        return "url(#%s)" % gid

    def lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        return self._grad(
            "linearGradient", stops, 'x1="%s" y1="%s" x2="%s" y2="%s"' % (x1, y1, x2, y2)
        )

    def lin_user(self, stops, x1, y1, x2, y2):
        a, b = self.X(x1, y1)
        c, d = self.X(x2, y2)
        return self._grad(
            "linearGradient",
            stops,
            'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"'
            % (fmt(a), fmt(b), fmt(c), fmt(d)),
        )

    def rad(self, stops, cx="50%", cy="50%", r="50%"):
        return self._grad("radialGradient", stops, 'cx="%s" cy="%s" r="%s"' % (cx, cy, r))

    def rad_user(self, stops, cx, cy, r):
        a, b = self.X(cx, cy)
        return self._grad(
            "radialGradient",
            stops,
            'gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"' % (fmt(a), fmt(b), fmt(r)),
        )

    @staticmethod
    def _style(fill, stroke, sw, op, evenodd, cap):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
            if cap:
                s += ' stroke-linecap="round" stroke-linejoin="round"'
        if op is not None and op < 1:
            # A shape with one paint takes its opacity on that paint: a group opacity makes
            # renderers composite the shape through a whole picture-sized layer of its own.
            if fill and not stroke:
                s += ' fill-opacity="%s"' % fmt(op)
            elif stroke and not fill:
                s += ' stroke-opacity="%s"' % fmt(op)
            else:
                s += ' opacity="%s"' % fmt(op)
        if evenodd:
            s += ' fill-rule="evenodd"'
        return s

    # -- shapes ------------------------------------------------------------
    def path(self, p, fill=None, stroke=None, sw=2, op=None, evenodd=False, cap=True):
        sw = sw * self.zoom[2]
        out = []
        pad = sw / 2.0 if stroke else 0.0
        for cmd, pts in p.cmds:
            q = []
            for (x, y) in pts:
                x, y = self.X(x, y)
                self.grow(x, y, pad)
                q.append("%s %s" % (fmt(x), fmt(y)))
            out.append(cmd + " ".join(q))
        self.body.append('<path d="%s"%s/>' % ("".join(out), self._style(fill, stroke, sw, op, evenodd, cap)))

    def shape(self, pts, fill=None, stroke=None, sw=2, op=None, t=1.0):
        self.path(smooth(pts, True, t), fill, stroke, sw, op)

    def curve(self, pts, stroke, sw=2, op=None, t=1.0):
        self.path(smooth(pts, False, t), None, stroke, sw, op)

    def polygon(self, pts, fill=None, stroke=None, sw=2, op=None):
        sw = sw * self.zoom[2]
        q = []
        pad = sw / 2.0 if stroke else 0.0
        for p in pts:
            x, y = self.X(p[0], p[1])
            self.grow(x, y, pad)
            q.append("%s,%s" % (fmt(x), fmt(y)))
        self.body.append('<polygon points="%s"%s/>' % (" ".join(q), self._style(fill, stroke, sw, op, False, True)))

    def polyline(self, pts, stroke, sw=2, op=None):
        sw = sw * self.zoom[2]
        q = []
        for p in pts:
            x, y = self.X(p[0], p[1])
            self.grow(x, y, sw / 2.0)
            q.append("%s,%s" % (fmt(x), fmt(y)))
        self.body.append('<polyline points="%s"%s/>' % (" ".join(q), self._style(None, stroke, sw, op, False, True)))

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=None):
        sw = sw * self.zoom[2]
        a, b = self.X(x1, y1)
        c, d = self.X(x2, y2)
        self.grow(a, b, sw / 2.0)
        self.grow(c, d, sw / 2.0)
        self.body.append(
            '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>'
            % (fmt(a), fmt(b), fmt(c), fmt(d), self._style(None, stroke, sw, op, False, True))
        )

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=2, op=None):
        r, sw = r * self.zoom[2], sw * self.zoom[2]
        x, y = self.X(cx, cy)
        pad = r + (sw / 2.0 if stroke else 0)
        self.grow(x, y, pad)
        self.body.append(
            '<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(x), fmt(y), fmt(r), self._style(fill, stroke, sw, op, False, True))
        )

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=2, op=None, rot=0.0):
        if rot:
            self.path(ellipse_path(cx, cy, rx, ry, rot), fill, stroke, sw, op)
            return
        k = self.zoom[2]
        rx, ry, sw = rx * k, ry * k, sw * k
        x, y = self.X(cx, cy)
        pad = sw / 2.0 if stroke else 0
        self.grow(x - rx, y - ry, pad)
        self.grow(x + rx, y + ry, pad)
        self.body.append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
            % (fmt(x), fmt(y), fmt(rx), fmt(ry), self._style(fill, stroke, sw, op, False, True))
        )

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=2, op=None, rx=0):
        k = self.zoom[2]
        w, h, sw, rx = w * k, h * k, sw * k, rx * k
        a, b = self.X(x, y)
        if self.mx:
            a -= w
        pad = sw / 2.0 if stroke else 0
        self.grow(a, b, pad)
        self.grow(a + w, b + h, pad)
        r = (' rx="%s"' % fmt(rx)) if rx else ""
        self.body.append(
            '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
            % (fmt(a), fmt(b), fmt(w), fmt(h), r, self._style(fill, stroke, sw, op, False, True))
        )

    def raw(self, text):
        self.body.append(text)

    # -- documents ---------------------------------------------------------
    def _doc(self, vb, w, h, extra=""):
        defs = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%s" height="%s"%s>\n%s%s\n</svg>\n'
            % (vb, w, h, extra, defs, "\n".join(self.body))
        )

    def item(self, pad=3, full=False):
        """Wardrobe layer cropped to its own bounds, in model-frame units."""
        if full:
            return self._doc("0 0 %d %d" % (FRAME_W, FRAME_H), FRAME_W, FRAME_H,
                             ' data-frame="%d %d"' % (FRAME_W, FRAME_H))
        b = self.box
        x0 = max(0, int(math.floor(b[0] - pad)))
        y0 = max(0, int(math.floor(b[1] - pad)))
        x1 = min(FRAME_W, int(math.ceil(b[2] + pad)))
        y1 = min(FRAME_H, int(math.ceil(b[3] + pad)))
        w, h = x1 - x0, y1 - y0
        return self._doc("%d %d %d %d" % (x0, y0, w, h), w, h, ' data-frame="%d %d"' % (FRAME_W, FRAME_H))

    def crop(self, x, y, w, h):
        """The drawing seen through a window of the model frame, placed by its frame offset."""
        return self._doc("%d %d %d %d" % (x, y, w, h), w, h, ' data-frame="%d %d"' % (FRAME_W, FRAME_H))

    def plain(self, w, h):
        return self._doc("0 0 %d %d" % (w, h), w, h)

    def embed(self, other, x, y, w, h, prefix, src_box=None):
        """Place another drawing, scaled to fit the box (x, y, w, h)."""
        import re
        b = src_box or (other.box[0], other.box[1], other.box[2] - other.box[0], other.box[3] - other.box[1])
        k = min(w / float(b[2]), h / float(b[3]))
        tx = x + (w - b[2] * k) / 2.0 - b[0] * k
        ty = y + (h - b[3] * k) / 2.0 - b[1] * k

        def ren(t):
            t = re.sub(r'id="(g\d+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), t)
            return re.sub(r'url\(#(g\d+)\)', lambda m: "url(#%s%s)" % (prefix, m.group(1)), t)
        self.defs.extend(ren(d) for d in other.defs)
        self.body.append('<g transform="translate(%s %s) scale(%s)">%s</g>'
                         % (fmt(tx), fmt(ty), round(k, 4), ren("".join(other.body))))
        self.grow(x, y)
        self.grow(x + w, y + h)
