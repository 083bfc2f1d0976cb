// libFuzzer target for what cyrusbeck-trace reads: the first line is a window by its sides or by
// its vertices, every line a segment, the way the program takes its options and standard input.
// Whatever reads well is solved and written out as text and JSON; the whole input is also run
// through the program's own loop as its standard input. Besides the sanitizers' reports, it stops
// on a broken promise: a refusal that is not one line, a segment that does not read back the same,
// pixels that are not the press's, a polygon whose order does not read back as itself, a visible
// part outside the polygon's bounds, or JSON lines that do not answer the input lines one for one.
#include "../CollectedOutput.h"
#include "field/Field.h"
#include "reading/GridInput.h"
#include "trace/TraceRun.h"
#include "trace/TraceText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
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
    const std::string text = InputErrorText(error);
    Require(!text.empty() && text.find('\n') == std::string::npos, "a refusal is one line");
}

void Solve(const GridWindow &window, const GridSegment &segment)
{
    const GridCorners corners = WindowCorners(window);
    const ClipTrace trace = TraceClip(corners, FieldAxisX, FieldAxisY, segment.p1, segment.p2);
    Require(!TraceText(window, segment, trace).empty(), "a solution is written out");
    Require(TraceJson(1, window, segment, trace).find('\n') == std::string::npos, "JSON is one line");

    // The press takes the same segment in pixels (every accepted coordinate has one): the pixels
    // must agree.
    const std::optional<PixelLine> press =
        ClipSegment(corners, FieldAxisX, FieldAxisY, FieldAxisX + GridStep * segment.p1.x,
                    FieldAxisY - GridStep * segment.p1.y, FieldAxisX + GridStep * segment.p2.x,
                    FieldAxisY - GridStep * segment.p2.y);
    Require(press.has_value() == trace.visible(), "the press and the trace agree on visibility");
    if (press)
        Require(*press == trace.pixels(), "the press and the trace agree on the pixels");
}

std::string NumbersText(const WindowPolygon &p)
{
    std::string text;
    for (int i = 0; i < p.count; ++i)
        text += (i > 0 ? "," : "") + std::to_string(p.V[std::size_t(i)].x) + ","
                + std::to_string(p.V[std::size_t(i)].y);
    return text;
}

// A polygon that reads is convex and in the pass's order: written out again, it reads as itself.
void RequireReadsBack(const ConvexOutline &outline)
{
    const PolygonOrError again = ParsePolygon(NumbersText(outline.window));
    Require(std::holds_alternative<ConvexOutline>(again), "a polygon in the pass's order reads back");
    const ConvexOutline &reread = std::get<ConvexOutline>(again);
    Require(NumbersText(reread.window) == NumbersText(outline.window) && !reread.reversed,
            "a polygon in the pass's order reads back as itself");
}

void Solve(const ConvexOutline &outline, const GridSegment &segment)
{
    const WindowPolygon &p = outline.window;
    const ClipTrace trace = TraceClip(p, FieldAxisX, FieldAxisY, segment.p1, segment.p2);
    Require(!TraceText(outline, segment, trace).empty(), "a solution is written out");
    Require(TraceJson(1, outline, segment, trace).find('\n') == std::string::npos, "JSON is one line");
    if (!trace.visible() || OnOneLine(p)) // a window of no area shows a segment on its line whole
        return;
    double left = p.V[0].x, right = left, bottom = p.V[0].y, top = bottom;
    for (int i = 1; i < p.count; ++i) {
        left = std::min(left, double(p.V[std::size_t(i)].x));
        right = std::max(right, double(p.V[std::size_t(i)].x));
        bottom = std::min(bottom, double(p.V[std::size_t(i)].y));
        top = std::max(top, double(p.V[std::size_t(i)].y));
    }
    const double slack = 1e-9 * (1 + right - left + top - bottom);
    for (const double x : {trace.part.x1, trace.part.x2})
        Require(x >= left - slack && x <= right + slack, "the visible part lies within the polygon's bounds");
    for (const double y : {trace.part.y1, trace.part.y2})
        Require(y >= bottom - slack && y <= top + slack, "the visible part lies within the polygon's bounds");
}

// Every line that is not blank (after a byte-order mark at the start) gets one JSON line, in order.
void RunAsStandardInput(std::string_view text)
{
    std::istringstream in{std::string(text)};
    CollectedOutput out;
    std::ostringstream err;
    const int status = RunTrace({"--window=-2,-2,4,3", "--json"}, in, out, err);
    Require(status == 0 || status == 2, "the status is 0 or 2");

    std::istringstream lines{std::string(text)};
    std::uint64_t number = 0, answers = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string_view rest = line;
        if (number == 1 && rest.substr(0, 3) == "\xEF\xBB\xBF")
            rest.remove_prefix(3);
        if (!IsBlankLine(rest))
            ++answers;
    }
    std::istringstream output(out.text());
    std::uint64_t answered = 0;
    for (std::string line; std::getline(output, line);) {
        ++answered;
        Require(line.rfind("{\"input\":", 0) == 0, "a JSON line starts with its input's place");
    }
    Require(answered == answers, "every input line gets one JSON line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::optional<GridWindow> window;
    std::optional<ConvexOutline> polygon;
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
                window = std::get<GridWindow>(parsed);
            const PolygonOrError outline = ParsePolygon(line);
            if (const InputError *error = std::get_if<InputError>(&outline)) {
                RequireOneLine(*error);
            } else {
                polygon = std::get<ConvexOutline>(outline);
                RequireReadsBack(*polygon);
            }
        }
        const SegmentOrError parsed = ParseSegment(line);
        if (const InputError *error = std::get_if<InputError>(&parsed)) {
            RequireOneLine(*error);
            continue;
        }
        const GridSegment segment = std::get<GridSegment>(parsed);
        const std::string again = std::to_string(segment.p1.x) + "," + std::to_string(segment.p1.y) + ","
                                  + std::to_string(segment.p2.x) + "," + std::to_string(segment.p2.y);
        const SegmentOrError reread = ParseSegment(again);
        Require(std::holds_alternative<GridSegment>(reread) && std::get<GridSegment>(reread).p1 == segment.p1
                    && std::get<GridSegment>(reread).p2 == segment.p2,
                "a segment reads back the same");
        if (window)
            Solve(*window, segment);
        if (polygon)
            Solve(*polygon, segment);
    }
    RunAsStandardInput(text);
    return 0;
}
