"""A level's scene table (levels/level<N>/scene.json, format in levels/README.md), read for the
art: the views and their spots, the label rows of every clip with the children they name, the
locks with their answers, the swap puzzles. Keys the art does not need are ignored, so the table
may grow.

    scene = Scene.level(1)
    scene.lock("20").answer      [2, 6, 4, 3]   (one entry per wheel, symbol numbers from 1)
    scene.spots[11].view         2
    scene.rows_of_spot(5)        {"a1": [Step…], …}   with the hotspot templates expanded
"""
import json
import os
import re

from .output import ROOT, ArtError


class Step:
    """One step of a row: its operation, its words after it; a conditional holds its branches."""

    def __init__(self, op, args=(), cond=None, then=(), otherwise=()):
        self.op, self.args, self.cond = op, list(args), cond
        self.then, self.otherwise = list(then), list(otherwise)

    def walk(self):
        """This step and every step inside its branches."""
        yield self
        for s in self.then + self.otherwise:
            yield from s.walk()

    def __repr__(self):
        return f"Step({self.op} {' '.join(self.args)})" if self.op != "if" else f"Step(if {self.cond})"


class Lock:
    def __init__(self, id_, j):
        self.id = id_
        self.form = j.get("form", "d")
        self.wheels = j["wheels"]
        self.wrap = j["wrap"]           # the wheel's frames; it shows wrap - 1 symbols
        self.answer = list(j["answer"])  # the symbol each wheel must show, from 1
        self.clue = j.get("clue", 0)
        self.done = j["done"]
        self.solved = j.get("solved", "a3")
        if len(self.answer) != self.wheels:
            raise ArtError(f"lock {id_}: one answer per wheel")

    @property
    def symbols(self):
        return self.wrap - 1

    def wheel_names(self):
        return [f"{self.form}{i}" for i in range(1, self.wheels + 1)]


class Swap:
    def __init__(self, id_, j):
        self.id = id_
        self.tiles = j["tiles"]
        self.clue = j.get("clue", 0)
        self.solved = j.get("solved", "a3")
        self.start = list(j.get("frmArr1", []))    # the pictures the tiles start with, from 1
        self.answer = list(j.get("FINARRAY", []))  # the picture each tile must show, from 1
        self.goal = self.answer


class ThumbState:
    def __init__(self, j):
        self.label = j.get("label", "a2")
        self.show = j["show"]
        self.copies = list(j.get("copies", []))
        self.offers = list(j.get("offers", []))
        self.then = row(j["then"]) if "then" in j else []


class Spot:
    def __init__(self, k, view, j):
        self.k, self.view = k, view
        th = j.get("thumb")
        self.has_thumb_rule = th is not None
        th = th or {}
        self.states = [ThumbState(s) for s in th.get("states", [])]
        self.sockets = th.get("sockets", False)
        self.stack = th.get("stack", 0)
        self.inner = clip_rows(j["inner"], f"spot {k}")

    def thumb_labels(self):
        labels = {"a1"} | {s.label for s in self.states}
        return sorted(labels, key=label_order)


class View:
    def __init__(self, v, j):
        self.v = v
        self.first, self.last = j["spots"]
        self.props = list(j.get("props", []))
        self.pickups = list(j.get("pickups", []))

    @property
    def spots(self):
        return list(range(self.first, self.last + 1))


class Scene:
    def __init__(self, j, where):
        self.where = where
        try:
            self.level = j["level"]
            self.tag = str(j["tag"])
            self.views = j["views"]
            self.pages = j.get("pages", 0)
            self.view_rows = {int(v): View(int(v), r) for v, r in j["viewRows"].items()}
            self.spots = {}
            for k, s in j["spots"].items():
                k = int(k)
                self.spots[k] = Spot(k, self.view_of(k), s)
            self.page_rows = {int(p): clip_rows(r, f"page {p}") for p, r in j.get("pageRows", {}).items()}
            self.props = {name: clip_rows(r, f"prop {name}") for name, r in j.get("props", {}).items()}
            self.locks = {str(i): Lock(str(i), l) for i, l in j.get("locks", {}).items()}
            self.swaps = {str(i): Swap(str(i), s) for i, s in j.get("swaps", {}).items()}
            self.extra = j.get("extra", {})
        except (KeyError, TypeError, ValueError) as e:
            raise ArtError(f"{where}: cannot read the scene table ({e!r})") from None

    @classmethod
    def load(cls, path):
        full = path if os.path.isabs(path) else os.path.join(ROOT, path)
        with open(full) as fh:
            try:
                j = json.load(fh)
            except json.JSONDecodeError as e:
                raise ArtError(f"{path}: {e}") from None
        return cls(j, os.path.relpath(full, ROOT))

    @classmethod
    def level_table(cls, n):
        """levels/level<n>/scene.json."""
        return cls.load(f"levels/level{n}/scene.json")

    def view_of(self, k):
        for v in self.view_rows.values():
            if v.first <= k <= v.last:
                return v.v
        raise ArtError(f"{self.where}: spot {k} is on no view")

    def lock(self, id_):
        try:
            return self.locks[str(id_)]
        except KeyError:
            raise ArtError(f"{self.where}: no lock {id_} in the table") from None

    def clued_in_spot(self, k):
        """The locks and swap puzzles with a clue flag that spot k's close-up arms."""
        ids = []
        for steps in self.spots[k].inner.values():
            for st in _all(steps):
                if st.op in ("cycle", "swap") and st.args:
                    table = self.locks if st.op == "cycle" else self.swaps
                    p = table.get(st.args[0])
                    if p is not None and p.clue and p.id not in ids:
                        ids.append(p.id)
        return ids

    def rows_of_spot(self, k):
        return self.spots[k].inner

    def stack_item(self):
        """The stackable item of the level (0 when it has none)."""
        for s in self.spots.values():
            if s.stack:
                return s.stack
        for rows in self.all_rows():
            for steps in rows.values():
                for st in _all(steps):
                    if st.op in ("stack-target", "stack-sockets"):
                        return int(st.args[0])
        return 0

    def all_rows(self):
        """The label rows of every close-up, page and prop."""
        return [s.inner for s in self.spots.values()] + list(self.page_rows.values()) + list(self.props.values())

    def items_named(self):
        """Every item number the table names in a pickup."""
        out = set()

        def names(steps):
            for st in _all(steps):
                if st.op in ("pickup", "pickup-free"):
                    out.add(pickup_item(st.args[0]))
        for v in self.view_rows.values():
            out |= {pickup_item(p) for p in v.pickups}
        for s in self.spots.values():
            for st in s.states:
                out |= {pickup_item(p) for p in st.copies + st.offers}
            for steps in s.inner.values():
                names(steps)
        for rows in list(self.page_rows.values()) + list(self.props.values()):
            for steps in rows.values():
                names(steps)
        return out


# ---------------------------------------------------------------- rows


def label_order(label):
    m = re.fullmatch(r"a(\d+)", label)
    return (0, int(m.group(1))) if m else (1, label)


def pickup_item(name):
    m = re.fullmatch(r"obj(\d+)_(\d)", name)
    if not m:
        raise ArtError(f"'{name}' is not a pickup name (obj<N>_<k>)")
    return int(m.group(1))


def _all(steps):
    for s in steps:
        yield from s.walk()


def row(r):
    """A row as written (text, conditional or list of them) as a list of steps."""
    if isinstance(r, str):
        out = []
        for part in r.split(";"):
            words = part.split()
            if words:
                out.append(_text_step(words))
        return out
    if isinstance(r, dict):
        return [Step("if", cond=r["if"], then=row(r.get("then", [])), otherwise=row(r.get("else", [])))]
    if isinstance(r, list):
        return [s for x in r for s in row(x)]
    raise ArtError(f"a row is a text, a conditional or a list of them, not {r!r}")


def _text_step(words):
    if words[0] == "if":
        return Step("if", cond=words[1], then=[_text_step(words[2:])])
    return Step(words[0], words[1:])


def template_rows(j):
    """The rows that a hotspot template gives a clip (as engine/scene_table.cpp gives them)."""
    use = j["use"]
    done = f"H{j['done']}"
    gives = "".join(f"; pickup {p}" for p in j.get("gives", []))
    if use == "target":
        end, child = j.get("end", "a3"), j.get("child", "hitMc")
        return {"a1": {"if": done, "then": f"stop {end}", "else": f"stop a1; target {child} {j['item']}"},
                "a2": f"set {done}; lock",
                end: "unlock" + gives}
    if use == "lock":
        return {"a1": {"if": done, "then": "stop a4", "else": "stop a1; nested ClickMc"},
                "a2": {"if": done, "then": "stop a4", "else": f"cycle {j['lock']}"},
                "a3": "unnest",
                "a4": "unlock" + gives}
    raise ArtError(f"no hotspot template '{use}' (target or lock)")


def clip_rows(j, where):
    """A clip's label rows: label → steps, with its template's rows under its own."""
    if not isinstance(j, dict):
        raise ArtError(f"{where}: expected an object of label rows")
    rows = template_rows(j) if "use" in j else {}
    rows.update({label: r for label, r in j.items() if re.fullmatch(r"a\d+", label)})
    return {label: row(r) for label, r in sorted(rows.items(), key=lambda kv: label_order(kv[0]))}
