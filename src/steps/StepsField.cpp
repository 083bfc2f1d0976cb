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

void DrawArrow(QPainter &painter, const QLineF &line, const QColor &colour, double width = 2)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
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

// A label on a white box beside its point, kept inside the field.
void DrawLabel(QPainter &painter, const QPointF &at, const QString &text, const QColor &colour,
               const QPointF &offset = QPointF(6, -6))
{
    const QFontMetrics metrics(painter.font());
    QRectF box(at + offset - QPointF(0, metrics.ascent()),
               QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height()));
    box.moveLeft(std::clamp(box.left(), 1.0, kFieldRect.width() - box.width() - 1));
    box.moveTop(std::clamp(box.top(), 1.0, kFieldRect.height() - box.height() - 1));
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawPointMark(QPainter &painter, const PointMark &mark, const QColor &colour)
{
    if (mark.onField) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(mark.pixel), 5, 5);
        painter.setBrush(Qt::NoBrush);
        DrawLabel(painter, mark.pixel, mark.text, colour, QPointF(8, 16));
    } else {
        DrawArrow(painter, mark.arrow, colour, 3);
        DrawLabel(painter, mark.arrow.p1(), mark.text, colour, QPointF(-20, 18));
    }
}

} // namespace

void PaintStepPicture(QPainter &painter, const StepPicture &picture)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);

    if (picture.segmentLine) {
        painter.setPen(QPen(kLineColour, 1, Qt::DashLine));
        painter.drawLine(*picture.segmentLine);
    }
    if (picture.edge != 0) {
        painter.setPen(QPen(picture.colour, 7, Qt::SolidLine, Qt::RoundCap));
        painter.setOpacity(0.55);
        painter.drawLine(picture.edgeLine);
        painter.setOpacity(1);
        if (picture.w) {
            DrawArrow(painter, *picture.w, kLineColour, 1.5);
            DrawLabel(painter, picture.w->center(), QStringLiteral("W"), kLineColour, QPointF(4, -4));
        }
        if (picture.normal)
            DrawArrow(painter, *picture.normal, picture.colour, 3);
        DrawLabel(painter, picture.normalLabel.at, picture.normalLabel.text, picture.colour);
        DrawLabel(painter, picture.normalLabel.at, picture.effect, picture.colour,
                  QPointF(6, 12)); // the colour's words
        if (picture.point)
            DrawPointMark(painter, *picture.point, picture.colour);
    }
    for (const Label &corner : picture.corners)
        if (!corner.text.isEmpty())
            DrawLabel(painter, corner.at, corner.text, kLabelColour, QPointF(-22, -4));
    for (int j = 0; j < 4; ++j) {
        const Label &number = picture.edgeNumbers[j];
        if (number.text.isEmpty())
            continue;
        const bool current = picture.edge == j + 1;
        DrawLabel(painter, number.at, number.text, current ? picture.colour : kLabelColour, QPointF(-5, 6));
    }
    for (const PointMark &end : picture.visibleEnds)
        DrawPointMark(painter, end, ToQColor(VisiblePartColour));
}

StepsField::StepsField(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kFieldRect.size());
    setCursor(Qt::CrossCursor);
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
    QImage image = m_base.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    PaintStepPicture(painter, m_picture);
    return image;
}

void StepsField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_base);
    PaintStepPicture(painter, m_picture);
}

GridWindow StepsField::windowTo(const QPoint &pixel) const
{
    const GridPoint a =
        NearestGridPoint(m_axisX, m_axisY, m_pressedAt->x(), m_pressedAt->y(), WindowCornerRange);
    const GridPoint b = NearestGridPoint(m_axisX, m_axisY, pixel.x(), pixel.y(), WindowCornerRange);
    return GridWindow{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void StepsField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedAt = event->position().toPoint();
    m_dragging = false;
}

void StepsField::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    if (!m_dragging && (at - *m_pressedAt).manhattanLength() < kDragThreshold)
        return;
    m_dragging = true;
    emit windowDragged(windowTo(at));
}

void StepsField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    const QPoint at = event->position().toPoint();
    if (m_dragging)
        emit windowPlaced(windowTo(at));
    else
        emit gridPointClicked(NearestGridPoint(m_axisX, m_axisY, at.x(), at.y(), SegmentEndRange));
    m_pressedAt.reset();
    m_dragging = false;
}
