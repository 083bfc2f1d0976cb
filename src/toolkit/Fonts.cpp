#include "Fonts.h"

#include <QStringList>

namespace toolkit {

namespace {
const char *const kDefaultFace = "MS Sans Serif";
}

QFont defaultFont()
{
    QFont font(QString::fromLatin1(kDefaultFace));
    font.setPointSize(8); // 11 pixels at 96 pixels per inch
    return font;
}

QFont windowFont()
{
    QFont font(QString::fromLatin1(kDefaultFace));
    font.setPixelSize(11);
    return font;
}

void installFontSubstitutes()
{
    // Qt does not draw with bitmap faces, and "MS Sans Serif" is one on Windows: its TrueType
    // successor, which every Windows has, takes its place there.
    QFont::insertSubstitutions(QString::fromLatin1(kDefaultFace),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
}

} // namespace toolkit
