// Convex windows drawn at random as a person may give them: triangles to octagons on the field and
// far off it, in either order and from any vertex, and the degenerate ones the pass must take as
// the rectangle does (a repeated vertex, a vertex in the middle of an edge, vertices on one line,
// one node); with segments whose ends fall inside, outside, on vertices and on edges.
#pragma once

#include "clip/ConvexWindow.h"
#include "clip/CyrusBeck.h"
#include "field/GridShapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace exact {

class RandomWindows
{
public:
    explicit RandomWindows(std::uint32_t seed)
        : rng_(seed)
    {}

    // A window's vertices in the order given.
    WindowPolygon window()
    {
        std::vector<GridPoint> v;
        const int form = Between(0, 19);
        if (form == 0) { // one node
            const GridPoint p = Point(Box());
            v.assign(std::size_t(Between(3, 5)), p);
        } else if (form == 1) { // on one line, in any order
            const Frame f = Box();
            const GridPoint a = Point(f);
            const GridPoint d{Between(-3, 3), Between(-3, 3)};
            for (int n = Between(3, 6); n > 0; --n) {
                const int k = Between(-4, 4);
                v.push_back({a.x + k * d.x, a.y + k * d.y});
            }
        } else {
            v = Hull(Box());
            if (v.size() > 8) { // a convex polygon's vertices in order, some left out, stay convex
                std::vector<std::size_t> keep(v.size());
                std::iota(keep.begin(), keep.end(), 0);
                std::shuffle(keep.begin(), keep.end(), rng_);
                keep.resize(std::size_t(Between(3, 8)));
                std::sort(keep.begin(), keep.end());
                std::vector<GridPoint> kept;
                for (std::size_t k : keep)
                    kept.push_back(v[k]);
                v = kept;
            }
            if (v.size() < 8 && form == 2) { // a repeated vertex
                const int i = Between(0, int(v.size()) - 1);
                v.insert(v.begin() + i, v[std::size_t(i)]);
            }
            if (v.size() < 8 && form == 3) // a vertex in the middle of an edge, where it is a node
                for (std::size_t i = 0; i < v.size(); ++i) {
                    const GridPoint a = v[i], b = v[(i + 1) % v.size()];
                    if ((a.x + b.x) % 2 == 0 && (a.y + b.y) % 2 == 0) {
                        v.insert(v.begin() + std::ptrdiff_t(i + 1),
                                 GridPoint{(a.x + b.x) / 2, (a.y + b.y) / 2});
                        break;
                    }
                }
        }
        if (Between(0, 1) == 1)
            std::reverse(v.begin(), v.end());
        std::rotate(v.begin(), v.begin() + Between(0, int(v.size()) - 1), v.end());
        WindowPolygon window;
        for (const GridPoint &p : v)
            window.V[std::size_t(window.count++)] = p;
        return window;
    }

    // A segment for the window: each end inside or near it, on a vertex, or on a node of an edge.
    GridSegment segment(const WindowPolygon &w) { return {End(w), End(w)}; }

private:
    struct Frame
    {
        GridPoint centre;
        int reach = 1;
    };

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Mostly the field's size, now and then far off it with coordinates up to the trace's limit.
    Frame Box()
    {
        const int far = Between(0, 9);
        if (far == 0)
            return {{Between(-900000, 900000), Between(-900000, 900000)}, Between(1, 90000)};
        return {{Between(-12, 12), Between(-10, 10)}, Between(1, 9)};
    }

    GridPoint Point(const Frame &f)
    {
        return {f.centre.x + Between(-f.reach, f.reach), f.centre.y + Between(-f.reach, f.reach)};
    }

    // The convex hull of a few points, counter-clockwise, with no three vertices on a line; three
    // points on a line are drawn again.
    std::vector<GridPoint> Hull(const Frame &f)
    {
        for (;;) {
            std::vector<GridPoint> p(std::size_t(Between(3, 14)));
            for (GridPoint &q : p)
                q = Point(f);
            std::vector<GridPoint> hull = ConvexHull(p);
            if (hull.size() >= 3)
                return hull;
        }
    }

    GridPoint End(const WindowPolygon &w)
    {
        const int i = Between(0, w.count - 1);
        const GridPoint a = w.V[std::size_t(i)];
        const int choice = Between(0, 3);
        if (choice == 0)
            return a;
        if (choice == 1) { // a node on the edge from a to the next vertex, where there is one
            const GridPoint b = w.V[std::size_t((i + 1) % w.count)];
            const int g = std::gcd(std::abs(b.x - a.x), std::abs(b.y - a.y));
            if (g > 0) {
                const int k = Between(0, g);
                return {a.x + (b.x - a.x) / g * k, a.y + (b.y - a.y) / g * k};
            }
            return a;
        }
        int left = a.x, right = a.x, bottom = a.y, top = a.y;
        for (int i = 0; i < w.count; ++i) {
            left = std::min(left, w.V[std::size_t(i)].x);
            right = std::max(right, w.V[std::size_t(i)].x);
            bottom = std::min(bottom, w.V[std::size_t(i)].y);
            top = std::max(top, w.V[std::size_t(i)].y);
        }
        const int margin = std::max(2, (right - left + top - bottom) / 4);
        const auto within = [](int v) { return std::clamp(v, -GridCoordinateLimit, GridCoordinateLimit); };
        return {Between(within(left - margin), within(right + margin)),
                Between(within(bottom - margin), within(top + margin))};
    }

    std::mt19937 rng_;
};

} // namespace exact
