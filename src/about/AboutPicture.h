// The about window's picture: where the program carries it and how it is read.
#pragma once

#include "JpegDecoder.h"

#include <QSize>
#include <QString>

// The picture fills the whole about window.
inline constexpr QSize kAboutPictureSize(500, 300);

// The picture as embedded in the program's resources.
QString aboutPicturePath();

// Reads and decodes the embedded picture; an error if it is missing or not the expected kind.
JpegDecodeResult loadAboutPicture();
