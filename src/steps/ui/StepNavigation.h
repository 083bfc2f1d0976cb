// The row under the view that walks it: First, Back, Next and Last, where the walk stands, and the
// seed's problem shown.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class StepNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit StepNavigation(QWidget *parent = nullptr);

    // First and Back where the walk is not at its start; Next and Last where it may go on.
    void setMoves(bool back, bool forward);
    void setTitle(const QString &title);
    void setSeedText(const QString &text);
    // The keyboard to Next, where it can go on; false where it cannot.
    bool focusNext();

signals:
    void home();
    void back();
    void next();
    void end();

private:
    QPushButton *m_first = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_seedLabel = nullptr;
};
