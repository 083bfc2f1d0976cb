// The picture the program carries: a 500x300 8-bit greyscale baseline JPEG that decodes, with
// light text on a dark background.
#include "JpegSamples.h"

#include "about/AboutPicture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(AboutPicture, EmbeddedFileIsABaselineGreyscaleJpeg)
{
    QFile file(aboutPicturePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_LT(bytes.size(), 100 * 1024);
    const JpegLayout layout = readLayout(bytes);
    EXPECT_EQ(layout.frameMarker, 0xC0) << "SOF0: baseline sequential";
    EXPECT_EQ(layout.frameComponents, 1);
}

TEST(AboutPicture, EmbeddedPictureDecodesToLightDrawingOnDark)
{
    const JpegDecodeResult picture = loadAboutPicture();
    ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
    ASSERT_EQ(picture.image.size(), QSize(500, 300));
    ASSERT_EQ(picture.image.format(), QImage::Format_Grayscale8);

    int darkest = 255;
    int lightest = 0;
    long long sum = 0;
    long long light = 0;
    for (int y = 0; y < 300; ++y) {
        const uchar *row = picture.image.constScanLine(y);
        for (int x = 0; x < 500; ++x) {
            darkest = std::min<int>(darkest, row[x]);
            lightest = std::max<int>(lightest, row[x]);
            sum += row[x];
            light += row[x] >= 180;
        }
    }
    EXPECT_LT(darkest, 30);
    EXPECT_GT(lightest, 220);
    EXPECT_LT(sum / (500 * 300), 80) << "mostly dark";
    // Text takes a few per cent of the area, far from none and far from all.
    EXPECT_GT(light, 500 * 300 / 100);
    EXPECT_LT(light, 500 * 300 / 5);
}

} // namespace
