// A row of the pass worked out with exact integers (tests/clip/ExactPass.h) as the pass's own
// vocabulary keys it and writes its t, for the companions' tests to compare their words with.
#pragma once

#include "clip/ExactPass.h"
#include "vocabulary/PassWords.h"

#include <string>

inline EdgeEffect Effect(const exact::EdgeRow &row)
{
    EdgeEffect effect;
    effect.edgeCase = row.meets == exact::Meets::Entering   ? EdgeCase::Entering
                      : row.meets == exact::Meets::Leaving  ? EdgeCase::Leaving
                      : row.meets == exact::Meets::Parallel ? EdgeCase::Parallel
                                                            : EdgeCase::NoNormal;
    effect.action = row.does == exact::Does::Enter    ? EdgeAction::Enter
                    : row.does == exact::Does::Leave  ? EdgeAction::Leave
                    : row.does == exact::Does::Reject ? EdgeAction::Reject
                                                      : EdgeAction::Nothing;
    effect.again = row.again;
    return effect;
}

// t in lowest terms: "2/9", "-7".
inline std::string FractionText(const exact::EdgeRow &row)
{
    return std::to_string(row.tNumerator)
           + (row.tDenominator == 1 ? "" : "/" + std::to_string(row.tDenominator));
}
