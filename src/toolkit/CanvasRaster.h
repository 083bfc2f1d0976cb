// The canvas's own drawing of what the field draws over and over: 3-pixel round-capped lines,
// 1-pixel horizontal and vertical lines, the point marker and white fills, straight into the
// 32-bit pixels of the bitmap. Each routine lights exactly the pixels that QPainter lights for the
// same call with the canvas's pen (aliased, round caps and joins); the canvas uses QPainter for
// everything else. tests/toolkit/CanvasRasterTest.cpp holds the comparison with QPainter.
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <array>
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

// The ellipse inscribed in a 4 × 4 box, outlined with a 3-pixel pen and filled with the brush,
// as the canvas draws it (box shifted by half a pixel): its pixels, taken once from QPainter, are
// stamped with the box's top-left corner at (left, top), clipped at the image's edges.
class MarkerStamp
{
public:
    static const MarkerStamp &instance();

    void stamp(const Pixels &pixels, int left, int top, std::uint32_t pen, std::uint32_t brush) const;

    // What the stamp puts at (dx, dy) from the box's top-left corner.
    enum Kind : std::uint8_t { None, Pen, Brush };
    static constexpr int kOrigin = 3; // cells run from -kOrigin to kSide - kOrigin - 1
    static constexpr int kSide = 11;
    Kind at(int dx, int dy) const;

private:
    MarkerStamp();

    struct Cell
    {
        std::int8_t dx, dy;
        Kind kind;
    };
    std::array<Cell, kSide * kSide> m_cells{};
    int m_count = 0;
    int m_minDx = 0, m_maxDx = 0, m_minDy = 0, m_maxDy = 0;
};

} // namespace toolkit::raster
