"""The lobbies' round icon buttons: settings and its fan, languages, back, plus and minus, the
leaderboard and its close button, the computer toggle, edit and save.
"""

import asset_script
import _lobby as lb
import _style as st

FAN_BLUE = "#3b74e6"
OFF_GREY = "#8a93b0"


def icon(size, colour, name, scale=0.55, fill="#ffffff", extra=None):
    d = lb.Drawing(size, size)
    r = size / 2 - 3
    cy = lb.round_button(d, size / 2, size / 2, r, colour)
    if name:
        lb.glyph(d, name, size / 2, cy + 1, size * scale, fill=fill)
    if extra:
        extra(d, size / 2, cy, r)
    return d.svg()


def slash(d, cx, cy, r):
    """The 'off' stroke across a glyph."""
    a, b = (cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy + r * 0.55)
    line = f'M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f}'
    d.add(f'<path d="{line}" stroke="{lb.INK}" stroke-width="{r * 0.36:.1f}" stroke-linecap="round"/>'
          f'<path d="{line}" stroke="#ff5a4f" stroke-width="{r * 0.18:.1f}" stroke-linecap="round"/>')


def globe(d, cx, cy, r):
    """The language button's face: a globe with meridians."""
    g = r * 0.62
    d.add(f'<g fill="none" stroke="{lb.INK}" stroke-width="{g * 0.3:.1f}"><circle cx="{cx}" cy="{cy + 1}" '
          f'r="{g:.1f}"/></g><g fill="none" stroke="#ffffff" stroke-width="{g * 0.13:.1f}">'
          f'<circle cx="{cx}" cy="{cy + 1}" r="{g:.1f}" fill="#3fa4f0"/>'
          f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{g * 0.45:.1f}" ry="{g:.1f}"/>'
          f'<path d="M{cx - g:.1f} {cy + 1} L{cx + g:.1f} {cy + 1} M{cx} {cy + 1 - g:.1f} L{cx} {cy + 1 + g:.1f} '
          f'M{cx - g * 0.85:.1f} {cy + 1 - g * 0.5:.1f} L{cx + g * 0.85:.1f} {cy + 1 - g * 0.5:.1f} '
          f'M{cx - g * 0.85:.1f} {cy + 1 + g * 0.5:.1f} L{cx + g * 0.85:.1f} {cy + 1 + g * 0.5:.1f}"/></g>')


def privacy_button():
    """A wide fan button whose caption the game writes across a faint shield."""
    d = lb.Drawing(110, 84)
    x, y, w, h = lb.pill(d, 110, 84, FAN_BLUE, radius=30)
    d.add(f'<g opacity="0.28">')
    lb.glyph(d, "shield", x + w / 2, y + h / 2 + 2, h * 0.85, edge="#ffffff")
    d.add("</g>")
    return d.svg()


def bot_toggle(selected):
    """Whether a local seat is played by the computer: lit amber when chosen, a dim grey slot when not."""
    d = lb.Drawing(64, 64)
    if selected:
        cy = lb.round_button(d, 32, 32, 29, "#f5a524")
        lb.glyph(d, "robot", 32, cy + 1, 38)
        d.add(f'<circle cx="49" cy="15" r="9" fill="#43c05f" stroke="{lb.INK}" stroke-width="2.5"/>'
              f'<path d="M44.5 15 L48 18.5 L54 11.5" fill="none" stroke="#ffffff" stroke-width="3" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        cy = lb.round_button(d, 32, 32, 29, OFF_GREY)
        lb.glyph(d, "robot", 32, cy + 1, 38, fill="#c9cfdf")
    return d.svg()


S = "sheets/ImgData-1/"
OUTPUTS = {
    S + "btn_setting.png.svg": lambda: icon(84, "#f5a524", "gear", 0.6),
    S + "btn_music_1.png.svg": lambda: icon(84, FAN_BLUE, "note"),
    S + "btn_music_0.png.svg": lambda: icon(84, OFF_GREY, "note", extra=slash),
    S + "btn_sound_1.png.svg": lambda: icon(84, FAN_BLUE, "speaker"),
    S + "btn_sound_0.png.svg": lambda: icon(84, OFF_GREY, "mute", extra=slash),
    S + "btn_rate.png.svg": lambda: icon(84, "#ec4a6a", "star", fill=st.GOLD),
    S + "btn_share.png.svg": lambda: icon(84, "#3cc25a", "share"),
    S + "btn_PrivercyPolicy.png.svg": privacy_button,
    "files/btn_MultiLanguage.png.svg": lambda: icon(84, "#23b3a4", None, extra=globe),
    S + "btn_back.png.svg": lambda: icon(80, "#ff7a3d", "back", 0.5),
    S + "btn_max.png.svg": lambda: icon(62, "#43c05f", "plus", 0.5),
    S + "btn_minn.png.svg": lambda: icon(62, "#ec4a3f", "minus", 0.5),
    S + "leaderboard_btn.png.svg": lambda: icon(96, "#8a5ce8", "trophy", 0.55, fill=st.GOLD),
    S + "lb_close.png.svg": lambda: icon(64, "#e8453c", "cross", 0.45),
    S + "lmp_bot_sel.png.svg": lambda: bot_toggle(True),
    S + "lmp_bot_unsel.png.svg": lambda: bot_toggle(False),
    S + "Edit.png.svg": lambda: icon(50, "#f5a524", "pencil", 0.55),
    S + "p_btn_save_name.png.svg": lambda: icon(56, "#43c05f", "check", 0.55),
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
