/*
 * Keeps a ParameterState and paints it at the zoom set, asking for a repaint whenever either
 * changes.
 */
#include "ParameterLine.h"

#include <QPainter>

ParameterLine::ParameterLine(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(kParameterLineMinimumWidth, kParameterLineHeight);
}

void ParameterLine::setState(const ParameterState &state)
{
    m_state = state;
    update();
}

void ParameterLine::setZoom(int zoom)
{
    m_zoom = zoom;
    setMinimumSize(QSize(kParameterLineMinimumWidth, kParameterLineHeight) * zoom);
    updateGeometry();
    update();
}

void ParameterLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    // The painter already scales, so the width goes in unscaled: 1120 pixels at zoom 2 are passed
    // as 560.
    PaintParameterLine(painter, double(width()) / m_zoom, m_state);
}
