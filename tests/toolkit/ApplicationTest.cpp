/*
 * Checks how the application derives its title from the program path, turns exceptions from
 * handlers into a modal error box, and routes the error beep. A modal box blocks the call that
 * opens it, so each dialog test arms a MessageBoxSpy first; its timer fires inside the box's own
 * event loop, records what is shown and accepts it, and the test then reads the record.
 */
#include "toolkit/Application.h"
#include "support/MessageBoxSpy.h"
#include "toolkit/Dialogs.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TitleCase
{
    const char *path, *title;
};

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstDotWithLowerCaseAfterTheFirstLetter)
{
    // The folder has to go before the cut at the first dot, or "./Clip.Demo.exe" would end at its
    // leading dot. The first letter keeps its case, so "cyrusbeck" stays as it is, and lowering
    // works beyond ASCII too.
    const TitleCase cases[] = {
        {"/usr/bin/cyrusbeck", "cyrusbeck"},   {"build/src/app/CyrusBeck", "Cyrusbeck"},
        {"C:/Tools/PROJECT1.EXE", "Project1"}, {"./Clip.Demo.exe", "Clip"},
        {"ПРОГРАММА.exe", "Программа"},        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::Application::titleFromProgramPath(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.title))
            << c.path;
}

// A control whose click handler fails.
class FailingButton : public QPushButton
{
public:
    FailingButton()
    {
        // The throw happens inside runHandler, which has to catch it there: Qt does not support
        // exceptions passing through its signal and event code.
        connect(this, &QPushButton::clicked, this,
                [] { toolkit::runHandler([] { throw std::runtime_error("handler failed"); }); });
    }
};

TEST(ApplicationErrorCatch, ShowsTheErrorAndTheLoopGoesOn)
{
    auto *app = qobject_cast<toolkit::Application *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    FailingButton button;
    button.show();
    button.activateWindow();
    // The box is expected to belong to this button's window, so the window must be active before
    // the click.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
    MessageBoxSpy spy;
    spy.closeNext();
    QTest::mouseClick(&button, Qt::LeftButton);
    const MessageBoxSpy::Seen box = spy.seen();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.owner, &button); // the window the error came from
    EXPECT_EQ(box.text, QStringLiteral("handler failed"));
    EXPECT_EQ(box.title, app->title());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});

    // Events are still handled afterwards, and the button still works.
    bool ran = false;
    // A zero timer fires only if events are still being processed, which shows that the loop
    // outlived the error.
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
    // The spy stops after one box, so it is armed again for the second click.
    spy.closeNext();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(spy.seen().shown);
}

TEST(ApplicationErrorCatch, AnUnknownErrorIsShownToo)
{
    MessageBoxSpy spy;
    spy.closeNext();
    // An int carries no what() text, so the box falls back to a fixed message.
    toolkit::runHandler([] { throw 42; });
    ASSERT_TRUE(spy.seen().shown);
    EXPECT_EQ(spy.seen().text, QStringLiteral("Unknown error"));
}

TEST(ErrorDialog, IsTheStopIconCaptionErrorAndOneOkCentredOnTheScreen)
{
    MessageBoxSpy spy;
    spy.closeNext();
    toolkit::showErrorDialog(QStringLiteral("Больше линий нету"));
    const MessageBoxSpy::Seen box = spy.seen();
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.text, QStringLiteral("Больше линий нету"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    // Allows a pixel or so of rounding in each direction when the two centres are halved from
    // sizes.
    EXPECT_LE((box.centre - box.screenCentre).manhattanLength(), 2);
}

// A style that gives a dialog's buttons icons, as some desktops' styles do.
class ButtonIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only this hint is overridden; everything else goes to the wrapped style.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

TEST(ErrorDialog, OkCarriesNoIconWhateverTheStyle)
{
    const QString styleName = QApplication::style()->name();
    // The application takes ownership of the new style and deletes the previous one, so the name
    // is kept to create it again later.
    QApplication::setStyle(new ButtonIconStyle(QStyleFactory::create(styleName)));
    MessageBoxSpy spy;
    spy.closeNext();
    toolkit::showErrorDialog(QStringLiteral("Больше линий нету"));
    // Restored before the assertions, as a failing ASSERT leaves the test at once and later tests
    // would run with the icon style.
    QApplication::setStyle(styleName);
    ASSERT_TRUE(spy.seen().shown);
    EXPECT_EQ(spy.seen().buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(spy.seen().buttonsWithIcons, 0);
}

TEST(ErrorBeep, GoesToTheInstalledPlayer)
{
    int beeps = 0;
    toolkit::setBeepPlayer([&] { ++beeps; });
    toolkit::errorBeep();
    toolkit::errorBeep();
    // The player holds a reference to the local counter, so it is removed before the counter goes
    // out of scope.
    toolkit::setBeepPlayer({});
    EXPECT_EQ(beeps, 2);
}

} // namespace
