"""A box with a hinged lid seen from a little above, drawn at any opening angle: the numerals
chest of spot 18's neighbour (spot 19) and the arrows box of the garden door (spot 27)."""
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import f, path, rect

from .solid import Eye, Face, box_faces, draw_on, facing, quad, rect_pts, turn_x


class LidBox:
    def __init__(self, x, y, w, h, d, lid, eye, colours, bands=(0.12, 0.88), lining="#9b2f3f"):
        self.x, self.y, self.w, self.h, self.d, self.lid = x, y, w, h, d, lid
        self.eye = Eye(*eye)
        self.c = colours  # dict: wood, wood_lt, wood_dk, band, band_dk
        self.bands = bands
        self.lining = lining

    # -- pieces

    def lid_faces(self, angle):
        fs = box_faces(self.x, self.y - self.lid, 0, self.w, self.lid, self.d)
        pivot = (self.y, self.d)
        return {k: v.moved(lambda p: turn_x(p, pivot, -angle)) for k, v in fs.items()}

    def planks(self, face, n, across=True):
        c = self.c
        lines = []
        for i in range(1, n):
            t = i / n
            pts = [(0, t), (1, t)] if across else [(t, 0), (t, 1)]
            lines.append((pts, {"stroke": c["wood_dk"], "sw": 2, "open": True, "opacity": 0.6}))
        return draw_on(face, self.eye, lines)

    def banded(self, face, along_s=True, width=0.07):
        c = self.c
        out = []
        for b in self.bands:
            r = rect_pts(b - width / 2, 0, b + width / 2, 1) if along_s else rect_pts(0, b - width / 2, 1, b + width / 2)
            out += draw_on(face, self.eye, [(r, {"fill": c["band"], "stroke": c["band_dk"], "sw": 2.5})])
        return out

    def draw_lid(self, angle, hasp=True):
        c, e = self.c, self.eye
        faces = self.lid_faces(angle)
        order = sorted((k for k in faces if facing(faces[k], e)), key=lambda k: -faces[k].depth())
        out = []
        for k in order:
            fc = faces[k]
            inner = k == "bottom"
            out.append(quad(fc, e, fill=self.lining if inner else (c["wood_lt"] if k == "top" else c["wood"]),
                            stroke=c["wood_dk"]))
            if inner:
                out += draw_on(fc, e, [(rect_pts(0.06, 0.08, 0.94, 0.92), {"stroke": "#6e1f2b", "sw": 2.5})])
            elif k == "top":
                out += self.planks(fc, 3) + self.banded(fc)
            elif k == "front":
                out += self.banded(fc)
                if hasp:
                    out += draw_on(fc, e, [(rect_pts(0.45, 0.35, 0.55, 1.25),
                                            {"fill": P.brass, "stroke": P.brass_dk, "sw": 2.5})])
        return out

    def draw_body(self, open_=False, contents=None):
        c, e = self.c, self.eye
        x, y, w, h, d = self.x, self.y, self.w, self.h, self.d
        fs = box_faces(x, y, 0, w, h, d)
        out = []
        if open_:
            t = 10
            out.append(quad(Face((x, y, d), (w, 0, 0), (0, 0, -d)), e, fill=c["wood_lt"], stroke=c["wood_dk"]))
            inner = Face((x + t, y, d - t), (w - 2 * t, 0, 0), (0, 0, -(d - 2 * t)))
            out.append(quad(inner, e, fill="#3a2414"))
            back = Face((x + t, y, d - t), (w - 2 * t, 0, 0), (0, h * 0.35, 0))
            out.append(quad(back, e, fill=c["wood_dk"]))
            out += contents or []
        out.append(quad(fs["front"], e, fill=c["wood"], stroke=c["wood_dk"]))
        out += self.planks(fs["front"], 3) + self.banded(fs["front"])
        # brass corners
        for s0 in (0, 1):
            for t0 in (0, 1):
                s, t = (0.0 if s0 == 0 else 0.93), (0.0 if t0 == 0 else 0.86)
                out += draw_on(fs["front"], e, [(rect_pts(s, t, s + 0.07, t + 0.14),
                                                 {"fill": c["band"], "stroke": c["band_dk"], "sw": 2.5})])
        out.append(rect(x + 12, y + h - 2, w - 24, 8, fill=P.ink, opacity=0.25))
        return out

    def picture(self, angle, contents=None, hasp=True, plate=None):
        """The whole box with its lid at `angle` degrees (0 shut); plate draws the lock on the front."""
        body = self.draw_body(open_=angle > 0, contents=contents) + (plate or [])
        lid = self.draw_lid(angle, hasp=hasp)
        return (lid + body) if angle > 45 else (body + lid)

    def shadow(self, opacity=0.22):
        cx = self.x + self.w / 2
        return path(f"M{f(self.x - 20)},{f(self.y + self.h)} L{f(self.x + self.w + 20)},{f(self.y + self.h)} "
                    f"Q{f(cx)},{f(self.y + self.h + 30)} {f(self.x - 20)},{f(self.y + self.h)} Z",
                    fill=P.ink, opacity=opacity)

    def top_of_opening(self, s, t, lift=0):
        """A point on the open box's contents level (s, t in 0..1 across and into the box)."""
        return self.eye((self.x + self.w * s, self.y + lift, self.d * t))


def cushion(box, colour="#9b2f3f", hi="#c24a5a", depth=18):
    """A velvet cushion filling the open box up to near its rim."""
    e = box.eye
    x, y, w, d = box.x + 12, box.y + depth, box.w - 24, box.d - 20
    top = Face((x, y, d), (w, 0, 0), (0, 0, -(d - 10)))
    return [quad(top, e, fill=colour, stroke="#6e1f2b"),
            draw_on(top, e, [([(0.1, 0.3), (0.5, 0.2), (0.9, 0.32)], {"stroke": hi, "sw": 3, "open": True}),
                             ([(0.15, 0.7), (0.55, 0.62), (0.85, 0.72)], {"stroke": hi, "sw": 3, "open": True})])]
