#include "FieldView.h"

#include "steps/picture/StepPainting.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDragThreshold = 4; // pixels a press must move to be a drag, not a click

} // namespace

FieldView::FieldView(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kFieldRect.size());
    setCursor(Qt::CrossCursor);
}

void FieldView::setZoom(int zoom)
{
    m_zoom = zoom;
    setFixedSize(kFieldRect.size() * zoom);
    update();
}

void FieldView::setLocked(bool locked)
{
    m_locked = locked;
    m_pressedAt.reset();
    m_dragging = false;
    setCursor(locked ? Qt::ArrowCursor : Qt::CrossCursor);
}

void FieldView::showStep(const QImage &base, const StepPicture &picture, FieldAxes axes)
{
    m_base = base;
    m_picture = picture;
    m_axes = axes;
    update();
}

QImage FieldView::rendered() const
{
    QImage image = m_base.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    PaintStepPicture(painter, m_picture);
    return image;
}

void FieldView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom); // the base's pixels as squares: no smoothing of the image
    // A printer or a recording does not stop a line at the widget's edge as the screen does.
    painter.setClipRect(kFieldRect);
    painter.drawImage(0, 0, m_base);
    PaintStepPicture(painter, m_picture);
}

QPoint FieldView::pixelAt(QPointF position) const
{
    // The screen pixel a position falls in (halves up), and the field pixel that shows there.
    return QPoint(int(std::floor((position.x() + 0.5) / m_zoom)),
                  int(std::floor((position.y() + 0.5) / m_zoom)));
}

GridWindow FieldView::windowTo(const QPoint &pixel) const
{
    const GridPoint a = NearestGridPoint(m_axes, m_pressedAt->x(), m_pressedAt->y(), WindowCornerRange);
    const GridPoint b = NearestGridPoint(m_axes, pixel.x(), pixel.y(), WindowCornerRange);
    return GridWindow{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void FieldView::mousePressEvent(QMouseEvent *event)
{
    if (m_locked || event->button() != Qt::LeftButton)
        return;
    m_pressedAt = pixelAt(event->position());
    m_dragging = false;
}

void FieldView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = pixelAt(event->position());
    if (!m_dragging && (at - *m_pressedAt).manhattanLength() < kDragThreshold)
        return;
    m_dragging = true;
    emit windowDragged(windowTo(at));
}

void FieldView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    const QPoint at = pixelAt(event->position());
    if (m_dragging)
        emit windowPlaced(windowTo(at));
    else
        emit gridPointClicked(NearestGridPoint(m_axes, at.x(), at.y(), SegmentEndRange));
    m_pressedAt.reset();
    m_dragging = false;
}
