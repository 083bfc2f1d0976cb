// Draws the about window's picture and writes it as a 500x300 greyscale baseline JPEG:
//   make_about_picture <output.jpg>
// Light text on a dark background whose ornament is the program's own subject: a grid like the
// drawing field's, and segments that run faint and dashed outside a clipping window and solid
// inside it.
#include "about_picture/JpegEncoder.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr int kQuality = 90;

const QRect kClipWindow(34, 22, 432, 236);

// Segments of the ornament, in picture pixels. Chosen by eye to cross the clipping window's
// edges at varied angles and keep clear of the title.
const QLineF kSegments[] = {
    {-20, 60, 130, 320},  {60, -10, 10, 140},  {150, 310, 520, 150}, {380, -20, 520, 120},
    {440, 320, 500, 200}, {-30, 230, 90, 180}, {250, -30, 330, 40},  {470, 40, 420, -20},
};

QColor grey(int level)
{
    return QColor(level, level, level);
}

QFont dejaVu(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A stand-in face would change the layout silently; better to stop.
bool isDejaVu(const QFont &font)
{
    return QFontInfo(font).family().startsWith(QLatin1String("DejaVu"));
}

void drawBackground(QPainter &p)
{
    QRadialGradient glow(QPointF(kWidth / 2.0, kHeight * 0.42), kWidth * 0.62);
    glow.setColorAt(0.0, grey(52));
    glow.setColorAt(0.55, grey(30));
    glow.setColorAt(1.0, grey(10));
    p.fillRect(QRect(0, 0, kWidth, kHeight), glow);

    // The drawing field's grid, barely there.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = 10; x < kWidth; x += 20)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
    for (int y = 10; y < kHeight; y += 20)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));
}

void drawClippedSegments(QPainter &p)
{
    p.save();
    // Outside the window: the parts the algorithm throws away.
    p.setClipRegion(QRegion(0, 0, kWidth, kHeight).subtracted(QRegion(kClipWindow)));
    p.setPen(QPen(QColor(255, 255, 255, 46), 1.2, Qt::DashLine));
    for (const QLineF &segment : kSegments)
        p.drawLine(segment);
    // Inside: the visible parts, solid but quiet enough to read text over.
    p.setClipRect(kClipWindow);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.6));
    for (const QLineF &segment : kSegments)
        p.drawLine(segment);
    p.restore();

    // Where each segment crosses the window's edge, a small mark.
    p.setPen(Qt::NoPen);
    p.setBrush(grey(150));
    const QLineF edges[] = {
        {QPointF(kClipWindow.left(), kClipWindow.top()), QPointF(kClipWindow.right() + 1, kClipWindow.top())},
        {QPointF(kClipWindow.left(), kClipWindow.bottom() + 1),
         QPointF(kClipWindow.right() + 1, kClipWindow.bottom() + 1)},
        {QPointF(kClipWindow.left(), kClipWindow.top()),
         QPointF(kClipWindow.left(), kClipWindow.bottom() + 1)},
        {QPointF(kClipWindow.right() + 1, kClipWindow.top()),
         QPointF(kClipWindow.right() + 1, kClipWindow.bottom() + 1)},
    };
    for (const QLineF &segment : kSegments) {
        for (const QLineF &edge : edges) {
            QPointF at;
            if (segment.intersects(edge, &at) == QLineF::BoundedIntersection)
                p.drawEllipse(at, 2.2, 2.2);
        }
    }
}

void drawFrame(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(175), 1.5));
    p.drawRect(QRectF(kClipWindow).adjusted(0.5, 0.5, 0.5, 0.5));
    p.setPen(QPen(grey(95), 1));
    p.drawRect(QRectF(kClipWindow).adjusted(-3.5, -3.5, 4.5, 4.5));

    // Corner ornaments: a small diamond on each corner of the window.
    p.setPen(QPen(grey(200), 1));
    p.setBrush(grey(40));
    const QPointF corners[] = {QPointF(kClipWindow.left(), kClipWindow.top()) + QPointF(0.5, 0.5),
                               QPointF(kClipWindow.right() + 1, kClipWindow.top()) + QPointF(0.5, 0.5),
                               QPointF(kClipWindow.left(), kClipWindow.bottom() + 1) + QPointF(0.5, 0.5),
                               QPointF(kClipWindow.right() + 1, kClipWindow.bottom() + 1)
                                   + QPointF(0.5, 0.5)};
    for (const QPointF &c : corners) {
        QPainterPath diamond;
        diamond.moveTo(c + QPointF(0, -6));
        diamond.lineTo(c + QPointF(6, 0));
        diamond.lineTo(c + QPointF(0, 6));
        diamond.lineTo(c + QPointF(-6, 0));
        diamond.closeSubpath();
        p.drawPath(diamond);
    }
}

// A rule with a diamond in its middle, under the title.
void drawRule(QPainter &p, qreal y, qreal halfWidth)
{
    const qreal cx = kWidth / 2.0;
    p.setPen(QPen(grey(150), 1));
    p.drawLine(QPointF(cx - halfWidth, y), QPointF(cx - 9, y));
    p.drawLine(QPointF(cx + 9, y), QPointF(cx + halfWidth, y));
    p.setBrush(grey(210));
    p.setPen(Qt::NoPen);
    QPainterPath diamond;
    diamond.moveTo(cx, y - 4);
    diamond.lineTo(cx + 4, y);
    diamond.lineTo(cx, y + 4);
    diamond.lineTo(cx - 4, y);
    diamond.closeSubpath();
    p.drawPath(diamond);
}

// Text with a soft dark halo, so that it stays legible over the ornament.
void drawText(QPainter &p, const QRectF &box, int flags, const QString &text, const QColor &colour)
{
    p.setPen(QColor(0, 0, 0, 110));
    for (const QPointF offset : {QPointF(1, 1), QPointF(1.5, 1.5), QPointF(-0.5, 0.5)})
        p.drawText(box.translated(offset), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// A small picture of the task under the text: a window, and a segment whose inside part is kept.
void drawEmblem(QPainter &p)
{
    const QRectF window(222, 211, 56, 28);
    const QLineF segment(182, 249, 318, 203);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(120), 1.2));
    p.drawRect(window);
    p.setClipRegion(QRegion(0, 0, kWidth, kHeight).subtracted(QRegion(window.toAlignedRect())));
    p.setPen(QPen(grey(110), 1.4, Qt::DashLine));
    p.drawLine(segment);
    p.setClipRect(window);
    p.setPen(QPen(grey(235), 2.4));
    p.drawLine(segment);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(grey(110));
    p.drawEllipse(segment.p1(), 2.5, 2.5);
    p.drawEllipse(segment.p2(), 2.5, 2.5);
}

bool drawTexts(QPainter &p)
{
    const QFont title = dejaVu("DejaVu Serif", 31, true);
    const QFont subtitle = dejaVu("DejaVu Serif", 16, false, true);
    const QFont statement = dejaVu("DejaVu Sans", 13);
    for (const QFont &font : {title, subtitle, statement}) {
        if (!isDejaVu(font)) {
            std::fprintf(stderr, "make_about_picture: no DejaVu font for \"%s\" (got \"%s\")\n",
                         qPrintable(font.family()), qPrintable(QFontInfo(font).family()));
            return false;
        }
    }

    p.setFont(title);
    drawText(p, QRectF(0, 36, kWidth, 44), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Отсечение отрезков"), grey(245));
    drawRule(p, 88.5, 150);

    p.setFont(subtitle);
    drawText(p, QRectF(0, 96, kWidth, 24), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("алгоритм Кируса–Бека"), grey(205));

    p.setFont(statement);
    drawText(p, QRectF(64, 132, kWidth - 128, 70), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Отсечение отрезка по двумерному прямоугольному окну с помощью "
                            "алгоритма Кируса-Бека: видимая часть отрезка находится и рисуется "
                            "за один проход, отрезок, лежащий целиком вне окна, отбрасывается."),
             grey(222));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Draws off screen: no display is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_about_picture <output.jpg>\n");
        return 2;
    }

    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawBackground(p);
        drawClippedSegments(p);
        drawFrame(p);
        drawEmblem(p);
        if (!drawTexts(p))
            return 1;
    }

    const JpegEncodeResult jpeg = encodeJpeg(canvas.convertToFormat(QImage::Format_Grayscale8), kQuality);
    if (!jpeg.ok()) {
        std::fprintf(stderr, "make_about_picture: %s\n", qPrintable(jpeg.error));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg.data) != jpeg.data.size() || !out.flush()) {
        std::fprintf(stderr, "make_about_picture: cannot write %s: %s\n", argv[1],
                     qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%s: %lld bytes\n", argv[1], static_cast<long long>(jpeg.data.size()));
    return 0;
}
