"""The picture that flies to the panel when an item is taken, Called<tag>: item N on frame N."""
from artkit.contract import LEVELS, Contract


def build(art):
    return {f"Called{tag}": Contract(tag).flying_clip(total) for tag, total in LEVELS.values()}
