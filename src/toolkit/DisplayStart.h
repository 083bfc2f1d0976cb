// Opening the window system's display as a program starts: where none can be opened, Qt says so in
// several lines and aborts; the program says it in one line, with the window system plugin's
// reason, and ends with status 1. A display the system scales is scaled by whole factors only.
#pragma once

namespace toolkit {

// Alive from just before the application object is made until just after: what Qt says meanwhile
// is held back, and passed on once the display is open.
class DisplayStart
{
public:
    explicit DisplayStart(const char *program);
    ~DisplayStart();
    DisplayStart(const DisplayStart &) = delete;
    DisplayStart &operator=(const DisplayStart &) = delete;
};

// For a program that paints with no window (a worksheet): the window system needs no display.
// Call before the application object is made. The offscreen platform, whatever display there is or
// is not; on Windows, whose offscreen platform sees none of the system's fonts, the windows
// platform, which opens no display.
void PaintWithoutADisplay();

} // namespace toolkit
