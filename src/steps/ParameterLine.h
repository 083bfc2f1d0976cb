// The parameter line: the interval [0, 1] of t, with t_enter and t_leave where the current step
// leaves them and the current edge's t marked; a t beyond [0, 1] is shown at the line's end with an
// arrow and its value.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

struct ParameterState
{
    double tEnter = 0, tLeave = 1;
    QString tEnterText = QStringLiteral("0"), tLeaveText = QStringLiteral("1");
    std::optional<double> t; // the current edge's, when it has one
    QString tText;
    QColor tColour;
};

class ParameterLine : public QWidget
{
    Q_OBJECT

public:
    explicit ParameterLine(QWidget *parent = nullptr);
    void setState(const ParameterState &state);
    const ParameterState &state() const { return m_state; }
    QSize sizeHint() const override { return QSize(560, 96); }

    // Where a t lies on the line, in the widget's pixels, and whether it had to be held at an end.
    struct Place
    {
        double x;
        bool beyond;
    };
    Place placeOf(double t) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ParameterState m_state;
};
