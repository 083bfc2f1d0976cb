// The canvas's rules for a 3-pixel round-capped line, written out a second time, plainly and one
// pixel row at a time, so that the canvas's fast drawing can be held against them on every Qt
// version (QPainter's own filling has changed between versions; the canvas's must not):
//  - the body is the rectangle 1.5 pixels either side of the line, its corners rounded to the
//    nearest 1/64 pixel (halves away from zero);
//  - each pixel row is sampled once, along y = row + 1/2; an edge from a to b (a above b) crosses
//    the rows whose sample line lies below a and not below b;
//  - where it crosses, x is a 16.16 fixed-point number: the slope dx/dy truncated to 1/65536,
//    times the distance from a's y down to the sample line, floored, added to a's x;
//  - between the row's two crossings xl < xr the pixels from round(xl) up to, not including,
//    round(xr) are lit (round: halves up);
//  - each round cap lights the pixels whose centres lie within 1.5 pixels of its end.
// A line from a point to itself lights nothing.
#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace wide_line_rules {

// A coordinate in 1/64 pixel, rounded to the nearest, halves away from zero.
inline std::int64_t sixtyFourths(double v)
{
    return static_cast<std::int64_t>(std::llround(v * 64.0));
}

// a / b rounded down, for b > 0.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

struct Corner
{
    std::int64_t x, y; // 1/64 pixel
};

// Where the edge from p to q crosses the sample line of the row, in 16.16, or false when it does not.
inline bool crossing(Corner p, Corner q, std::int64_t row, std::int64_t &x)
{
    const Corner a = p.y <= q.y ? p : q; // the upper end
    const Corner b = p.y <= q.y ? q : p;
    const std::int64_t sample = row * 64 + 32;
    if (!(a.y < sample && sample <= b.y))
        return false;
    const auto slope =
        static_cast<std::int64_t>(static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y) * 65536.0);
    const std::int64_t down = (sample - a.y) * 1024; // 16.16
    x = a.x * 1024 + floorDiv(slope * down, 65536);
    return true;
}

// Draws the line into an RGB32 image by the rules above.
inline void draw(QImage &image, int x1, int y1, int x2, int y2, QRgb color)
{
    if (x1 == x2 && y1 == y2)
        return;
    const std::uint32_t pixel = 0xFF000000u | color;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy); // the squares are exact, the root rounded once
    const double ox = -dy / length * 1.5, oy = dx / length * 1.5;
    const std::vector<Corner> outline = {{sixtyFourths(x1 + ox), sixtyFourths(y1 + oy)},
                                         {sixtyFourths(x2 + ox), sixtyFourths(y2 + oy)},
                                         {sixtyFourths(x2 - ox), sixtyFourths(y2 - oy)},
                                         {sixtyFourths(x1 - ox), sixtyFourths(y1 - oy)}};
    for (int row = 0; row < image.height(); ++row) {
        std::vector<std::int64_t> xs;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            std::int64_t x = 0;
            if (crossing(outline[k], outline[(k + 1) % outline.size()], row, x))
                xs.push_back(x);
        }
        auto *line = reinterpret_cast<std::uint32_t *>(image.scanLine(row));
        if (xs.size() == 2) {
            const auto [l, r] = std::minmax(xs[0], xs[1]);
            const std::int64_t from = std::max<std::int64_t>(floorDiv(l + 32768, 65536), 0);
            const std::int64_t to = std::min<std::int64_t>(floorDiv(r + 32768, 65536), image.width());
            for (std::int64_t x = from; x < to; ++x)
                line[x] = pixel;
        }
        for (const auto &[ex, ey] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            // No pixel centre more than two pixels from the end lies within the cap.
            for (int x = std::max(ex - 2, 0); x <= std::min(ex + 2, image.width() - 1); ++x) {
                const double cx = x + 0.5 - ex, cy = row + 0.5 - ey;
                if (cx * cx + cy * cy < 2.25)
                    line[x] = pixel;
            }
        }
    }
}

} // namespace wide_line_rules
