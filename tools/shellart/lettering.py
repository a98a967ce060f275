"""Letters outlined as SVG paths from the shipped fonts, for lettering that needs an outline
and a drop shadow (the rasteriser draws no <text>)."""
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONTS = os.path.join(os.path.dirname(__file__), "..", "..", "art", "fonts")
_cache = {}


def _font(name):
    if name not in _cache:
        _cache[name] = TTFont(os.path.join(FONTS, name + ".ttf"))
    return _cache[name]


def width(text, size, font="Comfortaa-Bold", spacing=0):
    tt = _font(font)
    scale = size / tt["head"].unitsPerEm
    cmap, hmtx = tt.getBestCmap(), tt["hmtx"]
    return sum(hmtx[cmap[ord(ch)]][0] * scale + spacing for ch in text) - spacing


def outline(text, size, x, baseline, font="Comfortaa-Bold", spacing=0, align="left"):
    """Path data of `text` at `size` units, its baseline at y = baseline."""
    tt = _font(font)
    glyphs = tt.getGlyphSet()
    scale = size / tt["head"].unitsPerEm
    cmap, hmtx = tt.getBestCmap(), tt["hmtx"]
    if align == "center":
        x -= width(text, size, font, spacing) / 2
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.1f}".rstrip("0").rstrip("."))
    for ch in text:
        name = cmap[ord(ch)]
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += hmtx[name][0] * scale + spacing
    return pen.getCommands()
