// What cyrusbeck-trace reads: the window by its sides and each segment by its ends, in grid units,
// as text. Pure C++, so that the fuzzer and the tests call it without a process or Qt.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/GridShapes.h"

#include <string>
#include <string_view>
#include <variant>

// Why a text was refused, in one line that names what was wrong (and not where: the caller knows).
struct InputError
{
    std::string message;
};

using WindowOrError = std::variant<GridWindow, InputError>;
using SegmentOrError = std::variant<GridSegment, InputError>;

// "left,bottom,right,top": four whole numbers in digits within ±GridCoordinateLimit, with commas or
// spaces between them.
WindowOrError ParseWindow(std::string_view text);

// "x1,y1,x2,y2", written the same way.
SegmentOrError ParseSegment(std::string_view text);

// A line of standard input that holds nothing to read (only spaces), and is passed over.
bool IsBlankLine(std::string_view line);

// A text from outside as it may be shown in a one-line message: in quotes, cut after a few
// characters (never inside one); control characters, characters that show nothing or break the line
// (format characters such as U+FEFF, U+2028, U+2029) and bytes that are no UTF-8 written as \xNN.
std::string Quoted(std::string_view text);
