#include "PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
}

void PictureBox::notePress(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    notePress(event);
    reportButton(onMouseDown, event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press of its own.
    notePress(event);
    reportButton(onMouseDown, event, ssDouble);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    // The press grabbed the mouse, so the release comes here even when it is outside.
    if (rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

void PictureBox::hideEvent(QHideEvent *event)
{
    // A press that closed the window never sees its release; the next showing starts afresh.
    m_leftDown = false;
    QWidget::hideEvent(event);
}

} // namespace toolkit
