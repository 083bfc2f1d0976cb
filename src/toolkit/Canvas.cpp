/*
 * Draws lines, ellipses and text into an image that is created on first use. lineTo and ellipse
 * first try the pixel routines in raster, through drawOwnLine and drawOwnEllipse, and fall back to
 * QPainter when these return false. They and textOut then pass the touched area to markDirty,
 * which tells the handler. The pen position carries over from one lineTo to the next.
 */
#include "Canvas.h"

#include "CanvasRaster.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace toolkit {

namespace {

QRect boundsOf(QPoint a, QPoint b, int penWidth)
{
    // A thick pen paints outside the line's end points: width 3 grows the box by 3 / 2 + 1 = 2
    // pixels on each side. normalized() allows the points in any order.
    const int grow = penWidth / 2 + 1;
    return QRect(a, b).normalized().adjusted(-grow, -grow, grow, grow);
}

bool opaque(QRgb color)
{
    return qAlpha(color) == 255;
}

} // namespace

Canvas::Canvas(QSize size)
    : m_size(size)
    , m_font(defaultFont())
{
    // Text on the field is crisp like every other drawing there: no antialiasing.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

QImage &Canvas::bitmap()
{
    if (m_image.isNull()) {
        m_image = QImage(m_size, QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    return m_image;
}

void Canvas::markDirty(const QRect &rect)
{
    if (!m_dirtyHandler)
        return;
    // The part outside the image is dropped, and an area already reported causes no further call.
    // The handler receives the one rectangle around everything in m_reported, so two small marks
    // in opposite corners report the whole canvas.
    const QRect touched = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (touched.isEmpty() || m_reported.contains(touched))
        return;
    m_reported = m_reported.united(touched);
    m_dirtyHandler(m_reported);
}

// The 3-pixel lines, and the 1-pixel ones along a row or a column, in an opaque colour.
bool Canvas::drawOwnLine(QPoint from, QPoint to)
{
    // The pixel routines write a plain colour, so a translucent pen is left to QPainter, which can
    // blend it.
    if (!opaque(m_penRgb) || !m_penColor.isValid())
        return false;
    // All four coordinates must pass the limit before any of them reaches the pixel routines.
    if (!raster::withinLimit(from.x()) || !raster::withinLimit(from.y()) || !raster::withinLimit(to.x())
        || !raster::withinLimit(to.y()))
        return false;
    const raster::Pixels pixels(bitmap());
    if (m_penWidth == 3) {
        raster::wideLine(pixels, from.x(), from.y(), to.x(), to.y(), raster::pixelOf(m_penRgb));
        return true;
    }
    if (m_penWidth == 1)
        return raster::thinStraightLine(pixels, from.x(), from.y(), to.x(), to.y(),
                                        raster::pixelOf(m_penRgb));
    return false;
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_penPos;
    const QPoint to(x, y);
    if (!drawOwnLine(from, to)) {
        QPainter painter(&bitmap());
        painter.setPen(raster::canvasPen(m_penColor, m_penWidth));
        painter.drawLine(from, to);
    }
    // The pen moves whichever way the line was drawn, so the next lineTo starts where this one
    // ended.
    m_penPos = to;
    markDirty(boundsOf(from, to, m_penWidth));
}

// The point marker: a 4 × 4 box, a 3-pixel pen, opaque colours.
bool Canvas::drawOwnEllipse(int x1, int y1, int x2, int y2)
{
    // The differences are taken without sign, so opposite corners may come in any order: (14, 14)
    // and (10, 10) fit as well, and the smaller values, 10 and 10, become the marker's corner.
    if (m_penWidth != 3 || std::abs(x2 - x1) != 4 || std::abs(y2 - y1) != 4)
        return false;
    if (!opaque(m_penRgb) || !opaque(m_brushRgb) || !m_penColor.isValid() || !m_brushColor.isValid())
        return false;
    if (!raster::withinLimit(x1) || !raster::withinLimit(y1) || !raster::withinLimit(x2)
        || !raster::withinLimit(y2))
        return false;
    raster::marker(raster::Pixels(bitmap()), std::min(x1, x2), std::min(y1, y2), raster::pixelOf(m_penRgb),
                   raster::pixelOf(m_brushRgb));
    return true;
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!drawOwnEllipse(x1, y1, x2, y2)) {
        QPainter painter(&bitmap());
        painter.setPen(raster::canvasPen(m_penColor, m_penWidth));
        painter.setBrush(m_brushColor);
        painter.drawEllipse(raster::ellipseBox(x1, y1, x2, y2));
    }
    markDirty(boundsOf(QPoint(x1, y1), QPoint(x2, y2), m_penWidth));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    QImage &image = bitmap();
    // Measured for the image it is drawn on, so that the filled box fits the text.
    const QFontMetrics metrics(m_font, &image);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image);
    painter.fillRect(box, m_brushColor);
    painter.setFont(m_font);
    painter.setPen(m_fontColor);
    // drawText wants the baseline while y is the top of the box, so the ascent is added: y = 20
    // with an ascent of 11 draws at 31.
    painter.drawText(x, y + metrics.ascent(), text);
    markDirty(box);
}

void Canvas::fillWhiteness(const QRect &rect)
{
    // Writes white straight into the pixels, whatever the brush colour is, and leaves the pen
    // position as it was.
    raster::fillRect(raster::Pixels(bitmap()), rect, raster::pixelOf(0xFFFFFFFFu));
}

} // namespace toolkit
