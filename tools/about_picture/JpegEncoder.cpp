#include "JpegEncoder.h"

#include "about/JpegErrorTrap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Everything the encoding pass touches. Plain data only: a long jump may leave it at any point.
struct EncodeJob
{
    jpeg_compress_struct info;
    JpegErrorTrap trap;
    const std::uint8_t *pixels;
    std::ptrdiff_t stride;
    int width;
    int height;
    int components; // 1 grey, 3 RGB
    int quality;
    unsigned char *output; // malloc'd by libjpeg's memory destination; ours to free
    unsigned long outputSize;
};

// The only function that calls setjmp; see the decoder for why it keeps no locals of its own.
bool runEncode(EncodeJob *job)
{
    job->info.err = armJpegErrorTrap(job->trap);
    if (setjmp(job->trap.jump)) {
        jpeg_destroy_compress(&job->info);
        std::free(job->output);
        job->output = nullptr;
        job->outputSize = 0;
        return false;
    }
    jpeg_create_compress(&job->info);
    jpeg_mem_dest(&job->info, &job->output, &job->outputSize);
    job->info.image_width = static_cast<JDIMENSION>(job->width);
    job->info.image_height = static_cast<JDIMENSION>(job->height);
    job->info.input_components = job->components;
    job->info.in_color_space = job->components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&job->info);
    jpeg_set_quality(&job->info, job->quality, TRUE);
    job->info.optimize_coding = TRUE; // tables fitted to the picture: smaller, still baseline
    jpeg_start_compress(&job->info, TRUE);
    while (job->info.next_scanline < job->info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the rows.
        JSAMPROW row = const_cast<std::uint8_t *>(job->pixels)
                       + job->stride * static_cast<std::ptrdiff_t>(job->info.next_scanline);
        jpeg_write_scanlines(&job->info, &row, 1);
    }
    jpeg_finish_compress(&job->info);
    jpeg_destroy_compress(&job->info);
    return true;
}

} // namespace

JpegEncodeResult encodeJpeg(const QImage &image, int quality)
{
    JpegEncodeResult result;
    if (image.isNull()) {
        result.error = QStringLiteral("no picture to write");
        return result;
    }
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage rows = grey ? image : image.convertToFormat(QImage::Format_RGB888);

    EncodeJob job{};
    job.pixels = rows.constBits();
    job.stride = rows.bytesPerLine();
    job.width = rows.width();
    job.height = rows.height();
    job.components = grey ? 1 : 3;
    job.quality = quality;
    if (!runEncode(&job)) {
        result.error =
            QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(job.trap.message));
        return result;
    }
    result.data =
        QByteArray(reinterpret_cast<const char *>(job.output), static_cast<qsizetype>(job.outputSize));
    std::free(job.output);
    return result;
}
