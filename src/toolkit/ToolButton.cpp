#include "ToolButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace toolkit {

ToolButton::ToolButton(const QString &caption, QWidget *parent)
    : QToolButton(parent)
{
    setText(caption);
    setCheckable(true);
    setAutoExclusive(false); // the group allows all buttons up
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void ToolButton::paintEvent(QPaintEvent *event)
{
    if (!isChecked()) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPalette &colours = palette();
    // Every other pixel of the face in the bevel's light colour: the checkered face of a button
    // that stays down.
    painter.fillRect(rect(), colours.color(QPalette::Button));
    painter.fillRect(rect(), QBrush(colours.color(QPalette::Light), Qt::Dense4Pattern));
    qDrawWinPanel(&painter, rect(), colours, true);
    painter.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void ToolButtonGroup::add(ToolButton *button)
{
    m_buttons.append(button);
    // toggled comes before clicked, so the other button is up when the click handler runs;
    // raising it with setChecked emits no click, so its handler does not run.
    connect(button, &QAbstractButton::toggled, this, [this, button](bool down) {
        if (down)
            raiseOthers(button);
    });
}

void ToolButtonGroup::raiseOthers(ToolButton *pressed)
{
    for (const auto &button : std::as_const(m_buttons)) {
        if (button && button != pressed && button->isChecked())
            button->setChecked(false);
    }
}

} // namespace toolkit
