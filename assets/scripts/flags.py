"""The country flags, 56 x 42, one for each entry of the country list: flag n is "n.png".

The flags themselves come from Debian's iso-flags-svg at build time, framed in the house style
(rounded corners, a dark edge, a gloss from the top left). The package has no Kosovo, and entry 0
("no country") needs a neutral flag: both are drawn here.
"""

import base64
import os

import asset_script
import _lobby as lb

FLAG_DIR = "/usr/share/iso-flags-svg/country-4x3"
W, H, R = 56, 42, 5

# Entry -> ISO 3166 code, in the list's order. None marks the flags drawn here.
CODES = (
    None, "in", "pe", "ar", "cl", "id", "bd", "pk", "sd", "np", "sa", "dz", "us", "gb", "ae", "af", "al", "ad",
    "ao", "ag", "am", "au", "at", "az", "bs", "bh", "bb", "by", "be", "bz", "bj", "bt", "bo", "ba", "bw", "br",
    "bn", "bg", "bf", "bi", "kh", "cm", "ca", "cv", "cf", "td", "cn", "co", "km", "cr", "ci", "hr", "cu", "cy",
    "cz", "cd", "dk", "dj", "dm", "do", "tl", "ec", "eg", "sv", "gq", "er", "ee", "et", "fj", "fi", "fr", "ga",
    "gm", "ge", "de", "gh", "gr", "gd", "gt", "gw", "gn", "gy", "ht", "hn", "hu", "is", "ir", "iq", "ie", "il",
    "it", "jm", "jp", "jo", "kz", "ke", "ki", None, "kw", "kg", "la", "lv", "lb", "ls", "lr", "ly", "li", "lt",
    "lu", "mk", "mg", "my", "mv", "ml", "mt", "mh", "mr", "mu", "mx", "fm", "mc", "mm", "na", "nr", "nl", "nz",
    "ni", "ne", "ng", "nu", "kp", "no", "om", "pw", "pa", "pg", "py", "ph", "pl", "pt", "qa", "tw", "cg", "ro",
    "ru", "rw", "kn", "lc", "vc", "ws", "sm", "st", "sn", "rs", "sc", "sl", "sg", "sk", "si", "sb", "so", "za",
    "kr", "ss", "es", "lk", "sr", "sz", "se", "ch", "sy", "tj", "tz", "th", "ck", "tg", "to", "tn", "tr", "tm",
    "tv", "ug", "ua", "uy", "uz", "vu", "va", "ve", "vn", "eh", "ye", "zm", "zw",
)
NO_COUNTRY, KOSOVO = 0, 97


def framed(art):
    """A flag's art (SVG in a 640 x 480 box) in the house frame."""
    d = lb.Drawing(W, H)
    clip = d.clip(lb.rounded(1, 1, W - 2, H - 2, R))
    gloss = d.linear(["rgba(255,255,255,0.4)", ("rgba(255,255,255,0.08)", 0.45), ("rgba(0,0,0,0)", 0.5),
                      ("rgba(0,0,0,0.12)", 1)])
    d.add(f'<g clip-path="{clip}"><g transform="translate(1 1) scale({(W - 2) / 640} {(H - 2) / 480})">{art}</g>'
          f'<rect x="0" y="0" width="{W}" height="{H}" fill="{gloss}"/></g>',
          lb.rounded(1, 1, W - 2, H - 2, R, fill="none", stroke=lb.INK, stroke_width=1.6))
    return d.svg()


def packaged(code):
    with open(os.path.join(FLAG_DIR, f"{code}.svg"), "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    return framed(f'<image width="640" height="480" preserveAspectRatio="none" '
                  f'href="data:image/svg+xml;base64,{data}"/>')


def star(cx, cy, r):
    return f'<path d="{lb.star_path(cx, cy, r, r * 0.4)}" fill="#ffffff"/>'


def kosovo():
    """Blue, the country's outline in gold, six white stars in an arc above it."""
    outline = ("M262 196 L292 168 L322 176 L346 152 L378 170 L396 206 L386 240 L404 272 L380 314 L338 336 "
               "L304 322 L276 304 L250 292 L244 256 L232 230 Z")
    stars = "".join(star(320 + dx, 128 + abs(dx) * 0.22, 20) for dx in (-105, -63, -21, 21, 63, 105))
    return framed(f'<rect width="640" height="480" fill="#244aa5"/><path d="{outline}" fill="#d0a650"/>{stars}')


def no_country():
    """A neutral flag: a white globe on a soft blue-grey field."""
    return framed('<rect width="640" height="480" fill="#8e9ac0"/><rect width="640" height="240" fill="#a3aed0"/>'
                  '<g fill="none" stroke="#ffffff" stroke-width="26"><circle cx="320" cy="240" r="150"/>'
                  '<ellipse cx="320" cy="240" rx="62" ry="150"/><path d="M170 240 L470 240 M196 165 L444 165 '
                  'M196 315 L444 315"/></g>')


def make(n):
    if n == NO_COUNTRY:
        return no_country
    if n == KOSOVO:
        return kosovo
    return lambda: packaged(CODES[n])


if __name__ == "__main__":
    assert len(CODES) == 193
    asset_script.main({f"sheets/ImgData-5/{n}.png.svg": make(n) for n in range(len(CODES))},
                      inputs=[os.path.join(FLAG_DIR, f"{c}.svg") for c in CODES if c])
