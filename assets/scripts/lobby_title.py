"""The title of the Ludo lobby and the sign-in screen: the four LUDO letters, each its own picture so
that the game can bob them, and the crown that hops on the O.
"""

import asset_script
import _lobby as lb

# Letter picture -> (character, colour, width). The O is the one that wears the crown.
LETTERS = {"ludo_l": ("L", "red", 96), "ludo_u": ("U", "green", 100), "ludo_d": ("D", "yellow", 100),
           "ludo_0": ("O", "blue", 120)}
HEIGHT = 132
FONT_SIZE = 104
BASELINE = 100
# The O is drawn as a ring, high in its picture, so that the crown the game sets 90 above the
# picture's centre sits on it.
RING = (52, 50, 46, 18)  # centre x, centre y, outer radius, inner radius


def letter(char, colour, width):
    light, base, deep = lb.PIECE[colour]
    d = lb.Drawing(width, HEIGHT)
    fill = d.linear([light, (base, 0.7), deep])
    gloss = d.clip(f'<rect x="0" y="0" width="{width}" height="{BASELINE - 40}"/>')
    if char == "O":
        cx, cy, r0, r1 = RING
        ring = (f'<path d="M{cx - r0} {cy} A{r0} {r0} 0 1 1 {cx + r0} {cy} A{r0} {r0} 0 1 1 {cx - r0} {cy} Z '
                f'M{cx - r1} {cy} A{r1} {r1} 0 1 0 {cx + r1} {cy} A{r1} {r1} 0 1 0 {cx - r1} {cy} Z" '
                f'fill-rule="evenodd"')
        fill = d.linear([light, (base, 0.7), deep])
        gloss = d.clip(f'<rect x="0" y="0" width="{width}" height="{cy - 4}"/>')
        shape = lambda attrs: f"{ring} {attrs}/>"
        spark = (cx - 18, cy - 26)
    else:
        text = (f'<text x="{width / 2}" y="{BASELINE}" text-anchor="middle" font-family="Cherry Bomb" '
                f'font-size="{FONT_SIZE}"')
        shape = lambda attrs: f"{text} {attrs}>{char}</text>"
        spark = (width * 0.32, BASELINE - 58)
    d.add(shape('fill="#0b1035" stroke="#0b1035" stroke-width="20" stroke-linejoin="round" opacity="0.45" '
                'transform="translate(3 7)"'),
          shape('fill="#ffffff" stroke="#ffffff" stroke-width="20" stroke-linejoin="round"'),
          shape(f'fill="{lb.INK}" stroke="{lb.INK}" stroke-width="10" stroke-linejoin="round"'),
          shape(f'fill="{fill}"'),
          f'<g clip-path="{gloss}">' + shape('fill="#ffffff" opacity="0.3"') + "</g>")
    lb.sparkle(d, *spark, 6, "#ffffff", 0.9)
    return d.svg()


def crown():
    w, h = 72, 58
    d = lb.Drawing(w, h)
    gold = d.linear(["#fff3a8", ("#ffd23a", 0.45), "#d08a10"])
    d.add(f'<g stroke="{lb.INK}" stroke-width="3.5" stroke-linejoin="round" filter="{d.shadow(1.5, 2, 0.4)}">'
          f'<path d="M8 46 L4 14 L22 28 L36 6 L50 28 L68 14 L64 46 Z" fill="{gold}"/>'
          f'<rect x="7" y="42" width="58" height="12" rx="4" fill="{gold}"/></g>'
          f'<circle cx="4" cy="14" r="4" fill="#ffffff" stroke="{lb.INK}" stroke-width="2"/>'
          f'<circle cx="68" cy="14" r="4" fill="#ffffff" stroke="{lb.INK}" stroke-width="2"/>'
          f'<circle cx="36" cy="6" r="4.5" fill="#ffffff" stroke="{lb.INK}" stroke-width="2"/>')
    for x, colour in ((20, "#e8262f"), (36, "#1683e0"), (52, "#1fa83a")):
        d.add(f'<ellipse cx="{x}" cy="48" rx="4.5" ry="3.5" fill="{colour}" stroke="{lb.INK}" stroke-width="1.5"/>')
    d.add(f'<path d="{lb.star_path(36, 33, 7, 3)}" fill="#e8262f" stroke="{lb.INK}" stroke-width="1.5"/>'
          f'<path d="M12 40 L10 22" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    return d.svg()


S = "sheets/ImgData-1/"
if __name__ == "__main__":
    outputs = {f"{S}{name}.png.svg": (lambda c=c, k=k, w=w: letter(c, k, w)) for name, (c, k, w) in LETTERS.items()}
    outputs[S + "ludo_taj.png.svg"] = crown
    asset_script.main(outputs)
