"""The six snakes and four ladders of Snakes & Ladders, and their thumbnails in the board editor's palette.

Each piece's picture is centred on the origin of its coordinates, as tight as its drawing allows, so that
its start and end points and a snake's slide path fall on the body.
"""

import math

import asset_script
from _snakes import END, LADDERS, SLIDES, SNAKES, START, along, piece, spline, svg_point, without_fold_backs
from _style import panel, svg

THUMB_W, THUMB_H = 90, 110
THUMB_COLOURS = {"snake": "#8fe07f", "ladder": "#ffd27a"}
THUMB_BOLD = 1.8  # a thumbnail is a fifth of the piece's size: thicker bodies keep it readable


def check_on_body(no):
    """Every point a sliding token passes lies on the snake's drawn middle line, within its body."""
    points = without_fold_backs([svg_point(START[no])] + [svg_point(p) for p in SLIDES[no]] +
                                [svg_point(END[no])])
    middle = [m[0] for m in along(spline(points), 1.0)[0]]
    for p in SLIDES[no]:
        q = svg_point(p)
        gap = min(math.dist(q, m) for m in middle)
        if gap > 8:
            raise SystemExit(f"snake {no}: slide point {p} lies {gap:.1f} units off the body")


def picture(no):
    defs, body, box = piece(no, f"p{no}")
    w, h = box.centred_size()
    return svg(w, h, f'<g transform="translate({w // 2} {h // 2})">{body}</g>', defs)


def thumbnail_parts(no, prefix):
    """The piece scaled into a lit card, snakes on green and ladders on amber: (defs, body), 90 x 110."""
    defs, body, box = piece(no, prefix, bold=THUMB_BOLD)
    kind = "ladder" if no in LADDERS else "snake"
    card_defs, card = panel(f"{prefix}c", 2, 2, THUMB_W - 4, THUMB_H - 6, THUMB_COLOURS[kind], radius=16, lip=7,
                            outline_width=2.5)
    room_w, room_h = THUMB_W - 18, THUMB_H - 28
    scale = min(room_w / (box.x1 - box.x0), room_h / (box.y1 - box.y0))
    cx, cy = (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2
    place = (f'translate({THUMB_W / 2:.2f} {(THUMB_H - 9) / 2:.2f}) scale({scale:.4f}) '
             f'translate({-cx:.2f} {-cy:.2f})')
    well = (f'<rect x="8" y="9" width="{THUMB_W - 16}" height="{THUMB_H - 27}" rx="11" fill="#ffffff" '
            f'opacity="0.35"/>')
    return card_defs + defs, f'{card}{well}<g transform="{place}">{body}</g>'


def thumbnail(no):
    defs, body = thumbnail_parts(no, f"t{no}")
    return svg(THUMB_W, THUMB_H, body, defs)


for snake_no in SNAKES:
    check_on_body(snake_no)

OUTPUTS = {}
for piece_no in list(SNAKES) + list(LADDERS):
    OUTPUTS[f"sheets/ImgData-3/ns_{piece_no}.png.svg"] = lambda n=piece_no: picture(n)
    OUTPUTS[f"sheets/ImgData-3/nbtn_s_{piece_no}.png.svg"] = lambda n=piece_no: thumbnail(n)

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
