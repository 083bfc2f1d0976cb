/*
 * Builds a form of spin boxes and combo boxes over OK and Cancel, and hands back what was chosen
 * in it. The constructor fills the widgets with their limits and choices, and the accessors read
 * the widgets directly, so the dialog has to exist until the answers are taken. Cancel leaves the
 * values as they stand, so the caller has to look at the dialog's result first.
 */
#include "WorksheetDialog.h"

#include "steps/words/StepsTranslation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

WorksheetDialog::WorksheetDialog(WindowShape shape, QWidget *parent)
    : QDialog(parent)
    , m_count(new QSpinBox(this))
    , m_shape(new QComboBox(this))
    , m_variants(new QSpinBox(this))
    , m_key(new QComboBox(this))
{
    setWindowTitle(StepsTranslation::tr("Export Worksheet"));
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setRange(1, kMaxWorksheetProblems);
    m_count->setValue(6);
    m_shape->setObjectName(QStringLiteral("shape"));
    // Each choice carries its enum value as item data, so shape() depends neither on the order of
    // the items nor on their translated text.
    m_shape->addItem(StepsTranslation::tr("rectangles"), int(WindowShape::Rectangle));
    m_shape->addItem(StepsTranslation::tr("triangles"), int(WindowShape::Triangle));
    m_shape->addItem(StepsTranslation::tr("convex polygons of 4 to 8 vertices"), int(WindowShape::Polygon));
    // The items have to be in place before this search; a shape without an item would give index
    // -1 and leave nothing selected.
    m_shape->setCurrentIndex(m_shape->findData(int(shape)));
    m_variants->setObjectName(QStringLiteral("variants"));
    // Raising the minimum to 1 also lifts the spin box from its initial 0, so one variant is the
    // default.
    m_variants->setRange(1, kMaxVariants);
    m_key->setObjectName(QStringLiteral("key"));
    // The first item added to an empty combo box becomes the current one, which makes this the
    // default.
    m_key->addItem(StepsTranslation::tr("after the sheets"), int(KeyPlace::AfterTheSheets));
    m_key->addItem(StepsTranslation::tr("in a file of its own"), int(KeyPlace::OwnFile));
    m_key->addItem(StepsTranslation::tr("none"), int(KeyPlace::LeftOut));

    auto *form = new QFormLayout(this);
    form->addRow(StepsTranslation::tr("Problems on the worksheet:"), m_count);
    form->addRow(StepsTranslation::tr("Windows:"), m_shape);
    form->addRow(StepsTranslation::tr("Variants, a sheet a student:"), m_variants);
    form->addRow(StepsTranslation::tr("Answer key:"), m_key);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int WorksheetDialog::count() const
{
    return m_count->value();
}

WindowShape WorksheetDialog::shape() const
{
    return WindowShape(m_shape->currentData().toInt());
}

int WorksheetDialog::variants() const
{
    return m_variants->value();
}

KeyPlace WorksheetDialog::key() const
{
    return KeyPlace(m_key->currentData().toInt());
}
