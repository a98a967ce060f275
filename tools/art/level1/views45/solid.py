"""A very small perspective kit for the things that swing open (doors, lids): flat faces in
3-D, seen from an eye in front of the picture, drawn back to front as flat polygons.

Coordinates are the stage's: x to the right, y down, z away from the viewer; a point at z = 0
is drawn where it is, farther points shrink toward the eye's point (ex, ey)."""
import math

from artkit.svg import d_poly, f, group, path


class Eye:
    def __init__(self, ex, ey, dist=900.0):
        self.ex, self.ey, self.dist = ex, ey, dist

    def __call__(self, p):
        x, y, z = p
        k = self.dist / (self.dist + z)
        return (self.ex + (x - self.ex) * k, self.ey + (y - self.ey) * k)


def turn_y(p, pivot, deg):
    """Turns p about the vertical line through pivot (x, z); positive swings +x toward +z."""
    a = math.radians(deg)
    x, y, z = p
    px, pz = pivot
    dx, dz = x - px, z - pz
    return (px + dx * math.cos(a) - dz * math.sin(a), y, pz + dx * math.sin(a) + dz * math.cos(a))


def turn_x(p, pivot, deg):
    """Turns p about the horizontal line through pivot (y, z); positive lifts -z… up (toward -y)."""
    a = math.radians(deg)
    x, y, z = p
    py, pz = pivot
    dy, dz = y - py, z - pz
    return (x, py + dy * math.cos(a) - dz * math.sin(a), pz + dy * math.sin(a) + dz * math.cos(a))


class Face:
    """A flat face: origin o and edge vectors u, v (3-D); (s, t) in 0..1 maps onto it."""

    def __init__(self, o, u, v):
        self.o, self.u, self.v = o, u, v

    def at(self, s, t):
        return tuple(self.o[i] + self.u[i] * s + self.v[i] * t for i in range(3))

    def corners(self):
        return [self.at(0, 0), self.at(1, 0), self.at(1, 1), self.at(0, 1)]

    def depth(self):
        return sum(p[2] for p in self.corners()) / 4

    def moved(self, fn):
        """The face after a rigid motion fn of its points."""
        o = fn(self.o)
        a, b = fn(self.at(1, 0)), fn(self.at(0, 1))
        return Face(o, tuple(a[i] - o[i] for i in range(3)), tuple(b[i] - o[i] for i in range(3)))


def area2(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts)))


def facing(face, eye):
    """True when the face's front (u then v clockwise on screen) turns toward the viewer."""
    return area2([eye(p) for p in face.corners()]) > 0


def draw_on(face, eye, shapes):
    """Draws shapes given in the face's own unit square: each is (points [(s, t)…], style dict)."""
    out = []
    for pts, st in shapes:
        scr = [eye(face.at(s, t)) for s, t in pts]
        closed = st.pop("open", False) is False
        out.append(path(d_poly(scr, closed), **st))
    return out


def stand_on(face, eye, s, t, size, parts, box=40):
    """Parts drawn about their own origin in a box `box` units across, stood on the face at (s, t)
    `size` stage units across, in perspective (near so small a picture the projection is flat)."""
    d = 1e-3
    p0 = eye(face.at(s, t))
    ps, pt = eye(face.at(s + d, t)), eye(face.at(s, t + d))
    lu = math.sqrt(sum(c * c for c in face.u))
    lv = math.sqrt(sum(c * c for c in face.v))
    ks, kt = size / box / lu / d, size / box / lv / d
    m = [(ps[0] - p0[0]) * ks, (ps[1] - p0[1]) * ks, (pt[0] - p0[0]) * kt, (pt[1] - p0[1]) * kt, p0[0], p0[1]]
    return group(parts, transform="matrix(" + " ".join(f(v) if abs(v) >= 0.01 else f"{v:.4f}" for v in m) + ")")


def quad(face, eye, **st):
    return path(d_poly([eye(p) for p in face.corners()]), **st)


def box_faces(x0, y0, z0, w, h, d):
    """The six faces of a box, each wound so that its outside is its front."""
    X, Y, Z = (w, 0, 0), (0, h, 0), (0, 0, d)
    neg = lambda v: tuple(-c for c in v)  # noqa: E731
    return {
        "front": Face((x0, y0, z0), X, Y),
        "back": Face((x0 + w, y0, z0 + d), neg(X), Y),
        "top": Face((x0, y0, z0 + d), X, neg(Z)),
        "bottom": Face((x0, y0 + h, z0), X, Z),
        "left": Face((x0, y0, z0 + d), neg(Z), Y),
        "right": Face((x0 + w, y0, z0), Z, Y),
    }


def rect_pts(s0, t0, s1, t1):
    return [(s0, t0), (s1, t0), (s1, t1), (s0, t1)]


def ring_pts(cs, ct, rs, rt, n=20):
    return [(cs + rs * math.cos(2 * math.pi * i / n), ct + rt * math.sin(2 * math.pi * i / n)) for i in range(n)]


__all__ = ["Eye", "Face", "turn_x", "turn_y", "facing", "draw_on", "quad", "box_faces", "rect_pts",
           "ring_pts", "f"]
