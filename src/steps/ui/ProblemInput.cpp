/*
 * Turns typed text into a window or a segment, and the other way round. Enter in a field parses
 * its text; a value that parses and lies on the field goes out as a signal, otherwise the reason
 * appears in the label below and the text stays to be corrected. The owner answers by calling
 * showProblem, which writes the values back in one regular form. The picker is built just where
 * there are several segments, so each function that touches it later tests the pointer first.
 */
#include "ProblemInput.h"

#include "reading/GridInput.h"
#include "steps/core/Problem.h"
#include "steps/picture/ViewColours.h"
#include "steps/words/Refusals.h"
#include "steps/words/StepsTranslation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A rectangle by its sides; a polygon by its vertices in the pass's order.
QString WindowText(const GivenWindow &window)
{
    // Written in the order the placeholder asks for: left 2, bottom 3, right 10 and top 8 read "2,
    // 3, 10, 8".
    if (const GridWindow *w = window.sides())
        return QStringLiteral("%1, %2, %3, %4").arg(w->left).arg(w->bottom).arg(w->right).arg(w->top);
    // V is read up to count and no further. A triangle (0,0), (4,0), (0,3) gives "0, 0, 4, 0, 0,
    // 3".
    const WindowPolygon polygon = window.pass();
    QStringList numbers;
    for (int k = 0; k < polygon.count; ++k)
        numbers << QString::number(polygon.V[std::size_t(k)].x)
                << QString::number(polygon.V[std::size_t(k)].y);
    return numbers.join(QStringLiteral(", "));
}

QString SegmentText(const GridSegment &s)
{
    return QStringLiteral("%1, %2, %3, %4").arg(s.p1.x).arg(s.p1.y).arg(s.p2.x).arg(s.p2.y);
}

} // namespace

ProblemInput::ProblemInput(const std::vector<GridSegment> &segments, QWidget *parent)
    : QWidget(parent)
{
    m_windowEdit = new QLineEdit;
    m_windowEdit->setObjectName(QStringLiteral("windowEdit"));
    m_windowEdit->setPlaceholderText(StepsTranslation::tr("left, bottom, right, top"));
    m_segmentEdit = new QLineEdit;
    m_segmentEdit->setObjectName(QStringLiteral("segmentEdit"));
    m_segmentEdit->setPlaceholderText(StepsTranslation::tr("x1, y1, x2, y2"));
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("inputMessage"));
    m_message->setWordWrap(true);
    connect(m_windowEdit, &QLineEdit::returnPressed, this, &ProblemInput::windowTyped);
    connect(m_segmentEdit, &QLineEdit::returnPressed, this, &ProblemInput::segmentTyped);

    auto *fields = new QHBoxLayout;
    fields->addWidget(new QLabel(StepsTranslation::tr("Window:")));
    fields->addWidget(m_windowEdit, 1);
    fields->addWidget(new QLabel(StepsTranslation::tr("Segment:")));
    fields->addWidget(m_segmentEdit, 1);
    if (segments.size() > 1) {
        m_segmentPicker = new QComboBox;
        m_segmentPicker->setObjectName(QStringLiteral("segmentPicker"));
        for (const GridSegment &s : segments)
            m_segmentPicker->addItem(SegmentText(s));
        // Added last, so its index equals the number of segments: with three, 0 to 2 are single
        // segments and 3 is all of them.
        m_segmentPicker->addItem(StepsTranslation::tr("All segments together"));
        // activated answers the user's choice and not setCurrentIndex, so showPicked does not come
        // back here as a pick.
        connect(m_segmentPicker, qOverload<int>(&QComboBox::activated), this, &ProblemInput::picked);
        fields->addWidget(m_segmentPicker);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(m_message);
}

void ProblemInput::showProblem(const GivenWindow &window, const GridSegment &segment)
{
    // A refresh may come while the user is in the middle of typing; the field with the keyboard
    // keeps its unfinished text.
    if (!m_windowEdit->hasFocus())
        m_windowEdit->setText(WindowText(window));
    if (!m_segmentEdit->hasFocus())
        m_segmentEdit->setText(SegmentText(segment));
}

void ProblemInput::showPicked(int index)
{
    if (m_segmentPicker)
        m_segmentPicker->setCurrentIndex(index);
}

void ProblemInput::renameSegment(int index, const GridSegment &segment)
{
    if (m_segmentPicker)
        m_segmentPicker->setItemText(index, SegmentText(segment));
}

void ProblemInput::hidePicker()
{
    if (m_segmentPicker)
        m_segmentPicker->hide();
}

void ProblemInput::setLocked(bool locked)
{
    m_windowEdit->setEnabled(!locked);
    m_segmentEdit->setEnabled(!locked);
}

void ProblemInput::say(const QString &message)
{
    m_message->setStyleSheet(QStringLiteral("color: %1").arg(kInputErrorColour.name()));
    m_message->setText(message);
}

void ProblemInput::hint(const QString &text)
{
    // An empty style sheet takes back the colour say() set; without this a hint after a refusal
    // would look like another refusal.
    m_message->setStyleSheet(QString());
    m_message->setText(text);
}

std::vector<QLineEdit *> ProblemInput::lineEdits() const
{
    return {m_windowEdit, m_segmentEdit};
}

// Two hurdles in order: the text must parse, then the shape must lie on the field. The callers may
// take the shape out of the variant only after true, since an error may be held there otherwise.
template <typename Shape>
bool ProblemInput::accepted(const std::variant<Shape, InputError> &parsed, const QString &field,
                            bool (*onField)(const Shape &), const QString &offField)
{
    if (const InputError *error = std::get_if<InputError>(&parsed)) {
        say(field.arg(RefusalText(*error)));
        return false;
    }
    if (!onField(std::get<Shape>(parsed))) {
        say(field.arg(offField));
        return false;
    }
    return true;
}

void ProblemInput::windowTyped()
{
    const GivenWindowOrError parsed = ParseGivenWindow(m_windowEdit->text().toStdString());
    if (accepted(parsed, StepsTranslation::tr("Window: %1"), WindowOnField, WindowOffFieldText())) {
        // The focus goes before the signal, because showProblem passes over a focused field and
        // the accepted numbers would not be rewritten.
        m_windowEdit->clearFocus();
        emit windowEntered(std::get<GivenWindow>(parsed));
    }
}

void ProblemInput::segmentTyped()
{
    const SegmentOrError parsed = ParseSegment(m_segmentEdit->text().toStdString());
    if (accepted(parsed, StepsTranslation::tr("Segment: %1"), SegmentOnField, SegmentOffFieldText())) {
        m_segmentEdit->clearFocus();
        emit segmentEntered(std::get<GridSegment>(parsed));
    }
}
