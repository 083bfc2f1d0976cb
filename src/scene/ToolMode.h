// The active tool is the drawing field's cursor number: these are the numbers that name a tool.
#pragma once

#include "toolkit/CursorTable.h"

using toolkit::crCross;      // the window tool: the standard cross-hair
using toolkit::crDefault;    // no tool: the standard arrow
constexpr int crSegment = 5; // the segment tool: the target cursor registered at start-up
