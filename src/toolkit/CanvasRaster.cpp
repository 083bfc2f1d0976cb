#include "CanvasRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace toolkit::raster {

namespace {

// The canvas's rules for a line's pixels, those of QPainter's aliased filling in Qt 6.4:
//  - the outline's corners are put on a grid of 1/64 pixel, rounded to the nearest point;
//  - each pixel row is sampled once, along y = row + 1/2; an edge from a to b (a above b) crosses
//    the rows whose sample line lies below a and not below b;
//  - where it crosses, x is a 16.16 fixed-point number: the slope (dx/dy) truncated to 1/65536,
//    times the distance from a's y to the sample line, floored;
//  - between a left crossing xl and a right one xr the pixels from round(xl) up to, not
//    including, round(xr) are lit (round: halves up).
// tests/toolkit/WideLineRules.h states them once more, one pixel row at a time, for the tests.

// A coordinate in 1/64 pixel, rounded to the nearest, halves away from zero.
inline std::int64_t toSubpixel(double v)
{
    const double s = v * 64.0;
    return static_cast<std::int64_t>(s >= 0 ? s + 0.5 : s - 0.5);
}

// v / 2^n rounded down (right shifts of negative values are arithmetic on our compilers).
inline std::int64_t floorShift(std::int64_t v, int n)
{
    return v >> n;
}

// One edge's crossings with the sample lines of rows top..bottom: x at row top (16.16) and the step
// from row to row.
struct EdgeRun
{
    std::int64_t top, bottom, x, slope;
};

// The run of the edge from (ax, ay) to (bx, by) (1/64 pixel) over the rows first..last; empty
// (top > bottom) when it crosses none of them.
EdgeRun edgeRun(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, int first, int last)
{
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    EdgeRun run{std::max<std::int64_t>(floorShift(ay + 32, 6), first),
                std::min<std::int64_t>(floorShift(by - 32, 6), last), 0, 0};
    if (ay == by)
        run.top = run.bottom + 1; // a horizontal edge crosses no sample line
    if (run.top > run.bottom)
        return run;
    run.slope =
        static_cast<std::int64_t>(static_cast<double>(bx - ax) / static_cast<double>(by - ay) * 65536.0);
    // 16.16 from here on: one row is 65536, 1/64 pixel is 1024.
    const std::int64_t down = run.top * 65536 + 32768 - ay * 1024;
    run.x = ax * 1024 + floorShift(run.slope * down, 16);
    return run;
}

// Fills a convex outline of four corners (1/64 pixel, in order around it) over rows first..last.
// The corners split the outline into two chains from its topmost corner down to its lowest one;
// each row's sample line crosses each chain once, and the pixels between the crossings are lit.
void fillConvex4(const Pixels &pixels, const std::int64_t (&cx)[4], const std::int64_t (&cy)[4], int first,
                 int last, std::uint32_t color)
{
    int top = 0, bottom = 0;
    for (int k = 1; k < 4; ++k) {
        if (cy[k] < cy[top])
            top = k;
        if (cy[k] > cy[bottom])
            bottom = k;
    }
    EdgeRun chains[2][3];
    int lengths[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const int step = side == 0 ? 1 : 3; // forwards or backwards round the outline
        for (int k = top; k != bottom; k = (k + step) % 4) {
            const int next = (k + step) % 4;
            const EdgeRun run = edgeRun(cx[k], cy[k], cx[next], cy[next], first, last);
            if (run.top <= run.bottom)
                chains[side][lengths[side]++] = run;
        }
    }
    if (lengths[0] == 0 || lengths[1] == 0)
        return;
    // Both chains cross the same rows, one after another along each chain.
    std::int64_t row = chains[0][0].top;
    const std::int64_t end = chains[0][lengths[0] - 1].bottom;
    int a = 0, b = 0;
    while (row <= end) {
        while (a < lengths[0] && chains[0][a].bottom < row)
            ++a;
        while (b < lengths[1] && chains[1][b].bottom < row)
            ++b;
        if (a == lengths[0] || b == lengths[1])
            return;
        const EdgeRun &ea = chains[0][a];
        const EdgeRun &eb = chains[1][b];
        std::int64_t xa = ea.x + (row - ea.top) * ea.slope;
        std::int64_t xb = eb.x + (row - eb.top) * eb.slope;
        const std::int64_t stop = std::min(ea.bottom, eb.bottom);
        for (; row <= stop; ++row, xa += ea.slope, xb += eb.slope) {
            const std::int64_t l = std::min(xa, xb), r = std::max(xa, xb);
            const int from = std::max(static_cast<int>(floorShift(l + 32768, 16)), 0);
            const int to = std::min(static_cast<int>(floorShift(r + 32768, 16)), pixels.width);
            std::uint32_t *line = pixels.row(static_cast<int>(row));
            for (int x = from; x < to; ++x)
                line[x] = color;
        }
    }
}

inline void fillSpan(const Pixels &pixels, int y, int from, int to, std::uint32_t color)
{
    from = std::max(from, 0);
    to = std::min(to, pixels.width);
    if (from < to)
        std::fill(pixels.row(y) + from, pixels.row(y) + to, color);
}

} // namespace

void fillRect(const Pixels &pixels, const QRect &rect, std::uint32_t color)
{
    const QRect area = rect.intersected(QRect(0, 0, pixels.width, pixels.height));
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(pixels.row(y) + area.left(), area.width(), color);
}

void wideLine(const Pixels &pixels, int x1, int y1, int x2, int y2, std::uint32_t color)
{
    if (x1 == x2 && y1 == y2)
        return;
    // The outline keeps within 2 pixels of the box of the ends.
    if (std::max(x1, x2) + 2 < 0 || std::min(x1, x2) - 2 >= pixels.width || std::max(y1, y2) + 2 < 0
        || std::min(y1, y2) - 2 >= pixels.height)
        return;

    // The body: the rectangle 1.5 pixels either side of the line, corners on the 1/64 grid.
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ox = -dy / length * 1.5, oy = dx / length * 1.5;
    const std::int64_t cx[4] = {toSubpixel(x1 + ox), toSubpixel(x2 + ox), toSubpixel(x2 - ox),
                                toSubpixel(x1 - ox)};
    const std::int64_t cy[4] = {toSubpixel(y1 + oy), toSubpixel(y2 + oy), toSubpixel(y2 - oy),
                                toSubpixel(y1 - oy)};

    const int first = std::max(std::min(y1, y2) - 2, 0);
    const int last = std::min(std::max(y1, y2) + 2, pixels.height - 1);
    fillConvex4(pixels, cx, cy, first, last, color);

    // The round caps: the pixel centres within 1.5 pixels of an end are the four around it, and
    // no other centre comes close to the cap's edge.
    fillRect(pixels, QRect(x1 - 1, y1 - 1, 2, 2), color);
    fillRect(pixels, QRect(x2 - 1, y2 - 1, 2, 2), color);
}

bool thinStraightLine(const Pixels &pixels, int x1, int y1, int x2, int y2, std::uint32_t color)
{
    if (y1 == y2) {
        if (y1 >= 0 && y1 < pixels.height)
            fillSpan(pixels, y1, std::min(x1, x2), std::max(x1, x2) + 1, color);
        return true;
    }
    if (x1 == x2) {
        if (x1 >= 0 && x1 < pixels.width) {
            const int top = std::max(std::min(y1, y2), 0);
            const int bottom = std::min(std::max(y1, y2), pixels.height - 1);
            for (int y = top; y <= bottom; ++y)
                pixels.row(y)[x1] = color;
        }
        return true;
    }
    return false;
}

namespace {

// The marker's pixels around its box, whose top-left corner is the second row's second pixel:
// '#' the pen, 'o' the brush, '.' untouched. These are the pixels QPainter gives the same ellipse.
constexpr int kMarkerSide = 7;
constexpr int kMarkerOrigin = -1; // the first row and column, from the box's top-left corner
constexpr const char *kMarkerPicture[kMarkerSide] = {
    "..###..", //
    ".#####.", //
    "#######", //
    "###o###", //
    "#######", //
    ".#####.", //
    "..###..", //
};

} // namespace

void marker(const Pixels &pixels, int left, int top, std::uint32_t pen, std::uint32_t brush)
{
    for (int row = 0; row < kMarkerSide; ++row) {
        const int y = top + kMarkerOrigin + row;
        if (y < 0 || y >= pixels.height)
            continue;
        std::uint32_t *line = pixels.row(y);
        for (int column = 0; column < kMarkerSide; ++column) {
            const int x = left + kMarkerOrigin + column;
            const char kind = kMarkerPicture[row][column];
            if (kind != '.' && x >= 0 && x < pixels.width)
                line[x] = kind == 'o' ? brush : pen;
        }
    }
}

} // namespace toolkit::raster
