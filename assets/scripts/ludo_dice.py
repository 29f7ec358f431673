"""The dice of the matches, their stands and the turn rings.

The die is one drawing: a cube with rounded edges turned in space and seen from the front. The six
faces show their value on the face that looks at the player, with the die tipped back so that the side
below shows as its lip; the three rolling frames turn it through the air. The light comes from the top
left and a little from the front.
"""

import math

import asset_script

import _ludo as L
import _style as st

SHEET = "sheets/ImgData-2"
PIP = "#1b1f4b"
EDGE = "#b4bdd0"  # the rounded edges between the faces
PIPS = {1: [(0.5, 0.5)], 2: [(0.26, 0.26), (0.74, 0.74)], 3: [(0.24, 0.24), (0.5, 0.5), (0.76, 0.76)],
        4: [(0.26, 0.26), (0.74, 0.26), (0.26, 0.74), (0.74, 0.74)],
        5: [(0.24, 0.24), (0.76, 0.24), (0.5, 0.5), (0.24, 0.76), (0.76, 0.76)],
        6: [(0.27, 0.22), (0.73, 0.22), (0.27, 0.5), (0.73, 0.5), (0.27, 0.78), (0.73, 0.78)]}
# The die's faces: outward normal, value (opposite faces add up to 7), and the face's own axes.
FACES = [((0, 0, 1), 1, (1, 0, 0), (0, -1, 0)), ((0, 0, -1), 6, (-1, 0, 0), (0, -1, 0)),
         ((0, -1, 0), 2, (1, 0, 0), (0, 0, -1)), ((0, 1, 0), 5, (1, 0, 0), (0, 0, 1)),
         ((1, 0, 0), 3, (0, 0, -1), (0, -1, 0)), ((-1, 0, 0), 4, (0, 0, 1), (0, -1, 0))]
LIGHT = (-0.45, 0.55, 0.7)
# Turns that bring each value to the front (about x, then y; degrees), and the rolling frames' turns.
FRONT = {1: (0, 0), 2: (-90, 0), 3: (0, -90), 4: (0, 90), 5: (90, 0), 6: (180, 0)}
TIP, YAW = -24, -14          # the resting die: tipped back, turned a little to show its right side
ROLLS = [(38, 30, 20), (70, -35, 52), (18, 62, -34)]


def rotation(ax, ay, az=0.0):
    """Rotation matrix: about x by ax, then y by ay, then z by az (degrees; right-handed, z to the viewer)."""
    def rx(a):
        c, s = math.cos(a), math.sin(a)
        return ((1, 0, 0), (0, c, -s), (0, s, c))

    def ry(a):
        c, s = math.cos(a), math.sin(a)
        return ((c, 0, s), (0, 1, 0), (-s, 0, c))

    def rz(a):
        c, s = math.cos(a), math.sin(a)
        return ((c, -s, 0), (s, c, 0), (0, 0, 1))
    m = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    for r in (rx(math.radians(ax)), ry(math.radians(ay)), rz(math.radians(az))):
        m = mul(r, m)
    return m


def mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def die(d, cx, cy, side, m):
    """The cube turned by m, its centre at (cx, cy) of the drawing (y down), `side` units wide."""
    half = side / 2
    corners = [apply(m, (x * half, y * half, z * half)) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    hull = convex_hull([(cx + p[0], cy - p[1]) for p in corners])
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in hull)
    # The rounded edges: the cube's outline in the shade of an edge, under the faces.
    d.add(f'<polygon points="{pts}" fill="{EDGE}" stroke="{L.INK}" stroke-width="{side * 0.15:.2f}" '
          f'stroke-linejoin="round" filter="{d.shadow(2.5, 3, 0.4)}"/>'
          f'<polygon points="{pts}" fill="{EDGE}" stroke="{EDGE}" stroke-width="{side * 0.09:.2f}" '
          f'stroke-linejoin="round"/>')
    faces = []
    for normal, value, ex, ey in FACES:
        n = apply(m, normal)
        if n[2] <= 0.02:
            continue
        faces.append((n[2], n, value, apply(m, ex), apply(m, ey)))
    for depth, n, value, ex, ey in sorted(faces):
        lit = max(0.0, sum(a * b for a, b in zip(n, LIGHT)) / math.hypot(*LIGHT))
        tone = 0.74 + 0.26 * lit
        # Face square (0..1, 0..1) -> drawing: origin at the face's corner (-ex - ey) * half from its centre.
        o = tuple(n[i] * half - (ex[i] + ey[i]) * half for i in range(3))
        a, b = ex[0] * side, -ex[1] * side
        c, e = ey[0] * side, -ey[1] * side
        matrix = f"matrix({a:.4f} {b:.4f} {c:.4f} {e:.4f} {cx + o[0]:.3f} {cy - o[1]:.3f})"
        face = d.gradient([st.shade("#ffffff", tone), st.shade("#e2e7f1", tone)], 0, 0, 1, 1)
        pips = "".join(f'<circle cx="{u}" cy="{v}" r="{0.115 if value == 1 else 0.088}"/>' for u, v in PIPS[value])
        d.add(f'<g transform="{matrix}"><rect x="0.05" y="0.05" width="0.9" height="0.9" rx="0.2" fill="{face}"/>'
              f'<g fill="{"#d8283a" if value == 1 else PIP}" opacity="{0.55 + 0.45 * min(1, depth * 1.6):.2f}">'
              f'{pips}</g></g>')
    return hull


def convex_hull(points):
    pts = sorted(set((round(x, 4), round(y, 4)) for x, y in points))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def face_frame(value):
    """90 x 90: the die at rest with `value` towards the player."""
    d = L.Drawing(90, 90)
    ax, ay = FRONT[value]
    m = mul(rotation(TIP, YAW), rotation(ax, ay))
    die(d, 45, 43, 56, m)
    return d.svg()


def rolling_frame(k):
    """90 x 90: the die in the air, turning; streaks behind it."""
    d = L.Drawing(90, 90)
    ax, ay, az = ROLLS[k]
    turn = 30 + 40 * k
    for i, r in enumerate((42, 37)):
        a0, a1 = math.radians(turn + 200 + 10 * i), math.radians(turn + 290 + 10 * i)
        d.add(f'<path d="M{45 + r * math.cos(a0):.2f} {45 + r * math.sin(a0):.2f} A{r} {r} 0 0 1 '
              f'{45 + r * math.cos(a1):.2f} {45 + r * math.sin(a1):.2f}" fill="none" stroke="#ffffff" '
              f'stroke-width="{3.2 - i}" stroke-linecap="round" opacity="{0.55 - 0.2 * i}"/>')
    die(d, 45, 45, 47, rotation(ax, ay, az))
    return d.svg()


def well(size, inner, square=False):
    """A gold bezel round a deep blue well: the dice and the avatars stand in it."""
    d = L.Drawing(size, size)
    c = size / 2

    def shape(r, **attrs):
        extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
        if square:
            return f'<rect x="{c - r:.2f}" y="{c - r:.2f}" width="{2 * r:.2f}" height="{2 * r:.2f}" rx="{r * 0.34:.2f}" {extra}/>'
        return f'<circle cx="{c}" cy="{c}" r="{r:.2f}" {extra}/>'
    outer, hole = c - 1.5, inner / 2
    d.add(shape(outer, fill=d.gradient(["#fff6b0", (st.GOLD, 0.35), (st.GOLD_DEEP, 0.8), "#a86e06"], 0, 0, 1, 1),
                stroke=L.INK, stroke_width=2.4))
    d.add(shape(outer - 1.6, fill="none", stroke="#fff8cc", stroke_width=1.2, opacity=0.8))
    d.add(shape(hole, fill=d.radial([("#2f4aa0", 0), ("#1f3378", 0.65), ("#111b4a", 1)], 0.5, 0.55, 0.62),
                stroke="#7a5206", stroke_width=1.4))
    # The well's upper wall lies in its own shadow: the light comes from the top left.
    d.add(shape(hole - 2.5, fill="none", stroke=d.gradient(["#050b26/0.7", ("#050b26/0", 0.5)], 0, 0, 1, 1),
                stroke_width=5))
    return d.svg()


def ring(size, width):
    """The turn ring that runs down round a seat: white, the game tints it with the seat's colour."""
    d = L.Drawing(size, size)
    c, r = size / 2, size / 2 - width / 2 - 0.5
    d.add(f'<circle cx="{c}" cy="{c}" r="{r:.2f}" fill="none" stroke="#ffffff" stroke-width="{width}"/>'
          f'<circle cx="{c}" cy="{c}" r="{r + width / 2 - 0.6:.2f}" fill="none" stroke="#c8cacf" stroke-width="1.2"/>'
          f'<circle cx="{c}" cy="{c}" r="{r - width / 2 + 0.6:.2f}" fill="none" stroke="#c8cacf" stroke-width="1.2"/>')
    return d.svg()


OUTPUTS = {f"{SHEET}/dice00{v - 1}.png.svg": (lambda v=v: face_frame(v)) for v in range(1, 7)}
OUTPUTS.update({f"{SHEET}/dice00{6 + k}.png.svg": (lambda k=k: rolling_frame(k)) for k in range(3)})
OUTPUTS.update({
    f"{SHEET}/dice_bg.png.svg": lambda: well(120, 110, square=True),
    f"{SHEET}/profilePic_bg.png.svg": lambda: well(120, 110),
    f"{SHEET}/play_circle_small.png.svg": lambda: well(104, 94),
    f"{SHEET}/skipProgress_4p.png.svg": lambda: ring(120, 8),
    f"{SHEET}/skipRoundProgress.png.svg": lambda: ring(110, 7),
})

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
