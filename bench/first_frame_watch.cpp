// Times a program's start-up from outside, the same way for any X program: starts the command,
// waits for the first top-level window it maps, then for that window's first painted frame, then
// asks the window to close and waits for the command to end.
//
//   first_frame_watch [--settle-ms N] [--timeout-ms N] -- command [args...]
//
// Prints "mapped_ms=<ms> first_frame_ms=<ms>" (from the moment before the command starts), and
// exits with the command's status. Meant for a bare X server started with a black root window
// (Xvfb -br) and no window manager: until the program paints, its window shows that black, so the
// first frame is the first time a 16 × 16 block at the window's centre holds a pixel that is not
// black. Both programs tools/startup_bench compares paint their centre in another colour.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool centreIsPainted(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const int side = 16;
    const int x = std::max(0, attributes.width / 2 - side / 2);
    const int y = std::max(0, attributes.height / 2 - side / 2);
    XImage *image = XGetImage(display, window, x, y, side, side, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool painted = false;
    for (int j = 0; j < side && !painted; ++j)
        for (int i = 0; i < side && !painted; ++i)
            painted = (XGetPixel(image, i, j) & 0xFFFFFFu) != 0;
    XDestroyImage(image);
    return painted;
}

void askToClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // the window may go away between two requests
}

} // namespace

int main(int argc, char **argv)
{
    int settleMs = 300;
    int timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--settle-ms" && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (arg == "--timeout-ms" && first + 1 < argc)
            timeoutMs = std::atoi(argv[++first]);
        else if (arg == "--") {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] -- command [args...]\n", argv[0]);
        return 2;
    }

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_watch: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[first], argv + first);
        std::perror("first_frame_watch: exec");
        _exit(127);
    }
    setpgid(child, child);

    Window window = 0;
    double mappedMs = -1, frameMs = -1;
    int status = 0;
    bool ended = false;
    while (!ended) {
        if (msSince(start) > timeoutMs) {
            std::fprintf(stderr, "first_frame_watch: timed out\n");
            kill(-child, SIGKILL);
            break;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !window && !event.xmap.override_redirect) {
                window = event.xmap.window;
                mappedMs = msSince(start);
            }
        }
        if (window && frameMs < 0 && centreIsPainted(display, window)) {
            frameMs = msSince(start);
            usleep(static_cast<useconds_t>(settleMs) * 1000u);
            askToClose(display, window);
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, window ? 1 : 2); // a painted frame is looked for every millisecond
    }
    if (!ended)
        waitpid(child, &status, 0);
    XCloseDisplay(display);
    std::printf("mapped_ms=%.1f first_frame_ms=%.1f\n", mappedMs, frameMs);
    if (frameMs < 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
