/*
 * Shows one step's picture on a zoomable field and turns mouse work into windows and grid points.
 * showStep keeps the base image, the marks and the axes' position; paintEvent and rendered both
 * draw them through PaintStepPicture, so the screen and a saved image agree. A press is remembered
 * in m_pressedAt, a move far enough turns it into a drag, and the release ends it as a placed
 * window or a clicked point. The widget changes no problem itself: it reports by signal and shows
 * what the next showStep brings.
 */
#include "StepsField.h"

#include "field/Colour.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDragThreshold = 4; // pixels a press must move to be a drag, not a click

const QColor kLineColour(90, 90, 90);
const QColor kLabelColour(20, 20, 20);

// The head is a filled triangle at p2: a 9-pixel line pointing back along the shaft, turned 25
// degrees to either side, gives its two rear corners.
void DrawArrow(QPainter &painter, const QLineF &line, const QColor &colour, double width = 2)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    // Without length there is no direction to turn the head from.
    if (line.length() == 0)
        return;
    QLineF back(line.p2(), line.p1());
    back.setLength(9);
    QLineF left = back, right = back;
    left.setAngle(back.angle() + 25);
    right.setAngle(back.angle() - 25);
    QPainterPath head;
    head.moveTo(line.p2());
    head.lineTo(left.p2());
    head.lineTo(right.p2());
    head.closeSubpath();
    painter.fillPath(head, colour);
}

// A ring around a marked point, leaving the point's own pixel to be seen; beyond the field, the
// arrow towards it.
void DrawPointMark(QPainter &painter, const PointMark &mark, const QColor &colour)
{
    if (mark.onField) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        // Radius 5 with a pen 2 wide covers distances 4 to 6 from the centre, so the middle stays
        // open.
        painter.drawEllipse(QPointF(mark.pixel), 5, 5);
    } else {
        DrawArrow(painter, mark.arrow, colour, 3);
    }
}

} // namespace

void PaintStepMarks(QPainter &painter, const StepPicture &picture)
{
    // Saved and restored so that the shift, the opacity and the pens do not reach the labels
    // painted next.
    painter.save();
    painter.translate(kMiddleOfPixel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLineColour, 1, Qt::DashLine));
    for (const QLineF &line : picture.lineBeyond)
        painter.drawLine(line);
    if (picture.d)
        DrawArrow(painter, *picture.d, kLabelColour, 1.5);
    // Edge 0 means that no edge is being worked, and then w, the normal and the point are left out
    // too.
    if (picture.edge != 0) {
        painter.setPen(QPen(picture.colour, 7, Qt::SolidLine, Qt::RoundCap));
        painter.setOpacity(0.55);
        painter.drawLine(picture.edgeLine);
        // Only the thick edge band lets the base show through; the arrows and the ring after it
        // are opaque again.
        painter.setOpacity(1);
        if (picture.w)
            DrawArrow(painter, *picture.w, kLineColour, 1.5);
        if (picture.normal)
            DrawArrow(painter, *picture.normal, picture.colour, 3);
        if (picture.point)
            DrawPointMark(painter, *picture.point, picture.colour);
    }
    for (const PointMark &end : picture.visibleEnds)
        DrawPointMark(painter, end, ToQColor(VisiblePartColour));
    painter.restore();
}

void PaintStepLabels(QPainter &painter, const StepPicture &picture)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PictureLabel &label : picture.labels) {
        if (label.leader) {
            painter.setPen(QPen(label.colour, 1));
            painter.drawLine(*label.leader);
        }
        // Filled after the leader is drawn, so the box covers whatever part of the leader runs
        // under the text.
        painter.fillRect(label.box, QColor(255, 255, 255, 235));
        painter.setFont(LabelFont(label.pixelSize));
        painter.setPen(label.colour);
        painter.drawText(label.box.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
}

void PaintStepPicture(QPainter &painter, const StepPicture &picture)
{
    PaintStepMarks(painter, picture);
    PaintStepLabels(painter, picture);
}

StepsField::StepsField(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kFieldRect.size());
    setCursor(Qt::CrossCursor);
}

void StepsField::setZoom(int zoom)
{
    m_zoom = zoom;
    setFixedSize(kFieldRect.size() * zoom);
    update();
}

void StepsField::setLocked(bool locked)
{
    // A press under way is dropped, so its later moves and release find m_pressedAt empty and emit
    // nothing.
    m_locked = locked;
    m_pressedAt.reset();
    m_dragging = false;
    setCursor(locked ? Qt::ArrowCursor : Qt::CrossCursor);
}

void StepsField::showStep(const QImage &base, const StepPicture &picture, int AxisX, int AxisY)
{
    m_base = base;
    m_picture = picture;
    m_axisX = AxisX;
    m_axisY = AxisY;
    update();
}

QImage StepsField::rendered() const
{
    // The conversion gives an image of its own to paint on and leaves m_base unmarked. No zoom is
    // applied: the result has the base's size.
    QImage image = m_base.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    PaintStepPicture(painter, m_picture);
    return image;
}

void StepsField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom); // the base's pixels as squares: no smoothing of the image
    // A printer or a recording does not stop a line at the widget's edge as the screen does.
    painter.setClipRect(kFieldRect);
    painter.drawImage(0, 0, m_base);
    PaintStepPicture(painter, m_picture);
}

// At zoom 2, position 1.4 gives 1.9 / 2 and so pixel 0, while 1.5 gives 2 / 2 and so pixel 1.
// Floor rather than truncation matters when a drag leaves the widget: -1 gives -0.25, which is
// pixel -1 and not 0.
QPoint StepsField::pixelAt(QPointF position) const
{
    // The screen pixel a position falls in (halves up), and the field pixel that shows there.
    return QPoint(int(std::floor((position.x() + 0.5) / m_zoom)),
                  int(std::floor((position.y() + 0.5) / m_zoom)));
}

// Needs m_pressedAt to be set. The minima and maxima let a drag run in any direction and still
// give left not above right and bottom not above top.
GridWindow StepsField::windowTo(const QPoint &pixel) const
{
    const GridPoint a =
        NearestGridPoint(m_axisX, m_axisY, m_pressedAt->x(), m_pressedAt->y(), WindowCornerRange);
    const GridPoint b = NearestGridPoint(m_axisX, m_axisY, pixel.x(), pixel.y(), WindowCornerRange);
    return GridWindow{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void StepsField::mousePressEvent(QMouseEvent *event)
{
    if (m_locked || event->button() != Qt::LeftButton)
        return;
    m_pressedAt = pixelAt(event->position());
    m_dragging = false;
}

void StepsField::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = pixelAt(event->position());
    // Counted in field pixels, so the hand must move further at a higher zoom: 2 across and 1 down
    // is 3 and still a click, 2 and 2 is 4 and a drag. Once dragging, coming back near the start
    // does not make it a click again.
    if (!m_dragging && (at - *m_pressedAt).manhattanLength() < kDragThreshold)
        return;
    m_dragging = true;
    emit windowDragged(windowTo(at));
}

void StepsField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    const QPoint at = pixelAt(event->position());
    if (m_dragging)
        emit windowPlaced(windowTo(at));
    else
        emit gridPointClicked(NearestGridPoint(m_axisX, m_axisY, at.x(), at.y(), SegmentEndRange));
    // Forgotten only now, since windowTo reads it above.
    m_pressedAt.reset();
    m_dragging = false;
}
