// Practice by keys: a student works the worked example edge by edge, is told at a check which cells
// are wrong and which usual mistake each was, cannot step past a row not yet right or shown, sees
// nothing of a step before working it out, and ends with the problem's summary; the sheet as it
// stands is what a copy shows; the mouse and the text fields place nothing meanwhile; Ctrl+N draws
// the seed's next problem.
#include "steps/core/ProblemKinds.h"
#include "steps/picture/BasePicture.h"
#include "steps/picture/StepPicture.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/PracticeKeys.h"
#include "steps/ui/StepTable.h"
#include "steps/ui/StepsWindow.h"
#include "support/Parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(stepsPractice, AStudentWorksTheProblemByKeysAndIsToldEachMistake)
{
    StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ASSERT_TRUE(window.practising());
    auto *field = Part<FieldView>(window, "field");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Right);
    ASSERT_EQ(window.step(), 1) << "the set-up is given: on to edge 1";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Part<QLineEdit>(window, "practiceW")->hasFocus(); }))
        << "the keyboard goes to the row";

    // Every forward move waits; nothing of the step is shown before it is worked out.
    EXPECT_FALSE(Part<QPushButton>(window, "next")->isEnabled());
    EXPECT_FALSE(Part<QPushButton>(window, "last")->isEnabled());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End}) {
        field->setFocus();
        QTest::keyClick(field, key);
        EXPECT_EQ(window.step(), 1) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(Said(window), QStringLiteral("Check this step, or Show it, before going on."));
    }
    const StepFrame &withheld = window.frame();
    EXPECT_FALSE(withheld.picture.w) << "no W arrow";
    EXPECT_FALSE(withheld.picture.point) << "no t mark";
    EXPECT_NE(withheld.picture.colour, EffectColour(window.trace().edges[0])) << "no effect colour";
    EXPECT_FALSE(withheld.parameters.t) << "no t on the parameter line";
    EXPECT_TRUE(Part<QLabel>(window, "sentence")->text().startsWith(QStringLiteral("Work edge 1 out")));
    EXPECT_EQ(Part<StepTable>(window, "table")->cellText(0, 4), QString()) << "no filled cells";

    // A wrong row: each wrong cell named.
    Type(window, "practiceW", QStringLiteral("(3, 2)"));
    Type(window, "practiceDN", QStringLiteral("54"));
    Type(window, "practiceWN", QStringLiteral("12"));
    Type(window, "practiceT", QStringLiteral("-2/9"));
    Choose(window, "practiceCase", 0);   // entering
    Choose(window, "practiceAction", 0); // t_enter := t
    QTest::keyClick(Part<QLineEdit>(window, "practiceT"), Qt::Key_Return);
    EXPECT_TRUE(Said(window).contains(QStringLiteral("W: V1 − S instead of S − V1")))
        << Said(window).toStdString();
    EXPECT_TRUE(Said(window).contains(QStringLiteral("W·N: it follows from V1 − S")))
        << Said(window).toStdString();
    EXPECT_TRUE(Said(window).contains(QStringLiteral("t: it follows from your W·N: recheck W·N.")))
        << Said(window).toStdString();
    EXPECT_FALSE(Said(window).contains(QStringLiteral("D·N:"))) << "D·N is right";
    EXPECT_EQ(window.step(), 1);
    EXPECT_EQ(window.sheet().summary().checks, 1);

    // A cell that cannot be read says so, and that check does not count.
    Type(window, "practiceT", QStringLiteral("1/0"));
    QTest::keyClick(Part<QLineEdit>(window, "practiceT"), Qt::Key_Return);
    EXPECT_TRUE(Said(window).contains(QStringLiteral("t: cannot be read"))) << Said(window).toStdString();
    EXPECT_EQ(window.sheet().summary().checks, 1);

    // Put right: the step is shown whole, and the walk goes on.
    Type(window, "practiceW", QStringLiteral("(-3, -2)"));
    Type(window, "practiceWN", QStringLiteral("-12"));
    Type(window, "practiceT", QStringLiteral("4/18"));
    QTest::keyClick(Part<QLineEdit>(window, "practiceT"), Qt::Key_Return);
    EXPECT_TRUE(window.sheet().settled(1));
    EXPECT_TRUE(Part<QLabel>(window, "sentence")->text().startsWith(QStringLiteral("D·N > 0")));
    EXPECT_EQ(Part<StepTable>(window, "table")->cellText(0, 4), QStringLiteral("2/9 = 0.2222222222222222"));
    EXPECT_TRUE(window.frame().picture.point) << "the t mark once the row is right";
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Right);
    ASSERT_EQ(window.step(), 2);

    // The other rows shown.
    for (int step = 2; step <= 4; ++step) {
        QTest::mouseClick(Part<QPushButton>(window, "show"), Qt::LeftButton);
        EXPECT_TRUE(window.sheet().settled(step));
        QTest::mouseClick(Part<QPushButton>(window, "next"), Qt::LeftButton);
        ASSERT_EQ(window.step(), step + 1);
    }

    // The end of the problem: no green drawn before it is worked out.
    const Problem problem = window.problem();
    EXPECT_EQ(window.frame().base.image, DrawBasePicture(problem, false).image);
    Type(window, "practiceTEnter", QStringLiteral("1/4"));
    Type(window, "practiceTLeave", QStringLiteral("0.75"));
    Choose(window, "practiceVisible", 0);
    const char *ends[] = {"practiceStartX", "practiceStartY", "practiceEndX", "practiceEndY"};
    const char *endValues[] = {"-2", "-7/4", "4", "11/4"};
    const char *pixels[] = {"practiceStartPixelX", "practiceStartPixelY", "practiceEndPixelX",
                            "practiceEndPixelY"};
    const char *pixelValues[] = {"240", "322", "420", "188"};
    for (int k = 0; k < 4; ++k) {
        Type(window, ends[k], QString::fromLatin1(endValues[k]));
        Type(window, pixels[k], QString::fromLatin1(pixelValues[k]));
    }
    QTest::keyClick(Part<QLineEdit>(window, "practiceEndPixelY"), Qt::Key_Return);
    EXPECT_TRUE(window.sheet().resultSettled());
    EXPECT_EQ(window.frame().base.image, DrawBasePicture(problem, true).image) << "the press's green, now";
    // Row 1: 2 of 5 right at its first check; three rows shown, 15 cells; the result: 11 of 11;
    // three checks. Then the running total, this problem its first.
    const QStringList summary = Part<QLabel>(window, "practiceSummary")->text().split(QLatin1Char('\n'));
    ASSERT_EQ(summary.size(), 2) << summary.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(summary[0].toStdString(), "Done: 13 of 31 cells right at the first check, 15 shown, 3 checks.");
    EXPECT_EQ(summary[1].toStdString(),
              "Problems so far: 1; 13 of 31 right at the first check, 15 shown. Most "
              "often: V − S for S − V (2); carried over from a wrong cell (1).");
}

// A copy in practice is the student's sheet as it stands: the givens, no result, the row as typed.
TEST(stepsPractice, ACopyIsTheSheetAsItStands)
{
    StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setPractising(true);
    window.setStep(1);
    Type(window, "practiceW", QStringLiteral("(3, 2)"));
    const QString copy = window.tableText();
    EXPECT_TRUE(copy.contains(QStringLiteral("Corners: V1 = (-2, -2)"))) << copy.toStdString();
    EXPECT_FALSE(copy.contains(QStringLiteral("Result:"))) << copy.toStdString();
    EXPECT_TRUE(copy.contains(QStringLiteral("\n1\t(3, 2)\t"))) << copy.toStdString();
    EXPECT_FALSE(copy.contains(QStringLiteral("2/9"))) << copy.toStdString();
    window.setStep(4);
    EXPECT_EQ(window.step(), 1) << "not past the row being worked";
}

TEST(stepsPractice, TheProblemStaysAsItIsWhilePractising)
{
    StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setPractising(true);
    auto *field = Part<FieldView>(window, "field");
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(400, 200));
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(field, QPoint(200, 200));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(window.problem().segment.p1, WorkedExampleSegment.p1);
    EXPECT_EQ(window.problem().window.sides()->left, WorkedExampleWindow.left);
    EXPECT_FALSE(Part<QLineEdit>(window, "windowEdit")->isEnabled());
    EXPECT_FALSE(Part<QLineEdit>(window, "segmentEdit")->isEnabled());
    window.setPractising(false);
    EXPECT_TRUE(Part<QLineEdit>(window, "windowEdit")->isEnabled());
}

// Ctrl+N: the seed's next problem, its number shown so that a class can share it.
TEST(stepsPractice, ANewProblemIsTheSeedsNext)
{
    const Problem first = ProblemsOfSeed(7, 1, ProblemKind::Crossing).front();
    StepsWindow window(first.window, {first.segment});
    window.setProblemSource(7, ProblemKind::Crossing, 1);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(Part<QLabel>(window, "seedLabel")->text(), QStringLiteral("Seed 7 · problem 1"));
    window.setPractising(true);
    QTest::keySequence(&window, QKeySequence::New);
    const Problem second = ProblemsOfSeed(7, 2, ProblemKind::Crossing).back();
    EXPECT_EQ(Part<QLabel>(window, "seedLabel")->text(), QStringLiteral("Seed 7 · problem 2"));
    EXPECT_EQ(window.problem().segment.p1, second.segment.p1);
    EXPECT_EQ(window.problem().segment.p2, second.segment.p2);
    EXPECT_EQ(window.problem().window.sides()->right, second.window.sides()->right);
    EXPECT_EQ(window.step(), 0);
    EXPECT_FALSE(window.sheet().settled(1)) << "a fresh sheet";
}

} // namespace
