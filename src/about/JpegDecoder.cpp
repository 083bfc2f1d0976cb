#include "JpegDecoder.h"

#include "JpegErrorTrap.h"

#include <limits>
#include <utility>

namespace {

using Status = JpegDecodeResult::Status;

// Everything the decoding pass touches. Plain data only: a long jump may leave it at any point.
struct DecodeJob
{
    jpeg_decompress_struct info;
    JpegErrorTrap trap;
    const std::uint8_t *data;
    unsigned long size;
    int requiredWidth;
    int requiredHeight;
    std::uint8_t *pixels; // the caller's image, requiredWidth x requiredHeight
    std::ptrdiff_t stride;
    Status status;
    int width; // as the header declares, for the message
    int height;
    int components;
    int precision;
};

// The only function that calls setjmp. It keeps no locals of its own across libjpeg calls, so a
// jump back here finds nothing stale.
bool runDecode(DecodeJob *job)
{
    job->info.err = armJpegErrorTrap(job->trap);
    if (setjmp(job->trap.jump)) {
        jpeg_destroy_decompress(&job->info);
        job->status = Status::BadData;
        return false;
    }
    jpeg_create_decompress(&job->info);
    // The memory source hands libjpeg exactly these bytes; past the end it feeds a fake end
    // marker and warns, and the warning stops us.
    jpeg_mem_src(&job->info, job->data, job->size);
    jpeg_read_header(&job->info, TRUE);

    job->width = static_cast<int>(job->info.image_width);
    job->height = static_cast<int>(job->info.image_height);
    job->components = job->info.num_components;
    job->precision = job->info.data_precision;
    if (job->components != 1 || job->info.jpeg_color_space != JCS_GRAYSCALE || job->precision != 8) {
        jpeg_destroy_decompress(&job->info);
        job->status = Status::NotGreyscale;
        return false;
    }
    if (job->width != job->requiredWidth || job->height != job->requiredHeight) {
        jpeg_destroy_decompress(&job->info);
        job->status = Status::WrongSize;
        return false;
    }

    job->info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&job->info);
    while (job->info.output_scanline < job->info.output_height) {
        JSAMPROW row = job->pixels + job->stride * static_cast<std::ptrdiff_t>(job->info.output_scanline);
        jpeg_read_scanlines(&job->info, &row, 1);
    }
    // Reads on to the end marker, so that damage after the last row is noticed too.
    jpeg_finish_decompress(&job->info);
    jpeg_destroy_decompress(&job->info);
    job->status = Status::Decoded;
    return true;
}

JpegDecodeResult failure(Status status, QString error)
{
    JpegDecodeResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

} // namespace

JpegDecodeResult decodeGreyscaleJpeg(const std::uint8_t *data, std::size_t size, QSize requiredSize)
{
    if (!data || size == 0)
        return failure(Status::BadData, QStringLiteral("no data"));
    if (size > std::numeric_limits<unsigned long>::max())
        return failure(Status::BadData, QStringLiteral("too much data"));

    QImage image(requiredSize, QImage::Format_Grayscale8);
    if (image.isNull())
        return failure(Status::BadData, QStringLiteral("cannot make a %1x%2 picture")
                                            .arg(requiredSize.width())
                                            .arg(requiredSize.height()));

    DecodeJob job{};
    job.data = data;
    job.size = static_cast<unsigned long>(size);
    job.requiredWidth = requiredSize.width();
    job.requiredHeight = requiredSize.height();
    job.pixels = image.bits();
    job.stride = image.bytesPerLine();
    runDecode(&job);

    switch (job.status) {
    case Status::Decoded: {
        JpegDecodeResult result;
        result.status = Status::Decoded;
        result.image = std::move(image);
        return result;
    }
    case Status::BadData:
        return failure(
            Status::BadData,
            QStringLiteral("unreadable JPEG data: %1").arg(QString::fromLocal8Bit(job.trap.message)));
    case Status::NotGreyscale:
        return failure(Status::NotGreyscale,
                       QStringLiteral("not an 8-bit greyscale picture (%1 components, %2 bits)")
                           .arg(job.components)
                           .arg(job.precision));
    case Status::WrongSize:
        return failure(Status::WrongSize, QStringLiteral("the picture is %1x%2, not %3x%4")
                                              .arg(job.width)
                                              .arg(job.height)
                                              .arg(job.requiredWidth)
                                              .arg(job.requiredHeight));
    }
    return failure(Status::BadData, QStringLiteral("unknown failure"));
}

JpegDecodeResult decodeGreyscaleJpeg(const QByteArray &bytes, QSize requiredSize)
{
    return decodeGreyscaleJpeg(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()), requiredSize);
}
