// The visible part's ends in words: as fractions, in pixels with the values they were rounded from,
// and how each coordinate became its pixel.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"

#include <QString>

// "(-2, -7/4)".
QString VisibleEndText(const ClipTrace &trace, bool start);
// "(240, 322)".
QString EndPixelText(const PixelEnd &end);
// "(240, 322.5 → 322)".
QString VisiblePixelText(const ClipTrace &trace, bool start);

// For an answer key: "(337.5 → 337 or 338, 130)", each pixel value exact before rounding, and
// every pixel an answer may give (both beside a half the stored value just misses).
QString ExactPixelText(const ClipTrace &trace, bool start, FieldAxes axes);
// The pixels alone: "(337 or 338, 130)".
QString AcceptedPixelText(const ClipTrace &trace, bool start, FieldAxes axes);

// How a visible end's coordinate became its pixel, x (vertical false) or y: the exact value as a
// fraction and the pixel value it gives, the value the pass stored and the pixel value that gives,
// and the pixel it rounds to, with why: "x = 7/12 → 300 + 30·(7/12) = 317.5; stored
// 0.5833333333333333 → 317.49999999999999778 → 317: just below a half, so down."
QString EndRoundingText(const ClipTrace &trace, bool start, bool vertical, FieldAxes axes);
