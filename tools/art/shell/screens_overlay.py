"""Pictures of what covers the game screen: the door transition, the dialogs, the finish page
and the advertisement break."""
import math

from artkit.palette import STUDIO as S
from artkit.svg import circle, gear_path, line, path, poly, rect, shadow, star

from . import icons, write


WOOD = "#2f6b77"
WOOD_DK = S.teal_dk


def medallion(kind, cx, cy):
    """The four rooms in the door panels: a leaf, a porthole, a star and a gear."""
    ring = [circle(cx, cy + 3, 42, fill=S.ink), circle(cx, cy, 42, fill=S.cream, stroke=S.ink)]
    if kind == "leaf":
        art = [path(f"M{cx - 20},{cy + 18} Q{cx - 22},{cy - 20} {cx + 20},{cy - 22} Q{cx + 18},{cy + 18} {cx - 20},{cy + 18} Z",
                    fill="#4f9d5b", stroke="#1f4d2c"),
               path(f"M{cx - 18},{cy + 16} Q{cx},{cy - 2} {cx + 12},{cy - 14}", stroke="#1f4d2c", sw=2.5)]
    elif kind == "porthole":
        art = [circle(cx, cy, 27, fill="#c9a23f", stroke=S.ink), circle(cx, cy, 17, fill="#8fb3d9", stroke=S.ink),
               path(f"M{cx - 16},{cy + 5} Q{cx - 8},{cy} {cx},{cy + 5} Q{cx + 8},{cy + 10} {cx + 16},{cy + 5} "
                    f"A17,17 0 0,1 {cx - 16},{cy + 5} Z", fill="#2e4677")]
    elif kind == "star":
        art = [circle(cx, cy, 28, fill="#4a3276", stroke=S.ink), star(cx, cy + 1, 18, fill="#e0b44a", sw=2.5)]
    else:
        art = [path(gear_path(cx, cy, 28, 20, 10), fill="#b87333", stroke=S.ink), circle(cx, cy, 8, fill=S.cream, stroke=S.ink)]
    return ring + art


def door_half(mirror=False):
    """One leaf of the double door that closes over the stage; 404 wide so the two overlap."""
    def X(x):
        return 404 - x if mirror else x
    seam = 404 if not mirror else 0
    parts = [rect(0, 0, 404, 480, fill=WOOD),
             [path(f"M{X(x)},0 L{X(x)},480", stroke="#286170", sw=4) for x in range(40, 404, 56)],
             rect(min(X(30), X(374)), 30, 344, 190, r=12, fill="none", stroke=WOOD_DK, sw=8),
             rect(min(X(30), X(374)), 250, 344, 200, r=12, fill="none", stroke=WOOD_DK, sw=8),
             rect(min(X(50), X(354)), 50, 304, 150, r=8, fill="#3a7c89", stroke=S.ink),
             rect(min(X(50), X(354)), 270, 304, 160, r=8, fill="#3a7c89", stroke=S.ink),
             [circle(X(x), y, 5, fill=S.yellow, stroke=S.ink, sw=2) for x in (16, 388) for y in (16, 240, 464)],
             path(f"M{seam},0 L{seam},480", stroke=S.ink, sw=6),
             rect(0, 0, 404, 480, stroke=S.ink, sw=4)]
    top, bottom = ("star", "gear") if mirror else ("leaf", "porthole")
    parts += [medallion(top, 202, 125), medallion(bottom, 202, 350)]
    # the handle near the seam
    hx = X(364)
    parts += [rect(hx - 9, 200, 18, 80, r=9, fill=S.yellow_dk, stroke=S.ink), circle(hx, 240, 6, fill=S.yellow, stroke=S.ink, sw=2)]
    return parts


def lock_emblem():
    return [shadow(0, 66, 56, 9, 0.4), circle(0, 4, 58, fill=S.yellow_dk, stroke=S.ink), circle(0, 0, 58, fill=S.yellow, stroke=S.ink),
            circle(0, 0, 44, fill="#f5bf45", stroke=S.yellow_dk, sw=4),
            [circle(50 * math.cos(math.radians(a)), 50 * math.sin(math.radians(a)), 3, fill=S.yellow_dk)
             for a in range(0, 360, 45)],
            circle(0, -8, 12, fill=S.ink), poly([(-7, -4), (7, -4), (11, 26), (-11, 26)], fill=S.ink)]


def dialog_card(w=380, h=240):
    x, y = -w / 2, -h / 2
    return [shadow(0, h / 2 + 10, w / 2 - 20, 10, 0.4),
            rect(x, y + 6, w, h, r=24, fill=S.cream_dk, stroke=S.ink),
            rect(x, y, w, h, r=24, fill=S.cream, stroke=S.ink),
            rect(x + 12, y + 44, w - 24, h - 56, r=14, stroke="#e2d5b8", sw=3)]


def badge(colour, icon, scale):
    return [circle(0, 4, 36, fill=S.ink), circle(0, 0, 36, fill=colour, stroke=S.ink),
            path("M-36,0 A36,36 0 0,1 36,0 Z", fill="#ffffff", opacity=0.15), icons.place(icon, 0, 0, scale)]


def finish_card():
    parts = dialog_card(420, 320)
    # the open door with light pouring out, under the ribbon
    parts += [poly([(-22, -100), (22, -100), (110, -36), (-110, -36)], fill=S.yellow, opacity=0.35),
              path("M-24,-44 L-24,-104 A24,24 0 0,1 24,-104 L24,-44 Z", fill="#fff3c4", stroke=S.ink),
              path("M-24,-44 L-24,-104 L-46,-92 L-46,-36 Z", fill=S.orange, stroke=S.ink),
              circle(-40, -68, 3.5, fill=S.yellow, stroke=S.ink, sw=2),
              line(-130, -40, 130, -40, stroke="#e2d5b8", sw=3),
              star(-84, -98, 13, fill=S.yellow, sw=2.5), star(84, -104, 17, fill=S.yellow, sw=2.5),
              star(112, -64, 9, fill=S.yellow, sw=2.5), star(-112, -60, 8, fill=S.yellow, sw=2.5)]
    # the ribbon over the top edge
    parts += [poly([(-176, -176), (-140, -176), (-140, -130), (-176, -130), (-162, -153)], fill=S.red_dk, stroke=S.ink),
              poly([(176, -176), (140, -176), (140, -130), (176, -130), (162, -153)], fill=S.red_dk, stroke=S.ink),
              path("M-150,-186 Q0,-198 150,-186 L150,-136 Q0,-148 -150,-136 Z", fill=S.red, stroke=S.ink),
              path("M-140,-178 Q0,-190 140,-178", stroke="#e06877", sw=3),
              rect(-90, -10, 180, 54, r=14, fill="#efe2c4", stroke="#d8c8a6", sw=3)]
    return parts


def confetti():
    parts = []
    colours = [S.orange, S.yellow, S.red, S.teal_lt, "#8cc47a", "#7a5cb0"]
    spots = [(60, 60), (130, 140), (40, 260), (110, 380), (620, 70), (660, 180), (600, 300), (650, 420),
             (220, 40), (480, 30), (90, 200), (630, 250), (200, 440), (520, 450), (30, 420), (670, 120)]
    for k, (x, y) in enumerate(spots):
        c = colours[k % len(colours)]
        if k % 3 == 0:
            parts.append(circle(x, y, 6, fill=c, stroke=S.ink, sw=2))
        elif k % 3 == 1:
            parts.append(rect(x, y, 14, 7, r=2, fill=c, stroke=S.ink, sw=2).replace("/>", f' transform="rotate({k * 37},{x},{y})"/>'))
        else:
            parts.append(path(f"M{x},{y} q6,-8 12,0 t12,0", stroke=c, sw=4))
    return parts


def adbreak_background():
    parts = [rect(0, 0, 800, 480, fill=S.night)]
    for k in range(-6, 16):
        x = k * 80
        parts.append(poly([(x, 0), (x + 40, 0), (x - 200, 480), (x - 240, 480)], fill=S.night_lt, opacity=0.35))
    return parts


def adbreak_card():
    return dialog_card(460, 260)


def hourglass():
    return [rect(-16, -26, 32, 7, r=3, fill=S.orange_dk, stroke=S.ink, sw=2.5),
            rect(-16, 19, 32, 7, r=3, fill=S.orange_dk, stroke=S.ink, sw=2.5),
            path("M-12,-19 L12,-19 Q12,-6 2,0 Q12,6 12,19 L-12,19 Q-12,6 -2,0 Q-12,-6 -12,-19 Z", fill="#e9f4f3", stroke=S.ink,
                 sw=2.5),
            path("M-8,-14 L8,-14 Q6,-6 0,-2 Q-6,-6 -8,-14 Z", fill=S.yellow),
            path("M-9,17 Q0,6 9,17 Z", fill=S.yellow)]


def sparkle():
    return [star(0, 0, 10, fill=S.yellow, sw=2, inner=3.5)]


def countdown_ring():
    return [circle(0, 3, 34, fill=S.ink), circle(0, 0, 34, fill=S.orange, stroke=S.ink), circle(0, 0, 26, stroke="#f6a766", sw=3)]


def build(art):
    write("door_left.svg", (0, 0, 404, 480), door_half())
    write("door_right.svg", (0, 0, 404, 480), door_half(mirror=True))
    write("door_emblem.svg", (-64, -64, 128, 142), lock_emblem())
    write("dialog_card.svg", (-193, -123, 386, 262), dialog_card())
    write("badge_home.svg", (-40, -40, 80, 84), badge(S.teal_lt, icons.home(), 1.4))
    write("badge_hint.svg", (-40, -40, 80, 84), badge(S.yellow, icons.bulb(), 1.2))
    write("badge_offline.svg", (-40, -40, 80, 84), badge(S.red, icons.offline(), 1.25))
    write("finish_card.svg", (-213, -200, 426, 382), finish_card())
    write("confetti.svg", (0, 0, 700, 480), confetti())
    write("adbreak_bg.svg", (0, 0, 800, 480), adbreak_background())
    write("adbreak_card.svg", (-233, -133, 466, 292), adbreak_card())
    write("hourglass.svg", (-20, -30, 40, 60), hourglass())
    write("sparkle.svg", (-12, -12, 24, 24), sparkle())
    write("countdown_ring.svg", (-38, -38, 76, 80), countdown_ring())
