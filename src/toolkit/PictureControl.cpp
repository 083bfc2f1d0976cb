/*
 * Shows a canvas at a fixed size and passes mouse events on to handlers. When the canvas reports a
 * changed rectangle, the handler set in the constructor schedules an update; paintEvent later
 * copies the exposed part from the canvas image and then calls markShown. Presses, double-clicks
 * and releases go through reportButton, moves straight to onMouseMove.
 */
#include "PictureControl.h"

#include "CursorTable.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

PictureControl::PictureControl(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_canvas(size)
{
    setFixedSize(size);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed rectangle
    // itself, with white while the canvas has no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves with no button held are reported too
    setCursor(CursorTable::cursor(m_cursorNumber));
    m_canvas.setDirtyHandler([this](const QRect &rect) { update(rect); });
}

void PictureControl::setCursorNumber(int number)
{
    m_cursorNumber = number;
    setCursor(CursorTable::cursor(number));
}

void PictureControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    if (m_canvas.image().isNull())
        painter.fillRect(rect, Qt::white);
    else
        painter.drawImage(rect.topLeft(), m_canvas.image(), rect);
    m_canvas.markShown();
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    reportButton(onMouseDown, event);
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press of its own.
    reportButton(onMouseDown, event, ssDouble);
}

void PictureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!onMouseMove)
        return;
    const QPoint pos = positionOf(event);
    onMouseMove(shiftStateOf(event->modifiers(), event->buttons()), pos.x(), pos.y());
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    reportButton(onMouseUp, event);
}

} // namespace toolkit
