// The problem typed: the window's sides and the segment's ends in two fields, the segment picker
// where several segments are walked through, and the message under them when a typed value is
// refused or the field cannot show it.
#pragma once

#include "clip/CyrusBeck.h"
#include "reading/GridInput.h"

#include <QWidget>

#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

class ProblemInput : public QWidget
{
    Q_OBJECT

public:
    // The picker lists the segments and then "all together", where there are several.
    explicit ProblemInput(const std::vector<GridSegment> &segments, QWidget *parent = nullptr);

    // The window and the segment being worked, in the fields that are not being typed in.
    void showProblem(const GivenWindow &window, const GridSegment &segment);
    // The segment index (the number of segments for all together) the picker shows.
    void showPicked(int index);
    void renameSegment(int index, const GridSegment &segment);
    void hidePicker();
    // Locked, the fields take nothing (the problem stays as it is while a student practises).
    void setLocked(bool locked);
    void say(const QString &message);
    // A hint on what the mouse does, in the text's own colour rather than a refusal's.
    void hint(const QString &text);

    // The fields, for the window to keep its step keys from.
    std::vector<QLineEdit *> lineEdits() const;

signals:
    void windowEntered(const GivenWindow &window);
    void segmentEntered(const GridSegment &segment);
    void picked(int index);

private:
    void windowTyped();
    void segmentTyped();
    // Whether a typed shape reads and the field shows it; if not, the reason is said under the
    // fields, after the field's name ("Window: %1").
    template <typename Shape>
    bool accepted(const std::variant<Shape, InputError> &parsed, const QString &field,
                  bool (*onField)(const Shape &), const QString &offField);

    QLineEdit *m_windowEdit = nullptr;
    QLineEdit *m_segmentEdit = nullptr;
    QComboBox *m_segmentPicker = nullptr;
    QLabel *m_message = nullptr;
};
