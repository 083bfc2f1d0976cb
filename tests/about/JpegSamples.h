// Sample JPEG files for the decoder tests, made with the program's own encoder, and a reader of
// their marker segments to find where to damage them.
#pragma once

#include "about_picture/JpegEncoder.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>

// A picture with detail everywhere, so that every part of the entropy-coded data matters. Its
// pixels are set one by one, never converted by Qt, so that the files, and where damage to them
// lands, are the same with every Qt version.
inline QImage samplePicture(QSize size, QImage::Format format)
{
    const bool grey = format == QImage::Format_Grayscale8;
    QImage picture(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int a = (x * 3 + y * 5 + (x * y) % 7) & 0xFF;
            const int b = (x * 7 + (y / 9) * 40) & 0xFF;
            if (grey)
                picture.scanLine(y)[x] = static_cast<uchar>((a + 2 * b) / 3);
            else
                picture.setPixel(x, y, qRgb(a, b, 255 - a));
        }
    }
    return picture;
}

inline QByteArray sampleJpeg(QSize size, QImage::Format format = QImage::Format_Grayscale8)
{
    return encodeJpeg(samplePicture(size, format), 90).data;
}

// The file's segments up to the start of the scan: where each marker is, and which frame
// marker (0xC0 baseline, 0xC2 progressive, ...) it has.
struct JpegLayout
{
    qsizetype quantTables = -1;   // offset of the first DQT marker's 0xFF
    qsizetype huffmanTables = -1; // offset of the first DHT marker's 0xFF
    qsizetype frame = -1;         // offset of the SOFn marker's 0xFF
    int frameMarker = -1;
    int frameComponents = -1;
    qsizetype scanData = -1; // first byte after the SOS segment
};

inline JpegLayout readLayout(const QByteArray &file)
{
    JpegLayout layout;
    const auto byte = [&](qsizetype i) { return static_cast<std::uint8_t>(file.at(i)); };
    qsizetype pos = 2; // after SOI
    while (pos + 4 <= file.size() && byte(pos) == 0xFF) {
        const int marker = byte(pos + 1);
        const qsizetype length = byte(pos + 2) * 256 + byte(pos + 3);
        if (marker == 0xDB && layout.quantTables < 0)
            layout.quantTables = pos;
        if (marker == 0xC4 && layout.huffmanTables < 0)
            layout.huffmanTables = pos;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            layout.frame = pos;
            layout.frameMarker = marker;
            layout.frameComponents = byte(pos + 9);
        }
        if (marker == 0xDA) {
            layout.scanData = pos + 2 + length;
            break;
        }
        pos += 2 + length;
    }
    return layout;
}
