// A control that shows a retained bitmap canvas and reports mouse events in its own pixels.
#pragma once

#include "Canvas.h"
#include "CursorTable.h"
#include "MouseInput.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace toolkit {

class PictureControl : public QWidget
{
    Q_OBJECT
public:
    using MouseHandler = std::function<void(MouseButton, ShiftState, int x, int y)>;
    using MoveHandler = std::function<void(ShiftState, int x, int y)>;

    PictureControl(QSize size, QWidget *parent = nullptr);

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }

    // The number of the cursor, in the cursor table, that the control shows.
    int cursorNumber() const { return m_cursorNumber; }
    void setCursorNumber(int number);

    MouseHandler onMouseDown;
    MoveHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void reportButton(const MouseHandler &handler, QMouseEvent *event, ShiftState extra = 0);

    Canvas m_canvas;
    int m_cursorNumber = crDefault;
};

// Turns Qt's record of held keys and buttons into a shift state.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The mouse button a Qt event names, when it is one of the three the program knows.
std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button);

} // namespace toolkit
