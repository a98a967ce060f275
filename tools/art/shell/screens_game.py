"""Pictures of the game screen: level cards, level picture title, in-game bar, inventory panel,
clock and score pills, and the rounded stage corners."""
from artkit.palette import STUDIO as S
from artkit.svg import circle, path, poly, rect, shadow, star

from . import icons, write
from .buttons import FACES, pill_face


def level_card():
    """The card of a level button; the room thumbnail and the texts are placed over it."""
    return [shadow(0, 166, 150, 10, 0.4),
            rect(-150, -156, 300, 320, r=20, fill=S.cream_dk, stroke=S.ink),
            rect(-150, -160, 300, 316, r=20, fill=S.cream, stroke=S.ink),
            rect(-138, -148, 276, 169, r=8, fill=S.ink)]


def card_enter_pill():
    return [pill_face(132, 42, FACES["orange"]), icons.place(icons.play_triangle(8), -40, -2)]


def title_ribbon():
    return [poly([(-196, -14), (-160, -14), (-160, 34), (-196, 34), (-182, 10)], fill=S.teal_dk, stroke=S.ink),
            poly([(196, -14), (160, -14), (160, 34), (196, 34), (182, 10)], fill=S.teal_dk, stroke=S.ink),
            rect(-170, -30, 340, 66, r=14, fill=S.cream_dk, stroke=S.ink),
            rect(-170, -34, 340, 66, r=14, fill=S.cream, stroke=S.ink),
            rect(-120, -44, 240, 24, r=12, fill=S.teal_lt, stroke=S.ink)]


def bar_backing(w):
    return [rect(0, 0, w, 52, r=26, fill=S.night_dk, opacity=0.55)]


def panel():
    parts = [rect(700, 0, 100, 480, fill=S.teal),
             rect(700, 0, 8, 480, fill=S.teal_dk),
             path("M701.5,0 L701.5,480", stroke=S.ink, sw=3),
             rect(706, 40, 90, 403, r=10, fill=S.teal_dk, stroke=S.ink)]
    for i in range(5):
        y = 86 + 79.8 * i
        parts += [rect(711, y - 35, 70, 72, r=10, fill="#1a4048"),
                  rect(711, y - 37, 70, 72, r=10, fill="#2b5e69", stroke=S.ink, sw=2.5),
                  rect(715, y - 33, 62, 10, r=5, fill="#347180")]
    return parts


def hud():
    return [rect(440, 10, 120, 34, r=17, fill=S.night_dk, opacity=0.55),
            rect(440, 8, 120, 34, r=17, fill=S.night, stroke=S.ink), icons.place(icons.clock(), 460, 25, 0.95),
            rect(570, 10, 120, 34, r=17, fill=S.night_dk, opacity=0.55),
            rect(570, 8, 120, 34, r=17, fill=S.night, stroke=S.ink), star(590, 26, 12, fill=S.yellow, sw=2.5)]


def corners(r=14):
    return [path(f"M0,0 L{r},0 A{r},{r} 0 0,0 0,{r} Z", fill=S.ink),
            path(f"M800,0 L{800 - r},0 A{r},{r} 0 0,1 800,{r} Z", fill=S.ink),
            path(f"M0,480 L{r},480 A{r},{r} 0 0,1 0,{480 - r} Z", fill=S.ink),
            path(f"M800,480 L{800 - r},480 A{r},{r} 0 0,0 800,{480 - r} Z", fill=S.ink)]


def dots():
    return [[circle(370 + 20 * i, 424, 5, fill=S.night_lt, stroke=S.ink, sw=2) for i in range(4)]]


def dot_on():
    return [circle(0, 0, 6.5, fill=S.yellow, stroke=S.ink, sw=2)]


def header_tab():
    return [rect(0, 2, 232, 42, r=21, fill=S.night_dk, opacity=0.6), rect(0, 0, 232, 42, r=21, fill=S.teal, stroke=S.ink),
            icons.place(icons.door(), 28, 20, 0.95)]


def build(art):
    write("level_card.svg", (-153, -163, 306, 340), level_card())
    write("card_enter.svg", (-69, -24, 138, 48), card_enter_pill())
    write("title_ribbon.svg", (-200, -48, 400, 88), title_ribbon())
    write("bar_backing_wide.svg", (0, 0, 214, 52), bar_backing(214))
    write("bar_backing_short.svg", (0, 0, 110, 52), bar_backing(110))
    write("panel_bg.svg", (700, 0, 100, 480), panel())
    write("hud.svg", (436, 4, 258, 44), hud())
    write("stage_corners.svg", (0, 0, 800, 480), corners())
    write("carousel_dots.svg", (360, 416, 80, 16), dots())
    write("carousel_dot_on.svg", (-8, -8, 16, 16), dot_on())
    write("header_tab.svg", (0, 0, 232, 46), header_tab())
