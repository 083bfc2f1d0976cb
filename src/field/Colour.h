// The field's shared colours as Qt takes them.
#pragma once

#include "Field.h"

#include <QColor>

inline QColor ToQColor(RgbColour colour, int alpha = 255)
{
    return QColor(colour.red, colour.green, colour.blue, alpha);
}
