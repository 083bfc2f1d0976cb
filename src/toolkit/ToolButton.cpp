#include "ToolButton.h"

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
