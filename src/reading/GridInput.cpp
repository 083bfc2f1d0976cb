#include "GridInput.h"

#include "Digits.h"
#include "Quoted.h"

#include <array>
#include <cstddef>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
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
        // A sign, then digits: "+7", "-0", "007".
        const bool negative = field.front() == '-';
        const std::string_view digits = negative || field.front() == '+' ? field.substr(1) : field;
        const Digits read = ReadDigits(digits, GridCoordinateLimit);
        error.what = InputError::What::NotDigits;
        if (read.length == 0 || read.length != digits.size())
            return error;
        error.what = InputError::What::OutOfRange;
        if (!read.value)
            return error;
        numbers[k] = negative ? -int(*read.value) : int(*read.value);
    }
    return numbers;
}

} // namespace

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
