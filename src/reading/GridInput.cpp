/*
 * Reads windows, segments and polygons from text in two stages: SplitFields cuts the text into
 * fields, then ReadNumber turns each into a bounded integer. ParseFour serves both four-number
 * forms, and ParseWindow adds the check on the order of the sides. Typed polygons end in
 * PolygonOfVertices, which also takes vertices already placed, so both meet the same convexity
 * check. One InputError is filled in step by step along the way, and InputErrorText turns its code
 * and values into a line.
 */
#include "GridInput.h"

#include "Digits.h"
#include "Quoted.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// Lists the ASCII spaces itself, so the answer depends neither on the locale nor on whether char
// is signed.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Splits at commas and runs of spaces: "1, 2 3,4" gives four fields. Two commas with nothing but
// spaces between them, or a comma at either end, leave an empty field, which the caller refuses.
// Only the first sixteen fields (a polygon's eight vertices) are kept; the rest are counted, so a
// line of a million commas costs no more than the line.
constexpr std::size_t kMostFields = 2 * kMaxWindowVertices;

struct Fields
{
    // These are views into the caller's text and are valid only as long as it is. Entries from
    // count on stay empty views.
    std::array<std::string_view, kMostFields> first;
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
    // Blank text has no fields and no empty field either, so both parsers report a wrong count of
    // 0.
    if (i == n)
        return fields;
    // Each pass takes one field, the spaces after it and at most one comma. For "1,,2" the second
    // pass starts on the second comma, moves nowhere and keeps an empty field.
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

// A field's whole number in digits, with a sign: "+7", "-0", "007". On a refusal, error names the
// field and says why.
std::optional<int> ReadNumber(std::string_view field, InputError &error)
{
    error.text = Quoted(field);
    // The field must not be empty, since front() on an empty view is undefined; both callers
    // refuse empty fields first.
    const bool negative = field.front() == '-';
    const std::string_view digits = negative || field.front() == '+' ? field.substr(1) : field;
    const Digits read = ReadDigits(digits, GridCoordinateLimit);
    error.what = InputError::What::NotDigits;
    // The length is compared before the value, so "99999999999999999999x" is reported as not
    // digits and not as out of range. A bare sign leaves nothing to read and ends here too.
    if (read.length == 0 || read.length != digits.size())
        return std::nullopt;
    error.what = InputError::What::OutOfRange;
    if (!read.value)
        return std::nullopt;
    // The limit was applied to the digits alone, so it holds for both signs, and "-0" comes out as
    // 0.
    return negative ? -int(*read.value) : int(*read.value);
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
        error.field = names[k];
        const std::optional<int> number = ReadNumber(fields.first[std::size_t(k)], error);
        if (!number)
            return error;
        numbers[std::size_t(k)] = *number;
    }
    return numbers;
}

// A polygon's k-th number (from 1) is its vertex's x or y: "x1", "y1", "x2", ...
std::string VertexField(std::size_t k)
{
    // For k = 3 this gives "x2", since (3 + 1) / 2 is 2; for k = 4 it is "y2", since 5 / 2 rounds
    // down to 2.
    return (k % 2 == 1 ? "x" : "y") + std::to_string((k + 1) / 2);
}

bool IsVertexCount(std::size_t numbers)
{
    // Besides an even count from 6 to 16, this guarantees that each field was kept, so
    // ParsePolygon may index first up to the count.
    return numbers % 2 == 0 && numbers >= 2 * std::size_t(kMinWindowVertices) && numbers <= kMostFields;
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
    // Equal sides pass, so a window may have no width or height. With both pairs out of order only
    // left and right are reported.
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

PolygonOrError ParsePolygon(std::string_view text)
{
    InputError error;
    error.window = true;
    error.polygon = true;
    const Fields fields = SplitFields(text);
    // As for four numbers, a comma too many is named as such, and an empty field among a right
    // count of numbers by its name.
    if (fields.firstEmpty != 0 && fields.firstEmpty == fields.count && IsVertexCount(fields.count - 1)) {
        // "0,0,0,5,5,5," has seven fields, the last one empty; the six before it make three
        // vertices, and the error names "y3".
        error.what = InputError::What::EmptyFieldAfter;
        error.field = VertexField(fields.count - 1);
        return error;
    }
    if (!IsVertexCount(fields.count)) {
        error.what = InputError::What::WrongCount;
        error.count = static_cast<long long>(fields.count);
        return error;
    }
    if (fields.firstEmpty != 0) {
        error.what = InputError::What::EmptyField;
        error.field = VertexField(fields.firstEmpty);
        return error;
    }
    WindowPolygon given;
    given.count = int(fields.count / 2);
    for (std::size_t k = 1; k <= fields.count; ++k) {
        error.field = VertexField(k);
        const std::optional<int> number = ReadNumber(fields.first[k - 1], error);
        if (!number)
            return error;
        // Two numbers share a vertex: k = 5 and k = 6 both give index 2, the first for x and the
        // second for y.
        GridPoint &vertex = given.V[(k - 1) / 2];
        (k % 2 == 1 ? vertex.x : vertex.y) = *number;
    }
    return PolygonOfVertices(given);
}

PolygonOrError PolygonOfVertices(const WindowPolygon &given)
{
    InputError error;
    error.window = true;
    error.polygon = true;
    if (given.count < kMinWindowVertices || given.count > kMaxWindowVertices) {
        error.what = InputError::What::WrongCount;
        // Doubled, because the error counts numbers and not vertices, as for typed text.
        error.count = 2LL * given.count;
        return error;
    }
    const auto outline = ConvexWindow(given);
    if (const OutlineFault *fault = std::get_if<OutlineFault>(&outline)) {
        error.what = InputError::What::NotConvex;
        error.fault = *fault;
        // The fault's vertex counts from 1 into given.V; at 0 there is none to look up, and
        // error.at stays (0, 0).
        if (fault->vertex > 0)
            error.at = given.V[std::size_t(fault->vertex - 1)];
        return error;
    }
    return std::get<ConvexOutline>(outline);
}

GivenWindowOrError ParseGivenWindow(std::string_view text)
{
    // The text is split here just for its count; the chosen parser splits it again. Blank text
    // counts 0 and gets ParseWindow's refusal.
    if (SplitFields(text).count <= 4) {
        const WindowOrError sides = ParseWindow(text);
        if (const InputError *error = std::get_if<InputError>(&sides))
            return *error;
        return GivenWindow(std::get<GridWindow>(sides));
    }
    const PolygonOrError polygon = ParsePolygon(text);
    if (const InputError *error = std::get_if<InputError>(&polygon))
        return *error;
    return GivenWindow(std::get<ConvexOutline>(polygon));
}

bool IsBlankLine(std::string_view line)
{
    for (char c : line)
        if (!IsSpace(c))
            return false;
    return true;
}

// The arrays are static, so the returned pointers and names stay valid. Their order is that of the
// numbers in the text, which ParseFour relies on when it names a field.
const char *const *FieldNames(bool window)
{
    static const char *const sides[] = {"left", "bottom", "right", "top"};
    static const char *const ends[] = {"x1", "y1", "x2", "y2"};
    return window ? sides : ends;
}

namespace {

std::string PointText(GridPoint p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string OutlineFaultText(const InputError &e)
{
    const std::string vertex = "vertex " + std::to_string(e.fault.vertex) + " " + PointText(e.at);
    switch (e.fault.what) {
    case OutlineFault::What::TurnsOtherWay:
        return "the polygon is not convex: its outline turns the other way at " + vertex;
    case OutlineFault::What::TurnsBack:
        return "the polygon's outline turns back along itself at " + vertex;
    case OutlineFault::What::CrossesItself:
        break;
    }
    return "the polygon's outline crosses itself";
}

} // namespace

std::string InputErrorText(const InputError &e)
{
    using What = InputError::What;
    const char *const *names = FieldNames(e.window);
    switch (e.what) {
    case What::WrongCount:
        if (e.polygon)
            return "expected 3 to 8 vertices, two numbers (x, y) each, found " + std::to_string(e.count);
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
    case What::NotConvex:
        return OutlineFaultText(e);
    // Leaves the switch for the return below, which tells the two cases apart by the literal
    // "left" that ParseWindow stores; a name changed there must change here too.
    case What::SidesOutOfOrder:
        break;
    }
    return e.field == "left"
               ? "left " + std::to_string(e.first) + " is right of right " + std::to_string(e.second)
               : "bottom " + std::to_string(e.first) + " is above top " + std::to_string(e.second);
}
