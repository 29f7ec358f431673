"""The house look, shared by every drawing script: palette, and the chunky rounded panel and button.

Light comes from the top left. A panel has a gentle vertical gradient, a highlight along its top, a darker
lip below and a soft shadow. Sizes are design units; the build rasterises at twice the size.
"""

# The palette, named once.
TABLE_BLUE = "#1c3478"
TABLE_DEEP = "#0f1f4d"
GOLD = "#fed73a"
GOLD_DEEP = "#e0a313"
INK = "#1b1d3a"            # outlines and dark text
POPUP = "#25305f"          # popups are dark: they carry yellow and white text
POPUP_EDGE = "#4a5aa8"
WHITE = "#ffffff"

MODE_COLOURS = {           # each way of playing has a colour
    "computer": "#f4a62a",  # amber
    "local": "#4fb6f0",     # sky blue
    "online": "#f26d5b",    # coral
    "friends": "#4cc26a",   # green
    "profile": "#9a6cf0",   # violet
}


def shade(hex_colour, factor):
    """Lighter (factor > 1) or darker (factor < 1) form of a colour."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor >= 1:
        mix = factor - 1
        r, g, b = (round(c + (255 - c) * mix) for c in (r, g, b))
    else:
        r, g, b = (round(c * factor) for c in (r, g, b))
    return "#{:02x}{:02x}{:02x}".format(*(max(0, min(255, c)) for c in (r, g, b)))


def svg(width, height, body, defs=""):
    """A whole drawing of the given design size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def vertical_gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def soft_shadow(fid, blur=4, dy=4, opacity=0.35):
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="150%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dx="{dy / 2}" dy="{dy}" result="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def panel(gid, x, y, w, h, colour, radius=24, lip=8, outline=INK, outline_width=3):
    """A rounded, lit panel filling (x, y, w, h) including its lip and shadow room.

    Returns (defs, body). The lip is a darker band below the face; the highlight runs along the top.
    """
    face_h = h - lip
    defs = (vertical_gradient(f"{gid}-face", shade(colour, 1.18), shade(colour, 0.92)) +
            vertical_gradient(f"{gid}-shine", "rgba(255,255,255,0.55)", "rgba(255,255,255,0)") +
            soft_shadow(f"{gid}-shadow"))
    inset = outline_width / 2
    body = (f'<g filter="url(#{gid}-shadow)">'
            f'<rect x="{x + inset}" y="{y + lip + inset}" width="{w - 2 * inset}" height="{face_h - 2 * inset}" '
            f'rx="{radius}" fill="{shade(colour, 0.62)}" stroke="{outline}" stroke-width="{outline_width}"/>'
            f'<rect x="{x + inset}" y="{y + inset}" width="{w - 2 * inset}" height="{face_h - 2 * inset}" '
            f'rx="{radius}" fill="url(#{gid}-face)" stroke="{outline}" stroke-width="{outline_width}"/></g>'
            f'<rect x="{x + radius * 0.6}" y="{y + outline_width + 3}" width="{w - radius * 1.2}" '
            f'height="{max(6, face_h * 0.28)}" rx="{radius * 0.6}" fill="url(#{gid}-shine)"/>')
    return defs, body


def button(width, height, colour, radius=None):
    """A whole button drawing: a chunky lit pill with room for a caption (captions are labels, not pictures)."""
    r = radius if radius is not None else height * 0.42
    margin = 6
    defs, body = panel("b", margin, margin / 2, width - 2 * margin, height - 1.5 * margin, colour, radius=r,
                       lip=max(5, height * 0.09))
    return svg(width, height, body, defs)


class SvgDrawing:
    """An SVG drawing that hands out unique ids for its gradients, clips and filters; the art scripts'
    drawings add their own gradients and shapes to it."""

    def __init__(self, width, height):
        self.w, self.h, self.defs, self.body, self._n = width, height, [], [], 0

    def uid(self, stem="g"):
        self._n += 1
        return f"{stem}{self._n}"

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def define(self, text):
        self.defs.append(text)

    def shadow(self, blur=3, dy=3, opacity=0.4):
        fid = self.uid("f")
        self.define(soft_shadow(fid, blur, dy, opacity))
        return f"url(#{fid})"

    def blur(self, amount):
        fid = self.uid("b")
        self.define(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{fid})"

    def clip(self, shape):
        cid = self.uid("c")
        self.define(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def svg(self):
        return svg(self.w, self.h, "".join(self.body), "".join(self.defs))
