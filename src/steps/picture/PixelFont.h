// The one font the step view paints its labels and pages in: the application's family at a size in
// pixels, so that a picture or a page looks the same whatever the screen's resolution; and without
// ligatures, so that a page's "effect" copies from a PDF as the word it is, not as "eﬀect".
#pragma once

#include <QFont>

inline QFont PixelFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
