"""The player's strip at the top of the lobbies and the profile's parts: the bar itself, the avatar
ring, level plates, coin plates and coins, the experience bars and their fills, the statistics tiles
and the avatar highlight.

Fills that the game stretches (nine-slice) keep their rounded ends inside the insets the game uses:
10 for the top bar's fill, 20 for the profile's.
"""

import asset_script
import _lobby as lb
import _style as st

GOLD_RIM = "#f7c531"
VIOLET = st.MODE_COLOURS["profile"]


def top_panel():
    """768 x 124 across the top of the screen, its centre 45 below the top edge (so 17 units stand
    above the screen); the game lays avatar, flag, name, bar and coins on it."""
    w, h = 768, 124
    d = lb.Drawing(w, h)
    body = d.linear(["#3a4fa8", "#24337a", "#1a2560"])
    d.add(f'<g filter="{d.shadow(4, 4, 0.45)}">'
          f'<path d="M0 -10 L{w} -10 L{w} {h - 36} Q{w} {h - 8} {w - 28} {h - 8} L28 {h - 8} Q0 {h - 8} 0 {h - 36} Z" '
          f'fill="{st.shade(GOLD_RIM, 0.7)}" stroke="{lb.INK}" stroke-width="3"/>'
          f'<path d="M0 -10 L{w} -10 L{w} {h - 42} Q{w} {h - 15} {w - 28} {h - 15} L28 {h - 15} Q0 {h - 15} '
          f'0 {h - 42} Z" fill="{body}" stroke="{lb.INK}" stroke-width="3"/></g>'
          f'<path d="M24 {h - 18.5} L{w - 24} {h - 18.5}" stroke="{GOLD_RIM}" stroke-width="3" opacity="0.9"/>'
          f'<rect x="0" y="17" width="{w}" height="20" fill="#ffffff" opacity="0.07"/>')
    lb.field(d, 186, 40, 262, 44, tint="#141a45", radius=14)        # the name
    lb.field(d, 104, 44, 70, 50, tint="#141a45", radius=10)         # the flag
    for x in (96, 178, 462, 520):
        d.add(f'<circle cx="{x}" cy="{h - 34}" r="3.5" fill="{GOLD_RIM}" stroke="{lb.INK}" stroke-width="1.5"/>')
    return d.svg()


def coin_plate(w, h):
    """A dark plate with a gold rim for a coin count; the coin icon overlaps its left end."""
    d = lb.Drawing(w, h)
    d.add(lb.rounded(2, 2, w - 4, h - 4, (h - 4) / 2, fill=st.shade(GOLD_RIM, 0.8), stroke=lb.INK, stroke_width=3))
    lb.field(d, 6, 5, w - 12, h - 10, tint="#141a45", radius=(h - 10) / 2)
    return d.svg()


def small_coin():
    d = lb.Drawing(40, 40)
    lb.coin(d, 19, 19, 16)
    return d.svg()


def stacked_coin():
    """A little pile of coins for the match's entry box and prizes."""
    d = lb.Drawing(44, 40)
    lb.coin_stack(d, 18, 31, 13, 3)
    lb.coin(d, 30, 17, 12, tilt=0.35)
    return d.svg()


def ribbon(w, h, colour):
    """A level ribbon with notched ends."""
    d = lb.Drawing(w, h)
    n = h * 0.35
    pts = f"2,3 {w - 2},3 {w - 2 - n},{h / 2} {w - 2},{h - 3} 2,{h - 3} {2 + n},{h / 2}"
    fill = d.linear([st.shade(colour, 1.3), colour, st.shade(colour, 0.75)])
    d.add(f'<polygon points="{pts}" fill="{fill}" stroke="{lb.INK}" stroke-width="2.5" stroke-linejoin="round"/>'
          f'<path d="M{3 + n} 6.5 L{w - 3 - n} 6.5" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2" '
          f'stroke-linecap="round"/>'
          f'<polygon points="{pts}" fill="none" stroke="{GOLD_RIM}" stroke-width="1.2" '
          f'transform="translate({w * 0.04:.1f} {h * 0.1:.1f}) scale(0.92 0.8)"/>')
    return d.svg()


def level_badge():
    """The profile's level plate: a gold-rimmed hexagonal plate."""
    w, h = 92, 42
    d = lb.Drawing(w, h)
    pts = f"14,3 {w - 14},3 {w - 3},{h / 2} {w - 14},{h - 3} 14,{h - 3} 3,{h / 2}"
    inner = f"17,8 {w - 17},8 {w - 9},{h / 2} {w - 17},{h - 8} 17,{h - 8} 9,{h / 2}"
    d.add(f'<polygon points="{pts}" fill="{GOLD_RIM}" stroke="{lb.INK}" stroke-width="3" stroke-linejoin="round"/>'
          f'<polygon points="{inner}" fill="{d.linear([st.shade(VIOLET, 1.2), st.shade(VIOLET, 0.7)])}" '
          f'stroke="{st.shade(GOLD_RIM, 0.7)}" stroke-width="1.5" stroke-linejoin="round"/>')
    return d.svg()


def avatar_ring():
    """The top bar's avatar frame (shown at 1.4 times): a gold ring around the round avatar."""
    d = lb.Drawing(64, 64)
    ring = d.linear(["#fff3a8", GOLD_RIM, "#c98a12"], 0, 0, 1, 1)
    d.add(f'<circle cx="32" cy="32" r="30" fill="{ring}" stroke="{lb.INK}" stroke-width="2.5"/>'
          f'<circle cx="32" cy="32" r="26" fill="#1a2560" stroke="{lb.INK}" stroke-width="2"/>'
          f'<path d="M10 22 A24 24 0 0 1 30 5" fill="none" stroke="#ffffff" stroke-width="2.5" '
          f'stroke-linecap="round" opacity="0.8"/>')
    return d.svg()


def groove(w, h):
    d = lb.Drawing(w, h)
    lb.field(d, 1, 1, w - 2, h - 2, tint="#141a45", radius=(h - 2) / 2)
    return d.svg()


def fill_bar(w, h, colour):
    d = lb.Drawing(w, h)
    body = d.linear([st.shade(colour, 1.35), colour, st.shade(colour, 0.75)])
    d.add(lb.rounded(0.5, 0.5, w - 1, h - 1, (h - 1) / 2, fill=body, stroke=st.shade(colour, 0.5), stroke_width=1),
          lb.rounded(h * 0.35, h * 0.16, w - h * 0.7, h * 0.26, h * 0.13, fill="#ffffff", opacity=0.6))
    return d.svg()


def stat_tile(w, h):
    """A profile tile: the avatar's frame (a 105 mask at 8, 8) and the statistics boxes."""
    d = lb.Drawing(w, h)
    d.panel(1, 1, w - 2, h - 2, VIOLET, radius=20, lip=0, outline_width=3)
    lb.field(d, 8, 8, w - 16, h - 16, tint="#221650", radius=14)
    return d.svg()


def mode_table():
    """The profile's three rows: a way of playing on the left, wins/played in a socket on the right."""
    w, h = 470, 170
    d = lb.Drawing(w, h)
    d.panel(1, 1, w - 2, h - 2, VIOLET, radius=24, lip=0, outline_width=3)
    lb.field(d, 8, 8, w - 16, h - 16, tint="#221650", radius=18)
    # The game's rows, top to bottom: the row's middle, and the middle of its value.
    for i, (row, value) in enumerate(((40, 36), (89, 86), (137, 136))):
        if i % 2 == 0:
            d.add(lb.rounded(14, row - 22, w - 28, 44, 14, fill="#ffffff", opacity=0.07))
        d.add(lb.rounded(w - 136, value - 17, 112, 34, 17, fill="#000000", opacity=0.3, stroke="#0d1236",
                         stroke_width=2))
    return d.svg()


def avatar_highlight():
    """The chosen avatar's glow: a gold rounded square around the 86-unit picture."""
    d = lb.Drawing(100, 100)
    glow = d.blur(3)
    d.add(lb.rounded(4, 4, 92, 92, 20, fill="none", stroke="#fff06a", stroke_width=8, filter=glow, opacity=0.9),
          lb.rounded(5, 5, 90, 90, 19, fill="none", stroke=lb.INK, stroke_width=6),
          lb.rounded(5, 5, 90, 90, 19, fill="none", stroke=GOLD_RIM, stroke_width=3.5))
    for x, y in ((5, 5), (95, 5), (5, 95), (95, 95)):
        lb.sparkle(d, x, y, 6, "#fff6c2")
    return d.svg()


S = "sheets/ImgData-1/"
OUTPUTS = {
    S + "topPannel.png.svg": top_panel,
    S + "coin_bg.png.svg": lambda: coin_plate(172, 42),
    S + "Coin_patti.png.svg": lambda: coin_plate(190, 44),
    S + "coinsmall.png.svg": small_coin,
    S + "ui_coin.png.svg": stacked_coin,
    S + "p_lvl_bg.png.svg": lambda: ribbon(72, 28, VIOLET),
    S + "levelNoBg.png.svg": level_badge,
    S + "S1_avatar_bg.png.svg": avatar_ring,
    S + "Pempty.png.svg": lambda: groove(172, 20),
    S + "progressBack.png.svg": lambda: groove(345, 30),
    S + "S1_progressbar_fill_copy.png.svg": lambda: fill_bar(40, 16, "#ffb324"),
    S + "progressfull.png.svg": lambda: fill_bar(60, 24, "#ffb324"),
    S + "win_bg.png.svg": lambda: stat_tile(121, 121),
    S + "winrate_bg.png.svg": lambda: stat_tile(160, 121),
    S + "wint_bg.png.svg": mode_table,
    S + "p_avatar_sel_bg.png.svg": avatar_highlight,
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
