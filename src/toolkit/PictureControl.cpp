#include "PictureControl.h"

#include "CursorTable.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace toolkit {

namespace {

// Positions travel as signed 16-bit values; a pointer far outside the control stops at their limits.
int toInt16(qreal value)
{
    const long rounded = std::lround(value);
    return static_cast<int>(std::clamp<long>(rounded, std::numeric_limits<std::int16_t>::min(),
                                             std::numeric_limits<std::int16_t>::max()));
}

} // namespace

std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    ShiftState state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

PictureControl::PictureControl(QSize size, QWidget *parent)
    : QWidget(parent)
    , m_canvas(size)
{
    setFixedSize(size);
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
}

void PictureControl::reportButton(const MouseHandler &handler, QMouseEvent *event, ShiftState extra)
{
    const auto button = mouseButtonOf(event->button());
    if (!button || !handler)
        return;
    const QPointF pos = event->position();
    handler(*button, shiftStateOf(event->modifiers(), event->buttons()) | extra, toInt16(pos.x()),
            toInt16(pos.y()));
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
    const QPointF pos = event->position();
    onMouseMove(shiftStateOf(event->modifiers(), event->buttons()), toInt16(pos.x()), toInt16(pos.y()));
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    reportButton(onMouseUp, event);
}

} // namespace toolkit
