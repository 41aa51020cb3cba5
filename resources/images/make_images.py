#!/usr/bin/env python3
"""Draws the toolbar bitmaps and program icons of VIRN and VIRN_TOOLS.

Standard library only. The output files are kept in the tree, so the build
never needs Python; run this again after changing a picture:

    python3 resources/images/make_images.py            # write bmp, ico, rc
    python3 resources/images/make_images.py --preview  # also preview.png
    python3 resources/images/make_images.py --check    # committed files current?

Coordinates: a pixel's centre is at (x, y); shapes include the pixels whose
centres lie on or inside them, so pixel-art coordinates can be written as
they are counted. Icons are drawn 4x supersampled for smooth edges; toolbar
bitmaps are drawn at their size, as crisp pixels on a magenta mask.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_DIR = os.path.join(os.path.dirname(HERE), "icons")
MAGENTA = (255, 0, 255)


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, n, ss=1):
        self.n = n          # final size in pixels
        self.ss = ss        # supersampling factor
        self.N = n * ss
        self.rgba = [[(0.0, 0.0, 0.0, 0.0)] * self.N for _ in range(self.N)]

    def v(self, *sizes):
        """Pick a value by size: v(a16, a24) for toolbars, v(a16, a32, a48) for icons."""
        if len(sizes) == 2:
            return sizes[0] if self.n == 16 else sizes[1]
        return sizes[{16: 0, 32: 1, 48: 2}[self.n]]

    # -- coverage of a shape: {internal pixel: 0..1}

    def _samples(self, I, J, aa):
        ss = self.ss
        if aa:
            k = 4
            for a in range(k):
                for b in range(k):
                    yield ((I + (a + 0.5) / k) / ss - 0.5, (J + (b + 0.5) / k) / ss - 0.5)
        else:
            yield ((I + 0.5) / ss - 0.5, (J + 0.5) / ss - 0.5)

    def cover(self, shape, aa=False):
        test, (bx0, by0, bx1, by1) = shape
        ss, N = self.ss, self.N
        pad = 1.0
        I0 = max(0, int(math.floor((bx0 - pad + 0.5) * ss)))
        I1 = min(N - 1, int(math.ceil((bx1 + pad + 0.5) * ss)))
        J0 = max(0, int(math.floor((by0 - pad + 0.5) * ss)))
        J1 = min(N - 1, int(math.ceil((by1 + pad + 0.5) * ss)))
        out = {}
        for J in range(J0, J1 + 1):
            for I in range(I0, I1 + 1):
                hits = tot = 0
                for (x, y) in self._samples(I, J, aa):
                    tot += 1
                    if test(x, y):
                        hits += 1
                if hits:
                    out[(I, J)] = hits / tot
        return out

    # -- shapes: (inside test, bounding box) in final-pixel coordinates

    def tol(self):
        # Supersampled, a shape grows by half a pixel so that it covers the
        # pixels whose centres it contains, as the crisp rendering does.
        return 0.5 if self.ss > 1 else 0.01

    def rect(self, x0, y0, x1, y1):
        t = self.tol()
        return (lambda x, y: x0 - t <= x <= x1 + t and y0 - t <= y <= y1 + t,
                (x0, y0, x1, y1))

    def poly(self, pts):
        t = self.tol()
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        edges = list(zip(pts, pts[1:] + pts[:1]))

        def test(x, y):
            inside = False
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y):
                    if x < ax + (y - ay) * (bx - ax) / (by - ay):
                        inside = not inside
            if inside:
                return True
            for (ax, ay), (bx, by) in edges:
                if seg_dist(x, y, ax, ay, bx, by) <= t:
                    return True
            return False
        return test, (min(xs), min(ys), max(xs), max(ys))

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        t = self.tol()
        ax, ay = rx + t, ry + t
        return (lambda x, y: ((x - cx) / ax) ** 2 + ((y - cy) / ay) ** 2 <= 1.0,
                (cx - rx, cy - ry, cx + rx, cy + ry))

    def stroke(self, pts, w=1.0):
        """Band of width w around a polyline (round ends)."""
        h = w / 2.0 + (0.01 if self.ss == 1 else 0.0)
        segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def test(x, y):
            for (ax, ay), (bx, by) in segs:
                if seg_dist(x, y, ax, ay, bx, by) <= h:
                    return True
            return False
        return test, (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h)

    def arc(self, cx, cy, r, w, a0, a1):
        """Band of width w along a circle, angles in degrees, 0 = right, 90 = down."""
        h = w / 2.0 + (0.01 if self.ss == 1 else 0.0)
        span = (a1 - a0) % 360

        def test(x, y):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) > h:
                return False
            a = math.degrees(math.atan2(y - cy, x - cx))
            return (a - a0) % 360 <= span
        R = r + h
        return test, (cx - R, cy - R, cx + R, cy + R)

    @staticmethod
    def union(*shapes):
        tests = [s[0] for s in shapes]
        box = (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes),
               max(s[1][2] for s in shapes), max(s[1][3] for s in shapes))
        return (lambda x, y: any(t(x, y) for t in tests)), box

    @staticmethod
    def minus(a, b):
        ta, tb = a[0], b[0]
        return (lambda x, y: ta(x, y) and not tb(x, y)), a[1]

    @staticmethod
    def inter(a, b):
        ta, tb = a[0], b[0]
        return (lambda x, y: ta(x, y) and tb(x, y)), a[1]

    # -- painting

    def _blend(self, I, J, col, a):
        if a <= 0:
            return
        r, g, b, a0 = self.rgba[J][I]
        na = a + a0 * (1 - a)
        if na <= 0:
            return
        self.rgba[J][I] = ((col[0] * a + r * a0 * (1 - a)) / na,
                           (col[1] * a + g * a0 * (1 - a)) / na,
                           (col[2] * a + b * a0 * (1 - a)) / na, na)

    def _colour(self, fill, I, J):
        if callable(fill):
            ss = self.ss
            return fill((I + 0.5) / ss - 0.5, (J + 0.5) / ss - 0.5)
        return fill

    def fill(self, shape, col, aa=False):
        for (I, J), a in self.cover(shape, aa).items():
            self._blend(I, J, self._colour(col, I, J), a if aa else 1.0)

    def shape(self, shape, fill, edge=None, width=1.0):
        """Fill a shape and draw an edge of the given width inside its border."""
        mask = set(p for p, a in self.cover(shape).items() if a >= 0.5)
        if edge is None:
            for (I, J) in mask:
                self._blend(I, J, self._colour(fill, I, J), 1.0)
            return
        r = width * self.ss
        ri = int(math.ceil(r))
        offs = [(dx, dy) for dx in range(-ri, ri + 1) for dy in range(-ri, ri + 1)
                if 0 < dx * dx + dy * dy <= r * r + 1e-9]
        for (I, J) in mask:
            border = any((I + dx, J + dy) not in mask for dx, dy in offs)
            self._blend(I, J, self._colour(edge if border else fill, I, J), 1.0)

    # pixel-art helpers, integer pixel indices, inclusive

    def put(self, x, y, col):
        ss = self.ss
        for J in range(y * ss, (y + 1) * ss):
            for I in range(x * ss, (x + 1) * ss):
                if 0 <= I < self.N and 0 <= J < self.N:
                    self.rgba[J][I] = (col[0], col[1], col[2], 1.0)

    def hl(self, x0, x1, y, col):
        for x in range(x0, x1 + 1):
            self.put(x, y, col)

    def vl(self, x, y0, y1, col):
        for y in range(y0, y1 + 1):
            self.put(x, y, col)

    def pix(self, x, y, rows, colours):
        """Stamp a little picture: rows of characters, '.' or ' ' = leave."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in colours:
                    self.put(x + i, y + j, colours[ch])

    # -- results

    def final(self):
        """Rows of (r, g, b, a) at the final size, a in 0..1."""
        ss = self.ss
        out = []
        for y in range(self.n):
            row = []
            for x in range(self.n):
                R = G = B = A = 0.0
                for J in range(y * ss, (y + 1) * ss):
                    for I in range(x * ss, (x + 1) * ss):
                        r, g, b, a = self.rgba[J][I]
                        R += r * a
                        G += g * a
                        B += b * a
                        A += a
                if A > 0:
                    row.append((R / A, G / A, B / A, A / (ss * ss)))
                else:
                    row.append((0.0, 0.0, 0.0, 0.0))
            out.append(row)
        return out


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def vgrad(top, bottom, y0, y1):
    def f(x, y):
        t = 0.0 if y1 == y0 else max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
    return f


def dgrad(c0, c1, x0, y0, x1, y1):
    """Gradient along the direction (x0, y0) -> (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    L = dx * dx + dy * dy or 1

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / L))
        return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))
    return f


# ---------------------------------------------------------------- palette

INK = (40, 40, 48)
PAPER_T, PAPER_B = (255, 255, 255), (226, 232, 242)
PAPER_EDGE = (96, 100, 112)
FOLD = (214, 218, 228)
TEXT = (120, 134, 164)
YEL_T, YEL_B, YEL_EDGE = (255, 226, 122), (236, 176, 44), (146, 98, 12)
BLU_T, BLU_B, BLU_EDGE = (104, 160, 236), (40, 92, 190), (18, 42, 112)
GRN_T, GRN_B, GRN_EDGE = (120, 210, 96), (40, 150, 40), (16, 86, 16)
RED_T, RED_B, RED_EDGE = (250, 110, 96), (204, 30, 24), (116, 10, 6)
STL_T, STL_B, STL_EDGE = (232, 234, 240), (160, 166, 180), (70, 74, 86)
BRN_T, BRN_B, BRN_EDGE = (214, 156, 96), (160, 98, 44), (92, 52, 18)
CODE_BLUE = (30, 70, 180)
CODE_GREEN = (30, 140, 40)
WHITE = (255, 255, 255)
BLACK = (24, 24, 28)
TITLE_T, TITLE_B = (90, 150, 230), (30, 80, 180)


def paper(y0, y1):
    return vgrad(PAPER_T, PAPER_B, y0, y1)


# ---------------------------------------------------------------- parts

def page(c, x0, y0, x1, y1, f=None):
    """A sheet of paper with a dog-ear at the top right."""
    f = c.v(3, 5) if f is None else f
    c.shape(c.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)]),
            paper(y0, y1), PAPER_EDGE)
    if f:
        c.shape(c.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)]), FOLD, PAPER_EDGE)


def text_lines(c, x0, x1, ys, col=TEXT, short=()):
    for i, y in enumerate(ys):
        c.hl(x0, x1 - (max(1, (x1 - x0) // 3) if i in short else 0), y, col)


def folder(c, x0, y0, x1, y1, tab=None):
    """A closed folder; y0 is the top of its tab."""
    tab = c.v(5, 7) if tab is None else tab
    th = c.v(1, 2)
    c.shape(c.poly([(x0, y0), (x0 + tab, y0), (x0 + tab + th, y0 + th),
                    (x1, y0 + th), (x1, y1), (x0, y1)]),
            vgrad(YEL_T, YEL_B, y0, y1), YEL_EDGE)
    c.hl(x0 + 1, x1 - 1, y0 + th + 1, (255, 240, 180))


def disk(c, x0, y0, x1, y1, body=(BLU_T, BLU_B, BLU_EDGE)):
    """A floppy disk: blue body, metal shutter on top, paper label below."""
    w = x1 - x0
    h = y1 - y0
    cut = c.v(1, 2) if w >= 10 else 1
    c.shape(c.poly([(x0, y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1), (x0, y1)]),
            dgrad(body[0], body[1], x0, y0, x1, y1), body[2])
    sx0, sx1 = x0 + w // 4 + 1, x1 - w // 4 - 1
    sy1 = y0 + h * 5 // 14
    c.shape(c.rect(sx0, y0, sx1, sy1), vgrad(STL_T, STL_B, y0, sy1), STL_EDGE)
    slot = sx1 - max(1, (sx1 - sx0) // 3)
    c.vl(slot, y0 + 1, sy1 - 1, STL_EDGE)
    if w >= 18:
        c.vl(slot - 1, y0 + 1, sy1 - 1, STL_EDGE)
    ly0 = y0 + h * 8 // 14
    lx0, lx1 = x0 + max(2, w // 6), x1 - max(2, w // 6)
    c.shape(c.rect(lx0, ly0, lx1, y1), (250, 250, 252), (150, 154, 168))
    for y in range(ly0 + 2, y1 - 0, 2):
        c.hl(lx0 + 2, lx1 - 2, y, (170, 180, 200))


def pencil(c, tx, ty, ex, ey, hw):
    """A pencil from its tip (tx, ty) to its end (ex, ey), half width hw."""
    L = math.hypot(ex - tx, ey - ty)
    ux, uy = (ex - tx) / L, (ey - ty) / L
    px, py = -uy, ux
    tip = hw * 2.2
    bx, by = tx + ux * tip, ty + uy * tip
    rub = hw * 1.6
    rx, ry = ex - ux * rub, ey - uy * rub

    def q(ax, ay, k):
        return (ax + px * k, ay + py * k)
    body = [q(bx, by, hw), q(rx, ry, hw), q(rx, ry, -hw), q(bx, by, -hw)]
    c.shape(c.poly(body), dgrad((255, 214, 80), (222, 140, 20), *q(bx, by, hw), *q(bx, by, -hw)),
            (120, 70, 10))
    c.shape(c.poly([q(rx, ry, hw), q(ex, ey, hw), q(ex, ey, -hw), q(rx, ry, -hw)]),
            (236, 130, 140), (120, 40, 50))
    c.shape(c.poly([(tx, ty), q(bx, by, hw), q(bx, by, -hw)]), (246, 218, 170), (120, 80, 30))
    c.fill(c.stroke([(tx, ty), (tx + ux * tip * 0.35, ty + uy * tip * 0.35)], 1.0), INK)


def magnifier(c, cx, cy, r, ring, hx, hy, hw):
    """A magnifying glass: lens centred at (cx, cy), handle to (hx, hy)."""
    ang = math.atan2(hy - cy, hx - cx)
    sx, sy = cx + math.cos(ang) * (r - 0.5), cy + math.sin(ang) * (r - 0.5)
    c.shape(c.stroke([(sx, sy), (hx, hy)], hw), vgrad((120, 80, 40), (60, 34, 14), cy, hy), (30, 18, 8))
    c.shape(c.ellipse(cx, cy, r), vgrad((200, 204, 214), (110, 116, 130), cy - r, cy + r), INK)
    ir = r - ring
    c.shape(c.ellipse(cx, cy, ir), vgrad((236, 248, 255), (150, 200, 240), cy - ir, cy + ir),
            (70, 80, 100))
    c.fill(c.arc(cx, cy, ir - 1.3, 1.0, 190, 250), WHITE, aa=c.ss == 1 and r > 6)


def arrow_poly(x0, y0, x1, y1, shaft, head, head_len):
    """Straight arrow from (x0, y0) to its tip (x1, y1): shaft and head half widths."""
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    px, py = -uy, ux
    bx, by = x1 - ux * head_len, y1 - uy * head_len
    return [(x0 + px * shaft, y0 + py * shaft), (bx + px * shaft, by + py * shaft),
            (bx + px * head, by + py * head), (x1, y1),
            (bx - px * head, by - py * head), (bx - px * shaft, by - py * shaft),
            (x0 - px * shaft, y0 - py * shaft)]


def arrow(c, x0, y0, x1, y1, shaft, head, head_len, colours=(GRN_T, GRN_B, GRN_EDGE)):
    c.shape(c.poly(arrow_poly(x0, y0, x1, y1, shaft, head, head_len)),
            dgrad(colours[0], colours[1], x0, min(y0, y1) - head, x0, max(y0, y1) + head),
            colours[2])


def curved_arrow(c, cx, cy, r, w, a0, a1, head, head_len, ccw=False,
                 colours=(GRN_T, GRN_B, GRN_EDGE)):
    """Arrow along a circle from angle a0 to a1 (clockwise on screen, or ccw)."""
    if ccw:
        band = c.arc(cx, cy, r, w, a1, a0)
    else:
        band = c.arc(cx, cy, r, w, a0, a1)
    t = math.radians(a1)
    ex, ey = cx + math.cos(t) * r, cy + math.sin(t) * r
    s = -1 if ccw else 1
    tx, ty = -math.sin(t) * s, math.cos(t) * s      # direction of travel
    nx, ny = math.cos(t), math.sin(t)
    tip = (ex + tx * head_len, ey + ty * head_len)
    hd = c.poly([(ex + nx * head, ey + ny * head), tip, (ex - nx * head, ey - ny * head)])
    c.shape(Canvas.union(band, hd), dgrad(colours[0], colours[1], cx, cy - r, cx, cy + r),
            colours[2])


def gear(c, cx, cy, r_out, r_in, teeth, hole, col=(STL_T, STL_B, STL_EDGE), rot=0.0):
    pts = []
    for k in range(teeth):
        base = 2 * math.pi * k / teeth + rot
        step = 2 * math.pi / teeth
        for frac, rr in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            a = base + frac * step
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    body = Canvas.union(c.poly(pts), c.ellipse(cx, cy, r_in - 0.2))
    c.shape(Canvas.minus(body, c.ellipse(cx, cy, hole)),
            dgrad(col[0], col[1], cx - r_out, cy - r_out, cx + r_out, cy + r_out), col[2])


def play(c, x0, y0, x1, y1):
    cy = (y0 + y1) / 2.0
    c.shape(c.poly([(x0, y0), (x1, cy), (x0, y1)]), vgrad(GRN_T, GRN_B, y0, y1), GRN_EDGE)


def red_x(c, cx, cy, r, w):
    s = Canvas.union(c.stroke([(cx - r, cy - r), (cx + r, cy + r)], w),
                     c.stroke([(cx - r, cy + r), (cx + r, cy - r)], w))
    c.shape(s, vgrad(RED_T, RED_B, cy - r, cy + r), RED_EDGE)


def window(c, x0, y0, x1, y1, title=None, client=WHITE):
    """An application window: frame, coloured title bar, client area."""
    title = c.v(2, 3) if title is None else title
    c.shape(c.rect(x0, y0, x1, y1), client, INK)
    c.shape(c.rect(x0, y0, x1, y0 + title + 1), vgrad(TITLE_T, TITLE_B, y0, y0 + title), INK)


def console(c, x0, y0, x1, y1):
    c.shape(c.rect(x0, y0, x1, y1), (28, 28, 36), INK)
    c.shape(c.rect(x0, y0, x1, y0 + c.v(3, 4)), vgrad((200, 204, 214), (150, 156, 170), y0, y0 + 3), INK)


def cylinder(c, x0, y0, x1, y1, eh, col=(STL_T, STL_B, STL_EDGE)):
    """A database drum; its ellipses are flat hexagons, which stay clean as pixels."""
    k = (x1 - x0) * 0.3

    def lens(yt):
        return [(x0 + k, yt), (x1 - k, yt), (x1, yt + eh), (x1 - k, yt + 2 * eh),
                (x0 + k, yt + 2 * eh), (x0, yt + eh)]
    body = Canvas.union(c.rect(x0, y0 + eh, x1, y1 - eh), c.poly(lens(y1 - 2 * eh)))
    c.shape(body, dgrad(col[0], col[1], x0, y0, x1, y0), col[2])
    ym = (y0 + y1) // 2 - eh
    c.fill(c.stroke([(x0, ym), (x0 + k, ym + eh), (x1 - k, ym + eh), (x1, ym)], 1.0), col[2])
    c.shape(c.poly(lens(y0)), (236, 240, 248), col[2])


def clock(c, cx, cy, r):
    c.shape(c.ellipse(cx, cy, r), vgrad(WHITE, (220, 226, 236), cy - r, cy + r), INK)
    c.fill(c.stroke([(cx, cy), (cx, cy - r + 1.6)], 1.0), INK)
    c.fill(c.stroke([(cx, cy), (cx + r - 1.6, cy)], 1.0), RED_B)


def bar(x0, y0, x1, y1, hw):
    """Corners of a rotated rectangle of half width hw along (x0, y0)-(x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    px, py = -(y1 - y0) / L * hw, (x1 - x0) / L * hw
    return [(x0 + px, y0 + py), (x1 + px, y1 + py), (x1 - px, y1 - py), (x0 - px, y0 - py)]


def mirror(c):
    for row in c.rgba:
        row.reverse()


# ---------------------------------------------------------------- toolbar glyphs
# One function per image index; c.v(a, b) picks the 16 or the 24 pixel value.

def g_new(c):
    v = c.v
    page(c, v(2, 3), v(0, 1), v(13, 20), v(15, 22))


def g_open(c):
    v = c.v
    x0, y0, x1, y1 = v(0, 1), v(2, 4), v(15, 23), v(14, 20)
    tab, th, sk = v(5, 7), v(1, 2), v(3, 5)
    c.shape(c.poly([(x0, y0), (x0 + tab, y0), (x0 + tab + th, y0 + th),
                    (x1 - sk, y0 + th), (x1 - sk, y1), (x0, y1)]),
            vgrad(YEL_B, (196, 136, 24), y0, y1), YEL_EDGE)
    page(c, x0 + v(3, 4), y0 + v(2, 3) - 1, x1 - sk - v(1, 2), y1 - 2, v(2, 3))
    fy = y0 + v(5, 7)
    c.shape(c.poly([(x0 + sk, fy), (x1, fy), (x1 - sk, y1), (x0, y1)]),
            vgrad(YEL_T, YEL_B, fy, y1), YEL_EDGE)


def g_save(c):
    v = c.v
    disk(c, v(1, 2), v(1, 2), v(14, 21), v(14, 21))


def g_save_as(c):
    v = c.v
    disk(c, v(0, 1), v(0, 1), v(12, 17), v(12, 17))
    pencil(c, v(7.5, 10.5), v(15, 22.5), v(15, 22.5), v(7.5, 10.5), v(1.6, 2.2))


def g_reload(c):
    v = c.v
    curved_arrow(c, v(7.5, 11.5), v(8.5, 12.5), v(5, 7.5), v(3, 4), 0, 275, v(3.6, 5.2), v(3.5, 5))


def g_close(c):
    v = c.v
    page(c, v(1, 2), v(0, 1), v(12, 18), v(15, 22))
    text_lines(c, v(3, 5), v(9, 14), range(v(5, 7), v(15, 22), v(2, 3)), short=(1,))
    red_x(c, v(11, 17), v(11, 17), v(3, 4.5), v(2.5, 3.4))


def g_undo(c):
    v = c.v
    curved_arrow(c, v(8, 12), v(9.5, 14), v(5, 7.5), v(3, 4), 40, 185, v(3.5, 5), v(4, 5.5),
                 ccw=True, colours=(BLU_T, BLU_B, BLU_EDGE))


def g_redo(c):
    g_undo(c)
    mirror(c)


def g_cut(c):
    v = c.v
    ring = ((236, 90, 70), (180, 24, 20), RED_EDGE)
    lx, rx, ry, rr = v(4, 6), v(11, 17), v(12, 18), v(2.6, 3.8)
    steel = dgrad(STL_T, STL_B, 0, 0, c.n, 0)
    # blades cross above the handles
    c.shape(c.poly([(lx + v(1, 1.5), ry - rr), (v(12, 18), 0), (v(12, 18) - 1.2, 0),
                    (lx - 0.2, ry - rr - 0.5)]), steel, STL_EDGE)
    c.shape(c.poly([(rx - v(1, 1.5), ry - rr), (v(3, 5), 0), (v(3, 5) + 1.2, 0),
                    (rx + 0.2, ry - rr - 0.5)]), steel, STL_EDGE)
    c.put(int(round((lx + rx) / 2)), v(7, 10), INK)
    if c.n == 16:
        rows = [".RRR.", "R...R", "R...R", "R...R", ".RRR."]
    else:
        rows = ["..RRR..", ".RRRRR.", "RR...RR", "RR...RR", "RR...RR", ".RRRRR.", "..RRR.."]
    h = len(rows) // 2
    for cx in (lx, rx):
        c.pix(cx - h, ry - h, rows, {"R": ring[1]})


def g_copy(c):
    v = c.v
    page(c, v(0, 1), v(0, 0), v(9, 13), v(11, 16), v(2, 4))
    text_lines(c, v(2, 3), v(6, 9), range(v(4, 6), v(10, 15), 2), short=(1,))
    page(c, v(5, 8), v(4, 6), v(15, 22), v(15, 23), v(3, 4))
    text_lines(c, v(7, 10), v(12, 18), range(v(8, 11), v(14, 22), 2), short=(1, 3))


def g_paste(c):
    v = c.v
    c.shape(c.rect(v(1, 1), v(2, 2), v(12, 17), v(15, 22)),
            vgrad(BRN_T, BRN_B, 2, 15), BRN_EDGE)
    c.shape(c.rect(v(4, 5), v(0, 0), v(9, 13), v(3, 4)), vgrad(STL_T, STL_B, 0, 3), STL_EDGE)
    page(c, v(6, 9), v(5, 8), v(15, 23), v(15, 23), v(3, 4))
    text_lines(c, v(8, 11), v(13, 20), range(v(9, 13), v(15, 23), 2), short=(1,))


def g_find(c):
    v = c.v
    magnifier(c, v(6, 9), v(6, 9), v(5, 7.5), v(1.6, 2.2), v(14, 21), v(14, 21), v(3, 4))


def g_replace(c):
    v = c.v
    magnifier(c, v(5, 7), v(5, 7), v(4.5, 6.5), v(1.5, 2), v(9, 13), v(9, 13), v(2.6, 3.4))
    pencil(c, v(7, 10), v(15, 22.5), v(15, 22.5), v(7, 10), v(1.6, 2.2))


def build_gear(c):
    """The cog of the build commands, bottom right."""
    if c.n == 16:
        # too small for the drawn gear to keep its teeth
        c.pix(7, 7, ["...EEE...", ".E.EFE.E.", "..EFFFE..", "EEFFEFFEE", "EFFE.EFFE",
                     "EEFFEFFEE", "..EFFFE..", ".E.EFE.E.", "...EEE..."],
              {"E": STL_EDGE, "F": (204, 208, 218)})
    else:
        gear(c, 16.5, 16.5, 7.2, 5.2, 8, 1.8)


def g_compile(c):
    v = c.v
    page(c, v(0, 1), v(0, 0), v(11, 16), v(14, 20))
    text_lines(c, v(2, 3), v(8, 12), range(v(4, 5), v(12, 18), 2), CODE_BLUE, short=(1, 3))
    build_gear(c)


def g_compile_run(c):
    v = c.v
    play(c, v(1, 1), v(0, 0), v(11, 16), v(13, 19))
    build_gear(c)


def g_execute(c):
    v = c.v
    play(c, v(3, 5), v(1, 2), v(14, 21), v(14, 21))


def g_prompt(c):
    v = c.v
    console(c, v(0, 1), v(1, 2), v(15, 22), v(14, 21))
    fg = (210, 214, 222)
    if c.n == 16:
        c.pix(2, 7, ["X...", ".X..", "..X.", ".X..", "X..XXX"], {"X": fg})
    else:
        c.pix(4, 10, ["XX....", ".XX...", "..XX..", ".XX...", "XX..XXXXX", "....XXXXX"], {"X": fg})


def g_exit(c):
    v = c.v
    x0, y0, x1, y1 = v(1, 2), v(0, 1), v(10, 15), v(15, 22)
    c.shape(c.rect(x0, y0, x1, y1), (54, 50, 60), INK)
    dw = v(4, 6)
    c.shape(c.poly([(x0, y0), (x0 + dw, y0 + v(2, 3)), (x0 + dw, y1 + 0), (x0, y1)]),
            vgrad(BRN_T, BRN_B, y0, y1), BRN_EDGE)
    c.put(x0 + dw - 1, (y0 + y1) // 2 + 1, (250, 220, 120))
    ay = (y0 + y1) / 2.0
    arrow(c, v(6, 9), ay, v(15, 23), ay, v(1.5, 2), v(4, 5.5), v(4, 5.5))


def g_save_all(c):
    v = c.v
    disk(c, v(0, 0), v(0, 0), v(10, 15), v(10, 15))
    disk(c, v(5, 8), v(5, 8), v(15, 23), v(15, 23))


def g_print(c):
    v = c.v
    page(c, v(4, 5), v(0, 0), v(11, 18), v(6, 9), 0)
    text_lines(c, v(6, 7), v(9, 15), range(v(2, 2), v(6, 8), 2))
    c.shape(c.rect(v(0, 0), v(5, 8), v(15, 23), v(12, 18)), vgrad(STL_T, STL_B, 5, 12), STL_EDGE)
    c.hl(v(2, 2), v(13, 21), v(10, 15), STL_EDGE)
    c.put(v(13, 20), v(7, 10), (40, 200, 60))
    if c.n == 24:
        c.put(v(13, 21), v(7, 10), (40, 200, 60))
    page(c, v(3, 4), v(10, 15), v(12, 19), v(15, 23), 0)
    text_lines(c, v(5, 6), v(10, 17), range(v(12, 18), v(15, 22), 2), short=(1,))


def g_dll(c):
    v = c.v
    col = ((170, 150, 240), (96, 72, 196), (44, 28, 110))
    k = v(1.8, 2.6)
    body = c.rect(v(1, 1), v(4, 5), v(10, 15), v(13, 19))
    shape = Canvas.union(body, c.ellipse(v(5.5, 8), v(3, 4), k), c.ellipse(v(11, 16), v(8.5, 12), k))
    shape = Canvas.minus(shape, c.ellipse(v(1, 1), v(8.5, 12), k - 0.4))
    c.shape(shape, vgrad(col[0], col[1], 1, 13), col[2])
    build_gear(c)


def g_find_next(c):
    v = c.v
    magnifier(c, v(5, 7.5), v(5, 7.5), v(4.5, 6.5), v(1.5, 2), v(10, 15), v(10, 15), v(2.6, 3.4))
    ay = v(12.5, 19)
    arrow(c, v(5, 8), ay, v(15, 23), ay, v(1, 1.5), v(3, 4.5), v(3, 4.5))


def g_bookmarks(c):
    v = c.v
    page(c, v(1, 2), v(0, 0), v(12, 18), v(15, 23))
    text_lines(c, v(3, 4), v(10, 15), range(v(9, 13), v(15, 23), 2), short=(1,))
    x0, x1, y1 = v(8, 12), v(14, 21), v(11, 17)
    n = v(2, 3)
    c.shape(c.poly([(x0, 0), (x1, 0), (x1, y1), ((x0 + x1) / 2.0, y1 - n), (x0, y1)]),
            dgrad(BLU_T, BLU_B, x0, 0, x1, 0), BLU_EDGE)


def g_find_in_files(c):
    v = c.v
    page(c, v(0, 0), v(0, 0), v(9, 13), v(11, 16), v(2, 4))
    page(c, v(3, 5), v(2, 3), v(12, 18), v(13, 19), v(3, 4))
    text_lines(c, v(5, 7), v(10, 15), range(v(6, 8), v(12, 18), 2), short=(1,))
    magnifier(c, v(10, 15.5), v(10, 15.5), v(3.7, 5.2), v(1.3, 1.7), v(15, 23), v(15, 23), v(2.4, 3))


def zoom(c, plus):
    v = c.v
    magnifier(c, v(6, 9), v(6, 9), v(5.5, 8), v(1.5, 2), v(14, 21), v(14, 21), v(3, 4))
    cx, cy, r = v(6, 9), v(6, 9), v(2, 3)
    col = (20, 70, 180)
    c.hl(cx - r, cx + r, cy, col)
    if c.n == 24:
        c.hl(cx - r, cx + r, cy + 1, col)
    if plus:
        c.vl(cx, cy - r, cy + r + (1 if c.n == 24 else 0), col)
        if c.n == 24:
            c.vl(cx + 1, cy - r, cy + r + 1, col)


def g_zoom_in(c):
    zoom(c, True)


def g_zoom_out(c):
    zoom(c, False)


def g_view(c):
    v = c.v
    cx, cy, w, h = v(7.5, 11.5), v(7.5, 11.5), v(7.5, 11.5), v(5, 7.5)
    pts = []
    for i in range(25):
        t = -1 + 2 * i / 24.0
        pts.append((cx + w * t, cy - h * (1 - t * t)))
    for i in range(25):
        t = 1 - 2 * i / 24.0
        pts.append((cx + w * t, cy + h * (1 - t * t)))
    c.shape(c.poly(pts), vgrad(WHITE, (220, 228, 240), cy - h, cy + h), INK)
    ir = v(3, 4.5)
    c.shape(c.ellipse(cx, cy, ir), vgrad((110, 170, 240), (30, 80, 170), cy - ir, cy + ir), (20, 40, 100))
    c.shape(c.ellipse(cx, cy, v(1, 2)), BLACK)
    c.put(int(cx - v(1.5, 2)), int(cy - v(1.5, 2)), WHITE)


def g_folding(c):
    v = c.v
    box, gap = v(4, 6), v(8, 12)
    edge = (90, 96, 110)
    for i, plus in ((0, False), (1, True)):
        y0 = v(1, 2) + i * gap
        x0 = v(0, 1)
        c.shape(c.rect(x0, y0, x0 + box, y0 + box), WHITE, edge)
        m = box // 2
        c.hl(x0 + 1 + (1 if c.n == 24 else 0), x0 + box - 1 - (1 if c.n == 24 else 0), y0 + m, INK)
        if plus:
            c.vl(x0 + m, y0 + 1 + (1 if c.n == 24 else 0), y0 + box - 1 - (1 if c.n == 24 else 0), INK)
    x = v(0, 1) + box // 2
    c.vl(x, v(1, 2) + box + 1, v(1, 2) + gap - 1, edge)
    tx = v(6, 9)
    c.hl(tx, v(15, 22), v(3, 5), CODE_BLUE)
    c.hl(tx + v(2, 3), v(13, 20), v(5, 8), TEXT)
    c.hl(tx + v(2, 3), v(14, 21), v(7, 11), TEXT)
    c.hl(tx, v(14, 21), v(11, 16), CODE_BLUE)
    c.hl(tx, v(11, 17), v(14, 21), TEXT)


def g_compiler_output(c):
    v = c.v
    window(c, v(0, 0), v(1, 1), v(15, 23), v(14, 22))
    ys = range(v(5, 7), v(14, 21), 2)
    for i, y in enumerate(ys):
        col = (220, 30, 30) if i == 1 else (80, 84, 96)
        c.hl(v(2, 3), v(13, 20) - (v(3, 5) if i % 2 else 0), y, col)


def g_switch_compiler(c):
    v = c.v
    arrow(c, v(1, 1), v(4, 6), v(15, 23), v(4, 6), v(1, 1.5), v(4, 5.5), v(4, 6))
    arrow(c, v(14, 22), v(11, 17), v(0, 0), v(11, 17), v(1, 1.5), v(4, 5.5), v(4, 6),
          (BLU_T, BLU_B, BLU_EDGE))


def g_codekeeper(c):
    v = c.v
    x0, y0, x1, y1 = v(2, 3), v(0, 0), v(14, 21), v(15, 23)
    pg = v(2, 3)
    c.shape(c.rect(x0 + 1, y1 - pg - 1, x1, y1), WHITE, PAPER_EDGE)
    c.shape(c.rect(x0, y0, x1, y1 - pg), vgrad((80, 170, 110), (20, 110, 60), y0, y1), (10, 60, 30))
    c.vl(x0 + v(2, 3), y0 + 1, y1 - pg - 1, (10, 60, 30))
    br = (255, 255, 255)
    if c.n == 16:
        c.pix(6, 3, [".XX.XX.", ".X...X.", ".X...X.", "X.....X", ".X...X.", ".X...X.", ".XX.XX."],
              {"X": br})
    else:
        c.pix(9, 5, [".XX....XX.", ".X......X.", ".X......X.", ".X......X.", "X........X",
                     ".X......X.", ".X......X.", ".X......X.", ".XX....XX."], {"X": br})


def g_options(c):
    v = c.v
    gear(c, v(7.5, 11.5), v(7.5, 11.5), v(7.4, 11.2), v(5.2, 8), 8, v(2.2, 3.2), rot=math.pi / 8)


def wrench(c, hx, hy, ex, ey, r, hw):
    """An open-ended wrench: head at (hx, hy), jaw opening away from the handle."""
    ang = math.atan2(hy - ey, hx - ex)
    ux, uy = math.cos(ang), math.sin(ang)
    head = c.ellipse(hx, hy, r)
    jaw = c.poly(bar(hx - ux * r * 0.1, hy - uy * r * 0.1, hx + ux * (r + 2), hy + uy * (r + 2), r * 0.42))
    handle = c.poly(bar(hx, hy, ex, ey, hw))
    end = c.ellipse(ex, ey, hw + 0.3)
    c.shape(Canvas.minus(Canvas.union(head, handle, end), jaw),
            dgrad(STL_T, STL_B, hx - r, hy - r, hx + r, hy + r), STL_EDGE)


def screwdriver(c, tx, ty, ex, ey, hw):
    """A screwdriver from its blade tip (tx, ty) to its handle end (ex, ey)."""
    L = math.hypot(ex - tx, ey - ty)
    ux, uy = (ex - tx) / L, (ey - ty) / L
    mx, my = tx + ux * L * 0.5, ty + uy * L * 0.5
    c.shape(c.poly(bar(tx, ty, mx, my, max(0.75, hw * 0.38))), STL_B, STL_EDGE)
    c.shape(Canvas.union(c.poly(bar(mx, my, ex - ux * hw, ey - uy * hw, hw)),
                         c.ellipse(ex - ux * hw, ey - uy * hw, hw)),
            dgrad(RED_T, RED_B, mx - hw, my - hw, mx + hw, my + hw), RED_EDGE)


def g_tools(c):
    v = c.v
    screwdriver(c, v(14, 21), v(1, 2), v(1.5, 2.5), v(13.5, 21), v(1.9, 2.7))
    wrench(c, v(4, 5.5), v(4, 5.5), v(13, 20), v(13, 20), v(3.3, 4.6), v(1.2, 1.7))


def g_help(c):
    v = c.v
    r = v(7, 10.5)
    cx = cy = v(7.5, 11.5)
    c.shape(c.ellipse(cx, cy, r), dgrad(BLU_T, BLU_B, cx - r, cy - r, cx + r, cy + r), BLU_EDGE)
    if c.n == 16:
        c.pix(5, 3, [".XXXX.", "XX..XX", "....XX", "..XXX.", "..XX..", "......", "..XX..", "..XX.."],
              {"X": WHITE})
    else:
        c.pix(8, 5, [".XXXXX.", "XXX.XXX", "XX...XX", "....XXX", "...XXX.", "..XXX..", "..XX...",
                     "..XX...", ".......", "..XX...", "..XX..."], {"X": WHITE})
        c.pix(9, 5, ["", "", "", "", "", "", "", "", "", "..X", "..X"], {"X": WHITE})


def g_velmar(c):
    v = c.v
    window(c, v(0, 0), v(1, 2), v(15, 23), v(14, 21))
    # warning sign, message text and an OK button
    sign = {"E": YEL_EDGE, "Y": (252, 206, 60), "K": INK}
    if c.n == 16:
        x0, y0, s = 1, 5, 7
        c.pix(x0, y0, ["...E...", "..EYE..", "..EKE..", ".EYKYE.", ".EYYYE.", "EYYKYYE", "EEEEEEE"], sign)
    else:
        x0, y0, s = 2, 7, 11
        c.pix(x0, y0, [".....E.....", "....EYE....", "....EYE....", "...EYKYE...", "...EYKYE...",
                       "..EYYKYYE..", "..EYYYYYE..", ".EYYYKYYYE.", ".EYYYYYYYE.", "EEEEEEEEEEE"], sign)
    c.hl(x0 + s + 1, v(13, 21), y0 + 1, TEXT)
    c.hl(x0 + s + 1, v(12, 19), y0 + 3, TEXT)
    bx0, by0 = v(9, 15), v(10, 15)
    c.shape(c.rect(bx0, by0, v(13, 20), v(12, 19)), vgrad(WHITE, (200, 206, 218), by0, v(12, 19)), INK)


def g_codetips(c):
    v = c.v
    x0, y0, x1, y1 = v(0, 0), v(1, 2), v(14, 21), v(10, 15)
    tail = c.poly([(v(3, 4), y1 - 1), (v(3, 4), v(14, 21)), (v(7, 10), y1 - 1)])
    c.shape(Canvas.union(c.rect(x0, y0, x1, y1), tail), vgrad((255, 255, 225), (250, 236, 160), y0, y1),
            (130, 110, 40))
    c.hl(x0 + 2, x1 - v(5, 7), y0 + 2, CODE_BLUE)
    c.hl(x0 + 2, x1 - 2, y0 + v(4, 5), TEXT)
    if c.n == 24:
        c.hl(x0 + 2, x1 - 5, y0 + 8, TEXT)
    pencil(c, v(8, 12), v(15, 23), v(15, 23), v(8, 12), v(1.5, 2.1))


def g_macros(c):
    v = c.v
    x0, y0, x1, y1 = v(0, 0), v(6, 9), v(15, 23), v(14, 20)
    c.shape(c.rect(x0, y0, x1, y1), vgrad((214, 218, 228), (150, 156, 170), y0, y1), STL_EDGE)
    key = WHITE
    step = v(2, 3)
    for r, y in enumerate(range(y0 + 2, y1 - step, step)):
        for x in range(x0 + 2 + (r % 2), x1 - 1, step):
            c.put(x, y, key)
            if c.n == 24:
                c.put(x + 1, y, key)
    c.hl(x0 + v(4, 6), x1 - v(4, 6), y1 - 2, key)
    r = v(2.3, 3.3)
    c.shape(c.ellipse(v(12, 19), v(3, 4), r), vgrad(RED_T, RED_B, 0, 6), RED_EDGE)


def g_calculator(c):
    v = c.v
    x0, y0, x1, y1 = v(2, 3), v(0, 0), v(13, 20), v(15, 23)
    c.shape(c.rect(x0, y0, x1, y1), vgrad((120, 130, 150), (70, 78, 96), y0, y1), INK)
    c.shape(c.rect(x0 + 2, y0 + 2, x1 - 2, y0 + v(5, 7)), (190, 220, 180), (40, 60, 40))
    c.hl(x1 - v(5, 7), x1 - 3, y0 + v(4, 5), (40, 60, 40))
    if c.n == 24:
        c.hl(x1 - 7, x1 - 3, y0 + 4, (40, 60, 40))
    kw = v(2, 3)
    for j in range(3):
        for i in range(3):
            kx = x0 + 2 + i * (kw + 1)
            ky = y0 + v(7, 10) + j * (kw + 1)
            col = (250, 150, 60) if (i, j) == (2, 2) else (236, 238, 244)
            for dx in range(kw):
                for dy in range(kw):
                    c.put(kx + dx, ky + dy, col)


def g_backup(c):
    v = c.v
    cylinder(c, v(0, 1), v(0, 1), v(11, 16), v(14, 21), v(2, 3), ((150, 190, 240), (50, 100, 190), BLU_EDGE))
    clock(c, v(11, 17), v(11, 17), v(4.3, 5.8))


def g_windows_search(c):
    v = c.v
    folder(c, v(0, 0), v(1, 2), v(13, 19), v(12, 18))
    magnifier(c, v(10, 15.5), v(10, 15.5), v(3.7, 5.2), v(1.3, 1.7), v(15, 23), v(15, 23), v(2.4, 3))


def g_explore(c):
    v = c.v
    folder(c, v(0, 0), v(3, 5), v(13, 20), v(15, 23))
    arrow(c, v(5, 8), v(11, 16), v(15, 23), v(1, 1), v(1.3, 1.8), v(3.4, 4.6), v(4, 5.5))


def g_designer(c):
    v = c.v
    window(c, v(0, 0), v(0, 1), v(15, 23), v(14, 21))
    for y in range(v(5, 6), v(14, 21), 2):
        for x in range(v(2, 2), v(15, 23), 2):
            c.put(x, y, (190, 196, 210))
    bx0, by0, bx1, by1 = v(4, 6), v(7, 10), v(11, 17), v(11, 16)
    c.shape(c.rect(bx0, by0, bx1, by1), vgrad(WHITE, (196, 204, 220), by0, by1), (60, 70, 90))
    hs = v(0, 1)
    for hx in (bx0 - 1, bx1 + 1 - hs):
        for hy in (by0 - 1, by1 + 1 - hs):
            c.shape(c.rect(hx - hs, hy, hx + hs, hy + hs) if hs else c.rect(hx, hy, hx, hy), BLACK)


def g_icon_editor(c):
    v = c.v
    cell = v(2, 3)
    grid = (110, 116, 130)
    cols = [[(250, 220, 60), (250, 220, 60), (60, 150, 230), (60, 150, 230)],
            [(250, 220, 60), (230, 60, 50), (230, 60, 50), (60, 150, 230)],
            [(70, 180, 70), (230, 60, 50), (230, 60, 50), (255, 255, 255)],
            [(70, 180, 70), (70, 180, 70), (255, 255, 255), (255, 255, 255)]]
    n = len(cols)
    size = n * (cell + 1)
    c.shape(c.rect(0, 0, size, size), grid)
    for j in range(n):
        for i in range(n):
            for dx in range(cell):
                for dy in range(cell):
                    c.put(1 + i * (cell + 1) + dx, 1 + j * (cell + 1) + dy, cols[j][i])
    pencil(c, v(7.5, 11), v(15, 23), v(15, 23), v(7.5, 11), v(1.5, 2.1))


def g_image_editor(c):
    v = c.v
    x0, y0, x1, y1 = v(0, 0), v(1, 2), v(15, 23), v(14, 21)
    c.shape(c.rect(x0, y0, x1, y1), vgrad((150, 200, 250), (220, 240, 255), y0, y1), BRN_EDGE)
    c.shape(c.ellipse(v(10.5, 16), v(5, 7), v(1.8, 2.6)), (255, 210, 40))
    hills = c.poly([(x0, y1), (x0, v(10, 15)), (v(4, 6), v(7, 10)), (v(8, 12), v(11, 16)),
                    (v(11, 16), v(9, 13)), (x1, v(11, 16)), (x1, y1)])
    c.shape(Canvas.inter(hills, c.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1)),
            vgrad((100, 200, 80), (30, 120, 30), 8, y1))


def g_compile_mode(c):
    v = c.v
    window(c, v(0, 0), v(0, 0), v(11, 16), v(10, 15))
    c.hl(2, v(8, 13), v(5, 6), TEXT)
    c.hl(2, v(6, 10), v(7, 9), TEXT)
    console(c, v(5, 7), v(6, 9), v(15, 23), v(15, 23))
    fg = (210, 214, 222)
    if c.n == 16:
        c.pix(7, 11, ["X..", ".X.", "X.XX"], {"X": fg})
    else:
        c.pix(9, 15, ["X...", ".X..", "..X.", ".X..", "X..XXX"], {"X": fg})


def code_rows(c):
    return list(range(c.v(2, 3), c.v(15, 23), c.v(3, 4)))


def comment_marks(c, col):
    # FreeBASIC comments start with an apostrophe
    for y in code_rows(c):
        if c.n == 16:
            c.pix(1, y - 1, [".X", "X."], {"X": col})
        else:
            c.pix(2, y - 2, [".XX", ".XX", "XX."], {"X": col})


def g_uncomment(c):
    v = c.v
    lens = [11, 8, 10, 6, 9, 7]
    for i, y in enumerate(code_rows(c)):
        c.hl(v(5, 7), v(5, 7) + v(lens[i], lens[i] * 3 // 2), y, CODE_BLUE)
    comment_marks(c, (140, 200, 140))
    x, y, r = v(2, 3), v(8, 12), v(2, 3)
    for k in (-1, 1):
        c.fill(c.stroke([(x - r, y - r * k), (x + r, y + r * k)], v(1, 1.6)), (220, 30, 30))


def g_comment(c):
    v = c.v
    lens = [11, 8, 10, 6, 9, 7]
    for i, y in enumerate(code_rows(c)):
        c.hl(v(5, 7), v(5, 7) + v(lens[i], lens[i] * 3 // 2), y, CODE_GREEN)
    comment_marks(c, CODE_GREEN)


def indent_lines(c):
    v = c.v
    full = v(15, 23)
    rows = code_rows(c)
    for i, y in enumerate(rows):
        if i in (0, len(rows) - 1):
            c.hl(0, full, y, TEXT)
        else:
            c.hl(v(7, 10), full - (v(2, 3) if i % 2 else 0), y, TEXT)
            if c.n == 24:
                c.hl(10, full - (3 if i % 2 else 0), y, TEXT)


def indent_arrow(c, right):
    v = c.v
    rows = code_rows(c)
    y = (rows[1] + rows[-2]) / 2.0
    h, w = v(3.5, 5), v(4, 6)
    x0 = v(0, 1)
    pts = [(x0, y - h), (x0 + w, y), (x0, y + h)] if right else \
          [(x0 + w, y - h), (x0, y), (x0 + w, y + h)]
    c.shape(c.poly(pts), vgrad(BLU_T, BLU_B, y - h, y + h), BLU_EDGE)


def g_outdent(c):
    indent_lines(c)
    indent_arrow(c, False)


def g_indent(c):
    indent_lines(c)
    indent_arrow(c, True)


def g_format(c):
    v = c.v
    rows = code_rows(c)
    for i, y in enumerate(rows):
        ind = (0, 1, 1, 0, 1, 0)[i]
        c.hl(v(0, 1) + ind * v(3, 4), v(9, 13) - (i % 2), y, TEXT)
    c.shape(c.poly(bar(v(5, 7), v(15, 22.5), v(13, 19), v(7, 10.5), v(0.9, 1.3))), BLACK)
    c.shape(c.poly(bar(v(11.6, 17), v(8.4, 12.5), v(13, 19), v(7, 10.5), v(0.9, 1.3))), WHITE, INK)
    star = {"E": (160, 110, 0), "Y": (255, 220, 40), "W": (255, 250, 200)}
    if c.n == 16:
        c.pix(11, 0, ["..E..", ".EYE.", "EYWYE", ".EYE.", "..E.."], star)
    else:
        c.pix(16, 0, ["...E...", "...E...", "..EYE..", "EEYWYEE", "..EYE..", "...E...", "...E..."], star)


GLYPHS = [
    g_new, g_open, g_save, g_save_as, g_reload, g_close, g_undo, g_redo,            # 0-7
    g_cut, g_copy, g_paste, g_find, g_replace, g_compile, g_compile_run, g_execute,  # 8-15
    g_prompt, g_exit, g_save_all, g_print, g_dll, g_find_next, g_bookmarks,          # 16-22
    g_find_in_files, g_zoom_in, g_zoom_out, g_view, g_folding, g_compiler_output,    # 23-28
    g_switch_compiler, g_codekeeper, g_options, g_tools, g_help, g_velmar,           # 29-34
    g_codetips, g_macros, g_calculator, g_backup, g_windows_search, g_explore,       # 35-40
    g_designer, g_icon_editor, g_image_editor, g_compile_mode, g_uncomment,          # 41-45
    g_comment, g_outdent, g_indent, g_format,                                        # 46-49
]
assert len(GLYPHS) == 50


# ---------------------------------------------------------------- icons
# Drawn on a 48-unit design grid scaled to 32 and 48; the 16 pixel versions
# are pixel art like the toolbar.

CODE_GRAY = (150, 156, 172)
CODE_RED = (190, 60, 40)
# rows of a code listing: indent, then (length, colour) segments
LISTING = [(0, [(5, CODE_BLUE), (9, CODE_GRAY)]),
           (1, [(3, CODE_BLUE), (4, CODE_GRAY), (5, CODE_RED)]),
           (1, [(10, CODE_GREEN)]),
           (2, [(4, CODE_GRAY), (6, CODE_GRAY)]),
           (1, [(3, CODE_BLUE), (8, CODE_GRAY)]),
           (0, [(4, CODE_BLUE), (5, CODE_BLUE)])]


def code_page(c, x0, y0, x1, y1, f, k):
    page(c, x0, y0, x1, y1, f)
    x0, y0, x1, y1 = (int(round(t)) for t in (x0, y0, x1, y1))
    th = max(1, int(round(2 * k)))
    lx0 = x0 + max(2, int(round(5 * k)))
    step = max(2, int(round(5 * k)))
    y = y0 + int(round(f + 3 * k))
    unit = max(1, int(round(2 * k)))
    right = x1 - max(2, int(round(4 * k)))
    for ind, segs in LISTING:
        if y + th > y1 - 2:
            break
        x = lx0 + ind * unit * 2
        for seg, col in segs:
            xe = min(x + seg * unit - 1, right)
            if xe > x:
                for t in range(th):
                    c.hl(x, xe, y + t, col)
            x = xe + 1 + unit
        y += step


def icon_document(c):
    if c.n == 16:
        page(c, 2, 0, 13, 15, 4)
        for i, (x, w, col) in enumerate([(4, 3, CODE_BLUE), (5, 5, TEXT), (5, 6, TEXT),
                                         (4, 3, CODE_BLUE), (4, 7, TEXT)]):
            c.hl(x, x + w - 1, 5 + 2 * i, col)
        return
    k = c.n / 48.0
    S = lambda a: a * k
    code_page(c, S(7), S(2), S(40), S(45), S(11), k)


def icon_virn(c):
    if c.n == 16:
        page(c, 1, 0, 12, 15, 4)
        for i, (x, w, col) in enumerate([(3, 3, CODE_BLUE), (4, 5, TEXT), (4, 4, TEXT),
                                         (3, 3, CODE_BLUE)]):
            c.hl(x, x + w - 1, 5 + 2 * i, col)
        pencil(c, 6.5, 15, 15, 6.5, 1.6)
        return
    k = c.n / 48.0
    S = lambda a: a * k
    code_page(c, S(3), S(1), S(36), S(44), S(11), k)
    pencil(c, S(21), S(46), S(46), S(21), S(4.6))


def icon_tools(c):
    k = c.n / 48.0
    S = lambda a: a * k
    if c.n == 16:
        c.shape(c.stroke([(5, 6), (5, 3), (10, 3), (10, 6)], 1.6), STL_EDGE)
        c.shape(c.rect(0, 5, 15, 14), vgrad(RED_T, RED_B, 5, 14), RED_EDGE)
        c.hl(1, 14, 8, RED_EDGE)
        c.shape(c.rect(6, 7, 9, 9), STL_T, STL_EDGE)
        return
    # handle, box with lid seam and latch, a wrench leaning on it
    c.shape(c.stroke([(S(15), S(20)), (S(15), S(11)), (S(33), S(11)), (S(33), S(20))], S(3.4)),
            (90, 96, 110), INK)
    x0, y0, x1, y1 = S(2), S(18), S(45), S(45)
    c.shape(c.rect(x0, y0, x1, y1), vgrad(RED_T, RED_B, y0, y1), RED_EDGE)
    c.shape(c.rect(x0, y0, x1, S(26)), vgrad((255, 140, 120), (220, 50, 40), y0, S(26)), RED_EDGE)
    c.shape(c.rect(S(20), S(23), S(27), S(30)), vgrad(STL_T, STL_B, S(23), S(30)), STL_EDGE)
    wrench(c, S(40), S(29), S(11), S(43), S(5.6), S(2.1))


ICONS = [("virn.ico", icon_virn), ("document.ico", icon_document),
         ("tab_document.ico", icon_document), ("virn_tools.ico", icon_tools)]


def icon_browse(c):
    """The tools manager's browse button: an open folder, at 16 or 24 pixels."""
    k = c.n / 16.0
    S = lambda a: a * k
    c.shape(c.poly([(S(0.5), S(3)), (S(5), S(3)), (S(6.5), S(4.5)), (S(13), S(4.5)),
                    (S(13), S(13)), (S(0.5), S(13))]), vgrad(YEL_B, YEL_B, S(3), S(13)), YEL_EDGE)
    c.shape(c.poly([(S(3), S(7)), (S(15.5), S(7)), (S(13), S(13)), (S(0.5), S(13))]),
            vgrad(YEL_T, YEL_B, S(7), S(13)), YEL_EDGE)


# Single-size icons for buttons: the file holds only the size the button shows.
BUTTON_ICONS = [("browse.ico", icon_browse, 16), ("browse_large.ico", icon_browse, 24)]


# ---------------------------------------------------------------- rendering

def render_glyph(index, n):
    """Rows of (r, g, b) with None for the masked pixels."""
    c = Canvas(n)
    GLYPHS[index](c)
    rows = []
    for row in c.final():
        out = []
        for (r, g, b, a) in row:
            if a < 0.5:
                out.append(None)
            else:
                px = (int(round(r)), int(round(g)), int(round(b)))
                out.append((254, 0, 254) if px == MAGENTA else px)
        rows.append(out)
    return rows


def disable(rows):
    """The grayed twin: desaturated and lightened, same mask."""
    out = []
    for row in rows:
        o = []
        for p in row:
            if p is None:
                o.append(None)
            else:
                y = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]
                g = int(round(255 - (255 - y) * 0.5))
                o.append((g, g, g))
        out.append(o)
    return out


def resource_id(index, size, disabled):
    if index >= 45:
        return 9000 + 100 * (1 if size == 16 else 2) + 10 * (1 if disabled else 2) + (index - 44)
    base = {(16, False): 1000, (16, True): 2000, (24, False): 3000, (24, True): 4000}[(size, disabled)]
    if index <= 20:
        return base + index
    if index <= 30:
        return base + 3 + index
    return base + 5 + index


def render_icon(func, n):
    c = Canvas(n, 1 if n == 16 else 4)
    func(c)
    return c.final()


# ---------------------------------------------------------------- file formats

def bmp24(rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for p in row:
            r, g, b = MAGENTA if p is None else p
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    return head + info + bytes(data)


def quantize(colours, limit):
    """Median cut: map each colour to one of at most `limit` representatives."""
    boxes = [list(colours)]
    while len(boxes) < limit:
        best = None
        for bi, box in enumerate(boxes):
            if len(box) < 2:
                continue
            ranges = [max(p[k] for p in box) - min(p[k] for p in box) for k in range(3)]
            r = max(ranges)
            if best is None or r > best[0]:
                best = (r, bi, ranges.index(r))
        if best is None:
            break
        _, bi, k = best
        box = sorted(boxes.pop(bi), key=lambda p: p[k])
        mid = len(box) // 2
        boxes += [box[:mid], box[mid:]]
    table = {}
    for box in boxes:
        avg = tuple(int(round(sum(p[k] for p in box) / len(box))) for k in range(3))
        if avg == MAGENTA:
            avg = (254, 0, 254)
        for p in box:
            table[p] = avg
    return table


def bmp8(rows):
    h, w = len(rows), len(rows[0])
    used = sorted(set(p for row in rows for p in row if p is not None))
    remap = {p: p for p in used} if len(used) <= 255 else quantize(used, 255)
    palette = [MAGENTA] + sorted(set(remap.values()))
    index = {col: i for i, col in enumerate(palette)}
    stride = (w + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(0 if p is None else index[remap[p]] for p in row)
        line += b"\0" * (stride - len(line))
        data += line
    pal = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(data), 2835, 2835,
                       len(palette), len(palette))
    off = 14 + 40 + len(pal)
    head = struct.pack("<2sIHHI", b"BM", off + len(data), 0, 0, off)
    return head + info + pal + bytes(data)


def ico(images):
    """images: RGBA rows (a 0..1) of each size; 32-bit entries with AND masks."""
    entries = b""
    blobs = []
    offset = 6 + 16 * len(images)
    for rows in images:
        n = len(rows)
        xor = bytearray()
        andm = bytearray()
        mstride = ((n + 31) // 32) * 4
        for row in reversed(rows):
            bits = bytearray(mstride)
            for x, (r, g, b, a) in enumerate(row):
                A = int(round(a * 255))
                if A == 0:
                    xor += b"\0\0\0\0"
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    xor += bytes((int(round(b)), int(round(g)), int(round(r)), A))
            andm += bits
        info = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
        blob = info + bytes(xor) + bytes(andm)
        entries += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(blobs)


def png(rows):
    """rows of (r, g, b)."""
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- outputs

def outputs():
    """{path: bytes} of every generated file."""
    files = {}
    rc = ["// Toolbar bitmaps, written by make_images.py; magenta is transparent.\n"]
    for size in (16, 24):
        for index in range(50):
            normal = render_glyph(index, size)
            for disabled, rows in ((False, normal), (True, disable(normal))):
                rid = resource_id(index, size, disabled)
                name = "tb%d.bmp" % rid
                files[os.path.join(HERE, name)] = bmp8(rows) if index >= 45 else bmp24(rows)
    for rid in sorted(int(os.path.basename(p)[2:-4]) for p in files):
        rc.append('%d BITMAP "tb%d.bmp"\n' % (rid, rid))
    files[os.path.join(HERE, "toolbar_images.rc")] = "".join(rc).encode("ascii")
    for name, func in ICONS:
        files[os.path.join(ICON_DIR, name)] = ico([render_icon(func, n) for n in (16, 32, 48)])
    for name, func, n in BUTTON_ICONS:
        files[os.path.join(ICON_DIR, name)] = ico([render_icon(func, n)])
    return files


DIGITS = {
    "0": ["XXX", "X.X", "X.X", "X.X", "XXX"], "1": [".X.", "XX.", ".X.", ".X.", "XXX"],
    "2": ["XXX", "..X", "XXX", "X..", "XXX"], "3": ["XXX", "..X", ".XX", "..X", "XXX"],
    "4": ["X.X", "X.X", "XXX", "..X", "..X"], "5": ["XXX", "X..", "XXX", "..X", "XXX"],
    "6": ["XXX", "X..", "XXX", "X.X", "XXX"], "7": ["XXX", "..X", ".X.", ".X.", ".X."],
    "8": ["XXX", "X.X", "XXX", "X.X", "XXX"], "9": ["XXX", "X.X", "XXX", "..X", "XXX"],
}


def preview(path, zoom=4):
    """Contact sheet: each set enlarged with its indexes and at real size, then the icons."""
    bg = (236, 236, 236)
    sets = []
    for size in (16, 24):
        normal = [render_glyph(i, size) for i in range(50)]
        sets += [(size, normal), (size, [disable(r) for r in normal])]
    icons = [[render_icon(f, n) for n in (16, 32, 48)] for _, f in ICONS]
    cols = 10
    cellw = 24 * zoom + 10
    izoom = {16: 4, 32: 4, 48: 3}
    W = max(cols * cellw, 50 * 26, sum(n * izoom[n] + 8 for n in (16, 32, 48)) * len(icons) +
            10 * len(icons)) + 20
    heights = [5 * (size * zoom + 18) + size + 16 for size, _ in sets]
    H = sum(heights) + 48 * 4 + 48 + 40
    img = [[bg] * W for _ in range(H)]

    def text(x, y, s):
        for ch in s:
            for j, row in enumerate(DIGITS[ch]):
                for i, mark in enumerate(row):
                    if mark == "X":
                        img[y + j][x + i] = (90, 90, 90)
            x += 4

    def draw(x, y, rows, z):
        for j, row in enumerate(rows):
            for i, p in enumerate(row):
                if p is None:
                    continue
                if len(p) == 4:
                    if p[3] <= 0:
                        continue
                    p = tuple(int(round(p[k] * p[3] + bg[k] * (1 - p[3]))) for k in range(3))
                for dy in range(z):
                    for dx in range(z):
                        if x + i * z + dx < W and y + j * z + dy < H:
                            img[y + j * z + dy][x + i * z + dx] = p

    y = 10
    for (size, imgs), h in zip(sets, heights):
        for i, rows in enumerate(imgs):
            cx = 10 + (i % cols) * cellw
            cy = y + (i // cols) * (size * zoom + 18)
            text(cx, cy, str(i))
            draw(cx, cy + 8, rows, zoom)
        sy = y + 5 * (size * zoom + 18)
        for i, rows in enumerate(imgs):
            draw(10 + i * (size + 2), sy, rows, 1)
        y += h
    x = 10
    for sizes in icons:
        for rows in sizes:
            draw(x, y, rows, 1)
            draw(x, y + 58, rows, izoom[len(rows)])
            x += len(rows) * izoom[len(rows)] + 8
        x += 10
    with open(path, "wb") as f:
        f.write(png(img))


def main(argv):
    files = outputs()
    if "--check" in argv:
        stale = [p for p, data in files.items()
                 if not os.path.exists(p) or open(p, "rb").read() != data]
        for p in stale:
            print("out of date:", os.path.relpath(p, os.path.dirname(os.path.dirname(HERE))))
        return 1 if stale else 0
    for p, data in files.items():
        with open(p, "wb") as f:
            f.write(data)
    if "--preview" in argv:
        preview(os.path.join(HERE, "preview.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
