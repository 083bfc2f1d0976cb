#include "ProblemKinds.h"

#include <cmath>

namespace {

struct KindName
{
    ProblemKind kind;
    const char *name;
};

constexpr KindName kNames[] = {
    {ProblemKind::Crossing, "crossing"},
    {ProblemKind::StartsInside, "starts-inside"},
    {ProblemKind::EndsInside, "ends-inside"},
    {ProblemKind::Inside, "inside"},
    {ProblemKind::ParallelOutside, "parallel-outside"},
    {ProblemKind::TBeyond, "t-beyond"},
    {ProblemKind::EnterAfterLeave, "enter-after-leave"},
    {ProblemKind::AlongEdge, "along-edge"},
    {ProblemKind::HalfPixel, "half-pixel"},
};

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

// A candidate of the kind: the rare ones built along the window's sides, the others anywhere.
Problem DrawCandidate(std::mt19937 &random, ProblemKind kind)
{
    Problem p;
    p.window = DrawWindow(random);
    const GridWindow &w = p.window;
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
    p.segment.p1 = DrawEnd(random);
    do
        p.segment.p2 = DrawEnd(random);
    while (p.segment.p2 == p.segment.p1);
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

Problem DrawProblem(std::mt19937 &random, ProblemKind kind)
{
    for (;;) {
        const Problem p = DrawCandidate(random, kind);
        if (IsOfKind(TraceProblem(p), kind))
            return p;
    }
}

std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, int count, std::optional<ProblemKind> kind)
{
    std::mt19937 random(seed);
    std::vector<Problem> problems;
    constexpr int kinds = int(sizeof kProblemKinds / sizeof kProblemKinds[0]);
    for (int i = 0; i < count; ++i)
        problems.push_back(
            DrawProblem(random, kind ? *kind : kProblemKinds[UniformInt(random, 0, kinds - 1)]));
    return problems;
}
