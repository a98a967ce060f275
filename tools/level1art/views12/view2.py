"""L12View2 and everything on it: the potting wall's spots 6 to 12."""
import common
import s6_crack
import s7_sundial
import s8_gears
import s9_cabinet
import s10_hatch
import s11_slate
import s12_niche
import v2_room

SPOTS = [(6, s6_crack), (7, s7_sundial), (8, s8_gears), (9, s9_cabinet), (10, s10_hatch), (11, s11_slate),
         (12, s12_niche)]


def symbols():
    out = {}
    for k, mod in SPOTS:
        out[f"L12Spot{k}"] = common.spot(k, mod.POS)
        out.update(mod.symbols())
    out["L12View2"] = v2_room.view_symbol([(k, mod.POS) for k, mod in SPOTS])
    return out
