"""Plain but complete art for a scene table: every clip, child and label that its rows name, with
frames for the animations between labels, numbered items, wheels that show their symbol
numbers. A level's playthrough runs on it before the level is drawn; the build also uses it to
fill in whatever a level's drawn modules do not define yet (a view drawn, its spots not yet).

Everything stays off the view arrows and inside the play area (0..700 × 56..436), so that the
stub passes the same layout checks as drawn art.
"""
import re

from .contract import Contract, wheel_frames, stack_text
from .output import ArtError
from .scene import label_order
from .symbols import area, box, clip, inst, text

BACK, PANEL, MARK, DROP, TAP = "#3d4a5a", "#4a6fa5", "#ffd166", "#e9c46a88", "#f4a26188"
ITEM, WHEEL, VIEW = "#2a9d8f", "#264653", "#1f2a44"
TILE_COLOURS = ["#e76f51", "#2a9d8f", "#e9c46a", "#8ab17d", "#9b5de5", "#f15bb5"]
ANIMATION = 5  # frames after a label whose row locks input: the animation to the next label

# where things stand: spots on a view, pickups on a view, children of a close-up (stage units)
SPOT_X, SPOT_Y = [130, 240, 350, 460, 570], [110, 210, 310]
VIEW_PICKUP_X, VIEW_PICKUP_Y = [110, 170, 230, 450, 510, 570], 396
PROP_AT = [(600, 380), (600, 310), (520, 380)]


class Stub:
    def __init__(self, scene, total, contract=None):
        self.scene = scene
        self.c = contract or Contract(scene.tag)
        self.total = total
        self.stack = scene.stack_item()
        self._patterns = [(re.compile(p), make) for p, make in (
            (rf"LevelMClip{self.c.tag}", lambda m: self.level_clip()),
            (rf"{self.c.prefix}View(\d+)", lambda m: self.view(int(m[1]))),
            (rf"{self.c.prefix}Spot(\d+)", lambda m: self.spot(int(m[1]))),
            (rf"{self.c.prefix}Thumb(\d+)", lambda m: self.thumb(int(m[1]))),
            (rf"{self.c.prefix}Inner(\d+)", lambda m: self.inner(int(m[1]))),
            (rf"{self.c.prefix}InWind", lambda m: self.window()),
            (rf"{self.c.prefix}Page(\d+)", lambda m: self.page(int(m[1]))),
            (rf"Item{self.c.tag}_(\d+)", lambda m: self.item(int(m[1]))),
            (rf"{self.c.prefix}Wheel(\w+)", lambda m: self.wheel(m[1])),
            (rf"{self.c.prefix}Tile(\w+)", lambda m: self.tile(m[1])),
            (rf"{self.c.prefix}Socket", lambda m: self.socket()),
            (rf"{self.c.prefix}Prop_(\w+)", lambda m: self.prop(m[1])),
            (rf"{self.c.prefix}StubRotor", lambda m: self.rotor()),
            (rf"{self.c.prefix}StubBall", lambda m: self.ball()),
        )]

    # ------------------------------------------------------------ which symbols

    def roots(self):
        """The symbols the game asks for by name: the level clip and the items."""
        return [self.c.level] + [self.c.item(n) for n in range(1, self.total + 1)]

    def make(self, name):
        """The stub of a contract symbol, or None when the name is not one of the level's."""
        for pattern, make in self._patterns:
            m = pattern.fullmatch(name)
            if m:
                return make(m)
        return None

    def everything(self):
        """The whole level as stubs: every symbol reachable from the roots."""
        return self.fill({})

    def fill(self, drawn, position=None):
        """The stubs of every contract symbol reachable from the roots that `drawn` (name →
        symbol) lacks. `position(k)` is where spot k stands (drawn spots know their place)."""
        self._position = position or self.position
        out, todo, seen = {}, list(self.roots()), set()
        while todo:
            name = todo.pop(0)
            if name in seen:
                continue
            seen.add(name)
            sym = drawn.get(name)
            if sym is None:
                sym = self.make(name)
                if sym is None:
                    continue  # a shared symbol (an arrow button) or one the engine reports
                out[name] = sym
            todo += sorted(_placed(sym))
        return out

    def position(self, k):
        view = self.scene.view_rows[self.scene.spots[k].view]
        i = k - view.first
        if i >= len(SPOT_X) * len(SPOT_Y):
            raise ArtError(f"{self.scene.where}: view {view.v} has more spots than the stub has places")
        return SPOT_X[i % len(SPOT_X)], SPOT_Y[i // len(SPOT_X)]

    # ------------------------------------------------------------ the level, views, spots

    def level_clip(self):
        return self.c.level_clip(self.scene.views)

    def view(self, v):
        row = self.scene.view_rows[v]
        kids = [box(0, 0, 800, 480, VIEW), text(f"view {v}", 300, 440, 18)]
        for i, p in enumerate(row.props):
            x, y = PROP_AT[i % len(PROP_AT)]
            kids.append(inst(self.c.prop(p), name=p, x=x, y=y))
        for i, p in enumerate(row.pickups):
            kids.append(inst(self.c.item(_item(p)), name=p, x=VIEW_PICKUP_X[i % 6], y=VIEW_PICKUP_Y))
        for k in row.spots:
            x, y = self._position(k)
            kids.append(inst(self.c.spot(k), name=f"m{k}", x=x, y=y))
        return clip(kids)

    def spot(self, k):
        return self.c.spot_clip(k, self._position(k))

    def thumb(self, k):
        s = self.scene.spots[k]
        labels = {label: i + 1 for i, label in enumerate(s.thumb_labels())}
        kids = [box(-50, -40, 100, 80, PANEL), text(f"spot {k}", -45, -38, width=90)]
        for st in s.states:
            fr = [labels[st.label]] * 2
            kids.append(box(-40, 0, 80, 30, MARK, frames=fr))
            for j, c in enumerate(st.copies + st.offers):
                kids.append(inst(self.c.item(_item(c)), name=c, x=-25 + 50 * j, y=10, scale=0.6, frames=fr))
            for path, prop in _hooks(st.then, f"m{k}_2."):
                kids.append(inst(self.c.prop(prop), name=path, x=30, y=-20, scale=0.4, frames=fr))
        if s.sockets:
            kids += [inst(self.c.socket, name=f"s{h}", x=-30 + 60 * (h - 1), y=25, scale=0.35, frames=[1, 1])
                     for h in (1, 2)]
        if s.stack:
            kids += [inst(self.c.socket, name=f"same{h}", x=-45 + 18 * h, y=25, scale=0.35, frames=[1, 1])
                     for h in range(1, 5)]
        return clip(kids, frames=max(labels.values()), labels=labels)

    def inner(self, k):
        return self.clip_of(f"close-up {k}", self.scene.spots[k].inner)

    # ------------------------------------------------------------ the inspection window

    def window(self):
        return self.c.window_clip(self.scene.pages)

    def page(self, j):
        rows = self.scene.page_rows.get(j)
        if rows is None:
            from .scene import row
            rows = {"a1": row("stop a1")}
        return self.clip_of(f"page {j}", rows)

    # ------------------------------------------------------------ clips from their rows

    def clip_of(self, title, rows, small=False):
        """A clip with the labels of its rows, each label's children on that label's frames."""
        labels = sorted(set(rows) | _labels_named(rows), key=label_order)
        frame, spans = 0, {}
        for i, label in enumerate(labels):
            frame += 1
            start = frame
            if i + 1 < len(labels) and _locks(rows.get(label, [])):
                frame += ANIMATION
            spans[label] = [start, frame]
        kids = [box(-30, -30, 60, 60, MARK)] if small else [box(0, 0, 800, 480, BACK), text(title, 20, 60, 16)]
        for label in labels:
            kids += self._children(rows.get(label, []), spans[label], small)
        return clip(kids, frames=frame, labels={label: spans[label][0] for label in labels})

    def _children(self, steps, fr, small):
        names, kids = set(), []
        for st in _walk(steps):
            op, a = st.op, st.args
            if op in ("target", "target-later", "lock-target-later", "reveal", "reveal-play", "nested") and a:
                names.add(a[0])
            elif op in ("pickup", "pickup-free"):
                names.add(a[0])
            elif op in ("socket-target", "stack-target"):
                names.add("hitMc")
            elif op in ("hide", "show") and "." not in a[0]:
                names.add(a[0])
            elif op == "hooks" and "." not in a[0]:
                kids.append(inst(self.c.prop(a[1]), name=a[0], x=600, y=380, frames=fr))
            elif op == "cycle":
                lock = self.scene.lock(a[0])
                kids += [inst(self.c.wheel(lock.id), name=w, x=180 + 80 * i, y=300, frames=fr)
                         for i, w in enumerate(lock.wheel_names())]
            elif op == "swap":
                swap = self.scene.swaps[a[0]]
                kids += [inst(self.c.tile(swap.id), name=f"m{i}", x=110 + 90 * ((i - 1) % 6), y=190 + 100 * ((i - 1) // 6),
                              frames=fr) for i in range(1, swap.tiles + 1)]
            elif op == "sockets":
                kids += [inst(self.c.socket, name=f"s{h}", x=420 + 90 * h, y=320, frames=fr) for h in (1, 2)]
            elif op == "stack-sockets":
                kids += [inst(self.c.socket, name=f"same{h}", x=60 + 55 * h, y=380, frames=fr) for h in range(1, 5)]
            elif op == "special" and a[0] == "maze":
                kids += self._maze(fr)
        pickups = sorted(n for n in names if n.startswith("obj"))
        for i, n in enumerate(pickups):
            x, y = (20 * i, 0) if small else (120 + 70 * i, 330)
            kids.append(inst(self.c.item(_item(n)), name=n, x=x, y=y, scale=0.5 if small else None, frames=fr))
        for n in sorted(names - set(pickups)):
            if small:
                kids.append(area(-30, -30, 60, 60, name=n, frames=fr))
            elif n.startswith("hitMc"):
                kids.append(box(200 + (150 if n != "hitMc" else 0), 150, 110, 110, DROP, name=n, frames=fr))
            else:
                kids.append(box(480, 150, 100, 90, TAP, name=n, frames=fr))
        return kids

    def _maze(self, fr):
        points = self.scene.extra.get("maze", {}).get("points", 42)
        kids = [inst(f"{self.c.prefix}StubRotor", name="rot", x=350, y=250, frames=fr),
                inst(f"{self.c.prefix}StubBall", name="ball", x=80, y=100, frames=fr)]
        for i in range(1, points + 1):
            kids.append(area(-7, -7, 14, 14, name=f"a{i}", x=80 + 60 * ((i - 1) % 10), y=100 + 50 * ((i - 1) // 10),
                             frames=fr))
        return kids

    # ------------------------------------------------------------ small symbols

    def item(self, n):
        kids = [box(-26, -26, 52, 52, ITEM), text(str(n), -10, -9, width=20)]
        if n == self.stack:
            kids.append(stack_text())
        return clip(kids)

    def wheel(self, lock_id):
        lock = self.scene.lock(lock_id)
        return clip([box(-25, -25, 50, 50, WHEEL)] + [text(str(s), -8, -10, 18, width=16, frames=[f, f])
                                                      for f, s in wheel_frames(lock.wrap)], frames=lock.wrap)

    def tile(self, swap_id):
        n = self.scene.swaps[swap_id].tiles
        return clip([[box(-40, -40, 80, 80, TILE_COLOURS[(f - 1) % len(TILE_COLOURS)], frames=[f, f]),
                      text(str(f), -6, -9, width=16, frames=[f, f])] for f in range(1, n + 1)], frames=n)

    def socket(self):
        return clip([box(-20, -20, 40, 40, "#555555"), box(-15, -15, 30, 30, MARK, frames=[2, 2])],
                    frames=2, labels={"a1": 1, "a2": 2})

    def prop(self, name):
        rows = self.scene.props.get(name)
        if rows is None:
            raise ArtError(f"{self.scene.where}: no prop rows named {name}")
        return self.clip_of(name, rows, small=True)

    def rotor(self):
        """The maze's rotor with its three cups (`special maze`)."""
        return clip([box(-120, -8, 240, 16, "#8a8a8a")] +
                    [area(-10, -10, 20, 20, name=g, y=y) for g, y in (("g1", -60), ("g2", 110), ("g3", -110))])

    def ball(self):
        """The maze's ball with its contact area."""
        return clip([box(-10, -10, 20, 20, "#dddddd"), area(-5, -5, 10, 10, name="dd")])


# ---------------------------------------------------------------- helpers


def _item(pickup):
    return int(re.fullmatch(r"obj(\d+)_\d", pickup)[1])


def _walk(steps):
    for s in steps:
        yield from s.walk()


def _locks(steps):
    return any(s.op == "lock" for s in _walk(steps))


def _labels_named(rows):
    out = set()
    for steps in rows.values():
        for s in _walk(steps):
            if s.op in ("stop", "play") and s.args and not s.args[0].isdigit():
                out.add(s.args[0])
            elif s.op in ("reveal", "reveal-play") and len(s.args) > 2:
                out.add(s.args[2])
    return out


def _hooks(steps, prefix):
    for s in _walk(steps):
        if s.op == "hooks" and s.args[0].startswith(prefix) and "." not in s.args[0][len(prefix):]:
            yield s.args[0][len(prefix):], s.args[1]


def _placed(sym):
    out = set()
    for c in sym.get("children", []):
        if isinstance(c.get("symbol"), str):
            out.add(c["symbol"])
    return out
