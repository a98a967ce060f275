"""Letters outlined as SVG path data from the shipped fonts (art/fonts), for lettering that
needs an outline or a drop shadow: the rasteriser draws no <text>. Needs python3-fonttools."""
import os

from .output import ROOT

FONTS = os.path.join(ROOT, "art", "fonts")
_cache = {}


def font(name):
    """The font art/fonts/<name>.ttf, loaded once."""
    if name not in _cache:
        from fontTools.ttLib import TTFont
        _cache[name] = TTFont(os.path.join(FONTS, name + ".ttf"))
    return _cache[name]


def width(text, size, font_name="Comfortaa-Bold", spacing=0):
    tt = font(font_name)
    scale = size / tt["head"].unitsPerEm
    cmap, hmtx = tt.getBestCmap(), tt["hmtx"]
    return sum(hmtx[cmap[ord(ch)]][0] * scale + spacing for ch in text) - spacing


def outline(text, size, x, baseline, font_name="Comfortaa-Bold", spacing=0, align="left"):
    """Path data of `text` at `size` units, its baseline at y = baseline."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    tt = font(font_name)
    glyphs = tt.getGlyphSet()
    scale = size / tt["head"].unitsPerEm
    cmap, hmtx = tt.getBestCmap(), tt["hmtx"]
    if align == "center":
        x -= width(text, size, font_name, spacing) / 2
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.1f}".rstrip("0").rstrip("."))
    for ch in text:
        name = cmap[ord(ch)]
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += hmtx[name][0] * scale + spacing
    return pen.getCommands()
