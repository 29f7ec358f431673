"""The speech bubbles by the seats and the red dice faces that players send in the chat.

A bubble is 270 x 130: a 104-high body and a tail that points at the seat's avatar. One drawing serves
all five; the table gives where the tail sits. Messages are black labels, so the bubbles are white.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
W, H, TAIL = 270, 130, 24

# name: (tail x as a part of the width, tail at the bottom?, the tail's lean)
BUBBLES = {"imgchat0.png": (0.2, True, -1), "imgchat1.png": (0.2, False, -1), "imgchat2.png": (0.8, False, 1),
           "imgchat3.png": (0.8, True, 1), "img_chat_5p.png": (0.5, True, 0)}


def bubble_shape(tail_x, down, lean):
    x0, x1, r = 4, W - 4, 30
    top, bottom = (4, H - TAIL - 2) if down else (TAIL + 2, H - 4)
    tx = tail_x * W
    tip = tx + lean * 16
    if down:
        tail = f"H{tx + 16} L{tip:.1f} {H - 3} L{tx - 16} {bottom}"
        return (f"M{x0 + r} {top} H{x1 - r} Q{x1} {top} {x1} {top + r} V{bottom - r} Q{x1} {bottom} {x1 - r} {bottom} "
                f"{tail} H{x0 + r} Q{x0} {bottom} {x0} {bottom - r} V{top + r} Q{x0} {top} {x0 + r} {top} Z")
    tail = f"H{tx - 16} L{tip:.1f} 3 L{tx + 16} {top}"
    return (f"M{x0 + r} {top} {tail} H{x1 - r} Q{x1} {top} {x1} {top + r} V{bottom - r} Q{x1} {bottom} {x1 - r} "
            f"{bottom} H{x0 + r} Q{x0} {bottom} {x0} {bottom - r} V{top + r} Q{x0} {top} {x0 + r} {top} Z")


def bubble(tail_x, down, lean):
    d = O.Drawing(W, H)
    shape = bubble_shape(tail_x, down, lean)
    top = 4 if down else TAIL + 2
    d.add(f'<g filter="{d.shadow(3, 4, 0.4)}"><path d="{shape}" fill="{d.gradient("#ffffff", "#e4e9f5")}" '
          f'stroke="{S.INK}" stroke-width="4" stroke-linejoin="round"/></g>'
          f'<rect x="26" y="{top + 7}" width="{W - 52}" height="14" rx="7" fill="#ffffff" opacity="0.9"/>')
    return d.svg()


PIPS = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
        4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
        5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
        6: [(0.28, 0.23), (0.72, 0.23), (0.28, 0.5), (0.72, 0.5), (0.28, 0.77), (0.72, 0.77)]}


def die_face(d, x, y, size, value, colour, pip):
    """A die seen square-on: a rounded face on a darker rim, pips sunk into it."""
    r = size * 0.2
    rim = size * 0.09
    face = d.gradient(S.shade(colour, 1.2), S.shade(colour, 0.9), 1, 1)
    pips = "".join(f'<circle cx="{x + rim + px * (size - 2 * rim):.1f}" '
                   f'cy="{y + rim * 0.6 + py * (size - 2 * rim):.1f}" r="{size * 0.085:.2f}"/>'
                   for px, py in PIPS[value])
    shine = "".join(f'<circle cx="{x + rim + px * (size - 2 * rim) - size * 0.02:.1f}" '
                    f'cy="{y + rim * 0.6 + py * (size - 2 * rim) - size * 0.025:.1f}" r="{size * 0.03:.2f}"/>'
                    for px, py in PIPS[value])
    d.add(f'<g filter="{d.shadow(2.5, 3)}"><rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{r}" '
          f'fill="{S.shade(colour, 0.62)}" stroke="{S.INK}" stroke-width="3"/>'
          f'<rect x="{x + 2}" y="{y + 1}" width="{size - 4}" height="{size - rim - 2}" rx="{r * 0.85}" '
          f'fill="{face}"/></g>'
          f'<rect x="{x + size * 0.18}" y="{y + 5}" width="{size * 0.64}" height="{size * 0.12}" '
          f'rx="{size * 0.06}" fill="#ffffff" opacity="0.45"/>'
          f'<g fill="{pip}">{pips}</g><g fill="#ffffff" opacity="0.5">{shine}</g>')


def red_die(value):
    d = O.Drawing(90, 90)
    die_face(d, 5, 3, 80, value, "#e8262f", "#ffffff")
    return d.svg()


OUTPUTS = {f"{SHEET}/{name}.svg": (lambda args=args: bubble(*args)) for name, args in BUBBLES.items()}
OUTPUTS.update({f"{SHEET}/red_{v}.png.svg": (lambda v=v: red_die(v)) for v in range(1, 7)})
asset_script.main(OUTPUTS)
