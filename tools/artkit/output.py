"""What one run of the build makes: file texts by their path in the repository, collected in
memory, then written (removing the generated files no longer made) or compared with what is
committed.

The kit owns exactly the files it made last time, listed in the manifest
(tools/art/generated.txt); files beside them that people wrote by hand are never touched."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MANIFEST = "tools/art/generated.txt"

_active = None


class ArtError(Exception):
    """A mistake in the art modules or the scene tables, said in one line."""


class Output:
    def __init__(self, root=ROOT):
        self.root = root
        self.files = {}   # repository path → text
        self.makers = {}  # repository path → who made it, for messages
        self.maker = "the build"  # the module running now

    def add(self, path, text, maker=None):
        maker = maker or self.maker
        old = self.files.get(path)
        if old is not None and old != text:
            raise ArtError(f"{path} is made twice with different contents ({self.makers[path]}, {maker})")
        self.files[path] = text
        self.makers.setdefault(path, maker)

    def text(self, path):
        """A file made earlier in this run (a picture that another picture is cut from)."""
        if path not in self.files:
            raise ArtError(f"{path} has not been made yet")
        return self.files[path]

    # ------------------------------------------------------------ manifest

    def manifest_text(self):
        return "".join(p + "\n" for p in sorted(self.files))

    def owned(self):
        """The files the last build made, as its manifest lists them."""
        path = os.path.join(self.root, MANIFEST)
        if not os.path.exists(path):
            return set()
        with open(path) as fh:
            return {line.strip() for line in fh if line.strip() and not line.startswith("#")}

    # ------------------------------------------------------------ write and check

    def write(self):
        """Writes every file that changed and removes the owned files no longer made. Returns
        (written, removed) lists of paths."""
        written, removed = [], []
        for path, text in sorted(self.files.items()):
            full = os.path.join(self.root, path)
            if _read(full) != text:
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as fh:
                    fh.write(text)
                written.append(path)
        for path in sorted(self.owned() - set(self.files)):
            full = os.path.join(self.root, path)
            if os.path.exists(full):
                os.remove(full)
                removed.append(path)
                _prune(os.path.dirname(full), self.root)
        full = os.path.join(self.root, MANIFEST)
        if _read(full) != self.manifest_text():
            with open(full, "w") as fh:
                fh.write(self.manifest_text())
            written.append(MANIFEST)
        return written, removed

    def differences(self):
        """What differs between this run and the committed files: a list of (path, why)."""
        out = []
        for path, text in sorted(self.files.items()):
            old = _read(os.path.join(self.root, path))
            if old is None:
                out.append((path, "missing"))
            elif old != text:
                out.append((path, "differs"))
        for path in sorted(self.owned() - set(self.files)):
            if os.path.exists(os.path.join(self.root, path)):
                out.append((path, "no longer made (stale)"))
        if _read(os.path.join(self.root, MANIFEST)) != self.manifest_text():
            out.append((MANIFEST, "differs"))
        return out


def _read(path):
    try:
        with open(path) as fh:
            return fh.read()
    except FileNotFoundError:
        return None


def _prune(folder, root):
    """Removes folders left empty by a removed file, up to the repository."""
    while os.path.normpath(folder) != os.path.normpath(root) and os.path.isdir(folder) and not os.listdir(folder):
        os.rmdir(folder)
        folder = os.path.dirname(folder)


# ---------------------------------------------------------------- the run in progress

def active():
    if _active is None:
        raise ArtError("pictures and symbol files are made only while the build runs (python3 -m artkit)")
    return _active


class running:
    """`with running(out):` makes `out` the output that the writers add to."""

    def __init__(self, out):
        self.out = out

    def __enter__(self):
        global _active
        self._before, _active = _active, self.out
        return self.out

    def __exit__(self, *exc):
        global _active
        _active = self._before
        return False
