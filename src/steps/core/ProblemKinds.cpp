#include "ProblemKinds.h"

#include "clip/ConvexWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

struct KindName
{
    ProblemKind kind;
    const char *name, *meaning;
};

constexpr KindName kNames[] = {
    {ProblemKind::Crossing, "crossing", "in through one edge, out through another"},
    {ProblemKind::StartsInside, "starts-inside", "starts inside the window, ends outside"},
    {ProblemKind::EndsInside, "ends-inside", "starts outside the window, ends inside"},
    {ProblemKind::Inside, "inside", "wholly inside the window"},
    {ProblemKind::ParallelOutside, "parallel-outside", "parallel to an edge, outside it: rejected"},
    {ProblemKind::TBeyond, "t-beyond", "an edge's line met only beyond the segment's ends: rejected"},
    {ProblemKind::EnterAfterLeave, "enter-after-leave", "no edge rejects it, yet t_enter >= t_leave"},
    {ProblemKind::AlongEdge, "along-edge", "lies on an edge's line and along part of the edge"},
    {ProblemKind::HalfPixel, "half-pixel", "a visible end falls exactly on a half pixel"},
};

constexpr const char *kLevelNames[] = {"plain", "tricky"};                  // in ProblemLevel's order
constexpr const char *kShapeNames[] = {"rectangle", "triangle", "polygon"}; // in WindowShape's order

// Where a segment touches the window's outline, the cases a student may stumble on.
struct OutlineTouches
{
    bool endOnEdgeLine = false; // an edge crossed at t = 0 or t = 1
    bool throughCorner = false; // two edges crossed at the same t in [0, 1]: a corner on the segment
    bool onEdgeLine = false;    // parallel to an edge, on its line
};

// Read off the record's D·N and W·N, which are whole numbers: t = 0 where W·N = 0, t = 1 where
// W·N = -D·N, and t_i = t_k where W·N_i·D·N_k = W·N_k·D·N_i, all exact.
OutlineTouches TouchesOf(const ClipTrace &trace)
{
    OutlineTouches touches;
    for (std::size_t i = 0; i < trace.edges.size(); ++i) {
        const EdgeStep &e = trace.edges[i];
        if (!e.hasT) {
            touches.onEdgeLine = touches.onEdgeLine || (e.N != GridPoint{0, 0} && e.WN == 0);
            continue;
        }
        touches.endOnEdgeLine = touches.endOnEdgeLine || e.WN == 0 || e.WN == -e.DN;
        if (e.t < 0 || e.t > 1)
            continue;
        for (std::size_t k = i + 1; k < trace.edges.size(); ++k) {
            const EdgeStep &f = trace.edges[k];
            touches.throughCorner = touches.throughCorner || (f.hasT && e.WN * f.DN == f.WN * e.DN);
        }
    }
    return touches;
}

// The first edge (1..n) that rejects the segment, or 0.
int FirstRejection(const ClipTrace &trace)
{
    for (int j = 1; j <= int(trace.edges.size()); ++j)
        if (trace.edges[std::size_t(j - 1)].action == EdgeAction::Reject)
            return j;
    return 0;
}

bool IsHalf(const PixelValue &p)
{
    const Extended below(std::floor(ToDouble(p.value)));
    return p.value - below == Extended(0.5);
}

// A window with an area, from 2 to 8 units across and 2 to 7 up, on the field's nodes.
GridWindow DrawWindow(std::mt19937 &random)
{
    const GridRange &r = WindowCornerRange;
    const int width = UniformInt(random, 2, 8), height = UniformInt(random, 2, 7);
    const int left = UniformInt(random, r.left, r.right - width);
    const int bottom = UniformInt(random, r.bottom, r.top - height);
    return GridWindow{left, bottom, left + width, bottom + height};
}

GridPoint DrawEnd(std::mt19937 &random)
{
    const GridRange &r = SegmentEndRange;
    return GridPoint{UniformInt(random, r.left, r.right), UniformInt(random, r.bottom, r.top)};
}

// Two distinct grid points anywhere on the field.
GridSegment DrawSegmentAnywhere(std::mt19937 &random)
{
    GridSegment s;
    s.p1 = DrawEnd(random);
    do
        s.p2 = DrawEnd(random);
    while (s.p2 == s.p1);
    return s;
}

// Two distinct grid points on a line across the field: x = at (vertical) or y = at, else anywhere.
GridSegment DrawSegmentOnLine(std::mt19937 &random, bool vertical, int at)
{
    const GridRange &r = SegmentEndRange;
    const int lo = vertical ? r.bottom : r.left, hi = vertical ? r.top : r.right;
    const int a = UniformInt(random, lo, hi);
    int b = UniformInt(random, lo, hi - 1);
    if (b >= a)
        ++b;
    return vertical ? GridSegment{{at, a}, {at, b}} : GridSegment{{a, at}, {b, at}};
}

// A triangle, or a convex polygon of 4 to 8 vertices, in a box 3 to 9 units across and 3 to 8 up on
// the field's nodes: the hull of nodes drawn in the box, as many of its vertices as wanted (those of
// a convex polygon in order stay one), drawn again until there are that many and an area of at
// least 4 square units. In the pass's order.
WindowPolygon DrawPolygonWindow(std::mt19937 &random, WindowShape shape)
{
    const GridRange &r = WindowCornerRange;
    for (;;) {
        const int width = UniformInt(random, 3, 9), height = UniformInt(random, 3, 8);
        const int left = UniformInt(random, r.left, r.right - width);
        const int bottom = UniformInt(random, r.bottom, r.top - height);
        const int wanted = shape == WindowShape::Triangle ? 3 : UniformInt(random, 4, kMaxWindowVertices);
        std::vector<GridPoint> nodes;
        for (int k = 0; k < (shape == WindowShape::Triangle ? 3 : 2 * wanted + 4); ++k)
            nodes.push_back(
                {UniformInt(random, left, left + width), UniformInt(random, bottom, bottom + height)});
        std::vector<GridPoint> hull = ConvexHull(nodes);
        while (int(hull.size()) > wanted) // one vertex left out at a time
            hull.erase(hull.begin() + UniformInt(random, 0, int(hull.size()) - 1));
        if (int(hull.size()) != wanted)
            continue;
        WindowPolygon given;
        for (const GridPoint &v : hull)
            given.V[std::size_t(given.count++)] = v;
        if (TwiceArea(given) < 8)
            continue;
        return std::get<ConvexOutline>(ConvexWindow(given)).window;
    }
}

// Two distinct grid points of the field on the line through `through` along `along` (reduced to
// its smallest step); nothing when the field holds fewer than two of them.
std::optional<GridSegment> DrawSegmentAlong(std::mt19937 &random, GridPoint through, GridPoint along)
{
    const GridRange &r = SegmentEndRange;
    std::vector<GridPoint> points;
    for (int k = -40; k <= 40; ++k) {
        const GridPoint p{through.x + k * along.x, through.y + k * along.y};
        if (r.contains(p))
            points.push_back(p);
    }
    if (points.size() < 2)
        return std::nullopt;
    const int a = UniformInt(random, 0, int(points.size()) - 1);
    int b = UniformInt(random, 0, int(points.size()) - 2);
    if (b >= a)
        ++b;
    return GridSegment{points[std::size_t(a)], points[std::size_t(b)]};
}

// A polygon's rare kinds, built along one of its edges: on the edge's line, or on a line parallel
// to it a step or two outside.
std::optional<GridSegment> DrawAlongAnEdge(std::mt19937 &random, const WindowPolygon &w, bool outside)
{
    const int j = UniformInt(random, 0, w.count - 1);
    const GridPoint from = w.V[std::size_t((j + w.count - 1) % w.count)], to = w.V[std::size_t(j)];
    GridPoint d{to.x - from.x, to.y - from.y};
    const int g = std::gcd(std::abs(d.x), std::abs(d.y));
    if (g == 0)
        return std::nullopt;
    d = {d.x / g, d.y / g};
    GridPoint through = from;
    if (outside) { // a lattice step off the line, on the side its inner normal turns from
        const GridPoint n = InnerNormal(from, to);
        const int steps = UniformInt(random, 1, 3);
        const GridPoint off{n.x > 0 ? -1 : n.x < 0 ? 1 : 0, n.y > 0 ? -1 : n.y < 0 ? 1 : 0};
        through = {from.x + steps * off.x, from.y + steps * off.y};
    }
    return DrawSegmentAlong(random, through, d);
}

// A candidate of the kind: the rare ones built along the window's sides, the others anywhere.
Problem DrawCandidate(std::mt19937 &random, ProblemKind kind, WindowShape shape)
{
    if (shape != WindowShape::Rectangle) {
        Problem p;
        const WindowPolygon w = DrawPolygonWindow(random, shape);
        p.window = ConvexOutline{w, false};
        if (kind == ProblemKind::ParallelOutside || kind == ProblemKind::AlongEdge) {
            if (const std::optional<GridSegment> s =
                    DrawAlongAnEdge(random, w, kind == ProblemKind::ParallelOutside)) {
                p.segment = *s;
                return p;
            }
        }
        p.segment = DrawSegmentAnywhere(random);
        return p;
    }

    Problem p;
    const GridWindow w = DrawWindow(random);
    p.window = w;
    const GridRange &r = SegmentEndRange;
    switch (kind) {
    case ProblemKind::ParallelOutside: { // parallel to a side, beyond it
        const int side = UniformInt(random, 0, 3);
        if (side == 0 && w.bottom > r.bottom)
            p.segment = DrawSegmentOnLine(random, false, UniformInt(random, r.bottom, w.bottom - 1));
        else if (side == 1 && w.left > r.left)
            p.segment = DrawSegmentOnLine(random, true, UniformInt(random, r.left, w.left - 1));
        else if (side == 2 && w.top < r.top)
            p.segment = DrawSegmentOnLine(random, false, UniformInt(random, w.top + 1, r.top));
        else if (w.right < r.right)
            p.segment = DrawSegmentOnLine(random, true, UniformInt(random, w.right + 1, r.right));
        else
            p.segment = DrawSegmentOnLine(random, true, UniformInt(random, r.left, w.left - 1));
        return p;
    }
    case ProblemKind::AlongEdge: {
        const int side = UniformInt(random, 0, 3);
        const bool vertical = side % 2 == 1;
        const int at = side == 0 ? w.bottom : side == 1 ? w.left : side == 2 ? w.top : w.right;
        p.segment = DrawSegmentOnLine(random, vertical, at);
        return p;
    }
    default:
        break;
    }
    p.segment = DrawSegmentAnywhere(random);
    return p;
}

} // namespace

const char *ProblemKindName(ProblemKind kind)
{
    for (const KindName &k : kNames)
        if (k.kind == kind)
            return k.name;
    return "";
}

std::optional<ProblemKind> ProblemKindNamed(const std::string &name)
{
    for (const KindName &k : kNames)
        if (name == k.name)
            return k.kind;
    return std::nullopt;
}

const char *ProblemKindMeaning(ProblemKind kind)
{
    for (const KindName &k : kNames)
        if (k.kind == kind)
            return k.meaning;
    return "";
}

const char *ProblemLevelName(ProblemLevel level)
{
    return kLevelNames[int(level)];
}

std::optional<ProblemLevel> ProblemLevelNamed(const std::string &name)
{
    for (const ProblemLevel level : {ProblemLevel::Plain, ProblemLevel::Tricky})
        if (name == ProblemLevelName(level))
            return level;
    return std::nullopt;
}

const char *WindowShapeName(WindowShape shape)
{
    return kShapeNames[int(shape)];
}

std::optional<WindowShape> WindowShapeNamed(const std::string &name)
{
    for (const WindowShape shape : {WindowShape::Rectangle, WindowShape::Triangle, WindowShape::Polygon})
        if (name == WindowShapeName(shape))
            return shape;
    return std::nullopt;
}

bool IsOfKind(const ClipTrace &trace, ProblemKind kind)
{
    const bool visible = trace.visible();
    const int rejected = FirstRejection(trace);
    switch (kind) {
    case ProblemKind::Crossing:
        return visible && trace.t_enter > 0 && trace.t_leave < 1;
    case ProblemKind::StartsInside:
        return visible && trace.t_enter == 0 && trace.t_leave < 1;
    case ProblemKind::EndsInside:
        return visible && trace.t_enter > 0 && trace.t_leave == 1;
    case ProblemKind::Inside:
        return visible && trace.t_enter == 0 && trace.t_leave == 1;
    case ProblemKind::ParallelOutside:
        return rejected != 0 && trace.edges[rejected - 1].DN == 0;
    case ProblemKind::TBeyond:
        return rejected != 0 && trace.edges[rejected - 1].DN != 0;
    case ProblemKind::EnterAfterLeave:
        return rejected == 0 && !visible;
    case ProblemKind::AlongEdge:
        if (trace.D.x == 0 && trace.D.y == 0)
            return false;
        for (const EdgeStep &e : trace.edges)
            if (e.N != GridPoint{0, 0} && e.DN == 0 && e.WN == 0)
                return true;
        return false;
    case ProblemKind::HalfPixel:
        return visible
               && (IsHalf(trace.start.x) || IsHalf(trace.start.y) || IsHalf(trace.end.x)
                   || IsHalf(trace.end.y));
    }
    return false;
}

bool IsOfKind(const ClipTrace &trace, ProblemKind kind, ProblemLevel level)
{
    if (!IsOfKind(trace, kind))
        return false;
    const OutlineTouches touches = TouchesOf(trace);
    const bool onLine = kind == ProblemKind::AlongEdge ? !trace.visible() : touches.onEdgeLine;
    const bool plain = !touches.endOnEdgeLine && !touches.throughCorner && !onLine;
    return plain == (level == ProblemLevel::Plain);
}

int UniformInt(std::mt19937 &random, int lo, int hi)
{
    // The draws below the largest multiple of the range's size that 2^32 holds, each value as many
    // times; the rest are drawn again.
    const std::uint64_t size = std::uint64_t(std::int64_t(hi) - lo) + 1;
    const std::uint64_t limit = (std::uint64_t(1) << 32) / size * size;
    std::uint64_t draw;
    do
        draw = random();
    while (draw >= limit);
    return int(std::int64_t(lo) + std::int64_t(draw % size));
}

Problem DrawProblem(std::mt19937 &random, ProblemKind kind, ProblemLevel level, WindowShape shape)
{
    for (;;) {
        const Problem p = DrawCandidate(random, kind, shape);
        if (IsOfKind(TraceProblem(p), kind, level))
            return p;
    }
}

std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, const std::vector<KindCount> &mix, ProblemLevel level,
                                    WindowShape shape)
{
    const auto same = [](const Problem &a, const Problem &b) {
        const GridSegment &s = a.segment, &z = b.segment;
        return a.window.pass() == b.window.pass()
               && ((s.p1 == z.p1 && s.p2 == z.p2) || (s.p1 == z.p2 && s.p2 == z.p1));
    };
    std::mt19937 random(seed);
    std::vector<Problem> problems;
    constexpr int kinds = int(sizeof kProblemKinds / sizeof kProblemKinds[0]);
    for (const KindCount &share : mix) {
        for (int i = 0; i < share.count; ++i) {
            Problem p;
            do
                p = DrawProblem(random,
                                share.kind ? *share.kind : kProblemKinds[UniformInt(random, 0, kinds - 1)],
                                level, shape);
            while (std::any_of(problems.begin(), problems.end(),
                               [&](const Problem &earlier) { return same(p, earlier); }));
            problems.push_back(p);
        }
    }
    return problems;
}

std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, int count, std::optional<ProblemKind> kind,
                                    ProblemLevel level, WindowShape shape)
{
    return ProblemsOfSeed(seed, {KindCount{kind, count}}, level, shape);
}

std::vector<std::vector<Problem>> VariantsOfSeed(std::uint32_t seed, const std::vector<KindCount> &mix,
                                                 int variants, ProblemLevel level, WindowShape shape)
{
    std::vector<KindCount> all;
    for (int v = 0; v < variants; ++v)
        all.insert(all.end(), mix.begin(), mix.end());
    const std::vector<Problem> problems = ProblemsOfSeed(seed, all, level, shape);
    const std::size_t count = variants > 0 ? problems.size() / std::size_t(variants) : 0;
    std::vector<std::vector<Problem>> sheets;
    for (std::size_t v = 0; v < std::size_t(variants); ++v)
        sheets.emplace_back(problems.begin() + std::ptrdiff_t(v * count),
                            problems.begin() + std::ptrdiff_t((v + 1) * count));
    return sheets;
}
