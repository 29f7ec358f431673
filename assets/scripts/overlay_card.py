"""The player card of an online match: the card, its three statistic rows and the avatar frame.

On the card the game puts the avatar at the upper left (in a 140 circle), the flag, name and level to
its right on the violet band, and the captions and values in the rows.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
VIOLET = S.MODE_COLOURS["profile"]


def card():
    d = O.Drawing(520, 640)
    O.popup(d, 2, 2, 516, 636, radius=36, lip=12)
    band = d.gradient(O.mul(VIOLET, 1.1), O.mul(VIOLET, 0.72))
    d.add(f'<rect x="16" y="16" width="488" height="190" rx="26" fill="{band}" stroke="{S.INK}" stroke-width="3"/>'
          f'<path d="M40 27 H480" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.3"/>'
          f'<path d="M16 176 Q260 196 504 176 V180 Q504 206 478 206 H42 Q16 206 16 180 Z" '
          f'fill="{S.INK}" opacity="0.18"/>')
    for x, y, r in ((470, 178, 8), (436, 190, 5), (488, 150, 5)):
        d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2" opacity="0.9"/>')
    # A slim divider under the rows, with a star at its middle.
    d.add(f'<path d="M90 576 H230 M290 576 H430" stroke="{S.POPUP_EDGE}" stroke-width="4" stroke-linecap="round"/>')
    O.gold_star(d, 260, 576, 18)
    for x in (200, 320):
        d.add(f'<circle cx="{x}" cy="576" r="5" fill="{S.GOLD}" stroke="{S.INK}" stroke-width="2"/>')
    return d.svg()


def stat_row():
    d = O.Drawing(440, 80)
    O.well(d, 3, 4, 434, 72, radius=26, fill="#0f1533", opacity=0.92)
    d.add(f'<rect x="3" y="4" width="434" height="72" rx="26" fill="none" stroke="{S.POPUP_EDGE}" '
          f'stroke-width="3"/>')
    return d.svg()


def avatar_frame():
    """149 x 149: a gold ring around the 140 circle at (4.5, 4.5) where the avatar is clipped."""
    d = O.Drawing(149, 149)
    c = 74.5
    face = d.gradient("#fff09a", "#b9760c", 1, 1)
    d.add(f'<g filter="{d.shadow(3, 3, 0.45)}"><circle cx="{c}" cy="{c}" r="72.5" fill="{face}" '
          f'stroke="{S.INK}" stroke-width="3"/></g>'
          f'<circle cx="{c}" cy="{c}" r="68" fill="{d.gradient("#0e1430", "#28336a")}"/>'
          f'<path d="M{c - 48} {c - 48} A68 68 0 0 1 {c + 14} {c - 68}" fill="none" stroke="#ffffff" '
          f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    return d.svg()


asset_script.main({
    "files/UserInfo.png.svg": card,
    f"{SHEET}/userInfoBG.png.svg": stat_row,
    f"{SHEET}/userBg.png.svg": avatar_frame,
})
