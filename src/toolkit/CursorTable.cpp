/*
 * Resolves a cursor number in two steps: the fixed stock shapes first, then a process-wide map
 * that registerCursor fills, with the arrow when both miss. loadCursor stands apart from the map:
 * it hands its cursor to the caller, who must register it before a number can find it.
 */
#include "CursorTable.h"

#include <QFile>
#include <QMap>
#include <QPixmap>

#include <cstdio>

namespace toolkit {

namespace {

QMap<int, QCursor> &registered()
{
    static QMap<int, QCursor> table;
    return table;
}

std::optional<Qt::CursorShape> stockShape(int number)
{
    switch (number) {
    case crDefault:
        return Qt::ArrowCursor;
    case -1:
        return Qt::BlankCursor;
    case -2:
        return Qt::ArrowCursor;
    case crCross:
        return Qt::CrossCursor;
    case -4:
        return Qt::IBeamCursor;
    case -11:
        return Qt::WaitCursor;
    case -21:
        return Qt::PointingHandCursor;
    default:
        return std::nullopt;
    }
}

} // namespace

void CursorTable::registerCursor(int number, const QCursor &cursor)
{
    registered().insert(number, cursor);
}

QCursor CursorTable::cursor(int number)
{
    // Stock numbers win: a cursor registered under -3 is stored but never returned, since the
    // cross is found first.
    if (const auto shape = stockShape(number))
        return QCursor(*shape);
    return registered().value(number, QCursor(Qt::ArrowCursor));
}

std::optional<QCursor> loadCursor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray xpm = file.readAll();

    // The first quoted string of an XPM image is its values line: "w h colours chars hotX hotY".
    const int open = xpm.indexOf('"');
    const int close = open < 0 ? -1 : xpm.indexOf('"', open + 1);
    int width = 0, height = 0, colours = 0, chars = 0, hotX = 0, hotY = 0;
    // All six numbers are required: "32 32 2 1" yields only 4, so an image without a hot spot is
    // refused. With no quote, open and close are both -1 and sscanf is skipped.
    const bool hasHotSpot =
        close > open
        && std::sscanf(xpm.mid(open + 1, close - open - 1).constData(), "%d %d %d %d %d %d", &width, &height,
                       &colours, &chars, &hotX, &hotY)
               == 6;
    QPixmap picture;
    if (!hasHotSpot || !picture.loadFromData(xpm, "XPM"))
        return std::nullopt;
    return QCursor(picture, hotX, hotY);
}

} // namespace toolkit
