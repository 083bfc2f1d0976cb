/*
 * Shows the base picture with a step's marks and turns the mouse and keys into signals about
 * windows, grid points and polygons. A press is remembered in field pixels, a long enough move
 * makes it a drag, and the release decides what was placed. Windows and clicked points are only
 * reported, and a new picture comes in through showStep(). The vertices of an unfinished polygon
 * are kept and drawn here until it closes.
 */
#include "FieldView.h"

#include "scene/SceneDrawing.h"
#include "steps/picture/StepPainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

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

void FieldView::setPlacingPolygon(bool on)
{
    m_placingPolygon = on;
    // Vertices placed so far are dropped both on entering and on leaving the mode, so each polygon
    // starts empty.
    m_vertices = WindowPolygon{};
    update();
}

void FieldView::setLocked(bool locked)
{
    m_locked = locked;
    if (locked)
        setPlacingPolygon(false);
    // Forgets a press under way, so that its move or release after the change places nothing.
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
    // The conversion gives an image of its own to paint on; m_base stays without marks.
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
    if (m_placingPolygon)
        paintPlacedVertices(painter);
}

void FieldView::paintPlacedVertices(QPainter &painter) const
{
    painter.setPen(QPen(kWindowColor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF line;
    for (int k = 0; k < m_vertices.count; ++k) {
        const GridPoint v = m_vertices.V[std::size_t(k)];
        line << QPointF(PixelX(m_axes, v.x), PixelY(m_axes, v.y)) + kMiddleOfPixel;
    }
    // The line stays open, since the polygon is not closed until its first vertex is chosen again.
    painter.drawPolyline(line);
    painter.setBrush(kMarkerColor);
    painter.setPen(Qt::NoPen);
    for (const QPointF &v : line)
        painter.drawEllipse(v, 3.5, 3.5);
}

// The closing click is tested before the limit, so a polygon that already has kMaxWindowVertices
// can still be closed.
void FieldView::placeVertex(const GridPoint &node)
{
    const int n = m_vertices.count;
    if (n >= kMinWindowVertices && node == m_vertices.V[0]) {
        const WindowPolygon placed = m_vertices;
        // Emptied before the signal goes out, so whoever handles it finds no polygon half placed;
        // the copy carries the vertices.
        m_vertices = WindowPolygon{};
        update();
        emit polygonClosed(placed);
        return;
    }
    if (n > 0 && node == m_vertices.V[std::size_t(n - 1)]) // a second click on the same node
        return;
    if (n == kMaxWindowVertices) {
        emit polygonFull();
        return;
    }
    m_vertices.V[std::size_t(m_vertices.count++)] = node;
    update();
}

void FieldView::keyPressEvent(QKeyEvent *event)
{
    if (!m_placingPolygon) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter closes as a click on the first vertex would. With too few vertices the key is
        // taken and does nothing.
        if (m_vertices.count >= kMinWindowVertices)
            placeVertex(m_vertices.V[0]);
        return;
    case Qt::Key_Backspace:
        if (m_vertices.count > 0)
            --m_vertices.count;
        update();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// At zoom 3 a position of 7.6 gives 8.1 / 3 = 2.7, so field pixel 2. A drag can leave the widget,
// and floor keeps positions left of or above it negative where a plain cast would round them to 0.
QPoint FieldView::pixelAt(QPointF position) const
{
    // The screen pixel a position falls in (halves up), and the field pixel that shows there.
    return QPoint(int(std::floor((position.x() + 0.5) / m_zoom)),
                  int(std::floor((position.y() + 0.5) / m_zoom)));
}

// Needs a press in m_pressedAt. The corners are sorted, so the drag may go any way: from node (5,
// 2) to (1, 6) gives 1, 2, 5, 6.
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
    // The distance is in field pixels, across plus down: 3 and 1 make a drag. Once begun, a drag
    // stays one even if the pointer comes back to where it started.
    if (m_placingPolygon || (!m_dragging && (at - *m_pressedAt).manhattanLength() < kDragThreshold))
        return;
    m_dragging = true;
    emit windowDragged(windowTo(at));
}

void FieldView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    const QPoint at = pixelAt(event->position());
    // In the polygon mode the vertex goes where the button is let go, however far the pointer
    // moved since the press.
    if (m_placingPolygon)
        placeVertex(NearestGridPoint(m_axes, at.x(), at.y(), WindowCornerRange));
    else if (m_dragging)
        emit windowPlaced(windowTo(at));
    else
        emit gridPointClicked(NearestGridPoint(m_axes, at.x(), at.y(), SegmentEndRange));
    // Dropped only after the signals, because windowTo() reads the press.
    m_pressedAt.reset();
    m_dragging = false;
}
