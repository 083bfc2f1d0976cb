#include "TraceInput.h"

#include <charconv>
#include <cstddef>
#include <vector>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A refused value is quoted in the message, cut short and with control characters shown as '?', so
// that the message stays one readable line.
std::string Quoted(std::string_view value)
{
    constexpr std::size_t Longest = 24;
    std::string q = "'";
    for (char c : value.substr(0, Longest)) // control characters would garble the terminal's line
        q += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (value.size() > Longest)
        q += "...";
    q += "'";
    return q;
}

// Splits at commas and runs of spaces: "1, 2 3,4" gives four fields. Two commas with nothing but
// spaces between them, or a comma at either end, leave an empty field, which the caller refuses.
std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    if (i == n)
        return fields;
    while (true) {
        const std::size_t start = i;
        while (i < n && text[i] != ',' && !IsSpace(text[i]))
            ++i;
        fields.push_back(text.substr(start, i - start));
        while (i < n && IsSpace(text[i]))
            ++i;
        if (i == n)
            break;
        if (text[i] == ',') {
            ++i;
            while (i < n && IsSpace(text[i]))
                ++i;
            if (i == n) { // a trailing comma: an empty last field
                fields.push_back(text.substr(n, 0));
                break;
            }
        }
    }
    return fields;
}

struct Numbers
{
    int v[4];
};

// Four whole numbers named by names, or why not.
std::variant<Numbers, InputError> ParseFour(std::string_view text, const char *const names[4],
                                            const char *what)
{
    const std::vector<std::string_view> fields = SplitFields(text);
    if (fields.size() != 4) {
        std::string m = std::string(what) + ": expected 4 numbers (" + names[0] + ", " + names[1] + ", "
                        + names[2] + ", " + names[3] + "), found " + std::to_string(fields.size());
        return InputError{m};
    }
    Numbers numbers{};
    for (int k = 0; k < 4; ++k) {
        std::string_view field = fields[k];
        const std::string name = std::string(what) + " " + names[k];
        if (field.empty())
            return InputError{name + " is empty"};
        // from_chars takes a minus but no plus sign: a plus is taken off first, and may not stand
        // before a minus.
        const bool plus = field.front() == '+';
        const std::string_view digits = plus ? field.substr(1) : field;
        if (plus && !digits.empty() && digits.front() == '-')
            return InputError{name + " is not a whole number: " + Quoted(field)};
        int value = 0;
        const char *first = digits.data();
        const char *last = digits.data() + digits.size();
        const std::from_chars_result r = std::from_chars(first, last, value);
        if (r.ec == std::errc::invalid_argument || r.ptr != last)
            return InputError{name + " is not a whole number: " + Quoted(field)};
        if (r.ec == std::errc::result_out_of_range || value < -TraceCoordinateLimit
            || value > TraceCoordinateLimit)
            return InputError{name + " is outside -" + std::to_string(TraceCoordinateLimit) + ".."
                              + std::to_string(TraceCoordinateLimit) + ": " + Quoted(field)};
        numbers.v[k] = value;
    }
    return numbers;
}

} // namespace

WindowOrError ParseWindow(std::string_view text)
{
    static const char *const names[4] = {"left", "bottom", "right", "top"};
    const auto parsed = ParseFour(text, names, "window");
    if (const InputError *e = std::get_if<InputError>(&parsed))
        return *e;
    const Numbers &n = std::get<Numbers>(parsed);
    const TraceWindow w{n.v[0], n.v[1], n.v[2], n.v[3]};
    if (w.left > w.right)
        return InputError{"window: left " + std::to_string(w.left) + " is right of right "
                          + std::to_string(w.right)};
    if (w.bottom > w.top)
        return InputError{"window: bottom " + std::to_string(w.bottom) + " is above top "
                          + std::to_string(w.top)};
    return w;
}

SegmentOrError ParseSegment(std::string_view text)
{
    static const char *const names[4] = {"x1", "y1", "x2", "y2"};
    const auto parsed = ParseFour(text, names, "segment");
    if (const InputError *e = std::get_if<InputError>(&parsed))
        return *e;
    const Numbers &n = std::get<Numbers>(parsed);
    return TraceSegment{GridPoint{n.v[0], n.v[1]}, GridPoint{n.v[2], n.v[3]}};
}

bool IsBlankLine(std::string_view line)
{
    for (char c : line)
        if (!IsSpace(c))
            return false;
    return true;
}

GridCorners TraceCorners(const TraceWindow &window)
{
    const int L = window.left, B = window.bottom, R = window.right, T = window.top;
    return GridCorners{GridPoint{L, B}, GridPoint{L, T}, GridPoint{R, T}, GridPoint{R, B}};
}
