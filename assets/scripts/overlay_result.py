"""The result overlay: the banner, the podium of three blocks with their place medals, the plates of
places 4 to 6, the pieces that stand for an undecided place, the winner's crown and the three buttons.

Places are drawn from one block drawing and a table. The game lays the names (dark red on the blocks'
cream plates, white on the lower plates) and the button captions over these pictures.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"

# Block faces: gold, silver, bronze.
METALS = {1: ("#ffe27a", "#f2b01e", "#b9760c"), 2: ("#f2f5fb", "#b9c3d6", "#7d879c"),
          3: ("#ffc79a", "#d9823f", "#94501f")}

# place: picture size, top-face centre y, top-face half width, medal centre, name plate (centre, width).
# The token of the place stands on the top face; the medal and the name sit where the game puts them.
BLOCKS = {1: ((240, 250), 32, 104, (120, 120), ((118, 196), 182)),
          2: ((210, 200), 32, 92, (95, 95), ((95, 144), 140)),
          3: ((200, 190), 38, 88, (108, 90), ((110, 132), 120))}


def block(place):
    (w, h), top, half, _, ((px, py), pw) = BLOCKS[place]
    light, mid, dark = METALS[place]
    d = O.Drawing(w, h)
    cx, ry = w / 2, 16
    front = d.gradient(mid, dark)
    side = d.gradient(O.mul(dark, 0.9), O.mul(dark, 0.7))
    top_fill = d.gradient(light, mid)
    bottom = h - 8
    # Front and a narrow right side in shade: light from the top left.
    d.add(f'<g filter="{d.shadow(4, 5, 0.4)}" stroke="{S.INK}" stroke-width="4" stroke-linejoin="round">'
          f'<path d="M{cx - half} {top} V{bottom - 12} Q{cx - half} {bottom} {cx - half + 12} {bottom} '
          f'H{cx + half - 12} Q{cx + half} {bottom} {cx + half} {bottom - 12} V{top} Z" fill="{front}"/>'
          f'<path d="M{cx + half - 18} {top + 6} V{bottom - 4}" stroke="{O.mul(dark, 0.8)}" stroke-width="0"/>'
          f'<ellipse cx="{cx}" cy="{top}" rx="{half}" ry="{ry}" fill="{top_fill}"/></g>'
          f'<path d="M{cx + half - 14} {top + 12} V{bottom - 14}" stroke="{side}" stroke-width="16" opacity="0.6" '
          f'stroke-linecap="round"/>'
          f'<path d="M{cx - half + 12} {top + 14} V{bottom - 20}" stroke="#ffffff" stroke-width="6" opacity="0.35" '
          f'stroke-linecap="round"/>'
          f'<ellipse cx="{cx - half * 0.2}" cy="{top - ry * 0.25}" rx="{half * 0.6}" ry="{ry * 0.4}" fill="#ffffff" '
          f'opacity="0.4"/>')
    # A laurel groove across the front, and the cream plate for the name.
    d.add(f'<path d="M{cx - half + 8} {top + ry + 10} Q{cx} {top + ry + 22} {cx + half - 8} {top + ry + 10}" '
          f'fill="none" stroke="{O.mul(dark, 0.85)}" stroke-width="3" opacity="0.7"/>')
    ph = 22 + 14 * (place == 1) + 8 * (place == 2)
    d.add(f'<rect x="{px - pw / 2}" y="{py - ph / 2}" width="{pw}" height="{ph}" rx="{ph / 2}" '
          f'fill="{d.gradient("#fff8e6", "#f1ddb4")}" stroke="{S.INK}" stroke-width="3"/>'
          f'<rect x="{px - pw / 2 + 6}" y="{py - ph / 2 + 3}" width="{pw - 12}" height="{ph * 0.3}" '
          f'rx="{ph * 0.15}" fill="#ffffff" opacity="0.6"/>')
    return d.svg()


def medal(place):
    """The place number on a rosette: two short ribbon tails, a metal disc, the digit."""
    light, mid, dark = METALS[place]
    d = O.Drawing(66, 68)
    d.add(f'<g stroke="{S.INK}" stroke-width="3" stroke-linejoin="round">'
          f'<path d="M19 40 L12 64 L22 59 L27 66 L33 44 Z" fill="#e84a5f"/>'
          f'<path d="M47 40 L54 64 L44 59 L39 66 L33 44 Z" fill="#3f7fe0"/></g>')
    d.add(f'<path d="{O.star_path(33, 31, 29, 0.85, 12)}" fill="{mid}" stroke="{S.INK}" stroke-width="3" '
          f'stroke-linejoin="round" filter="{d.shadow(2, 2)}"/>'
          f'<circle cx="33" cy="31" r="20" fill="{d.gradient(light, mid)}" stroke="{O.mul(dark, 0.8)}" '
          f'stroke-width="3"/><ellipse cx="28" cy="21" rx="9" ry="5" fill="#ffffff" opacity="0.55"/>'
          f'<text x="33" y="42" text-anchor="middle" font-family="Cherry Bomb" font-size="30" fill="#ffffff" '
          f'stroke="{S.INK}" stroke-width="6" paint-order="stroke" stroke-linejoin="round">{place}</text>')
    return d.svg()


def lower_plate():
    """Places 4 to 6: a dark plate for a white name, with a small stand on top for the token."""
    d = O.Drawing(176, 56)
    O.panel(d, 4, 4, 168, 48, "#3b4a9a", radius=22, lip=7)
    return d.svg()


def unknown(size):
    """An undecided place: the shape of the match's token, pale, with a question mark on it."""
    d = O.Drawing(size, size)
    O.sprite(d, "c_black.png", size / 2, size / 2, scale=size / 70, look=d.flat("#c9d3ef", 0.4))
    d.add(f'<text x="{size / 2}" y="{size * 0.64:.1f}" text-anchor="middle" font-family="Cherry Bomb" '
          f'font-size="{size * 0.4:.1f}" fill="#ffffff" stroke="{S.INK}" stroke-width="{size * 0.06:.1f}" '
          f'paint-order="stroke" stroke-linejoin="round">?</text>')
    return d.svg()


def crown():
    """The winner's crown, tipped to the right as it sits on the top of the first token."""
    d = O.Drawing(110, 92)
    gold = d.gradient("#fff09a", S.GOLD_DEEP)
    d.add(f'<g transform="rotate(16 55 50)" stroke="{S.INK}" stroke-width="4" stroke-linejoin="round">'
          f'<path d="M16 70 L10 26 L34 46 L55 14 L76 46 L100 26 L94 70 Z" fill="{gold}" '
          f'filter="{d.shadow(2, 3)}"/>'
          f'<rect x="14" y="66" width="82" height="16" rx="6" fill="{S.GOLD_DEEP}"/>'
          f'<circle cx="10" cy="24" r="6" fill="{S.GOLD}"/><circle cx="55" cy="12" r="7" fill="{S.GOLD}"/>'
          f'<circle cx="100" cy="24" r="6" fill="{S.GOLD}"/>'
          f'<circle cx="55" cy="56" r="7" fill="#e84a5f" stroke-width="3"/>'
          f'<circle cx="32" cy="60" r="5" fill="#3f9fe0" stroke-width="3"/>'
          f'<circle cx="78" cy="60" r="5" fill="#4cc26a" stroke-width="3"/>'
          f'<path d="M24 40 L30 64" stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/></g>')
    return d.svg()


def ribbon(face, fold, sparkles):
    """654 x 200: a banner ribbon with folded tails; the title lies on its band at (327, 102)."""
    d = O.Drawing(654, 200)
    top, bottom = 60, 144
    band = d.gradient(face[0], face[1])
    d.add(f'<g stroke="{S.INK}" stroke-width="4" stroke-linejoin="round" filter="{d.shadow(4, 5, 0.4)}">'
          f'<path d="M70 {top + 26} H4 L30 {(top + bottom) / 2 + 26} L4 {bottom + 26} H70 Z" fill="{fold[0]}"/>'
          f'<path d="M584 {top + 26} H650 L624 {(top + bottom) / 2 + 26} L650 {bottom + 26} H584 Z" fill="{fold[0]}"/>'
          f'<path d="M40 {bottom} L70 {bottom + 26} V{bottom} Z" fill="{fold[1]}"/>'
          f'<path d="M614 {bottom} L584 {bottom + 26} V{bottom} Z" fill="{fold[1]}"/>'
          f'<path d="M40 {top} Q327 {top - 16} 614 {top} V{bottom} Q327 {bottom - 16} 40 {bottom} Z" fill="{band}"/>'
          f'</g><path d="M58 {top + 12} Q327 {top - 2} 596 {top + 12}" fill="none" stroke="#ffffff" '
          f'stroke-width="7" stroke-linecap="round" opacity="0.45"/>'
          f'<path d="M52 {bottom - 10} Q327 {bottom - 26} 602 {bottom - 10}" fill="none" stroke="{fold[1]}" '
          f'stroke-width="4" opacity="0.6"/>')
    for x, y, r in sparkles:
        if r > 14:
            O.gold_star(d, x, y, r)
        else:
            d.add(f'<path d="{O.sparkle_path(x, y, r)}" fill="#fff6c2"/>')
    return d.svg()


def result_button(colour):
    return S.button(220, 92, colour)


OUTPUTS = {
    f"{SHEET}/congratulation_bg.png.svg": lambda: ribbon(
        ("#ffe377", "#eea51a"), ("#c98314", "#8a560c"),
        [(327, 26, 22), (282, 34, 15), (372, 34, 15), (150, 30, 10), (500, 28, 12), (90, 176, 8), (560, 180, 9)]),
    f"{SHEET}/betterLuckNext.png.svg": lambda: ribbon(
        ("#9fb0e6", "#5a6cb8"), ("#45539a", "#2c366c"), []),
    f"{SHEET}/RematchBtn.png.svg": lambda: result_button(S.MODE_COLOURS["friends"]),
    f"{SHEET}/ExitBtn.png.svg": lambda: result_button(S.MODE_COLOURS["online"]),
    f"{SHEET}/WatchBtn.png.svg": lambda: result_button(S.MODE_COLOURS["local"]),
    f"{SHEET}/winnerNameBg.png.svg": lower_plate,
    f"{SHEET}/win_unknown_11.png.svg": lambda: unknown(110),
    f"{SHEET}/win_unknown_22.png.svg": lambda: unknown(80),
    f"{SHEET}/taj.png.svg": crown,
}
for n in (1, 2, 3):
    OUTPUTS[f"{SHEET}/winner_{n}.png.svg"] = lambda n=n: block(n)
    OUTPUTS[f"{SHEET}/w{n}.png.svg"] = lambda n=n: medal(n)

asset_script.main(OUTPUTS, inputs=O.MATCH_INPUTS)
