// libFuzzer target for what cyrusbeck-trace reads: the first line is a window, every line a
// segment, the way the program takes its options and standard input. Whatever reads well is solved
// and written out as text and JSON; the whole input is also run through the program's own loop as
// its standard input. Besides the sanitizers' reports, it stops on a broken promise: a refusal that
// is not one line, a segment that does not read back the same, pixels that are not the press's, or
// JSON lines that do not answer the input lines one for one.
#include "field/Field.h"
#include "reading/GridInput.h"
#include "trace/TraceRun.h"
#include "trace/TraceText.h"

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

class StringOutput final : public TraceOutput
{
public:
    bool Write(std::string_view text) override
    {
        text_ += text;
        return true;
    }
    bool Flush() override { return true; }
    std::string Failure() const override { return {}; }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};

// Every line that is not blank (after a byte-order mark at the start) gets one JSON line, in order.
void RunAsStandardInput(std::string_view text)
{
    std::istringstream in{std::string(text)};
    StringOutput out;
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
    }
    RunAsStandardInput(text);
    return 0;
}
