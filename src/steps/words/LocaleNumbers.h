// Numbers as the step view shows them, in the user's locale: every decimal the view shows and
// exports goes through LocaleDecimal; fractions and whole numbers stay as they are.
#pragma once

#include "clip/CyrusBeck.h"

#include <QString>

#include <string>

// The shortest text that reads back to the value, as the trace writes it, with the locale's decimal
// separator (a comma in Russian) and no group separator.
QString LocaleDecimal(const std::string &plain);
// A stored double so written.
QString LocaleNumber(double v);

// A point's coordinates: "(x, y)", or "(x; y)" where the decimal separator is a comma.
QString PointText(const QString &x, const QString &y);
QString GridPointText(const GridPoint &p);
QString VectorText(const GridVector &v);

// A number for a label: as it is when it is short, else four significant digits after "≈".
QString ShortNumber(double v);
