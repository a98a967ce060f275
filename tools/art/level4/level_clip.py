"""LevelMClip3: one frame per view, the view arrows at the layout grid, the inspection window and
its close button on the top-right corner of the page card."""


def build(art):
    return {art.c.level: art.c.level_clip(art.scene.views, close_at=(560, 100))}
