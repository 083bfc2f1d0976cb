/*
 * Turns a refusal of typed input into one translated sentence for the user. RefusalText chooses
 * the wording from the error's kind, passes a faulty polygon outline on to OutlineFaultText, and
 * answers a value outside the field with one of the two range sentences. Those two take their
 * limits from the range constants, so text and limits cannot drift apart. Nothing is checked or
 * stored here: the error must already hold the field, text, numbers or vertex that its kind needs.
 */
#include "Refusals.h"

#include "StepsTranslation.h"
#include "field/Field.h"

namespace {

QString OutlineFaultText(const InputError &e)
{
    // Two kinds return their own sentence with the vertex and its place. The crossing names no
    // vertex and leaves the switch, so an enumerator without a case here would also be worded as a
    // crossing.
    switch (e.fault.what) {
    case OutlineFault::What::TurnsOtherWay:
        return StepsTranslation::tr("the polygon is not convex: its outline turns the other way at vertex %1 "
                                    "(%2, %3)")
            .arg(e.fault.vertex)
            .arg(e.at.x)
            .arg(e.at.y);
    case OutlineFault::What::TurnsBack:
        return StepsTranslation::tr("the polygon's outline turns back along itself at vertex %1 (%2, %3)")
            .arg(e.fault.vertex)
            .arg(e.at.x)
            .arg(e.at.y);
    case OutlineFault::What::CrossesItself:
        break;
    }
    return StepsTranslation::tr("the polygon's outline crosses itself");
}

} // namespace

QString RefusalText(const InputError &e)
{
    using What = InputError::What;
    // A segment's or polygon's field name is shown as it comes. The four sides of a rectangle are
    // translated, and there any name but the first three reads as the top side.
    const QString field = !e.window || e.polygon ? QString::fromStdString(e.field)
                          : e.field == "left"    ? StepsTranslation::tr("left side")
                          : e.field == "bottom"  ? StepsTranslation::tr("bottom side")
                          : e.field == "right"   ? StepsTranslation::tr("right side")
                                                 : StepsTranslation::tr("top side");
    const QString text = QString::fromStdString(e.text);
    switch (e.what) {
    case What::WrongCount:
        if (e.polygon)
            return StepsTranslation::tr("expected 3 to 8 vertices, two numbers (x, y) each, found %1")
                .arg(e.count);
        return StepsTranslation::tr("expected 4 numbers (%1), found %2")
            .arg(e.window ? StepsTranslation::tr("left, bottom, right, top")
                          : StepsTranslation::tr("x1, y1, x2, y2"))
            .arg(e.count);
    case What::EmptyField:
        return StepsTranslation::tr("%1 is an empty field").arg(field);
    case What::EmptyFieldAfter:
        return StepsTranslation::tr("an empty field after the fourth number");
    case What::NotDigits:
        // Both texts go in by one arg call, so a "%1" or "%2" that the user typed stays as typed.
        // Chained calls would search the inserted text for markers too.
        return StepsTranslation::tr("%1 is not written as a whole number in digits: %2").arg(field, text);
    case What::OutOfRange: // far off the field: what the field takes is what matters here
        return e.window ? WindowOffFieldText() : SegmentOffFieldText();
    case What::NotConvex:
        return OutlineFaultText(e);
    case What::SidesOutOfOrder:
        break;
    }
    // The field name tells which pair is out of order, "left" for left and right, otherwise bottom
    // and top. With first 9 and second 4 it reads "the left side 9 is right of the right side 4".
    return e.field == "left" ? StepsTranslation::tr("the left side %1 is right of the right side %2")
                                   .arg(e.first)
                                   .arg(e.second)
                             : StepsTranslation::tr("the bottom side %1 is above the top side %2")
                                   .arg(e.first)
                                   .arg(e.second);
}

namespace {

// A text with the range's four ends for %1 to %4.
QString WithRange(const QString &text, const GridRange &r)
{
    // Each arg call fills the lowest marker left, so the order here must stay left, right, bottom,
    // top to match "x from %1 to %2 and y from %3 to %4".
    return text.arg(r.left).arg(r.right).arg(r.bottom).arg(r.top);
}

} // namespace

QString WindowOffFieldText()
{
    return WithRange(
        StepsTranslation::tr("the window's corners must be nodes of the field: x from %1 to %2 and y "
                             "from %3 to %4"),
        WindowCornerRange);
}

QString SegmentOffFieldText()
{
    return WithRange(
        StepsTranslation::tr("the segment's ends must lie on the field: x from %1 to %2 and y from %3 "
                             "to %4"),
        SegmentEndRange);
}
