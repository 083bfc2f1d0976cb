#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>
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
    const TitleCase cases[] = {
        {"/usr/bin/cyrusbeck", "cyrusbeck"},   {"build/src/app/CyrusBeck", "Cyrusbeck"},
        {"C:/Tools/PROJECT1.EXE", "Project1"}, {"./Clip.Demo.exe", "Clip"},
        {"ПРОГРАММА.exe", "Программа"},        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::Application::titleFromProgramPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
}

// A control whose click handler fails.
class FailingButton : public QPushButton
{
public:
    FailingButton()
    {
        connect(this, &QPushButton::clicked, this, [] { throw std::runtime_error("handler failed"); });
    }
};

TEST(ApplicationErrorCatch, ShowsTheErrorAndTheLoopGoesOn)
{
    auto *app = qobject_cast<toolkit::Application *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (auto *b : box->buttons())
            buttons << b->text().remove(QLatin1Char('&'));
        box->accept();
    });
    FailingButton button;
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("handler failed"));
    EXPECT_EQ(title, app->title());
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});

    // Events are still handled afterwards.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QTest::qWait(20);
    EXPECT_TRUE(ran);
}

TEST(ErrorDialog, IsTheStopIconCaptionErrorAndOneOkCentredOnTheScreen)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre, screenCentre;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (auto *b : box->buttons())
            buttons << b->text().remove(QLatin1Char('&'));
        centre = box->frameGeometry().center();
        screenCentre = box->screen()->geometry().center();
        box->accept();
    });
    toolkit::showErrorDialog(QStringLiteral("Больше линий нету"));
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_EQ(text, QStringLiteral("Больше линий нету"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

TEST(ErrorBeep, GoesToTheInstalledPlayer)
{
    int beeps = 0;
    toolkit::setBeepPlayer([&] { ++beeps; });
    toolkit::errorBeep();
    toolkit::errorBeep();
    toolkit::setBeepPlayer({});
    EXPECT_EQ(beeps, 2);
}

} // namespace
