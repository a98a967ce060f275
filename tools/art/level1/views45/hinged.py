"""A door leaf on a vertical hinge, drawn in perspective at any angle: the locker's door (spot
20, swinging toward the viewer) and the garden door (spot 26, swinging out into the garden)."""
from artkit.svg import d_poly, path

from .solid import Eye, Face, draw_on, facing, quad, turn_y


class Leaf:
    def __init__(self, hinge_x, top, w, h, thick, eye, hinge_left=True):
        self.hx, self.top, self.w, self.h, self.t = hinge_x, top, w, h, thick
        self.eye = eye if isinstance(eye, Eye) else Eye(*eye)
        self.left = hinge_left

    def faces(self, angle):
        """Front (toward the viewer when shut), back and free edge after turning by angle degrees;
        positive angles swing the leaf away from the viewer, negative ones toward them."""
        sgn = 1 if self.left else -1
        x0, y0, w, h, t = self.hx, self.top, self.w * sgn, self.h, self.t
        front = Face((x0, y0, 0), (w, 0, 0), (0, h, 0)) if self.left else Face((x0 + w, y0, 0), (-w, 0, 0), (0, h, 0))
        back = Face((x0 + w, y0, t), (-w, 0, 0), (0, h, 0)) if self.left else Face((x0, y0, t), (w, 0, 0), (0, h, 0))
        edge = Face((x0 + w, y0, 0), (0, 0, t), (0, h, 0)) if self.left else Face((x0 + w, y0, t), (0, 0, -t), (0, h, 0))
        turn = lambda p: turn_y(p, (x0, 0), angle * sgn)  # noqa: E731
        return {"front": front.moved(turn), "back": back.moved(turn), "edge": edge.moved(turn)}

    def draw(self, angle, front, back, edge_fill, edge_stroke):
        """front/back: functions (face, eye) -> parts, drawing each side in the face's unit square
        (s runs from the hinge when hinged left, from the free edge when hinged right)."""
        fs = self.faces(angle)
        e = self.eye
        out = []
        for k in sorted(fs, key=lambda k: -fs[k].depth()):
            fc = fs[k]
            if not facing(fc, e):
                continue
            if k == "edge":
                out.append(quad(fc, e, fill=edge_fill, stroke=edge_stroke))
            else:
                out += (front if k == "front" else back)(fc, e)
        return out

    def free_edge_x(self, angle):
        fs = self.faces(angle)
        return [self.eye(p)[0] for p in fs["edge"].corners()]


def opening(face, eye, fill, stroke=None):
    """The doorway (or cupboard) left open behind a leaf: the leaf's shut face as a flat polygon."""
    return path(d_poly([eye(p) for p in face.corners()]), fill=fill, stroke=stroke)


__all__ = ["Leaf", "opening", "draw_on", "quad"]
