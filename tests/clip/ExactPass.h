// The pass's table worked out with exact integers, edge by edge, as a student writes it: W, D·N and
// W·N, t = -W·N / D·N as a fraction in lowest terms, how the segment meets the edge and what the edge
// does to the range. Whether t raises t_enter, lowers t_leave or lies beyond [0, 1] is decided on t
// as the program stores it (the rounding ExactRounding.h models), as the program decides it.
// The companions' tables are checked against it.
#pragma once

#include "clip/ExactRounding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace exact {

enum class Meets { Entering, Leaving, Parallel, NoNormal };
enum class Does { NoChange, Enter, Leave, Reject };

struct EdgeRow
{
    std::int64_t wx = 0, wy = 0, DN = 0, WN = 0;
    bool hasT = false;
    std::int64_t tNumerator = 0, tDenominator = 1; // lowest terms, the denominator positive
    Meets meets = Meets::Parallel;
    Does does = Does::NoChange;
    bool again = false; // a rejection after an earlier edge's
    Dyadic tEnter, tLeave; // the range as this edge leaves it, as the program stores it
};

// Edge j runs from V(j-1) to Vj (V0 being Vn), Vj its reference point, its inner normal
// (Vj.y - V(j-1).y, V(j-1).x - Vj.x); S is the segment's start p1 and D = p2 - p1.
inline std::vector<EdgeRow> Rows(const WindowPolygon &window, GridPoint p1, GridPoint p2)
{
    const auto &V = window.V;
    const int n = window.count;
    const Rules rules{Arithmetic::Extended};
    const std::int64_t dx = p2.x - p1.x, dy = p2.y - p1.y;
    const Dyadic zero = FromInt(0), one = FromInt(1);
    Dyadic tEnter = zero, tLeave = one;
    bool rejected = false;
    std::vector<EdgeRow> rows(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const GridPoint &prev = V[std::size_t((j + n - 1) % n)], &cur = V[std::size_t(j)];
        const std::int64_t nx = cur.y - prev.y, ny = prev.x - cur.x;
        EdgeRow &row = rows[std::size_t(j)];
        row.wx = p1.x - cur.x;
        row.wy = p1.y - cur.y;
        row.DN = dx * nx + dy * ny;
        row.WN = row.wx * nx + row.wy * ny;
        if (nx == 0 && ny == 0) {
            row.meets = Meets::NoNormal;
        } else if (row.DN == 0) {
            row.meets = Meets::Parallel;
            if (row.WN < 0)
                row.does = Does::Reject;
        } else {
            row.hasT = true;
            const std::int64_t g = std::gcd(row.WN, row.DN);
            row.tNumerator = (row.DN > 0 ? -row.WN : row.WN) / g;
            row.tDenominator = (row.DN > 0 ? row.DN : -row.DN) / g;
            const Dyadic t = rules.Parameter(row.WN, row.DN);
            if (row.DN > 0) {
                row.meets = Meets::Entering;
                if (Compare(t, one) > 0)
                    row.does = Does::Reject;
                else if (Compare(t, tEnter) > 0)
                    row.does = Does::Enter, tEnter = t;
            } else {
                row.meets = Meets::Leaving;
                if (Compare(t, zero) < 0)
                    row.does = Does::Reject;
                else if (Compare(t, tLeave) < 0)
                    row.does = Does::Leave, tLeave = t;
            }
        }
        if (row.does == Does::Reject) {
            row.again = rejected;
            rejected = true;
            tEnter = one;
            tLeave = zero;
        }
        row.tEnter = tEnter;
        row.tLeave = tLeave;
    }
    return rows;
}

inline std::vector<EdgeRow> Rows(const GridCorners &corners, GridPoint p1, GridPoint p2)
{
    return Rows(PolygonOfCorners(corners), p1, p2);
}

// The vertices as a person gives them, in the pass's order: twice the signed area (grid y up) is
// positive for vertices given counter-clockwise, which are then taken the other way round from the
// first, V1 = v1, V2 = vn, ...; clockwise ones and those of no area as they stand.
inline WindowPolygon PassOrder(const WindowPolygon &given)
{
    std::int64_t twiceArea = 0;
    for (int i = 0; i < given.count; ++i) {
        const GridPoint &a = given.V[std::size_t(i)], &b = given.V[std::size_t((i + 1) % given.count)];
        twiceArea += std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y;
    }
    if (twiceArea <= 0)
        return given;
    WindowPolygon turned = given;
    for (int i = 1; i < given.count; ++i)
        turned.V[std::size_t(i)] = given.V[std::size_t(given.count - i)];
    return turned;
}

// The windows (by their sides: left, bottom, right, top) and segment ends the companions' tables
// are swept over: every kind of window the field takes, degenerate ones included, and ends inside,
// on the sides and corners, and outside of them, in every direction.
struct SweepWindow
{
    int left, bottom, right, top;
};
inline constexpr SweepWindow kSweepWindows[] = {
    {-2, -2, 4, 3}, // the worked example
    {1, -2, 1, 3},  // no width
    {-3, 1, 4, 1},  // no height
    {0, 0, 0, 0},   // one node
    {7, 7, 8, 8},   // one cell, in the field's corner
    {-9, -8, 9, 8}, // the whole field
};
inline constexpr int kSweepXs[] = {-10, -5, -2, 0, 1, 4, 7, 9};
inline constexpr int kSweepYs[] = {-8, -4, -2, 0, 1, 3, 5, 9};

// Hands every window and segment of the sweep to visit(window, segment); a fatal failure inside ends
// the sweep, as it would end a test's own loop.
template <typename Visit>
void ForEachSweepProblem(Visit visit)
{
    for (const SweepWindow &w : kSweepWindows)
        for (int x1 : kSweepXs)
            for (int y1 : kSweepYs)
                for (int x2 : kSweepXs)
                    for (int y2 : kSweepYs) {
                        visit(GridWindow{w.left, w.bottom, w.right, w.top}, GridSegment{{x1, y1}, {x2, y2}});
                        if (::testing::Test::HasFatalFailure())
                            return;
                    }
}

} // namespace exact
