// cyrusbeck-steps' exports: a PNG is the page of the frame shown and the PDF a page a frame, each
// the same whatever the screen and the zoom, each stating its problem; the copied table starts
// with the same statement; and a file that cannot be written whole (a size limit, a missing folder)
// is said so and leaves nothing under its name, an earlier file of that name as it was.
#include "steps/RectangleSteps.h"
#include "steps/ThreeSegments.h"
#include "steps/pages/StepPage.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/StepsWindow.h"
#include "support/Emulator.h"
#include "support/MessageBoxSpy.h"
#include "support/Parts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

namespace {

#ifdef Q_OS_UNIX
// While it lives, no file of this process may grow beyond the limit: a write past it fails with
// EFBIG, as on a full disk, instead of ending the process with SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};
#endif

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Every file this view writes (a step's PNG, the steps' PDF, a worksheet), written with a size limit,
// fails as a whole: a dialog names the file and the reason, and the name keeps what it held.
TEST(stepsExport, AFileThatCannotBeWrittenWholeLeavesNothingAndSaysWhy)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "Windows has no limit on the size of a process's files to set";
#else
    StepsWindow window(WorkedExampleWindow, kThreeSegments);
    window.setPlace({1, 5});
    window.setProblemSource(5, std::nullopt, 0); // the same worksheet each time
    struct Export
    {
        const char *name;
        std::function<bool(StepsWindow &, const QString &)> write;
    };
    const Export exports[] = {
        {"step.png", [](StepsWindow &w, const QString &path) { return w.exportPng(path); }},
        {"steps.pdf", [](StepsWindow &w, const QString &path) { return w.exportPdf(path); }},
        {"worksheet.pdf", [](StepsWindow &w, const QString &path) { return w.exportWorksheet(path, 4); }},
    };
    const QByteArray earlier = "the teacher's earlier file\n";
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const Export &e : exports) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(e.name));
        ASSERT_TRUE(e.write(window, path));
        const qint64 whole = QFileInfo(path).size();
        ASSERT_GT(whole, 1000) << e.name;
        ASSERT_TRUE(QFile::remove(path));
        // Short by the last byte (the last flush fails), by half, and by all but one byte.
        for (const qint64 limit : {whole - 1, whole / 2, qint64(1)}) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(std::string(e.name) + " limited to " + std::to_string(limit)
                             + (existing ? " over an earlier file" : ""));
                if (existing) {
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write(earlier);
                }
                MessageBoxSpy spy;
                spy.closeNext();
                bool written = true;
                {
                    const FileSizeLimit limited{rlim_t(limit)};
                    ASSERT_TRUE(limited.set());
                    written = e.write(window, path);
                }
                EXPECT_FALSE(written);
                const MessageBoxSpy::Seen seen = spy.seen();
                EXPECT_TRUE(seen.shown);
                EXPECT_EQ(seen.title, QStringLiteral("Export failed"));
                EXPECT_EQ(seen.text.toStdString(),
                          QStringLiteral("Could not write %1:\n%2").arg(path, tooLarge).toStdString());
                if (existing) {
                    EXPECT_EQ(Contents(path), earlier) << "the earlier file is as it was";
                    EXPECT_EQ(Entries(dir), QStringList{QString::fromLatin1(e.name)})
                        << "nothing else is left";
                    QFile::remove(path);
                } else {
                    EXPECT_EQ(Entries(dir), QStringList()) << "nothing is left";
                }
            }
        }
    }
#endif
}

// A name that cannot be opened says why; one that is a pipe or a device is refused and left as it
// is, never replaced by a file; one in a folder where no file can be made says that.
TEST(stepsExport, AFileThatCannotBeOpenedSaysWhyAndLeavesNothing)
{
    QTemporaryDir dir;
    struct Name
    {
        QString path, reason; // the reason's start, or none to be checked
    };
    std::vector<Name> names = {
        {dir.filePath(QStringLiteral("missing/step.png")), QString()},
        {dir.path(), QString()},
    };
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    names.push_back({pipe, QStringLiteral("it is a device or a pipe, not an ordinary file")});
    names.push_back({QStringLiteral("/proc/version"), QStringLiteral("no new file can be made in /proc (")});
#endif
    StepsWindow window(WorkedExampleWindow, kThreeSegments);
    window.setProblemSource(5, std::nullopt, 0);
    const std::function<bool(const QString &)> exports[] = {
        [&](const QString &path) { return window.exportPng(path); },
        [&](const QString &path) { return window.exportPdf(path); },
        [&](const QString &path) { return window.exportWorksheet(path, 1); },
    };
    for (const Name &name : names) {
        for (const auto &write : exports) {
            SCOPED_TRACE(name.path.toStdString());
            MessageBoxSpy spy;
            spy.closeNext();
            EXPECT_FALSE(write(name.path));
            const MessageBoxSpy::Seen seen = spy.seen();
            EXPECT_TRUE(seen.shown);
            EXPECT_EQ(seen.title, QStringLiteral("Export failed"));
            const QString opening = QStringLiteral("Could not write %1:\n").arg(name.path);
            EXPECT_TRUE(seen.text.startsWith(opening + name.reason)) << seen.text.toStdString();
            EXPECT_GT(seen.text.size(), opening.size()) << "a reason follows";
        }
    }
#ifdef Q_OS_UNIX
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("pipe")});
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still one";
#else
    EXPECT_EQ(Entries(dir), QStringList());
#endif
}

// A PNG is an A4 page at 200 dots an inch, the same at every zoom and window size; on it every
// pixel of the program's picture that the step's marks leave alone is a crisp square of four. (Two
// pixels' room around the marks: the labels' letters, drawn at twice the size, are shaped anew.)
TEST(stepsExport, APngIsTheFramesPageWhateverTheZoomAndTheWindowsSize)
{
    QTemporaryDir dir;
    StepsWindow window(WorkedExampleWindow, kThreeSegments);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setPlace({1, 2});
    const QString first = dir.filePath(QStringLiteral("first.png")),
                  second = dir.filePath(QStringLiteral("second.png"));
    ASSERT_TRUE(window.exportPng(first));
    window.setZoom(3);
    window.resize(700, 500);
    ASSERT_TRUE(window.exportPng(second));
    window.setZoom(1);
    const QImage page = QImage(first).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(page.size(), kPageSize);
    EXPECT_EQ(page.dotsPerMeterX(), 7874);
    EXPECT_EQ(page, QImage(second).convertToFormat(QImage::Format_RGB32));

    const QImage base = window.frame().base.image.convertToFormat(QImage::Format_RGB32);
    const QImage marked = Part<FieldView>(window, "field")->rendered();
    const QRect field = PageFieldRect();
    int checked = 0, differing = 0;
    for (int y = 2; y + 2 < base.height(); ++y)
        for (int x = 2; x + 2 < base.width(); ++x) {
            bool untouched = true;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    untouched = untouched && marked.pixel(x + dx, y + dy) == base.pixel(x + dx, y + dy);
            if (!untouched)
                continue;
            ++checked;
            for (int k = 0; k < 4; ++k)
                differing +=
                    page.pixel(field.x() + 2 * x + k % 2, field.y() + 2 * y + k / 2) != base.pixel(x, y);
        }
    EXPECT_GT(checked, base.width() * base.height() * 3 / 4) << "most of the field is the program's picture";
    EXPECT_EQ(differing, 0);
}

TEST(stepsExport, ThePdfHasAPageForEveryStepOfEverySegmentThenTheOverview)
{
    QTemporaryDir dir;
    for (const std::size_t count : {std::size_t(1), std::size_t(3)}) {
        StepsWindow window(
            WorkedExampleWindow,
            std::vector<GridSegment>(kThreeSegments.begin(), kThreeSegments.begin() + std::ptrdiff_t(count)));
        window.setPlace({0, 2});
        const QString pdf = dir.filePath(QStringLiteral("steps-%1.pdf").arg(count));
        ASSERT_TRUE(window.exportPdf(pdf));
        const QByteArray bytes = Contents(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        const auto pages =
            QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
        EXPECT_EQ(pages, int(count) * kRectangleSteps + (count > 1 ? 1 : 0)) << count << " segments";
        EXPECT_TRUE(window.place() == (StepPlace{0, 2})) << "the export leaves the view where it was";
    }
}

// The copy for a handout: the problem stated, an empty line, then the table.
TEST(stepsExport, TheCopiedTableStartsWithTheProblem)
{
    StepsWindow window(WorkedExampleWindow, kThreeSegments);
    EXPECT_EQ(window.tableText().toStdString(),
              "Window: x from -2 to 4, y from -2 to 3; in pixels x from 240 to 420, y from 330 to 180.\n"
              "Segment: from (-5, -4) to (7, 5), in pixels from (150, 390) to (510, 120); S = (-5, -4), "
              "D = (12, 9).\n"
              "Result: t_enter = 1/4, t_leave = 3/4; the visible part runs from (-2, -7/4) to (4, 11/4), in "
              "pixels from (240, 322) to (420, 188).\n"
              "\n"
              "edge\tW\tD·N\tW·N\tt\teffect\n"
              "1\t(-3, -2)\t54\t-12\t2/9 = 0.2222222222222222\tentering: t_enter := t\n"
              "2\t(-3, -7)\t60\t-15\t1/4 = 0.25\tentering: t_enter := t\n"
              "3\t(-9, -7)\t-54\t42\t7/9 = 0.7777777777777778\tleaving: t_leave := t\n"
              "4\t(-9, -2)\t-60\t45\t3/4 = 0.75\tleaving: t_leave := t\n");
    window.setPlace({1, 0});
    EXPECT_TRUE(window.tableText().contains(QStringLiteral(
        "Result: t_enter = 1/12, t_leave = 1/2; the visible part runs from (7/12, -2) to (7/2, 3), "
        "in pixels from (317, 330) to (405, 180).\n")))
        << window.tableText().toStdString();
    window.setPlace({3, 0});
    EXPECT_EQ(window.tableText().toStdString(),
              "Window: x from -2 to 4, y from -2 to 3; in pixels x from 240 to 420, y from 330 to 180.\n"
              "Segments: 3; visible: 2.\n"
              "\n"
              "segment\tends\tt_enter\tt_leave\tvisible part\tin pixels\n"
              "1\t(-5, -4) – (7, 5)\t1/4\t3/4\t(-2, -7/4) – (4, 11/4)\t(240, 322) – (420, 188)\n"
              "2\t(0, -3) – (7, 9)\t1/12\t1/2\t(7/12, -2) – (7/2, 3)\t(317, 330) – (405, 180)\n"
              "3\t(-6, 5) – (-3, 6)\t1\t0\tnot visible\t—\n");
}

// ---------------------------------------------------------------------------------------------
// The PDF read back by poppler's tools. A cross-built suite leaves these to the native one
// (support/Emulator.h says why).

class stepsPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CYRUSBECK_STEPS_IN_EMULATOR)
            GTEST_SKIP() << kNoProcessInEmulator;
    }

    // What a tool of poppler-utils (tools/setup installs them) prints for the file.
    static QString Tool(const QString &program, QStringList arguments)
    {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForStarted()) << program.toStdString() << " is missing: tools/setup installs it";
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // A page's text, its lines as they stand on the page, with every run of white space as one
    // space, and ligatures ("ﬀ") as their letters.
    static QString PageText(const QString &pdf, int page)
    {
        const QString number = QString::number(page);
        return Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                  QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC)
            .simplified();
    }
};

TEST_F(stepsPdf, EveryPageStatesItsProblemOnA4)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("steps.pdf"));
    StepsWindow window(WorkedExampleWindow, kThreeSegments);
    ASSERT_TRUE(window.exportPdf(pdf));
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+19\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();

    const char *const windowLine =
        "Window: x from -2 to 4, y from -2 to 3; in pixels x from 240 to 420, y from 330 to 180.";
    const char *const segmentLines[3] = {
        "Segment: from (-5, -4) to (7, 5), in pixels from (150, 390) to (510, 120); S = (-5, -4), D = (12, "
        "9).",
        "Segment: from (0, -3) to (7, 9), in pixels from (300, 360) to (510, 0); S = (0, -3), D = (7, 12).",
        "Segment: from (-6, 5) to (-3, 6), in pixels from (120, 120) to (210, 90); S = (-6, 5), D = (3, 1).",
    };
    const char *const resultLines[3] = {
        "Result: t_enter = 1/4, t_leave = 3/4; the visible part runs from (-2, -7/4) to (4, 11/4), in pixels "
        "from (240, 322) to (420, 188).",
        "Result: t_enter = 1/12, t_leave = 1/2; the visible part runs from (7/12, -2) to (7/2, 3), in pixels "
        "from (317, 330) to (405, 180).",
        "Result: t_enter = 1, t_leave = 0; not visible.",
    };
    for (int page = 1; page <= 18; ++page) {
        const int segment = (page - 1) / kRectangleSteps, step = (page - 1) % kRectangleSteps;
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string text = PageText(pdf, page).toStdString();
        const std::string title =
            "Segment " + std::to_string(segment + 1) + " of 3 · Step " + std::to_string(step + 1) + " of 6";
        for (const std::string &wanted :
             {title, std::string(windowLine), std::string(segmentLines[segment]),
              std::string(resultLines[segment]), std::string("edge W D·N W·N t effect")})
            EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\nin: " << text;
    }
    const std::string overview = PageText(pdf, 19).toStdString();
    for (const char *wanted : {"All segments together", windowLine, "Segments: 3; visible: 2.",
                               "(240, 322) – (420, 188)", "(317, 330) – (405, 180)", "not visible"})
        EXPECT_NE(overview.find(wanted), std::string::npos) << wanted << "\nin: " << overview;
}

// Printed on A4 the field is 6 inches wide (each of its 600 pixels a hundredth of an inch) and the
// table's words are of a book's size.
TEST_F(stepsPdf, TheFieldAndTheTableReadWhenPrinted)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("steps.pdf"));
    StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
    ASSERT_TRUE(window.exportPdf(pdf));
    const QStringList images = Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2); // below the header and its rule
    ASSERT_EQ(images.size(), kRectangleSteps) << "the field's picture, once a page";
    for (const QString &line : images) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        ASSERT_GE(f.size(), 14) << line.toStdString();
        EXPECT_EQ(f[3], QString::number(FieldWidth)) << line.toStdString();
        EXPECT_EQ(f[4], QString::number(FieldHeight)) << line.toStdString();
        EXPECT_EQ(f[12], QStringLiteral("100")) << line.toStdString(); // x-ppi: 600 pixels over 6 inches
    }
    // The words' boxes, in points: the table's header word "effect" at least 9 points high.
    const QString boxes = Tool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")})
                              .normalized(QString::NormalizationForm_KC);
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">effect</word>"));
    const QRegularExpressionMatch m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    EXPECT_GE(m.captured(4).toDouble() - m.captured(2).toDouble(), 9.0);
}

} // namespace
