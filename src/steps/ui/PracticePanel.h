// Practice's part of the view: the editors that take the place of the row being worked in the
// table (W, D·N, W·N, t, and the effect as its case and its action), the form for the end of a
// problem, Check and Show, what the check found, and the summary once the problem is done.
#pragma once

#include "steps/practice/PracticeCheck.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PracticePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PracticePanel(QWidget *parent = nullptr);

    enum class Mode {
        Row,    // an edge's row being worked: its editors stand in the table
        Result, // the end of the problem being worked
        Done,   // the step worked out: nothing to check
    };
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    // The editors for the table's row, W to t (the effect is chosen below the table); the row as
    // typed, to keep and to give back.
    std::vector<QWidget *> rowEditors() const;
    void setRow(const RowAnswer &typed);
    RowAnswer typedRow() const;
    void focusRow();                         // the keyboard to the row's first editor
    void markRow(const RowVerdict &verdict); // each editor right or wrong, none before a check
    // The keyboard to the first cell a check did not find right.
    void focusFirstWrong(const RowVerdict &verdict);

    ResultAnswer resultAnswer() const;
    void markResult(const ResultVerdict &verdict);
    void focusResult(); // the keyboard to the result's first cell
    void focusFirstWrong(const ResultVerdict &verdict);
    void clearResult();

    // What the student works from: the corners, the normals, S and D.
    void setGivens(const QString &givens);
    // What the check found, one line a wrong cell; the summary at the end.
    void say(const QString &text);
    void setSummary(const QString &summary);

    // The line edits, for the window to keep its step keys from.
    std::vector<QLineEdit *> lineEdits() const;

signals:
    void checkRequested();
    void showRequested();
    void rowEdited();

protected:
    // Enter in a chooser checks, as it does in a text cell.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRowEditors();
    QWidget *buildEffectChooser();
    QWidget *buildResultForm();
    std::vector<QLineEdit *> resultEdits() const;
    std::vector<QWidget *> resultCells() const; // in the order of ResultCell

    Mode m_mode = Mode::Done;
    std::array<QLineEdit *, 4> m_cells{}; // W, D·N, W·N, t
    QWidget *m_effect = nullptr;
    QComboBox *m_case = nullptr;
    QComboBox *m_action = nullptr;
    QWidget *m_result = nullptr;
    QLineEdit *m_tEnter = nullptr;
    QLineEdit *m_tLeave = nullptr;
    QComboBox *m_visible = nullptr;
    std::array<QLineEdit *, 4> m_ends{};   // start x, y, end x, y
    std::array<QLineEdit *, 4> m_pixels{}; // the same in pixels
    QPushButton *m_check = nullptr;
    QPushButton *m_show = nullptr;
    QLabel *m_givens = nullptr;
    QLabel *m_said = nullptr;
    QLabel *m_summary = nullptr;
};
