// Reads an 8-bit greyscale JPEG of a known size from memory with libjpeg, reporting bad input
// to the caller.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

struct JpegDecodeResult
{
    enum class Status {
        Decoded,
        BadData,      // not a JPEG, corrupt, truncated, or a kind libjpeg cannot read
        NotGreyscale, // colour, or more than 8 bits a sample
        WrongSize,
    };

    Status status = Status::BadData;
    QImage image;  // Format_Grayscale8 when decoded, null otherwise
    QString error; // what went wrong, for the log; empty when decoded

    bool ok() const { return status == Status::Decoded; }
};

// Decodes size bytes at data. The picture must be one-component 8-bit and exactly requiredSize;
// anything else is refused with an error. Never reads outside [data, data + size).
JpegDecodeResult decodeGreyscaleJpeg(const std::uint8_t *data, std::size_t size, QSize requiredSize);
JpegDecodeResult decodeGreyscaleJpeg(const QByteArray &bytes, QSize requiredSize);
