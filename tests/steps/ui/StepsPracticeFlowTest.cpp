// Practice by the keyboard, as a student keeps its flow: the focus where the next thing is typed at
// every step, Enter checking from a chooser as from a cell, a right check handing on to Next and a
// wrong one to its first wrong cell, the result starting clean; the case and the action marked
// apart and an end that is not asked never marked; nothing thrown away without asking; Try Again
// and the summary across problems.
#include "steps/RectangleSteps.h"
#include "steps/ui/PracticeKeys.h"
#include "steps/ui/StepsWindow.h"
#include "support/MessageBoxSpy.h"
#include "support/Parts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString Focused()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The practice menu's action with the given text.
QAction *Action(const StepsWindow &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == text)
            return action;
    throw std::runtime_error("no action " + text.toStdString());
}

// Answers the next question box with a button, and says whether one came.
struct Answer
{
    explicit Answer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = true;
            box->button(button)->click();
        });
    }
    bool asked = false;
};

class stepsPracticeFlow : public testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setPractising(true);
        window.setStep(1);
    }

    // Edge 1 of the worked example as a student writes it rightly.
    void TypeRowOne()
    {
        Type(window, "practiceW", QStringLiteral("(-3, -2)"));
        Type(window, "practiceDN", QStringLiteral("54"));
        Type(window, "practiceWN", QStringLiteral("-12"));
        Type(window, "practiceT", QStringLiteral("2/9"));
        Choose(window, "practiceCase", 0);
        Choose(window, "practiceAction", 0);
    }

    StepsWindow window{WorkedExampleWindow, {WorkedExampleSegment}};
};

TEST_F(stepsPracticeFlow, TheFocusIsWhereTheStudentTypesNext)
{
    EXPECT_TRUE(QTest::qWaitFor([] { return Focused() == QStringLiteral("practiceW"); }));
    TypeRowOne();
    Type(window, "practiceWN", QStringLiteral("12"));
    // Enter in a chooser checks; the wrong cell takes the focus, its text selected for typing over.
    auto *action = Part<QComboBox>(window, "practiceAction");
    action->setFocus();
    QTest::keyClick(action, Qt::Key_Return);
    EXPECT_TRUE(Said(window).startsWith(QStringLiteral("W·N: "))) << Said(window).toStdString();
    EXPECT_EQ(Focused(), QStringLiteral("practiceWN"));
    EXPECT_TRUE(Part<QLineEdit>(window, "practiceWN")->hasSelectedText());
    // Right: on to Next, and Space there goes on.
    QTest::keyClicks(Part<QLineEdit>(window, "practiceWN"), QStringLiteral("-12"));
    QTest::keyClick(Part<QLineEdit>(window, "practiceWN"), Qt::Key_Return);
    EXPECT_EQ(Said(window), QStringLiteral("Right: every cell."));
    EXPECT_EQ(Focused(), QStringLiteral("next"));
    QTest::keyClick(Part<QPushButton>(window, "next"), Qt::Key_Space);
    ASSERT_EQ(window.step(), 2);
    EXPECT_EQ(Focused(), QStringLiteral("practiceW"));
    for (int step = 2; step <= 4; ++step) {
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return)); // Show
        EXPECT_EQ(Focused(), QStringLiteral("next")) << "step " << step;
        QTest::keyClick(Part<QPushButton>(window, "next"), Qt::Key_Space);
    }
    // The result: a clean form, the keyboard in its first cell, nothing said of the step before.
    ASSERT_EQ(window.step(), kRectangleSteps - 1);
    EXPECT_EQ(Focused(), QStringLiteral("practiceTEnter"));
    EXPECT_EQ(Said(window), QString());
    QTest::keyClick(Part<QLineEdit>(window, "practiceTEnter"), Qt::Key_Return);
    EXPECT_EQ(Focused(), QStringLiteral("practiceTEnter")) << "the first cell not right";
    Choose(window, "practiceVisible", 0);
    Type(window, "practiceTEnter", QStringLiteral("1/4"));
    QTest::keyClick(Part<QComboBox>(window, "practiceVisible"), Qt::Key_Return);
    EXPECT_EQ(Focused(), QStringLiteral("practiceTLeave"));
}

TEST_F(stepsPracticeFlow, TheCaseAndTheActionAreMarkedApart)
{
    TypeRowOne();
    Choose(window, "practiceAction", 2); // no change: the case stays right
    QTest::mouseClick(Part<QPushButton>(window, "check"), Qt::LeftButton);
    const QString right = QStringLiteral("#d8f0d8"), wrong = QStringLiteral("#f8d0d0");
    EXPECT_TRUE(Part<QComboBox>(window, "practiceCase")->styleSheet().contains(right));
    EXPECT_TRUE(Part<QComboBox>(window, "practiceAction")->styleSheet().contains(wrong));
    EXPECT_TRUE(Part<QLineEdit>(window, "practiceT")->styleSheet().contains(right))
        << "right beside a wrong one";
}

TEST(stepsPracticeMarks, AnEndThatIsNotAskedIsNeverMarked)
{
    StepsWindow window(WorkedExampleWindow, {{{-6, 5}, {-3, 6}}}); // rejected
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setPractising(true);
    for (int step = 1; step <= 4; ++step) {
        window.setStep(step);
        QTest::mouseClick(Part<QPushButton>(window, "show"), Qt::LeftButton);
    }
    window.setStep(kRectangleSteps - 1);
    Type(window, "practiceTEnter", QStringLiteral("1"));
    Type(window, "practiceTLeave", QStringLiteral("1"));
    Type(window, "practiceStartX", QStringLiteral("-6"));
    Choose(window, "practiceVisible", 1); // not visible: right
    QTest::mouseClick(Part<QPushButton>(window, "check"), Qt::LeftButton);
    EXPECT_TRUE(Part<QComboBox>(window, "practiceVisible")->styleSheet().contains(QStringLiteral("#d8f0d8")));
    EXPECT_TRUE(Part<QLineEdit>(window, "practiceTLeave")->styleSheet().contains(QStringLiteral("#f8d0d0")));
    EXPECT_EQ(Part<QLineEdit>(window, "practiceStartX")->styleSheet(), QString()) << "no end is asked";
    EXPECT_TRUE(Said(window).contains(QStringLiteral("t_leave: after a rejection")))
        << Said(window).toStdString();
}

TEST_F(stepsPracticeFlow, NothingIsThrownAwayWithoutAskingAndTryAgainStartsAfresh)
{
    window.setProblemSource(7, std::nullopt, 1);
    QAction *newProblem = Action(window, QStringLiteral("&New Problem"));
    QAction *practise = Action(window, QStringLiteral("&Practise This Problem"));
    TypeRowOne();
    Type(window, "practiceW", QStringLiteral("(3, 2)"));
    QTest::mouseClick(Part<QPushButton>(window, "check"), Qt::LeftButton); // begun, not finished
    const Problem before = window.problem();
    {
        Answer cancel(QMessageBox::Cancel);
        newProblem->trigger();
        EXPECT_TRUE(cancel.asked);
    }
    EXPECT_EQ(window.problem().segment.p2, before.segment.p2) << "kept";
    EXPECT_EQ(window.sheet().summary().checks, 1);
    {
        Answer cancel(QMessageBox::Cancel);
        practise->trigger(); // off
        EXPECT_TRUE(cancel.asked);
    }
    EXPECT_TRUE(window.practising());
    EXPECT_TRUE(practise->isChecked());
    {
        Answer discard(QMessageBox::Discard);
        Action(window, QStringLiteral("&Try Again"))->trigger();
        EXPECT_TRUE(discard.asked);
    }
    EXPECT_EQ(window.step(), 0);
    EXPECT_EQ(window.sheet().summary().checks, 0) << "the same problem afresh";
    EXPECT_EQ(window.problem().segment.p2, before.segment.p2);
    {
        Answer none(QMessageBox::Discard);
        newProblem->trigger(); // nothing begun: no question
        EXPECT_FALSE(none.asked);
    }
    EXPECT_EQ(Part<QLabel>(window, "seedLabel")->text(), QStringLiteral("Seed 7 · problem 2"));
}

TEST_F(stepsPracticeFlow, TheSummaryCountsEveryProblemFinished)
{
    MessageBoxSpy spy;
    spy.closeNext();
    Action(window, QStringLiteral("Su&mmary"))->trigger();
    EXPECT_EQ(spy.seen().text, QStringLiteral("No problem finished yet."));
    for (int problem = 1; problem <= 2; ++problem) {
        for (int step = 1; step < kRectangleSteps; ++step) {
            window.setStep(step);
            QTest::mouseClick(Part<QPushButton>(window, "show"), Qt::LeftButton);
        }
        EXPECT_TRUE(
            Part<QLabel>(window, "practiceSummary")
                ->text()
                .contains(QStringLiteral("Problems so far: %1; 0 of %2 right at the first check, %2 shown.")
                              .arg(problem)
                              .arg(31 * problem)))
            << Part<QLabel>(window, "practiceSummary")->text().toStdString();
        Action(window, QStringLiteral("&Try Again"))->trigger(); // finished: no question
        ASSERT_EQ(window.step(), 0);
    }
    spy.closeNext();
    Action(window, QStringLiteral("Su&mmary"))->trigger();
    EXPECT_TRUE(spy.seen().text.startsWith(QStringLiteral("Problems so far: 2;")))
        << spy.seen().text.toStdString();
}

} // namespace
