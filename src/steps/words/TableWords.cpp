/*
 * Supplies the texts of the pass's table and the fractions that the sentences quote. Exact values
 * come from the trace as fractions and are only formatted here. Callers count edges from 1, while
 * trace.edges starts at 0.
 */
#include "TableWords.h"

#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "steps/core/ExactValues.h"
#include "vocabulary/PassWords.h"

QStringList TableHeader()
{
    return {StepsTranslation::tr("edge"), QStringLiteral("W"), QStringLiteral("D·N"),
            QStringLiteral("W·N"),        QStringLiteral("t"), StepsTranslation::tr("effect")};
}

QStringList TableRow(const ClipTrace &trace, int j)
{
    const EdgeStep &e = trace.edges[j - 1];
    QString t = QStringLiteral("—");
    // An edge without a t keeps the dash. A t of 1/4 shows as "1/4 = 0.25" where the decimal sign
    // is a point; a whole t such as 2 has the same text both ways and is written once.
    if (e.hasT) {
        const QString fraction = TFraction(e), value = LocaleNumber(e.t);
        t = fraction == value ? value : fraction + QStringLiteral(" = ") + value;
    }
    return {QString::number(j),
            VectorText(e.W),
            QString::number(static_cast<long long>(e.DN)),
            QString::number(static_cast<long long>(e.WN)),
            t,
            EffectText(trace, j)};
}

QString EffectText(const ClipTrace &trace, int j)
{
    return QCoreApplication::translate(kPassWordsContext, EffectWords(EffectOfEdge(trace, j)));
}

QString TFraction(const EdgeStep &edge)
{
    return QString::fromStdString(FractionText(EdgeT(edge)));
}

QString RangeFraction(const ClipTrace &trace, int afterEdge, bool enter)
{
    return QString::fromStdString(FractionText(RangeValue(trace, afterEdge, enter)));
}
