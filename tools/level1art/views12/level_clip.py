"""LevelMClip12: one frame per view, the view arrows at the layout grid, the inspection window
and its close button at the window's top right."""
from common import clip, inst


def symbols():
    views = [inst(f"L12View{n}", name=f"Clip{n}", frames=[n, n]) for n in range(1, 6)]
    arrows = [inst("ArrowRightBtn", name="RightBtn", x=664, y=246),
              inst("ArrowLeftBtn", name="LeftBtn", x=36, y=246),
              inst("ArrowUpBtn", name="UpBtn", x=350, y=90, visible=False),
              inst("ArrowDownBtn", name="DownBtn", x=350, y=404)]
    window = [inst("L12InWind", name="InWind"),
              inst("CloseWindowBtn", name="CloseBtn", x=560, y=100, visible=False)]
    return {"LevelMClip12": clip(views + arrows + window, frames=5,
                                 labels={f"a{n}": n for n in range(1, 6)})}
