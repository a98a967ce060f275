#!/usr/bin/env python3
"""Plain stand-in art for level four, made from its scene table, until the level is drawn:
every clip, label and child the table names, as labelled shapes. Writes
art/symbols/level4/stub.json. Run it again after changing levels/level4/scene.json."""
import json, os, re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
scene = json.load(open(os.path.join(ROOT, "levels/level4/scene.json")))
TAG, TOTAL = scene["tag"], scene["record"]["total"]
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


for n in range(1, TOTAL + 1):
    syms[f"Item{TAG}_{n}"] = {"children": [shape(-26, -26, 52, 52, "#b5651d"), text(str(n), -12, -9, width=24)]}
for w in sorted({L["wrap"] for L in scene.get("locks", {}).values()}):
    syms[f"L{TAG}StubWheel{w}"] = {"frames": w - 1, "children": [shape(-25, -25, 50, 50, "#264653")] +
                                   [text(str(f), -10, -10, 18, [f, f], width=20) for f in range(1, w)]}
for k in sorted({S["tiles"] for S in scene.get("swaps", {}).values()}):
    syms[f"L{TAG}StubTile{k}"] = {"frames": k, "children": [shape(-40, -40, 80, 80, "#6d597a")] +
                                  [text(str(f), -8, -10, 18, [f, f], width=20) for f in range(1, k + 1)]}


def labels_in_order(rows):
    return sorted((l for l in rows if re.fullmatch(r"a\d+", l)), key=lambda l: int(l[1:]))


def rows_of(spec):
    # the template rows are not needed here: only their children and labels
    rows = {l: r for l, r in spec.items() if re.fullmatch(r"a\d+", l)}
    if spec.get("use") == "target":
        rows.setdefault("a1", f"stop a1; target {spec.get('child', 'hitMc')} {spec['item']}")
        rows.setdefault("a2", "set; lock")
        rows.setdefault(spec.get("end", "a3"), "unlock" + "".join(f"; pickup {p}" for p in spec.get("gives", [])))
    return rows


def clip_symbol(title, rows):
    labs = labels_in_order(rows)
    lab, spans, f = {}, {}, 0
    for i, l in enumerate(labs):
        f += 1
        lab[l] = f
        start = f
        # a label whose row locks input starts an animation that runs to the next label
        if i + 1 < len(labs) and re.search(r'(^|[;"] ?)lock($|[;"])', json.dumps(rows[l])): f += 6
        spans[l] = [start, f]
    kids = [shape(0, 0, 800, 480, "#3d4a5a"), text(title, 20, 64, 16)]
    for l in labs:
        fr, t = spans[l], json.dumps(rows[l])
        kids.append(text(f"{title} {l}", 20, 84, 12, fr))
        names = sorted(set(re.findall(r"(?:target|target-later|lock-target-later) (\w+)", t)) |
                       set(re.findall(r"(?:reveal|reveal-play|nested) (\w+)", t)))
        for i, c in enumerate(names):
            fill = "#e9c46a88" if c.startswith("hitMc") else "#f4a26188"
            kids.append(shape(120 + 170 * i, 140, 130, 110, fill, c, fr))
        for i, p in enumerate(re.findall(r"pickup (obj\d+_\d)", t)):
            kids.append({"name": p, "symbol": f"Item{TAG}_{int(p[3:-2])}", "x": 480 + 70 * i, "y": 330, "frames": fr})
        for lid in re.findall(r"cycle (\w+)", t):
            L = scene["locks"][lid]
            for i in range(1, L["wheels"] + 1):
                kids.append({"name": f"{L.get('form', 'd')}{i}", "symbol": f"L{TAG}StubWheel{L['wrap']}",
                             "x": 180 + 90 * i, "y": 330, "frames": fr})
        for sid in re.findall(r"swap (\w+)", t):
            S = scene["swaps"][sid]
            for i in range(1, S["tiles"] + 1):
                kids.append({"name": f"m{i}", "symbol": f"L{TAG}StubTile{S['tiles']}",
                             "x": 60 + 85 * i, "y": 340, "frames": fr})
    return {"frames": f, "labels": lab, "children": kids}


views = {}
for v, row in scene["viewRows"].items():
    a, b = row["spots"]
    kids = [shape(0, 0, 800, 480, "#1f2a44"), text(f"view {v}", 300, 64, 18)]
    for i, p in enumerate(row.get("pickups", [])):
        kids.append({"name": p, "symbol": f"Item{TAG}_{int(p[3:-2])}", "x": 580, "y": 390})
    for k in range(a, b + 1):
        i = k - a
        x, y = 90 + (i % 4) * 150, 150 + (i // 4) * 130
        spot = scene["spots"][str(k)]
        states = spot.get("thumb", {}).get("states", [])
        thumb_labels = {"a1": 1, "a2": 2}
        if any(s.get("label") == "a3" for s in states): thumb_labels["a3"] = 3
        tk = [shape(-55, -45, 110, 90, "#4a6fa5"), text(f"spot {k}", -50, -42, width=100)]
        for s in states:
            fr = [thumb_labels[s.get("label", "a2")]] * 2
            if s.get("label", "a2") != "a1": tk.append(shape(-45, 5, 90, 30, "#ffd166", frames=fr))
            for j, c in enumerate(s.get("copies", []) + s.get("offers", [])):
                tk.append({"name": c, "symbol": f"Item{TAG}_{int(c[3:-2])}", "x": -25 + 50 * j, "y": 15,
                           "scale": 0.5, "frames": fr, "mouse": False})
            for prop in re.findall(r"hooks \w+ (\w+)", json.dumps(s.get("then", ""))):
                for j, c in enumerate(sorted(set(re.findall(r"hide (\w+)", json.dumps(scene["props"][prop]))))):
                    tk.append(shape(-40 + 45 * j, 5, 35, 30, "#2a9d8f", c, [1, 1]))
        syms[f"L{TAG}Thumb{k}"] = {"frames": max(thumb_labels.values()), "labels": thumb_labels, "children": tk}
        syms[f"L{TAG}Inner{k}"] = clip_symbol(f"close-up {k}", rows_of(spot["inner"]))
        syms[f"L{TAG}Spot{k}"] = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
            {"name": f"m{k}_2", "symbol": f"L{TAG}Thumb{k}", "frames": [1, 1]},
            {"name": f"m{k}_1", "symbol": f"L{TAG}Inner{k}", "frames": [2, 2], "x": -x, "y": -y}]}
        kids.append({"name": f"m{k}", "symbol": f"L{TAG}Spot{k}", "x": x, "y": y})
    syms[f"L{TAG}View{v}"] = {"children": kids}
    views[int(v)] = v

pages = scene.get("pages", 0)
inwind = {"frames": pages + 1, "labels": {**{f"a{j}": j for j in range(1, pages + 1)}, "empty": pages + 1},
          "children": []}
for j in range(1, pages + 1):
    syms[f"L{TAG}Page{j}"] = clip_symbol(f"page {j}", rows_of(scene.get("pageRows", {}).get(str(j), {"a1": "stop a1"})))
    inwind["children"].append({"name": f"in_{j}", "symbol": f"L{TAG}Page{j}", "frames": [j, j]})
syms[f"L{TAG}InWind"] = inwind
syms[f"LevelMClip{TAG}"] = {"frames": len(views), "labels": {f"a{v}": v for v in views}, "children":
    [{"name": f"Clip{v}", "symbol": f"L{TAG}View{v}", "frames": [v, v]} for v in sorted(views)] + [
    {"name": "RightBtn", "symbol": "ArrowRightBtn", "x": 664, "y": 246},
    {"name": "LeftBtn", "symbol": "ArrowLeftBtn", "x": 36, "y": 246},
    {"name": "UpBtn", "symbol": "ArrowUpBtn", "x": 350, "y": 90, "visible": False},
    {"name": "DownBtn", "symbol": "ArrowDownBtn", "x": 350, "y": 404},
    {"name": "InWind", "symbol": f"L{TAG}InWind"},
    {"name": "CloseBtn", "symbol": "CloseWindowBtn", "x": 640, "y": 80, "visible": False}]}

out = os.path.join(ROOT, "art/symbols/level4")
os.makedirs(out, exist_ok=True)
with open(os.path.join(out, "stub.json"), "w") as f:
    json.dump({"symbols": syms}, f, indent=0)
