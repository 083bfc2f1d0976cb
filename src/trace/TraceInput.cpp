#include "TraceInput.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The length of the UTF-8 sequence at the start of text, or 0 where it is not one (a stray
// continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF); code is its character.
std::size_t Utf8Length(std::string_view text, unsigned long &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    code = lead;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that show nothing or break the line a message stands on: the C0 and C1 controls,
// the line and paragraph separators, and the format characters (Unicode's category Cf: soft
// hyphen, zero-width spaces and joiners, direction marks and isolates, the byte-order mark, ...).
bool Unseen(unsigned long c)
{
    struct Range
    {
        unsigned long first, last;
    };
    static constexpr Range kUnseen[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range &r : kUnseen)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

std::string Escaped(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// Splits at commas and runs of spaces: "1, 2 3,4" gives four fields. Two commas with nothing but
// spaces between them, or a comma at either end, leave an empty field, which the caller refuses.
// Only the first four fields are kept; the rest are counted, so a line of a million commas costs
// no more than the line.
struct Fields
{
    std::array<std::string_view, 4> first;
    std::size_t count = 0;
    std::size_t firstEmpty = 0; // counted from 1; 0 when no field is empty
};

Fields SplitFields(std::string_view text)
{
    Fields fields;
    const auto keep = [&](std::string_view field) {
        if (fields.count < fields.first.size())
            fields.first[fields.count] = field;
        ++fields.count;
        if (field.empty() && fields.firstEmpty == 0)
            fields.firstEmpty = fields.count;
    };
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
        keep(text.substr(start, i - start));
        while (i < n && IsSpace(text[i]))
            ++i;
        if (i == n)
            break;
        if (text[i] == ',') {
            ++i;
            while (i < n && IsSpace(text[i]))
                ++i;
            if (i == n) { // a trailing comma: an empty last field
                keep(text.substr(n, 0));
                break;
            }
        }
    }
    return fields;
}

using Numbers = std::array<int, 4>;

// Four whole numbers, the window's sides or the segment's ends, or why not.
std::variant<Numbers, InputError> ParseFour(std::string_view text, bool window)
{
    const char *const *names = FieldNames(window);
    InputError error;
    error.window = window;
    const Fields fields = SplitFields(text);
    // An empty field is named before the count, which it would make wrong: "1,2,3,4," has a comma
    // too many, not a fifth number.
    if (fields.firstEmpty >= 1 && fields.firstEmpty <= 4) {
        error.what = InputError::What::EmptyField;
        error.field = names[fields.firstEmpty - 1];
        return error;
    }
    if (fields.firstEmpty == 5) {
        error.what = InputError::What::EmptyFieldAfter;
        error.field = names[3];
        return error;
    }
    if (fields.count != 4) {
        error.what = InputError::What::WrongCount;
        error.count = static_cast<long long>(fields.count);
        return error;
    }
    Numbers numbers{};
    for (int k = 0; k < 4; ++k) {
        const std::string_view field = fields.first[k];
        error.field = names[k];
        error.text = Quoted(field);
        // from_chars takes a minus but no plus sign: a plus is taken off first, and may not stand
        // before a minus.
        const bool plus = field.front() == '+';
        const std::string_view digits = plus ? field.substr(1) : field;
        error.what = InputError::What::NotDigits;
        if (plus && !digits.empty() && digits.front() == '-')
            return error;
        int value = 0;
        const char *last = digits.data() + digits.size();
        const std::from_chars_result r = std::from_chars(digits.data(), last, value);
        if (r.ec == std::errc::invalid_argument || r.ptr != last)
            return error;
        error.what = InputError::What::OutOfRange;
        if (r.ec == std::errc::result_out_of_range || value < -GridCoordinateLimit
            || value > GridCoordinateLimit)
            return error;
        numbers[k] = value;
    }
    return numbers;
}

} // namespace

std::string Quoted(std::string_view text)
{
    constexpr int Longest = 24; // characters
    std::string q = "'";
    int shown = 0;
    std::size_t i = 0;
    for (; i < text.size() && shown < Longest; ++shown) {
        unsigned long code = 0;
        const std::size_t length = Utf8Length(text.substr(i), code);
        if (length == 0) {
            q += Escaped(static_cast<unsigned char>(text[i]));
            ++i;
        } else if (Unseen(code)) {
            for (std::size_t k = 0; k < length; ++k)
                q += Escaped(static_cast<unsigned char>(text[i + k]));
            i += length;
        } else {
            q += text.substr(i, length);
            i += length;
        }
    }
    if (i < text.size())
        q += "...";
    return q + "'";
}

WindowOrError ParseWindow(std::string_view text)
{
    const auto parsed = ParseFour(text, true);
    if (const InputError *e = std::get_if<InputError>(&parsed))
        return *e;
    const Numbers &n = std::get<Numbers>(parsed);
    const GridWindow w{n[0], n[1], n[2], n[3]};
    InputError error;
    error.what = InputError::What::SidesOutOfOrder;
    error.window = true;
    if (w.left > w.right) {
        error.field = "left";
        error.first = w.left;
        error.second = w.right;
        return error;
    }
    if (w.bottom > w.top) {
        error.field = "bottom";
        error.first = w.bottom;
        error.second = w.top;
        return error;
    }
    return w;
}

SegmentOrError ParseSegment(std::string_view text)
{
    const auto parsed = ParseFour(text, false);
    if (const InputError *e = std::get_if<InputError>(&parsed))
        return *e;
    const Numbers &n = std::get<Numbers>(parsed);
    return GridSegment{GridPoint{n[0], n[1]}, GridPoint{n[2], n[3]}};
}

bool IsBlankLine(std::string_view line)
{
    for (char c : line)
        if (!IsSpace(c))
            return false;
    return true;
}

const char *const *FieldNames(bool window)
{
    static const char *const sides[] = {"left", "bottom", "right", "top"};
    static const char *const ends[] = {"x1", "y1", "x2", "y2"};
    return window ? sides : ends;
}

std::string InputErrorText(const InputError &e)
{
    using What = InputError::What;
    const char *const *names = FieldNames(e.window);
    switch (e.what) {
    case What::WrongCount:
        return std::string("expected 4 numbers (") + names[0] + ", " + names[1] + ", " + names[2] + ", "
               + names[3] + "), found " + std::to_string(e.count);
    case What::EmptyField:
        return e.field + " is an empty field";
    case What::EmptyFieldAfter:
        return "an empty field after " + e.field;
    case What::NotDigits:
        return e.field + " is not written as a whole number in digits: " + e.text;
    case What::OutOfRange:
        return e.field + " is outside -" + std::to_string(GridCoordinateLimit) + ".."
               + std::to_string(GridCoordinateLimit) + ": " + e.text;
    case What::SidesOutOfOrder:
        break;
    }
    return e.field == "left"
               ? "left " + std::to_string(e.first) + " is right of right " + std::to_string(e.second)
               : "bottom " + std::to_string(e.first) + " is above top " + std::to_string(e.second);
}
