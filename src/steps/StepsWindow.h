// cyrusbeck-steps' window: the field with the step's marks, the parameter line, the table filling
// edge by edge and one sentence for the step, with the buttons and keys that walk through the steps
// of each segment in turn and then show them all together; the window and segment placed with the
// mouse or typed; a zoom for the back of the room; the exports for handouts.
#pragma once

#include "StepFrame.h"
#include "StepsProblem.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class EndMagnifier;
class ParameterLine;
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

    // Its parts are found by their object names: "scroll" (the view, scrolled when it does not fit),
    // "view", "field", "parameterLine", "stepLabel", "sentence", "table", "magnifier" (the last
    // step's visible ends, with "startRounding" and "endRounding"), "windowEdit", "segmentEdit",
    // "segmentPicker", "inputMessage", and the buttons "first", "back", "next" and "last".

    // Each writes its file whole or not at all; on failure a dialog names the file and the reason.
    // The PNG is the page of the frame shown; the PDF has a page for every step of every segment,
    // then the overview.
    bool exportPng(const QString &path);
    bool exportPdf(const QString &path);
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
    QPushButton *m_first = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
