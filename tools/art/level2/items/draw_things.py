"""Things of the cabin: the ditty bag, two keys, a medallion quarter, matches, the letter, the
lantern slide, the log book, the biscuit tin, the casket, a ship's biscuit, the firing
cartridge. Each is drawn about 60 × 60 round the origin; the medallion and the slide are drawn
at any size for the pages and the close-ups that show them bigger."""
import math

from artkit.palette import CABIN_THINGS as P
from artkit.svg import SW, at, circle, ellipse, f, group, line, path, polar, poly, rect, ring, shine, stroke, tube


def ditty_bag():
    """A canvas sailor's bag, its neck gathered by a cord in a tight knot."""
    return [path("M-16,-8 Q-26,4 -22,18 Q-18,28 0,28 Q18,28 22,18 Q26,4 16,-8 Z", fill=P.canvas, stroke=P.ink, sw=SW),
            path("M-16,-8 Q-10,-16 -8,-22 L8,-22 Q10,-16 16,-8", fill=P.canvas, stroke=P.ink, sw=2.5),
            path("M-14,0 Q-16,12 -10,20", stroke=P.canvas_dk, sw=2.5), path("M6,2 Q10,14 6,22", stroke=P.canvas_dk, sw=2.5),
            path("M-15,-9 Q0,-4 15,-9", stroke=P.wood_dk, sw=4),
            circle(0, -7, 5, fill=P.wood, stroke=P.ink, sw=2.5),
            path("M-2,-4 Q-8,4 -12,6", stroke=P.wood, sw=3), path("M2,-4 Q6,6 10,8", stroke=P.wood, sw=3),
            [ellipse(x, 16, 3, 2, fill=P.canvas_dk) for x in (-10, 4, 12)]]


def ditty_bag_open():
    """The bag as its page leaves it: the knot undone, the cord hanging loose, the neck open."""
    return [path("M-16,-8 Q-26,4 -22,18 Q-18,28 0,28 Q18,28 22,18 Q26,4 16,-8 Z", fill=P.canvas, stroke=P.ink, sw=SW),
            path("M-16,-8 Q-18,-16 -14,-22 L14,-22 Q18,-16 16,-8", fill=P.canvas, stroke=P.ink, sw=2.5),
            ellipse(0, -22, 14, 4, fill="#4a3a26", stroke=P.ink, sw=2),
            path("M-14,0 Q-16,12 -10,20", stroke=P.canvas_dk, sw=2.5), path("M6,2 Q10,14 6,22", stroke=P.canvas_dk, sw=2.5),
            path("M-16,-10 Q-24,-4 -26,-12", stroke=P.wood, sw=3), path("M16,-10 Q24,-4 27,-12", stroke=P.wood, sw=3),
            [ellipse(x, 16, 3, 2, fill=P.canvas_dk) for x in (-10, 4, 12)]]


def brass_key(scale=1.0):
    """The big brass cabin key: a round bow with a hole, a long shank, a two-step bit."""
    return group([
        ring(-18, 0, 11, 5, fill=P.brass, stroke=P.ink, sw=SW),
        rect(-8, -3.5, 34, 7, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        path("M16,3 L16,13 L21,13 L21,9 L25,9 L25,3 Z", fill=P.brass, stroke=P.ink, sw=2.5),
        line(-6, -1.5, 24, -1.5, stroke=P.brass_lt, sw=1.6),
        path("M-25,-5 Q-22,-10 -15,-10", stroke="#ffffff", sw=2, opacity=0.7),
    ], transform=at(0, -3, -20, scale))


def cage_key():
    """The little cage key: a bird-shaped bow on a short shank."""
    return group([
        path("M-20,-2 Q-22,-14 -10,-14 Q-4,-20 2,-14 L-2,-8 Q4,-2 -2,4 Q-14,8 -20,-2 Z", fill="#e3c267", stroke=P.ink,
             sw=2.5),
        circle(-12, -8, 2, fill=P.ink),
        poly([(2, -14), (8, -16), (3, -10)], fill=P.red, stroke=P.ink, sw=1.5),
        rect(-2, -3, 24, 5, r=2, fill="#e3c267", stroke=P.ink, sw=2.5),
        path("M16,2 L16,9 L22,9 L22,2 Z", fill="#e3c267", stroke=P.ink, sw=2),
    ], transform=at(2, 2, 15, 1.25))


def quarter_shape(r):
    """Path data of a medallion quarter between 180° and 270° (upper left), centred on the disc."""
    x0, y0 = polar(0, 0, r, 180)
    x1, y1 = polar(0, 0, r, 270)
    return f"M0,0 L{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 0,1 {f(x1)},{f(y1)} Z"


def quarter(r=44, turn=0):
    """One quarter of the brass compass-rose medallion, drawn round the disc's centre, the quarter
    turned by `turn` degrees (0: the upper left quarter)."""
    inner = r * 0.78
    ray = [(0, 0), polar(0, 0, inner, 225 - 8), polar(0, 0, inner * 0.95, 225), polar(0, 0, inner, 225 + 8)]
    parts = [path(quarter_shape(r), fill=P.brass, stroke=P.ink, sw=SW),
             path(quarter_shape(inner), fill=P.brass_lt, stroke=P.brass_dk, sw=2),
             poly([(0, 0), polar(0, 0, inner, 185), polar(0, 0, inner * 0.35, 200)], fill=P.red, stroke=P.red_dk, sw=1.5),
             poly(ray, fill=P.brass_dk),
             poly([(0, 0), polar(0, 0, inner, 265), polar(0, 0, inner * 0.35, 250)], fill=P.red, stroke=P.red_dk, sw=1.5),
             [circle(*polar(0, 0, r * 0.89, a), r * 0.045, fill=P.brass_dk) for a in (195, 210, 225, 240, 255)],
             path(f"M{f(polar(0, 0, r - 5, 200)[0])},{f(polar(0, 0, r - 5, 200)[1])} A{f(r - 5)},{f(r - 5)} 0 0,1 "
                  f"{f(polar(0, 0, r - 5, 235)[0])},{f(polar(0, 0, r - 5, 235)[1])}", stroke="#ffffff", sw=2, opacity=0.6)]
    return group(parts, transform=f"rotate({f(turn)})")


def medallion_quarter():
    """Item 4 in the panel: one quarter, its corner (the disc's centre) low right, leaving the
    slot's lower right corner free for the count of quarters in hand."""
    return group([quarter(40)], transform="translate(11,11)")


def matchbox():
    return group([
        rect(-20, -12, 40, 24, r=3, fill="#f0e0b0", stroke=P.ink, sw=SW),
        rect(-20, -12, 40, 9, r=3, fill=P.red, stroke=P.ink, sw=2),
        rect(-20, 3, 40, 9, r=3, fill=P.red, stroke=P.ink, sw=2),
        path("M-10,-1 L10,-1", stroke=P.ink, sw=2),
        tube("M4,-18 L18,-26", P.wood_lt, 2.5),
        ellipse(20, -27, 4, 3, fill=P.red, stroke=P.ink, sw=1.5),
        tube("M-2,-16 L8,-27", P.wood_lt, 2.5),
        ellipse(9, -28.5, 4, 3, fill=P.red, stroke=P.ink, sw=1.5),
    ], transform=at(-2, 6, -10))


def letter():
    return group([
        rect(-26, -17, 52, 34, r=2, fill=P.paper, stroke=P.ink, sw=SW),
        path("M-26,-17 L0,4 L26,-17", stroke=P.paper_dk, sw=2.5),
        path("M-26,17 L-6,0 M26,17 L6,0", stroke=P.paper_dk, sw=2),
        circle(0, 4, 8, fill=P.red, stroke=P.red_dk, sw=2.5),
        path("M-4,4 L4,4 M0,0 L0,8", stroke=P.red_dk, sw=1.8),
        path("M-3,12 L-6,20 M3,12 L6,20", stroke=P.red, sw=3),
    ], transform=at(0, 0, -8))


def letter_open():
    """The letter once read, as its page shows it: the sheet unfolded, the seal broken; too small
    to read."""
    return group([
        rect(-22, -26, 44, 52, r=2, fill=P.paper, stroke=P.ink, sw=SW),
        path("M-22,-26 L-14,-26 L-22,-18 Z", fill=P.paper_dk, stroke=P.ink, sw=1.6),
        [line(-14, y, 14, y, stroke=P.paper_dk, sw=2.2) for y in (-16, -10, -4)],
        rect(-12, 2, 24, 8, r=2, fill=P.paper_dk),
        line(-14, 16, 6, 16, stroke=P.paper_dk, sw=2.2),
        circle(14, 18, 5.5, fill=P.red, stroke=P.red_dk, sw=2), path("M11,15 L17,21", stroke=P.red_dk, sw=1.6),
    ], transform=at(0, 0, -6))


def slide(w=56, h=38):
    """A magic-lantern slide: a painted glass plate in a wooden frame (w × h, centred). What is
    painted on it is too small to make out; the screen shows it large."""
    gw = w - 12
    return [rect(-w / 2, -h / 2, w, h, r=3, fill=P.wood, stroke=P.ink, sw=SW),
            rect(-w / 2 + 6, -h / 2 + 5, gw, h - 10, r=2, fill=P.sea_lt, stroke=P.wood_dk, sw=2),
            [rect(-gw / 2 + 3 + i * gw / 4, -h * 0.12, gw / 4 - 6, h * 0.24, r=1.5, fill=P.sea_dk, opacity=0.45)
             for i in range(4)],
            path(f"M{-w / 2 + 8},{-h / 2 + 8} L{-w / 2 + 16},{-h / 2 + 8}", stroke="#ffffff", sw=2, opacity=0.8),
            [circle(x, 0, 1.8, fill=P.wood_dk) for x in (-w / 2 + 3, w / 2 - 3)]]


def lantern_slide():
    return group(slide(), transform=at(0, 0, -10))


def log_book():
    return group([
        rect(-18, -24, 38, 48, r=3, fill=P.paper, stroke=P.ink, sw=2.5),
        rect(-22, -26, 38, 50, r=3, fill=P.sea_dk, stroke=P.ink, sw=SW),
        rect(-22, -26, 8, 50, r=2, fill=P.navy_dk, stroke=P.ink, sw=2),
        rect(-10, -16, 22, 12, r=2, fill=P.cream, stroke=P.ink, sw=2),
        line(-7, -12, 9, -12, stroke=P.sea_dk, sw=1.5), line(-7, -8, 5, -8, stroke=P.sea_dk, sw=1.5),
        path("M2,6 l0,10 m-5,-5 l10,0", stroke=P.brass, sw=2.5),
        circle(2, 11, 5, fill="none", stroke=P.brass, sw=1.8),
        rect(8, 18, 5, 14, fill=P.red, stroke=P.ink, sw=1.5),
    ], transform=at(0, 0, 8))


def biscuit_tin():
    return [ellipse(0, 16, 26, 9, fill=P.green_dk, stroke=P.ink, sw=SW),
            rect(-26, -6, 52, 22, fill=P.green, stroke=P.ink, sw=SW),
            ellipse(0, 16, 26, 9, fill="none", stroke=P.ink, sw=SW).replace('fill="none"', 'fill="none"'),
            path("M-26,2 L26,2", stroke="#e3c267", sw=3),
            ellipse(0, -8, 28, 10, fill="#5fb46a", stroke=P.ink, sw=SW),
            ellipse(0, -9, 17, 5.5, fill="#e3c267", stroke=P.ink, sw=2),
            poly([(0, -13), (3, -9), (0, -5), (-3, -9)], fill=P.red),
            rect(-29, -10, 58, 5, r=2, fill=P.green_dk, opacity=0.5)]


def biscuit_tin_open():
    """The tin with its lid off, as its page leaves it: the ship's biscuit lies inside."""
    return [ellipse(0, 16, 26, 9, fill=P.green_dk, stroke=P.ink, sw=SW),
            rect(-26, -6, 52, 22, fill=P.green, stroke=P.ink, sw=SW),
            path("M-26,2 L26,2", stroke="#e3c267", sw=3),
            ellipse(0, -6, 26, 9, fill="#2f6b3a", stroke=P.ink, sw=SW),
            ellipse(0, -4, 20, 6, fill="#1f4a28"),
            group([rect(-10, -6, 20, 11, r=3, fill="#d9b36a", stroke=P.ink, sw=1.6),
                   [circle(x, -0.5, 1.2, fill="#a67a35") for x in (-5, 0, 5)]], transform="translate(0,-5) rotate(-8)")]


def casket():
    """The little casket with a round recess in its lid for the four quarters."""
    return [rect(-26, -6, 52, 26, r=3, fill=P.wood, stroke=P.ink, sw=SW),
            path("M-28,-6 L-22,-20 L22,-20 L28,-6 Z", fill=P.wood_lt, stroke=P.ink, sw=SW),
            ellipse(0, -13, 10, 4.5, fill=P.wood_dk, stroke=P.ink, sw=2),
            path("M0,-17.5 L0,-8.5 M-10,-13 L10,-13", stroke=P.brass_dk, sw=1.5),
            rect(-6, 0, 12, 10, r=2, fill=P.brass, stroke=P.ink, sw=2),
            [rect(x, -6, 6, 26, fill=P.brass, stroke=P.ink, sw=2) for x in (-24, 18)],
            line(-20, 14, 16, 14, stroke=P.wood_dk, sw=2)]


def casket_open():
    """The casket as its page leaves it: the lid off, its red lining showing."""
    return [rect(-26, -6, 52, 26, r=3, fill=P.wood, stroke=P.ink, sw=SW),
            poly([(-26, -6), (26, -6), (21, -18), (-21, -18)], fill=P.wood_dk, stroke=P.ink, sw=SW),
            poly([(-20, -8), (20, -8), (17, -15), (-17, -15)], fill="#7b2d3b"),
            path("M-17,-12 Q0,-15 17,-12", stroke="#9c4152", sw=2),
            [rect(x, -6, 6, 26, fill=P.brass, stroke=P.ink, sw=2) for x in (-24, 18)],
            line(-20, 14, 16, 14, stroke=P.wood_dk, sw=2)]


def ship_biscuit():
    """A hard ship's biscuit: a pale square cake pricked with holes."""
    return group([
        rect(-22, -20, 44, 40, r=10, fill="#d9b36a", stroke=P.ink, sw=SW),
        rect(-17, -15, 34, 30, r=7, fill="#e6c685", stroke="#b38b45", sw=2),
        [circle(x, y, 2.2, fill="#a67a35") for x in (-9, 0, 9) for y in (-8, 0, 8)],
        path("M-15,-17 Q-8,-19 0,-18", stroke="#ffffff", sw=2, opacity=0.5),
        path("M14,10 L20,16 L22,8 Z", fill="#c9a058", stroke=P.ink, sw=1.5),
    ], transform=at(0, 0, -12))


def cartridge():
    """The launcher's firing cartridge: a red paper tube with a brass cap and a white band."""
    return group([
        rect(-9, -20, 18, 36, r=3, fill=P.red, stroke=P.ink, sw=SW),
        rect(-9, -4, 18, 6, fill=P.cream, stroke=P.ink, sw=1.8),
        rect(-11, 14, 22, 10, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        ellipse(0, 24, 11, 3, fill=P.brass_dk, stroke=P.ink, sw=2),
        circle(0, 19, 3, fill=P.brass_dk),
        path("M-9,-20 L0,-28 L9,-20 Z", fill=P.red_dk, stroke=P.ink, sw=2.5),
        line(-5, -16, -5, -6, stroke="#ffffff", sw=2, opacity=0.6),
    ], transform=at(0, 0, 25))
