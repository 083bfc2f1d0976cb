// A push button that runs its click handler on a click, and on Space or Enter while it has the focus.
#pragma once

#include <QPushButton>

namespace toolkit {

class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace toolkit
