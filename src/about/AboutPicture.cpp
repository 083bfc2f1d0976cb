/*
 * Opens the embedded resource and hands its bytes to the decoder; a resource that cannot be opened
 * yields the default BadData status with the reason.
 */
#include "AboutPicture.h"

#include <QFile>

QString aboutPicturePath()
{
    return QStringLiteral(":/resources/about.jpg");
}

JpegDecodeResult loadAboutPicture()
{
    QFile file(aboutPicturePath());
    if (!file.open(QIODevice::ReadOnly)) {
        JpegDecodeResult missing;
        missing.error = QStringLiteral("cannot open %1: %2").arg(aboutPicturePath(), file.errorString());
        return missing;
    }
    return decodeGreyscaleJpeg(file.readAll(), kAboutPictureSize);
}
