#include "StepExports.h"

#include "StepPage.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

QString WriteStepPng(const QString &path, const QString &title, const StepFrame &frame)
{
    // Encoded in memory first: the PNG writer cannot fail there (on a failing file it would leave
    // its buffers behind), and the file gets its bytes whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded =
        buffer.open(QIODevice::WriteOnly) && StepPageImage(title, frame).save(&buffer, "PNG");
    return WriteWholeFile(path, [&](QIODevice &file) { return encoded && file.write(png) == png.size(); });
}

QString WriteStepPdf(const QString &path, const QString &title, int count,
                     const std::function<StepFrame(int)> &frameAt, const PageProgress &progress)
{
    return WriteWholeFile(path, [&](QIODevice &file) {
        QPdfWriter pdf(&file);
        SetUpPdfPages(pdf, title);
        QPainter painter(&pdf);
        ScaleToPdfPage(painter, pdf);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !pdf.newPage())
                return false;
            PaintStepPage(painter, title, frameAt(i));
            if (progress && !progress(i + 1, count)) {
                painter.end();
                return false;
            }
        }
        return painter.end();
    });
}
