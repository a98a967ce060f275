"""The recurring pieces of the tower's close-up timelines: an item carried from where it was
dropped into its place, a flash where something happens, a door swinging on its hinge, the
sparkle that marks what can be taken."""
from artkit.palette import TOWER_THINGS as P
from artkit.svg import circle, picture, poly, star_points
from artkit.symbols import inst, key, pic

FLASH = "level4/shared/flash.svg"


def flash_picture():
    return picture(FLASH, (-40, -40, 80, 80),
                   [circle(0, 0, 30, fill=P.amber_lt, opacity=0.35), circle(0, 0, 18, fill=P.white, opacity=0.5),
                    poly(star_points(0, 0, 38, 9, n=4), fill=P.white, opacity=0.85)])


def arrive(item, src, dst, f0, f1, until, s0=2.2, s1=1.6, r0=0, r1=0, **kw):
    """Item `item` (its id) appears at src on frame f0, large and faint, and settles at dst by f1;
    it stays there up to frame `until`."""
    return inst(f"Item3_{item}", x=dst[0], y=dst[1], frames=[f0, until],
                keys=[key(f0, x=src[0], y=src[1], scale=s0, alpha=0.4, rotation=r0),
                      key(f1, x=dst[0], y=dst[1], scale=s1, alpha=1, rotation=r1, ease="out")], mouse=False, **kw)


def flash(x, y, f0, f1, scale=1.0):
    """A short burst of light where a part clicks home."""
    flash_picture()
    return pic(FLASH, x=x, y=y, frames=[f0, f1], mouse=False,
               keys=[key(f0, scale=0.3 * scale, alpha=0), key((f0 + f1) // 2, scale=scale, alpha=1),
                     key(f1, scale=1.3 * scale, alpha=0)])


def swing(picture_path, hinge, f0, f1, until, to=0.12, frames=None):
    """A door or lid drawn with its hinge at its origin, folding flat (scaleX 1 → to) between f0
    and f1, drawn up to frame `until`."""
    return pic(picture_path, x=hinge[0], y=hinge[1], frames=frames or [1, until],
               keys=[key(f0, scaleX=1), key(f1, scaleX=to, ease="in")], mouse=False)


def fade_in(picture_path, f0, f1, until, x=0, y=0):
    return pic(picture_path, x=x, y=y, frames=[f0, until], mouse=False,
               keys=[key(f0, alpha=0), key(f1, alpha=1, ease="out")])
