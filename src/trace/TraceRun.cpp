/*
 * Turns the arguments and the input into answers and an exit status. RunTrace settles help,
 * version and the window first, so a bad window ends the run before a segment is read; it then
 * feeds one TraceRun either the --segment values or the input's lines. Answer parses a text, runs
 * the pass and writes text or JSON. A refused segment sets the status to 2 and the run goes on,
 * while a failed write ends it with 1.
 */
#include "TraceRun.h"

#include "TraceOptions.h"
#include "TraceText.h"
#include "field/Field.h"
#include "reading/CommandLine.h"
#include "reading/Version.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr const char *kName = "cyrusbeck-trace";

void Refuse(std::ostream &err, const std::string &where, const std::string &message)
{
    err << kName << ": " << (where.empty() ? "" : where + ": ") << message << "\n" << std::flush;
}

void RefuseUsage(std::ostream &err, const std::string &message)
{
    Refuse(err, "", message);
    err << TryHelpLine(kName) << "\n" << std::flush;
}

int CannotWrite(std::ostream &err, const TraceOutput &out)
{
    Refuse(err, "", "cannot write the output: " + out.Failure());
    return 1;
}

// The next line of the input; errno tells why, when the stream goes bad.
bool ReadLine(std::istream &in, std::string &line)
{
    // getline need not set errno, so a value left by an earlier call would pass for the reason of
    // a failed read.
    errno = 0;
    return static_cast<bool>(std::getline(in, line));
}

// Text of the whole output, then flushed: a failure at either step is reported.
int WriteAll(TraceOutput &out, std::ostream &err, const std::string &text)
{
    return out.Write(text) && out.Flush() ? 0 : CannotWrite(err, out);
}

// The window by its sides or by its vertices; nothing once refused.
std::optional<GivenWindow> ReadWindow(const TraceOptions &options, std::ostream &err)
{
    // A polygon goes first. Without one, options.window is dereferenced as it stands, so the
    // caller must have checked that one of the two is set, as RunTrace does.
    if (options.polygon) {
        const PolygonOrError polygon = ParsePolygon(*options.polygon);
        if (const InputError *error = std::get_if<InputError>(&polygon)) {
            Refuse(err, "--polygon", InputErrorText(*error));
            return std::nullopt;
        }
        return GivenWindow(std::get<ConvexOutline>(polygon));
    }
    const WindowOrError sides = ParseWindow(*options.window);
    if (const InputError *error = std::get_if<InputError>(&sides)) {
        Refuse(err, "--window", InputErrorText(*error));
        return std::nullopt;
    }
    return GivenWindow(std::get<GridWindow>(sides));
}

} // namespace

// The pass's vertices are worked out once, for all the segments. The window is held by value, but
// out and err are references and must outlive the run.
TraceRun::TraceRun(const GivenWindow &window, bool json, TraceOutput &out, std::ostream &err)
    : window_(window)
    , pass_(window.pass())
    , json_(json)
    , out_(out)
    , err_(err)
{}

bool TraceRun::Answer(std::string_view text, std::uint64_t input, const std::string &where)
{
    const SegmentOrError parsed = ParseSegment(text);
    // The result tells whether the output could be written, not whether the segment was good: in
    // text mode a refusal writes nothing to out and returns true.
    if (const InputError *error = std::get_if<InputError>(&parsed)) {
        Refuse(err_, where, InputErrorText(*error));
        // Nothing sets this back to 0, so one bad segment among good ones decides the exit status.
        status_ = 2;
        return !json_ || out_.Write(RefusalJson(input, InputErrorText(*error)) + "\n");
    }
    const GridSegment &segment = std::get<GridSegment>(parsed);
    const ClipTrace trace = TraceClip(pass_, FieldAxisX, FieldAxisY, segment.p1, segment.p2);
    if (json_)
        return out_.Write(TraceJson(input, window_, segment, trace) + "\n");
    // The blank line goes before each answer but the first. A refused segment has returned by now
    // and does not count as an answer.
    const bool written = out_.Write((answered_ ? "\n" : "") + TraceText(window_, segment, trace));
    answered_ = true;
    return written;
}

int RunTrace(const std::vector<std::string> &arguments, std::istream &in, TraceOutput &out, std::ostream &err)
{
    const auto parsed = ParseTraceOptions(arguments);
    if (const UsageError *error = std::get_if<UsageError>(&parsed)) {
        RefuseUsage(err, error->message);
        return 2;
    }
    // A reference into parsed, which has to live as long as the options are used.
    const TraceOptions &options = std::get<TraceOptions>(parsed);
    if (options.help)
        return WriteAll(out, err, TraceHelpText());
    if (options.version)
        return WriteAll(out, err, VersionLine(kName) + "\n");
    if (!options.window && !options.polygon) {
        RefuseUsage(err, "the window is missing: --window=L,B,R,T or --polygon=x1,y1,x2,y2,x3,y3,...");
        return 2;
    }
    const std::optional<GivenWindow> window = ReadWindow(options, err);
    if (!window)
        return 2;

    TraceRun run(*window, options.json, out, err);
    if (!options.segments.empty()) {
        // With segments on the command line the input is not read at all.
        for (std::size_t i = 0; i < options.segments.size(); ++i)
            if (!run.Answer(options.segments[i], i + 1, "--segment " + std::to_string(i + 1)))
                return CannotWrite(err, out);
    } else {
        std::string line;
        for (std::uint64_t number = 1; ReadLine(in, line); ++number) {
            std::string_view text = line;
            constexpr std::string_view bom = "\xEF\xBB\xBF"; // as some editors start a UTF-8 file
            // substr stops at the end of a shorter line, so the comparison needs no length check.
            // The mark goes before the blank test and the parse see the text.
            if (number == 1 && text.substr(0, bom.size()) == bom)
                text.remove_prefix(bom.size());
            if (IsBlankLine(text))
                continue;
            if (!run.Answer(text, number, "line " + std::to_string(number)))
                return CannotWrite(err, out);
        }
        // The end of the input, or a read that failed (a directory, a closed descriptor, a disk
        // error): the answers so far are written, and the failure is reported like a failed write.
        if (in.bad()) {
            // Taken before the flush, which may change errno.
            const std::string reason = errno != 0 ? std::strerror(errno) : "read error";
            if (!out.Flush())
                return CannotWrite(err, out);
            Refuse(err, "", "cannot read the input: " + reason);
            return 1;
        }
    }
    // A failed flush gives 1 even when a segment was refused earlier.
    return out.Flush() ? run.Status() : CannotWrite(err, out);
}
