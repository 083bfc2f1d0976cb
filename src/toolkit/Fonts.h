// The font that every window and the field's canvas start with.
#pragma once

#include <QFont>

namespace toolkit {

// "MS Sans Serif" at 8 points; on systems without it, a sans-serif face with Cyrillic glyphs
// stands in. The field's canvas draws at 96 pixels per inch, where 8 points are 11 pixels.
QFont defaultFont();

// The same face, 11 pixels high on any screen: the font of windows and their controls.
QFont windowFont();

// Registers the stand-in face; call once after the application object exists.
void installFontSubstitutes();

} // namespace toolkit
