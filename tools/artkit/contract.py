"""What the engine expects of a level's art (levels/README.md, engine/scene_check.cpp), by the
level's tag: the names of its symbols and instances, and the symbols whose shape the engine
fixes (the level clip, a zoom spot, the inspection window, the panel's slots, the flying clip).

    c = Contract("12")
    c.level                      "LevelMClip12"   one frame per view, a1 … aV
    c.view(2), c.spot(7)         "L12View2", "L12Spot7"
    c.thumb(7), c.inner(7)       "L12Thumb7", "L12Inner7"
    c.window, c.page(3)          "L12InWind", "L12Page3"
    c.item(19)                   "Item12_19"
    c.wheel("5"), c.glyph("5", 2)  "L12Wheel5", "L12Glyph5_2"
    c.roll("5", 2)               "L12Roll5_2"     the wheel rolling on to symbol 2

Instance names are the same for every level: `Clip<v>` (view v on the level clip's frame v),
`m<k>` (zoom spot k on its view), `m<k>_2` (its thumbnail, frame 1 "a1"), `m<k>_1` (its close-up,
frame 2 "a2"), `in_<j>` (page j of `InWind`), `obj<N>_<k>` (pickups), `md<N>` (panel slots),
`d<i>`/`c<i>` (lock wheels), `m<i>` (swap tiles), `s<i>`/`same<i>` (sockets), `hitMc`,
`ClickMc` (drop and tap areas).
"""
from .symbols import area, at_stage, clip, inst, pic

# level number → tag and number of items (ids 1..total)
LEVELS = {1: ("12", 32), 2: ("1", 20), 3: ("2", 28), 4: ("3", 27)}

# The view arrows of the layout grid (art/README.md): the shared arrow buttons, 56 units across,
# centred on these points. UpBtn exists but is never shown.
ARROWS = [("RightBtn", "ArrowRightBtn", 664, 246, True), ("LeftBtn", "ArrowLeftBtn", 36, 246, True),
          ("UpBtn", "ArrowUpBtn", 350, 90, False), ("DownBtn", "ArrowDownBtn", 350, 404, True)]



def arrow_boxes(names=("RightBtn", "LeftBtn", "DownBtn")):
    """The stage boxes that take the taps of the named arrows: their symbols' tap areas
    (art/symbols/shared/arrows.json) around their places on the layout grid."""
    import json
    import os

    from .output import ROOT
    with open(os.path.join(ROOT, "art", "symbols", "shared", "arrows.json")) as fh:
        symbols = json.load(fh)["symbols"]
    out = {}
    for name, symbol, x, y, _ in ARROWS:
        if name in names:
            rx, ry, rw, rh = next(c["shape"]["rect"] for c in symbols[symbol]["children"] if "shape" in c)
            out[name] = (x + rx, y + ry, rw, rh)
    return out


def minus(rect, hole):
    """The parts of rect (x, y, w, h) outside hole, as up to four rectangles."""
    x, y, w, h = rect
    hx, hy, hw, hh = hole
    if hx >= x + w or hx + hw <= x or hy >= y + h or hy + hh <= y:
        return [rect]
    out = []
    if hy > y:
        out.append((x, y, w, hy - y))
    if hy + hh < y + h:
        out.append((x, hy + hh, w, y + h - hy - hh))
    top, bottom = max(y, hy), min(y + h, hy + hh)
    if hx > x:
        out.append((x, top, hx - x, bottom - top))
    if hx + hw < x + w:
        out.append((hx + hw, top, x + w - hx - hw, bottom - top))
    return out


def thumb_clip(pos, before, after, *more):
    """A thumbnail standing at pos with its two steps: the picture `before` on a1, `after` on a2
    (both drawn in stage coordinates), then what else it shows (the item waiting inside)."""
    return clip([pic(before, frames=[1, 1], **at_stage(pos)), pic(after, frames=[2, 2], **at_stage(pos)), *more],
                frames=2, labels={"a1": 1, "a2": 2})


def tap_areas(rect, pos=(0, 0), arrows=("RightBtn", "LeftBtn"), **fields):
    """Invisible tap areas over rect (stage coordinates) that leave out the boxes of the arrows
    shown with it, as children of a clip standing at pos (a thumbnail inside its zoom spot):
    so a thumbnail whose picture reaches under an arrow still takes no tap meant for it."""
    parts = [tuple(rect)]
    for hole in arrow_boxes(arrows).values():
        parts = [p for r in parts for p in minus(r, hole)]
    return [area(x - pos[0], y - pos[1], w, h, **fields) for x, y, w, h in parts if w > 0 and h > 0]


# The inventory panel's slot markers nn<i> and where slots wait until the panel lays them out.
MARKERS = 45
SLOT_X, SLOT_Y0, SLOT_STEP = 746, 86, 79.8
PARKED_X = 1500


def tag_of(level):
    return LEVELS[level][0]


def total_of(level):
    return LEVELS[level][1]


class Contract:
    def __init__(self, tag):
        self.tag = str(tag)
        self.prefix = "L" + self.tag
        self.level = f"LevelMClip{self.tag}"
        self.window = f"{self.prefix}InWind"
        self.socket = f"{self.prefix}Socket"

    # ------------------------------------------------------------ symbol names

    def view(self, v):
        return f"{self.prefix}View{v}"

    def spot(self, k):
        return f"{self.prefix}Spot{k}"

    def thumb(self, k):
        return f"{self.prefix}Thumb{k}"

    def inner(self, k):
        return f"{self.prefix}Inner{k}"

    def page(self, j):
        return f"{self.prefix}Page{j}"

    def item(self, n):
        return f"Item{self.tag}_{n}"

    def wheel(self, lock):
        return f"{self.prefix}Wheel{lock}"

    def glyph(self, lock, s):
        return f"{self.prefix}Glyph{lock}_{s}"

    def roll(self, lock, s):
        """The clip that rolls a wheel of lock `lock` on to symbol s."""
        return f"{self.prefix}Roll{lock}_{s}"

    def badge(self, lock):
        """The badge of a lock (or swap puzzle) with a clue: "dim" until the clue is found, then "lit"."""
        return f"{self.prefix}Badge{lock}"

    @staticmethod
    def badge_name(lock):
        return f"badge{lock}"

    def tile(self, swap):
        return f"{self.prefix}Tile{swap}"

    def prop(self, name):
        return f"{self.prefix}Prop_{name}"

    # ------------------------------------------------------------ instance names

    @staticmethod
    def pickup(n, piece=0):
        return f"obj{n}_{piece}"

    @staticmethod
    def wheel_name(form, i):
        return f"{form}{i}"

    # ------------------------------------------------------------ symbols the engine shapes

    def level_clip(self, views, close_at=(640, 80)):
        """The level clip: view v's clip Clip<v> on frame v (labelled a<v>), the arrows, the
        inspection window InWind and its close button (hidden until a page opens)."""
        children = [inst(self.view(v), name=f"Clip{v}", frames=[v, v]) for v in range(1, views + 1)]
        for name, symbol, x, y, shown in ARROWS:
            children.append(inst(symbol, name=name, x=x, y=y, visible=None if shown else False))
        children += [inst(self.window, name="InWind"),
                     inst("CloseWindowBtn", name="CloseBtn", x=close_at[0], y=close_at[1], visible=False)]
        return clip(children, frames=views, labels={f"a{v}": v for v in range(1, views + 1)})

    def spot_clip(self, k, pos):
        """Zoom spot k standing at pos on its view: the thumbnail on a1, the close-up on a2,
        placed at minus pos so that the close-up's own coordinates are the stage's."""
        x, y = pos
        return clip([inst(self.thumb(k), name=f"m{k}_2", frames=[1, 1]),
                     inst(self.inner(k), name=f"m{k}_1", frames=[2, 2], x=-x, y=-y)],
                    frames=2, labels={"a1": 1, "a2": 2})

    def window_clip(self, pages, under=()):
        """The inspection window: page j on frame j (a<j>) holding in_<j>, "empty" on the frame
        after the last page. `under` lies beneath the pages (a dim that takes the taps)."""
        labels = {f"a{j}": j for j in range(1, pages + 1)}
        labels["empty"] = pages + 1
        return clip([list(under)] + [inst(self.page(j), name=f"in_{j}", frames=[j, j]) for j in range(1, pages + 1)],
                    frames=pages + 1, labels=labels)

    def panel_content(self, total):
        """Content<tag>: the slot markers nn0…, then one slot md<N> per item, an instance of the
        item's symbol waiting out of view until the game lays the panel out."""
        markers = []
        for i in range(MARKERS):
            y = round(SLOT_Y0 + SLOT_STEP * i, 1)
            markers.append(area(-1, -1, 2, 2, name=f"nn{i}", x=SLOT_X, y=int(y) if y == int(y) else y, mouse=False))
        slots = [inst(self.item(n), name=f"md{n}", x=PARKED_X, y=SLOT_Y0) for n in range(1, total + 1)]
        return clip(markers + slots, labels={"a1": 1})

    def flying_clip(self, total):
        """Called<tag>: the picture that flies to the panel, item N on frame N."""
        return clip([inst(self.item(n), frames=[n, n], mouse=False) for n in range(1, total + 1)], frames=total)


def wheel_frames(wrap):
    """Frame f of a lock wheel shows symbol f; its last frame, `wrap`, shows symbol 1 again
    (a tap on the last symbol steps there on its way round). Returns [(frame, symbol)]."""
    return [(f, f if f < wrap else 1) for f in range(1, wrap + 1)]


def stack_text():
    """The count of a stackable item's pieces, on its slot (the engine fills it in)."""
    return {"name": "stxt", "x": 4, "y": 8,
            "text": {"value": "", "size": 14, "width": 24, "color": "#ffd166", "font": "DejaVuSans-Bold"}}
