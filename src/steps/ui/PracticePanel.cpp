/*
 * Holds the editors a student answers in, reads them into answers and colours them by the verdicts
 * handed back. It judges nothing itself: the buttons and the Return key only emit signals, after
 * which the owner can read typedRow() or resultAnswer() and hand a verdict to markRow() or
 * markResult(). Editing a cell takes its colour off again. setMode() chooses whether the row's
 * effect, the result form or neither shows. The row's four line editors are in no layout here;
 * rowEditors() hands them out to be placed elsewhere.
 */
#include "PracticePanel.h"

#include "steps/picture/ViewColours.h"
#include "steps/words/PracticeWords.h"
#include "steps/words/StepsTranslation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order of the entries in the two choosers. Each entry carries its enum value as data, so the
// order can change without changing what is read back.
constexpr EdgeCase kCases[] = {EdgeCase::Entering, EdgeCase::Leaving, EdgeCase::Parallel, EdgeCase::NoNormal};
constexpr EdgeAction kActions[] = {EdgeAction::Enter, EdgeAction::Leave, EdgeAction::Nothing,
                                   EdgeAction::Reject};

// An editor with room for a few characters, no more: the table stands beside the field.
QLineEdit *NarrowEdit(const char *name, int characters)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // Measured in the editor's own font, as so many zeros and 12 pixels more.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return edit;
}

// An editor's background after a check: right in green, wrong or unreadable in red; a blank or
// unchecked one as it is.
void Tint(QWidget *w, Verdict v)
{
    const bool right = v == Verdict::Right, wrong = v == Verdict::Wrong || v == Verdict::Unreadable;
    // An empty style sheet gives the widget its normal look back, which is why Tint with
    // Verdict::Blank serves as the reset all through the panel.
    w->setStyleSheet(
        right || wrong
            ? QStringLiteral("background: %1").arg((right ? kRightCellColour : kWrongCellColour).name())
            : QString());
}

std::string Text(const QLineEdit *e)
{
    return e->text().toStdString();
}

QLabel *WrappingLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Plain text, so that a sign such as < in a text is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PracticePanel::PracticePanel(QWidget *parent)
    : QWidget(parent)
{
    buildRowEditors();
    m_effect = buildEffectChooser();
    m_result = buildResultForm();
    m_check = new QPushButton(StepsTranslation::tr("Check"));
    m_check->setObjectName(QStringLiteral("check"));
    m_show = new QPushButton(StepsTranslation::tr("Show"));
    m_show->setObjectName(QStringLiteral("show"));
    connect(m_check, &QPushButton::clicked, this, &PracticePanel::checkRequested);
    connect(m_show, &QPushButton::clicked, this, &PracticePanel::showRequested);
    m_givens = WrappingLabel("practiceGivens");
    m_said = WrappingLabel("practiceSaid");
    m_summary = WrappingLabel("practiceSummary");

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_show);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_effect);
    layout->addWidget(m_givens);
    layout->addWidget(m_result);
    layout->addLayout(buttons);
    layout->addWidget(m_said);
    layout->addWidget(m_summary);
    // Comes last, since setMode() touches the form, the chooser, the buttons and the labels made
    // above. The summary is still empty, so a new panel shows none of its parts.
    setMode(Mode::Done);
}

void PracticePanel::buildRowEditors()
{
    // As narrow as a short entry, so that the table stays beside the field; a cell widens with its column.
    m_cells = {NarrowEdit("practiceW", 4), NarrowEdit("practiceDN", 3), NarrowEdit("practiceWN", 3),
               NarrowEdit("practiceT", 4)};
    for (QLineEdit *e : m_cells) {
        // The panel is their first parent, so they have an owner from the start; they stay hidden
        // until they are placed and shown.
        e->setParent(this);
        e->hide();
        connect(e, &QLineEdit::returnPressed, this, &PracticePanel::checkRequested);
        // textEdited comes from the user's typing and not from setText(), so setRow() can fill the
        // cells without rowEdited being emitted.
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            Tint(e, Verdict::Blank); // changed since the check
            emit rowEdited();
        });
    }
    m_cells[3]->setPlaceholderText(StepsTranslation::tr("a/b or —")); // a form, no problem's answer
}

QWidget *PracticePanel::buildEffectChooser()
{
    // The effect is chosen below the table, its two choices side by side; the table's cell shows it.
    auto *effect = new QWidget;
    effect->setObjectName(QStringLiteral("practiceEffect"));
    auto *layout = new QHBoxLayout(effect);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(StepsTranslation::tr("Effect:")));
    m_case = new QComboBox;
    m_case->setObjectName(QStringLiteral("practiceCase"));
    m_action = new QComboBox;
    m_action->setObjectName(QStringLiteral("practiceAction"));
    for (EdgeCase c : kCases)
        m_case->addItem(CaseWords(c), int(c));
    for (EdgeAction a : kActions)
        m_action->addItem(ActionWords(a), int(a));
    m_case->setPlaceholderText(StepsTranslation::tr("case"));
    m_action->setPlaceholderText(StepsTranslation::tr("action"));
    for (QComboBox *box : {m_case, m_action}) {
        // Adding the first entry to an empty box selects it. Going back to -1 leaves nothing
        // chosen, and only then does the placeholder show.
        box->setCurrentIndex(-1);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        layout->addWidget(box);
        // activated comes from the user's choice alone; setCurrentIndex() in setRow() does not set
        // it off.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, box] {
            Tint(box, Verdict::Blank);
            emit rowEdited();
        });
        // A combo box has no returnPressed signal, so eventFilter() watches for the key instead.
        box->installEventFilter(this);
    }
    layout->addStretch();
    return effect;
}

QWidget *PracticePanel::buildResultForm()
{
    auto *result = new QWidget;
    result->setObjectName(QStringLiteral("practiceResult"));
    auto *form = new QGridLayout(result);
    form->setContentsMargins(0, 0, 0, 0);
    m_tEnter = NarrowEdit("practiceTEnter", 5);
    m_tLeave = NarrowEdit("practiceTLeave", 5);
    m_visible = new QComboBox;
    m_visible->setObjectName(QStringLiteral("practiceVisible"));
    // The entry's data is the bool that resultAnswer() reads back, so the wording can be
    // translated freely.
    m_visible->addItem(StepsTranslation::tr("visible"), true);
    m_visible->addItem(StepsTranslation::tr("not visible"), false);
    m_visible->setCurrentIndex(-1);
    m_visible->setPlaceholderText(StepsTranslation::tr("visible?"));
    const char *endNames[] = {"practiceStartX", "practiceStartY", "practiceEndX", "practiceEndY"};
    const char *pixelNames[] = {"practiceStartPixelX", "practiceStartPixelY", "practiceEndPixelX",
                                "practiceEndPixelY"};
    // Both arrays run start x, start y, end x, end y; pointRow, resultCells() and resultAnswer()
    // rely on that order.
    for (std::size_t k = 0; k < 4; ++k) {
        m_ends[k] = NarrowEdit(endNames[k], 5);
        m_pixels[k] = NarrowEdit(pixelNames[k], 3);
    }
    form->addWidget(new QLabel(QStringLiteral("t_enter =")), 0, 0);
    form->addWidget(m_tEnter, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("t_leave =")), 0, 2);
    form->addWidget(m_tLeave, 0, 3);
    form->addWidget(m_visible, 0, 4, 1, 2);
    // A point's row: its title, then the start's x and y, a dash, and the end's x and y.
    const auto pointRow = [&](int row, const QString &title, const std::array<QLineEdit *, 4> &cells) {
        auto *label = new QLabel(title);
        label->setWordWrap(true);
        form->addWidget(label, row, 0, 1, 2);
        form->addWidget(cells[0], row, 2);
        form->addWidget(cells[1], row, 3);
        form->addWidget(new QLabel(QStringLiteral("–")), row, 4);
        // The end's two editors share one widget, so that they fit in column 5 alone. In the first
        // row the visibility box spans columns 4 and 5.
        auto *end = new QWidget;
        auto *endLayout = new QHBoxLayout(end);
        endLayout->setContentsMargins(0, 0, 0, 0);
        endLayout->addWidget(cells[2]);
        endLayout->addWidget(cells[3]);
        form->addWidget(end, row, 5);
    };
    pointRow(1, StepsTranslation::tr("The visible part, x, y:"), m_ends);
    pointRow(2, StepsTranslation::tr("In pixels:"), m_pixels);
    // The members must be set by now, as resultEdits() reads them. Unlike a row's cells, these
    // emit nothing when edited; they only lose their colour.
    for (QLineEdit *e : resultEdits()) {
        connect(e, &QLineEdit::returnPressed, this, &PracticePanel::checkRequested);
        connect(e, &QLineEdit::textEdited, this, [e] { Tint(e, Verdict::Blank); });
    }
    connect(m_visible, qOverload<int>(&QComboBox::activated), this,
            [this] { Tint(m_visible, Verdict::Blank); });
    m_visible->installEventFilter(this);
    return result;
}

// The ten line editors of the result. The visibility box is no QLineEdit, so code that loops over
// these has to treat it separately.
std::vector<QLineEdit *> PracticePanel::resultEdits() const
{
    std::vector<QLineEdit *> edits{m_tEnter, m_tLeave};
    edits.insert(edits.end(), m_ends.begin(), m_ends.end());
    edits.insert(edits.end(), m_pixels.begin(), m_pixels.end());
    return edits;
}

// The row's four editors come first, then the result's ten.
std::vector<QLineEdit *> PracticePanel::lineEdits() const
{
    std::vector<QLineEdit *> edits(m_cells.begin(), m_cells.end());
    for (QLineEdit *e : resultEdits())
        edits.push_back(e);
    return edits;
}

void PracticePanel::setMode(Mode mode)
{
    m_mode = mode;
    m_result->setVisible(mode == Mode::Result);
    m_effect->setVisible(mode == Mode::Row);
    m_givens->setVisible(mode != Mode::Done); // once worked out, the step states everything itself
    m_check->setVisible(mode != Mode::Done);
    m_show->setVisible(mode != Mode::Done);
    // The summary does not depend on the mode: it shows whenever it has a text.
    m_summary->setVisible(!m_summary->text().isEmpty());
    // A remark about an earlier check would make no sense once its editors are gone.
    if (mode == Mode::Done)
        m_said->clear();
}

std::vector<QWidget *> PracticePanel::rowEditors() const
{
    return {m_cells[0], m_cells[1], m_cells[2], m_cells[3]};
}

// Puts a stored answer back into the editors, without colours or remark, since no verdict comes
// with it.
void PracticePanel::setRow(const RowAnswer &typed)
{
    // The same order as m_cells: w, dn, wn, t. typedRow() reads them back in that order.
    const std::string *cells[] = {&typed.w, &typed.dn, &typed.wn, &typed.t};
    for (std::size_t k = 0; k < m_cells.size(); ++k) {
        m_cells[k]->setText(QString::fromStdString(*cells[k]));
        Tint(m_cells[k], Verdict::Blank);
    }
    // No choice stored means index -1, an empty box; findData() gives -1 as well for a value that
    // is not in the list.
    m_case->setCurrentIndex(typed.edgeCase ? m_case->findData(int(*typed.edgeCase)) : -1);
    m_action->setCurrentIndex(typed.action ? m_action->findData(int(*typed.action)) : -1);
    Tint(m_case, Verdict::Blank);
    Tint(m_action, Verdict::Blank);
    m_said->clear();
}

RowAnswer PracticePanel::typedRow() const
{
    RowAnswer a;
    a.w = Text(m_cells[0]);
    a.dn = Text(m_cells[1]);
    a.wn = Text(m_cells[2]);
    a.t = Text(m_cells[3]);
    // With nothing chosen the field stays unset, so a missing choice can be told from a wrong one.
    if (m_case->currentIndex() >= 0)
        a.edgeCase = EdgeCase(m_case->currentData().toInt());
    if (m_action->currentIndex() >= 0)
        a.action = EdgeAction(m_action->currentData().toInt());
    return a;
}

// The verdict's cells must come in the order of m_cells, with at least as many entries.
void PracticePanel::markRow(const RowVerdict &verdict)
{
    for (std::size_t k = 0; k < m_cells.size(); ++k)
        Tint(m_cells[k], verdict.cells[k].verdict);
    // The case and the action each by itself: a right case stays green beside a wrong action.
    Tint(m_case, verdict.caseVerdict);
    Tint(m_action, verdict.actionVerdict);
}

// Looks through the cells from left to right, then the case. The action gets the focus when all of
// these settle, without being looked at itself, so call this only for a row that is not right.
void PracticePanel::focusFirstWrong(const RowVerdict &verdict)
{
    for (std::size_t k = 0; k < m_cells.size(); ++k)
        if (!Settles(verdict.cells[k].verdict)) {
            m_cells[k]->setFocus(Qt::OtherFocusReason);
            // The old entry is selected, so that typing replaces it.
            m_cells[k]->selectAll();
            return;
        }
    (Settles(verdict.caseVerdict) ? m_action : m_case)->setFocus(Qt::OtherFocusReason);
}

ResultAnswer PracticePanel::resultAnswer() const
{
    ResultAnswer a;
    a.tEnter = Text(m_tEnter);
    a.tLeave = Text(m_tLeave);
    if (m_visible->currentIndex() >= 0)
        a.visible = m_visible->currentData().toBool();
    // An editor left empty is passed on as an empty string; whether it counts as blank is for the
    // check to say.
    for (std::size_t k = 0; k < 4; ++k) {
        a.ends[k] = Text(m_ends[k]);
        a.pixels[k] = Text(m_pixels[k]);
    }
    return a;
}

// The order has to match the cells of a ResultVerdict, as markResult() and focusFirstWrong() pair
// them by index: both t values, the visibility at index 2, the ends from 3 and the pixels from 7.
std::vector<QWidget *> PracticePanel::resultCells() const
{
    std::vector<QWidget *> cells{m_tEnter, m_tLeave, m_visible};
    cells.insert(cells.end(), m_ends.begin(), m_ends.end());
    cells.insert(cells.end(), m_pixels.begin(), m_pixels.end());
    return cells;
}

void PracticePanel::markResult(const ResultVerdict &verdict)
{
    const std::vector<QWidget *> cells = resultCells();
    for (std::size_t k = 0; k < cells.size(); ++k)
        Tint(cells[k], verdict.cells[k].verdict); // a cell not asked stays as it is
}

void PracticePanel::focusResult()
{
    m_tEnter->setFocus(Qt::OtherFocusReason);
}

void PracticePanel::focusFirstWrong(const ResultVerdict &verdict)
{
    const std::vector<QWidget *> cells = resultCells();
    // If every cell settles, the focus stays where it is.
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (!Settles(verdict.cells[k].verdict)) {
            cells[k]->setFocus(Qt::OtherFocusReason);
            // The visibility box gives null here and only takes the focus, as it has no text to
            // select.
            if (auto *edit = qobject_cast<QLineEdit *>(cells[k]))
                edit->selectAll();
            return;
        }
}

// Watches the three combo boxes. Return and the keypad's Enter ask for a check, as they do in the
// line editors, and returning true keeps the key from the box. All other events go on as usual.
bool PracticePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit checkRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticePanel::clearResult()
{
    // clear() does not emit textEdited, so the colour has to be taken off here as well.
    for (QLineEdit *e : resultEdits()) {
        e->clear();
        Tint(e, Verdict::Blank);
    }
    m_visible->setCurrentIndex(-1);
    Tint(m_visible, Verdict::Blank);
}

void PracticePanel::setGivens(const QString &givens)
{
    m_givens->setText(givens);
}

// Starts at the row's first cell, which can take the keyboard only once it is placed and shown.
void PracticePanel::focusRow()
{
    m_cells[0]->setFocus(Qt::OtherFocusReason);
}

// The remark stays until the next one, or until setRow() or the Done mode clears it; clearResult()
// leaves it.
void PracticePanel::say(const QString &text)
{
    m_said->setText(text);
}

void PracticePanel::setSummary(const QString &summary)
{
    m_summary->setText(summary);
    // Set here too, because the text can change without a call of setMode(). Hidden, an empty
    // label takes no room in the layout.
    m_summary->setVisible(!summary.isEmpty());
}
