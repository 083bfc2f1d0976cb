// What a mouse event on a picture control carries: the button, the shift state and the position,
// and how the controls read them from Qt's events.
#pragma once

#include <QPoint>
#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>

class QMouseEvent;

namespace toolkit {

enum class MouseButton { Left, Right, Middle };

// The keys and mouse buttons held while the event happened.
enum ShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using ShiftState = unsigned;

using MouseHandler = std::function<void(MouseButton, ShiftState, int x, int y)>;

// Turns Qt's record of held keys and buttons into a shift state.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The mouse button a Qt event names, when it is one of the three the program knows.
std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button);

// Calls the handler, if there is one, with the event's button, shift state (with extra added) and
// position in the control's pixels; an event of another button reports nothing. Positions travel as
// signed 16-bit values: a pointer far outside the control stops at their limits.
void reportButton(const MouseHandler &handler, const QMouseEvent *event, ShiftState extra = 0);

// The event's position in the control's pixels, as reportButton gives it.
QPoint positionOf(const QMouseEvent *event);

} // namespace toolkit
