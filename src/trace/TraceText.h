// The worked solution written out as a student writes it by hand, and the same as one line of JSON.
#pragma once

#include "TraceSolution.h"

#include <string>

// What an edge did, in words: "entering: t_enter := t", "parallel, W·N < 0: rejected", ...; a
// rejection after an earlier edge's is "rejected again".
std::string EdgeEffectText(const EdgeStep &step, bool rejectedBefore);

// The segment's whole table, ending with the visible part or "not visible"; lines end in '\n'.
std::string TraceText(const TraceSolution &solution);

// The same numbers as one JSON object on one line (no line break at the end).
std::string TraceJson(const TraceSolution &solution);
