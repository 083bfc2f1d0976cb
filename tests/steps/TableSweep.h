// A row of the step view's table against the pass worked out with exact integers (tests/clip's
// model), for the sweeps of the table's words and of its copy.
#pragma once

#include "support/ExactEffect.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

inline QString ModelFraction(const exact::EdgeRow &row)
{
    return QString::fromStdString(FractionText(row));
}

// An edge's row as the model gives it; the t cell is checked apart (its double is the program's).
inline void ExpectRow(const QStringList &cells, const exact::EdgeRow &m, int j, const std::string &where)
{
    ASSERT_EQ(cells.size(), 6) << where;
    EXPECT_EQ(cells[0], QString::number(j)) << where;
    EXPECT_EQ(cells[1], QStringLiteral("(%1, %2)").arg(m.wx).arg(m.wy)) << where;
    EXPECT_EQ(cells[2], QString::number(m.DN)) << where;
    EXPECT_EQ(cells[3], QString::number(m.WN)) << where;
    if (m.hasT) {
        EXPECT_TRUE(cells[4] == ModelFraction(m)
                    || cells[4].startsWith(ModelFraction(m) + QStringLiteral(" = ")))
            << where << ": " << cells[4].toStdString();
    } else {
        EXPECT_EQ(cells[4], QStringLiteral("—")) << where;
    }
    EXPECT_EQ(cells[5].toStdString(), EffectWords(Effect(m))) << where;
}
