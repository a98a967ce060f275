"""How level three builds its zoom spots: a thumbnail from the object drawn at close-up size and
shrunk into its place on the view, the frames of a close-up from its labels, and the eight lock
spots, which share one shape: the thing shut by a lock plate (a1, `ClickMc` on the plate), the
lock stage with the wheels (a2), the opening (a3 … a4) and the thing open with its pickup (a4).

A close-up is drawn in stage coordinates; `OBJ` (350, 250) is where the object's origin stands
in it. A thumbnail is the same object at scale s about the spot's place on the view."""
from artkit.svg import picture, rect
from artkit.symbols import area, clip, inst, pic

from .room import P, closeup_wall, lock_colours, small, wheel_places, window_row

OBJ = (350, 250)


def frames_of(labels):
    """[(label, length)] → ({label: first frame}, total frames). A label of length n has n − 1
    frames of animation after it, to the next label."""
    out, f = {}, 1
    for name, n in labels:
        out[name] = f
        f += n
    return out, f - 1


def thumb(art, k, view, s, states, box, copies=None, extra=None, tap=None):
    """The thumbnail L2Thumb<k>: for each label the object's parts (close-up size, origin at the
    object) shrunk by s; `box` is the object's extent (x, y, w, h) at close-up size; `copies`
    maps a label to [(pickup, x, y, scale)] at close-up size (pictures, not tappable); `tap` an
    area (x, y, w, h) at close-up size that the finger finds (for a flat object)."""
    labels = list(states)
    kids = []
    bx, by, bw, bh = box
    if tap:
        tx, ty, tw, th = tap
        kids.append(area(tx * s, ty * s, tw * s, th * s))
    for i, label in enumerate(labels):
        path = picture(f"level3/view{view}/s{k}_thumb_{label}.svg", (bx * s - 2, by * s - 2, bw * s + 4, bh * s + 4),
                       [small(states[label], s)])
        kids.append(pic(path, frames=[i + 1, i + 1]))
        for pickup, x, y, sc in (copies or {}).get(label, []):
            kids.append(inst(art.c.item(pickup_item(pickup)), name=pickup, x=x * s, y=y * s, scale=sc * s, frames=[i + 1, i + 1],
                             mouse=False))
    kids += list(extra or [])
    return clip(kids, frames=len(labels), labels={label: i + 1 for i, label in enumerate(labels)})


def close_pic(view, k, name, parts, box=(0, 0, 800, 480), defs=None):
    return picture(f"level3/view{view}/s{k}_{name}.svg", box, parts, defs)


# ---------------------------------------------------------------- the lock spots


def lock_stage(view, k, lock, plate_colour=None, step=None, wheel_scale=1.3, y=250):
    """The nested stage: the lock's plate seen close, the windows its wheels stand in (the lock's
    badge, with the first of its symbols, stands in the close-up's corner). Returns (picture,
    wheel places)."""
    col, light, dark = lock_colours(lock.id)
    n = lock.wheels
    step = step or (min(96, 560 / n) if n > 1 else 96)
    w, h = 60 * wheel_scale * 0.82, 72 * wheel_scale * 0.82
    defs, back = closeup_wall(seed=k * 37)
    pw = max(step * (n - 1) + w + 140, 300)
    parts = [back, rect(0, 0, 800, 480, fill=P.midnight, opacity=0.35),
             rect(350 - pw / 2 + 10, y - 130 + 10, pw, 230, r=26, fill=P.outline, opacity=0.4),
             rect(350 - pw / 2, y - 130, pw, 230, r=26, fill=plate_colour or P.gold, stroke=P.gold_dk),
             rect(350 - pw / 2 + 14, y - 116, pw - 28, 202, r=18, stroke=P.gold_dk, sw=3),
             window_row(350, y, n, step, w + 6, h + 6, lock.id)]
    return close_pic(view, k, "lock_stage", parts, defs=defs), wheel_places(350, n, step)


def lock_inner(art, view, k, lock_id, back, closed, opening, opened, pickup, pickup_at, plate_box,
               wheel_scale=1.3, step=None, open_frames=16, stage_y=250, plate_colour=None):
    """A lock spot's close-up. `back` the backdrop picture; `closed`, `opened` pictures of the
    thing (stage coordinates); `opening` a list of children animated over the opening frames
    (given the first and last frame); `plate_box` where ClickMc lies on the closed thing."""
    lock = art.lock(lock_id)
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", open_frames), ("a4", 1)])
    a3, a4 = labels["a3"], labels["a4"]
    stage, xs = lock_stage(view, k, lock, plate_colour, step, wheel_scale, stage_y)
    kids = [pic(back, mouse=False),
            pic(closed, frames=[1, a3], mouse=False),
            opening(a3, a4),
            pic(opened, frames=[a4, last], mouse=False),
            inst(art.c.item(pickup_item(pickup)), name=pickup, x=pickup_at[0], y=pickup_at[1], scale=pickup_at[2],
                 frames="a4"),
            area(plate_box, name="ClickMc", frames="a1"),
            pic(stage, frames="a2"),
            [inst(art.c.wheel(lock.id), name=w, x=x, y=stage_y, scale=wheel_scale, frames="a2")
             for w, x in zip(lock.wheel_names(), xs)]]
    return clip(kids, frames=last, labels=labels)


def pickup_item(pickup):
    return int(pickup[3:pickup.index("_")])


def fade_in(path, first, last, **kw):
    """A picture that appears over the frames first … last."""
    return pic(path, frames=[first, last], mouse=False,
               keys=[{"frame": first, "alpha": 0}, {"frame": last, "alpha": 1, "ease": "out"}], **kw)


def fade_out(path, first, last, **kw):
    return pic(path, frames=[first, last], mouse=False,
               keys=[{"frame": first, "alpha": 1}, {"frame": last, "alpha": 0, "ease": "in"}], **kw)


def lock_spot(art, k, view, lock_id, draw, size, s, pickup, pickup_xy, plate, backdrop, oy=236, pickup_scale=1.5,
              wheel_scale=1.3, step=None, thumb_extra_top=80):
    """A whole lock spot from the drawing of its thing: draw(state) gives the parts of the thing
    "closed" or "open" about its centre at close-up size (w × h = size); the close-up stands it
    at (350, oy) on `backdrop` (parts); `pickup_xy` and `plate` (x, y, w, h: ClickMc) are
    relative to its centre. Returns the thumbnail and the close-up."""
    from artkit.svg import group
    w, h = size
    ox = OBJ[0]
    back = close_pic(view, k, "back", backdrop[1], defs=backdrop[0])
    closed = close_pic(view, k, "closed", [group(draw("closed"), transform=f"translate({ox},{oy})")])
    opened = close_pic(view, k, "open", [group(draw("open"), transform=f"translate({ox},{oy})")])
    shine = close_pic(view, k, "shine", [glow_parts(ox + pickup_xy[0], oy + pickup_xy[1], 80)])

    def opening(a3, a4):
        return [fade_out(closed, a3, a3 + 8), fade_in(opened, a3 + 4, a4), fade_in(shine, a3 + 6, a4)]

    px, py, pw, ph = plate
    inner = lock_inner(art, view, k, lock_id, back, closed, opening, opened, pickup,
                       (ox + pickup_xy[0], oy + pickup_xy[1], pickup_scale), plate_box=(ox + px, oy + py, pw, ph),
                       wheel_scale=wheel_scale, step=step)
    th = thumb(art, k, view, s, {"a1": draw("closed"), "a2": draw("open")},
               (-w / 2 - 10, -h / 2 - thumb_extra_top, w + 20, h + thumb_extra_top + 20),
               copies={"a2": [(pickup, pickup_xy[0], pickup_xy[1], pickup_scale)]})
    return {art.c.thumb(k): th, art.c.inner(k): inner}


def glow_parts(x, y, r):
    from .room import glow
    return glow(x, y, r, opacity=0.45)


def ghost(art, item, x, y, scale=1.4, rotation=0, frames="a1"):
    """The faint shape of the item that belongs here, where it goes (not tappable)."""
    return inst(art.c.item(item), x=x, y=y, scale=scale, rotation=rotation or None, alpha=0.3, frames=frames, mouse=False)


def item_in(art, item, x, y, scale, first, rotation=0, frm=(0, -60), settle=6, last=None, fade=0):
    """The used item flying into its place from just above, over `settle` frames from `first`;
    with `fade` it fades away over that many frames before `last` (a tool that has done its job)."""
    keys = [{"frame": first, "x": x + frm[0], "y": y + frm[1], "alpha": 0},
            {"frame": first + settle, "x": x, "y": y, "alpha": 1, "ease": "out"}]
    if fade:
        keys += [{"frame": last - fade, "alpha": 1}, {"frame": last, "alpha": 0, "ease": "in"}]
    return inst(art.c.item(item), x=x, y=y, scale=scale, rotation=rotation or None, frames=[first, last] if last else None,
                keys=keys, mouse=False)


def target_spot(art, k, view, item, draw, size, s, backdrop, hit, used, gives=(), oy=240, anim=18, thumb_extra=(20, 20),
                thumb_gives=True, a3_extra=(), tap=None, stays=False):
    """A plain item target from the drawing of its thing: draw("before") and draw("after") about
    the thing's centre; `hit` the drop area and `used` (x, y, scale, rotation) where the item does
    its work, both relative to that centre; `gives` [(pickup, x, y, scale)] offered at a3. A part
    that `stays` where it was fitted stays drawn there; a tool that has done its job fades away
    before a3, so that nothing used is left looking like a thing to take (draw("after") shows
    what the use left behind: a key turned in its keyhole, a cut tape)."""
    from artkit.svg import group
    w, h = size
    ox = OBJ[0]
    back = close_pic(view, k, "back", backdrop[1], defs=backdrop[0])
    before = close_pic(view, k, "before", [group(draw("before"), transform=f"translate({ox},{oy})")])
    after = close_pic(view, k, "after", [group(draw("after"), transform=f"translate({ox},{oy})")])
    labels, last = frames_of([("a1", 1), ("a2", anim), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    ux, uy, us, ur = used
    hx, hy, hw, hh = hit
    kids = [pic(back, mouse=False),
            pic(before, frames=[1, a2 + anim // 2], mouse=False,
                keys=[{"frame": a2 + anim // 3, "alpha": 1}, {"frame": a2 + anim // 2, "alpha": 0}]),
            fade_in(after, a2 + anim // 3, a3),
            ghost(art, item, ox + ux, oy + uy, us, ur),
            item_in(art, item, ox + ux, oy + uy, us, a2, ur, last=last if stays else a3 - 1, fade=0 if stays else 4),
            list(a3_extra),
            [inst(art.c.item(pickup_item(p)), name=p, x=ox + x, y=oy + y, scale=sc, frames="a3") for p, x, y, sc in gives],
            area((ox + hx, oy + hy, hw, hh), name="hitMc", frames="a1")]
    inner = clip(kids, frames=last, labels=labels)
    tx, ty = thumb_extra
    th = thumb(art, k, view, s, {"a1": draw("before"), "a2": draw("after")}, (-w / 2 - tx, -h / 2 - ty, w + 2 * tx, h + 2 * ty),
               copies={"a2": list(gives)} if thumb_gives else None, tap=tap)
    return {art.c.thumb(k): th, art.c.inner(k): inner}
