// Brute-force search for segments whose clipped pixels depend on the extended steps: clips every
// segment between grid nodes of the standard field (AxisX = 300, AxisY = 270, pixels 30..570 x
// 30..510 in steps of 30, plus the half-placed end at pixel (0,0)) against every rectangular
// window with corners on nodes (grid x -9..9, y -8..8, corners in the normal clockwise order), once
// with ClipSegment and once all in plain double, and prints the inputs where the pixels differ.
//
// Not part of the test run. Build and run:
//   cmake --build build --target find_half_pixel_cases && build/tests/clip/find_half_pixel_cases
// Options: --limit N   print at most N differing cases (default: all; the count is always given)
//          --windows K only the first K windows (a quick look)
#include "../tests/clip/PlainDoubleClip.h"
#include "clip/CyrusBeck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int AxisX = 300;
constexpr int AxisY = 270;

struct End
{
    int px, py;
};

void Print(const std::optional<PixelLine> &l)
{
    if (l)
        std::printf("(%d,%d)->(%d,%d)", l->x1, l->y1, l->x2, l->y2);
    else
        std::printf("nothing");
}

} // namespace

int main(int argc, char **argv)
{
    long long limit = -1;
    long long windowLimit = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--limit"))
            limit = std::atoll(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--windows"))
            windowLimit = std::atoll(argv[i + 1]);
    }

    std::vector<End> ends;
    for (int py = 30; py <= 510; py += 30)
        for (int px = 30; px <= 570; px += 30)
            ends.push_back({px, py});
    ends.push_back({0, 0});

    long long windows = 0, calls = 0, differing = 0, visibilityDiffers = 0;
    std::map<std::pair<int, int>, long long> byShift; // (largest |dx|, largest |dy|) -> count
    std::map<int, long long> bySegmentsLength;        // max(|dX|,|dY|) in grid units -> count
    long long withHalfEnd = 0;
    long long movedEndDiffers = 0; // plain double already puts a clipped end elsewhere in the grid
    long long pixelStepOnly = 0;   // same grid ends; only Axis + 30*x rounds differently

    for (int L = -9; L <= 9; ++L)
        for (int R = L; R <= 9; ++R)
            for (int B = -8; B <= 8; ++B)
                for (int T = B; T <= 8; ++T) {
                    if (windowLimit >= 0 && windows >= windowLimit)
                        goto done;
                    ++windows;
                    const GridCorners corners{GridPoint{L, B}, GridPoint{L, T}, GridPoint{R, T},
                                              GridPoint{R, B}};
                    for (const End &a : ends)
                        for (const End &b : ends) {
                            ++calls;
                            const auto ext = ClipSegment(corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
                            const auto dbl =
                                plain_double::Clip(corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
                            if (ext == dbl)
                                continue;
                            ++differing;
                            if (ext.has_value() != dbl.has_value()) {
                                ++visibilityDiffers;
                            } else {
                                const int dx =
                                    std::max(std::abs(ext->x1 - dbl->x1), std::abs(ext->x2 - dbl->x2));
                                const int dy =
                                    std::max(std::abs(ext->y1 - dbl->y1), std::abs(ext->y2 - dbl->y2));
                                ++byShift[{dx, dy}];
                            }
                            if ((a.px == 0 && a.py == 0) || (b.px == 0 && b.py == 0))
                                ++withHalfEnd;
                            const GridPoint ga = PixelToGrid(AxisX, AxisY, a.px, a.py);
                            const GridPoint gb = PixelToGrid(AxisX, AxisY, b.px, b.py);
                            const ClipTrace extTrace = TraceClip(corners, AxisX, AxisY, ga, gb);
                            const auto dblGrid = plain_double::ClipInGrid(corners, ga, gb);
                            const GridLine &extGrid = extTrace.part;
                            if (extTrace.visible() && dblGrid && extGrid.x1 == dblGrid->x1
                                && extGrid.y1 == dblGrid->y1 && extGrid.x2 == dblGrid->x2 && extGrid.y2 == dblGrid->y2)
                                ++pixelStepOnly;
                            else
                                ++movedEndDiffers;
                            ++bySegmentsLength[std::max(std::abs(gb.x - ga.x), std::abs(gb.y - ga.y))];
                            if (limit < 0 || differing <= limit) {
                                std::printf("window L=%d R=%d B=%d T=%d  segment pixel (%d,%d)->(%d,%d) grid "
                                            "(%d,%d)->(%d,%d)"
                                            "  extended ",
                                            L, R, B, T, a.px, a.py, b.px, b.py, ga.x, ga.y, gb.x, gb.y);
                                Print(ext);
                                std::printf("  double ");
                                Print(dbl);
                                std::printf("\n");
                            }
                        }
                }
done:
    std::fprintf(stderr,
                 "windows %lld, clip calls %lld, differing %lld (visibility differs in %lld, "
                 "with the (0,0) end %lld)\n",
                 windows, calls, differing, visibilityDiffers, withHalfEnd);
    std::fprintf(stderr, "  same grid ends, only the pixel step differs: %lld; a moved end differs: %lld\n",
                 pixelStepOnly, movedEndDiffers);

    // The quotient t = -WN/DN: rounding it to the extended type and then to double gives another
    // double than rounding it once only when |DN| is large; find the smallest such divisor.
    int smallestDivisor = 0;
    for (int q = 1; q <= 4096 && !smallestDivisor; ++q)
        for (int p = -4096; p <= 4096; ++p) {
            const volatile double a = p, b = q;
            if (ToDouble(Extended(p) / Extended(q)) != a / b) {
                smallestDivisor = q;
                break;
            }
        }
    std::fprintf(stderr, "  smallest DN (up to 4096) whose quotient rounds differently: %d\n",
                 smallestDivisor);
    for (const auto &[shift, count] : byShift)
        std::fprintf(stderr, "  largest pixel shift x %d, y %d: %lld\n", shift.first, shift.second, count);
    for (const auto &[len, count] : bySegmentsLength)
        std::fprintf(stderr, "  segment extent %d grid units: %lld\n", len, count);
    return 0;
}
