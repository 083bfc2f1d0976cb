// A control that shows a fixed picture from its top-left corner and reports mouse presses, as the
// picture control does, and left clicks.
#pragma once

#include "MouseInput.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace toolkit {

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Without a picture the control is filled with the window colour, so that nothing under it
    // shows through.
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    MouseHandler onMouseDown;
    // A left press and its release both inside the control.
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void notePress(QMouseEvent *event);

    QImage m_picture;
    bool m_leftDown = false; // the left button went down on us and has not come up yet
};

} // namespace toolkit
