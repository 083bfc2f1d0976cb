/*
 * Builds the practice form and carries answers between its widgets and the checking code. Typed
 * text and choices leave through rowAnswer and resultAnswer; the verdicts come back through
 * markRow and markResult as background colours. The panel checks nothing itself: its buttons and
 * the Return key only emit signals. setMode decides whether the effect choice, the result form or
 * neither is shown, while typedRow and setRow save and restore a row as a list of strings. User
 * edits remove a widget's colour, but changes made by code do not, so the restoring and clearing
 * methods remove it themselves.
 */
#include "PracticePanel.h"

#include "StepTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order matters beyond the display: typedRow stores positions in these lists, and RowAsWords
// uses them as indexes, so reordering changes the meaning of rows already saved.
constexpr EdgeCase kCases[] = {EdgeCase::Entering, EdgeCase::Leaving, EdgeCase::Parallel, EdgeCase::NoNormal};
constexpr EdgeAction kActions[] = {EdgeAction::Enter, EdgeAction::Leave, EdgeAction::Nothing,
                                   EdgeAction::Reject};

QLineEdit *Cell(const char *name, int characters)
{
    // Created without a parent; the caller either sets one or puts the field into a layout.
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // Room for a few characters, no more: the table stands beside the field.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return edit;
}

void Mark(QWidget *w, Verdict v)
{
    // Right in green, wrong or unreadable in red; a blank or unchecked cell as it is.
    const char *colour = v == Verdict::Right                               ? "#d8f0d8"
                         : v == Verdict::Wrong || v == Verdict::Unreadable ? "#f8d0d0"
                                                                           : "";
    // An empty style sheet restores the normal look, so marking a widget Blank is how the rest of
    // the panel removes a colour.
    w->setStyleSheet(*colour ? QStringLiteral("background: %1").arg(QLatin1String(colour)) : QString());
}

std::string Text(const QLineEdit *e)
{
    // The result is UTF-8, so a typed — arrives as three bytes, not one character.
    return e->text().toStdString();
}

} // namespace

PracticePanel::PracticePanel(QWidget *parent)
    : QWidget(parent)
{
    // As narrow as a short entry, so that the table stays beside the field; a cell widens with its column.
    m_cells = {Cell("practiceW", 4), Cell("practiceDN", 3), Cell("practiceWN", 3), Cell("practiceT", 4)};
    for (QLineEdit *e : m_cells) {
        // The row's cells join no layout here, since rowEditors hands them out for the table.
        // Until then the panel owns them, and hiding keeps them from appearing in its corner.
        e->setParent(this);
        e->hide();
        connect(e, &QLineEdit::returnPressed, this, &PracticePanel::checkRequested);
        // textEdited fires for the user's typing but not for setText, so restoring a row through
        // setRow does not announce an edit.
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            Mark(e, Verdict::Blank); // changed since the check
            emit rowEdited();
        });
    }
    m_cells[3]->setPlaceholderText(Steps::tr("2/9 or —"));
    // The effect is chosen below the table, its two choices side by side; the table's cell shows it.
    m_effect = new QWidget;
    m_effect->setObjectName(QStringLiteral("practiceEffect"));
    auto *effectLayout = new QHBoxLayout(m_effect);
    effectLayout->setContentsMargins(0, 0, 0, 0);
    effectLayout->addWidget(new QLabel(Steps::tr("Effect:")));
    m_case = new QComboBox;
    m_case->setObjectName(QStringLiteral("practiceCase"));
    m_action = new QComboBox;
    m_action->setObjectName(QStringLiteral("practiceAction"));
    // The item's data is the enum value, which rowAnswer reads; its index is the position in
    // kCases, which typedRow saves.
    for (EdgeCase c : kCases)
        m_case->addItem(CaseWords(c), int(c));
    for (EdgeAction a : kActions)
        m_action->addItem(ActionWords(a), int(a));
    m_case->setPlaceholderText(Steps::tr("case"));
    m_action->setPlaceholderText(Steps::tr("action"));
    for (QComboBox *box : {m_case, m_action}) {
        // No choice at first: index -1 shows the placeholder and is read back as unanswered.
        box->setCurrentIndex(-1);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        effectLayout->addWidget(box);
        // activated reports a choice by the user, not a setCurrentIndex from setRow.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, box] {
            Mark(box, Verdict::Blank);
            emit rowEdited();
        });
    }

    // The end of a problem.
    m_result = new QWidget;
    m_result->setObjectName(QStringLiteral("practiceResult"));
    auto *form = new QGridLayout(m_result);
    form->setContentsMargins(0, 0, 0, 0);
    m_tEnter = Cell("practiceTEnter", 5);
    m_tLeave = Cell("practiceTLeave", 5);
    m_visible = new QComboBox;
    m_visible->setObjectName(QStringLiteral("practiceVisible"));
    m_visible->addItem(Steps::tr("visible"), true);
    m_visible->addItem(Steps::tr("not visible"), false);
    // Adding items may select the first one, which would pass for an answer.
    m_visible->setCurrentIndex(-1);
    m_visible->setPlaceholderText(Steps::tr("visible?"));
    const char *endNames[] = {"practiceStartX", "practiceStartY", "practiceEndX", "practiceEndY"};
    const char *pixelNames[] = {"practiceStartPixelX", "practiceStartPixelY", "practiceEndPixelX",
                                "practiceEndPixelY"};
    // The order start x, start y, end x, end y is the one in which CheckResult reads ends and
    // pixels.
    for (int k = 0; k < 4; ++k) {
        m_ends[std::size_t(k)] = Cell(endNames[k], 5);
        m_pixels[std::size_t(k)] = Cell(pixelNames[k], 3);
    }
    form->addWidget(new QLabel(QStringLiteral("t_enter =")), 0, 0);
    form->addWidget(m_tEnter, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("t_leave =")), 0, 2);
    form->addWidget(m_tLeave, 0, 3);
    form->addWidget(m_visible, 0, 4, 1, 2);
    // One row for a pair of points: the title spans two columns, the start's x and y take the next
    // two, then a dash. The end's two fields share column 5 through a small nested widget, so the
    // grid needs no seventh column.
    const auto pointRow = [&](int row, const QString &title, const std::array<QLineEdit *, 4> &cells) {
        auto *label = new QLabel(title);
        label->setWordWrap(true);
        form->addWidget(label, row, 0, 1, 2);
        form->addWidget(cells[0], row, 2);
        form->addWidget(cells[1], row, 3);
        form->addWidget(new QLabel(QStringLiteral("–")), row, 4);
        auto *end = new QWidget;
        auto *endLayout = new QHBoxLayout(end);
        endLayout->setContentsMargins(0, 0, 0, 0);
        endLayout->addWidget(cells[2]);
        endLayout->addWidget(cells[3]);
        form->addWidget(end, row, 5);
    };
    pointRow(1, Steps::tr("The visible part, x, y:"), m_ends);
    pointRow(2, Steps::tr("In pixels:"), m_pixels);
    // Has to come after the loop that fills m_ends and m_pixels, because resultEdits copies the
    // pointers. Editing these fields removes their colour but emits no rowEdited.
    for (QLineEdit *e : resultEdits()) {
        connect(e, &QLineEdit::returnPressed, this, &PracticePanel::checkRequested);
        connect(e, &QLineEdit::textEdited, this, [e] { Mark(e, Verdict::Blank); });
    }
    connect(m_visible, qOverload<int>(&QComboBox::activated), this,
            [this] { Mark(m_visible, Verdict::Blank); });

    m_check = new QPushButton(Steps::tr("Check"));
    m_check->setObjectName(QStringLiteral("check"));
    m_show = new QPushButton(Steps::tr("Show"));
    m_show->setObjectName(QStringLiteral("show"));
    connect(m_check, &QPushButton::clicked, this, &PracticePanel::checkRequested);
    connect(m_show, &QPushButton::clicked, this, &PracticePanel::showRequested);
    m_givens = new QLabel;
    m_givens->setObjectName(QStringLiteral("practiceGivens"));
    m_givens->setWordWrap(true);
    m_givens->setTextFormat(Qt::PlainText);
    m_said = new QLabel;
    m_said->setObjectName(QStringLiteral("practiceSaid"));
    m_said->setWordWrap(true);
    m_said->setTextFormat(Qt::PlainText);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("practiceSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_show);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Added after both boxes, so that the spare width gathers at the right of them.
    effectLayout->addStretch();
    layout->addWidget(m_effect);
    layout->addWidget(m_givens);
    layout->addWidget(m_result);
    layout->addLayout(buttons);
    layout->addWidget(m_said);
    layout->addWidget(m_summary);
    // Comes last, since setMode touches the widgets created above.
    setMode(Mode::Done);
}

std::vector<QLineEdit *> PracticePanel::resultEdits() const
{
    std::vector<QLineEdit *> edits{m_tEnter, m_tLeave};
    edits.insert(edits.end(), m_ends.begin(), m_ends.end());
    edits.insert(edits.end(), m_pixels.begin(), m_pixels.end());
    return edits;
}

std::vector<QLineEdit *> PracticePanel::lineEdits() const
{
    // The four row cells come first, then t_enter and t_leave, the four ends and the four pixels:
    // 14 fields.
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
    // The summary depends on its text and not on the mode, so it can stay on view after a problem
    // is done.
    m_summary->setVisible(!m_summary->text().isEmpty());
    if (mode == Mode::Done)
        m_said->clear();
}

std::vector<QWidget *> PracticePanel::rowEditors() const
{
    // In the order W, D·N, W·N, t. The effect is left out, as it is chosen in the panel itself.
    return {m_cells[0], m_cells[1], m_cells[2], m_cells[3]};
}

void PracticePanel::setRow(const QStringList &typed)
{
    // Takes the list that typedRow makes. value() gives an empty string past the end, so an empty
    // list clears the whole row.
    for (int k = 0; k < 4; ++k) {
        m_cells[std::size_t(k)]->setText(typed.value(k));
        Mark(m_cells[std::size_t(k)], Verdict::Blank);
    }
    // Entries 4 and 5 are list positions written as text, empty for no choice: "0" and "2" select
    // Entering and Nothing.
    const int c = typed.value(4).isEmpty() ? -1 : typed.value(4).toInt();
    const int a = typed.value(5).isEmpty() ? -1 : typed.value(5).toInt();
    m_case->setCurrentIndex(c);
    m_action->setCurrentIndex(a);
    Mark(m_case, Verdict::Blank);
    Mark(m_action, Verdict::Blank);
    m_said->clear();
}

QStringList PracticePanel::typedRow() const
{
    QStringList typed;
    for (const QLineEdit *e : m_cells)
        typed << e->text();
    // Saved as a position and not as the enum value, because setRow passes it straight to
    // setCurrentIndex.
    typed << (m_case->currentIndex() < 0 ? QString() : QString::number(m_case->currentIndex()));
    typed << (m_action->currentIndex() < 0 ? QString() : QString::number(m_action->currentIndex()));
    return typed;
}

QStringList PracticePanel::RowAsWords(const QStringList &typed)
{
    // Turns an empty or absent entry into -1. Other entries have to be positions from 0 to 3, as
    // they index kCases and kActions directly.
    const auto choice = [&typed](int k) { return typed.value(k).isEmpty() ? -1 : typed.value(k).toInt(); };
    const int c = choice(4), a = choice(5);
    // Six saved entries become five: the four texts as typed, then one phrase for case and action
    // together, where either may still be open.
    return typed.mid(0, 4) << ChosenEffectText(c < 0 ? std::nullopt : std::optional<EdgeCase>(kCases[c]),
                                               a < 0 ? std::nullopt : std::optional<EdgeAction>(kActions[a]));
}

RowAnswer PracticePanel::rowAnswer() const
{
    RowAnswer a;
    a.w = Text(m_cells[0]);
    a.dn = Text(m_cells[1]);
    a.wn = Text(m_cells[2]);
    a.t = Text(m_cells[3]);
    // A box without a choice leaves its optional empty, and CheckRow then calls the effect blank.
    if (m_case->currentIndex() >= 0)
        a.edgeCase = EdgeCase(m_case->currentData().toInt());
    if (m_action->currentIndex() >= 0)
        a.action = EdgeAction(m_action->currentData().toInt());
    a.noTWords = NoTWords();
    return a;
}

void PracticePanel::markRow(const RowVerdict &verdict)
{
    // Relies on m_cells and the verdict's first four cells having the same order: W, D·N, W·N, t.
    for (int k = 0; k < 4; ++k)
        Mark(m_cells[std::size_t(k)], verdict.cells[std::size_t(k)].verdict);
    // Case and action share one verdict, so both boxes turn red even if only one of them is wrong.
    Mark(m_case, verdict[RowCell::Effect].verdict);
    Mark(m_action, verdict[RowCell::Effect].verdict);
}

ResultAnswer PracticePanel::resultAnswer() const
{
    ResultAnswer a;
    a.tEnter = Text(m_tEnter);
    a.tLeave = Text(m_tLeave);
    // Left unset without a choice, so that CheckResult can tell blank from "not visible".
    if (m_visible->currentIndex() >= 0)
        a.visible = m_visible->currentData().toBool();
    for (std::size_t k = 0; k < 4; ++k) {
        a.ends[k] = Text(m_ends[k]);
        a.pixels[k] = Text(m_pixels[k]);
    }
    return a;
}

void PracticePanel::markResult(const ResultVerdict &verdict)
{
    Mark(m_tEnter, verdict[ResultCell::TEnter]);
    Mark(m_tLeave, verdict[ResultCell::TLeave]);
    Mark(m_visible, verdict[ResultCell::Visible]);
    for (std::size_t k = 0; k < 4; ++k) {
        // The same steps from StartX and StartPixelX that CheckResult uses to store these
        // verdicts.
        Mark(m_ends[k], verdict.cells[std::size_t(ResultCell::StartX) + k]);
        Mark(m_pixels[k], verdict.cells[std::size_t(ResultCell::StartPixelX) + k]);
    }
}

void PracticePanel::clearResult()
{
    for (QLineEdit *e : resultEdits()) {
        e->clear();
        // Needed because clear() does not emit textEdited, so the handler that removes the colour
        // does not run.
        Mark(e, Verdict::Blank);
    }
    m_visible->setCurrentIndex(-1);
    Mark(m_visible, Verdict::Blank);
}

void PracticePanel::setGivens(const QString &givens)
{
    m_givens->setText(givens);
}

void PracticePanel::focusRow()
{
    m_cells[0]->setFocus(Qt::OtherFocusReason);
}

void PracticePanel::say(const QString &text)
{
    // The message stays until it is replaced, another row is set or the mode becomes Done.
    m_said->setText(text);
}

void PracticePanel::setSummary(const QString &summary)
{
    m_summary->setText(summary);
    // An empty label is hidden so that it takes no room in the layout; setMode applies the same
    // rule.
    m_summary->setVisible(!summary.isEmpty());
}
