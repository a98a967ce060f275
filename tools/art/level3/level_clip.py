"""LevelMClip2: one frame per view, the view arrows on the layout grid, the inspection window and
its close button on the top-right corner of the page card."""

CLOSE_AT = (560, 100)


def build(art):
    return {art.c.level: art.c.level_clip(art.scene.views, close_at=CLOSE_AT)}
