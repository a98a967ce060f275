"""python3 -m artkit [build | check | stub SCENE [--out DIR]]   (from tools/, or with tools/ on
PYTHONPATH)

    build   make all art: write what changed, remove the generated files no longer made
    check   make all art in memory and fail, naming the files, if it differs from what is
            committed (make test runs this)
    stub    write plain art for one scene table to DIR/symbols/stub_level<N>.json (default
            DIR: a new temporary folder), to lay over the game's art with --art
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches
HERE = os.path.dirname(os.path.abspath(__file__))
if os.path.dirname(HERE) not in sys.path:
    sys.path.insert(0, os.path.dirname(HERE))

from artkit import contract  # noqa: E402
from artkit.build import run  # noqa: E402
from artkit.output import ROOT, ArtError  # noqa: E402
from artkit.scene import Scene  # noqa: E402
from artkit.stub import Stub  # noqa: E402
from artkit.symbols import dump  # noqa: E402


def build():
    out = run()
    written, removed = out.write()
    for p in written:
        print("wrote", p)
    for p in removed:
        print("removed", p)
    print(f"art: {len(out.files)} files made, {len(written)} written, {len(removed)} removed")
    return 0


def check():
    out = run()
    diffs = out.differences()
    for path, why in diffs:
        print(f"{path}: {why}")
    if diffs:
        print(f"art: {len(diffs)} files differ from what the kit makes; run `make art` and commit")
        return 1
    print(f"art: all {len(out.files)} generated files are what the kit makes")
    return 0


def stub(args):
    if not args:
        sys.exit(__doc__)
    scene = Scene.load(os.path.abspath(args[0]))
    if "--out" in args:
        folder = os.path.abspath(args[args.index("--out") + 1])
    else:
        import tempfile
        folder = tempfile.mkdtemp(prefix="stub-art-")
    path = os.path.join(folder, "symbols", f"stub_level{scene.level}.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(dump(Stub(scene, contract.total_of(scene.level)).everything()))
    print(path)
    levels = os.path.dirname(os.path.dirname(os.path.abspath(args[0])))
    if levels.startswith(ROOT + os.sep):
        levels = os.path.relpath(levels, ROOT)
    print(f"play it, from {ROOT}: build/escape-room --art art --art {folder} --levels levels --levels {levels}")
    return 0


def main(argv):
    cmd = argv[0] if argv else "build"
    try:
        if cmd == "build":
            return build()
        if cmd == "check":
            return check()
        if cmd == "stub":
            return stub(argv[1:])
    except ArtError as e:
        print(f"art: {e}", file=sys.stderr)
        return 2
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
