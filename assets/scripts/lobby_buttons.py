"""The lobbies' captioned buttons, option pictures and fields: rule modes, computer levels, player
counts, START, the amount and code boxes, the sign-in buttons and the list rows. Captions are written
by the game; the pictures carry only marks that say what a choice is, kept clear of the caption.
"""

import math

import asset_script
import _lobby as lb
import _style as st

MODES = {0: ("#23b3a4", "pips"), 1: ("#ff7a3d", "bolts"), 2: ("#c94fd6", "arrows")}  # Classic, Quick, Arrow
LEVELS = {0: "#43c05f", 1: "#f5a524", 2: "#ec4a3f"}                                  # easy, medium, hard
COUNT_BLUE = "#3b74e6"


def mode_button(n):
    colour, marks = MODES[n]
    d = lb.Drawing(220, 85)
    x, y, w, h = lb.pill(d, 220, 85, colour)
    clip = d.clip(lb.rounded(x, y, w, h, h * 0.45))
    shapes = []
    for i in range(7):  # a faint band of the mode's mark along the pill
        cx, cy = x + 18 + i * 31, y + h / 2 + (7 if i % 2 else -7)
        if marks == "pips":
            shapes.append("".join(f'<circle cx="{cx + u}" cy="{cy + v}" r="3.2"/>'
                                  for u, v in ((-7, -7), (7, -7), (0, 0), (-7, 7), (7, 7))))
        elif marks == "bolts":
            shapes.append(f'<path d="M{cx + 3} {cy - 14} L{cx - 7} {cy + 2} L{cx} {cy + 2} L{cx - 4} {cy + 14} '
                          f'L{cx + 8} {cy - 3} L{cx + 1} {cy - 3} Z"/>')
        else:
            shapes.append(f'<path d="M{cx - 9} {cy - 10} L{cx + 3} {cy} L{cx - 9} {cy + 10} L{cx - 4} {cy + 10} '
                          f'L{cx + 8} {cy} L{cx - 4} {cy - 10} Z"/>')
    d.add(f'<g clip-path="{clip}" fill="#ffffff" opacity="0.2">{"".join(shapes)}</g>')
    return d.svg()


def level_button(n):
    """A computer level: one, two or three faint stars behind the caption say how strong it plays."""
    d = lb.Drawing(220, 70)
    x, y, w, h = lb.pill(d, 220, 70, LEVELS[n])
    stars = "".join(f'<path d="{lb.star_path(x + w / 2 + (i - n / 2) * 44, y + h / 2 + 2, 24, 10)}"/>'
                    for i in range(n + 1))
    d.add(f'<g fill="#ffffff" opacity="0.22">{stars}</g>')
    return d.svg()


def count_badge(n):
    """A player count: the number on a round badge ringed by that many token dots."""
    d = lb.Drawing(90, 90)
    face = lb.round_button(d, 45, 45, 40, COUNT_BLUE, lip=6)
    digit(d, 45, face + 15, 44, str(n))
    colours = ["red", "green", "yellow", "blue", "violet", "orange"]
    for i in range(n):
        a = math.radians(90 + (i - (n - 1) / 2) * 26)
        lb.disc_token(d, 45 + 30 * math.cos(a), face + 30 * math.sin(a) - 2, 6.5, colours[i])
    return d.svg()


def digit(d, cx, baseline, size, text):
    d.add(f'<text x="{cx}" y="{baseline}" text-anchor="middle" font-family="Cherry Bomb" font-size="{size}" '
          f'fill="#ffffff" stroke="{lb.INK}" stroke-width="{size * 0.16:.1f}" stroke-linejoin="round" '
          f'paint-order="stroke">{text}</text>')


def room_button(n):
    """An online room size: a tall tile with the number above a row of that many tokens."""
    d = lb.Drawing(125, 170)
    d.panel(5, 3, 115, 162, "#2f8fe8", radius=26, lip=9)
    d.add(lb.rounded(16, 92, 93, 52, 16, fill="#000000", opacity=0.22))
    digit(d, 62.5, 80, 64, str(n))
    colours = ["red", "green", "yellow", "blue"]
    step = 24 if n < 4 else 21
    for i in range(n):
        lb.pawn(d, 62.5 + (i - (n - 1) / 2) * step, 137, 38, colours[i])
    return d.svg()


def start_button():
    d = lb.Drawing(260, 90)
    x, y, w, h = lb.pill(d, 260, 90, "#3cc25a")
    for i, cx in enumerate((x + 26, x + w - 26)):
        sgn = -1 if i == 0 else 1
        d.add(f'<path d="M{cx - 7 * sgn} {y + h / 2 - 11} L{cx + 8 * sgn} {y + h / 2} L{cx - 7 * sgn} '
              f'{y + h / 2 + 11} Z" fill="#ffffff" opacity="0.55" stroke="#0b4a1c" stroke-width="2" '
              f'stroke-linejoin="round"/>')
    return d.svg()


def amount_box():
    d = lb.Drawing(253, 81)
    lb.field(d, 3, 3, 247, 73, radius=22)
    return d.svg()


def plain_button(w, h, colour, mark=None, mark_x=None):
    d = lb.Drawing(w, h)
    x, y, fw, fh = lb.pill(d, w, h, colour)
    if mark:
        lb.glyph(d, mark, x + (mark_x if mark_x is not None else fw - fh * 0.5), y + fh / 2 + 1, fh * 0.5)
    return d.svg()


def account_button():
    """Sign-in with an account: a blue button with a neutral person in a round badge on its left."""
    d = lb.Drawing(440, 96)
    x, y, w, h = lb.pill(d, 440, 96, "#3a6ee0")
    cx, cy = x + 46, y + h / 2 + 1
    d.add(f'<circle cx="{cx}" cy="{cy}" r="29" fill="#ffffff" stroke="{lb.INK}" stroke-width="3"/>')
    lb.glyph(d, "person", cx, cy + 2, 38, fill="#3a6ee0")
    d.add(f'<path d="M{x + 88} {y + 14} L{x + 88} {y + h - 12}" stroke="#ffffff" stroke-opacity="0.35" '
          f'stroke-width="3" stroke-linecap="round"/>')
    return d.svg()


def guest_button():
    d = lb.Drawing(440, 96)
    x, y, w, h = lb.pill(d, 440, 96, "#3cc25a")
    lb.glyph(d, "pawn", x + 40, y + h / 2 + 1, 46)
    lb.glyph(d, "pawn", x + w - 40, y + h / 2 + 1, 46)
    return d.svg()


def leaderboard_row():
    """A leaderboard line: rank socket, name, and the wins beside a small trophy."""
    d = lb.Drawing(484, 68)
    d.panel(3, 2, 478, 62, "#3b5bc4", radius=22, lip=6)
    lb.field(d, 14, 10, 70, 42, tint="#1a2560", radius=16)
    d.add(f'<path d="M103 14 L103 48" stroke="#ffffff" stroke-opacity="0.3" stroke-width="3" '
          f'stroke-linecap="round"/><path d="M375 14 L375 48" stroke="#ffffff" stroke-opacity="0.3" '
          f'stroke-width="3" stroke-linecap="round"/>')
    lb.glyph(d, "trophy", 458, 31, 28, fill=st.GOLD)
    return d.svg()


def country_row():
    """A country line: a socket for the flag on the left, the name beside it, a chevron at the end."""
    d = lb.Drawing(658, 56)
    d.panel(3, 2, 652, 52, "#3b5bc4", radius=20, lip=5)
    lb.field(d, 14, 6, 70, 40, tint="#1a2560", radius=8)
    d.add(f'<path d="M628 16 L640 27 L628 38" fill="none" stroke="{lb.INK}" stroke-width="8" '
          f'stroke-linecap="round" stroke-linejoin="round"/><path d="M628 16 L640 27 L628 38" fill="none" '
          f'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    return d.svg()


def name_field(w, h, tint):
    d = lb.Drawing(w, h)
    lb.field(d, 2, 2, w - 4, h - 4, tint=tint, radius=h * 0.3)
    return d.svg()


S = "sheets/ImgData-1/"
OUTPUTS = {
    **{f"{S}mode_{n}.png.svg": (lambda n=n: mode_button(n)) for n in MODES},
    **{f"{S}type{n}.png.svg": (lambda n=n: level_button(n)) for n in LEVELS},
    **{f"{S}vs{n}.png.svg": (lambda n=n: count_badge(n)) for n in range(2, 7)},
    **{f"{S}{n}p_btn.png.svg": (lambda n=n: room_button(n)) for n in range(2, 5)},
    S + "Start.png.svg": start_button,
    S + "textBg.png.svg": amount_box,
    S + "textBg2.png.svg": lambda: plain_button(253, 81, "#3a8ee8"),
    S + "btn_guest.png.svg": guest_button,
    S + "btn_fb.png.svg": account_button,
    S + "shopBtn.png.svg": lambda: plain_button(170, 70, "#3cc25a"),
    S + "rules_btn.png.svg": lambda: plain_button(200, 80, "#8a5ce8", "book", 30),
    S + "wheel_spin.png.svg": lambda: plain_button(280, 100, "#ffb324", "star", 32),
    S + "p_btn_save_pic.png.svg": lambda: plain_button(220, 90, "#9a6cf0"),
    S + "Change.png.svg": lambda: plain_button(180, 62, "#4f86f0", "camera"),
    S + "lb_nameBg.png.svg": leaderboard_row,
    S + "countryBg.png.svg": country_row,
    S + "player_name_bg.png.svg": lambda: name_field(318, 58, "#141a45"),
    S + "pnameEditBox.png.svg": lambda: name_field(270, 50, "#2a1850"),
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
