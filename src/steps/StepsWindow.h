// cyrusbeck-steps' window: the field with the step's marks, the parameter line, the table filling
// edge by edge and one sentence for the step, with the buttons and keys that move through the
// steps, the window and segment placed with the mouse or typed, and the exports for handouts.
#pragma once

#include "ParameterLine.h"
#include "StepsField.h"
#include "StepsProblem.h"

#include <QMainWindow>

#include <vector>

class EndMagnifier;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class StepsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // segments: the list to pick the segment from (the first is shown); at least one.
    StepsWindow(const GridWindow &window, const std::vector<GridSegment> &segments,
                QWidget *parent = nullptr);

    const StepsProblem &problem() const { return m_problem; }
    const ClipTrace &trace() const { return m_trace; }
    int step() const { return m_step; }
    void setStep(int step);
    void setProblem(const StepsProblem &problem);

    // Its parts are found by their object names: "view" (what the exports show), "field",
    // "parameterLine", "stepLabel", "sentence", "table", "magnifier" (the last step's visible ends,
    // with "startRounding" and "endRounding"), "windowEdit", "segmentEdit",
    // "segmentPicker", "inputMessage", and the buttons "first", "back", "next" and "last".

    // Each writes its file whole or not at all; on failure a dialog names the file and the reason.
    bool exportPng(const QString &path);
    bool exportPdf(const QString &path);
    // The table as tab-separated text, a row an edge, as it stands at the last step.
    QString tableText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    QWidget *buildInputRow();
    QWidget *buildNavigation();
    void refresh();
    void fillTable(int edge, int done); // the rows of edges 1..done filled, that of edge coloured
    void windowTyped();
    void segmentTyped();
    void pointClicked(const GridPoint &point);
    void cancelPendingEnd();
    void chooseExportPng();
    void chooseExportPdf();
    void copyTable();
    bool reportExportFailure(const QString &path, const QString &reason); // false, for the caller to return
    void reportInput(const QString &message);

    StepsProblem m_problem;
    std::vector<GridSegment> m_segments;
    ClipTrace m_trace;
    int m_axisX = FieldAxisX, m_axisY = FieldAxisY;
    int m_step = 0;
    std::optional<GridPoint> m_pendingEnd; // the first click of a segment

    QWidget *m_view = nullptr;
    StepsField *m_field = nullptr;
    ParameterLine *m_parameterLine = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_sentence = nullptr;
    QTableWidget *m_table = nullptr;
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
