#include "PushButton.h"

#include <QKeyEvent>

namespace toolkit {

PushButton::PushButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog a Qt push button ignores Enter; ours takes it like Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace toolkit
