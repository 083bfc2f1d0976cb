#include "Hints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace toolkit {

HintController::HintController(QObject *parent)
    : QObject(parent)
{
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(kShowDelayMs);
    connect(&m_restTimer, &QTimer::timeout, this, &HintController::showHint);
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
        m_restTimer.start();
        break;
    case QEvent::MouseMove:
        // Each move restarts the rest; once shown, the hint stays for its time.
        if (control == m_control && !m_shown)
            m_restTimer.start();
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

void HintController::showHint()
{
    if (!m_control || !m_control->isVisible())
        return;
    // The control may have been told of an entry that the pointer has since left without a word,
    // as when a modal window over it closes; the hint shows only with the pointer on the control.
    const QWidget *under = QApplication::widgetAt(QCursor::pos());
    if (!under || (under != m_control && !m_control->isAncestorOf(under))) {
        cancel();
        return;
    }
    m_shown = true;
    QToolTip::showText(QCursor::pos() + QPoint(0, 20), m_control->toolTip(), m_control, QRect(), kShowTimeMs);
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
