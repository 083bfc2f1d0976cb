#include "Canvas.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace toolkit {

namespace {

QPen makePen(const QColor &color, int width)
{
    // Round caps and joins make a 3-pixel line look as a classic desktop's does.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QRect boundsOf(QPoint a, QPoint b, int penWidth)
{
    const int grow = penWidth / 2 + 1;
    return QRect(a, b).normalized().adjusted(-grow, -grow, grow, grow);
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
    const QRect touched = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (m_dirtyHandler && !touched.isEmpty())
        m_dirtyHandler(touched);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_penPos;
    const QPoint to(x, y);
    QPainter painter(&bitmap());
    painter.setPen(makePen(m_penColor, m_penWidth));
    painter.drawLine(from, to);
    m_penPos = to;
    markDirty(boundsOf(from, to, m_penWidth));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    QPainter painter(&bitmap());
    painter.setPen(makePen(m_penColor, m_penWidth));
    painter.setBrush(m_brushColor);
    // Aliased painting lights the pixels whose centres lie inside; a box shifted by half a pixel
    // puts the ellipse's centre on a pixel centre, so a marker is symmetric about its point.
    painter.drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().translated(0.5, 0.5));
    markDirty(boundsOf(QPoint(x1, y1), QPoint(x2, y2), m_penWidth));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    QImage &image = bitmap();
    const QFontMetrics metrics(m_font, &image);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image);
    painter.fillRect(box, m_brushColor);
    painter.setFont(m_font);
    painter.setPen(m_fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    markDirty(box);
}

void Canvas::fillWhiteness(const QRect &rect)
{
    QImage &image = bitmap();
    QPainter painter(&image);
    painter.fillRect(rect.intersected(image.rect()), Qt::white);
}

} // namespace toolkit
