"""Things to find, each about 60 × 60 about its centre: the almanac, a crystal planet, the
lantern, the light bulb, the tin, the zodiac card, the spyglass and its lens, the brass cylinder,
the battery, the strongbox, the postcard, the eyepiece, the star token, the star box."""
from artkit.svg import SW, at, circle, circle_d, ellipse, group, holed, line, path, poly, rect, shine, star_points

from ..room import P, lock_colours

GLASS, GLASS_DK = P.glass, P.glass_dk
CRYSTAL, CRYSTAL_LT, CRYSTAL_DK = "#9fd3f0", "#e4f6ff", "#4b86b4"
TIN, TIN_DK = "#2fa39a", "#17625c"
BATTERY, BATTERY_DK = "#3a9a5b", "#1f5c34"


def almanac():
    """A star almanac: a dark blue book, its cover framed in gold (no sign on it: the signs are
    read inside)."""
    return group([
        rect(-20, -26, 42, 52, r=3, fill="#f3e7c9", stroke=P.parchment_dk, sw=2),
        rect(-24, -28, 42, 54, r=4, fill="#2d4f8a", stroke="#162c52", sw=SW),
        rect(-24, -28, 9, 54, r=3, fill="#213d6e", stroke="#162c52", sw=2.5),
        rect(-10, -20, 24, 38, r=2, stroke=P.gold, sw=2),
        line(-5, -10, 9, -10, stroke=P.gold, sw=2.5), line(-5, -4, 9, -4, stroke=P.gold, sw=1.6),
    ], transform=at(0, 0, -8))


def crystal_planet():
    """A crystal sphere of the orrery, with a faint ring: one of four alike."""
    return [ellipse(0, 24, 16, 4, fill=P.outline, opacity=0.25),
            circle(0, 0, 20, fill=CRYSTAL, stroke=CRYSTAL_DK, sw=SW),
            path("M-20,4 Q0,14 20,4", stroke=CRYSTAL_DK, sw=2, opacity=0.6),
            path("M-30,6 Q0,-8 30,-6", stroke=P.gold_dk, sw=5), path("M-30,6 Q0,-8 30,-6", stroke=P.gold, sw=2.5),
            circle(-7, -8, 5, fill=CRYSTAL_LT), circle(6, 9, 2.5, fill=CRYSTAL_LT, opacity=0.7)]


def lantern():
    return [rect(-4, -30, 8, 6, r=2, fill=P.gold_dk),
            path("M-8,-24 Q0,-34 8,-24", stroke=P.gold_dk, sw=3),
            poly([(-16, -14), (16, -14), (10, -22), (-10, -22)], fill=P.iron, stroke=P.iron_dk, sw=2.5),
            rect(-14, -14, 28, 30, r=3, fill=P.star, stroke=P.iron_dk, sw=SW),
            ellipse(0, 2, 5, 8, fill="#ff9b3d"), ellipse(0, 4, 2.5, 4, fill="#ffffff"),
            [line(x, -14, x, 16, stroke=P.iron_dk, sw=2.5) for x in (-5, 5)],
            rect(-18, 16, 36, 8, r=2, fill=P.iron, stroke=P.iron_dk, sw=2.5)]


def bulb():
    return [path("M-16,-6 A17,17 0 1,1 16,-6 Q10,4 8,12 L-8,12 Q-10,4 -16,-6 Z", fill="#fff3c4", stroke="#b08a2a", sw=SW),
            path("M-5,10 L-4,-2 L0,4 L4,-2 L5,10", stroke="#b08a2a", sw=1.8),
            rect(-9, 12, 18, 14, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
            [line(-9, y, 9, y, stroke=P.gold_dk, sw=1.6) for y in (17, 21)],
            path("M-4,26 L4,26 L1,30 L-1,30 Z", fill=P.gold_dk),
            path("M-9,-18 A12,12 0 0,1 1,-23", stroke="#ffffff", sw=3)]


def tin():
    """A round tea tin with a star-strewn lid."""
    return [ellipse(0, 10, 25, 10, fill=TIN_DK),
            rect(-25, -6, 50, 16, fill=TIN, stroke=TIN_DK, sw=SW),
            ellipse(0, 10, 25, 10, fill="none", stroke=TIN_DK, sw=SW),
            ellipse(0, -6, 26, 10.5, fill="#45c2b7", stroke=TIN_DK, sw=SW),
            ellipse(0, -6, 19, 7, stroke=P.gold, sw=2),
            [poly(star_points(x, y, 3.2, 1.4), fill=P.gold) for x, y in ((-8, -8), (6, -4), (10, -9), (-2, -2))],
            line(-22, 2, 22, 2, stroke=P.gold, sw=2)]


def zodiac_card():
    """The zodiac card as its page shows it, in the colours of the dial it belongs to, but too small
    to show its sign: the sign is read on the page alone."""
    col, _, dark = lock_colours("13")
    return group([
        rect(-19, -26, 38, 52, r=4, fill=col, stroke=dark, sw=SW),
        rect(-15, -22, 30, 44, r=3, fill=P.parchment, stroke=dark, sw=1.6),
        [poly(star_points(x, y, 2.6, 1.1), fill=col) for x, y in ((-10, -17), (10, -17), (-10, 17), (10, 17))],
        rect(-11, -12, 22, 24, r=3, fill="#120f26", stroke=dark, sw=2),
        [circle(x, y, 1, fill=P.parchment, opacity=0.7) for x, y in ((-5, -6), (4, -3), (-2, 5), (6, 7))],
    ], transform=at(0, 0, -4))


def star_box_open():
    """The star box once its token is pressed in: the gold star fills the hollow and the lid
    stands open on the empty box."""
    return [ellipse(0, 24, 28, 4, fill=P.outline, opacity=0.25),
            rect(-27, -4, 54, 28, r=3, fill=P.wood, stroke=P.wood_dk, sw=SW),
            rect(-23, -2, 46, 6, r=2, fill="#3a1d12"),
            poly([(-27, -4), (27, -4), (23, -30), (-23, -30)], fill=P.wood_lt, stroke=P.wood_dk, sw=SW),
            group([poly(star_points(0, 0, 12, 5.2), fill=P.gold, stroke=P.gold_dk, sw=2)],
                  transform="translate(0,-17) scale(1.2,0.75)"),
            rect(-4, 4, 8, 8, r=1, fill=P.gold, stroke=P.gold_dk, sw=1.5),
            [line(x, -4, x, 24, stroke=P.wood_dk, sw=1.5, opacity=0.6) for x in (-14, 14)]]


def spyglass(lens=False):
    """A collapsible spyglass, its front lens missing (a dark empty ring), or with the lens in."""
    return group([
        rect(-30, -6, 20, 12, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        rect(-12, -8, 20, 16, r=2, fill="#7a4530", stroke="#4b2719", sw=2.5),
        rect(6, -10, 18, 20, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        ellipse(26, 0, 5, 11, fill=GLASS if lens else "#120f26", stroke=P.gold_dk, sw=2.5),
        path("M25,-6 Q23,-1 25,4", stroke="#ffffff", sw=1.6) if lens else [],
        line(-28, -3, -12, -3, stroke=P.gold_lt, sw=1.6), line(8, -6, 22, -6, stroke=P.gold_lt, sw=1.6),
    ], transform=at(0, 0, -35))


def spyglass_with_lens():
    return spyglass(lens=True)


def lens():
    return [ellipse(0, 0, 14, 24, fill=GLASS, stroke=P.gold_dk, sw=SW),
            ellipse(0, 0, 10, 19, stroke=GLASS_DK, sw=2),
            path("M-5,-14 Q-8,-4 -5,6", stroke="#ffffff", sw=3)]


def brass_cylinder():
    """A brass map cylinder, its cap held by two screws."""
    return group([
        rect(-26, -11, 44, 22, r=4, fill=P.gold, stroke=P.gold_dk, sw=SW),
        rect(14, -13, 14, 26, r=3, fill=P.gold_dk, stroke=P.outline, sw=2.5),
        [circle(21, y, 2.6, fill=P.gold_lt, stroke=P.outline, sw=1.4) for y in (-7, 7)],
        line(-22, -5, 10, -5, stroke=P.gold_lt, sw=2.5),
        [line(x, -11, x, 11, stroke=P.gold_dk, sw=2) for x in (-14, 0)],
    ], transform=at(0, 0, -30))


def battery():
    return group([
        rect(-12, -22, 24, 46, r=4, fill=BATTERY, stroke=BATTERY_DK, sw=SW),
        rect(-5, -28, 10, 7, r=2, fill=P.gold, stroke=P.gold_dk, sw=2),
        rect(-12, 8, 24, 16, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        path("M-3,-12 L3,-12 M0,-15 L0,-9", stroke="#ffffff", sw=2.5),
        path("M-3,16 L3,16", stroke=BATTERY_DK, sw=2.5),
        line(-7, -18, -7, 4, stroke="#6fcf8f", sw=2),
    ], transform=at(0, 0, 20))


def strongbox():
    """A small iron strongbox with a padlock, a dial and hinge screws."""
    return [ellipse(0, 24, 26, 4, fill=P.outline, opacity=0.25),
            rect(-26, -14, 52, 36, r=4, fill=P.iron, stroke=P.iron_dk, sw=SW),
            rect(-28, -20, 56, 12, r=3, fill=P.iron_lt, stroke=P.iron_dk, sw=2.5),
            circle(8, 4, 7, fill="#b9c2d6", stroke="#6f7a94", sw=2),
            path("M-16,-2 Q-16,-10 -10,-10 Q-4,-10 -4,-2", stroke="#d4dbe8", sw=3),
            rect(-19, -3, 14, 12, r=2, fill=P.gold, stroke=P.gold_dk, sw=2),
            [circle(x, -14, 1.8, fill=P.gold) for x in (-20, 20)]]


def strongbox_open():
    """The strongbox once opened: its lid stands up, the padlock hangs open from the hasp."""
    return [ellipse(0, 24, 26, 4, fill=P.outline, opacity=0.25),
            rect(-26, -14, 52, 36, r=4, fill=P.iron, stroke=P.iron_dk, sw=SW),
            rect(-22, -10, 44, 8, r=2, fill="#120f26"),
            poly([(-28, -10), (28, -10), (24, -30), (-24, -30)], fill=P.iron_lt, stroke=P.iron_dk, sw=2.5),
            circle(8, 6, 7, fill="#b9c2d6", stroke="#6f7a94", sw=2),
            path("M-22,2 Q-22,-6 -16,-6 Q-10,-6 -10,-2", stroke="#d4dbe8", sw=3),
            rect(-25, 2, 14, 12, r=2, fill=P.gold, stroke=P.gold_dk, sw=2, opacity=0.9),
            [circle(x, -26, 1.8, fill=P.gold) for x in (-18, 18)]]


def postcard():
    """The postcard as its page shows it, a night picture above, lines and a red stamp below,
    but too small to show the picture: the picture is read on the page alone."""
    return group([
        rect(-22, -26, 44, 52, r=3, fill="#f3e7c9", stroke=P.parchment_dk, sw=2.5),
        rect(-18, -22, 36, 22, fill=P.midnight, stroke=P.outline, sw=1.5),
        [circle(x, y, 1, fill="#ffffff", opacity=0.6) for x, y in ((-11, -15), (2, -17), (10, -9), (-5, -7))],
        [line(-16, y, 4, y, stroke=P.parchment_dk, sw=2) for y in (6, 12, 18)],
        rect(8, 5, 10, 9, r=1, fill="#d1495b", stroke="#8a2327", sw=1.5),
    ], transform=at(0, 0, -6))


def eyepiece():
    """A telescope eyepiece: a short black barrel with a brass collar and a glint of glass."""
    return group([
        rect(-10, -24, 20, 10, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        rect(-13, -14, 26, 30, r=3, fill="#2b2d3c", stroke=P.outline, sw=SW),
        [line(-13, y, 13, y, stroke="#4a4d66", sw=2) for y in (-6, 2)],
        rect(-8, 16, 16, 10, r=2, fill=P.gold_dk, stroke=P.outline, sw=2),
        ellipse(0, -24, 9, 3, fill=GLASS, stroke=P.gold_dk, sw=1.5),
    ], transform=at(0, 0, 20))


def star_token():
    """A flat brass token cut as a five-pointed star, a hole in its middle."""
    return [poly(star_points(1, 3, 27, 12), fill=P.gold_dk),
            holed("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in star_points(0, 0, 27, 12)) + " Z",
                  [circle_d(0, 0, 4)], fill=P.gold, stroke=P.gold_dk, sw=SW),
            poly(star_points(0, 0, 16, 7), stroke=P.gold_lt, sw=1.6)]


def star_box():
    """A wooden box whose lid has a star-shaped hollow."""
    return [ellipse(0, 24, 28, 4, fill=P.outline, opacity=0.25),
            rect(-27, -4, 54, 28, r=3, fill=P.wood, stroke=P.wood_dk, sw=SW),
            poly([(-27, -4), (27, -4), (22, -16), (-22, -16)], fill=P.wood_lt, stroke=P.wood_dk, sw=SW),
            group([poly(star_points(0, 0, 12, 5.2), fill="#3a1d12", stroke=P.gold, sw=2)],
                  transform="translate(0,-10) scale(1.5,0.55)"),
            rect(-4, 4, 8, 8, r=1, fill=P.gold, stroke=P.gold_dk, sw=1.5),
            [line(x, -4, x, 24, stroke=P.wood_dk, sw=1.5, opacity=0.6) for x in (-14, 14)]]
