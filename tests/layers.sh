#!/usr/bin/env bash
# The folders depend one way, in layers: a folder includes only folders of the layers below its
# own. Fails, naming the file and the include, when a folder reaches beside or above itself:
# every include is followed to the file it names (beside the including file, or from the top of
# the tree, links resolved), so no spelling of a path gets around it. Prints the include graph,
# top layer first (ARCHITECTURE.md draws it). And where levels differ, their data names the
# difference: no engine code compares a level number with a number.
#
#   tests/layers.sh [ROOT]     ROOT: the tree to judge (this one by default)
set -u
root=${1:-"$(dirname "$0")/.."}
exec /usr/bin/python3 - "$root" <<'EOF'
import os, re, sys

root = os.path.realpath(sys.argv[1])
# The layers, bottom first. The device's interfaces, the display and the stores include
# nothing of the game; the clock and the services reach the shell through shared/.
LAYERS = [["device", "display", "state"], ["engine"], ["levels"], ["shared"], ["clock", "services"], ["shell"],
          ["platform"]]
RANK = {f: i for i, layer in enumerate(LAYERS) for f in layer}
GAME = [f for layer in LAYERS for f in layer]
NO_SDL = [f for f in GAME if f != "platform"]
edges = {f: {} for f in GAME}  # folder -> folder it includes -> how many includes
failures = []

def sources(folder):
    for d, _, files in os.walk(os.path.join(root, folder)):
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                yield os.path.join(d, f)

def rel(path):
    return os.path.relpath(path, root)

def folder_of(path):
    r = rel(os.path.realpath(path))
    return None if r.startswith("..") else r.split(os.sep)[0]

def without_comments(text):
    # Comments and the contents of string and character literals, blanked; lines stay where they are.
    out = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                 lambda m: re.sub(r"[^\n]", " ", m.group(0)) if m.group(0)[0] == "/"
                 else m.group(0)[0] + " " * (len(m.group(0)) - 2) + m.group(0)[0], text, flags=re.S)
    return out

INCLUDE = re.compile(r'^\s*#\s*include\s*(.*?)\s*$', re.M)

for folder in GAME:
    for src in sources(folder):
        text = open(src, encoding="utf-8", errors="replace").read()
        code = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
        here = folder_of(src)
        for m in INCLUDE.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            named = re.sub(r"//.*", "", m.group(1)).strip()
            quoted = re.fullmatch(r'"([^"]+)"', named)
            angled = re.fullmatch(r"<([^>]+)>", named)
            where = f"{rel(src)}:{line}: #include {named}"
            if not quoted and not angled:
                failures.append(f"{where}: an include that names no file cannot be judged")
                continue
            name = (quoted or angled).group(1)
            if os.path.basename(name).startswith("SDL") and here in NO_SDL:
                failures.append(f"{where}: only platform/ includes SDL")
                continue
            candidates = ([os.path.join(os.path.dirname(src), name)] if quoted else []) + [os.path.join(root, name)]
            found = next((c for c in candidates if os.path.isfile(c)), None)
            if found is None:
                continue  # a system or library header
            target = folder_of(found)
            if target not in RANK or target == here:
                continue
            edges[here][target] = edges[here].get(target, 0) + 1
            if RANK[target] >= RANK[here]:
                what = "beside" if RANK[target] == RANK[here] else "above"
                failures.append(f"{where}: {here}/ must not include {target}/, a folder {what} it"
                                f" ({rel(os.path.realpath(found))})")

# Level numbers: the fields and calls that hold one, and in each file the names that are given
# one or that one is given to (n in `num = n;`, `int n = room_.num;`).
LEVEL = r"(?:num|level|levelNum|levelNumber|number|SAME_OBJVALINT)"
CALL = r"(?:\s*\(\s*\))?"
CHAIN = rf"[A-Za-z_]\w*{CALL}(?:\s*(?:\.|->|::)\s*[A-Za-z_]\w*{CALL})*"
OP = r"(?:==|!=|<=|>=|<(?![<=])|>(?![>=]))"
for folder in ["engine", "levels"]:
    for src in sources(folder):
        code = without_comments(open(src, encoding="utf-8", errors="replace").read())
        names = {"num", "level", "levelNum", "levelNumber", "number", "SAME_OBJVALINT"}
        for _ in range(3):
            alias = "|".join(sorted(names))
            for a, b in re.findall(rf"\b(\w+)\s*=\s*(?:{CHAIN}\s*(?:\.|->)\s*)?(\w+)\s*(?:\(\s*\))?\s*[;,)]", code):
                if b in names and a not in ("if", "return"):
                    names.add(a)
                if a in names and re.fullmatch(r"[A-Za-z_]\w*", b):
                    names.add(b)
        alias = "|".join(sorted(names))
        operand = rf"(?:{CHAIN}\s*(?:\.|->|::)\s*)?\b(?:{alias})\b(?:\s*\(\s*\))?"
        number = r"(?<![\w.])[+-]?(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*\b"
        patterns = [rf"{operand}\s*{OP}\s*\(?\s*{number}", rf"{number}\s*\)?\s*{OP}\s*{operand}",
                    rf"\bswitch\s*\(\s*{operand}\s*\)"]
        for p in patterns:
            for m in re.finditer(p, code):
                text = m.group(0)
                if re.fullmatch(rf".*{OP}\s*\(?\s*[+-]?0[uUlL]*", text) or re.match(rf"[+-]?0[uUlL]*\s*\)?\s*{OP}", text):
                    continue  # 0: no level chosen
                line = code.count("\n", 0, m.start()) + 1
                failures.append(f"{rel(src)}:{line}: `{' '.join(text.split())}`: engine code asks which level it is")

print("The include graph (folder -> the folders it includes, with how many includes):")
for layer in reversed(LAYERS):
    for f in layer:
        down = sorted(edges[f], key=lambda t: (-RANK[t], t))
        print(f"  {f + '/':10} -> " + (" ".join(f"{t}/ ({edges[f][t]})" for t in down) or "nothing of the game"))
for f in sorted(set(failures)):
    print(f)
sys.exit(1 if failures else 0)
EOF
