#include "DisplayStart.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace toolkit {

namespace {

// A message handler is a plain function: what it needs lives here while the display is opened.
const char *g_program = "";
QtMessageHandler g_previous = nullptr;
QStringList g_messages;
QString g_displayReason; // the first word of a window system plugin (qt.qpa.xcb, qt.qpa.wayland, ...)

void HoldMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        const QLatin1String category(context.category ? context.category : "");
        if (g_displayReason.isEmpty() && category.startsWith(QLatin1String("qt.qpa."))
            && category != QLatin1String("qt.qpa.plugin"))
            g_displayReason = message;
        g_messages << message;
        return;
    }
    const QString why =
        g_displayReason.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : g_displayReason;
    std::fprintf(stderr, "%s: cannot open a display: %s\n", g_program,
                 why.trimmed().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayStart::DisplayStart(const char *program)
{
    // A display scaled by the system (125 %, 150 % on Windows) scales the windows by a whole
    // factor, never more than the system's: every pixel of the field stays a square of whole screen
    // pixels, one colour, and a window that fits the screen at the system's scale fits at this one.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    g_program = program;
    g_previous = qInstallMessageHandler(HoldMessages);
}

void PaintWithoutADisplay()
{
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

DisplayStart::~DisplayStart()
{
    qInstallMessageHandler(g_previous);
    for (const QString &message : std::as_const(g_messages))
        qWarning().noquote() << message;
    g_messages.clear();
}

} // namespace toolkit
