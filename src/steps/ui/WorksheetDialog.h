// What File → Export Worksheet… asks before the file names: the problems a sheet, their windows'
// shape, how many variants (a sheet a student), and where the answer key goes.
#pragma once

#include "steps/pages/Worksheet.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    // The shape chosen at first: the window's own problems'.
    explicit WorksheetDialog(WindowShape shape = WindowShape::Rectangle, QWidget *parent = nullptr);

    int count() const;
    WindowShape shape() const;
    int variants() const;
    KeyPlace key() const;

private:
    QSpinBox *m_count;
    QComboBox *m_shape;
    QSpinBox *m_variants;
    QComboBox *m_key;
};
