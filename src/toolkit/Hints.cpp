#include "Hints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace toolkit {

HintController::HintController(QObject *parent)
    : QObject(parent)
{
    m_restTimer.setObjectName(QStringLiteral("hintRestTimer"));
    m_restTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the rest is a whole half second.
    m_restTimer.setTimerType(Qt::PreciseTimer);
    m_restTimer.setInterval(kShowDelayMs);
    connect(&m_restTimer, &QTimer::timeout, this, &HintController::restEnded);
}

void HintController::attach(QWidget *control, const QString &hint)
{
    control->setToolTip(hint);
    // Without tracking a control sees no moves of a pointer with no button held, and a move must
    // start the rest afresh.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool HintController::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        return true; // our own timing replaces Qt's
    case QEvent::Enter:
        m_control = control;
        m_shown = false;
        startRest(QCursor::pos());
        break;
    case QEvent::MouseMove:
        // Each move restarts the rest; once shown, the hint stays for its time.
        if (control == m_control && !m_shown)
            startRest(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        if (control == m_control)
            cancel();
        break;
    default:
        break;
    }
    return false;
}

void HintController::startRest(QPoint pointer)
{
    m_restingAt = pointer;
    m_restTimer.start();
}

void HintController::restEnded()
{
    if (!m_control || !m_control->isVisible())
        return;
    // On a busy machine the timer may fire while moves wait unread in the queue: the pointer has
    // rested only if it is still where the last move read left it. If not, the rest starts again
    // from where it is now.
    const QPoint pointer = QCursor::pos();
    if (pointer != m_restingAt) {
        startRest(pointer);
        return;
    }
    // The control may have been told of an entry that the pointer has since left without a word,
    // as when a modal window over it closes; the hint shows only with the pointer on the control.
    const QWidget *under = QApplication::widgetAt(pointer);
    if (!under || (under != m_control && !m_control->isAncestorOf(under))) {
        cancel();
        return;
    }
    m_shown = true;
    QToolTip::showText(pointer + QPoint(0, 20), m_control->toolTip(), m_control, QRect(), kShowTimeMs);
}

void HintController::cancel()
{
    m_restTimer.stop();
    if (m_shown)
        QToolTip::hideText();
    m_shown = false;
    m_control = nullptr;
}

} // namespace toolkit
