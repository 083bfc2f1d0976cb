// Prints, for a sweep of windows, a digest of the pixels the clipping draws for every segment
// between grid nodes: one line per window. Built once with each Extended type; the test that runs
// both compares their lines, so that a difference names the window it is in.
#include "clip/CyrusBeck.h"

#include "ClipWindows.h"
#include "support/StandardAxes.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace standard_field;

// FNV-1a over the visible parts, each with its four pixels, and the hidden ones as a mark.
class Digest
{
public:
    void add(const std::optional<PixelLine> &part)
    {
        if (!part) {
            mix(0xffffffffu);
            return;
        }
        ++visible_;
        for (int v : {part->x1, part->y1, part->x2, part->y2})
            mix(static_cast<std::uint32_t>(v));
    }
    std::uint64_t value() const { return hash_; }
    long visible() const { return visible_; }

private:
    void mix(std::uint32_t v)
    {
        for (int k = 0; k < 4; ++k, v >>= 8)
            hash_ = (hash_ ^ (v & 0xffu)) * 0x100000001b3u;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325u;
    long visible_ = 0;
};

void PrintWindow(const GridCorners &corners, const std::vector<FieldPixel> &ends)
{
    Digest digest;
    long segments = 0;
    for (const FieldPixel &a : ends)
        for (const FieldPixel &b : ends) {
            digest.add(ClipSegment(corners, AxisX, AxisY, a.px, a.py, b.px, b.py));
            ++segments;
        }
    std::printf("window (%d,%d) (%d,%d) (%d,%d) (%d,%d): %ld segments, %ld visible, digest %016llx\n",
                corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x, corners[2].y,
                corners[3].x, corners[3].y, segments, digest.visible(),
                static_cast<unsigned long long>(digest.value()));
}

std::vector<FieldPixel> NodesWithin(int radius)
{
    std::vector<FieldPixel> ends;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            ends.push_back({AxisX + GridStep * x, AxisY - GridStep * y});
    return ends;
}

} // namespace

int main()
{
    // Every window with its sides within 3 units of the origin, zero widths and heights included,
    // against every segment between nodes within 5 units.
    const std::vector<FieldPixel> near = NodesWithin(5);
    for (int L = -3; L <= 3; ++L)
        for (int R = L; R <= 3; ++R)
            for (int B = -3; B <= 3; ++B)
                for (int T = B; T <= 3; ++T)
                    PrintWindow(Window(L, B, R, T), near);
    // Windows of the standard field where ends fall on half pixels, against every segment of the
    // field.
    const std::vector<FieldPixel> field = FieldEnds();
    for (const GridCorners &w :
         {Window(-2, -2, 4, 3), Window(-9, -8, -8, -7), Window(-2, -7, 2, 7), Window(-9, -8, 9, 8)})
        PrintWindow(w, field);
    return 0;
}
