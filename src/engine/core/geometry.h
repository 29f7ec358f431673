/*
 * Gives the scene its value types and the arithmetic on them. An Affine maps points from one space
 * to another: transforms are chained by multiplying, undone by inverted, and applyToRect turns a
 * rectangle into the box that encloses its image. Comparisons with == are exact, member by member,
 * with no tolerance for rounding.
 */
#pragma once
// Plain value types of the 2D scene: points, sizes, rectangles, colours and affine transforms.
// Design space has y pointing up; angles are in degrees, clockwise positive.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    // All four edges count as inside, so a rectangle of zero size still contains its origin.
    constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that merely share an edge or corner intersect: x from 0 to 10 meets x from 10 to
    // 20.
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    // Declared here and defined below, because the type is incomplete until its closing brace and
    // cannot yet hold constexpr members of itself.
    static const Color3B kWhite, kBlack, kRed, kGreen, kBlue, kYellow, kGray, kOrange;
};
inline constexpr Color3B Color3B::kWhite{255, 255, 255};
inline constexpr Color3B Color3B::kBlack{0, 0, 0};
inline constexpr Color3B Color3B::kRed{255, 0, 0};
inline constexpr Color3B Color3B::kGreen{0, 255, 0};
inline constexpr Color3B Color3B::kBlue{0, 0, 255};
inline constexpr Color3B Color3B::kYellow{255, 255, 0};
inline constexpr Color3B Color3B::kGray{166, 166, 166};
inline constexpr Color3B Color3B::kOrange{255, 127, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so a Color3B can stand where a Color4B is wanted, fully opaque.
    constexpr Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
};

/// 2D affine transform [a c tx; b d ty], applied to column vectors.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise rotation by the given degrees (y up).
    static Affine rotation(float degrees) {
        // The negated angle turns the usual counter-clockwise matrix clockwise: at 90 degrees cs
        // is 0 and sn is -1, which takes (0, 1) to (1, 0).
        const float r = -degrees * static_cast<float>(M_PI) / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// this * o: applies o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // translation(10, 0) * scaling(2, 2) takes (1, 1) to (2, 2) and then to (12, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverted() const {
        const float det = a * d - b * c;
        // A scale of zero on either axis flattens the plane and has no inverse; the all-zero
        // transform returned then sends every point to (0, 0).
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float id = 1.0f / det;
        // For a scale of 2 with tx 10, det is 4 and the result has a = 0.5 and tx = -5, so x = 12
        // goes back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    /// The axis-aligned box around a transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

inline Rect Affine::applyToRect(const Rect& r) const {
    // All four corners are needed, as a rotation can make any of them the outermost. A 2 by 1
    // rectangle at the origin, turned by 90 degrees, gives a box with origin (0, -2) and size 1 by
    // 2.
    const Vec2 p[4] = {apply(r.origin), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x;
    float x1 = p[0].x;
    float y0 = p[0].y;
    float y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::fmin(x0, q.x);
        x1 = std::fmax(x1, q.x);
        y0 = std::fmin(y0, q.y);
        y1 = std::fmax(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
