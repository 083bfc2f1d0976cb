// Hover hints: a control's hint shows once the mouse has rested on it for half a second and
// goes away two and a half seconds later.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace toolkit {

class HintController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 500;
    static constexpr int kShowTimeMs = 2500;

    explicit HintController(QObject *parent = nullptr);

    // Gives the control its hint; the text is kept as the control's tool tip.
    void attach(QWidget *control, const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRest(QPoint pointer);
    void restEnded();
    void cancel();

    QTimer m_restTimer{this};
    QPointer<QWidget> m_control;
    QPoint m_restingAt; // where the last move the program read left the pointer (global)
    bool m_shown = false;
};

} // namespace toolkit
