#include "CursorTable.h"

#include <QFile>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>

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
    case crDefault: return Qt::ArrowCursor;
    case -1: return Qt::BlankCursor;
    case -2: return Qt::ArrowCursor;
    case crCross: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -11: return Qt::WaitCursor;
    case -21: return Qt::PointingHandCursor;
    default: return std::nullopt;
    }
}

} // namespace

void CursorTable::registerCursor(int number, const QCursor &cursor)
{
    registered().insert(number, cursor);
}

void CursorTable::unregisterCursor(int number)
{
    registered().remove(number);
}

bool CursorTable::isRegistered(int number)
{
    return stockShape(number).has_value() || registered().contains(number);
}

QCursor CursorTable::cursor(int number)
{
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

    // The first quoted string of an XPM image is its values line.
    static const QRegularExpression valuesLine(
        QStringLiteral("\"\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s*\""));
    const auto match = valuesLine.match(QString::fromLatin1(xpm));
    QPixmap picture;
    if (!match.hasMatch() || !picture.loadFromData(xpm, "XPM"))
        return std::nullopt;
    return QCursor(picture, match.captured(5).toInt(), match.captured(6).toInt());
}

} // namespace toolkit
