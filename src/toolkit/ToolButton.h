// Two-state tool buttons that work in a group: a click toggles the clicked button and then runs
// its click handler, which reads the new state; when one goes down the others come up without
// their handlers running; all of them may be up at once.
#pragma once

#include <QList>
#include <QPointer>
#include <QToolButton>

namespace toolkit {

class ToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolButton(const QString &caption, QWidget *parent = nullptr);

    bool down() const { return isChecked(); }

protected:
    // A down button is drawn as a classic flat tool button's: a sunken bevel around a checkered
    // face, the caption moved by a pixel, whatever the style draws for a checked button.
    void paintEvent(QPaintEvent *event) override;
};

class ToolButtonGroup : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void add(ToolButton *button);

private:
    void raiseOthers(ToolButton *pressed);
    QList<QPointer<ToolButton>> m_buttons;
};

} // namespace toolkit
