// The drawing field's canvas: a retained bitmap with one current pen, brush, font and
// pen position that persist from one drawing call to the next, as the program's routines expect.
// The lines and the point marker that the field draws by the thousand are drawn by the canvas
// itself, by fixed rules that no Qt version changes (CanvasRaster.h); everything else goes through
// QPainter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace toolkit {

class Canvas
{
public:
    explicit Canvas(QSize size);

    QSize size() const { return m_size; }

    // The bitmap is made, white, by the first call that draws; until then it is null.
    const QImage &image() const { return m_image; }

    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color)
    {
        m_penColor = color;
        m_penRgb = color.rgba();
    }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }

    // The brush is always solid; only its colour can change.
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color)
    {
        m_brushColor = color;
        m_brushRgb = color.rgba();
    }

    const QFont &font() const { return m_font; }
    int fontPointSize() const { return m_font.pointSize(); }
    void setFontPointSize(int points) { m_font.setPointSize(points); }

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void lineTo(int x, int y);

    // Ellipse inscribed in the box with corners (x1, y1) and (x2, y2), outlined with the pen
    // and filled with the brush.
    void ellipse(int x1, int y1, int x2, int y2);

    // Text with its top-left corner at (x, y) on an opaque box in the brush colour.
    void textOut(int x, int y, const QString &text);

    // The white pattern fill: paints the rectangle, clipped to the bitmap, white. It uses neither
    // pen nor brush and marks nothing for repainting.
    void fillWhiteness(const QRect &rect);

    // Told which part of the bitmap the lines, ellipses and texts have touched. Between two calls
    // of markShown() the handler is called only when the drawing reaches outside what it was last
    // told, and then with the bounding rectangle of all that was touched since the mark: each call
    // covers the ones before it, and every pixel changed since the mark lies inside the last one.
    void setDirtyHandler(std::function<void(const QRect &)> handler)
    {
        m_dirtyHandler = std::move(handler);
        m_reported = QRect();
    }

    // Whoever shows the bitmap says so once it has: what was reported is on the screen, and the
    // next drawing is reported afresh.
    void markShown() { m_reported = QRect(); }

private:
    QImage &bitmap();
    void markDirty(const QRect &rect);
    bool drawOwnLine(QPoint from, QPoint to);
    bool drawOwnEllipse(int x1, int y1, int x2, int y2);

    QSize m_size;
    QImage m_image;
    QColor m_penColor = Qt::black;
    QRgb m_penRgb = 0xFF000000; // the colours as ARGB values, for the canvas's own drawing
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    QRgb m_brushRgb = 0xFFFFFFFF;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QPoint m_penPos;
    std::function<void(const QRect &)> m_dirtyHandler;
    QRect m_reported; // what the handler has been told since the bitmap was last shown
};

} // namespace toolkit
