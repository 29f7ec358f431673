"""The friends waiting room (the player's own slot, the free slots of the others, the name plates and
the versus badge), the marker of a player who left, and the match's home button.

Avatars are laid over the slot frames by the game: the frames keep a dark disc where the avatar goes,
so a square avatar picture does not show a bare corner.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
RING_GOLD = ("#fff09a", "#f2b01e", "#b9760c")
RING_BLUE = ("#bfe3ff", "#4f8fe0", "#2a4f9e")


def ring(d, c, outer, inner, metal):
    light, mid, dark = metal
    face = d.gradient(light, dark, 1, 1)
    d.add(f'<g filter="{d.shadow(4, 4, 0.4)}"><circle cx="{c}" cy="{c}" r="{outer}" fill="{face}" '
          f'stroke="{S.INK}" stroke-width="4"/></g>'
          f'<circle cx="{c}" cy="{c}" r="{(outer + inner) / 2}" fill="none" stroke="{mid}" '
          f'stroke-width="{(outer - inner) * 0.35}" opacity="0.8"/>'
          f'<circle cx="{c}" cy="{c}" r="{inner}" fill="{d.gradient("#0e1430", "#28336a")}" stroke="{S.INK}" '
          f'stroke-width="3.5"/>'
          f'<path d="M{c - outer * 0.62} {c - outer * 0.62} A{outer * 0.88} {outer * 0.88} 0 0 1 '
          f'{c + outer * 0.2} {c - outer * 0.86}" fill="none" stroke="#ffffff" stroke-width="4" '
          f'stroke-linecap="round" opacity="0.7"/>')


def own_frame():
    d = O.Drawing(212, 212)
    ring(d, 106, 102, 88, RING_GOLD)
    for i in range(8):  # studs around the rim, like a medal
        d.add(f'<circle cx="106" cy="10" r="3.2" fill="#fff6c2" transform="rotate({i * 45 + 22.5} 106 106)"/>')
    return d.svg()


def slot_frame():
    """The frame of another player's slot; the game shows the slot's picture 117 wide inside it."""
    d = O.Drawing(152, 152)
    ring(d, 76, 73, 61, RING_BLUE)
    return d.svg()


def person_path(cx, cy, s):
    """A head and shoulders, `s` across."""
    h = s / 2
    return (f"M{cx - h} {cy + h * 0.95} C{cx - h} {cy + h * 0.2} {cx - h * 0.55} {cy + h * 0.05} {cx} {cy + h * 0.05} "
            f"C{cx + h * 0.55} {cy + h * 0.05} {cx + h} {cy + h * 0.2} {cx + h} {cy + h * 0.95} Z "
            f"M{cx} {cy - h * 0.95} a{h * 0.42} {h * 0.42} 0 1 0 0.01 0 Z")


def free_slot():
    """A seat still free, 117 wide like the avatars that take its place: a dashed ring, a pale figure
    and a green plus."""
    d = O.Drawing(117, 117)
    d.add(f'<circle cx="58.5" cy="58.5" r="56" fill="{d.gradient("#1d2756", "#121938")}"/>'
          f'<circle cx="58.5" cy="58.5" r="49" fill="none" stroke="#7f93d8" stroke-width="4" '
          f'stroke-dasharray="10 7" stroke-linecap="round" opacity="0.8"/>'
          f'<path d="{person_path(55, 57, 58)}" fill="#7f93d8" opacity="0.55"/>')
    O.round_button(d, 83, 81, 15, S.MODE_COLOURS["friends"], lip=3)
    d.add(f'<path d="M83 73 V89 M75 81 H91" stroke="{S.INK}" stroke-width="8" stroke-linecap="round"/>'
          f'<path d="M83 73 V89 M75 81 H91" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>')
    return d.svg()


def plate(width, height, colour):
    d = O.Drawing(width, height)
    O.panel(d, 3, 2, width - 6, height - 4, colour, radius=(height - 4) * 0.42, lip=6)
    return d.svg()


def versus():
    """A burst for the game's VS caption."""
    d = O.Drawing(100, 100)
    d.add(f'<path d="{O.star_path(50, 50, 48, 0.74, 14, -90)}" fill="{d.gradient("#ffd35a", "#f26d5b")}" '
          f'stroke="{S.INK}" stroke-width="3.5" stroke-linejoin="round" filter="{d.shadow(3, 3)}"/>'
          f'<circle cx="50" cy="50" r="30" fill="{d.gradient("#f26d5b", "#b8283a")}" stroke="{S.INK}" '
          f'stroke-width="3"/><ellipse cx="43" cy="36" rx="14" ry="7" fill="#ffffff" opacity="0.35"/>')
    return d.svg()


def player_left():
    """Laid over the seat base of a player who left: a dimmed disc with an open door and a leaving arrow."""
    d = O.Drawing(200, 200)
    d.add('<circle cx="100" cy="100" r="92" fill="#0b1030" opacity="0.72" stroke="#ffffff" stroke-opacity="0.25" '
          'stroke-width="4"/>')
    door = "M58 52 H112 V150 H58 Z"
    d.add(f'<g stroke="{S.INK}" stroke-width="5" stroke-linejoin="round">'
          f'<path d="{door}" fill="#3a467e"/><path d="M58 52 L96 64 V160 L58 150 Z" fill="#c9d3ef"/>'
          f'<circle cx="88" cy="110" r="4" fill="{S.INK}" stroke="none"/></g>')
    O.arrow(d, "M112 100 H150", "#f26d5b", width=14, head=(150, 100, 0))
    return d.svg()


def home_button(colour, glyph_fill):
    d = O.Drawing(84, 84)
    O.round_button(d, 42, 40, 36, colour, lip=5)
    O.glyph(d, "M42 19 L64 39 H58 V61 H47 V49 H37 V61 H26 V39 H20 Z", fill=glyph_fill, width=3.5, dy=2)
    return d.svg()


asset_script.main({
    f"{SHEET}/inviteBigUserBg.png.svg": own_frame,
    f"{SHEET}/invite_userBg.png.svg": slot_frame,
    f"{SHEET}/invite_user.png.svg": free_slot,
    f"{SHEET}/inviteBig.png.svg": lambda: plate(300, 54, S.MODE_COLOURS["profile"]),
    f"{SHEET}/invite.png.svg": lambda: plate(150, 42, "#3b4a9a"),
    f"{SHEET}/vs.png.svg": versus,
    f"{SHEET}/gameLeave.png.svg": player_left,
    f"{SHEET}/btn_home.png.svg": lambda: home_button(S.MODE_COLOURS["local"], "#ffffff"),
    f"{SHEET}/disable_home_btn.png.svg": lambda: home_button("#8a90a6", "#d5d8e2"),
})
