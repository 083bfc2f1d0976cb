#include "StepsWindow.h"

#include "EndMagnifier.h"
#include "FieldView.h"
#include "ParameterLine.h"
#include "PracticePanel.h"
#include "ProblemInput.h"
#include "StepNavigation.h"
#include "StepTable.h"
#include "WorksheetDialog.h"
#include "steps/pages/StepExports.h"
#include "steps/pages/Worksheet.h"
#include "steps/words/PracticeWords.h"
#include "steps/words/Refusals.h"
#include "steps/words/StepsTranslation.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <random>

namespace {

// A long export's progress: a dialog that shows once the export takes more than a moment, keeps the
// window painted meanwhile, and can cancel it, which leaves nothing written.
class ExportProgress
{
public:
    ExportProgress(QWidget *window, const QString &label)
        : m_dialog(window)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setWindowTitle(window->windowTitle());
        m_dialog.setMinimumWidth(420); // room for the title
        m_dialog.setLabelText(label);
        // In milliseconds: an export done sooner shows no dialog.
        m_dialog.setMinimumDuration(400);
        // Reaching the total must neither hide nor reset the dialog: a reset forgets a cancel, and
        // cancelled() is still asked once the writer has returned.
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
    }

    // The callback returns false once the user has cancelled, which is the writer's sign to stop.
    // It holds this object's address, so the object has to outlive the writing; both exports keep
    // it on the stack until after the write.
    PageProgress report()
    {
        return [this](int done, int total) {
            m_dialog.setMaximum(total);
            m_dialog.setValue(done); // a window-modal dialog lets the events through here
            return !m_dialog.wasCanceled();
        };
    }
    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

constexpr int kSentenceLines = 4; // the sentence's room, so that the table does not jump from step to step

// The zoom is kept between starts in the user's settings: ~/.config/cyrusbeck/cyrusbeck-steps.conf,
// on Windows the registry's HKEY_CURRENT_USER\Software\cyrusbeck\cyrusbeck-steps. The format is
// the default one, so that a test can keep its settings in a file of its own.
const QString kZoomKey = QStringLiteral("view/zoom");

QSettings UserSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("cyrusbeck"),
                     QStringLiteral("cyrusbeck-steps"));
}

int StoredZoom()
{
    const QSettings settings = UserSettings();
    return std::clamp(settings.value(kZoomKey, 1).toInt(), 1, StepsWindow::kMaxZoom);
}

void StoreZoom(int zoom)
{
    QSettings settings = UserSettings();
    settings.setValue(kZoomKey, zoom);
}

// A font's size is set in points or in pixels, and pointSizeF is -1 in the second case. Callers
// pass the unzoomed font: 10 points at zoom 3 are 30, whatever the zoom was before.
QFont Zoomed(const QFont &font, int zoom)
{
    QFont zoomed = font;
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    else
        zoomed.setPixelSize(font.pixelSize() * zoom);
    return zoomed;
}

// A widget whose parts stand one above the other, edge to edge.
QVBoxLayout *Column(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// An empty list is replaced by the worked example, so there is at least one segment; current() and
// the lookups through it rest on that. m_walk is sized from m_segments, so the class has to
// declare m_segments first.
StepsWindow::StepsWindow(const GivenWindow &window, const std::vector<GridSegment> &segments, QWidget *parent)
    : QMainWindow(parent)
    , m_window(window)
    , m_segments(segments.empty() ? std::vector<GridSegment>{WorkedExampleSegment} : segments)
    , m_walk(int(m_segments.size()), EdgeCount(window))
{
    setWindowTitle(StepsTranslation::tr("Cyrus–Beck step by step"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6); // every pixel across goes to the field and the table
    layout->addWidget(buildView(), 1);
    m_navigation = new StepNavigation;
    layout->addWidget(m_navigation);
    setCentralWidget(central);
    buildActions();
    // Taken before any zoom is applied: setZoom scales from this font each time, so repeated
    // zooming does not add up.
    m_baseFont = central->font();

    // The order matters: the parts must exist before they are connected, and the first refresh
    // fills them so that the fitting below measures real content. setZoom returns before its own
    // fitting when the zoom has not changed, hence the separate fitToScreen.
    connectParts();
    bindStepKeys();
    refresh();
    setZoom(StoredZoom());
    fitToScreen();
    m_field->setFocusPolicy(Qt::ClickFocus);
    // With the keyboard on the field rather than in a text field, the step keys work from the
    // start.
    m_field->setFocus();
}

void StepsWindow::connectParts()
{
    // Whatever places a window or a segment makes the problem anew.
    const auto placeWindow = [this](const GivenWindow &w) {
        // current() is asked when the signal arrives, so the segment kept is the one being worked
        // at that moment. From the overview it is the last one.
        setProblem(Problem{w, m_segments[std::size_t(current())]});
    };
    connect(m_field, &FieldView::windowDragged, this, placeWindow);
    connect(m_field, &FieldView::windowPlaced, this, placeWindow);
    connect(m_field, &FieldView::gridPointClicked, this, &StepsWindow::pointClicked);
    connect(m_field, &FieldView::polygonClosed, this, [this](const WindowPolygon &vertices) {
        const PolygonOrError polygon = PolygonOfVertices(vertices);
        if (const InputError *error = std::get_if<InputError>(&polygon)) {
            m_input->say(StepsTranslation::tr("Window: %1").arg(RefusalText(*error)));
            return; // the mode stays on, to place the window again
        }
        // Unchecking runs setPlacingPolygon(false) through the toggled signal, which ends the mode
        // and clears the hint before the new problem is set.
        m_polygonAction->setChecked(false);
        setProblem(Problem{std::get<ConvexOutline>(polygon), m_segments[std::size_t(current())]});
    });
    connect(m_field, &FieldView::polygonFull, this, [this] {
        m_input->say(
            StepsTranslation::tr("A window has at most 8 vertices: the first again or Enter closes it."));
    });
    connect(m_input, &ProblemInput::windowEntered, this, placeWindow);
    connect(m_input, &ProblemInput::segmentEntered, this, [this](const GridSegment &s) {
        setProblem(Problem{m_window, s});
    });
    connect(m_input, &ProblemInput::picked, this, [this](int index) {
        // The step is kept from one segment to another, so the same step can be compared across
        // them. The overview has no step to carry over, so a pick made there starts at 0.
        setPlace(StepPlace{index, m_walk.isOverview(m_place) ? 0 : m_place.step});
    });
    connect(m_practicePanel, &PracticePanel::checkRequested, this, &StepsWindow::practiceCheck);
    connect(m_practicePanel, &PracticePanel::showRequested, this, &StepsWindow::practiceShow);
    connect(m_practicePanel, &PracticePanel::rowEdited, this, [this] {
        // Edge 0 stands for the result form, which has no row in the table to keep or to update.
        if (!m_practice || !m_practice->editing() || m_practice->editing()->edge == 0)
            return;
        const Practice::Row row = *m_practice->editing();
        const RowAnswer typed = m_practicePanel->typedRow();
        m_practice->type(row.segment, row.edge, typed);
        // Edges count from 1 and table rows from 0, so edge 2 is row 1. Column 0 has no editor, W
        // to t take columns 1 to 4, and the effect, the fifth typed cell (index 4), shows as text
        // in column 5.
        m_table->setCellText(row.edge - 1, 5, TypedRowCells(typed).value(4)); // the effect as chosen so far
    });
}

void StepsWindow::bindStepKeys()
{
    // Buttons and keys share these moves. They all go through setPlace, so the limits of the walk
    // and of practice hold for a key even where its button is greyed.
    const auto home = [this] { setPlace(m_walk.home(m_place)); };
    const auto back = [this] { setPlace(m_walk.back(m_place)); };
    const auto next = [this] { setPlace(m_walk.next(m_place)); };
    const auto end = [this] { setPlace(m_walk.end(m_place)); };
    connect(m_navigation, &StepNavigation::home, this, home);
    connect(m_navigation, &StepNavigation::back, this, back);
    connect(m_navigation, &StepNavigation::next, this, next);
    connect(m_navigation, &StepNavigation::end, this, end);
    // The step keys step unless a text field is being typed in (it overrides these shortcuts while
    // it has the focus).
    const auto bind = [this](QKeySequence key, auto move) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, move);
    };
    bind(Qt::Key_Left, back);
    bind(Qt::Key_Right, next);
    bind(Qt::Key_Home, home);
    bind(Qt::Key_End, end);
    bind(Qt::Key_PageUp, back);
    bind(Qt::Key_PageDown, next);
    bind(Qt::Key_Escape, [this] { // gives up a polygon being placed, or a segment's first end
        if (m_field->placingPolygon())
            setPlacingPolygon(false);
        else
            cancelPendingEnd();
    });
    // The line edits alone get the filter: with the keyboard anywhere else eventFilter has no say,
    // and the shortcuts above compete by Qt's usual rules.
    for (QLineEdit *edit : m_practicePanel->lineEdits())
        edit->installEventFilter(this);
    for (QLineEdit *edit : m_input->lineEdits())
        edit->installEventFilter(this);
}

QWidget *StepsWindow::buildView()
{
    m_field = new FieldView;
    m_field->setObjectName(QStringLiteral("field"));
    m_parameterLine = new ParameterLine;
    m_parameterLine->setObjectName(QStringLiteral("parameterLine"));
    QSizePolicy keepsItsPlace = m_parameterLine->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true); // at the overview, where it has nothing to show
    m_parameterLine->setSizePolicy(keepsItsPlace);
    m_sentence = new QLabel;
    m_sentence->setObjectName(QStringLiteral("sentence"));
    m_sentence->setWordWrap(true);
    m_sentence->setTextFormat(Qt::PlainText);
    m_sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_table = new StepTable;
    m_table->setObjectName(QStringLiteral("table"));
    m_magnifier = new EndMagnifier;
    m_magnifier->setObjectName(QStringLiteral("magnifier"));
    m_practicePanel = new PracticePanel;
    m_practicePanel->setObjectName(QStringLiteral("practice"));
    m_practicePanel->hide();

    // Beside the field (or under it), what the step says.
    m_panel = new QWidget;
    QVBoxLayout *explanation = Column(m_panel);
    explanation->addWidget(m_parameterLine);
    explanation->addWidget(m_sentence);
    explanation->addWidget(m_table);
    explanation->addWidget(m_practicePanel);
    explanation->addWidget(m_magnifier);
    explanation->addStretch();

    auto *fieldColumn = new QWidget;
    QVBoxLayout *fieldLayout = Column(fieldColumn);
    fieldLayout->addWidget(m_field, 0, Qt::AlignLeft);
    // Reads m_segments to decide whether there is a picker. That choice is made once, here; later
    // code can rename its entries or hide it but not add any.
    m_input = new ProblemInput(m_segments);
    fieldLayout->addWidget(m_input);
    fieldLayout->addStretch();

    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("view"));
    m_viewLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_view);
    m_viewLayout->setContentsMargins(0, 0, 0, 0); // the window's own margins are around it
    m_viewLayout->addWidget(fieldColumn, 0, Qt::AlignLeft | Qt::AlignTop);
    m_viewLayout->addWidget(m_panel, 1);
    // Only the view scrolls. The navigation row is added to the window outside this area, so its
    // buttons stay in reach however tall the view grows.
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The view follows the width of the area, so that the sentence and the table wrap to the room
    // there is.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_view);
    return m_scroll;
}

// The actions end up below the window in the object tree, and eventFilter finds their shortcuts
// there. A new menu shortcut therefore works from the text fields without being listed anywhere
// else.
void StepsWindow::buildActions()
{
    QMenu *file = menuBar()->addMenu(StepsTranslation::tr("&File"));
    QAction *png =
        file->addAction(StepsTranslation::tr("Export Step as &PNG…"), this, &StepsWindow::chooseExportPng);
    png->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction *pdf = file->addAction(StepsTranslation::tr("Export All Steps as P&DF…"), this,
                                   &StepsWindow::chooseExportPdf);
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *copy = file->addAction(StepsTranslation::tr("&Copy Table"), this, &StepsWindow::copyTable);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    file->addAction(StepsTranslation::tr("Export &Worksheet…"), this, &StepsWindow::chooseExportWorksheet);
    file->addSeparator();
    QAction *quit = file->addAction(StepsTranslation::tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *view = menuBar()->addMenu(StepsTranslation::tr("&View"));
    QAction *zoomIn =
        view->addAction(StepsTranslation::tr("Zoom &In"), this, [this] { setZoom(m_zoom + 1); });
    // Ctrl++ as the platform writes it, and Ctrl+= for the key that bears + on most keyboards.
    zoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut =
        view->addAction(StepsTranslation::tr("Zoom &Out"), this, [this] { setZoom(m_zoom - 1); });
    zoomOut->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    QAction *actual = view->addAction(StepsTranslation::tr("&Actual Size"), this, [this] { setZoom(1); });
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    view->addSeparator();
    m_polygonAction = view->addAction(StepsTranslation::tr("Place a Poly&gon Window"));
    m_polygonAction->setObjectName(QStringLiteral("placePolygon"));
    m_polygonAction->setCheckable(true);
    m_polygonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(m_polygonAction, &QAction::toggled, this, &StepsWindow::setPlacingPolygon);

    QMenu *practice = menuBar()->addMenu(StepsTranslation::tr("&Practice"));
    m_practiceAction = practice->addAction(StepsTranslation::tr("&Practise This Problem"));
    m_practiceAction->setCheckable(true);
    m_practiceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(m_practiceAction, &QAction::toggled, this, [this](bool on) {
        // Switching on needs no question; switching off may throw work away, and the user can
        // refuse. By then the action is already unchecked, so the mark has to be put back.
        if (on || mayDiscardPractice()) {
            setPractising(on);
            return;
        }
        // Unblocked, setting the mark again would run this handler with on true, and setPractising
        // would replace the very work the user chose to keep.
        const QSignalBlocker quiet(m_practiceAction); // the work goes on
        m_practiceAction->setChecked(true);
    });
    QAction *check = practice->addAction(StepsTranslation::tr("&Check"), this, &StepsWindow::practiceCheck);
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    QAction *show = practice->addAction(StepsTranslation::tr("&Show"), this, &StepsWindow::practiceShow);
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
    practice->addAction(StepsTranslation::tr("&Try Again"), this, &StepsWindow::tryAgain);
    practice->addAction(StepsTranslation::tr("Su&mmary"), this, &StepsWindow::showRecord);
    practice->addSeparator();
    QAction *next = practice->addAction(StepsTranslation::tr("&New Problem"), this, [this] {
        if (mayDiscardPractice())
            newProblem();
    });
    next->setShortcut(QKeySequence::New);
}

bool StepsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A text field keeps the step keys: claiming them before the window's shortcuts see them is how
    // a widget says so. The menu's shortcuts, on the other hand, work from a text field too, even
    // where a line edit has a binding of its own for the key (Ctrl+E, the end of the line, on X11).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        // The modifiers are not looked at, so Shift+Left and Ctrl+Right also stay with the field,
        // to select or to jump a word.
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Accepting the override makes Qt deliver the press to the field as an ordinary key
            // instead of firing the shortcut.
            event->accept();
            return true;
        }
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QAction *action : findChildren<QAction *>())
            if (action->shortcuts().contains(pressed)) {
                // Ignored and stopped here, the event does not reach the line edit, which could
                // claim the key for itself; the menu action then fires.
                event->ignore();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void StepsWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrange();
}

// At the overview the place's segment equals the number of segments, one past the end of the list.
// With three segments place 3 gives 2, so the result is an index into m_segments at every place.
int StepsWindow::current() const
{
    return std::min(m_place.segment, int(m_segments.size()) - 1);
}

Problem StepsWindow::problem() const
{
    return Problem{m_window, m_segments[std::size_t(current())]};
}

void StepsWindow::setPlace(const StepPlace &place)
{
    // Brought into the walk first, then in practice held back to what has been reached. wanted is
    // kept to tell the two apart: a request merely past the walk's end brings no message, one past
    // unfinished work does.
    const StepPlace wanted = m_walk.clamped(place);
    m_place = m_practice ? m_practice->reachable(m_walk, wanted) : wanted;
    refresh();
    // Said after refresh, because showPractice clears the panel's message on arriving at the
    // result form.
    if (m_place != wanted)
        m_practicePanel->say(NotWorkedOutText());
}

void StepsWindow::setStep(int step)
{
    setPlace(StepPlace{current(), step});
}

// Replaces the segment being worked and the window they all share. The window comes first, since
// the walk and a fresh practice both take their number of edges from it.
void StepsWindow::setProblem(const Problem &problem)
{
    m_window = problem.window;
    m_segments[std::size_t(current())] = problem.segment;
    m_walk = StepWalk(int(m_segments.size()), edgeCount()); // as many steps as the window has edges
    // A window with fewer edges has fewer steps, so the old place may now lie beyond the end.
    m_place = m_walk.clamped(m_place);
    m_input->renameSegment(current(), problem.segment);
    m_pendingEnd.reset();
    m_input->say(QString()); // whatever it said was about what came before
    // Zero makes showSeed blank the line; the seed itself is kept for newProblem and the
    // worksheet.
    m_source.shown = 0;      // no longer the seed's
    showSeed();
    if (m_practice) // a new problem, a fresh sheet (the mouse and the fields are locked meanwhile)
        restartPractice();
    refresh();
}

void StepsWindow::cancelPendingEnd()
{
    if (!m_pendingEnd)
        return;
    m_pendingEnd.reset();
    refresh();
}

// Two clicks make a segment: (1, 2) and then (7, 5) give the segment from (1, 2) to (7, 5). The
// first is kept in m_pendingEnd, which setProblem clears, so a third click starts another segment.
void StepsWindow::pointClicked(const GridPoint &point)
{
    if (!m_pendingEnd) {
        m_pendingEnd = point;
        m_input->say(QString());
        refresh();
        return;
    }
    setProblem(Problem{m_window, GridSegment{*m_pendingEnd, point}});
}

// Brings the screen in line with the state; call it after changing the state, not before. The
// frame comes first because the rest reads it. The table is filled before the editors are placed,
// since a table of another size is rebuilt and drops them. arrange comes last, when the panel's
// content, and with it its least width, is settled.
void StepsWindow::refresh()
{
    m_frame = FrameAt(m_window, m_segments, m_place, m_pendingEnd, m_practice ? &*m_practice : nullptr);
    showFrame();
    showPractice();
    showMoves();
    m_input->showProblem(m_window, m_segments[std::size_t(current())]);
    m_input->showPicked(m_place.segment);
    arrange();
    // Once the view is laid out anew, at its new size if it changed.
    QTimer::singleShot(0, this, &StepsWindow::keepCurrentEdgeInView);
}

void StepsWindow::showFrame()
{
    const FieldAxes axes = m_frame.base.axes();
    m_field->showStep(m_frame.base.image, m_frame.picture, axes);
    m_parameterLine->setState(m_frame.parameters);
    m_parameterLine->setVisible(!m_frame.overview);
    m_navigation->setTitle(m_frame.title);
    m_sentence->setText(m_frame.sentence);
    m_table->setContent(m_frame.table);
    if (m_frame.endsShown)
        m_magnifier->showEnds(m_frame.base.image, m_frame.trace, axes);
    m_magnifier->setVisible(m_frame.endsShown);
}

// Puts the practice panel in one of three states: a row's editors, the result form, or nothing to
// check. It runs on each refresh, so what must happen just once, on arrival, hangs on what edit()
// returns.
void StepsWindow::showPractice()
{
    // The row being worked takes its editors, the end of the problem its form.
    const int edge = EdgeOfStep(m_place.step, edgeCount());
    const bool working = m_practice && m_frame.withheld;
    if (working && edge != 0) {
        m_table->setEditors(edge - 1, m_practicePanel->rowEditors());
        m_practicePanel->setMode(PracticePanel::Mode::Row);
        // True on arriving at the row. A further refresh of the same row leaves the typed text and
        // the cursor alone; on arrival the text kept for this row is put back, as the editors are
        // shared by all rows.
        if (m_practice->edit(current(), edge)) {
            m_practicePanel->setRow(m_practice->typed(current(), edge));
            m_practicePanel->focusRow();
        }
    } else if (working) {
        m_table->clearEditors();
        m_practicePanel->setMode(PracticePanel::Mode::Result);
        if (m_practice->edit(current(), 0)) { // arrived: a clean form, the keyboard in its first cell
            m_practicePanel->say(QString());
            m_practicePanel->focusResult();
        }
    } else {
        // Leaving the form ends the editing, so that coming back counts as an arrival and fills
        // the editors again.
        if (m_practice)
            m_practice->stopEditing();
        m_table->clearEditors();
        m_practicePanel->setMode(PracticePanel::Mode::Done);
    }
    m_practicePanel->setVisible(m_practice.has_value());
    if (!m_practice)
        return;
    // The givens; at the result, with every row worked out above, the window and the segment (S and
    // D) are what its cells are worked from.
    const QStringList givens = working && edge == 0 ? m_frame.statement.mid(0, 2) : m_frame.statement;
    m_practicePanel->setGivens(m_frame.overview ? QString() : givens.join(QLatin1Char('\n')));
    // The overview stands for all the segments, so no single sheet's summary is shown there.
    const bool done = !m_walk.isOverview(m_place) && sheet().resultSettled();
    m_practicePanel->setSummary(
        done ? SummaryText(sheet().summary()) + QLatin1Char('\n') + RecordText(m_record) : QString());
}

void StepsWindow::showMoves()
{
    // In practice no forward move passes a step not yet worked out.
    const bool atLast = m_place == m_walk.last() || (m_practice && !m_practice->settledAt(m_walk, m_place));
    m_navigation->setMoves(m_place != m_walk.first(), !atLast);
}

void StepsWindow::arrange()
{
    // The room across, less the scroll bar's where it shows: a view beside the field that needs one
    // goes under the field once the bar leaves too little room, and stays there (under the field it
    // is taller still) until the window is made wider or the view smaller.
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    const int across = m_scroll->width() - (bar->isVisible() ? bar->width() : 0);
    const QMargins margins = m_viewLayout->contentsMargins();
    // The least width for standing side by side. A field of 560, a gap of 6 and a panel needing
    // 400 want 966 pixels: an area 970 across has that, but once a bar of 14 shows 956 are left
    // and the panel goes under the field.
    const int beside = margins.left() + m_field->width() + m_viewLayout->spacing()
                       + m_panel->minimumSizeHint().width() + margins.right();
    const auto direction = across >= beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_viewLayout->direction() != direction)
        m_viewLayout->setDirection(direction);
}

// Sizes the window to its content, within the screen. A maximized or full-screen window keeps the
// size it was given.
void StepsWindow::fitToScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    const QSize available = screen()->availableGeometry().size();
    // The window manager's frame, once it is known; before, room for a title bar.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty())
        frame = QSize(8, 36);
    // What the window itself may take, without its frame: a screen of 1024 by 768 less the assumed
    // 8 by 36 leaves 1016 by 732.
    const QSize room = available - frame;
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int chromeWidth = margins.left() + margins.right();
    const int chromeHeight = margins.top() + margins.bottom() + centralWidget()->layout()->spacing()
                             + m_navigation->sizeHint().height() + menuBar()->sizeHint().height();
    // As wide as the view would like, within the screen, and then as high as it needs at that width.
    m_viewLayout->setDirection(QBoxLayout::LeftToRight);
    const int width = std::min(m_view->sizeHint().width() + chromeWidth, room.width());
    // Resized by hand because arrange reads this width now, before the layout has had a chance to
    // pass the new one on.
    m_scroll->resize(width - chromeWidth, m_scroll->height());
    arrange();
    // The height is taken at the width left beside a scroll bar. Narrower text wraps to more
    // lines, so this errs towards a window a little too high rather than one that cuts the last
    // line.
    const int viewWidth = width - chromeWidth - m_scroll->verticalScrollBar()->sizeHint().width();
    const int viewHeight =
        m_view->hasHeightForWidth() ? m_view->heightForWidth(viewWidth) : m_view->sizeHint().height();
    resize(width, std::min(viewHeight + chromeHeight, room.height()));
}

void StepsWindow::keepCurrentEdgeInView()
{
    QRectF interest;
    // Edge 0 means no edge is being looked at; the box around the whole window is brought into
    // view instead.
    if (m_frame.picture.edge != 0) {
        // An edge may run leftwards or upwards, which gives a rectangle of negative size;
        // normalized makes the halves of its width and height below usable as margins.
        interest = QRectF(m_frame.picture.edgeLine.p1(), m_frame.picture.edgeLine.p2()).normalized();
        if (m_frame.picture.normal)
            interest |= QRectF(m_frame.picture.normal->p1(), m_frame.picture.normal->p2()).normalized();
    } else {
        const WindowPolygon window = m_window.pass();
        const FieldAxes axes = m_frame.base.axes();
        // Smallest and largest are taken over the pixels and not the grid's coordinates, so it
        // does not matter which way the pixels run.
        QPointF low = FieldPixel(axes, window.V[0].x, window.V[0].y), high = low;
        for (int k = 1; k < window.count; ++k) {
            const QPointF v = FieldPixel(axes, window.V[std::size_t(k)].x, window.V[std::size_t(k)].y);
            low = QPointF(std::min(low.x(), v.x()), std::min(low.y(), v.y()));
            high = QPointF(std::max(high.x(), v.x()), std::max(high.y(), v.y()));
        }
        interest = QRectF(low, high);
    }
    // Centred on it, with room around it as far as the view allows (an edge longer than the view
    // keeps its middle, where its normal stands, in view).
    constexpr int kRoom = 24; // field pixels
    const QRectF zoomed(interest.topLeft() * m_zoom, interest.size() * m_zoom);
    const QPoint centre = m_field->mapTo(m_view, zoomed.center().toPoint());
    const QSize view = m_scroll->viewport()->size();
    // The margins are half the shape plus the room, but less than half the viewport so that the
    // centre can be met. At zoom 2 a shape 200 pixels wide asks for 100 + 48 = 148 each side; in a
    // viewport 260 wide it gets 129.
    m_scroll->ensureVisible(centre.x(), centre.y(),
                            std::min(int(zoomed.width() / 2) + kRoom * m_zoom, view.width() / 2 - 1),
                            std::min(int(zoomed.height() / 2) + kRoom * m_zoom, view.height() / 2 - 1));
}

void StepsWindow::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, kMaxZoom);
    const bool changed = zoom != m_zoom;
    // Remembered just when leaving zoom 1 in a window already on the screen. The constructor
    // applies the stored zoom before that, so Actual Size then has no size to go back to and fits
    // the window instead.
    if (changed && m_zoom == 1 && isVisible())
        m_sizeAtZoomOne = size(); // what Actual Size gives back
    m_zoom = zoom;
    const QFont font = Zoomed(m_baseFont, zoom);
    centralWidget()->setFont(font);
    m_field->setZoom(zoom);
    m_parameterLine->setZoom(zoom);
    m_magnifier->setZoom(zoom);
    // Four lines of the zoomed font: with a line spacing of 18 pixels, 72.
    m_sentence->setMinimumHeight(QFontMetrics(font).lineSpacing() * kSentenceLines);
    // Everything above runs even for the same zoom, because the constructor's call has to give the
    // fonts and the sentence's room their first values. Storing and resizing are for a real
    // change.
    if (!changed)
        return;
    StoreZoom(zoom);
    if (zoom == 1 && m_sizeAtZoomOne && !isMaximized() && !isFullScreen())
        resize(*m_sizeAtZoomOne);
    else
        fitToScreen();
    arrange();
    QTimer::singleShot(0, this, &StepsWindow::keepCurrentEdgeInView);
}

// Starts or ends practice on the problem as it stands. Each start gets empty sheets and goes back
// to the first place; ending drops the sheets but leaves the record of finished problems.
void StepsWindow::setPractising(bool on)
{
    if (on)
        m_practice.emplace(int(m_segments.size()), edgeCount());
    else
        m_practice.reset();
    {
        const QSignalBlocker quiet(m_practiceAction); // its toggle is what calls this
        m_practiceAction->setChecked(on);
    }
    m_pendingEnd.reset();
    // The problem stays as it is while it is being worked.
    if (on)
        m_polygonAction->setChecked(false);
    m_polygonAction->setEnabled(!on);
    m_input->setLocked(on);
    m_field->setLocked(on);
    m_practicePanel->clearResult();
    m_practicePanel->setSummary(QString());
    m_place = m_walk.first();
    refresh();
}

// Reached from the menu action's toggle and from Escape. The mark is set with signals held back,
// so coming from Escape does not run this a second time.
void StepsWindow::setPlacingPolygon(bool on)
{
    {
        const QSignalBlocker quiet(m_polygonAction);
        m_polygonAction->setChecked(on);
    }
    // Clicks now mean something else, so a segment's first end from before must not be paired with
    // a later click.
    m_pendingEnd.reset();
    m_field->setPlacingPolygon(on);
    if (on)
        m_input->hint(
            StepsTranslation::tr("Click each vertex; the first again or Enter closes the window, Esc "
                                 "gives up."));
    else
        m_input->say(QString());
    if (on)
        m_field->setFocus(Qt::OtherFocusReason);
    refresh();
}

// Asks before work is lost, and returns true without asking where there is none to lose. Callers
// must ask before they change anything, as a false means all stays as it was.
bool StepsWindow::mayDiscardPractice()
{
    if (!m_practice)
        return true;
    // Practice covers all the segments and is thrown away as a whole, so unfinished work on one
    // that is not shown counts too.
    bool unfinished = false;
    for (int segment = 0; segment < int(m_segments.size()); ++segment)
        unfinished = unfinished || m_practice->unfinished(segment);
    if (!unfinished)
        return true;
    return QMessageBox::question(
               this, StepsTranslation::tr("Practice"),
               StepsTranslation::tr("The work on this problem is not finished. Throw it away?"),
               QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Discard;
}

// The same problem on empty sheets. The record is not touched, so what was finished before still
// counts in the summary.
void StepsWindow::tryAgain()
{
    if (!m_practice || !mayDiscardPractice())
        return;
    restartPractice();
    m_place = m_walk.first();
    refresh();
}

void StepsWindow::showRecord()
{
    QMessageBox::information(this, StepsTranslation::tr("Practice summary"),
                             m_record.problems() > 0 ? RecordText(m_record)
                                                     : StepsTranslation::tr("No problem finished yet."));
}

// Replaces the whole practice, so a reference to one of its sheets is dead after this call. The
// window and the segments must already be the new ones, as the sheets are sized from them; the
// caller does the refresh.
void StepsWindow::restartPractice()
{
    m_practice.emplace(int(m_segments.size()), edgeCount());
    m_practicePanel->clearResult();
    m_practicePanel->setSummary(QString());
}

void StepsWindow::practiceCheck()
{
    // The menu and its shortcut can call this at any time, also outside practice and at a step
    // with nothing left to work out.
    if (!m_practice || !m_frame.withheld)
        return;
    PracticeSheet &sheet = m_practice->sheet(current());
    const int edge = EdgeOfStep(m_place.step, edgeCount());
    if (edge != 0) {
        const RowAnswer typed = m_practicePanel->typedRow();
        // Kept before it is checked, so the practice holds the text that was judged when the row
        // is drawn or copied.
        m_practice->type(current(), edge, typed);
        const RowVerdict verdict = sheet.check(m_frame.trace, edge, typed, NoTWords());
        if (sheet.settled(edge)) {
            // A right row needs the refresh to show its cells again and to open the way forward.
            // The message follows it, and the focus comes last because Next has to be enabled by
            // then.
            refresh();
            m_practicePanel->say(RightRowText());
            goOnFromHere();
            return;
        }
        // A wrong row is not refreshed: the editors stay with what was typed, gain their marks,
        // and the keyboard goes to the first cell to mend.
        m_practicePanel->markRow(verdict);
        m_practicePanel->say(RowCheckText(m_frame.trace, edge, verdict));
        m_practicePanel->focusFirstWrong(verdict);
        return;
    }
    const ResultVerdict verdict =
        sheet.checkResult(m_frame.trace, m_frame.base.axes(), m_practicePanel->resultAnswer());
    // The result counts as one more answer after the rows. Once it is settled the problem is
    // recorded; until then the form stays open with its marks.
    if (sheet.resultSettled()) {
        finishProblem();
        return;
    }
    m_practicePanel->markResult(verdict);
    m_practicePanel->say(ResultCheckText(verdict, m_frame.base.axes()));
    m_practicePanel->focusFirstWrong(verdict);
}

// Gives the answer away instead of judging it, and settles the row or the result on the same paths
// as a right check. What was typed is not read.
void StepsWindow::practiceShow()
{
    if (!m_practice || !m_frame.withheld)
        return;
    PracticeSheet &sheet = m_practice->sheet(current());
    const int edge = EdgeOfStep(m_place.step, edgeCount());
    if (edge == 0) {
        sheet.showResult(m_frame.trace);
        finishProblem();
        return;
    }
    sheet.show(edge);
    refresh();
    goOnFromHere();
}

void StepsWindow::finishProblem()
{
    // Added before the refresh, which writes the record under this problem's summary. The
    // refreshed frame no longer withholds the result, so another Check or Show stops at its first
    // test and the problem is not counted twice.
    m_record.add(sheet().summary());
    refresh();
    goOnFromHere();
}

void StepsWindow::goOnFromHere()
{
    // The keyboard to what goes on: Next where the walk goes on, else the field and its step keys.
    if (!m_navigation->focusNext())
        m_field->setFocus(Qt::OtherFocusReason);
}

// Records where the problem on the screen came from, for the seed line, New Problem and the
// worksheet. It does not change the problem itself.
void StepsWindow::setProblemSource(std::uint32_t seed, std::optional<ProblemKind> kind, int shown,
                                   ProblemLevel level, WindowShape shape)
{
    m_source = ProblemSource{seed, kind, level, shape, shown};
    showSeed();
}

void StepsWindow::newProblem()
{
    // A seed is drawn just where none was given, and then kept, so later problems and worksheets
    // follow from the same one.
    if (!m_source.seed)
        m_source.seed = std::random_device()();
    const Problem problem = m_source.next();
    m_window = problem.window;
    // One segment takes the place of the whole list. The walk is made for one, and the picker,
    // whose entries no longer match, is put away.
    m_segments = {problem.segment};
    m_walk = StepWalk(1, edgeCount());
    m_input->hidePicker();
    m_pendingEnd.reset();
    m_input->say(QString());
    // Done after the window and the segments are in place, since the new sheets take their sizes
    // from them.
    if (m_practice)
        restartPractice();
    m_place = m_walk.first();
    showSeed();
    refresh();
}

// Needs both a seed and a problem number above zero: a problem typed or drawn by hand shows no
// seed even where one is remembered.
void StepsWindow::showSeed()
{
    m_navigation->setSeedText(
        m_source.seed && m_source.shown > 0
            ? StepsTranslation::tr("Seed %1 · problem %2").arg(*m_source.seed).arg(m_source.shown)
            : QString());
}

// A frame for export or copying: practice's blanks are kept, but a segment's pending first end is
// left out.
StepFrame StepsWindow::frameAt(const StepPlace &place) const
{
    return FrameAt(m_window, m_segments, place, std::nullopt, m_practice ? &*m_practice : nullptr);
}

QString StepsWindow::tableText() const
{
    if (m_practice) { // the sheet as it stands, the row being worked as it is typed now
        // Typing a row updates the practice without a refresh, so m_frame may be older than the
        // text; a new frame has it.
        const StepFrame frame = frameAt(m_place);
        return TabSeparated(frame.statement, frame.table);
    }
    if (m_frame.overview)
        return TabSeparated(m_frame.statement, m_frame.table);
    // Outside practice the copy has all the edges of the pass, whichever step is on the screen.
    return TabSeparated(m_frame.statement, PassTable(m_frame.trace, 0, EdgeCount(m_frame.trace)));
}

void StepsWindow::copyTable()
{
    QApplication::clipboard()->setText(tableText());
}

bool StepsWindow::exportPng(const QString &path)
{
    return reported(path, WriteStepPng(path, windowTitle(), frameAt(m_place)));
}

bool StepsWindow::exportPdf(const QString &path)
{
    // In practice, the sheet as it stands: the steps up to the one being worked.
    const StepPlace end = m_practice ? m_place : m_walk.last();
    // The places are listed first because the writer wants their number for its progress. The
    // walk's next must lead from the first place to end, or the loop would not stop.
    std::vector<StepPlace> places{m_walk.first()};
    while (places.back() != end)
        places.push_back(m_walk.next(places.back()));
    ExportProgress progress(this, StepsTranslation::tr("Writing the steps…"));
    // The writer asks for each frame by its index, so the frames are built as they are needed and
    // not all held at once.
    const QString failure = WriteStepPdf(
        path, windowTitle(), int(places.size()), [&](int i) { return frameAt(places[std::size_t(i)]); },
        progress.report());
    // A cancelled export returns false without a message: the user knows, and a failure text would
    // only confuse.
    return !progress.cancelled() && reported(path, failure);
}

bool StepsWindow::exportWorksheet(const QString &path, int count, int variants, KeyPlace key,
                                  const QString &keyPath, std::optional<WindowShape> shape)
{
    // While practising, a seed of its own, which the sheet states: the seed being practised, and
    // the problem on the screen, stay unanswered.
    std::uint32_t seed = std::random_device()();
    // Outside practice the sheet follows the window's own seed, drawn now if there is none, so
    // that the same seed gives the same problems again.
    if (!m_practice) {
        if (!m_source.seed)
            m_source.seed = seed;
        seed = *m_source.seed;
        showSeed();
    }
    const WorksheetRequest request{seed, {{m_source.kind, count}},      m_source.level, variants,
                                   key,  shape.value_or(m_source.shape)};
    ExportProgress progress(this, StepsTranslation::tr("Writing the worksheet…"));
    const std::optional<WriteFailure> failure = WriteWorksheet(path, request, keyPath, progress.report());
    // With the key in its own file either file can fail, so the message names the path that did.
    return !progress.cancelled()
           && reported(failure ? failure->path : path, failure ? failure->reason : QString());
}

void StepsWindow::chooseExportPng()
{
    // Places count from 0 and file names from 1: segment 1 at step 3 is offered as
    // "cyrusbeck-segment-2-step-4.png". With a single segment its number is left out.
    const QString name = m_walk.isOverview(m_place) ? QStringLiteral("cyrusbeck-steps-overview.png")
                         : m_segments.size() > 1
                             ? QStringLiteral("cyrusbeck-segment-%1-step-%2.png")
                                   .arg(m_place.segment + 1)
                                   .arg(m_place.step + 1)
                             : QStringLiteral("cyrusbeck-step-%1.png").arg(m_place.step + 1);
    const QString path = QFileDialog::getSaveFileName(this, StepsTranslation::tr("Export Step as PNG"), name,
                                                      StepsTranslation::tr("PNG images (*.png)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        exportPng(path);
}

void StepsWindow::chooseExportPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, StepsTranslation::tr("Export All Steps as PDF"),
                                                      QStringLiteral("cyrusbeck-steps.pdf"),
                                                      StepsTranslation::tr("PDF documents (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path);
}

void StepsWindow::chooseExportWorksheet()
{
    WorksheetDialog choices(m_source.shape, this);
    if (choices.exec() != QDialog::Accepted)
        return;
    const QString path = QFileDialog::getSaveFileName(this, StepsTranslation::tr("Export Worksheet"),
                                                      QStringLiteral("cyrusbeck-worksheet.pdf"),
                                                      StepsTranslation::tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    QString keyPath;
    // The key's name is offered from the sheet's: "week.3.pdf" gives "week.3-key.pdf" in the same
    // folder, as completeBaseName drops just the last suffix. For the other places of the key the
    // path stays empty.
    if (choices.key() == KeyPlace::OwnFile) {
        const QFileInfo sheets(path);
        keyPath = QFileDialog::getSaveFileName(
            this, StepsTranslation::tr("Export Answer Key"),
            sheets.dir().filePath(sheets.completeBaseName() + QStringLiteral("-key.pdf")),
            StepsTranslation::tr("PDF documents (*.pdf)"));
        // Cancelling the second dialog gives up the whole export, with nothing written yet.
        if (keyPath.isEmpty())
            return;
    }
    exportWorksheet(path, choices.count(), choices.variants(), choices.key(), keyPath, choices.shape());
}

// The writers return an empty text for success, so that alone decides the result; a failure is
// shown to the user here and returned as false.
bool StepsWindow::reported(const QString &path, const QString &failure)
{
    if (failure.isEmpty())
        return true;
    QMessageBox::warning(this, StepsTranslation::tr("Export failed"),
                         StepsTranslation::tr("Could not write %1:\n%2").arg(path, failure));
    return false;
}
