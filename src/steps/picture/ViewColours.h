// The step view's own colours, on the screen and on paper, beside the field's shared ones
// (field/Field.h: the grid, the axes, the segments, the press's green and the effects' colours).
#pragma once

#include <QColor>

inline const QColor kLabelColour(20, 20, 20);       // the labels' text, and D's arrow
inline const QColor kLineColour(90, 90, 90);        // W's arrow, its label, the line beyond the segment
inline const QColor kWithheldColour(110, 110, 110); // in practice, the edge being worked: no effect yet
inline const QColor kAxisNumberColour(60, 60, 60);  // the axes' units, and the parameter line itself
inline const QColor kLabelBackground(255, 255, 255, 235);

inline const QColor kTableHeaderColour(232, 232, 232);
inline const QColor kTableRuleColour(170, 170, 170); // on the screen, the gaps between the cells
inline const QColor kPageRuleColour(150, 150, 150);  // on paper, drawn two page pixels wide
inline const QColor kInputErrorColour(176, 0, 32);

// A practice cell after a check: right, or wrong (or unreadable).
inline const QColor kRightCellColour(216, 240, 216);
inline const QColor kWrongCellColour(248, 208, 208);

// The magnifier's pixel grid, and the end pixel it outlines.
inline const QColor kMagnifierGridColour(160, 160, 160);
inline const QColor kEndPixelColour(200, 0, 120);
