// A thousand seeds of every kind at each level on each window shape, each problem read again in
// exact fractions from its window's vertices and segment alone, apart from the pass: what the kind means in
// the window, and whether the segment touches the window's outline (an end on an edge's line, a corner on the
// segment, the segment on an edge's line, one along an edge meeting the window in a point or not at all) as
// only a tricky problem may. The native suite's: the sanitizers, qemu and Wine run the pass's own checks.
#include "steps/core/ProblemKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// p/q with q > 0, of the small whole numbers of the field.
struct Fraction
{
    std::int64_t p = 0, q = 1;
};

Fraction Ratio(std::int64_t p, std::int64_t q)
{
    return q < 0 ? Fraction{-p, -q} : Fraction{p, q};
}

bool operator<(Fraction a, Fraction b)
{
    return a.p * b.q < b.p * a.q;
}

bool operator==(Fraction a, Fraction b)
{
    return a.p * b.q == b.p * a.q;
}

// A pixel coordinate, axis + step·(s + t·d) for t = p/q, is exactly a half.
bool IsHalfPixel(int axis, int step, std::int64_t s, std::int64_t d, Fraction t)
{
    const std::int64_t twice = 2 * (std::int64_t(axis) * t.q + step * (s * t.q + d * t.p)); // over t.q
    return twice % t.q == 0 && (twice / t.q) % 2 != 0;
}

// What the window and the segment are to each other, in exact arithmetic.
struct Reading
{
    bool startInside = false, endInside = false;               // strictly inside
    bool meets = false;                                        // the segment meets the closed window
    Fraction enter, leave;                                     // the visible range of t where it meets
    bool outsideByParallel = false, outsideByCrossing = false; // wholly on an edge's outer side
    bool endOnALine = false, cornerOnIt = false, onAnEdgesLine = false,
         endOnACrossLine = false; // corner: a tie
    bool halfPixel = false;
};

Reading Read(const Problem &problem)
{
    const WindowPolygon w = problem.window.pass();
    const GridPoint s = problem.segment.p1, e = problem.segment.p2;
    const std::int64_t dx = e.x - s.x, dy = e.y - s.y;
    // Each edge's line V(j-1) -> Vj as a function of the point, positive on the inner side: the
    // vertices run clockwise, so the inside lies to the right of each edge.
    const auto side = [&](int j, GridPoint p) {
        const GridPoint from = w.V[std::size_t((j + w.count - 1) % w.count)], to = w.V[std::size_t(j)];
        return std::int64_t(to.y - from.y) * (p.x - to.x) + std::int64_t(from.x - to.x) * (p.y - to.y);
    };
    Reading r;
    r.startInside = r.endInside = true;
    r.enter = {0, 1};
    r.leave = {1, 1};
    bool firstOutsideFound = false;
    std::vector<Fraction> crossings;
    for (int j = 0; j < w.count; ++j) {
        const std::int64_t a = side(j, s), b = side(j, e); // > 0 inside
        r.startInside = r.startInside && a > 0;
        r.endInside = r.endInside && b > 0;
        const bool parallel = a == b;
        if (parallel && a == 0)
            r.onAnEdgesLine = true;
        if (!parallel && (a == 0 || b == 0))
            r.endOnACrossLine = true;
        r.endOnALine = r.endOnALine || a == 0 || b == 0;
        if (a < 0 && b < 0 && !firstOutsideFound) {
            firstOutsideFound = true;
            (parallel ? r.outsideByParallel : r.outsideByCrossing) = true;
        }
        if (parallel)
            continue;
        const Fraction t = Ratio(a, a - b); // where the line is crossed
        crossings.push_back(t);
        if (a < b)
            r.enter = std::max(r.enter, t, [](Fraction x, Fraction y) { return x < y; });
        else
            r.leave = std::min(r.leave, t, [](Fraction x, Fraction y) { return x < y; });
    }
    const bool outside = r.outsideByParallel || r.outsideByCrossing;
    r.meets = !outside && !(r.leave < r.enter);

    // Two edges' lines crossed at the same t of the segment: at a corner on it, or (on a polygon)
    // where the lines of two edges that are not neighbours meet.
    for (std::size_t i = 0; i < crossings.size(); ++i)
        for (std::size_t k = i + 1; k < crossings.size(); ++k)
            r.cornerOnIt = r.cornerOnIt
                           || (crossings[i] == crossings[k] && !(crossings[i] < Fraction{0, 1})
                               && !(Fraction{1, 1} < crossings[i]));
    if (r.meets && r.enter < r.leave)
        for (const Fraction t : {r.enter, r.leave})
            r.halfPixel = r.halfPixel || IsHalfPixel(FieldAxisX, GridStep, s.x, dx, t)
                          || IsHalfPixel(FieldAxisY, -GridStep, s.y, dy, t);
    return r;
}

// The kind's meaning, read from the geometry.
bool MeansKind(const Reading &r, ProblemKind kind)
{
    const bool visible = r.meets && r.enter < r.leave;
    switch (kind) {
    case ProblemKind::Crossing:
        return visible && Fraction{0, 1} < r.enter && r.leave < Fraction{1, 1};
    case ProblemKind::StartsInside:
        return visible && r.enter == Fraction{0, 1} && r.leave < Fraction{1, 1};
    case ProblemKind::EndsInside:
        return visible && Fraction{0, 1} < r.enter && r.leave == Fraction{1, 1};
    case ProblemKind::Inside:
        return visible && r.enter == Fraction{0, 1} && r.leave == Fraction{1, 1};
    case ProblemKind::ParallelOutside:
        return r.outsideByParallel;
    case ProblemKind::TBeyond:
        return r.outsideByCrossing;
    case ProblemKind::EnterAfterLeave:
        return !r.outsideByParallel && !r.outsideByCrossing && !visible;
    case ProblemKind::AlongEdge:
        return r.onAnEdgesLine;
    case ProblemKind::HalfPixel:
        return r.halfPixel;
    }
    return false;
}

// Whether the segment touches the outline in a way that only a tricky problem may.
bool Touches(const Reading &r, ProblemKind kind)
{
    if (kind == ProblemKind::AlongEdge) // on an edge's line by its kind
        return r.endOnACrossLine || !(r.meets && r.enter < r.leave);
    return r.endOnALine || r.cornerOnIt;
}

TEST(exactKinds, AThousandSeedsOfEachKindLevelAndShapeAreWhatTheySay)
{
    if (!CYRUSBECK_NATIVE_SUITE)
        GTEST_SKIP() << "read once, in the native suite (its 1,000 seeds a kind take long in the "
                        "sanitizer build and an emulator, which run the pass's own checks)";
    for (const WindowShape shape : {WindowShape::Rectangle, WindowShape::Triangle, WindowShape::Polygon})
        for (const ProblemKind kind : kProblemKinds) {
            for (const ProblemLevel level : {ProblemLevel::Plain, ProblemLevel::Tricky}) {
                const std::string name = std::string(WindowShapeName(shape)) + " " + ProblemKindName(kind)
                                         + " " + ProblemLevelName(level);
                SCOPED_TRACE(name);
                int strict = 0; // plain: of the kind in its strictest sense
                for (std::uint32_t seed = 0; seed < 1000; ++seed) {
                    const Problem p = ProblemsOfSeed(seed, 1, kind, level, shape).front();
                    const Reading r = Read(p);
                    const std::string where = "seed " + std::to_string(seed);
                    ASSERT_EQ(p.window.sides() != nullptr, shape == WindowShape::Rectangle) << where;
                    const int vertices = p.window.pass().count;
                    ASSERT_TRUE(shape == WindowShape::Rectangle  ? vertices == 4
                                : shape == WindowShape::Triangle ? vertices == 3
                                                                 : vertices >= 4 && vertices <= 8)
                        << where;
                    ASSERT_TRUE(MeansKind(r, kind)) << where;
                    ASSERT_EQ(Touches(r, kind), level == ProblemLevel::Tricky) << where;
                    if (level == ProblemLevel::Plain) {
                        // Strictly inside means both ends inside; crossing, in and out through edges
                        // with both ends outside; along an edge, on the window's outline a length.
                        switch (kind) {
                        case ProblemKind::Inside:
                            strict += r.startInside && r.endInside;
                            break;
                        case ProblemKind::Crossing:
                            strict += !r.startInside && !r.endInside && !r.cornerOnIt;
                            break;
                        case ProblemKind::StartsInside:
                            strict += r.startInside && !r.endInside;
                            break;
                        case ProblemKind::EndsInside:
                            strict += !r.startInside && r.endInside;
                            break;
                        default:
                            strict += 1;
                        }
                    }
                }
                if (level == ProblemLevel::Plain) {
                    EXPECT_EQ(strict, 1000);
                }
            }
        }
}

} // namespace
