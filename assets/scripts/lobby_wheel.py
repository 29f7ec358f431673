"""The lucky wheel: the wheel that turns, its pointer, its stand, and the top bar's wheel button.

The game turns the wheel and writes the eight prizes on it, label k at 45 k degrees clockwise from the
top, about 120 units from the centre. Each sector is centred on its label's direction and shows its
prize: coins that grow with the amount, an empty place for none, a heap for the jackpot. The pointer
stands 272 units above the wheel's centre.
"""

import math

import asset_script
import _lobby as lb
import _style as st

# Sector k, clockwise from the top: the prize written on it and the sector's colour.
SECTORS = [(5000, "#ffbf1f"), (0, "#6b7aa8"), (500, "#e8453c"), (3000, "#8a4fe0"),
           (1000, "#2f86e8"), (2000, "#2fb061"), (100, "#ff7a2d"), (250, "#1fb3b0")]
LABEL_RADIUS = (100, 140)   # where the game's labels sit: kept clear
RIM = 236
COINS = {1: [(0, 0)], 2: [(-13, 0), (13, 0)], 3: [(-13, 8), (13, 8), (0, -14)],
         4: [(-13, 10), (13, 10), (-13, -14), (13, -14)],
         5: [(-25, 10), (0, 10), (25, 10), (-13, -13), (13, -13)],
         6: [(-25, 14), (0, 14), (25, 14), (-13, -9), (13, -9), (0, -32)]}


def polar(cx, cy, r, degrees):
    a = math.radians(degrees - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def sector_path(cx, cy, r0, r1, a0, a1):
    p = [polar(cx, cy, r1, a0), polar(cx, cy, r1, a1), polar(cx, cy, r0, a1), polar(cx, cy, r0, a0)]
    return (f"M{p[0][0]:.2f} {p[0][1]:.2f} A{r1} {r1} 0 0 1 {p[1][0]:.2f} {p[1][1]:.2f} "
            f"L{p[2][0]:.2f} {p[2][1]:.2f} A{r0} {r0} 0 0 0 {p[3][0]:.2f} {p[3][1]:.2f} Z")


def wheel():
    size = 520
    c = size / 2
    d = lb.Drawing(size, size)
    d.add(f'<circle cx="{c + 4}" cy="{c + 8}" r="{c - 4}" fill="#000000" opacity="0.35" filter="{d.blur(6)}"/>')
    rim = d.linear(["#fff3a8", "#f7c531", "#c98a12"], 0, 0, 1, 1)
    d.add(f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{rim}" stroke="{lb.INK}" stroke-width="5"/>')
    for k, (prize, colour) in enumerate(SECTORS):
        a = 45 * k
        face = d.radial([st.shade(colour, 1.35), (colour, 0.55), st.shade(colour, 0.75)], 0.5, 0.5, 0.5)
        d.add(f'<path d="{sector_path(c, c, 0, RIM, a - 22.5, a + 22.5)}" fill="{colour}" stroke="{lb.INK}" '
              f'stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="{sector_path(c, c, LABEL_RADIUS[0] - 8, RIM - 6, a - 19, a + 19)}" fill="{face}" '
              f'opacity="0.6"/>')
        prize_mark(d, c, c, a, prize)
    # Glare from the top left over the whole face.
    glare = d.radial(["rgba(255,255,255,0.35)", ("rgba(255,255,255,0)", 1)], 0.3, 0.25, 0.6)
    d.add(f'<circle cx="{c}" cy="{c}" r="{RIM}" fill="{glare}"/>'
          f'<circle cx="{c}" cy="{c}" r="{RIM}" fill="none" stroke="{lb.INK}" stroke-width="5"/>')
    for i in range(16):  # bulbs on the rim, between and at the middle of the sectors
        x, y = polar(c, c, (RIM + c - 6) / 2, 22.5 * i + 11.25)
        lit = "#fffbe0" if i % 2 else "#ffe27a"
        d.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="6.5" fill="{lit}" stroke="{lb.INK}" stroke-width="2"/>')
    hub = d.radial(["#fff6b0", ("#ffd23a", 0.5), "#d08a10"], 0.35, 0.3, 0.8)
    d.add(f'<circle cx="{c}" cy="{c}" r="60" fill="#000000" opacity="0.3" filter="{d.blur(4)}"/>'
          f'<circle cx="{c}" cy="{c}" r="54" fill="{hub}" stroke="{lb.INK}" stroke-width="5"/>'
          f'<circle cx="{c}" cy="{c}" r="40" fill="none" stroke="#c98a12" stroke-width="3"/>'
          f'<path d="{lb.star_path(c, c + 2, 30, 13)}" fill="#fff3a8" stroke="#c98a12" stroke-width="3" '
          f'stroke-linejoin="round"/>'
          f'<ellipse cx="{c - 18}" cy="{c - 26}" rx="16" ry="8" fill="#ffffff" opacity="0.7" '
          f'transform="rotate(-30 {c - 18} {c - 26})"/>')
    return d.svg()


def prize_mark(d, cx, cy, angle, prize):
    """Coins between the label and the rim: one to six for the amount, a heap for the jackpot."""
    r = 190
    x, y = polar(cx, cy, r, angle)
    d.add(f'<g transform="rotate({angle} {x:.2f} {y:.2f})">')
    if prize == 0:  # nothing: an empty place where a coin would be
        d.add(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="19" fill="#000000" opacity="0.25" stroke="#ffffff" '
              f'stroke-width="3.5" stroke-dasharray="6 5"/>')
    elif prize == 5000:
        for dx, n in ((-22, 3), (0, 5), (22, 3)):
            lb.coin_stack(d, x + dx, y + 22, 12, n)
        lb.coin(d, x, y - 18, 15, tilt=0.2)
        lb.sparkle(d, x - 28, y - 22, 7)
        lb.sparkle(d, x + 28, y - 12, 6)
    else:  # one to six coins, face on; up in this frame is outwards
        for dx, dy in COINS[{100: 1, 250: 2, 500: 3, 1000: 4, 2000: 5, 3000: 6}[prize]]:
            lb.coin(d, x + dx, y + dy, 12)
    d.add("</g>")


def pointer():
    """Points down at the sector under it: a red drop with a gold rim and a pin."""
    w, h = 64, 84
    d = lb.Drawing(w, h)
    path = (f"M{w / 2} {h - 3} C{w / 2 - 8} {h - 20} 4 40 4 28 A28 28 0 0 1 {w - 4} 28 "
            f"C{w - 4} 40 {w / 2 + 8} {h - 20} {w / 2} {h - 3} Z")
    fill = d.radial(["#ff8a7a", ("#e8262f", 0.55), "#a3101f"], 0.35, 0.3, 0.8)
    d.add(f'<g filter="{d.shadow(2, 3, 0.4)}"><path d="{path}" fill="#f7c531" stroke="{lb.INK}" stroke-width="4" '
          f'stroke-linejoin="round"/></g><path d="{path}" fill="{fill}" transform="translate({w / 2} 30) scale(0.78) '
          f'translate({-w / 2} -30)"/>'
          f'<circle cx="{w / 2}" cy="28" r="9" fill="#fff3a8" stroke="{lb.INK}" stroke-width="3"/>'
          f'<ellipse cx="22" cy="18" rx="7" ry="4" fill="#ffffff" opacity="0.7" transform="rotate(-30 22 18)"/>')
    return d.svg()


def stand():
    """Behind the wheel: a backing ring (centred 38 above the stand's middle) on two legs and a base."""
    w, h = 600, 640
    d = lb.Drawing(w, h)
    cx, cy = w / 2, h / 2 - 38
    wood = d.linear(["#6c4fd8", "#4a2fa8", "#2e1c72"])
    d.add(f'<g stroke="{lb.INK}" stroke-width="5" stroke-linejoin="round" filter="{d.shadow(5, 6, 0.45)}">'
          f'<path d="M{cx - 70} {cy + 150} L{cx - 170} {h - 40} L{cx - 110} {h - 40} L{cx - 20} {cy + 160} Z" '
          f'fill="{wood}"/><path d="M{cx + 70} {cy + 150} L{cx + 170} {h - 40} L{cx + 110} {h - 40} '
          f'L{cx + 20} {cy + 160} Z" fill="{wood}"/>'
          f'<rect x="{cx - 210}" y="{h - 50}" width="420" height="40" rx="18" fill="#f7c531"/>'
          f'<circle cx="{cx}" cy="{cy}" r="{w / 2 - 22}" fill="{wood}"/></g>'
          f'<circle cx="{cx}" cy="{cy}" r="{w / 2 - 36}" fill="none" stroke="#f7c531" stroke-width="6"/>'
          f'<path d="M{cx - 200} {h - 42} L{cx + 200} {h - 42}" stroke="#ffffff" stroke-opacity="0.6" '
          f'stroke-width="4" stroke-linecap="round"/>')
    for i in range(24):
        x, y = polar(cx, cy, w / 2 - 29, 15 * i)
        d.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{"#fffbe0" if i % 2 else "#ffe27a"}" '
              f'stroke="{lb.INK}" stroke-width="2"/>')
    return d.svg()


def wheel_button():
    """The top bar's way to the wheel: a small wheel with its pointer."""
    s = 100
    d = lb.Drawing(s, s)
    c, r = s / 2, 38
    d.add(f'<circle cx="{c + 2}" cy="{c + 5}" r="{r + 6}" fill="#000000" opacity="0.35" filter="{d.blur(3)}"/>'
          f'<circle cx="{c}" cy="{c + 2}" r="{r + 6}" fill="#f7c531" stroke="{lb.INK}" stroke-width="3.5"/>')
    for k, (_, colour) in enumerate(SECTORS):
        d.add(f'<path d="{sector_path(c, c + 2, 0, r, 45 * k - 22.5, 45 * k + 22.5)}" fill="{colour}" '
              f'stroke="{lb.INK}" stroke-width="2"/>')
    glare = d.radial(["rgba(255,255,255,0.45)", ("rgba(255,255,255,0)", 1)], 0.3, 0.25, 0.6)
    d.add(f'<circle cx="{c}" cy="{c + 2}" r="{r}" fill="{glare}"/>'
          f'<circle cx="{c}" cy="{c + 2}" r="11" fill="#ffd23a" stroke="{lb.INK}" stroke-width="3"/>'
          f'<path d="M{c} 22 L{c - 10} 6 L{c + 10} 6 Z" fill="#e8262f" stroke="{lb.INK}" stroke-width="3" '
          f'stroke-linejoin="round"/>')
    return d.svg()


if __name__ == "__main__":
    asset_script.main({
        "files/spin_mainP.png.svg": wheel,
        "files/spinstand.png.svg": stand,
        "sheets/ImgData-1/spin_mark.png.svg": pointer,
        "sheets/ImgData-1/spinBtn.png.svg": wheel_button,
    })
