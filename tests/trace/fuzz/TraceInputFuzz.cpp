// libFuzzer target for what cyrusbeck-trace reads: the first line is a window, every line a
// segment, the way the program takes its options and standard input. Whatever reads well is solved
// and written out as text and JSON. Besides the sanitizers' reports, it stops on a broken promise:
// a refusal that is not one line, a segment that does not read back the same, or pixels that are not
// the press's.
#include "trace/TraceInput.h"
#include "trace/TraceSolution.h"
#include "trace/TraceText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Require(bool promise, const char *what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

void RequireOneLine(const InputError &error)
{
    Require(!error.message.empty() && error.message.find('\n') == std::string::npos, "a refusal is one line");
}

void Solve(const TraceWindow &window, const TraceSegment &segment)
{
    const TraceSolution solution = SolveSegment(window, segment);
    Require(!TraceText(solution).empty(), "a solution is written out");
    Require(TraceJson(solution).find('\n') == std::string::npos, "JSON is one line");

    // The press takes the same segment in pixels (every accepted coordinate has one): the pixels
    // must agree.
    const GridCorners corners = TraceCorners(window);
    const std::optional<PixelLine> press =
        ClipSegment(corners, TraceAxisX, TraceAxisY, TraceAxisX + GridStep * segment.p1.x,
                    TraceAxisY - GridStep * segment.p1.y, TraceAxisX + GridStep * segment.p2.x,
                    TraceAxisY - GridStep * segment.p2.y);
    Require(press.has_value() == solution.visible.has_value(), "the press and the trace agree on visibility");
    if (press)
        Require(*press
                    == PixelLine{solution.visibleStart.x.pixel, solution.visibleStart.y.pixel,
                                 solution.visibleEnd.x.pixel, solution.visibleEnd.y.pixel},
                "the press and the trace agree on the pixels");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::optional<TraceWindow> window;
    std::size_t start = 0;
    for (bool first = true; start <= text.size(); first = false) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;

        if (first) {
            const WindowOrError parsed = ParseWindow(line);
            if (const InputError *error = std::get_if<InputError>(&parsed))
                RequireOneLine(*error);
            else
                window = std::get<TraceWindow>(parsed);
        }
        const SegmentOrError parsed = ParseSegment(line);
        if (const InputError *error = std::get_if<InputError>(&parsed)) {
            RequireOneLine(*error);
            continue;
        }
        const TraceSegment segment = std::get<TraceSegment>(parsed);
        const std::string again = std::to_string(segment.p1.x) + "," + std::to_string(segment.p1.y) + ","
                                  + std::to_string(segment.p2.x) + "," + std::to_string(segment.p2.y);
        const SegmentOrError reread = ParseSegment(again);
        Require(std::holds_alternative<TraceSegment>(reread)
                    && std::get<TraceSegment>(reread).p1 == segment.p1
                    && std::get<TraceSegment>(reread).p2 == segment.p2,
                "a segment reads back the same");
        if (window)
            Solve(*window, segment);
    }
    return 0;
}
