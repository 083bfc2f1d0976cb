#include "ConvexWindow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Vertices lie within ±10^6, so every product below stays within 2^43.
struct Vector
{
    std::int64_t x = 0, y = 0;
};

Vector Between(GridPoint from, GridPoint to)
{
    return {std::int64_t(to.x) - from.x, std::int64_t(to.y) - from.y};
}

std::int64_t Cross(Vector a, Vector b)
{
    return a.x * b.y - a.y * b.x;
}

std::int64_t Dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}

int Sign(std::int64_t v)
{
    return (v > 0) - (v < 0);
}

// The outline's edges of some length, each with the vertex (0-based) it ends at.
struct Edge
{
    Vector d;
    int end = 0;
};

std::vector<Edge> EdgesWithLength(const WindowPolygon &p)
{
    std::vector<Edge> edges;
    for (int i = 0; i < p.count; ++i) {
        const int next = (i + 1) % p.count;
        const Vector d = Between(p.V[std::size_t(i)], p.V[std::size_t(next)]);
        if (d.x != 0 || d.y != 0)
            edges.push_back({d, next});
    }
    return edges;
}

// Which half of the turn a direction points into: [0°, 180°) or [180°, 360°).
int Half(Vector d)
{
    return d.y < 0 || (d.y == 0 && d.x < 0) ? 1 : 0;
}

WindowPolygon Reversed(const WindowPolygon &p)
{
    WindowPolygon r = p;
    for (int i = 1; i < p.count; ++i)
        r.V[std::size_t(i)] = p.V[std::size_t(p.count - i)];
    return r;
}

} // namespace

std::variant<ConvexOutline, OutlineFault> ConvexWindow(const WindowPolygon &given)
{
    if (OnOneLine(given)) // no area: the pass explains it, as for a rectangle of no width
        return ConvexOutline{given, false};

    const std::int64_t area = TwiceArea(given);
    const std::vector<Edge> edges = EdgesWithLength(given);
    std::vector<int> turns; // the sign of each turn, at the vertex the turn's first edge ends at
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge &in = edges[i], &out = edges[(i + 1) % edges.size()];
        const std::int64_t cross = Cross(in.d, out.d);
        if (cross == 0 && Dot(in.d, out.d) < 0)
            return OutlineFault{OutlineFault::What::TurnsBack, in.end + 1};
        turns.push_back(Sign(cross));
    }
    const bool left = std::any_of(turns.begin(), turns.end(), [](int t) { return t > 0; });
    const bool right = std::any_of(turns.begin(), turns.end(), [](int t) { return t < 0; });
    if (left && right) {
        if (area == 0)
            return OutlineFault{OutlineFault::What::CrossesItself, 0};
        for (std::size_t i = 0; i < turns.size(); ++i)
            if (turns[i] == -Sign(area))
                return OutlineFault{OutlineFault::What::TurnsOtherWay, edges[i].end + 1};
    }

    // Every turn the same way and less than a half turn: the direction then passes from one half of
    // the turn into the other twice in each time the outline goes round, and a convex one goes round
    // once (a five-pointed star twice).
    int halfChanges = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        halfChanges += Half(edges[i].d) != Half(edges[(i + 1) % edges.size()].d);
    if (halfChanges != 2)
        return OutlineFault{OutlineFault::What::CrossesItself, 0};

    const bool counterClockwise = area > 0;
    return ConvexOutline{counterClockwise ? Reversed(given) : given, counterClockwise};
}

std::int64_t TwiceArea(const WindowPolygon &p)
{
    std::int64_t sum = 0;
    for (int i = 0; i < p.count; ++i) {
        const GridPoint a = p.V[std::size_t(i)], b = p.V[std::size_t((i + 1) % p.count)];
        sum += std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y;
    }
    return sum;
}

bool OnOneLine(const WindowPolygon &p)
{
    const GridPoint a = p.V[0];
    for (int i = 1; i < p.count; ++i) {
        const Vector ab = Between(a, p.V[std::size_t(i)]);
        if (ab.x == 0 && ab.y == 0)
            continue;
        for (int k = 1; k < p.count; ++k)
            if (Cross(ab, Between(a, p.V[std::size_t(k)])) != 0)
                return false;
        return true;
    }
    return true; // a single node
}

std::vector<GridPoint> ConvexHull(std::vector<GridPoint> points)
{
    // Andrew's monotone chain on the points sorted by x, then y.
    std::sort(points.begin(), points.end(),
              [](GridPoint a, GridPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    const auto turn = [](GridPoint o, GridPoint a, GridPoint b) {
        return Cross(Between(o, a), Between(o, b));
    };
    std::vector<GridPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const GridPoint &p : points) { // the lower chain
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) { // the upper chain
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1); // the last point is the first
    return hull;
}
