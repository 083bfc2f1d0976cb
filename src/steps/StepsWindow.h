// cyrusbeck-steps' window: the field with the step's marks, the parameter line, the table filling
// edge by edge and one sentence for the step, with the buttons and keys that walk through the steps
// of each segment in turn and then show them all together; the window and segment placed with the
// mouse or typed; a zoom for the back of the room; the exports for handouts.
#pragma once

#include "PracticeSheet.h"
#include "ProblemKinds.h"
#include "StepFrame.h"
#include "StepsProblem.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class EndMagnifier;
class ParameterLine;
class PracticePanel;
class QAction;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class StepTable;
class StepsField;

class StepsWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 4;

    // segments: the segments to walk through in turn (the first is shown); at least one.
    StepsWindow(const GridWindow &window, const std::vector<GridSegment> &segments,
                QWidget *parent = nullptr);

    // The window and the segment being worked (at the overview, the last one).
    StepsProblem problem() const;
    const std::vector<GridSegment> &segments() const { return m_segments; }
    const ClipTrace &trace() const { return m_frame.trace; }
    const StepFrame &frame() const { return m_frame; }
    StepPlace place() const { return m_place; }
    void setPlace(const StepPlace &place);
    int step() const { return m_place.step; }
    void setStep(int step); // of the segment being worked
    // The window, and the segment being worked replaced in the list.
    void setProblem(const StepsProblem &problem);

    // The view's zoom, a whole factor from 1 to kMaxZoom, kept for the next start.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    // Practice: the student fills each edge's row in and the end of the problem, Check marks every
    // cell and names the mistake, Show fills a row in; no forward move passes a step not worked out,
    // and the window and the segments stay as they are. Turning it on starts the problem afresh.
    void setPractising(bool on);
    bool practising() const { return m_practising; }
    const PracticeSheet &sheet() const { return m_sheets[std::size_t(current())]; }

    // Problems at random: the window shows the seed's problem number; newProblem (Ctrl+N) puts the
    // seed's next problem, of the kind if one is set, in place of the window and the segments.
    void setProblemSource(std::uint32_t seed, std::optional<ProblemKind> kind, int shown);
    void newProblem();

    // Its parts are found by their object names: "scroll" (the view, scrolled when it does not fit),
    // "practice" (with "check", "show", "practiceSaid", "practiceSummary" and the editors named
    // "practiceW" … "practiceAction", "practiceTEnter" … "practiceEndPixelY"), "seedLabel",
    // "view", "field", "parameterLine", "stepLabel", "sentence", "table", "magnifier" (the last
    // step's visible ends, with "startRounding" and "endRounding"), "windowEdit", "segmentEdit",
    // "segmentPicker", "inputMessage", and the buttons "first", "back", "next" and "last".

    // Each writes its file whole or not at all; on failure a dialog names the file and the reason.
    // The PNG is the page of the frame shown; the PDF has a page for every step of every segment,
    // then the overview.
    bool exportPng(const QString &path);
    bool exportPdf(const QString &path);
    // A worksheet of the seed's problems (of the kind), written whole or not at all.
    bool exportWorksheet(const QString &path, int count);
    // The problem stated, then the table as tab-separated text, a row an edge, as it stands at the
    // last step (at the overview, a row a segment).
    QString tableText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildActions();
    QWidget *buildInputRow();
    QWidget *buildNavigation();
    void refresh();
    void arrange(); // the panel beside the field where both fit across, else under it
    void fitToScreen();
    void keepCurrentEdgeInView();
    int current() const; // the segment being worked
    void windowTyped();
    void segmentTyped();
    void pointClicked(const GridPoint &point);
    void cancelPendingEnd();
    void chooseExportPng();
    void chooseExportPdf();
    void chooseExportWorksheet();
    void practiceCheck();
    void practiceShow();
    void resetPractice();
    void updateSeedLabel();
    bool settledAt(const StepPlace &place) const;
    StepPlace reachable(const StepPlace &target) const; // as far towards it as practice lets
    PracticeView practiceView(int segment) const;
    StepFrame frameAt(const StepPlace &place) const; // as the exports show it
    void copyTable();
    bool reportExportFailure(const QString &path, const QString &reason); // false, for the caller to return
    void reportInput(const QString &message);

    GridWindow m_window;
    std::vector<GridSegment> m_segments;
    StepWalk m_walk;
    StepPlace m_place;
    StepFrame m_frame;
    std::optional<GridPoint> m_pendingEnd; // the first click of a segment
    int m_zoom = 1;
    QFont m_baseFont; // the view's font at zoom 1
    bool m_practising = false;
    std::vector<PracticeSheet> m_sheets;             // a segment's each
    std::vector<std::array<QStringList, 4>> m_typed; // each segment's rows as typed
    std::optional<std::pair<int, int>> m_editing;    // the segment and edge whose row the editors hold
    std::optional<std::uint32_t> m_seed;
    std::optional<ProblemKind> m_kind;
    int m_problemNumber = 0; // of the seed's, the one shown; 0 for none

    QScrollArea *m_scroll = nullptr;
    QWidget *m_view = nullptr;
    QBoxLayout *m_viewLayout = nullptr;
    QWidget *m_panel = nullptr;
    StepsField *m_field = nullptr;
    ParameterLine *m_parameterLine = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_sentence = nullptr;
    StepTable *m_table = nullptr;
    EndMagnifier *m_magnifier = nullptr;
    QLineEdit *m_windowEdit = nullptr;
    QLineEdit *m_segmentEdit = nullptr;
    QComboBox *m_segmentPicker = nullptr;
    QLabel *m_inputMessage = nullptr;
    QLabel *m_seedLabel = nullptr;
    PracticePanel *m_practicePanel = nullptr;
    QAction *m_practiceAction = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
