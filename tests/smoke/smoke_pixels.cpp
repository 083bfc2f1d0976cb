// Checks a screenshot's pixels against expectations read from standard input, one a line:
//   size W H                                 the image is W × H
//   pixel X Y RRGGBB what...                 the pixel at (X, Y) has the colour
//   count X Y W H RRGGBB MIN what...         at least MIN pixels of the colour in the rectangle
//   none X Y W H RRGGBB what...              no pixel of the colour in the rectangle
//   origin X Y                               later X and Y count from (X, Y) of the image
// Blank lines and lines starting with '#' are skipped. Prints each expectation with its result and
// exits with 1 when any failed, 2 when the image or a line cannot be read.
//
// smoke_pixels --axes IMAGE prints where a field's red axes cross in the image, "X Y" (the middle
// pixel of each 3-pixel axis), or exits with 1 when it finds no one pair of them: a screenshot of
// the whole screen shows where the field is, whatever the window manager did with the window.
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool readColour(const std::string &text, QRgb &colour)
{
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    colour = 0xFF000000u | static_cast<QRgb>(std::stoul(text, nullptr, 16));
    return true;
}

std::string hex(QRgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06x", colour & 0xFFFFFFu);
    return text;
}

std::string rest(std::istringstream &in)
{
    std::string what;
    std::getline(in >> std::ws, what);
    return what;
}

// The middle of the one run of exactly three neighbouring lines (columns or rows) that hold at
// least `least` pure red pixels each, or -1. An axis is drawn 3 pixels wide across the whole field;
// a segment or a label may cover a little of it.
int axisMiddle(const QImage &image, bool columns, int least)
{
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    std::vector<int> red;
    for (int i = 0; i < lines; ++i) {
        int count = 0;
        for (int j = 0; j < length; ++j)
            count += (image.pixel(columns ? i : j, columns ? j : i) & 0xFFFFFFu) == 0xFF0000u;
        if (count >= least)
            red.push_back(i);
    }
    if (red.size() != 3 || red[2] - red[0] != 2)
        return -1;
    return red[1];
}

QImage readImage(const char *path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        std::cerr << "smoke_pixels: cannot read the image " << path << "\n";
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--axes") {
        const QImage image = readImage(argv[2]);
        if (image.isNull())
            return 2;
        // The field is 600 × 540: its vertical axis is 540 long, its horizontal one 600.
        const int x = axisMiddle(image, true, 400), y = axisMiddle(image, false, 450);
        if (x < 0 || y < 0) {
            std::cerr << "smoke_pixels: no field's axes found in " << argv[2] << "\n";
            return 1;
        }
        std::cout << x << " " << y << "\n";
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: smoke_pixels IMAGE < expectations\n       smoke_pixels --axes IMAGE\n";
        return 2;
    }
    const QImage image = readImage(argv[1]);
    if (image.isNull())
        return 2;
    int originX = 0, originY = 0;

    int failed = 0;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind[0] == '#')
            continue;
        bool ok = false;
        std::string report;
        if (kind == "origin") {
            if (!(in >> originX >> originY)) {
                std::cerr << "smoke_pixels: line " << number << " is no origin: " << line << "\n";
                return 2;
            }
            continue;
        }
        if (kind == "size") {
            int w = 0, h = 0;
            if (!(in >> w >> h)) {
                std::cerr << "smoke_pixels: line " << number << " is no size: " << line << "\n";
                return 2;
            }
            ok = image.width() == w && image.height() == h;
            report = "image is " + std::to_string(w) + "x" + std::to_string(h) + ": it is "
                     + std::to_string(image.width()) + "x" + std::to_string(image.height());
            if (!ok) {
                // Nothing else can be read in the right place.
                std::cout << "FAIL " << report << "\n";
                return 1;
            }
        } else if (kind == "pixel") {
            int x = 0, y = 0;
            std::string text;
            QRgb want = 0;
            if (!(in >> x >> y >> text) || !readColour(text, want)) {
                std::cerr << "smoke_pixels: line " << number << " is no pixel check: " << line << "\n";
                return 2;
            }
            const bool inside = image.rect().contains(x + originX, y + originY);
            const QRgb got = inside ? (image.pixel(x + originX, y + originY) | 0xFF000000u) : 0;
            ok = inside && got == want;
            report = rest(in) + ": (" + std::to_string(x) + ", " + std::to_string(y) + ") is "
                     + (inside ? hex(got) : std::string("outside the image")) + ", expected " + hex(want);
        } else if (kind == "count" || kind == "none") {
            const bool none = kind == "none";
            int x = 0, y = 0, w = 0, h = 0, least = 0;
            std::string text;
            QRgb want = 0;
            if (!(in >> x >> y >> w >> h >> text) || !readColour(text, want) || (!none && !(in >> least))) {
                std::cerr << "smoke_pixels: line " << number << " is no count check: " << line << "\n";
                return 2;
            }
            const QRect rect = QRect(x + originX, y + originY, w, h).intersected(image.rect());
            int count = 0;
            for (int py = rect.top(); py <= rect.bottom(); ++py)
                for (int px = rect.left(); px <= rect.right(); ++px)
                    count += (image.pixel(px, py) | 0xFF000000u) == want;
            ok = none ? count == 0 : count >= least;
            report = rest(in) + ": " + std::to_string(count) + " pixels of " + hex(want) + " in "
                     + std::to_string(w) + "x" + std::to_string(h) + " at (" + std::to_string(x) + ", "
                     + std::to_string(y) + "), expected "
                     + (none ? std::string("none") : "at least " + std::to_string(least));
        } else {
            std::cerr << "smoke_pixels: line " << number << " has an unknown check: " << line << "\n";
            return 2;
        }
        std::cout << (ok ? "ok   " : "FAIL ") << report << "\n";
        failed += !ok;
    }
    return failed ? 1 : 0;
}
