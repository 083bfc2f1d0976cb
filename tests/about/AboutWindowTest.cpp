// The about window in the real main window: built once at the first press, shown modally where
// the main window was at that first showing, closed only by the mouse on its picture, and
// leaving the main window's scene and field alone.
#include "app/Unit1.h"

#include "about/AboutPicture.h"
#include "about/AboutPlacement.h"
#include "about/avtr.h"
#include "scene/SceneState.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureBox.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PushButton.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Mouse input as the window system delivers it: to a whole window, routed by Qt to the control
// under the pointer (or to the one that took the press), and refused for windows a modal window
// blocks. The held buttons are given as the system would report them after the event.
void windowMouse(QWindow *window, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                 QPoint pos)
{
    QTest::lastMouseTimestamp += 1000; // far apart: never a double-click
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), held, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

void windowClick(QWindow *window, QPoint pos)
{
    windowMouse(window, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pos);
    windowMouse(window, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pos);
}

class AboutWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(avt, nullptr) << "no about window before the first press";
        form = std::make_unique<TForm1>();
        form->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        form.reset();
        EXPECT_EQ(avt, nullptr) << "the about window goes with its owner";
    }

    // Presses "О программе" and runs check while the about window is open, then closes it if
    // check has not. Returns once the press has returned.
    void whileOpen(const std::function<void()> &check)
    {
        bool ran = false;
        // The form as context: if the press never opens a modal loop, the timer dies with the form.
        QTimer::singleShot(0, form.get(), [&] {
            ran = true;
            check();
            if (avt && avt->isVisible())
                avt->close();
        });
        form->Button10->click();
        EXPECT_TRUE(ran) << "the press returned before the about window's modal loop ran";
        ASSERT_NE(avt, nullptr);
        EXPECT_FALSE(avt->isVisible()) << "the press returned with the about window still open";
    }

    std::unique_ptr<TForm1> form;
};

using aboutWindow = AboutWindowFixture;

TEST_F(aboutWindow, IsBuiltAtTheFirstPressAndReused)
{
    Tavt *first = nullptr;
    whileOpen([&] {
        first = avt;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), first);
        EXPECT_TRUE(first->isVisible());
    });
    QPointer<Tavt> kept(first);
    whileOpen([&] {
        EXPECT_EQ(avt, first);
        EXPECT_EQ(QApplication::activeModalWidget(), first);
    });
    EXPECT_FALSE(kept.isNull()) << "closing hides the window, it is not destroyed";
    EXPECT_EQ(avt, first);
    EXPECT_EQ(first->parentWidget(), form.get());
}

TEST_F(aboutWindow, IsABorderlessModalWindowOfThePictureSize)
{
    whileOpen([&] {
        EXPECT_TRUE(avt->isWindow());
        EXPECT_TRUE(avt->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_NE(avt->windowModality(), Qt::NonModal);
        EXPECT_EQ(avt->windowTitle(), QStringLiteral("О программе"));
        EXPECT_EQ(avt->size(), QSize(500, 300));
        EXPECT_EQ(avt->frameGeometry().size(), QSize(500, 300));
        EXPECT_EQ(avt->palette().color(QPalette::Window), avt->palette().color(QPalette::Button));
        EXPECT_EQ(avt->font().pixelSize(), toolkit::windowFont().pixelSize());
        EXPECT_EQ(avt->font().family(), toolkit::windowFont().family());
    });
}

TEST_F(aboutWindow, PictureIsDecodedWhenTheWindowIsBuilt)
{
    Tavt about(form.get());
    // Not shown, never painted: the picture is already there.
    EXPECT_FALSE(about.isVisible());
    const JpegDecodeResult expected = loadAboutPicture();
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(about.Image1->picture(), expected.image);
}

TEST_F(aboutWindow, ControlsLieInTheirPlacesAndOrder)
{
    whileOpen([&] {
        EXPECT_EQ(avt->Image1->geometry(), QRect(0, 0, 500, 300));
        EXPECT_EQ(avt->Label1->pos(), QPoint(120, 40));
        EXPECT_EQ(avt->Label1->text(), QStringLiteral("Label1"));
        EXPECT_EQ(avt->Label2->pos(), QPoint(8, 280));
        EXPECT_EQ(avt->Label2->text(), QStringLiteral("http://cyrus-beck.example.org "));
        EXPECT_EQ(avt->Label2->width(), avt->Label2->sizeHint().width()) << "as wide as its text";
        EXPECT_TRUE(avt->Label2->font().bold());
        EXPECT_EQ(avt->Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(avt->Label2->autoFillBackground());
        EXPECT_EQ(avt->Label2->palette().color(QPalette::Window), avt->palette().color(QPalette::Button));

        // The mouse finds the control on top: the picture over Label1, the address over the picture.
        EXPECT_EQ(avt->childAt(avt->Label1->geometry().center()), avt->Image1);
        EXPECT_EQ(avt->childAt(avt->Label2->geometry().center()), avt->Label2);
        EXPECT_EQ(avt->childAt(QPoint(250, 150)), avt->Image1);
    });
}

TEST_F(aboutWindow, ShowsThePictureWithTheAddressOverItAndLabel1Hidden)
{
    whileOpen([&] {
        const QImage shown = avt->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage &picture = avt->Image1->picture();
        ASSERT_EQ(shown.size(), QSize(500, 300));
        const QRect address = avt->Label2->geometry();
        int mismatches = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 500; ++x)
                if (!address.contains(x, y)
                    && shown.pixel(x, y)
                           != qRgb(qGray(picture.pixel(x, y)), qGray(picture.pixel(x, y)),
                                   qGray(picture.pixel(x, y))))
                    ++mismatches;
        EXPECT_EQ(mismatches, 0) << "outside the address, the window shows exactly the picture";

        int blue = 0;
        int face = 0;
        const QRgb faceColour = avt->palette().color(QPalette::Button).rgb();
        for (int y = address.top(); y <= address.bottom(); ++y) {
            for (int x = address.left(); x <= address.right(); ++x) {
                const QRgb c = shown.pixel(x, y);
                blue += qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) > 200;
                face += c == faceColour;
            }
        }
        EXPECT_GT(blue, 20) << "blue text";
        EXPECT_GT(face, address.width() * address.height() / 2) << "on the window colour, not on the picture";
    });
}

TEST_F(aboutWindow, FirstShowingCentresOnTheMainWindowLaterShowingsStayPut)
{
    form->move(60, 80);
    QCoreApplication::processEvents();
    const QPoint expected = aboutWindowPosition(form->frameGeometry(), QSize(500, 300));
    ASSERT_GT(expected.x(), 0);
    ASSERT_GT(expected.y(), 0);

    QPoint first;
    whileOpen([&] { first = avt->pos(); });
    EXPECT_EQ(first, expected);
    EXPECT_EQ(avt->frameGeometry().topLeft(), expected);

    form->move(400, 300);
    QCoreApplication::processEvents();
    ASSERT_NE(aboutWindowPosition(form->frameGeometry(), QSize(500, 300)), expected);
    QPoint second;
    whileOpen([&] { second = avt->pos(); });
    EXPECT_EQ(second, expected);
}

TEST_F(aboutWindow, FirstShowingClampsAtTheScreensTopLeft)
{
    form->move(-600, -400);
    QCoreApplication::processEvents();
    ASSERT_LT(form->frameGeometry().left() + (form->frameGeometry().width() - 500) / 2, 0);
    ASSERT_LT(form->frameGeometry().top() + (form->frameGeometry().height() - 300) / 2, 0);
    QPoint shown;
    whileOpen([&] { shown = avt->pos(); });
    EXPECT_EQ(shown, QPoint(0, 0));
}

TEST_F(aboutWindow, MainWindowTakesNoInputWhileItIsOpen)
{
    ResizeSegments(form->Scene, 2);
    const auto segments = form->Scene.SegmentCount;
    QSignalSpy add(form->Button2, &QAbstractButton::clicked);
    QSignalSpy clear(form->Button4, &QAbstractButton::clicked);
    const auto centreOf = [&](QWidget *w) { return w->mapTo(form.get(), w->rect().center()); };

    whileOpen([&] {
        EXPECT_TRUE(form->windowHandle()->isVisible());
        windowClick(form->windowHandle(), centreOf(form->Button2));
        windowClick(form->windowHandle(), centreOf(form->Button4));
        EXPECT_EQ(add.count(), 0);
        EXPECT_EQ(clear.count(), 0);
        EXPECT_EQ(form->Scene.SegmentCount, segments);
        EXPECT_TRUE(avt->isVisible());
    });

    // The same click, once the about window has closed, does reach the button: the check above
    // was not passing for want of delivery.
    windowClick(form->windowHandle(), centreOf(form->Button4));
    EXPECT_EQ(clear.count(), 1);
}

TEST_F(aboutWindow, EscapeDoesNotCloseIt)
{
    struct KeyCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            presses += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    bool openAfter = false;
    whileOpen([&] {
        avt->installEventFilter(&counter);
        QTest::keyClick(avt->windowHandle(), Qt::Key_Escape);
        openAfter = avt->isVisible();
        avt->removeEventFilter(&counter);
    });
    EXPECT_EQ(counter.presses, 1) << "the key reached the about window";
    EXPECT_TRUE(openAfter);
}

TEST_F(aboutWindow, ClosingLeavesTheSceneAndTheFieldUntouched)
{
    ResizeSegments(form->Scene, 1);
    const QImage fieldBefore = form->Image1->canvas().image().copy();
    ASSERT_FALSE(fieldBefore.isNull());
    const auto segments = form->Scene.SegmentCount;
    const auto pending = form->Scene.PendingEnd;

    // Open and close it twice, each time over the field: a left click, and a right press whose
    // release then lands on the main window below.
    whileOpen([&] {
        const QPoint onPicture(200, 150);
        windowClick(avt->windowHandle(), onPicture);
    });
    whileOpen([&] {
        const QPoint onPicture(100, 100);
        const QPoint global = avt->windowHandle()->mapToGlobal(onPicture);
        windowMouse(avt->windowHandle(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton,
                    onPicture);
        EXPECT_FALSE(avt->isVisible());
        const QPoint onForm = form->windowHandle()->mapFromGlobal(global);
        ASSERT_TRUE(form->Image1->geometry().contains(onForm)) << "the about window lay over the field";
        windowMouse(form->windowHandle(), QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, onForm);
    });

    EXPECT_EQ(form->Image1->canvas().image(), fieldBefore);
    EXPECT_EQ(form->Scene.SegmentCount, segments);
    EXPECT_EQ(form->Scene.PendingEnd, pending);
}

// One way of using the mouse on the about window, and whether it is open after each step.
enum class Spot { Picture, Label1Spot, Address, BelowThePicture, RightOfThePicture };

struct MouseStep
{
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons heldAfter;
    Spot spot;
    bool openAfter;
};

struct ClosingCase
{
    const char *name;
    std::vector<MouseStep> steps;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const ClosingCase &c, std::ostream *os)
{
    *os << c.name;
}

QPoint where(Spot spot)
{
    switch (spot) {
    case Spot::Picture:
        return QPoint(320, 130); // clear of both labels
    case Spot::Label1Spot:
        return avt->Label1->geometry().center();
    case Spot::Address:
        return avt->Label2->geometry().center();
    case Spot::BelowThePicture:
        return QPoint(250, 300);
    case Spot::RightOfThePicture:
        return QPoint(520, 150);
    }
    return {};
}

constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Release = QEvent::MouseButtonRelease;
constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;
constexpr Qt::MouseButtons None = Qt::NoButton;

const ClosingCase kClosingCases[] = {
    {"LeftClickOnThePictureClosesAtTheRelease",
     {{Press, L, L, Spot::Picture, true}, {Release, L, None, Spot::Picture, false}}},
    {"LeftPressOnThePictureReleasedBelowItStays",
     {{Press, L, L, Spot::Picture, true}, {Release, L, None, Spot::BelowThePicture, true}}},
    {"LeftPressOnThePictureReleasedRightOfItStays",
     {{Press, L, L, Spot::Picture, true}, {Release, L, None, Spot::RightOfThePicture, true}}},
    {"RightPressOnThePictureClosesAtThePress", {{Press, R, R, Spot::Picture, false}}},
    {"MiddlePressWhileRightIsHeldCloses", {{Press, M, R | M, Spot::Picture, false}}},
    {"LeftPressWhileRightIsHeldCloses", {{Press, L, R | L, Spot::Picture, false}}},
    {"MiddleClickAloneStays", {{Press, M, M, Spot::Picture, true}, {Release, M, None, Spot::Picture, true}}},
    {"LeftClickOnTheAddressStays",
     {{Press, L, L, Spot::Address, true}, {Release, L, None, Spot::Address, true}}},
    {"RightPressOnTheAddressStays",
     {{Press, R, R, Spot::Address, true}, {Release, R, None, Spot::Address, true}}},
    {"LeftPressOnTheAddressReleasedOnThePictureStays",
     {{Press, L, L, Spot::Address, true}, {Release, L, None, Spot::Picture, true}}},
    // The address keeps the mouse from its press until every button is up; the rule still holds
    // where the picture lies under the pointer.
    {"RightPressOnTheAddressThenLeftPressOnThePictureCloses",
     {{Press, R, R, Spot::Address, true}, {Press, L, R | L, Spot::Picture, false}}},
    {"RightPressOnTheAddressThenMiddlePressOnThePictureCloses",
     {{Press, R, R, Spot::Address, true}, {Press, M, R | M, Spot::Picture, false}}},
    {"RightPressOnTheAddressThenLeftPressOnTheAddressStays",
     {{Press, R, R, Spot::Address, true},
      {Press, L, R | L, Spot::Address, true},
      {Release, L, R, Spot::Address, true},
      {Release, R, None, Spot::Address, true}}},
    {"LeftPressOnTheAddressThenRightPressOnThePictureCloses",
     {{Press, L, L, Spot::Address, true}, {Press, R, L | R, Spot::Picture, false}}},
    {"LeftClickAtLabel1sSpotCloses",
     {{Press, L, L, Spot::Label1Spot, true}, {Release, L, None, Spot::Label1Spot, false}}},
    {"RightPressAtLabel1sSpotCloses", {{Press, R, R, Spot::Label1Spot, false}}},
};

class aboutWindowClosing : public AboutWindowFixture, public testing::WithParamInterface<ClosingCase>
{
};

TEST_P(aboutWindowClosing, OpenAfterEachStep)
{
    const std::vector<MouseStep> &steps = GetParam().steps;
    std::vector<bool> open;
    Qt::MouseButtons held = Qt::NoButton;
    QPoint lastGlobal;
    whileOpen([&] {
        for (const MouseStep &step : steps) {
            const QPoint pos = where(step.spot);
            lastGlobal = avt->windowHandle()->mapToGlobal(pos);
            windowMouse(avt->windowHandle(), step.type, step.button, step.heldAfter, pos);
            held = step.heldAfter;
            open.push_back(avt->isVisible());
            if (!avt->isVisible())
                break;
        }
    });
    // Let go of what is still held, where the pointer is, so that the next case starts afresh.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (held.testFlag(button)) {
            held.setFlag(button, false);
            windowMouse(form->windowHandle(), Release, button, held,
                        form->windowHandle()->mapFromGlobal(lastGlobal));
        }
    }
    ASSERT_EQ(open.size(), steps.size()) << "the window closed before the last step";
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(open[i], steps[i].openAfter) << "after step " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(, aboutWindowClosing, testing::ValuesIn(kClosingCases),
                         [](const testing::TestParamInfo<ClosingCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
