// The record of one segment's pass written out as a student writes it by hand, and the same as one
// line of JSON.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/GridShapes.h"
#include "reading/GivenWindow.h"

#include <cstdint>
#include <string>

// For a window with no width or height, one sentence naming the edges of no length, which have no
// normal, and what the rule then does with them; empty when every edge has a normal.
std::string NoNormalText(const ClipTrace &trace);

// The segment's whole table, ending with the visible part or "not visible"; lines end in '\n'.
std::string TraceText(const GivenWindow &window, const GridSegment &segment, const ClipTrace &trace);

// The same numbers as one JSON object on one line (no line break at the end); input is the
// answer's place in the input (the k-th --segment, or line k of standard input).
std::string TraceJson(std::uint64_t input, const GivenWindow &window, const GridSegment &segment,
                      const ClipTrace &trace);

// A refused input's place in the JSON lines: {"input":k,"error":"..."}.
std::string RefusalJson(std::uint64_t input, const std::string &message);
