"""The picture of the tiles of spot 8 and of the postcard (page 5): a comet over the observatory
on its hill, under a crescent moon and a constellation. It is 500 × 130, cut into five strips of
100 for the tiles."""
from artkit.svg import circle, ellipse, line, path, poly, rect, star_points

from ..room import P

W, H = 500, 130
STRIPS = 5


def sky():
    stars = [(30, 30), (70, 70), (120, 24), (150, 90), (205, 50), (260, 20), (310, 80), (345, 34), (420, 60), (470, 22),
             (480, 96), (90, 105), (230, 100)]
    const = [(205, 50), (260, 20), (310, 80), (345, 34)]
    return [rect(0, 0, W, H, fill=P.midnight),
            rect(0, 70, W, 60, fill=P.midnight_lt, opacity=0.5),
            [circle(x, y, 1.8, fill=P.parchment) for x, y in stars],
            [line(const[i][0], const[i][1], const[i + 1][0], const[i + 1][1], stroke=P.lilac_lt, sw=2) for i in range(3)],
            [poly(star_points(x, y, 6, 2.5), fill=P.star) for x, y in const],
            # the comet: its tail across the first three strips
            path("M40,100 Q150,40 268,28 L272,40 Q160,60 40,100 Z", fill=P.star, opacity=0.5),
            path("M60,96 Q160,48 266,32", stroke="#ffffff", sw=2.5, opacity=0.8),
            circle(272, 33, 9, fill="#ffffff", stroke=P.star, sw=3),
            # the crescent moon on the right
            path("M440,14 A28,28 0 1,0 440,70 A22,22 0 1,1 440,14 Z", fill="#fff1b8", stroke=P.gold_dk, sw=2),
            # the hill and the observatory dome on it
            path(f"M0,{H} L0,112 Q120,84 240,104 Q330,118 400,96 Q460,80 {W},92 L{W},{H} Z", fill=P.violet, stroke=P.violet_dk, sw=2),
            rect(348, 76, 44, 24, fill=P.parchment_dk, stroke=P.outline, sw=2),
            path("M344,78 A26,26 0 0,1 396,78 Z", fill=P.gold, stroke=P.gold_dk, sw=2),
            rect(366, 56, 8, 22, fill=P.midnight, stroke=P.outline, sw=1.5),
            rect(364, 86, 10, 14, fill=P.star)]
