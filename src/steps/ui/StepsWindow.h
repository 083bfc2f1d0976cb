// cyrusbeck-steps' window: the field with the step's marks, the parameter line, the table filling
// edge by edge and one sentence for the step, with the buttons and keys that walk through the steps
// of each segment in turn and then show them all together; the window and segment placed with the
// mouse or typed; a zoom for the back of the room; practice and problems at random; the exports for
// handouts. It wires its parts together: what it shows is the frame of the place it stands at.
#pragma once

#include "steps/core/Problem.h"
#include "steps/core/ProblemSource.h"
#include "steps/pages/Worksheet.h"
#include "steps/picture/StepFrame.h"
#include "steps/practice/Practice.h"
#include "steps/practice/PracticeRecord.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <vector>

class EndMagnifier;
class FieldView;
class ParameterLine;
class PracticePanel;
class ProblemInput;
class QAction;
class QBoxLayout;
class QLabel;
class QScrollArea;
class StepNavigation;
class StepTable;

class StepsWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 4;

    // segments: the segments to walk through in turn (the first is shown); at least one.
    StepsWindow(const GivenWindow &window, const std::vector<GridSegment> &segments,
                QWidget *parent = nullptr);

    // The window and the segment being worked (at the overview, the last one).
    Problem problem() const;
    const std::vector<GridSegment> &segments() const { return m_segments; }
    const ClipTrace &trace() const { return m_frame.trace; }
    const StepFrame &frame() const { return m_frame; }
    StepPlace place() const { return m_place; }
    void setPlace(const StepPlace &place);
    int step() const { return m_place.step; }
    void setStep(int step); // of the segment being worked
    // The window, and the segment being worked replaced in the list.
    void setProblem(const Problem &problem);

    // The view's zoom, a whole factor from 1 to kMaxZoom, kept for the next start.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    // Practice: the student fills each edge's row in and the end of the problem, Check marks every
    // cell and names the mistake, Show fills a row in; no forward move passes a step not worked out,
    // and the window and the segments stay as they are. Turning it on starts the problem afresh.
    void setPractising(bool on);
    bool practising() const { return m_practice.has_value(); }
    // The sheet of the segment being worked; only while practising (std::bad_optional_access else).
    const PracticeSheet &sheet() const { return m_practice.value().sheet(current()); }

    // Problems at random: the window shows the seed's problem number; newProblem (Ctrl+N) puts the
    // seed's next problem, of the kind if one is set, in place of the window and the segments.
    void setProblemSource(std::uint32_t seed, std::optional<ProblemKind> kind, int shown,
                          ProblemLevel level = ProblemLevel::Plain,
                          WindowShape shape = WindowShape::Rectangle);
    void newProblem();

    // Its parts are found by their object names: "scroll" (the view, scrolled when it does not fit),
    // "view", "field", "parameterLine", "sentence", "table", "magnifier" (the last step's visible
    // ends, with "startRounding" and "endRounding"), "practice" (with "practiceGivens",
    // "practiceEffect" holding "practiceCase" and "practiceAction", the row's editors "practiceW",
    // "practiceDN", "practiceWN" and "practiceT", "practiceResult" holding "practiceTEnter",
    // "practiceTLeave", "practiceVisible", "practiceStartX" … "practiceEndY" and "practiceStartPixelX"
    // … "practiceEndPixelY", then "check", "show", "practiceSaid" and "practiceSummary"),
    // "windowEdit", "segmentEdit", "segmentPicker", "inputMessage", and under the view the buttons
    // "first", "back", "next" and "last", "stepLabel" and "seedLabel".

    // Each writes its file whole or not at all; on failure a dialog names the file and the reason.
    // The PNG is the page of the frame shown; the PDF has a page for every step of every segment,
    // then the overview (in practice, the steps up to the one being worked).
    bool exportPng(const QString &path);
    bool exportPdf(const QString &path);
    // A worksheet of the seed's problems (of the kind and level, on the shape asked or the window's
    // problems'): count problems a sheet, so many sheets, the key where asked; every file written
    // whole or none of them.
    bool exportWorksheet(const QString &path, int count, int variants = 1,
                         KeyPlace key = KeyPlace::AfterTheSheets, const QString &keyPath = QString(),
                         std::optional<WindowShape> shape = std::nullopt);
    // The problem stated, then the table as tab-separated text, a row an edge, as it stands at the
    // last step (at the overview, a row a segment; in practice, the sheet as it stands).
    QString tableText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildActions();
    QWidget *buildView();
    void connectParts();
    void bindStepKeys(); // the buttons and the keys that walk, and the text fields that keep them
    void refresh();
    void showFrame();
    void showPractice();
    void showMoves();
    void arrange(); // the panel beside the field where both fit across, else under it
    void fitToScreen();
    void keepCurrentEdgeInView();
    int current() const; // the segment being worked
    int edgeCount() const { return EdgeCount(m_window); }
    void pointClicked(const GridPoint &point);
    void cancelPendingEnd();
    void chooseExportPng();
    void chooseExportPdf();
    void chooseExportWorksheet();
    void practiceCheck();
    void practiceShow();
    void finishProblem(); // the segment's result settled: into the running total
    void goOnFromHere();
    void restartPractice();
    void tryAgain();
    void showRecord();
    // Whether the practice may be thrown away: nothing begun and left unfinished, or the student says so.
    bool mayDiscardPractice();
    void showSeed();
    StepFrame frameAt(const StepPlace &place) const; // as the exports show it
    void copyTable();
    bool reported(const QString &path, const QString &failure); // true when nothing failed

    GivenWindow m_window;
    std::vector<GridSegment> m_segments;
    StepWalk m_walk;
    StepPlace m_place;
    StepFrame m_frame;
    std::optional<GridPoint> m_pendingEnd; // the first click of a segment
    int m_zoom = 1;
    QFont m_baseFont;                     // the view's font at zoom 1
    std::optional<QSize> m_sizeAtZoomOne; // the window's, when it was last zoomed in from 1
    std::optional<Practice> m_practice;   // while practising
    PracticeRecord m_record;              // every problem finished since the start
    ProblemSource m_source;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_view = nullptr;
    QBoxLayout *m_viewLayout = nullptr;
    QWidget *m_panel = nullptr;
    FieldView *m_field = nullptr;
    ProblemInput *m_input = nullptr;
    ParameterLine *m_parameterLine = nullptr;
    QLabel *m_sentence = nullptr;
    StepTable *m_table = nullptr;
    EndMagnifier *m_magnifier = nullptr;
    PracticePanel *m_practicePanel = nullptr;
    QAction *m_practiceAction = nullptr;
    QAction *m_polygonAction = nullptr; // the field's polygon mode
    void setPlacingPolygon(bool on);
    StepNavigation *m_navigation = nullptr;
};
