/*
 * Puts the ends of a segment's visible part into text, from two sources: exact fractions computed
 * by ExactEnd and ExactPixel, and the values and pixels the trace stored. Set side by side, they
 * explain a pixel that the exact value alone would not give. Where a function takes them, start
 * chooses the end and vertical the coordinate, false meaning x. Each coordinate is made into text
 * on its own, and PointText joins the two in the locale's style.
 */
#include "EndWords.h"

#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "steps/core/ExactValues.h"
#include "vocabulary/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A fraction as a decimal where it ends ("317.5"), else as it is ("1253/3").
QString ExactDecimal(const Fraction &f)
{
    // A fraction in lowest terms ends as a decimal when its denominator has no prime factor but 2
    // and 5, and then needs as many places as the larger of the two powers: 1/40 has 2·2·2·5, so
    // three places, 0.025. The denominator must not be zero, or the first loop would not end.
    std::int64_t rest = f.denominator;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    if (rest != 1)
        return QString::fromStdString(FractionText(f));
    const double value = double(f.numerator) / double(f.denominator);
    return LocaleDecimal(QString::number(value, 'f', std::max(twos, fives)).toStdString());
}

} // namespace

QString VisibleEndText(const ClipTrace &trace, bool start)
{
    const auto text = [&](bool vertical) {
        return QString::fromStdString(FractionText(ExactEnd(trace, start, vertical)));
    };
    return PointText(text(false), text(true));
}

QString EndPixelText(const PixelEnd &end)
{
    return PointText(QString::number(end.x.pixel), QString::number(end.y.pixel));
}

QString VisiblePixelText(const ClipTrace &trace, bool start)
{
    const PixelEnd &end = start ? trace.start : trace.end;
    // The texts are compared, not the numbers, so the arrow is left out exactly where both sides
    // would read the same.
    const auto text = [](const PixelValue &p) {
        const QString value = LocaleDecimal(ExtendedText(p.value));
        const QString pixel = QString::number(p.pixel);
        return value == pixel ? pixel : value + QStringLiteral(" → ") + pixel;
    };
    return PointText(text(end.x), text(end.y));
}

namespace {

// A coordinate's pixel value exact, and the pixels an answer may give for it.
struct PixelChoices
{
    Fraction exact;
    QString pixels; // "337 or 338"
};

PixelChoices ChoicesOf(const ClipTrace &trace, bool start, bool vertical, FieldAxes axes)
{
    const PixelEnd &end = start ? trace.start : trace.end;
    PixelChoices choices{ExactPixel(ExactEnd(trace, start, vertical), vertical, axes), QString()};
    QStringList pixels;
    for (const int pixel : AcceptedPixels(choices.exact, vertical ? end.y : end.x))
        pixels << QString::number(pixel);
    choices.pixels = pixels.join(StepsTranslation::tr(" or "));
    return choices;
}

} // namespace

QString ExactPixelText(const ClipTrace &trace, bool start, FieldAxes axes)
{
    const auto text = [&](bool vertical) {
        const PixelChoices c = ChoicesOf(trace, start, vertical, axes);
        // A whole exact value would only repeat its pixel, so the arrow is kept for values with a
        // fractional part.
        return c.exact.denominator == 1 ? c.pixels : ExactDecimal(c.exact) + QStringLiteral(" → ") + c.pixels;
    };
    return PointText(text(false), text(true));
}

QString AcceptedPixelText(const ClipTrace &trace, bool start, FieldAxes axes)
{
    return PointText(ChoicesOf(trace, start, false, axes).pixels, ChoicesOf(trace, start, true, axes).pixels);
}

QString EndRoundingText(const ClipTrace &trace, bool start, bool vertical, FieldAxes axes)
{
    const Fraction exact = ExactEnd(trace, start, vertical);
    const Fraction exactPixel = ExactPixel(exact, vertical, axes);
    const double stored =
        vertical ? (start ? trace.part.y1 : trace.part.y2) : (start ? trace.part.x1 : trace.part.x2);
    const PixelEnd &end = start ? trace.start : trace.end;
    const PixelValue &pixel = vertical ? end.y : end.x;
    const QString fraction = QString::fromStdString(FractionText(exact));
    // The sign is minus for y because pixel rows are counted downward while the grid's y grows
    // upward. A fraction or a negative number goes in parentheses, so 2 gives "30·2" and 7/12
    // gives "30·(7/12)".
    const QString formula =
        QStringLiteral("%1 %2 %3·%4")
            .arg(vertical ? axes.y : axes.x)
            .arg(vertical ? QStringLiteral("−") : QStringLiteral("+"))
            .arg(GridStep)
            .arg(exact.denominator == 1 && exact.numerator >= 0 ? fraction
                                                                : QStringLiteral("(%1)").arg(fraction));

    const Extended whole(pixel.pixel);
    QString why;
    // The order of the tests matters: the stored value is judged first, and the exact one is asked
    // about once the stored value is known to be neither whole nor a half. With
    // 317.49999999999999778 the difference from 317 is not 0.5 in Extended, while the exact 635/2
    // has denominator 2; the value lies above its pixel 317, so it was rounded down.
    if (pixel.value == whole)
        why = StepsTranslation::tr("a whole pixel.");
    else if (pixel.value - Extended(std::floor(ToDouble(pixel.value))) == Extended(0.5))
        why = StepsTranslation::tr("exactly a half, so to the even pixel.");
    else if (exactPixel.denominator == 2) // the exact value is a half; the stored digits fell off it
        why = pixel.value < whole ? StepsTranslation::tr("just above a half, so up.")
                                  : StepsTranslation::tr("just below a half, so down.");
    else
        why = StepsTranslation::tr("the nearest pixel.");
    const QString value = LocaleDecimal(ExtendedText(pixel.value)), rounded = QString::number(pixel.pixel);
    return StepsTranslation::tr("%1 = %2 → %3 = %4; stored %5 → %6: %7")
        .arg(vertical ? QStringLiteral("y") : QStringLiteral("x"), fraction, formula,
             ExactDecimal(exactPixel), LocaleNumber(stored),
             value == rounded ? rounded : value + QStringLiteral(" → ") + rounded, why);
}
