/*
 * Steps through a seed's problems by redrawing them all up to the new count.
 */
#include "ProblemSource.h"

Problem ProblemSource::next()
{
    ++shown;
    return ProblemsOfSeed(*seed, shown, kind, level, shape).back();
}
