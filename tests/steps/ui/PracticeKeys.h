// A student at the practice editors: typing over a cell, choosing from a chooser by the keyboard,
// and reading what the check said.
#pragma once

#include "steps/ui/StepsWindow.h"
#include "support/Parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Types into a practice editor as a student does: the old text selected away, the new typed.
inline void Type(const StepsWindow &window, const char *editor, const QString &text)
{
    auto *edit = Part<QLineEdit>(window, editor);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Chooses an item of the effect's case or action by the keyboard: Down from none picks the first.
inline void Choose(const StepsWindow &window, const char *combo, int index)
{
    auto *box = Part<QComboBox>(window, combo);
    box->setFocus();
    box->setCurrentIndex(-1);
    for (int i = 0; i <= index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), index);
}

inline QString Said(const StepsWindow &window)
{
    return Part<QLabel>(window, "practiceSaid")->text();
}
