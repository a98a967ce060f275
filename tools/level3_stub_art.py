#!/usr/bin/env python3
"""Plain stand-in art for level three (art/symbols/level3/stub.json) from its scene table, until
the art kit draws the real room: every clip, label and child the table names, as flat shapes.
Run it again after changing levels/level3/scene.json."""
import json, os, re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = json.load(open(os.path.join(ROOT, "levels/level3/scene.json")))
TAG = SCENE["tag"]
syms = {}


def shape(x, y, w, h, fill=None, name=None, frames=None):
    c = {"shape": {"rect": [x, y, w, h]}}
    if fill: c["shape"]["fill"] = fill
    if name: c["name"] = name
    if frames: c["frames"] = frames
    return c


def text(value, x, y, size=14, frames=None, width=300):
    c = {"text": {"value": value, "size": size, "width": width, "color": "#f4ead5", "font": "DejaVuSans-Bold"},
         "x": x, "y": y, "mouse": False}
    if frames: c["frames"] = frames
    return c


def item_of(pickup):
    return int(pickup[3:pickup.index("_")])


for n in range(1, 29):
    kids = [shape(-26, -26, 52, 52, "#4a3276"), text(str(n), -12, -9, width=24)]
    if n == 4:
        kids.append({"name": "stxt", "x": 4, "y": 8,
                     "text": {"value": "", "size": 14, "width": 24, "color": "#ffd166", "font": "DejaVuSans-Bold"}})
    syms[f"Item{TAG}_{n}"] = {"children": kids}

syms[f"L{TAG}StubSocket"] = {"frames": 2, "labels": {"a1": 1, "a2": 2},
                             "children": [shape(-20, -20, 40, 40, "#555555"), shape(-15, -15, 30, 30, "#ffd166", frames=[2, 2])]}
syms[f"L{TAG}StubTile"] = {"frames": 5, "children": [shape(-45, -45, 90, 90, "#2a2350")] +
                           [text(str(f), -8, -10, 20, [f, f], width=20) for f in range(1, 6)]}
for lock in SCENE["locks"].values():
    w = lock["wrap"]
    syms[f"L{TAG}StubWheel{w}"] = {"frames": w, "children": [shape(-22, -25, 44, 50, "#264653")] +
                                   [text(str(f if f < w else 1), -10, -10, 18, [f, f], width=20) for f in range(1, w + 1)]}


def names_in(row):
    t = json.dumps(row)
    found = set(re.findall(r"(?:target|target-later|lock-target-later) (\w+)", t))
    found |= set(re.findall(r"reveal(?:-play)? (\w+)", t)) | set(re.findall(r"nested (\w+)", t))
    found |= set(re.findall(r"pickup (obj\d+_\d)", t))
    if "stack-target" in t: found.add("hitMc")
    return found


def rows_of(spec):
    rows = {}
    if "use" in spec:
        if spec["use"] == "target":
            gives = "".join(f"; pickup {p}" for p in spec.get("gives", []))
            rows = {"a1": f"stop a1; target {spec.get('child', 'hitMc')} {spec['item']}", "a2": "set; lock", "a3": "unlock" + gives}
        else:
            gives = "".join(f"; pickup {p}" for p in spec.get("gives", []))
            rows = {"a1": "stop a1; nested ClickMc", "a2": f"cycle {spec['lock']}", "a3": "unnest", "a4": "unlock" + gives}
    rows.update({k: v for k, v in spec.items() if re.fullmatch(r"a\d+", k)})
    return rows


def clip_symbol(title, spec, size=(700, 480)):
    rows = rows_of(spec)
    labs = sorted(rows, key=lambda l: int(l[1:]))
    lab, spans, f = {}, {}, 0
    for i, l in enumerate(labs):
        f += 1
        lab[l] = f
        start = f
        # a label whose row locks input starts an animation, which runs to the next label
        if i + 1 < len(labs) and re.search(r'(^|[;"\[] ?)lock($|[;"])', json.dumps(rows[l])): f += 6
        spans[l] = [start, f]
    kids = [shape(0, 0, size[0], size[1], "#2a2350"), text(title, 20, 70, 16)]
    kids += [text(l, 20, 95, 14, spans[l], width=60) for l in labs]
    for l in labs:
        fr = spans[l]
        t = json.dumps(rows[l])
        for i, c in enumerate(sorted(names_in(rows[l]))):
            if c.startswith("obj"):
                kids.append({"name": c, "symbol": f"Item{TAG}_{item_of(c)}", "x": 300 + 70 * i, "y": 330, "frames": fr})
            elif c.startswith("hitMc"):
                dx = {"hitMc": 0, "hitMc1": 140, "hitMc2": 280}[c]
                kids.append(shape(150 + dx, 130, 110, 110, "#e9c46a88", c, fr))
            elif c.startswith("ClickMc"):
                kids.append(shape(420 + (110 if c == "ClickMc1" else 0), 130, 100, 90, "#f4a26188", c, fr))
        if "stack-sockets" in t:
            for h in range(1, 5):
                kids.append({"name": f"same{h}", "symbol": f"L{TAG}StubSocket", "x": 160 + 60 * h, "y": 400, "frames": fr})
        for lid in re.findall(r"cycle (\w+)", t):
            L = SCENE["locks"][lid]
            step = min(64, 620 // L["wheels"])
            for i in range(1, L["wheels"] + 1):
                kids.append({"name": f"d{i}", "symbol": f"L{TAG}StubWheel{L['wrap']}", "x": 40 + step * i, "y": 300, "frames": fr})
        for sid in re.findall(r"swap (\w+)", t):
            for i in range(1, SCENE["swaps"][sid]["tiles"] + 1):
                kids.append({"name": f"m{i}", "symbol": f"L{TAG}StubTile", "x": 60 + 110 * i, "y": 300, "frames": fr})
    return {"frames": f, "labels": lab, "children": kids}


def thumb_symbol(k, spot):
    th = spot.get("thumb", {})
    states = th.get("states", [])
    labels = {"a1": 1, "a2": 2}
    for s in states:
        n = int(s.get("label", "a2")[1:])
        for m in range(1, n + 1): labels[f"a{m}"] = m
    kids = [shape(-45, -35, 90, 70, "#7a5cb0"), text(f"spot {k}", -40, -32, width=80)]
    for s in states:
        fr = [labels[s.get("label", "a2")]] * 2
        kids.append(text(s.get("label", "a2"), 20, 14, 12, fr, width=30))
        for j, c in enumerate(s.get("copies", []) + s.get("offers", [])):
            kids.append({"name": c, "symbol": f"Item{TAG}_{item_of(c)}", "x": -25 + 40 * j, "y": 8, "scale": 0.4,
                         "frames": fr, "mouse": bool(s.get("offers"))})
    if th.get("stack"):
        kids += [{"name": f"same{h}", "symbol": f"L{TAG}StubSocket", "x": -50 + 20 * h, "y": 22, "scale": 0.35,
                  "frames": [1, 1]} for h in range(1, 5)]
    return {"frames": max(labels.values()), "labels": labels, "children": kids}


PLACES = [(110, 110), (250, 110), (390, 110), (530, 110), (110, 300), (250, 300), (530, 300)]
views = []
for v, row in SCENE["viewRows"].items():
    a, b = row["spots"]
    kids = [shape(0, 0, 800, 480, "#141833"), text(f"view {v}", 300, 440, 18)]
    for i, p in enumerate(row.get("props", [])):
        rows = SCENE["props"][p]
        sym = clip_symbol(p, rows, size=(90, 90))
        sym["children"][0] = shape(0, 0, 90, 90, "#a67c2a")
        for c in sym["children"]:
            if c.get("name", "").startswith("hitMc"): c["shape"]["rect"] = [10, 10, 70, 70]
        syms[f"L{TAG}StubProp_{p}"] = sym
        kids.append({"name": p, "symbol": f"L{TAG}StubProp_{p}", "x": 390 + 110 * i, "y": 290})
    for i, p in enumerate(row.get("pickups", [])):
        kids.append({"name": p, "symbol": f"Item{TAG}_{item_of(p)}", "x": 130 + 70 * i, "y": 420})
    for k in range(a, b + 1):
        x, y = PLACES[k - a]
        spot = SCENE["spots"][str(k)]
        syms[f"L{TAG}StubThumb{k}"] = thumb_symbol(k, spot)
        syms[f"L{TAG}StubInner{k}"] = clip_symbol(f"close-up {k}", spot["inner"])
        syms[f"L{TAG}StubSpot{k}"] = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
            {"name": f"m{k}_2", "symbol": f"L{TAG}StubThumb{k}", "frames": [1, 1]},
            {"name": f"m{k}_1", "symbol": f"L{TAG}StubInner{k}", "frames": [2, 2], "x": -x, "y": -y}]}
        kids.append({"name": f"m{k}", "symbol": f"L{TAG}StubSpot{k}", "x": x, "y": y})
    syms[f"L{TAG}StubView{v}"] = {"children": kids}
    views.append(int(v))

pages = SCENE["pages"]
inwind = {"frames": pages + 1, "labels": {**{f"a{j}": j for j in range(1, pages + 1)}, "empty": pages + 1},
          "children": [shape(0, 0, 800, 480, "#00000088", frames=[1, pages])]}
for j in range(1, pages + 1):
    syms[f"L{TAG}StubPage{j}"] = clip_symbol(f"page {j}", SCENE["pageRows"].get(str(j), {"a1": "stop a1"}), size=(380, 320))
    inwind["children"].append({"name": f"in_{j}", "symbol": f"L{TAG}StubPage{j}", "frames": [j, j], "x": 160, "y": 80})
syms[f"L{TAG}StubInWind"] = inwind
syms[f"LevelMClip{TAG}"] = {"frames": len(views), "labels": {f"a{v}": v for v in views}, "children":
    [{"name": f"Clip{v}", "symbol": f"L{TAG}StubView{v}", "frames": [v, v]} for v in views] + [
    {"name": "RightBtn", "symbol": "ArrowRightBtn", "x": 664, "y": 246},
    {"name": "LeftBtn", "symbol": "ArrowLeftBtn", "x": 36, "y": 246},
    {"name": "UpBtn", "symbol": "ArrowUpBtn", "x": 350, "y": 90, "visible": False},
    {"name": "DownBtn", "symbol": "ArrowDownBtn", "x": 350, "y": 404},
    {"name": "InWind", "symbol": f"L{TAG}StubInWind"},
    {"name": "CloseBtn", "symbol": "CloseWindowBtn", "x": 560, "y": 100, "visible": False}]}

out = os.path.join(ROOT, "art/symbols/level3")
os.makedirs(out, exist_ok=True)
with open(os.path.join(out, "stub.json"), "w") as f:
    json.dump({"symbols": syms}, f, indent=0)
