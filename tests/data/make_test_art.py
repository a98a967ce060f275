#!/usr/bin/env python3
"""Writes the test-only art of the test levels (tests/data/art/symbols/test_levels.json) from
their scene tables: plain shapes at fixed places, every clip, label and child the tables name.
Run it again after changing a test table."""
import json, os, re
HERE = os.path.dirname(os.path.abspath(__file__))
syms = {}

def shape(x, y, w, h, fill=None, name=None, frames=None):
    c = {"shape": {"rect": [x, y, w, h]}}
    if fill: c["shape"]["fill"] = fill
    if name: c["name"] = name
    if frames: c["frames"] = frames
    return c

def label_text(text, x, y, size=14, frames=None, width=300):
    c = {"text": {"value": text, "size": size, "width": width, "color": "#f4ead5", "font": "DejaVuSans-Bold"}, "x": x, "y": y}
    if frames: c["frames"] = frames
    return c

def items(tag, total, stack=None):
    for n in range(1, total + 1):
        kids = [shape(-26, -26, 52, 52, "#2a9d8f"), label_text(str(n), -10, -9, width=20)]
        if n == stack:
            kids.append({"name": "stxt", "x": 4, "y": 8, "text": {"value": "", "size": 14, "width": 24, "color": "#ffd166", "font": "DejaVuSans-Bold"}})
        syms[f"Item{tag}_{n}"] = {"children": kids}

def rows_children(rows):
    out = {}
    for l, r in rows.items():
        t = json.dumps(r)
        names = set(re.findall(r"(?:target|target-later|lock-target-later) (\w+)", t)) | set(re.findall(r"reveal(?:-play)? (\w+)", t)) \
              | set(re.findall(r"nested (\w+)", t)) | set(re.findall(r"pickup (obj\d+_\d)", t))
        if "stack-target" in t or "socket-target" in t: names.add("hitMc")
        out[l] = names
    return out

def clip_symbol(name, rows, tag, locks, swaps, size=(800, 480)):
    labs = sorted(rows, key=lambda l: int(l[1:]))
    lab, spans, f = {}, {}, 0
    for i, l in enumerate(labs):
        f += 1; lab[l] = f; start = f
        # a label whose row locks input starts an animation, which runs to the next label
        if i + 1 < len(labs) and re.search(r'(^|[;"] ?)lock($|[;"])', json.dumps(rows[l])): f += 5
        spans[l] = [start, f]
    kids = [shape(0, 0, size[0], size[1], "#3d4a5a"), label_text(name, 20, 60, 16)]
    uses = rows_children(rows)
    for l in labs:
        fr = spans[l]
        for i, c in enumerate(sorted(uses[l])):
            if c.startswith("obj"):
                kids.append({"name": c, "symbol": f"Item{tag}_{int(c[3:-2])}", "x": 300 + 70 * i, "y": 300, "frames": fr})
            elif c.startswith("hitMc"):
                kids.append(shape(200 + (150 if c == "hitMc1" else 0), 150, 110, 110, "#e9c46a88", c, fr))
            elif c.startswith("ClickMc"):
                kids.append(shape(420, 150, 100, 90, "#f4a26188", c, fr))
        t = json.dumps(rows[l])
        if "stack-sockets" in t:
            for h in range(1, 5):
                kids.append({"name": f"same{h}", "symbol": "TestSocket", "x": 200 + 60 * h, "y": 380, "frames": fr})
        for lid in re.findall(r"cycle (\w+)", t):
            L = locks[lid]
            for i in range(1, L["wheels"] + 1):
                kids.append({"name": f"{L.get('form', 'd')}{i}", "symbol": f"TestWheel{L['wrap']}", "x": 200 + 80 * i, "y": 300, "frames": fr})
        for sid in re.findall(r"swap (\w+)", t):
            S = swaps[sid]
            for i in range(1, S["tiles"] + 1):
                kids.append({"name": f"m{i}", "symbol": "TestTile", "x": 150 + 120 * i, "y": 300, "frames": fr})
    return {"frames": f, "labels": lab, "children": kids}

syms["TestSocket"] = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [shape(-20, -20, 40, 40, "#555555"), shape(-15, -15, 30, 30, "#ffd166", frames=[2, 2])]}
syms["TestTile"] = {"frames": 3, "children": [shape(-45, -45, 90, 90, c, frames=[i, i]) for i, c in enumerate(["#e76f51", "#2a9d8f", "#e9c46a"], 1)]}
for w in (4, 5):
    syms[f"TestWheel{w}"] = {"frames": w, "children": [shape(-25, -25, 50, 50, "#264653")] + [label_text(str(f if f < w else 1), -8, -10, 18, [f, f], width=16) for f in range(1, w + 1)]}

def level(tag, scene, total, stack):
    items(tag, total, stack)
    locks, swaps = scene.get("locks", {}), scene.get("swaps", {})
    views = []
    for v, row in scene["viewRows"].items():
        a, b = row["spots"]
        kids = [shape(0, 0, 800, 480, "#1f2a44"), label_text(f"test view {v}", 300, 440, 18)]
        for p in row.get("props", []):
            kids.append({"name": p, "symbol": f"Test{tag}Prop_{p}", "x": 600, "y": 380})
            syms[f"Test{tag}Prop_{p}"] = {"frames": 10, "labels": {"a1": 1, "a2": 2, "a3": 10}, "children": [shape(-30, -30, 60, 60, "#ffd166")]}
        for i, p in enumerate(row.get("pickups", [])):
            kids.append({"name": p, "symbol": f"Item{tag}_{int(p[3:-2])}", "x": 100 + 70 * i, "y": 400})
        for k in range(a, b + 1):
            i = k - a
            x, y = 80 + (i % 4) * 150, 110 + (i // 4) * 140
            spot = scene["spots"][str(k)]
            kids.append({"name": f"m{k}", "symbol": f"Test{tag}Spot{k}", "x": x, "y": y})
            states = spot.get("thumb", {}).get("states", [])
            thumb_labels = {"a1": 1, "a2": 2}
            if any(s.get("label") == "a3" for s in states): thumb_labels["a3"] = 3
            tk = [shape(-50, -40, 100, 80, "#4a6fa5"), label_text(f"spot {k}", -45, -38, width=90)]
            for s in states:
                fr = [thumb_labels[s.get("label", "a2")]] * 2
                tk.append(shape(-40, 0, 80, 30, "#ffd166", frames=fr))
                for j, c in enumerate(s.get("copies", []) + s.get("offers", [])):
                    tk.append({"name": c, "symbol": f"Item{tag}_{int(c[3:-2])}", "x": -25 + 50 * j, "y": 10, "scale": 0.6, "frames": fr})
            if spot.get("thumb", {}).get("stack"):
                tk += [{"name": f"same{h}", "symbol": "TestSocket", "x": -45 + 18 * h, "y": 25, "scale": 0.35, "frames": [1, 1]} for h in range(1, 5)]
            syms[f"Test{tag}Thumb{k}"] = {"frames": max(thumb_labels.values()), "labels": thumb_labels, "children": tk}
            syms[f"Test{tag}Inner{k}"] = clip_symbol(f"close-up {k}", spot["inner"], tag, locks, swaps)
            syms[f"Test{tag}Spot{k}"] = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
                {"name": f"m{k}_2", "symbol": f"Test{tag}Thumb{k}", "frames": [1, 1]},
                {"name": f"m{k}_1", "symbol": f"Test{tag}Inner{k}", "frames": [2, 2], "x": -x, "y": -y}]}
        syms[f"Test{tag}View{v}"] = {"children": kids}
        views.append(v)
    pages = scene.get("pages", 0)
    inwind = {"frames": pages + 1, "labels": {**{f"a{j}": j for j in range(1, pages + 1)}, "empty": pages + 1}, "children": []}
    for j in range(1, pages + 1):
        rows = scene.get("pageRows", {}).get(str(j), {"a1": "stop a1"})
        syms[f"Test{tag}Page{j}"] = clip_symbol(f"page {j}", rows, tag, locks, swaps)
        inwind["children"].append({"name": f"in_{j}", "symbol": f"Test{tag}Page{j}", "frames": [j, j]})
    syms[f"Test{tag}InWind"] = inwind
    n = len(views)
    syms[f"LevelMClip{tag}"] = {"frames": n, "labels": {f"a{v}": int(v) for v in views}, "children":
        [{"name": f"Clip{v}", "symbol": f"Test{tag}View{v}", "frames": [int(v), int(v)]} for v in views] + [
        {"name": "RightBtn", "symbol": "ArrowRightBtn", "x": 664, "y": 246},
        {"name": "LeftBtn", "symbol": "ArrowLeftBtn", "x": 36, "y": 246},
        {"name": "UpBtn", "symbol": "ArrowUpBtn", "x": 350, "y": 90, "visible": False},
        {"name": "DownBtn", "symbol": "ArrowDownBtn", "x": 350, "y": 404},
        {"name": "InWind", "symbol": f"Test{tag}InWind"},
        {"name": "CloseBtn", "symbol": "CloseWindowBtn", "x": 640, "y": 80, "visible": False}]}

for n, tag, total, stack in ((3, "2", 28, 4), (2, "1", 20, 4), (4, "3", 27, None)):
    level(tag, json.load(open(os.path.join(HERE, f"levels/level{n}/scene.json"))), total, stack)
os.makedirs(os.path.join(HERE, "art/symbols"), exist_ok=True)
with open(os.path.join(HERE, "art/symbols/test_levels.json"), "w") as f:
    json.dump({"symbols": syms}, f, indent=0)
