"""Spot 11: a velvet pouch hanging from a hook on the wall, its neck tied tight with cord. The
scissors (item 13) cut the cord and the pouch falls open on a lens (item 11)."""
from artkit.svg import circle, ellipse, path, rect

from ..room import P, closeup_wall
from ..spotkit import target_spot

SPOT, POS = 11, (262, 316)
VIEW = 2
VELVET, VELVET_LT, VELVET_DK = "#8a2f4f", "#b04a6c", "#4e1429"


def pouch(state):
    parts = [circle(0, -150, 10, fill=P.gold, stroke=P.gold_dk), rect(-4, -150, 8, 30, fill=P.gold_dk)]
    if state == "before":
        parts += [path("M0,-120 L-18,-96 L18,-96 Z", fill=VELVET_DK),
                  path("M-24,-90 Q-100,-20 -80,70 Q0,120 80,70 Q100,-20 24,-90 Z", fill=VELVET, stroke=VELVET_DK),
                  path("M-40,-40 Q-60,20 -40,60", stroke=VELVET_LT, sw=6),
                  path("M-30,-100 Q0,-86 30,-100", stroke=VELVET_DK, sw=12),
                  path("M-30,-98 Q0,-84 30,-98", stroke=P.parchment, sw=6),
                  path("M20,-96 Q40,-80 30,-60 M20,-96 Q10,-70 22,-56", stroke=P.parchment, sw=5)]
    else:
        parts += [path("M-24,-120 Q-30,-100 -40,-96 L40,-96 Q30,-100 24,-120", fill=VELVET_DK),
                  path("M-60,-96 Q-120,-10 -90,70 Q0,120 90,70 Q120,-10 60,-96 Q0,-70 -60,-96 Z", fill=VELVET, stroke=VELVET_DK),
                  ellipse(0, -90, 62, 18, fill="#2e0a18", stroke=VELVET_DK, sw=2.5),
                  path("M-50,-40 Q-70,20 -50,60", stroke=VELVET_LT, sw=6),
                  path("M-70,120 q10,-20 24,-8 M40,124 q14,-18 22,-2", stroke=P.parchment, sw=5)]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=111)
    return target_spot(art, SPOT, VIEW, 13, pouch, (220, 300), 0.24, (defs, wall), hit=(-80, -140, 160, 100),
                       used=(70, -98, 1.6, -30), gives=[("obj11_0", 0, -20, 1.8)], oy=260, thumb_extra=(10, 10))
