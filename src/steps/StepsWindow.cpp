/*
 * Runs the step view's main window: the field, the explanation beside or under it, the input
 * fields, the menus and the exports. The state is the window, the segments and the place in the
 * walk; moves go through setPlace and new input through setProblem, and both end in refresh, which
 * builds one frame and hands its parts to the widgets. Practice adds a sheet and the typed rows,
 * which hold back forward moves until a step is settled. Layout is separate: arrange picks the
 * direction, fitToScreen the window's size, and setZoom scales the view.
 */
#include "StepsWindow.h"

#include "EndMagnifier.h"
#include "ParameterLine.h"
#include "PracticePanel.h"
#include "StepPage.h"
#include "StepTable.h"
#include "StepTexts.h"
#include "StepsField.h"
#include "WholeFile.h"
#include "reading/GridInput.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kSentenceLines = 4; // the sentence's room, so that the table does not jump from step to step

// The same order as the input field's placeholder asks for, so the text shown can be edited and
// entered again.
QString WindowText(const GridWindow &w)
{
    return QStringLiteral("%1, %2, %3, %4").arg(w.left).arg(w.bottom).arg(w.right).arg(w.top);
}

QString SegmentText(const GridSegment &s)
{
    return QStringLiteral("%1, %2, %3, %4").arg(s.p1.x).arg(s.p1.y).arg(s.p2.x).arg(s.p2.y);
}

// The zoom is kept between starts in the user's settings (~/.config/cyrusbeck/cyrusbeck-steps.conf).
const QString kZoomKey = QStringLiteral("view/zoom");

// A missing entry gives 1, and so does text that is no number, since toInt makes it 0 and the
// clamp raises it. A stored value above kMaxZoom is brought down to it.
int StoredZoom()
{
    const QSettings settings(QStringLiteral("cyrusbeck"), QStringLiteral("cyrusbeck-steps"));
    return std::clamp(settings.value(kZoomKey, 1).toInt(), 1, StepsWindow::kMaxZoom);
}

void StoreZoom(int zoom)
{
    QSettings settings(QStringLiteral("cyrusbeck"), QStringLiteral("cyrusbeck-steps"));
    settings.setValue(kZoomKey, zoom);
}

// A font sized in pixels reports a point size of -1, so the pixel size is scaled instead. A
// 9-point font at zoom 2 becomes 18 points.
QFont Zoomed(const QFont &font, int zoom)
{
    QFont zoomed = font;
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    else
        zoomed.setPixelSize(font.pixelSize() * zoom);
    return zoomed;
}

} // namespace

// There is at least one segment from here on, the worked example if none is given; current()
// relies on that. m_walk takes its length from m_segments, so m_segments must be declared before
// it.
StepsWindow::StepsWindow(const GridWindow &window, const std::vector<GridSegment> &segments, QWidget *parent)
    : QMainWindow(parent)
    , m_window(window)
    , m_segments(segments.empty() ? std::vector<GridSegment>{WorkedExampleSegment} : segments)
    , m_walk(int(m_segments.size()))
{
    setWindowTitle(Steps::tr("Cyrus–Beck step by step"));

    m_field = new StepsField;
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
    connect(m_practicePanel, &PracticePanel::checkRequested, this, &StepsWindow::practiceCheck);
    connect(m_practicePanel, &PracticePanel::showRequested, this, &StepsWindow::practiceShow);
    // Keeps what is typed in m_typed under the segment and the edge, so that refresh can put it
    // back when the row is opened again. Edges count from 1 and rows from 0, hence the minus 1:
    // edge 3 is row 2.
    connect(m_practicePanel, &PracticePanel::rowEdited, this, [this] {
        if (!m_editing)
            return;
        const QStringList typed = m_practicePanel->typedRow();
        m_typed[std::size_t(m_editing->first)][std::size_t(m_editing->second - 1)] = typed;
        m_table->setCellText(m_editing->second - 1, 5,
                             PracticePanel::RowAsWords(typed).value(4)); // as chosen so far
    });
    // Through eventFilter the practice editors keep the arrow, Home, End and Page keys for
    // themselves, as the window and segment fields do.
    for (QLineEdit *edit : m_practicePanel->lineEdits())
        edit->installEventFilter(this);

    m_panel = new QWidget;
    auto *explanation = new QVBoxLayout(m_panel);
    explanation->setContentsMargins(0, 0, 0, 0);
    explanation->addWidget(m_parameterLine);
    explanation->addWidget(m_sentence);
    explanation->addWidget(m_table);
    explanation->addWidget(m_practicePanel);
    explanation->addWidget(m_magnifier);
    explanation->addStretch();

    auto *fieldColumn = new QWidget;
    auto *fieldLayout = new QVBoxLayout(fieldColumn);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(m_field, 0, Qt::AlignLeft);
    // Must come before the next line: buildInputRow creates m_inputMessage as well as the row it
    // returns.
    fieldLayout->addWidget(buildInputRow());
    fieldLayout->addWidget(m_inputMessage);
    fieldLayout->addStretch();

    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("view"));
    m_viewLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_view);
    m_viewLayout->setContentsMargins(0, 0, 0, 0); // the window's own margins are around it
    m_viewLayout->addWidget(fieldColumn, 0, Qt::AlignLeft | Qt::AlignTop);
    m_viewLayout->addWidget(m_panel, 1);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_view);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6); // every pixel across goes to the field and the table
    layout->addWidget(m_scroll, 1);
    layout->addWidget(buildNavigation());
    setCentralWidget(central);
    buildActions();
    // Taken before the first setZoom, which scales from this font each time.
    m_baseFont = central->font();

    // Handled just like the final placing, so the step is worked out anew while the mouse still
    // moves.
    connect(m_field, &StepsField::windowDragged, this, [this](const GridWindow &w) {
        setProblem(StepsProblem{w, m_segments[std::size_t(current())]});
    });
    connect(m_field, &StepsField::windowPlaced, this, [this](const GridWindow &w) {
        setProblem(StepsProblem{w, m_segments[std::size_t(current())]});
    });
    connect(m_field, &StepsField::gridPointClicked, this, &StepsWindow::pointClicked);

    // The practice state is set up before refresh, which may read it. setZoom returns early when
    // the stored zoom is the one already set, so the window is fitted here in any case.
    resetPractice();
    refresh();
    setZoom(StoredZoom());
    fitToScreen();
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setFocus();
}

QWidget *StepsWindow::buildNavigation()
{
    m_first = new QPushButton(Steps::tr("First"));
    m_back = new QPushButton(Steps::tr("Back"));
    m_next = new QPushButton(Steps::tr("Next"));
    m_last = new QPushButton(Steps::tr("Last"));
    // Each move reads m_place when it is triggered, so buttons and keys share these four and start
    // from wherever the walk stands then.
    const auto home = [this] { setPlace(m_walk.home(m_place)); };
    const auto back = [this] { setPlace(m_walk.back(m_place)); };
    const auto next = [this] { setPlace(m_walk.next(m_place)); };
    const auto end = [this] { setPlace(m_walk.end(m_place)); };
    connect(m_first, &QPushButton::clicked, this, home);
    connect(m_back, &QPushButton::clicked, this, back);
    connect(m_next, &QPushButton::clicked, this, next);
    connect(m_last, &QPushButton::clicked, this, end);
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
    bind(Qt::Key_Escape, [this] { cancelPendingEnd(); });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_first->setObjectName(QStringLiteral("first"));
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_last->setObjectName(QStringLiteral("last"));
    for (QPushButton *button : {m_first, m_back, m_next, m_last}) {
        // Reached by Tab but not focused by a click, so pressing Next with the mouse does not take
        // the focus from the field.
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
    return row;
}

// Creates the two input fields and the message label, which the constructor places under the row.
// Return in a field hands its text to windowTyped or segmentTyped.
QWidget *StepsWindow::buildInputRow()
{
    m_windowEdit = new QLineEdit;
    m_windowEdit->setObjectName(QStringLiteral("windowEdit"));
    m_windowEdit->setPlaceholderText(Steps::tr("left, bottom, right, top"));
    m_segmentEdit = new QLineEdit;
    m_segmentEdit->setObjectName(QStringLiteral("segmentEdit"));
    m_segmentEdit->setPlaceholderText(Steps::tr("x1, y1, x2, y2"));
    m_inputMessage = new QLabel;
    m_inputMessage->setObjectName(QStringLiteral("inputMessage"));
    m_inputMessage->setStyleSheet(QStringLiteral("color: #b00020"));
    m_inputMessage->setWordWrap(true);
    connect(m_windowEdit, &QLineEdit::returnPressed, this, &StepsWindow::windowTyped);
    connect(m_segmentEdit, &QLineEdit::returnPressed, this, &StepsWindow::segmentTyped);
    m_windowEdit->installEventFilter(this);
    m_segmentEdit->installEventFilter(this);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(Steps::tr("Window:")));
    layout->addWidget(m_windowEdit, 1);
    layout->addWidget(new QLabel(Steps::tr("Segment:")));
    layout->addWidget(m_segmentEdit, 1);
    // With a single segment there is no picker and m_segmentPicker is tested before each use
    // elsewhere.
    if (m_segments.size() > 1) {
        m_segmentPicker = new QComboBox;
        m_segmentPicker->setObjectName(QStringLiteral("segmentPicker"));
        for (const GridSegment &s : m_segments)
            m_segmentPicker->addItem(SegmentText(s));
        m_segmentPicker->addItem(Steps::tr("All segments together"));
        // The last entry's index is one past the last segment, which is how a place names the
        // overview: with three segments, 0 to 2 are segments and 3 is the overview. Choosing
        // another segment keeps the step, so the same edge can be compared; coming from the
        // overview starts at step 0. The activated signal comes from the user's choice only, so
        // the setCurrentIndex in refresh does not lead back here.
        connect(m_segmentPicker, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            setPlace(StepPlace{index, m_walk.isOverview(m_place) ? 0 : m_place.step});
        });
        layout->addWidget(m_segmentPicker);
    }
    return row;
}

// The shortcuts given to these actions are also what eventFilter searches when a key is pressed in
// a text field, so a new action with a shortcut works from there without further code.
void StepsWindow::buildActions()
{
    QMenu *file = menuBar()->addMenu(Steps::tr("&File"));
    QAction *png = file->addAction(Steps::tr("Export Step as &PNG…"), this, &StepsWindow::chooseExportPng);
    png->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction *pdf =
        file->addAction(Steps::tr("Export All Steps as P&DF…"), this, &StepsWindow::chooseExportPdf);
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *copy = file->addAction(Steps::tr("&Copy Table"), this, &StepsWindow::copyTable);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    file->addAction(Steps::tr("Export &Worksheet…"), this, &StepsWindow::chooseExportWorksheet);
    file->addSeparator();
    QAction *quit = file->addAction(Steps::tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *view = menuBar()->addMenu(Steps::tr("&View"));
    QAction *zoomIn = view->addAction(Steps::tr("Zoom &In"), this, [this] { setZoom(m_zoom + 1); });
    // Ctrl++ as the platform writes it, and Ctrl+= for the key that bears + on most keyboards.
    zoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut = view->addAction(Steps::tr("Zoom &Out"), this, [this] { setZoom(m_zoom - 1); });
    zoomOut->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    QAction *actual = view->addAction(Steps::tr("&Actual Size"), this, [this] { setZoom(1); });
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu *practice = menuBar()->addMenu(Steps::tr("&Practice"));
    m_practiceAction = practice->addAction(Steps::tr("&Practise This Problem"));
    m_practiceAction->setCheckable(true);
    m_practiceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Connected to toggled, not triggered, so a setChecked from code switches practice as well.
    connect(m_practiceAction, &QAction::toggled, this, &StepsWindow::setPractising);
    QAction *check = practice->addAction(Steps::tr("&Check"), this, &StepsWindow::practiceCheck);
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    QAction *show = practice->addAction(Steps::tr("&Show"), this, &StepsWindow::practiceShow);
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
    practice->addSeparator();
    QAction *next = practice->addAction(Steps::tr("&New Problem"), this, &StepsWindow::newProblem);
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
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // An accepted override makes Qt deliver the key to the field as an ordinary key press
            // instead of firing the window's shortcut.
            event->accept();
            return true;
        }
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QAction *action : findChildren<QAction *>())
            if (action->shortcuts().contains(pressed)) {
                // Ignored and stopped here, so the line edit never gets to claim the key and the
                // menu's shortcut fires.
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

// The segment that edits apply to. At the overview the place's segment is one past the end, so the
// last segment stands in: with three segments, place 3 gives 2.
int StepsWindow::current() const
{
    return std::min(m_place.segment, int(m_segments.size()) - 1);
}

StepsProblem StepsWindow::problem() const
{
    return StepsProblem{m_window, m_segments[std::size_t(current())]};
}

// The place asked for is first held within the walk and then, through reachable, to what practice
// allows. m_place must be set before refresh, which draws from it. If the two places differ, the
// view goes as far as it may and the panel says why.
void StepsWindow::setPlace(const StepPlace &place)
{
    const StepPlace wanted = m_walk.held(place), allowed = reachable(wanted);
    m_place = allowed;
    refresh();
    if (allowed != wanted)
        m_practicePanel->say(Steps::tr("Check this step, or Show it, before going on."));
}

void StepsWindow::setStep(int step)
{
    setPlace(StepPlace{current(), step});
}

// Typed input, drags and the second click of a segment all arrive here. The place in the walk is
// kept, so the step on show is worked out for the new problem. Away from the overview the segment
// replaced is the one on show, and the others stay as they are.
void StepsWindow::setProblem(const StepsProblem &problem)
{
    m_window = problem.window;
    m_segments[std::size_t(current())] = problem.segment;
    if (m_segmentPicker)
        m_segmentPicker->setItemText(current(), SegmentText(problem.segment));
    // A first end placed by a click belongs to the old problem; left set, it would go on being
    // drawn instead of the segments.
    m_pendingEnd.reset();
    m_inputMessage->clear(); // whatever it said was about what came before
    m_problemNumber = 0;     // no longer the seed's
    updateSeedLabel();
    // Before refresh, which takes the practice view and the summary from the sheet.
    if (m_practising) // a new problem, a fresh sheet (the mouse and the fields are locked meanwhile)
        resetPractice();
    refresh();
}

void StepsWindow::cancelPendingEnd()
{
    if (!m_pendingEnd)
        return;
    m_pendingEnd.reset();
    refresh();
}

// Brings every part of the window in line with the state. It builds m_frame once and then only
// hands out its parts, so the picture, the table, the sentence and the magnifier belong to the
// same step. Call it after the state has changed; it does not change the place, the window or the
// segments.
void StepsWindow::refresh()
{
    // With a practice view the frame can withhold what has not been worked out yet. The overview
    // is built without one, even in practice.
    if (m_practising && !m_walk.isOverview(m_place)) {
        const PracticeView view = practiceView(current());
        m_frame = FrameAt(m_window, m_segments, m_place, m_pendingEnd, &view);
    } else {
        m_frame = FrameAt(m_window, m_segments, m_place, m_pendingEnd);
    }
    const int AxisX = m_frame.base.scene.AxisX, AxisY = m_frame.base.scene.AxisY;
    m_field->showStep(m_frame.base.image, m_frame.picture, AxisX, AxisY);
    m_parameterLine->setState(m_frame.parameters);
    m_parameterLine->setVisible(!m_frame.overview);
    m_stepLabel->setText(m_frame.title);
    m_sentence->setText(m_frame.sentence);
    m_table->setContent(m_frame.table);
    if (m_frame.endsShown)
        m_magnifier->showEnds(m_frame.base.image, m_frame.trace, AxisX, AxisY);
    m_magnifier->setVisible(m_frame.endsShown);

    // Practice: the row being worked takes its editors, the end of the problem its form.
    const int edge = EdgeOfStep(m_place.step);
    // Three cases follow: a withheld edge step puts the editors in that edge's table row, a
    // withheld step without an edge shows the form for the result, and everything else counts as
    // done.
    if (m_practising && m_frame.withheld && edge != 0) {
        const std::pair<int, int> editing{current(), edge};
        m_table->setEditors(edge - 1, m_practicePanel->rowEditors());
        m_practicePanel->setMode(PracticePanel::Mode::Row);
        // The editors are loaded and focused only when another row is opened. A refresh on the
        // same row would otherwise move the focus and overwrite the typing.
        if (m_editing != editing) {
            m_editing = editing;
            m_practicePanel->setRow(m_typed[std::size_t(current())][std::size_t(edge - 1)]);
            m_practicePanel->focusRow();
        }
    } else {
        // Forgotten, so that coming back to the same row loads its typed text again from m_typed.
        m_editing.reset();
        m_table->clearEditors();
        m_practicePanel->setMode(m_practising && m_frame.withheld ? PracticePanel::Mode::Result
                                                                  : PracticePanel::Mode::Done);
    }
    m_practicePanel->setVisible(m_practising);
    if (m_practising)
        m_practicePanel->setGivens(m_frame.overview ? QString() : m_frame.statement.join(QLatin1Char('\n')));
    // The overview is ruled out first because it belongs to no single segment; elsewhere the
    // summary appears once the sheet's result is settled.
    const bool done = m_practising && !m_walk.isOverview(m_place) && sheet().resultSettled();
    if (done) {
        const PracticeSheet::Summary sum = sheet().summary();
        m_practicePanel->setSummary(
            Steps::tr("Done: %1 of %2 cells right at the first check; checks: %3; shown: %4.")
                .arg(sum.rightAtFirst)
                .arg(sum.cells)
                .arg(sum.checks)
                .arg(sum.shown));
    } else {
        m_practicePanel->setSummary(QString());
    }

    // In practice no forward move passes a step not yet worked out.
    const bool atFirst = m_place == m_walk.first(),
               atLast = m_place == m_walk.last() || (m_practising && !settledAt(m_place));
    m_first->setEnabled(!atFirst);
    m_back->setEnabled(!atFirst);
    m_next->setEnabled(!atLast);
    m_last->setEnabled(!atLast);
    // A field being typed in is left alone, or a refresh from elsewhere would wipe half-typed
    // text. After a valid entry the focus has been cleared first, so the field then shows the
    // accepted values in their standard form.
    if (!m_windowEdit->hasFocus())
        m_windowEdit->setText(WindowText(m_window));
    if (!m_segmentEdit->hasFocus())
        m_segmentEdit->setText(SegmentText(m_segments[std::size_t(current())]));
    // At the overview the segment number is that of the picker's extra last entry, so no special
    // case is needed.
    if (m_segmentPicker)
        m_segmentPicker->setCurrentIndex(m_place.segment);
    arrange();
    // Once the view is laid out anew, at its new size if it changed.
    QTimer::singleShot(0, this, &StepsWindow::keepCurrentEdgeInView);
}

// Puts the explanation beside the field if both fit across, and under it if not. It is called on
// each resize, refresh and change of zoom, since each can alter one of the widths compared.
void StepsWindow::arrange()
{
    // The room across, less the scroll bar's where it shows: a view beside the field that needs one
    // goes under the field once the bar leaves too little room, and stays there (under the field it
    // is taller still) until the window is made wider or the view smaller.
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    const int across = m_scroll->width() - (bar->isVisible() ? bar->width() : 0);
    const QMargins margins = m_viewLayout->contentsMargins();
    // The smallest width for the two side by side. Say the field takes 640, the spacing 6 and the
    // panel at least 400, with no margins: 1046. A scroll area 1050 wide has room for that, but
    // with a bar of 15 showing only 1035 is left and the panel goes below.
    const int beside = margins.left() + m_field->width() + m_viewLayout->spacing()
                       + m_panel->minimumSizeHint().width() + margins.right();
    const auto direction = across >= beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_viewLayout->direction() != direction)
        m_viewLayout->setDirection(direction);
}

void StepsWindow::fitToScreen()
{
    // A maximized or full-screen window has its size from the window manager and keeps it.
    if (isMaximized() || isFullScreen())
        return;
    const QSize available = screen()->availableGeometry().size();
    // The window manager's frame, once it is known; before, room for a title bar.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty())
        frame = QSize(8, 36);
    const QSize room = available - frame;
    // Chrome is what the window needs around the scrolled view: margins, the spacing above the
    // button row, the row itself and the menu bar.
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int chromeWidth = margins.left() + margins.right();
    const int chromeHeight = margins.top() + margins.bottom() + centralWidget()->layout()->spacing()
                             + m_first->parentWidget()->sizeHint().height() + menuBar()->sizeHint().height();
    // As wide as the view would like, within the screen, and then as high as it needs at that width.
    m_viewLayout->setDirection(QBoxLayout::LeftToRight);
    const int width = std::min(m_view->sizeHint().width() + chromeWidth, room.width());
    // arrange measures the scroll area, which has not been laid out at the new width yet, so it
    // gets that width by hand first.
    m_scroll->resize(width - chromeWidth, m_scroll->height());
    arrange();
    // The bar's width is taken off whether or not it will show, so that wrapped text is measured
    // at the narrower width and the height is not set too small.
    const int viewWidth = width - chromeWidth - m_scroll->verticalScrollBar()->sizeHint().width();
    const int viewHeight =
        m_view->hasHeightForWidth() ? m_view->heightForWidth(viewWidth) : m_view->sizeHint().height();
    // If the screen is too low for the whole view, the height stops at the room there is and the
    // rest is reached by scrolling.
    resize(width, std::min(viewHeight + chromeHeight, room.height()));
}

// Scrolls to what the step is about: the current edge with its normal, or the clip window when no
// edge is being worked. refresh and setZoom call it through a zero timer, because the positions it
// maps are right only after the new layout.
void StepsWindow::keepCurrentEdgeInView()
{
    QRectF interest;
    if (m_frame.picture.edge != 0) {
        // Normalized because an edge can run leftwards or upwards, which would give the rectangle
        // a negative size.
        interest = QRectF(m_frame.picture.edgeLine.p1(), m_frame.picture.edgeLine.p2()).normalized();
        if (m_frame.picture.normal)
            interest |= QRectF(m_frame.picture.normal->p1(), m_frame.picture.normal->p2()).normalized();
    } else {
        const GridCorners corners = WindowCorners(m_window);
        const int AxisX = m_frame.base.scene.AxisX, AxisY = m_frame.base.scene.AxisY;
        // Corners 0 and 2 are opposite each other, left bottom and right top, so they span the
        // whole window.
        interest = QRectF(FieldPixel(AxisX, AxisY, corners[0].x, corners[0].y),
                          FieldPixel(AxisX, AxisY, corners[2].x, corners[2].y))
                       .normalized();
    }
    // Centred on it, with room around it as far as the view allows (an edge longer than the view
    // keeps its middle, where its normal stands, in view).
    constexpr int kRoom = 24; // field pixels
    const QRectF zoomed(interest.topLeft() * m_zoom, interest.size() * m_zoom);
    const QPoint centre = m_field->mapTo(m_view, zoomed.center().toPoint());
    const QSize view = m_scroll->viewport()->size();
    // The margins are half the extent plus 24 field pixels. An edge 100 field pixels wide at zoom
    // 2 is 200 wide here and asks for 100 + 48 = 148. In a view 200 wide that is cut to 99,
    // because margins of more than half the view could not both be met.
    m_scroll->ensureVisible(centre.x(), centre.y(),
                            std::min(int(zoomed.width() / 2) + kRoom * m_zoom, view.width() / 2 - 1),
                            std::min(int(zoomed.height() / 2) + kRoom * m_zoom, view.height() / 2 - 1));
}

// Applies the zoom to the fonts and to the parts that draw themselves. Values outside 1 to
// kMaxZoom are clamped, so Zoom In at the largest size and Zoom Out at 1 change nothing.
void StepsWindow::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, kMaxZoom);
    const bool changed = zoom != m_zoom;
    m_zoom = zoom;
    // Scaled from the base font, not from the current one; otherwise going from 1 to 2 to 3 would
    // give six times the size instead of three.
    const QFont font = Zoomed(m_baseFont, zoom);
    centralWidget()->setFont(font);
    m_field->setZoom(zoom);
    m_parameterLine->setZoom(zoom);
    m_magnifier->setZoom(zoom);
    m_sentence->setMinimumHeight(QFontMetrics(font).lineSpacing() * kSentenceLines);
    // The sizes above are set even for an unchanged zoom, since the constructor's first call needs
    // them. Storing and refitting are for a real change.
    if (!changed)
        return;
    StoreZoom(zoom);
    fitToScreen();
    // Still needed after fitToScreen, which returns at once for a maximized or full-screen window.
    arrange();
    QTimer::singleShot(0, this, &StepsWindow::keepCurrentEdgeInView);
}

// The first click keeps one end and shows it as a point; the second makes the segment, and
// setProblem then clears the pending end. A window dragged in between also goes through setProblem
// and so drops the first end.
void StepsWindow::pointClicked(const GridPoint &point)
{
    if (!m_pendingEnd) {
        m_pendingEnd = point;
        m_inputMessage->clear();
        refresh();
        return;
    }
    setProblem(StepsProblem{m_window, GridSegment{*m_pendingEnd, point}});
}

void StepsWindow::reportInput(const QString &message)
{
    m_inputMessage->setText(message);
}

// Refused text stays in the field with a message below it, and the problem is unchanged. There are
// two refusals: text that cannot be read as a window, and a window that reads well but has a
// corner off the field's nodes.
void StepsWindow::windowTyped()
{
    const WindowOrError parsed = ParseWindow(m_windowEdit->text().toStdString());
    if (const InputError *error = std::get_if<InputError>(&parsed))
        return reportInput(Steps::tr("Window: %1").arg(RefusalText(*error)));
    const GridWindow &window = std::get<GridWindow>(parsed);
    if (!WindowOnField(window))
        return reportInput(Steps::tr("Window: %1").arg(WindowOffFieldText()));
    // Before setProblem, because refresh rewrites only fields without the focus.
    m_windowEdit->clearFocus();
    setProblem(StepsProblem{window, m_segments[std::size_t(current())]});
}

// Takes the same course as windowTyped: parse, check against the field, give up the focus, then
// set the problem. The window is kept, and so is a zero-length segment if the parser lets it
// through.
void StepsWindow::segmentTyped()
{
    const SegmentOrError parsed = ParseSegment(m_segmentEdit->text().toStdString());
    if (const InputError *error = std::get_if<InputError>(&parsed))
        return reportInput(Steps::tr("Segment: %1").arg(RefusalText(*error)));
    const GridSegment &segment = std::get<GridSegment>(parsed);
    if (!SegmentOnField(segment))
        return reportInput(Steps::tr("Segment: %1").arg(SegmentOffFieldText()));
    m_segmentEdit->clearFocus();
    setProblem(StepsProblem{m_window, segment});
}

bool StepsWindow::exportPng(const QString &path)
{
    // Encoded in memory first: the PNG writer cannot fail there (on a failing file it would leave
    // its buffers behind), and the file gets its bytes whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = buffer.open(QIODevice::WriteOnly)
                         && StepPageImage(windowTitle(), frameAt(m_place)).save(&buffer, "PNG");
    // A failed encoding makes the callback return false, as a short write does, so both reach the
    // user by the same message. An empty failure text means success.
    const QString failure =
        WriteWholeFile(path, [&](QIODevice &file) { return encoded && file.write(png) == png.size(); });
    return failure.isEmpty() || reportExportFailure(path, failure);
}

bool StepsWindow::exportPdf(const QString &path)
{
    // The painter is declared after the writer and so goes first, while the device it paints on
    // still exists.
    const QString failure = WriteWholeFile(path, [this](QIODevice &file) {
        QPdfWriter pdf(&file);
        SetUpPdfPages(pdf, windowTitle());
        QPainter painter(&pdf);
        ScaleToPdfPage(painter, pdf);
        // In practice, the sheet as it stands: the steps up to the one being worked.
        const StepPlace end = m_practising ? m_place : m_walk.last();
        for (StepPlace place = m_walk.first();; place = m_walk.next(place)) {
            PaintStepPage(painter, windowTitle(), frameAt(place));
            // Tested before newPage, so the last page is not followed by a blank one: four places
            // make four pages with three calls of newPage. The end must be a place that next
            // reaches from the first, or the loop would not stop.
            if (place == end)
                break;
            pdf.newPage();
        }
        // Ended by hand so that a failure to finish the document is returned to WriteWholeFile and
        // not lost in the destructor.
        return painter.end();
    });
    return failure.isEmpty() || reportExportFailure(path, failure);
}

QString StepsWindow::tableText() const
{
    if (m_practising) { // the sheet as it stands, the row being worked as it is typed now
        // Built anew because typing in a row updates m_typed and one table cell but not m_frame,
        // which dates from the last refresh.
        const StepFrame frame = frameAt(m_place);
        return TabSeparated(frame.statement, frame.table);
    }
    if (m_frame.overview)
        return TabSeparated(m_frame.statement, m_frame.table);
    // Outside practice the table is asked for with the range 0 to 4 whatever step is on show, so
    // the copied text does not depend on the place.
    return TabSeparated(m_frame.statement, PassTable(m_frame.trace, 0, 4));
}

void StepsWindow::chooseExportPng()
{
    // Numbers in the suggested name count from 1, while places count from 0: segment 0 at step 2
    // becomes cyrusbeck-segment-1-step-3.png. With a single segment its number is left out.
    const QString name = m_walk.isOverview(m_place) ? QStringLiteral("cyrusbeck-steps-overview.png")
                         : m_segments.size() > 1
                             ? QStringLiteral("cyrusbeck-segment-%1-step-%2.png")
                                   .arg(m_place.segment + 1)
                                   .arg(m_place.step + 1)
                             : QStringLiteral("cyrusbeck-step-%1.png").arg(m_place.step + 1);
    const QString path = QFileDialog::getSaveFileName(this, Steps::tr("Export Step as PNG"), name,
                                                      Steps::tr("PNG images (*.png)"));
    // The path is empty when the dialog was cancelled, and then nothing is written or reported.
    if (!path.isEmpty())
        exportPng(path);
}

void StepsWindow::chooseExportPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, Steps::tr("Export All Steps as PDF"),
                                                      QStringLiteral("cyrusbeck-steps.pdf"),
                                                      Steps::tr("PDF documents (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path);
}

void StepsWindow::copyTable()
{
    QApplication::clipboard()->setText(tableText());
}

// Returns false in every case, so that an export can end in one expression: true for an empty
// failure text, otherwise the message and false.
bool StepsWindow::reportExportFailure(const QString &path, const QString &reason)
{
    QMessageBox::warning(this, Steps::tr("Export failed"),
                         Steps::tr("Could not write %1:\n%2").arg(path, reason));
    return false;
}
