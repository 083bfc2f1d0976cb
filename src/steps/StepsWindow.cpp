#include "StepsWindow.h"

#include "EndMagnifier.h"
#include "StepTexts.h"
#include "StepsScene.h"
#include "trace/TraceInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The explanation beside the field is as wide as the field: room for the table's widest row, and
// the two together fit a classroom projector's 1280 pixels.
constexpr int kExplanationMinimumWidth = FieldWidth;
constexpr int ColumnCount = 6; // edge, W, D·N, W·N, t and the effect, as TableHeader names them

QString WindowText(const GridWindow &w)
{
    return QStringLiteral("%1, %2, %3, %4").arg(w.left).arg(w.bottom).arg(w.right).arg(w.top);
}

QString SegmentText(const GridSegment &s)
{
    return QStringLiteral("%1, %2, %3, %4").arg(s.p1.x).arg(s.p1.y).arg(s.p2.x).arg(s.p2.y);
}

} // namespace

StepsWindow::StepsWindow(const GridWindow &window, const std::vector<GridSegment> &segments, QWidget *parent)
    : QMainWindow(parent)
    , m_segments(segments)
{
    setWindowTitle(Steps::tr("Cyrus–Beck step by step"));
    m_problem.window = window;
    if (!segments.empty())
        m_problem.segment = segments.front();

    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setAutoFillBackground(true);
    m_field = new StepsField;
    m_field->setObjectName(QStringLiteral("field"));
    m_parameterLine = new ParameterLine;
    m_parameterLine->setObjectName(QStringLiteral("parameterLine"));
    m_stepLabel = new QLabel;
    m_stepLabel->setObjectName(QStringLiteral("stepLabel"));
    QFont bold = m_stepLabel->font();
    bold.setBold(true);
    m_stepLabel->setFont(bold);
    m_sentence = new QLabel;
    m_sentence->setObjectName(QStringLiteral("sentence"));
    m_sentence->setWordWrap(true);
    m_sentence->setTextFormat(Qt::PlainText);
    m_sentence->setMinimumHeight(m_sentence->fontMetrics().lineSpacing() * 4);
    m_sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_table = new QTableWidget(4, ColumnCount);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setHorizontalHeaderLabels(TableHeader());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true); // the effect's words take what is left
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowsHeight = m_table->horizontalHeader()->sizeHint().height()
                           + 4 * m_table->verticalHeader()->defaultSectionSize();
    m_table->setFixedHeight(rowsHeight + 2 * m_table->frameWidth());

    m_magnifier = new EndMagnifier;
    m_magnifier->setObjectName(QStringLiteral("magnifier"));

    auto *explanation = new QVBoxLayout;
    explanation->addWidget(m_parameterLine);
    explanation->addWidget(m_stepLabel);
    explanation->addWidget(m_sentence);
    explanation->addWidget(m_table);
    explanation->addWidget(m_magnifier);
    explanation->addStretch();
    auto *explanationPanel = new QWidget;
    explanationPanel->setLayout(explanation);
    explanationPanel->setMinimumWidth(kExplanationMinimumWidth);
    auto *viewLayout = new QHBoxLayout(m_view);
    viewLayout->addWidget(m_field, 0, Qt::AlignTop);
    viewLayout->addWidget(explanationPanel, 1);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_view);
    layout->addWidget(buildNavigation());
    layout->addWidget(buildInputRow());
    setCentralWidget(central);
    buildActions();

    connect(m_field, &StepsField::windowDragged, this, [this](const GridWindow &w) {
        StepsProblem dragged = m_problem;
        dragged.window = w;
        setProblem(dragged);
    });
    connect(m_field, &StepsField::windowPlaced, this, [this](const GridWindow &w) {
        StepsProblem placed = m_problem;
        placed.window = w;
        setProblem(placed);
    });
    connect(m_field, &StepsField::gridPointClicked, this, &StepsWindow::pointClicked);

    refresh();
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setFocus();
}

QWidget *StepsWindow::buildNavigation()
{
    m_first = new QPushButton(Steps::tr("First"));
    m_back = new QPushButton(Steps::tr("Back"));
    m_next = new QPushButton(Steps::tr("Next"));
    m_last = new QPushButton(Steps::tr("Last"));
    connect(m_first, &QPushButton::clicked, this, [this] { setStep(0); });
    connect(m_back, &QPushButton::clicked, this, [this] { setStep(m_step - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setStep(m_step + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { setStep(kStepCount - 1); });
    // The step keys step unless a text field is being typed in (it overrides these shortcuts while
    // it has the focus).
    const auto bind = [this](QKeySequence key, auto move) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, move);
    };
    bind(Qt::Key_Left, [this] { setStep(m_step - 1); });
    bind(Qt::Key_Right, [this] { setStep(m_step + 1); });
    bind(Qt::Key_Home, [this] { setStep(0); });
    bind(Qt::Key_End, [this] { setStep(kStepCount - 1); });
    bind(Qt::Key_PageUp, [this] { setStep(m_step - 1); });
    bind(Qt::Key_PageDown, [this] { setStep(m_step + 1); });
    bind(Qt::Key_Escape, [this] { cancelPendingEnd(); });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_first->setObjectName(QStringLiteral("first"));
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_last->setObjectName(QStringLiteral("last"));
    for (QPushButton *button : {m_first, m_back, m_next, m_last}) {
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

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
    connect(m_windowEdit, &QLineEdit::returnPressed, this, &StepsWindow::windowTyped);
    connect(m_segmentEdit, &QLineEdit::returnPressed, this, &StepsWindow::segmentTyped);
    m_windowEdit->installEventFilter(this);
    m_segmentEdit->installEventFilter(this);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(Steps::tr("Window:")));
    layout->addWidget(m_windowEdit);
    layout->addWidget(new QLabel(Steps::tr("Segment:")));
    layout->addWidget(m_segmentEdit);
    if (m_segments.size() > 1) {
        m_segmentPicker = new QComboBox;
        m_segmentPicker->setObjectName(QStringLiteral("segmentPicker"));
        for (const GridSegment &s : m_segments)
            m_segmentPicker->addItem(SegmentText(s));
        connect(m_segmentPicker, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            StepsProblem picked = m_problem;
            picked.segment = m_segments[static_cast<std::size_t>(index)];
            setProblem(picked);
        });
        layout->addWidget(m_segmentPicker);
    }
    layout->addWidget(m_inputMessage, 1);
    return row;
}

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
    file->addSeparator();
    QAction *quit = file->addAction(Steps::tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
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
            event->accept();
            return true;
        }
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QAction *action : findChildren<QAction *>())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void StepsWindow::setStep(int step)
{
    m_step = std::clamp(step, 0, kStepCount - 1);
    refresh();
}

void StepsWindow::setProblem(const StepsProblem &problem)
{
    m_problem = problem;
    m_pendingEnd.reset();
    m_inputMessage->clear(); // whatever it said was about what came before
    refresh();
}

void StepsWindow::cancelPendingEnd()
{
    if (!m_pendingEnd)
        return;
    m_pendingEnd.reset();
    refresh();
}

void StepsWindow::refresh()
{
    // While a segment's first end waits for its second, the field shows that end instead of the
    // segment and its marks, whatever step is looked at meanwhile.
    const StepsBase base = DrawStepsBase(m_problem, m_step == kStepCount - 1 && !m_pendingEnd, m_pendingEnd);
    m_axisX = base.scene.AxisX;
    m_axisY = base.scene.AxisY;
    m_trace = TraceProblem(m_problem, m_axisX, m_axisY);
    StepPicture picture;
    if (!m_pendingEnd) {
        picture = PictureOfStep(m_trace, m_axisX, m_axisY, m_step);
        LayOutLabels(picture);
    }
    m_field->showStep(base.image, picture, m_axisX, m_axisY);

    // While the new segment waits for its second end nothing of the old one is explained.
    const int edge = m_pendingEnd ? 0 : EdgeOfStep(m_step);
    const int done = m_pendingEnd ? 0 : EdgesDone(m_step);
    ParameterState state;
    state.tEnter = done > 0 ? m_trace.edges[done - 1].t_enter : 0;
    state.tLeave = done > 0 ? m_trace.edges[done - 1].t_leave : 1;
    state.tEnterText = RangeFraction(m_trace, done, true);
    state.tLeaveText = RangeFraction(m_trace, done, false);
    if (edge != 0 && m_trace.edges[edge - 1].hasT) {
        const EdgeStep &e = m_trace.edges[edge - 1];
        state.t = e.t;
        const QString fraction = TFraction(e), value = ShortNumber(e.t);
        state.tText =
            fraction == value
                ? value
                : fraction
                      + (value.startsWith(QStringLiteral("≈")) ? QStringLiteral(" ") : QStringLiteral(" = "))
                      + value;
        state.tColour = EffectColour(e);
    }
    m_parameterLine->setState(state);

    m_stepLabel->setText(Steps::tr("Step %1 of %2").arg(m_step + 1).arg(kStepCount));
    m_sentence->setText(
        m_pendingEnd
            ? Steps::tr(
                  "The new segment starts at %1: click its second end, or press Esc to keep the segment "
                  "as it was.")
                  .arg(PointText(QString::number(m_pendingEnd->x), QString::number(m_pendingEnd->y)))
            : StepSentence(m_trace, m_step));
    fillTable(edge, done);
    const bool endsShown = !m_pendingEnd && m_step == kStepCount - 1 && m_trace.visible();
    if (endsShown)
        m_magnifier->showEnds(base.image, m_trace, m_axisX, m_axisY);
    m_magnifier->setVisible(endsShown);
    m_first->setEnabled(m_step > 0);
    m_back->setEnabled(m_step > 0);
    m_next->setEnabled(m_step < kStepCount - 1);
    m_last->setEnabled(m_step < kStepCount - 1);
    if (!m_windowEdit->hasFocus())
        m_windowEdit->setText(WindowText(m_problem.window));
    if (!m_segmentEdit->hasFocus())
        m_segmentEdit->setText(SegmentText(m_problem.segment));
    if (m_segmentPicker) { // the segment worked, or none when it is not one of the list's
        const auto listed = std::find_if(m_segments.begin(), m_segments.end(), [this](const GridSegment &s) {
            return s.p1 == m_problem.segment.p1 && s.p2 == m_problem.segment.p2;
        });
        m_segmentPicker->setCurrentIndex(listed == m_segments.end() ? -1 : int(listed - m_segments.begin()));
    }
}

void StepsWindow::fillTable(int edge, int done)
{
    for (int j = 1; j <= 4; ++j) {
        // A row not yet worked through shows its edge's number only.
        const QStringList cells = j <= done ? TableRow(m_trace, j) : QStringList{QString::number(j)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(cells.value(c));
            if (j == edge) {
                QColor background = EffectColour(m_trace.edges[j - 1]);
                background.setAlpha(60);
                item->setBackground(background);
            }
            m_table->setItem(j - 1, c, item);
        }
    }
}

void StepsWindow::pointClicked(const GridPoint &point)
{
    if (!m_pendingEnd) {
        m_pendingEnd = point;
        m_inputMessage->clear();
        refresh();
        return;
    }
    StepsProblem placed = m_problem;
    placed.segment = GridSegment{*m_pendingEnd, point};
    setProblem(placed);
}

void StepsWindow::reportInput(const QString &message)
{
    m_inputMessage->setText(message);
}

void StepsWindow::windowTyped()
{
    const WindowOrError parsed = ParseWindow(m_windowEdit->text().toStdString());
    if (const InputError *error = std::get_if<InputError>(&parsed))
        return reportInput(Steps::tr("Window: %1").arg(RefusalText(*error)));
    const GridWindow &window = std::get<GridWindow>(parsed);
    if (!WindowOnField(window))
        return reportInput(Steps::tr("Window: %1").arg(WindowOffFieldText()));
    StepsProblem typed = m_problem;
    typed.window = window;
    m_windowEdit->clearFocus();
    setProblem(typed);
}

void StepsWindow::segmentTyped()
{
    const SegmentOrError parsed = ParseSegment(m_segmentEdit->text().toStdString());
    if (const InputError *error = std::get_if<InputError>(&parsed))
        return reportInput(Steps::tr("Segment: %1").arg(RefusalText(*error)));
    const GridSegment &segment = std::get<GridSegment>(parsed);
    if (!SegmentOnField(segment))
        return reportInput(Steps::tr("Segment: %1").arg(SegmentOffFieldText()));
    StepsProblem typed = m_problem;
    typed.segment = segment;
    m_segmentEdit->clearFocus();
    setProblem(typed);
}

bool StepsWindow::exportPng(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reportExportFailure(path, file.errorString());
    if (!m_view->grab().toImage().save(&file, "PNG")) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reportExportFailure(path, reason);
    }
    if (!file.commit())
        return reportExportFailure(path, file.errorString());
    return true;
}

bool StepsWindow::exportPdf(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reportExportFailure(path, file.errorString());
    const int shown = m_step;
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        pdf.setTitle(windowTitle());
        pdf.setCreator(QStringLiteral("cyrusbeck-steps"));
        QPainter painter(&pdf);
        for (int step = 0; step < kStepCount; ++step) {
            if (step > 0)
                pdf.newPage();
            setStep(step);
            const QSize size = m_view->size();
            const QRect page = painter.viewport();
            const double scale =
                std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
            painter.save();
            painter.scale(scale, scale);
            m_view->render(&painter);
            painter.restore();
        }
    }
    setStep(shown);
    if (!file.commit())
        return reportExportFailure(path, file.errorString());
    return true;
}

QString StepsWindow::tableText() const
{
    QStringList lines{TableHeader().join(QLatin1Char('\t'))};
    for (int j = 1; j <= 4; ++j)
        lines << TableRow(m_trace, j).join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void StepsWindow::chooseExportPng()
{
    const QString path = QFileDialog::getSaveFileName(this, Steps::tr("Export Step as PNG"),
                                                      QStringLiteral("cyrusbeck-step-%1.png").arg(m_step + 1),
                                                      Steps::tr("PNG images (*.png)"));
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

bool StepsWindow::reportExportFailure(const QString &path, const QString &reason)
{
    QMessageBox::warning(this, Steps::tr("Export failed"),
                         Steps::tr("Could not write %1:\n%2").arg(path, reason));
    return false;
}
