// The canvas's own drawing of what the field draws over and over: 3-pixel round-capped lines,
// 1-pixel horizontal and vertical lines, the point marker and white fills, straight into the
// 32-bit pixels of the bitmap. The rules are the canvas's own, so that no Qt version changes the
// field's pixels; they were taken from QPainter's aliased filling with the canvas's pen (round caps
// and joins) in Qt 6.4, and the canvas uses QPainter for everything else.
// tests/toolkit/CanvasRasterTest.cpp holds them against their plain statement (WideLineRules.h),
// and against QPainter where the Qt versions agree.
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <cstdint>

namespace toolkit::raster {

// The canvas's pen: round caps and joins make a 3-pixel line look as a classic desktop's does.
inline QPen canvasPen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The box an ellipse call paints in. Aliased painting lights the pixels whose centres lie inside;
// a box shifted by half a pixel puts the ellipse's centre on a pixel centre, so a marker is
// symmetric about its point.
inline QRectF ellipseBox(int x1, int y1, int x2, int y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().translated(0.5, 0.5);
}

// Line ends whose coordinates lie within ±kCoordinateLimit are drawn here; the canvas hands
// lines beyond it to QPainter.
constexpr int kCoordinateLimit = 32767;

inline bool withinLimit(int v)
{
    return v >= -kCoordinateLimit && v <= kCoordinateLimit;
}

// The rows of a 32-bit image to draw into. Taking it detaches the image from any shallow copy.
struct Pixels
{
    explicit Pixels(QImage &image)
        : bits(reinterpret_cast<std::uint32_t *>(image.bits()))
        , stride(image.bytesPerLine() / 4)
        , width(image.width())
        , height(image.height())
    {}

    std::uint32_t *row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }

    std::uint32_t *bits;
    int stride; // pixels from one row to the next
    int width;
    int height;
};

// A colour as the pixel value QPainter stores for it in an RGB32 image.
inline std::uint32_t pixelOf(QRgb color)
{
    return 0xFF000000u | color;
}

// The line from a to b, 3 pixels wide with round caps. A line from a point to itself draws nothing.
void wideLine(const Pixels &pixels, int x1, int y1, int x2, int y2, std::uint32_t color);

// A 1-pixel line from a to b when it is horizontal, vertical or a single point (both ends
// included); returns false, drawing nothing, for any other line.
bool thinStraightLine(const Pixels &pixels, int x1, int y1, int x2, int y2, std::uint32_t color);

// Paints the rectangle, clipped to the image, in one colour.
void fillRect(const Pixels &pixels, const QRect &rect, std::uint32_t color);

// The point marker: the ellipse inscribed in a 4 × 4 box, outlined with a 3-pixel pen and filled
// with the brush, as the canvas draws it (box shifted by half a pixel), with the box's top-left
// corner at (left, top), clipped at the image's edges. Its pixels are fixed in CanvasRaster.cpp.
void marker(const Pixels &pixels, int left, int top, std::uint32_t pen, std::uint32_t brush);

} // namespace toolkit::raster
