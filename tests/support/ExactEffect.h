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

// The trace's JSON names of how the row meets its edge and what it does, which stay as they were: an
// edge of no length is a parallel one.
inline const char *JsonCaseName(const exact::EdgeRow &row)
{
    return row.meets == exact::Meets::Entering  ? "entering"
           : row.meets == exact::Meets::Leaving ? "leaving"
                                                : "parallel";
}

inline const char *JsonActionName(const exact::EdgeRow &row)
{
    switch (row.does) {
    case exact::Does::Enter:
        return "enter";
    case exact::Does::Leave:
        return "leave";
    case exact::Does::Reject:
        return "reject";
    case exact::Does::NoChange:
        break;
    }
    return "nothing";
}
