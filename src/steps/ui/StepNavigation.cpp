/*
 * Forwards button clicks as signals and shows what it is told; it keeps no place of its own. The
 * owner moves the walk, then calls setMoves and setTitle to bring the row up to date, and
 * focusNext after that.
 */
#include "StepNavigation.h"

#include "steps/words/StepsTranslation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

StepNavigation::StepNavigation(QWidget *parent)
    : QWidget(parent)
{
    m_first = new QPushButton(StepsTranslation::tr("First"));
    m_back = new QPushButton(StepsTranslation::tr("Back"));
    m_next = new QPushButton(StepsTranslation::tr("Next"));
    m_last = new QPushButton(StepsTranslation::tr("Last"));
    connect(m_first, &QPushButton::clicked, this, &StepNavigation::home);
    connect(m_back, &QPushButton::clicked, this, &StepNavigation::back);
    connect(m_next, &QPushButton::clicked, this, &StepNavigation::next);
    connect(m_last, &QPushButton::clicked, this, &StepNavigation::end);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_first->setObjectName(QStringLiteral("first"));
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_last->setObjectName(QStringLiteral("last"));
    for (QPushButton *button : {m_first, m_back, m_next, m_last}) {
        // Reached by Tab but not by a click, so clicking a button leaves the keyboard where it
        // was.
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
    }
    // Where the walk stands, beside the buttons that move it.
    m_stepLabel = new QLabel;
    m_stepLabel->setObjectName(QStringLiteral("stepLabel"));
    QFont bold; // only the weight is its own: the size follows the view's zoom
    bold.setBold(true);
    m_stepLabel->setFont(bold);
    layout->addSpacing(8);
    layout->addWidget(m_stepLabel);
    m_seedLabel = new QLabel;
    m_seedLabel->setObjectName(QStringLiteral("seedLabel"));
    layout->addSpacing(8);
    layout->addWidget(m_seedLabel);
    layout->addStretch();
}

// The buttons go in pairs: setMoves(false, true), as at the start of a walk, greys First and Back
// and leaves Next and Last.
void StepNavigation::setMoves(bool back, bool forward)
{
    m_first->setEnabled(back);
    m_back->setEnabled(back);
    m_next->setEnabled(forward);
    m_last->setEnabled(forward);
}

// Reads the state setMoves left, so call it after that. A disabled button cannot take the
// keyboard, hence the false for the caller to choose another widget.
bool StepNavigation::focusNext()
{
    if (!m_next->isEnabled())
        return false;
    m_next->setFocus(Qt::OtherFocusReason);
    return true;
}

void StepNavigation::setTitle(const QString &title)
{
    m_stepLabel->setText(title);
}

void StepNavigation::setSeedText(const QString &text)
{
    m_seedLabel->setText(text);
}
