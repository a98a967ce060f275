"""The build: finds the art modules under tools/art, runs them, fills in what a level's modules
do not draw yet with stubs, and collects every picture and symbol file they make.

tools/art/<set>/ is one set of art; its __init__.py says what it is:

    LEVEL = 2            a level's art, bound to levels/level2/scene.json
    SCENES = [...]       stub art for these scene tables only (the test levels)
    ART_DIR = "..."      where the set's files go (default "art")

Every module below the set's folder is imported, in path order. A module with a function
`build(art)` is an art module: it makes its pictures while it runs and returns its symbols
(name → symbol), which go to <ART_DIR>/symbols/<set>/<module path>.json. A module that also says
`SPOT = k` and `POS = (x, y)` draws zoom spot k: the build adds the spot's symbol (thumbnail on
a1, close-up on a2) and the view module places it with `art.spots(view)`.
"""
import importlib
import inspect
import json
import os
import sys

from . import contract
from .output import ROOT, ArtError, Output, running
from .scene import Scene
from .stub import Stub
from .symbols import dump, inst

TOOLS = os.path.join(ROOT, "tools")
ART_MODULES = os.path.join(TOOLS, "art")


class Art:
    """What an art module's build(art) is given: its level's scene table and contract (None for
    the shell), and the places of the level's zoom spots."""

    def __init__(self, set_, scene=None, spots=None):
        self.set = set_
        self.scene = scene
        self.c = contract.Contract(scene.tag) if scene else None
        self.tag = scene.tag if scene else None
        self._spots = spots or {}   # k → module that draws spot k
        self._stub = None
        self.placed = {}            # k → how many times a view placed spot k

    def lock(self, id_):
        """The scene table's lock: wheels, wrap, answer (what its clue must show)."""
        return self.scene.lock(id_)

    def pos(self, k):
        """Where zoom spot k stands on its view: its module's POS, or the stub's place."""
        m = self._spots.get(k)
        if m is not None:
            return tuple(m.POS)
        if self._stub is None:
            self._stub = Stub(self.scene, contract.total_of(self.scene.level))
        return self._stub.position(k)

    def spot(self, k):
        """The instance m<k> of zoom spot k, at its place."""
        if k not in self.scene.spots:
            raise ArtError(f"{self.scene.where}: there is no spot {k}")
        self.placed[k] = self.placed.get(k, 0) + 1
        x, y = self.pos(k)
        return inst(self.c.spot(k), name=f"m{k}", x=x, y=y)

    def spots(self, view, first=(), but=()):
        """The instances of view's zoom spots, bottom first: those in `first` in that order, then
        the others in number order, leaving out those in `but` (placed elsewhere with spot(k))."""
        ks = self.scene.view_rows[view].spots
        order = [k for k in first if k in ks] + [k for k in ks if k not in first and k not in but]
        return [self.spot(k) for k in order]


class ArtSet:
    def __init__(self, name):
        self.name = name
        self.package = importlib.import_module(f"art.{name}")
        self.art_dir = getattr(self.package, "ART_DIR", "art")
        self.level = getattr(self.package, "LEVEL", None)
        self.scene_paths = list(getattr(self.package, "SCENES", []))
        self.scene = Scene.level_table(self.level) if self.level else None
        self.modules = [importlib.import_module(name) for name in _module_names(name)]

    def symbol_file(self, module):
        rel = module.__name__.split(".", 2)[2].replace(".", "/")
        return f"{self.art_dir}/symbols/{self.name}/{rel}.json"

    def build(self, out):
        made = {}  # symbol file → symbols
        spot_modules = {}
        for m in self.modules:
            if hasattr(m, "SPOT"):
                if not self.scene:
                    raise ArtError(f"{_where(m)}: SPOT outside a level's art")
                if m.SPOT in spot_modules:
                    raise ArtError(f"{_where(m)}: spot {m.SPOT} is drawn by {_where(spot_modules[m.SPOT])} too")
                if not hasattr(m, "POS"):
                    raise ArtError(f"{_where(m)}: a spot module says where the spot stands (POS = (x, y))")
                spot_modules[m.SPOT] = m
        art = Art(self, self.scene, spot_modules)
        for m in self.modules:
            if not hasattr(m, "build"):
                continue
            out.maker = _where(m)
            if len(inspect.signature(m.build).parameters) != 1:
                raise ArtError(f"{_where(m)}: build takes one argument, the art (build(art))")
            symbols = m.build(art) or {}
            if not isinstance(symbols, dict):
                raise ArtError(f"{_where(m)}: build(art) returns its symbols, a dict of name → symbol")
            if hasattr(m, "SPOT"):
                symbols.setdefault(art.c.spot(m.SPOT), art.c.spot_clip(m.SPOT, art.pos(m.SPOT)))
                _place_badges(art, m, symbols)
            if self.scene:
                _check_texts(m, symbols)
            if symbols:
                made[self.symbol_file(m)] = symbols
        out.maker = f"the build of {self.name}"
        if self.scene:
            for k, m in spot_modules.items():
                if art.placed.get(k, 0) == 0:
                    raise ArtError(f"{_where(m)}: spot {k} is on no view (its view module places it with art.spots)")
            drawn = {n: s for syms in made.values() for n, s in syms.items()}
            stub = Stub(self.scene, contract.total_of(self.level)).fill(drawn, art.pos)
            if stub:
                made[f"{self.art_dir}/symbols/{self.name}/stub.json"] = stub
        for path in self.scene_paths:
            scene = Scene.load(path)
            made[f"{self.art_dir}/symbols/{self.name}/level{scene.level}.json"] = \
                Stub(scene, contract.total_of(scene.level)).everything()
        for path, symbols in made.items():
            out.add(path, dump(symbols))
        return made


# Where a lock spot's badges stand when its module does not say (BADGE = {"thumb": (x, y, scale),
# "inner": (x, y, scale)}, stage coordinates): on the close-up its top-right corner, off every
# arrow; on the thumbnail the top-right corner of what it draws, at half size.
BADGE_INNER = (656, 92, 1.0)
BADGE_THUMB_SCALE = 0.5


def _place_badges(art, m, symbols):
    """The badges of the locks that spot m.SPOT's close-up arms, on the spot's frame 1 (over the
    thumbnail) and frame 2 (over the close-up), unless the module places badge<id> itself."""
    k, pos = m.SPOT, art.pos(m.SPOT)
    ids = art.scene.clued_in_spot(k)
    if not ids:
        return
    where = getattr(m, "BADGE", {})
    spot = symbols[art.c.spot(k)]
    for i, lock in enumerate(ids):
        name = art.c.badge_name(lock)
        for frame, own, default in ((1, art.c.thumb(k), None), (2, art.c.inner(k), BADGE_INNER)):
            if _names(symbols.get(own), symbols, name):
                continue
            side = "thumb" if frame == 1 else "inner"
            x, y, scale = where.get(side) or default or _thumb_corner(symbols, own, pos)
            x -= i * 50 * scale  # two puzzles of one close-up stand side by side
            spot["children"].append(inst(art.c.badge(lock), name=name, x=round(x - pos[0], 2), y=round(y - pos[1], 2),
                                         scale=scale, frames=[frame, frame], mouse=False))


def _names(sym, symbols, name, depth=0):
    """Whether sym (or a symbol it places, of the same module) has a child called name."""
    if not sym or depth > 8:
        return False
    for c in sym.get("children", []):
        if c.get("name") == name or _names(symbols.get(c.get("symbol")), symbols, name, depth + 1):
            return True
    return False


def _thumb_corner(symbols, thumb, pos):
    """The top-right corner (stage coordinates) of the pictures a thumbnail shows on frame 1."""
    from .svg import written
    box = None
    for c in (symbols.get(thumb) or {}).get("children", []):
        fr = c.get("frames", [1, 1])
        if isinstance(fr, list) and not fr[0] <= 1 <= fr[-1] or isinstance(fr, str) and fr != "a1":
            continue
        if "picture" in c:
            vb = written(c["picture"]).split('viewBox="', 1)[1].split('"', 1)[0].split()
            sc = c.get("scale", 1)
            x0, y0, w, h = (float(v) * sc for v in vb)
        elif "shape" in c and c["shape"].get("fill"):
            x0, y0, w, h = c["shape"]["rect"]
        else:
            continue
        x0 += c.get("x", 0)
        y0 += c.get("y", 0)
        b = (x0, y0, x0 + w, y0 + h)
        box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
    if box is None:
        return (pos[0], pos[1], BADGE_THUMB_SCALE)
    r = 26 * BADGE_THUMB_SCALE
    x0, y0, x1, y1 = box[0] + pos[0], box[1] + pos[1], box[2] + pos[0], box[3] + pos[1]
    top = max(y0 + r, 62 + r)
    # the top-right corner, else the top-left one, else the bottom-right: never under an arrow
    for x, y in ((min(x1 - r, 690 - r), top), (max(x0 + r, 10 + r), top), (min(x1 - r, 690 - r), min(y1 - r, 430 - r))):
        if not any(x + r > ax and x - r < ax + aw and y + r > ay and y - r < ay + ah
                   for ax, ay, aw, ah in contract.arrow_boxes().values()):
            return (x, y, BADGE_THUMB_SCALE)
    return (min(x1 - r, 690 - r), top, BADGE_THUMB_SCALE)


def _module_names(set_name):
    base = os.path.join(ART_MODULES, set_name)
    names = []
    for folder, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if not d.startswith(("_", ".")))
        rel = os.path.relpath(folder, ART_MODULES).replace(os.sep, ".")
        names += [f"art.{rel}.{f[:-3]}" for f in sorted(files) if f.endswith(".py") and f != "__init__.py"]
    return names


def _where(module):
    return os.path.relpath(inspect.getfile(module), ROOT)


def set_names():
    return sorted(d for d in os.listdir(ART_MODULES)
                  if os.path.isfile(os.path.join(ART_MODULES, d, "__init__.py")))


def run(root=ROOT):
    """Runs every set; returns the Output with every file they make."""
    if TOOLS not in sys.path:
        sys.path.insert(0, TOOLS)
    out = Output(root)
    symbols_by_dir = {}
    with running(out):
        for name in set_names():
            s = ArtSet(name)
            for path, symbols in s.build(out).items():
                symbols_by_dir.setdefault(s.art_dir, []).append((path, symbols))
    for art_dir, files in symbols_by_dir.items():
        _check_names(out, art_dir, files)
    return out


def _check_names(out, art_dir, files):
    """Each symbol is defined once in its art folder; every picture a symbol places exists."""
    defined = {}
    for path, symbols in files:
        for name in symbols:
            if name in defined:
                raise ArtError(f"{name} is defined in {defined[name]} and in {path}")
            defined[name] = path
    owned = out.owned() | set(out.files)
    folder = os.path.join(out.root, art_dir, "symbols")
    for dirpath, _, names in os.walk(folder):
        for n in sorted(names):
            rel = os.path.relpath(os.path.join(dirpath, n), out.root)
            if n.endswith(".json") and rel not in owned:
                with open(os.path.join(dirpath, n)) as fh:
                    for name in json.load(fh).get("symbols", {}):
                        if name in defined:
                            raise ArtError(f"{name} is defined in {defined[name]} and in {rel} (written by hand)")
    for path, symbols in files:
        for picture in sorted(_pictures(symbols)):
            p = f"{art_dir}/pictures/{picture}"
            if p not in out.files and (p in owned or not os.path.exists(os.path.join(out.root, p))):
                raise ArtError(f"{path}: picture {picture} is made by no module")


MIN_TEXT = 14  # the smallest lettering a room may show, in stage units


def _check_texts(module, obj):
    """A room's words are large enough to read on the stage without zooming."""
    if isinstance(obj, dict):
        t = obj.get("text")
        if isinstance(t, dict) and t.get("size", MIN_TEXT) < MIN_TEXT:
            raise ArtError(f"{_where(module)}: the text {t.get('value', '')!r} is {t['size']} high; "
                           f"a room's text is at least {MIN_TEXT}")
        for v in obj.values():
            _check_texts(module, v)
    elif isinstance(obj, list):
        for v in obj:
            _check_texts(module, v)


def _pictures(obj):
    out = set()
    if isinstance(obj, dict):
        if isinstance(obj.get("picture"), str):
            out.add(obj["picture"])
        for v in obj.values():
            out |= _pictures(v)
    elif isinstance(obj, list):
        for v in obj:
            out |= _pictures(v)
    return out
