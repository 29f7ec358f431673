"""The Snakes & Ladders lobby's title pieces and the two buttons that switch between the games.

The title itself is the game's label; a snake (behind a die) and a ladder standing on the label frame it.
The switch buttons are gold tiles that show the game they lead to, with a swap badge in the corner.
"""

import asset_script
from _lobby import Drawing, board_top, pawn
from _snakes import SNAKE_LOOKS, ladder, snake
from _style import GOLD, INK, MODE_COLOURS, shade
from snakes_board import SQUARE_TINTS, tile

BUTTON = 130


def title_snake():
    """A big friendly snake that weaves behind the die above the title."""
    w, h = 360, 196
    d = Drawing(w, h)
    colour, accent, pattern = SNAKE_LOOKS[1]
    path = [(62, 62), (88, 104), (126, 130), (172, 138), (222, 122), (262, 92), (296, 74), (318, 82)]
    points = [(w / 2 + (x - 165) * 1.1, h / 2 + (y - 90) * 1.1) for x, y in path]
    defs, body, _ = snake("ts", points, colour, accent, pattern, body=46, tip=5, head=1.8)
    d.define(defs)
    d.add(body)
    return d.svg()


def title_ladder():
    """A ladder standing on the title, leaning a little to the right; the picture's bottom is its feet."""
    d = Drawing(100, 200)
    defs, body, _ = ladder("tl", (42, 178), (60, 22), width=62, rail=12, step=30)
    d.define(defs)
    d.add(body)
    return d.svg()


def swap_badge(d, cx, cy, r=18):
    """Two arrows chasing each other in a round sky-blue badge: this button changes the game."""
    face = d.radial([shade(MODE_COLOURS["local"], 1.3), (MODE_COLOURS["local"], 0.6), shade(MODE_COLOURS["local"], 0.7)])
    a = r * 0.52
    arrows = (f'M{cx - a} {cy - 2} A{a} {a} 0 0 1 {cx + a - 1} {cy - a * 0.55} '
              f'M{cx + a} {cy + 2} A{a} {a} 0 0 1 {cx - a + 1} {cy + a * 0.55}')
    heads = (f'M{cx + a + 4} {cy - a * 0.9} L{cx + a - 1} {cy - a * 0.2} L{cx + a - 8} {cy - a * 0.8} Z '
             f'M{cx - a - 4} {cy + a * 0.9} L{cx - a + 1} {cy + a * 0.2} L{cx - a + 8} {cy + a * 0.8} Z')
    d.add(f'<g filter="{d.shadow(1.5, 2, 0.4)}"><circle cx="{cx}" cy="{cy}" r="{r}" fill="{face}" stroke="{INK}" '
          f'stroke-width="2.5"/></g>'
          f'<path d="{arrows}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
          f'<path d="{heads}" fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
          f'<path d="{arrows}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="{heads}" fill="#ffffff"/>')


def switch_button(picture):
    """A gold tile with a sunken window holding `picture(d, x, y, size)`."""
    d = Drawing(BUTTON, BUTTON)
    d.panel(4, 3, BUTTON - 8, BUTTON - 5, GOLD, radius=30, lip=9)
    x, y, s = 17, 14, BUTTON - 34
    clip = d.clip(f'<rect x="{x}" y="{y}" width="{s}" height="{s - 4}" rx="20"/>')
    d.add(f'<rect x="{x}" y="{y}" width="{s}" height="{s - 4}" rx="20" fill="#16306e"/><g clip-path="{clip}">')
    picture(d, x, y, s)
    d.add(f'</g><rect x="{x}" y="{y}" width="{s}" height="{s - 4}" rx="20" fill="none" stroke="{INK}" '
          f'stroke-width="3"/>')
    swap_badge(d, BUTTON - 22, 22)
    return d.svg()


def snakes_view(d, x, y, s):
    """A corner of the Snakes & Ladders board with a ladder and a snake on it."""
    k = s / 3.0 / 76
    out = [f'<g transform="translate({x} {y - 4}) scale({k:.4f})">']
    for row in range(3):
        for col in range(3):
            fd, fb = tile(d.uid("t"), col * 76, row * 76, SQUARE_TINTS[(row + col) % 2])
            d.define(fd)
            out.append(fb)
    ld, lb, _ = ladder(d.uid("l"), (52, 232), (100, 0), width=62, rail=12, step=32)
    colour, accent, pattern = SNAKE_LOOKS[2]
    sd, sb, _ = snake(d.uid("s"), [(146, 92), (170, 134), (142, 170), (160, 206), (206, 222)], colour, accent,
                      pattern, body=40, tip=5, head=1.6)
    d.define(ld + sd)
    out.append(lb + sb + "</g>")
    d.add("".join(out))


def ludo_view(d, x, y, s):
    """The Ludo board seen from above, a little turned, with a token standing on it."""
    size = s * 1.05
    d.add(f'<g transform="translate({x + s / 2} {y + s / 2 - 2}) rotate(-10) translate({-size / 2} {-size / 2})" '
          f'filter="{d.shadow(2, 3)}">{board_top(size)}</g>')
    pawn(d, x + s * 0.62, y + s * 0.8, s * 0.52, "red", tilt=6)


OUTPUTS = {
    "sheets/ImgData-3/title_snl_3.png.svg": title_snake,
    "sheets/ImgData-3/title_snl_2.png.svg": title_ladder,
    "sheets/ImgData-3/S1_btn_snakes.png.svg": lambda: switch_button(snakes_view),
    "sheets/ImgData-3/S1_btn_ludo.png.svg": lambda: switch_button(ludo_view),
}

if __name__ == "__main__":
    asset_script.main(OUTPUTS, inputs=["assets/scripts/snakes_board.py"])
