/*
 * Translates a Qt mouse event into the plain values a MouseHandler takes. reportButton drops the
 * event when its button has no counterpart or the handler is empty; otherwise it merges the held
 * keys and buttons with the caller's extra flags and passes the rounded, clamped position. Nothing
 * is kept between events.
 */
#include "MouseInput.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace toolkit {

namespace {

int toInt16(qreal value)
{
    // Halves round away from zero before the clamp: 12.5 gives 13, -0.5 gives -1, and 40000 ends
    // at 32767.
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
    // Qt counts a button as held in its own press but not in its release: Shift with a left press
    // gives 1 | 8 = 9, the release 1.
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

QPoint positionOf(const QMouseEvent *event)
{
    const QPointF pos = event->position();
    return QPoint(toInt16(pos.x()), toInt16(pos.y()));
}

void reportButton(const MouseHandler &handler, const QMouseEvent *event, ShiftState extra)
{
    const auto button = mouseButtonOf(event->button());
    if (!button || !handler)
        return;
    const QPoint pos = positionOf(event);
    handler(*button, shiftStateOf(event->modifiers(), event->buttons()) | extra, pos.x(), pos.y());
}

} // namespace toolkit
