// Hover hints: a control's hint shows once the mouse has rested on it for half a second and
// goes away two and a half seconds later.
#pragma once

#include <QObject>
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
    void showHint();
    void cancel();

    QTimer m_restTimer;
    QPointer<QWidget> m_control;
    bool m_shown = false;
};

} // namespace toolkit
