/*
 * Turns numbers and points into text with the default QLocale's decimal separator, the other
 * functions building on LocaleDecimal and PointText.
 */
#include "LocaleNumbers.h"

#include "vocabulary/NumberText.h"

#include <QLocale>

QString LocaleDecimal(const std::string &plain)
{
    // Each point in the text is replaced, so the input must hold no group separators.
    QString text = QString::fromStdString(plain);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString LocaleNumber(double v)
{
    return LocaleDecimal(DoubleText(v));
}

QString PointText(const QString &x, const QString &y)
{
    // With a decimal comma, "(0,5, 1)" would be hard to read, so the semicolon parts the
    // coordinates: "(0,5; 1)".
    const bool comma = QLocale().decimalPoint() == QLatin1String(",");
    return QStringLiteral("(%1%2 %3)").arg(x, comma ? QStringLiteral(";") : QStringLiteral(","), y);
}

QString GridPointText(const GridPoint &p)
{
    return PointText(QString::number(p.x), QString::number(p.y));
}

QString VectorText(const GridVector &v)
{
    return PointText(LocaleNumber(v.x), LocaleNumber(v.y));
}

QString ShortNumber(double v)
{
    const QString exact = LocaleNumber(v);
    // The sign and the separator count towards the seven characters: "-0.3125" stays whole, while
    // "0.583333" has eight and becomes "≈0.5833".
    if (exact.size() <= 7)
        return exact;
    return QStringLiteral("≈") + LocaleDecimal(QString::number(v, 'g', 4).toStdString());
}
