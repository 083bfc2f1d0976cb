// Helpers for reading the field's pixels in tests.
#pragma once

#include <QColor>
#include <QImage>

#include <ostream>

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kGreen = 0xFF008000;

inline QRgb pixelAt(const QImage &image, int x, int y)
{
    // Forcing the alpha byte to FF leaves only red, green and blue to decide a comparison: a
    // stored 0x00FF0000 reads as kRed.
    return image.pixel(x, y) | 0xFF000000;
}

// Counts the pixels of one colour inside a rectangle of the image.
inline int countColour(const QImage &image, QRgb colour, QRect rect = {})
{
    // A null rectangle, the default, means the whole image. Any other is clipped first, so pixel()
    // is never asked for a point outside; one that misses the image altogether counts 0.
    if (rect.isNull())
        rect = image.rect();
    rect = rect.intersected(image.rect());
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += pixelAt(image, x, y) == colour;
    return count;
}

// Wraps a QRgb, a plain unsigned integer, so that a failed comparison prints its three channels.
struct Rgb
{
    QRgb value;
    friend bool operator==(Rgb a, Rgb b) { return a.value == b.value; }
    friend std::ostream &operator<<(std::ostream &out, Rgb c)
    {
        return out << "rgb(" << qRed(c.value) << "," << qGreen(c.value) << "," << qBlue(c.value) << ")";
    }
};

// The failure message evaluates x and y a second time, so pass expressions without side effects.
#define EXPECT_PIXEL(image, x, y, colour)                                                                    \
    EXPECT_EQ(Rgb{pixelAt((image), (x), (y))}, Rgb{(colour)}) << "at (" << (x) << ", " << (y) << ")"
