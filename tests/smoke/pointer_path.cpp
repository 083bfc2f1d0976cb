// Moves the X pointer through the given points, a pace apart, and watches for a hint of the given
// process to show meanwhile, judging the hint by the X server's own clock rather than by how long
// anything here slept: on a busy machine this program's moves may come late, and then the pointer
// really has rested.
//
//   pointer_path PID DELAY_MS PACE_MS X,Y [X,Y ...]
//
// A hint is a window of the process (its _NET_WM_PID) that the window manager does not frame
// (override-redirect). The server's time of a request is read back by appending nothing to a
// property of a window of our own: the server stamps the PropertyNotify it sends back with its
// time, and it sends us that notice and the map of a hint in the order it did the two. Each move is
// stamped just before it is made, and stamps go on every few milliseconds while the pointer waits
// for its next move, and after the last one until the server's clock has run DELAY_MS past it.
//
// Exit status: 0 no hint showed; 1 a hint showed less than DELAY_MS after a move, by the server's
// clock, a fault; 3 a hint showed once the pointer may have rested DELAY_MS (the moves came late),
// so the path proved nothing; 2 the arguments or the display could not be used.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct Point
{
    int x;
    int y;
};

// A window may be gone by the time its process is asked for: that is no error here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

class PathWatch
{
public:
    PathWatch(Display *display, unsigned long pid, std::uint32_t delayMs)
        : m_display(display)
        , m_root(DefaultRootWindow(display))
        , m_pid(pid)
        , m_delayMs(delayMs)
        , m_stampAtom(XInternAtom(display, "POINTER_PATH_STAMP", False))
        , m_pidAtom(XInternAtom(display, "_NET_WM_PID", False))
    {
        m_clock = XCreateSimpleWindow(display, m_root, 0, 0, 1, 1, 0, 0, 0); // never mapped
        XSelectInput(display, m_clock, PropertyChangeMask);
        XSelectInput(display, m_root, SubstructureNotifyMask);
        XSync(display, False);
    }

    // Moves the pointer to the point, stamped just before. Returns the verdict if a hint showed.
    std::optional<int> moveTo(Point point)
    {
        if (auto verdict = stamp())
            return verdict;
        const std::uint32_t before = m_lastStamp;
        XWarpPointer(m_display, None, m_root, 0, 0, 0, 0, point.x, point.y);
        if (auto verdict = stamp())
            return verdict;
        m_lastMove = before; // the move is done: its stamp after it has come back
        return std::nullopt;
    }

    // Stamps every few milliseconds for the given time of this machine: the pointer's pace.
    std::optional<int> wait(std::chrono::milliseconds pace)
    {
        const auto end = std::chrono::steady_clock::now() + pace;
        while (std::chrono::steady_clock::now() < end) {
            if (auto verdict = stamp())
                return verdict;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    // Stamps until the server's clock has run a whole delay past the last move.
    std::optional<int> waitOutTheDelay()
    {
        while (sinceLastMove() < m_delayMs) {
            if (auto verdict = stamp())
                return verdict;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

private:
    std::uint32_t sinceLastMove() const { return m_lastStamp - m_lastMove; } // wraps with the clock

    // Asks the server for its time and reads what it sent before the answer. A hint mapped before
    // this stamp showed at most sinceLastMove() after the last move known done.
    std::optional<int> stamp()
    {
        XChangeProperty(m_display, m_clock, m_stampAtom, XA_STRING, 8, PropModeAppend, nullptr, 0);
        bool hintShown = false;
        for (;;) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && event.xmap.override_redirect
                && ownedByTheProcess(event.xmap.window))
                hintShown = true;
            if (event.type == PropertyNotify && event.xproperty.window == m_clock) {
                m_lastStamp = static_cast<std::uint32_t>(event.xproperty.time);
                break;
            }
        }
        if (!m_moved) {
            m_moved = true;
            m_lastMove = m_lastStamp; // nothing has moved yet: the watch starts now
        }
        if (!hintShown)
            return std::nullopt;
        const std::uint32_t after = sinceLastMove();
        if (after < m_delayMs) {
            std::printf("pointer_path: a hint showed at most %u ms after the pointer moved\n", after);
            return 1;
        }
        std::printf("pointer_path: a hint showed, the pointer may have rested %u ms before it\n", after);
        return 3;
    }

    bool ownedByTheProcess(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char *data = nullptr;
        bool owned = false;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &left, &data)
                == Success
            && data && format == 32 && count == 1)
            owned = *reinterpret_cast<unsigned long *>(data) == m_pid; // format 32 comes as longs
        if (data)
            XFree(data);
        return owned;
    }

    Display *m_display;
    Window m_root;
    Window m_clock = None;
    unsigned long m_pid;
    std::uint32_t m_delayMs;
    Atom m_stampAtom;
    Atom m_pidAtom;
    std::uint32_t m_lastStamp = 0;
    std::uint32_t m_lastMove = 0;
    bool m_moved = false;
};

bool readNumber(const char *text, unsigned long &value)
{
    char *end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

} // namespace

int main(int argc, char **argv)
{
    unsigned long pid = 0, delayMs = 0, paceMs = 0;
    std::vector<Point> path;
    bool usable =
        argc >= 5 && readNumber(argv[1], pid) && readNumber(argv[2], delayMs) && readNumber(argv[3], paceMs);
    for (int i = 4; usable && i < argc; ++i) {
        Point point{};
        char tail = 0;
        usable = std::sscanf(argv[i], "%d,%d%c", &point.x, &point.y, &tail) == 2;
        path.push_back(point);
    }
    if (!usable) {
        std::fprintf(stderr, "usage: pointer_path PID DELAY_MS PACE_MS X,Y [X,Y ...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_path: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);

    PathWatch watch(display, pid, static_cast<std::uint32_t>(delayMs));
    std::optional<int> verdict;
    for (const Point &point : path) {
        verdict = watch.moveTo(point);
        if (!verdict)
            verdict = watch.wait(std::chrono::milliseconds(paceMs));
        if (verdict)
            break;
    }
    if (!verdict)
        verdict = watch.waitOutTheDelay();
    XCloseDisplay(display);
    return verdict.value_or(0);
}
