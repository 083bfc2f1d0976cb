// Writes a picture as a baseline JPEG into memory with libjpeg: the about picture's generator
// uses it, and the tests make their sample files with it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct JpegEncodeResult
{
    QByteArray data; // the whole file; empty on failure
    QString error;

    bool ok() const { return !data.isEmpty(); }
};

// A Format_Grayscale8 image is written with one component; any other format as three-component
// colour (YCbCr). Quality is libjpeg's 1..100 scale; the tables are kept baseline.
JpegEncodeResult encodeJpeg(const QImage &image, int quality);
