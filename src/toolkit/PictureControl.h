// A control that shows a retained bitmap canvas and reports mouse events in its own pixels.
#pragma once

#include "Canvas.h"
#include "CursorTable.h"
#include "MouseInput.h"

#include <QWidget>

#include <functional>

namespace toolkit {

class PictureControl : public QWidget
{
    Q_OBJECT
public:
    using MouseHandler = toolkit::MouseHandler;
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
    Canvas m_canvas;
    int m_cursorNumber = crDefault;
};

} // namespace toolkit
