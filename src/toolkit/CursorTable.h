// The table of numbered cursors: the stock ones, and those that the program registers itself.
#pragma once

#include <QCursor>
#include <QString>

#include <optional>

namespace toolkit {

constexpr int crDefault = 0;
constexpr int crCross = -3;

class CursorTable
{
public:
    static void registerCursor(int number, const QCursor &cursor);

    // The cursor under a number; a number with nothing behind it gives the standard arrow.
    static QCursor cursor(int number);
};

// Loads a two-colour cursor from an XPM image whose header carries the hot spot
// ("w h colours chars hotX hotY"). Nothing when the image cannot be read.
std::optional<QCursor> loadCursor(const QString &path);

} // namespace toolkit
