"""The ten chat emoji, 145 x 145: one round face and a table of ten moods.

1 happy, 2 laughing to tears, 3 in love, 4 cool, 5 cheeky wink, 6 shocked, 7 crying, 8 angry,
9 nervous, 10 little devil.
"""

import asset_script

import _overlays as O
import _style as S

SHEET = "sheets/ImgData-4"
CX, CY, R = 72.5, 76, 62
INK = S.INK
YELLOW = ("#fff27a", "#f7b21c")


def eye(x, y, rx=8, ry=12):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{INK}"/>'
            f'<circle cx="{x - rx * 0.3}" cy="{y - ry * 0.4}" r="{rx * 0.38}" fill="#ffffff"/>')


def arc_eye(x, y, w=11, up=True):
    bend = -9 if up else 9
    return (f'<path d="M{x - w} {y} Q{x} {y + bend} {x + w} {y}" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/>')


def mouth_open(path, tongue=True):
    body = f'<path d="{path}" fill="#7a1d2a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    if tongue:
        body += (f'<clipPath id="m"><path d="{path}"/></clipPath>'
                 f'<ellipse cx="{CX}" cy="{CY + 42}" rx="22" ry="14" fill="#ff6f86" clip-path="url(#m)"/>')
    return body


def brows(left, right, width=5):
    return "".join(f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>'
                   for p in (left, right))


def drop(x, y, s=1.0, colour="#6fd0ff"):
    return (f'<path d="M{x} {y - 13 * s} C{x + 9 * s} {y - 2 * s} {x + 9 * s} {y + 8 * s} {x} {y + 8 * s} '
            f'C{x - 9 * s} {y + 8 * s} {x - 9 * s} {y - 2 * s} {x} {y - 13 * s} Z" fill="{colour}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x - 2.5 * s}" cy="{y + 1 * s}" r="{2.2 * s}" fill="#ffffff"/>')


def heart(x, y, s):
    return (f'<path d="M{x} {y + 10 * s} C{x - 16 * s} {y - 1 * s} {x - 13 * s} {y - 14 * s} {x - 6 * s} {y - 13 * s} '
            f'C{x - 2 * s} {y - 13 * s} {x} {y - 9 * s} {x} {y - 7 * s} C{x} {y - 9 * s} {x + 2 * s} {y - 13 * s} '
            f'{x + 6 * s} {y - 13 * s} C{x + 13 * s} {y - 14 * s} {x + 16 * s} {y - 1 * s} {x} {y + 10 * s} Z" '
            f'fill="#ff3b5c" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<ellipse cx="{x - 6 * s}" cy="{y - 7 * s}" rx="{3 * s}" ry="{2 * s}" fill="#ffffff" opacity="0.8"/>')


SMILE = f"M{CX - 34} {CY + 14} Q{CX} {CY + 62} {CX + 34} {CY + 14} Q{CX} {CY + 28} {CX - 34} {CY + 14} Z"
GRIN = f"M{CX - 40} {CY + 8} Q{CX} {CY + 70} {CX + 40} {CY + 8} Z"

MOODS = {
    1: lambda: eye(CX - 22, CY - 14) + eye(CX + 22, CY - 14) + mouth_open(SMILE),
    2: lambda: (f'<path d="M{CX - 32} {CY - 24} L{CX - 14} {CY - 15} L{CX - 32} {CY - 6} M{CX + 32} {CY - 24} '
                f'L{CX + 14} {CY - 15} L{CX + 32} {CY - 6}" fill="none" stroke="{INK}" stroke-width="6" '
                f'stroke-linecap="round" stroke-linejoin="round"/>' + mouth_open(GRIN)
                + f'<path d="M{CX - 34} {CY + 10} H{CX + 34}" stroke="#ffffff" stroke-width="7"/>'
                + drop(CX - 50, CY + 4, 1.1) + drop(CX + 50, CY + 4, 1.1)),
    3: lambda: heart(CX - 23, CY - 14, 1.25) + heart(CX + 23, CY - 14, 1.25) + mouth_open(SMILE, tongue=False),
    4: lambda: (f'<path d="M{CX - 50} {CY - 24} H{CX + 50} L{CX + 46} {CY - 18} Q{CX + 44} {CY + 2} {CX + 24} '
                f'{CY + 2} Q{CX + 6} {CY + 2} {CX + 4} {CY - 14} H{CX - 4} Q{CX - 6} {CY + 2} {CX - 24} {CY + 2} '
                f'Q{CX - 44} {CY + 2} {CX - 46} {CY - 18} Z" fill="#1b1d3a" stroke="{INK}" stroke-width="3" '
                f'stroke-linejoin="round"/><path d="M{CX - 38} {CY - 17} L{CX - 28} {CY - 17} M{CX + 14} {CY - 17} '
                f'L{CX + 24} {CY - 17}" stroke="#8fb3ff" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M{CX - 22} {CY + 30} Q{CX + 6} {CY + 40} {CX + 28} {CY + 22}" fill="none" '
                f'stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'),
    5: lambda: (arc_eye(CX - 22, CY - 12) + eye(CX + 22, CY - 14)
                + f'<path d="M{CX - 30} {CY + 18} Q{CX} {CY + 38} {CX + 30} {CY + 18}" fill="none" stroke="{INK}" '
                f'stroke-width="6" stroke-linecap="round"/><path d="M{CX - 2} {CY + 26} Q{CX - 2} {CY + 52} {CX + 13} '
                f'{CY + 50} Q{CX + 26} {CY + 48} {CX + 22} {CY + 24} Z" fill="#ff6f86" stroke="{INK}" '
                f'stroke-width="4" stroke-linejoin="round"/><path d="M{CX + 11} {CY + 30} V{CY + 42}" '
                f'stroke="#d8405a" stroke-width="3" stroke-linecap="round"/>'),
    6: lambda: (brows(f"M{CX - 34} {CY - 38} Q{CX - 22} {CY - 46} {CX - 10} {CY - 40}",
                      f"M{CX + 10} {CY - 40} Q{CX + 22} {CY - 46} {CX + 34} {CY - 38}")
                + f'<circle cx="{CX - 22}" cy="{CY - 16}" r="13" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
                f'<circle cx="{CX + 22}" cy="{CY - 16}" r="13" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
                + eye(CX - 22, CY - 15, 5.5, 6.5) + eye(CX + 22, CY - 15, 5.5, 6.5)
                + f'<ellipse cx="{CX}" cy="{CY + 30}" rx="14" ry="18" fill="#7a1d2a" stroke="{INK}" '
                f'stroke-width="4"/>'),
    7: lambda: (brows(f"M{CX - 36} {CY - 26} L{CX - 12} {CY - 34}", f"M{CX + 12} {CY - 34} L{CX + 36} {CY - 26}")
                + arc_eye(CX - 22, CY - 12, up=False) + arc_eye(CX + 22, CY - 12, up=False)
                + f'<path d="M{CX - 30} {CY - 6} Q{CX - 36} {CY + 30} {CX - 28} {CY + 50} M{CX + 30} {CY - 6} '
                f'Q{CX + 36} {CY + 30} {CX + 28} {CY + 50}" fill="none" stroke="#6fd0ff" stroke-width="9" '
                f'stroke-linecap="round" opacity="0.95"/>'
                + mouth_open(f"M{CX - 22} {CY + 40} Q{CX} {CY + 12} {CX + 22} {CY + 40} Q{CX} {CY + 32} "
                             f"{CX - 22} {CY + 40} Z", tongue=False) + drop(CX + 42, CY + 42, 0.9)),
    8: lambda: (brows(f"M{CX - 38} {CY - 36} L{CX - 10} {CY - 22}", f"M{CX + 10} {CY - 22} L{CX + 38} {CY - 36}", 7)
                + eye(CX - 22, CY - 10, 7, 8) + eye(CX + 22, CY - 10, 7, 8)
                + f'<rect x="{CX - 26}" y="{CY + 18}" width="52" height="20" rx="8" fill="#ffffff" stroke="{INK}" '
                f'stroke-width="4"/><path d="M{CX - 13} {CY + 18} V{CY + 38} M{CX} {CY + 18} V{CY + 38} M{CX + 13} '
                f'{CY + 18} V{CY + 38} M{CX - 26} {CY + 28} H{CX + 26}" stroke="{INK}" stroke-width="2.5"/>'),
    9: lambda: (brows(f"M{CX - 36} {CY - 30} L{CX - 12} {CY - 38}", f"M{CX + 12} {CY - 38} L{CX + 36} {CY - 30}")
                + eye(CX - 22, CY - 14, 7, 10) + eye(CX + 22, CY - 14, 7, 10)
                + f'<rect x="{CX - 30}" y="{CY + 16}" width="60" height="22" rx="10" fill="#ffffff" stroke="{INK}" '
                f'stroke-width="4"/><path d="M{CX - 30} {CY + 27} H{CX + 30} M{CX - 15} {CY + 16} V{CY + 38} '
                f'M{CX} {CY + 16} V{CY + 38} M{CX + 15} {CY + 16} V{CY + 38}" stroke="{INK}" stroke-width="2.5"/>'
                + drop(CX + 44, CY - 40, 1.3)),
    10: lambda: (brows(f"M{CX - 36} {CY - 34} L{CX - 10} {CY - 22}", f"M{CX + 10} {CY - 22} L{CX + 36} {CY - 34}", 6)
                 + eye(CX - 22, CY - 10, 6.5, 9) + eye(CX + 22, CY - 10, 6.5, 9)
                 + f'<path d="M{CX - 34} {CY + 16} Q{CX} {CY + 56} {CX + 34} {CY + 16} Q{CX} {CY + 30} {CX - 34} '
                 f'{CY + 16} Z" fill="#ffffff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M{CX - 20} {CY + 24} L{CX - 14} {CY + 34} L{CX - 8} {CY + 26} M{CX + 8} {CY + 26} '
                 f'L{CX + 14} {CY + 34} L{CX + 20} {CY + 24}" fill="none" stroke="{INK}" stroke-width="2.5"/>'),
}

SKINS = {8: ("#ffa26b", "#e0392b"), 10: ("#c994ff", "#7a3fe0")}


def horns():
    return "".join(f'<path d="M{CX + s * 30} {CY - 50} Q{CX + s * 50} {CY - 58} {CX + s * 52} {CY - 74} '
                   f'Q{CX + s * 36} {CY - 68} {CX + s * 18} {CY - 58} Z" fill="#e8262f" stroke="{INK}" '
                   f'stroke-width="4" stroke-linejoin="round"/>' for s in (-1, 1))


def steam():
    return "".join(f'<path d="M{x} {y} q-6 -8 0 -14 q6 -6 0 -14" fill="none" stroke="#ffffff" stroke-width="5" '
                   f'stroke-linecap="round" opacity="0.9"/>' for x, y in ((22, 40), (124, 40)))


def face(mood):
    d = O.Drawing(145, 145)
    top, bottom = SKINS.get(mood, YELLOW)
    skin = d.radial(top, bottom, 0.38, 0.3, 0.8)
    if mood == 10:
        d.add(horns())
    d.add(f'<circle cx="{CX}" cy="{CY}" r="{R}" fill="{skin}" stroke="{INK}" stroke-width="5" '
          f'filter="{d.shadow(3, 4, 0.35)}"/>'
          f'<ellipse cx="{CX - 22}" cy="{CY - 40}" rx="24" ry="12" fill="#ffffff" opacity="0.45" '
          f'transform="rotate(-25 {CX - 22} {CY - 40})"/>')
    if mood in (1, 3, 5, 10):
        d.add(f'<ellipse cx="{CX - 40}" cy="{CY + 12}" rx="10" ry="6" fill="#ff5c7a" opacity="0.4"/>'
              f'<ellipse cx="{CX + 40}" cy="{CY + 12}" rx="10" ry="6" fill="#ff5c7a" opacity="0.4"/>')
    d.add(MOODS[mood]())
    if mood == 8:
        d.add(steam())
    return d.svg()


asset_script.main({f"{SHEET}/emj_{m}.png.svg": (lambda m=m: face(m)) for m in MOODS})
