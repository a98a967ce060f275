"""The inventory panel's content of each level, Content<tag>: the slot markers nn0..nn44 at the
slot centres of the layout grid, then one slot md<N> per item, an instance of the level's item
picture Item<tag>_<N> (drawn by the level's art)."""
from artkit.contract import LEVELS, Contract


def build(art):
    return {f"Content{tag}": Contract(tag).panel_content(total) for tag, total in LEVELS.values()}
