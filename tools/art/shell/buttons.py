"""Button faces: round icon buttons and rounded pill buttons with a lighter top half and a
4-unit darker lip at the bottom. Labels are text fields placed over them in the symbols."""
from artkit.palette import STUDIO as S
from artkit.svg import circle, path, rect, rounded_top

from . import icons, write

LIP = 4

FACES = {
    "orange": (S.orange, S.orange_lt, S.orange_dk),
    "teal": ("#2f6b77", "#3f8593", S.teal_dk),
    "red": (S.red, S.red_lt, S.red_dk),
    "grey": ("#8d877c", "#a39d92", "#6b665d"),
    "cream": (S.cream, S.cream_lt, S.cream_dk),
    "yellow": ("#ffd166", "#ffe199", "#d9a93f"),
}


def round_face(r, colours):
    face, light, lip = colours
    return [
        circle(0, LIP, r, fill=lip, stroke=S.ink),
        circle(0, 0, r, fill=face),
        path(f"M{-r},0 A{r},{r} 0 0,1 {r},0 Z", fill=light),
        circle(0, 0, r, stroke=S.ink),
    ]


def round_button(name, r, colours, icon, icon_scale=1.0):
    pad = 3
    box = (-r - pad, -r - pad, 2 * (r + pad), 2 * (r + pad) + LIP)
    write(name, box, [round_face(r, colours), icons.place(icon, 0, 0, icon_scale)])


def pill_face(w, h, colours, r=None):
    face, light, lip = colours
    body = h - LIP
    r = min(r if r is not None else body / 2, body / 2)
    x, y = -w / 2, -h / 2
    return [
        rect(x, y + LIP, w, body, r=r, fill=lip, stroke=S.ink),
        rect(x, y, w, body, r=r, fill=face),
        path(rounded_top(x + 1, y + 1, w - 2, body / 2 - 1, max(r - 1, 0)), fill=light),
        rect(x, y, w, body, r=r, stroke=S.ink),
    ]


def pill_button(name, w, h, colours, icon=None, icon_x=None, icon_scale=1.0, r=None):
    box = (-w / 2 - 3, -h / 2 - 3, w + 6, h + 6)
    parts = [pill_face(w, h, colours, r)]
    if icon:
        parts.append(icons.place(icon, icon_x if icon_x is not None else -w / 2 + h / 2, -LIP / 2, icon_scale))
    write(name, box, parts)


def build(art):
    cream = FACES["cream"]
    round_button("btn_home.svg", 22, cream, icons.home(2.5), 0.95)
    round_button("btn_rate.svg", 22, cream, icons.rate_star(2.5), 0.85)
    round_button("btn_hint.svg", 22, cream, icons.bulb(2.5), 0.82)
    round_button("btn_sound_on.svg", 22, cream, icons.speaker(True), 0.95)
    round_button("btn_sound_off.svg", 22, cream, icons.speaker(False), 0.95)
    round_button("arrow_left.svg", 30, FACES["orange"], icons.arrow("left"), 1.25)
    round_button("arrow_right.svg", 30, FACES["orange"], icons.arrow("right"), 1.25)
    pill_button("btn_play_big.svg", 210, 66, FACES["orange"], icons.play_triangle(13), icon_x=-62)
    pill_button("btn_continue_on.svg", 210, 66, FACES["teal"],
                icons.arrow("right"), icon_x=-70, icon_scale=0.85)
    pill_button("btn_continue_off.svg", 210, 66, FACES["grey"], icons.lock(), icon_x=-70, icon_scale=1.1)
    pill_button("btn_next.svg", 170, 58, FACES["orange"], icons.arrow("right"), icon_x=52, icon_scale=0.8)
    pill_button("btn_orange.svg", 170, 58, FACES["orange"])
    pill_button("btn_teal.svg", 170, 58, FACES["teal"])
    pill_button("btn_red.svg", 170, 58, FACES["red"])
    pill_button("btn_watch.svg", 170, 58, FACES["orange"], icons.play_triangle(10), icon_x=-48)
    pill_button("btn_again.svg", 190, 58, FACES["orange"])
    pill_button("btn_privacy.svg", 190, 40, cream, icons.shield(), icon_x=-72, icon_scale=0.9)
    pill_button("panel_up.svg", 84, 36, cream, icons.chevron("up"), icon_x=0, icon_scale=0.9, r=10)
    pill_button("panel_down.svg", 84, 36, cream, icons.chevron("down"), icon_x=0, icon_scale=0.9, r=10)
