// cyrusbeck-steps' window on a classroom's screens: at zoom 1, laid out in a 1024 × 768 and a
// 1280 × 800 screen's room, at every place of the walk through four segments (the longest effects
// among them, and the magnifier's ends beside a table of them) and at every step of
// a window with no width (whose sentences are the longest) and of an octagon (whose table is the
// longest; its result's magnifier below the table may need the view scrolled on the smaller screen),
// in English and in Russian, nothing lies
// off the window or needs scrolling, and no label, button or table cell is narrower than its widest
// word or lower than its wrapped lines; nor when a typed window is refused with the longest message,
// nor in practice.
#include "steps/RectangleSteps.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/StepTable.h"
#include "steps/ui/StepsWindow.h"
#include "support/Parts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A screen's room for the window's inside: the screen less a task bar and the window's title bar.
QSize RoomOn(QSize screen)
{
    return screen - QSize(0, 64);
}

void SettleLayouts()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// What of a widget's text its size cuts off; empty when all of it shows.
std::string Cut(const QWidget &w)
{
    if (const auto *label = qobject_cast<const QLabel *>(&w)) {
        if (label->text().isEmpty())
            return {};
        if (!label->wordWrap()) {
            if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height())
                return "is smaller than its text";
            return {};
        }
        if (label->width() < label->minimumSizeHint().width())
            return "is narrower than its widest word";
        if (label->height() < label->heightForWidth(label->width()))
            return "is lower than its wrapped lines";
        return {};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&w)) {
        if (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())
            return "is smaller than its text";
    }
    return {};
}

std::string Describe(const QWidget &w)
{
    const auto *label = qobject_cast<const QLabel *>(&w);
    const auto *button = qobject_cast<const QAbstractButton *>(&w);
    const QString text = label ? label->text() : button ? button->text() : QString();
    return std::string(w.metaObject()->className()) + " \"" + text.toStdString() + "\" ("
           + w.objectName().toStdString() + ")";
}

// Every rule above, for the window as it stands. Where below is given, that part and what it holds
// may lie below the view's bottom, reached by scrolling down: all else shows at once.
void ExpectEverythingShows(const StepsWindow &window, const std::string &where,
                           const QWidget *below = nullptr)
{
    const auto *scroll = Part<QScrollArea>(window, "scroll");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << where << ": the view needs scrolling across";
    if (!below) {
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << where << ": the view needs scrolling down";
    }
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << where;
    const QRect inside = window.rect();
    const QRect viewport(scroll->viewport()->mapTo(&window, QPoint()), scroll->viewport()->size());
    const QRect content(scroll->widget()->mapTo(&window, QPoint()), scroll->widget()->size());
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || qobject_cast<const QScrollBar *>(w) || w->isWindow())
            continue;
        const QRect at(w->mapTo(&window, QPoint()), w->size());
        const bool scrolled = scroll->viewport()->isAncestorOf(w);
        // Below may reach past the view's bottom, and so may the parts of the view that hold it.
        const bool inView = w == scroll->widget() || scroll->widget()->isAncestorOf(w);
        const bool mayBeBelow =
            below && inView && (w == below || below->isAncestorOf(w) || w->isAncestorOf(below));
        EXPECT_TRUE((mayBeBelow ? content
                     : scrolled ? viewport
                                : inside)
                        .contains(at))
            << where << ": " << Describe(*w) << " at " << at.x() << ", " << at.y() << " size " << at.width()
            << " × " << at.height() << " lies off the window";
        const std::string cut = Cut(*w);
        EXPECT_TRUE(cut.empty()) << where << ": " << Describe(*w) << " " << cut << " (" << w->width() << " × "
                                 << w->height() << ")";
    }
}

struct Language
{
    const char *name;
    bool russian;
};

class RussianInstalled
{
public:
    RussianInstalled()
    {
        EXPECT_TRUE(m_translator.load(QStringLiteral(":/i18n/cyrusbeck-steps_ru.qm")));
        QApplication::installTranslator(&m_translator);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    ~RussianInstalled()
    {
        QApplication::removeTranslator(&m_translator);
        QLocale::setDefault(QLocale::c());
    }

private:
    QTranslator m_translator;
};

// Every cell of the step being worked filled in wrong, for the longest feedback a check can give:
// each row cell with its reason, the effect's choices both wrong, every cell of the result wrong.
void FillWrong(const StepsWindow &window)
{
    for (const char *cell :
         {"practiceW", "practiceDN", "practiceWN", "practiceT", "practiceTEnter", "practiceTLeave",
          "practiceStartX", "practiceStartY", "practiceEndX", "practiceEndY", "practiceStartPixelX",
          "practiceStartPixelY", "practiceEndPixelX", "practiceEndPixelY"})
        Part<QLineEdit>(window, cell)->setText(QStringLiteral("99"));
    Part<QLineEdit>(window, "practiceW")->setText(QStringLiteral("(99, 99)"));
    Part<QComboBox>(window, "practiceCase")->setCurrentIndex(0);   // entering
    Part<QComboBox>(window, "practiceAction")->setCurrentIndex(3); // rejected
    auto *visible = Part<QComboBox>(window, "practiceVisible");
    visible->setCurrentIndex(window.trace().visible() ? 1 : 0);
}

TEST(stepsLayout, TheViewFitsAClassroomsScreenWithNothingCut)
{
#ifdef _WIN32
    // Measured at 420 pixels on Linux, a Russian result line is 427 here: the room this test
    // checks is not the room of any real screen.
    GTEST_SKIP() << "under Wine the offscreen platform sets text with FreeType's full hinting "
                    "(fontconfig's is slight), some 2 % wider than on a screen";
#endif
    const std::vector<GridSegment> four = {WorkedExampleSegment,
                                           {{0, -3}, {7, 9}},
                                           {{-6, 5}, {-3, 6}},   // rejected again and again
                                           {{-8, -7}, {10, 8}}}; // through a corner: ties that change nothing
    const GridWindow noWidth{1, -2, 1, 3};
    for (const Language language : {Language{"English", false}, Language{"Russian", true}}) {
        std::unique_ptr<RussianInstalled> russian;
        if (language.russian)
            russian = std::make_unique<RussianInstalled>();
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 800)}) {
            const std::string on = std::string(language.name) + " on " + std::to_string(screen.width())
                                   + " × " + std::to_string(screen.height());
            StepsWindow window(WorkedExampleWindow, four);
            window.show();
            window.resize(RoomOn(screen));
            SettleLayouts();
            ASSERT_EQ(window.size(), RoomOn(screen)) << on << ": the window cannot be made that small";
            const StepWalk walk(int(four.size()), EdgeCount(WorkedExampleWindow));
            for (StepPlace place = walk.first();; place = walk.next(place)) {
                window.setPlace(place);
                SettleLayouts();
                ExpectEverythingShows(window, on + ", segment " + std::to_string(place.segment + 1) + " step "
                                                  + std::to_string(place.step + 1));
                if (place == walk.last())
                    break;
            }
            // A refusal's message, the longest there is, below the field.
            auto *edit = Part<QLineEdit>(window, "windowEdit");
            edit->setText(QStringLiteral("-10, 0, 3, 2"));
            QTest::keyClick(edit, Qt::Key_Return);
            SettleLayouts();
            ASSERT_FALSE(Part<QLabel>(window, "inputMessage")->text().isEmpty());
            ExpectEverythingShows(window, on + ", a window refused");
            // The polygon mode's hint, in its place.
            Part<QAction>(window, "placePolygon")->trigger();
            SettleLayouts();
            ASSERT_FALSE(Part<QLabel>(window, "inputMessage")->text().isEmpty());
            ExpectEverythingShows(window, on + ", placing a polygon");
            Part<QAction>(window, "placePolygon")->trigger();

            // In practice: the row's editors, the givens and the end of the problem's form, with what a
            // check of empty cells says and the longest a check of wrong ones can say (a parallel edge's
            // rule among them, below the window), and the summary at the end.
            for (const GridSegment &segment :
                 {GridSegment{{-8, -7}, {9, 8}}, GridSegment{{-6, -5}, {8, -5}}}) {
                StepsWindow practising(WorkedExampleWindow, {segment});
                practising.show();
                practising.resize(RoomOn(screen));
                practising.setPractising(true);
                for (int step = 0; step < kRectangleSteps; ++step) {
                    practising.setStep(step);
                    const std::string where = on + ", practising, step " + std::to_string(step + 1);
                    SettleLayouts();
                    QTest::mouseClick(Part<QPushButton>(practising, "check"), Qt::LeftButton);
                    SettleLayouts();
                    ExpectEverythingShows(practising, where);
                    if (step > 0) {
                        FillWrong(practising);
                        QTest::mouseClick(Part<QPushButton>(practising, "check"), Qt::LeftButton);
                        SettleLayouts();
                        ExpectEverythingShows(practising, where + ", every cell wrong");
                    }
                    QTest::mouseClick(Part<QPushButton>(practising, "show"), Qt::LeftButton);
                }
                SettleLayouts();
                ExpectEverythingShows(practising, on + ", practising, done");
            }

            // An octagon: ten steps and a table of eight rows, which shows whole at every step; on a
            // 1024 × 768 screen the magnifier of the result step stands below the view's bottom.
            ConvexOutline octagon;
            for (const GridPoint v :
                 {GridPoint{-3, -7}, GridPoint{-7, -3}, GridPoint{-7, 3}, GridPoint{-3, 7}, GridPoint{3, 7},
                  GridPoint{7, 3}, GridPoint{7, -3}, GridPoint{3, -7}})
                octagon.window.V[std::size_t(octagon.window.count++)] = v;
            StepsWindow eight(octagon, {{{-9, -5}, {9, 6}}});
            eight.show();
            eight.resize(RoomOn(screen));
            for (int step = 0; step < StepCount(8); ++step) {
                eight.setStep(step);
                SettleLayouts();
                const bool result = step == StepCount(8) - 1;
                ExpectEverythingShows(eight, on + ", an octagon, step " + std::to_string(step + 1),
                                      result && screen.height() < 800 ? Part<QWidget>(eight, "magnifier")
                                                                      : nullptr);
            }

            StepsWindow narrow(noWidth, {{{1, -5}, {1, 6}}});
            narrow.show();
            narrow.resize(RoomOn(screen));
            for (int step = 0; step < kRectangleSteps; ++step) {
                narrow.setStep(step);
                SettleLayouts();
                ExpectEverythingShows(narrow,
                                      on + ", a window with no width, step " + std::to_string(step + 1));
            }
        }
    }
}

} // namespace
