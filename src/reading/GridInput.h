// What the companions read: the window by its sides or its vertices and each segment by its ends, in
// grid units, as text, with a refusal as a code. Pure C++, so that the fuzzer and the tests call it without a
// process or Qt.
#pragma once

#include "GivenWindow.h"
#include "clip/ConvexWindow.h"
#include "clip/CyrusBeck.h"
#include "field/GridShapes.h"

#include <string>
#include <string_view>
#include <variant>

// Why a text was refused: what was wrong, with the values that name it (and not where: the caller
// knows). Each program words it in its own language: the command lines with InputErrorText.
struct InputError
{
    enum class What {
        WrongCount,      // count fields where four numbers belong, or a polygon's 6 to 16
        EmptyField,      // the field is empty
        EmptyFieldAfter, // an empty field after the fourth number: a comma too many
        NotDigits,       // the field is not a whole number written in digits
        OutOfRange,      // the field's number lies beyond ±GridCoordinateLimit
        SidesOutOfOrder, // the window's left side right of its right (field "left"), or its bottom above its
                         // top
        NotConvex,       // a polygon's outline (fault) is no convex window's
    };
    What what = What::WrongCount;
    bool window = false;       // the numbers are a window's sides or vertices, else a segment's ends
    bool polygon = false;      // the numbers are a window's vertices
    std::string field;         // the field's name: "x1", "left", ...; a polygon's "x1", "y1", ..., "y8"
    std::string text;          // the field as given, quoted (Quoted)
    long long count = 0;       // the fields found
    int first = 0, second = 0; // the sides out of order: left and right, or bottom and top
    OutlineFault fault;        // why a polygon is not convex
    GridPoint at;              // the vertex the fault names
};

// The four fields' names: "left", "bottom", "right", "top", or "x1", "y1", "x2", "y2".
const char *const *FieldNames(bool window);

// The refusal in the command lines' words, one line: "x1 is not written as a whole number in digits: '1e3'".
std::string InputErrorText(const InputError &error);

using WindowOrError = std::variant<GridWindow, InputError>;
using SegmentOrError = std::variant<GridSegment, InputError>;
using PolygonOrError = std::variant<ConvexOutline, InputError>;
using GivenWindowOrError = std::variant<GivenWindow, InputError>;

// "left,bottom,right,top": four whole numbers in digits within ±GridCoordinateLimit, with commas or
// spaces between them.
WindowOrError ParseWindow(std::string_view text);

// "x1,y1,x2,y2", written the same way.
SegmentOrError ParseSegment(std::string_view text);

// "x1,y1,x2,y2,x3,y3,...": a convex window's 3 to 8 vertices in either order, written the same way,
// in the pass's order.
PolygonOrError ParsePolygon(std::string_view text);

// Vertices placed one by one (with the mouse), checked as those typed are.
PolygonOrError PolygonOfVertices(const WindowPolygon &given);

// A window as a person types it into one field: four numbers are a rectangle's sides (as are
// fewer, which are refused as such), more are a polygon's vertices.
GivenWindowOrError ParseGivenWindow(std::string_view text);

// A line of standard input that holds nothing to read (only spaces), and is passed over.
bool IsBlankLine(std::string_view line);
