// A tool button that is down must look down at a glance, whatever style Qt picks: a sunken bevel
// around a checkered face.
#include "toolkit/ToolButton.h"

#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ToolButtonLook, DownIsASunkenBevelAroundACheckeredFaceInEveryStyle)
{
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString &name : styles) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        toolkit::ToolButton button(QStringLiteral("Нарисовать окно"));
        button.setStyle(style.get());
        button.resize(129, 25);
        button.setChecked(true);
        const QImage down = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(down.size(), QSize(129, 25));

        // Sunken: the top and left edges are darker than the bottom and right ones.
        EXPECT_LT(qGray(down.pixel(64, 0)), qGray(down.pixel(64, 24)));
        EXPECT_LT(qGray(down.pixel(0, 12)), qGray(down.pixel(128, 12)));

        // Checkered: left of the caption, each pixel differs from its neighbours across and
        // matches its diagonal ones, and the lighter squares are the bevel's light colour.
        const QRgb light = button.palette().color(QPalette::Light).rgb();
        int lightSquares = 0;
        int offPattern = 0;
        for (int y = 3; y <= 20; ++y) {
            for (int x = 3; x <= 8; ++x) {
                offPattern += down.pixel(x, y) == down.pixel(x + 1, y);
                offPattern += down.pixel(x, y) != down.pixel(x + 1, y + 1);
                lightSquares += down.pixel(x, y) == light;
            }
        }
        EXPECT_EQ(offPattern, 0);
        EXPECT_NEAR(lightSquares, 18 * 6 / 2.0, 1) << "half the squares are light";

        button.setChecked(false);
        const QImage up = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(up.pixel(5, 12), up.pixel(6, 12)) << "an up button's face is plain";
    }
}

} // namespace
