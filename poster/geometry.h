// Points, sizes, rectangles and line pieces of the layout: the same coordinates in every front end.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Standard C++, so that the Qt front ends and the browser page compute them bit for bit alike.
namespace aeon::poster {

struct Point {
    double x = 0, y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    Point& operator+=(Point p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0, height = 0;

    friend Size operator*(Size s, double factor) { return {s.width * factor, s.height * factor}; }
};

// A rectangle by its top-left corner and its size. The tests of edges and emptiness are those a
// QRectF makes (the layout was first written with one, and its pictures must stay the same):
// a rectangle of zero width or height meets nothing and holds nothing, touching edges do not
// intersect, a point on an edge is contained, and a null rectangle (0 x 0) leaves a union alone.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    Rect() = default;
    Rect(double left, double top, double w, double h) : x(left), y(top), width(w), height(h) {}
    Rect(Point topLeft, Size size) : Rect(topLeft.x, topLeft.y, size.width, size.height) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point topRight() const { return {x + width, y}; }
    Point bottomLeft() const { return {x, y + height}; }
    Point bottomRight() const { return {x + width, y + height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    // Edges moved by the given amounts (negative: left or up).
    Rect adjusted(double dx1, double dy1, double dx2, double dy2) const {
        return {x + dx1, y + dy1, width + dx2 - dx1, height + dy2 - dy1};
    }
    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    bool contains(Point p) const {
        const Span h = horizontal();
        const Span v = vertical();
        return h.low != h.high && v.low != v.high && p.x >= h.low && p.x <= h.high &&
               p.y >= v.low && p.y <= v.high;
    }
    bool intersects(const Rect& r) const {
        const Span h1 = horizontal(), h2 = r.horizontal();
        if (h1.low == h1.high || h2.low == h2.high || h1.low >= h2.high || h2.low >= h1.high) {
            return false;
        }
        const Span v1 = vertical(), v2 = r.vertical();
        return v1.low != v1.high && v2.low != v2.high && v1.low < v2.high && v2.low < v1.high;
    }
    Rect united(const Rect& r) const {
        if (isNull()) return r;
        if (r.isNull()) return *this;
        const Span h1 = horizontal(), h2 = r.horizontal();
        const Span v1 = vertical(), v2 = r.vertical();
        // The smaller of two equal values is the second, as qMin has it: the sign of a zero
        // stays what QRectF gives.
        const auto lower = [](double a, double b) { return a < b ? a : b; };
        const double l = lower(h1.low, h2.low), t = lower(v1.low, v2.low);
        return {l, t, std::max(h1.high, h2.high) - l, std::max(v1.high, v2.high) - t};
    }

    friend bool operator==(const Rect&, const Rect&) = default;

  private:
    bool isNull() const { return width == 0. && height == 0.; }

    // One axis from its lower to its higher coordinate, whichever way the size points.
    struct Span {
        double low, high;
    };
    static Span spanOf(double start, double length) {
        return length < 0 ? Span{start + length, start} : Span{start, start + length};
    }
    Span horizontal() const { return spanOf(x, width); }
    Span vertical() const { return spanOf(y, height); }
};

// A straight piece from p1 to p2.
struct Line {
    Point p1, p2;

    // Whether the two pieces meet, their ends included; parallel pieces never do, even where
    // they overlap (as QLineF's bounded intersection decides).
    bool intersects(const Line& other) const {
        const Point a = p2 - p1;
        const Point b = other.p1 - other.p2;
        const Point c = p1 - other.p1;
        const double denominator = a.y * b.x - a.x * b.y;
        if (denominator == 0 || !std::isfinite(denominator)) return false;
        const double reciprocal = 1 / denominator;
        const double na = (b.y * c.x - b.x * c.y) * reciprocal;
        if (na < 0 || na > 1) return false;
        const double nb = (a.x * c.y - a.y * c.x) * reciprocal;
        return nb >= 0 && nb <= 1;
    }
};

using Polygon = std::vector<Point>;

}  // namespace aeon::poster
