// The parameter line's widget: the line painted at the view's zoom.
#pragma once

#include "steps/picture/ParameterPicture.h"

#include <QWidget>

class ParameterLine : public QWidget
{
    Q_OBJECT

public:
    explicit ParameterLine(QWidget *parent = nullptr);
    void setState(const ParameterState &state);
    const ParameterState &state() const { return m_state; }
    // Drawn that many times larger.
    void setZoom(int zoom);
    QSize sizeHint() const override { return QSize(560, kParameterLineHeight) * m_zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ParameterState m_state;
    int m_zoom = 1;
};
