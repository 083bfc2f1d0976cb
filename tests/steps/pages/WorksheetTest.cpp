// Worksheets: a page a problem drawn from the seed, stating the problem and leaving its table
// empty, then the answer key; the same pages for the same seed, written with no display, refused
// with status 2 for a bad count or a name the system cannot write under, and with status 1, leaving
// nothing, where the file cannot be written (a missing folder, a size limit, a pipe).
#include "steps/pages/Worksheet.h"
#include "steps/core/ProblemKinds.h"
#include "steps/pages/StepPage.h"
#include "steps/picture/BasePicture.h"
#include "steps/picture/StepFrame.h"
#include "steps/ui/StepsWindow.h"
#include "steps/ui/WorksheetDialog.h"
#include "steps/words/Statements.h"
#include "steps/words/TableWords.h"
#include "support/Emulator.h"
#include "support/NoDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

int PdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QString::fromLatin1(file.readAll())
        .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
}

TEST(worksheet, APageAProblemThenTheAnswerKey)
{
    QTemporaryDir dir;
    for (const auto &[count, keyPages] : {std::pair{3, 1}, std::pair{10, 3}}) {
        const QString path = dir.filePath(QStringLiteral("sheet-%1.pdf").arg(count));
        ASSERT_FALSE(WriteWorksheet(path, WorksheetRequest{5, {{std::nullopt, count}}}));
        EXPECT_EQ(PdfPages(path), count + keyPages) << count << " problems";
    }
}

// A long write tells its progress, a problem at a time up to all of them, the key's included
// wherever it goes; stopped, it leaves no file at all.
TEST(worksheet, ProgressIsToldAndAStoppedWriteLeavesNothing)
{
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("sheets.pdf")),
                  key = dir.filePath(QStringLiteral("key.pdf"));
    for (const auto &[place, perProblem] :
         {std::pair{KeyPlace::AfterTheSheets, 2}, std::pair{KeyPlace::OwnFile, 2},
          std::pair{KeyPlace::LeftOut, 1}}) {
        WorksheetRequest request{7, {{std::nullopt, 2}}, ProblemLevel::Plain, 3, place};
        std::vector<std::pair<int, int>> told;
        ASSERT_FALSE(WriteWorksheet(sheets, request, key, [&](int done, int total) {
            told.emplace_back(done, total);
            return true;
        }));
        const int total = 3 * 2 * perProblem;
        ASSERT_EQ(told.size(), std::size_t(total));
        for (int i = 0; i < total; ++i)
            EXPECT_EQ(told[std::size_t(i)], std::pair(i + 1, total));
        ASSERT_TRUE(QFile::remove(sheets));
        EXPECT_EQ(QFile::remove(key), place == KeyPlace::OwnFile);

        // Stopped on the sheets, and on the key.
        for (const int stopAt : {2, total}) {
            const std::optional<WriteFailure> stopped =
                WriteWorksheet(sheets, request, key, [&](int done, int) { return done < stopAt; });
            EXPECT_TRUE(stopped);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
                << "stopped at " << stopAt;
        }
    }
}

// The program's picture draws the window over a segment on its edge, which so disappears; the
// sheet's segment over it shows, as dashes a grey print keeps, its ends as dots.
TEST(worksheet, ASegmentOnAnEdgeShowsOverItInGreyToo)
{
    const Problem problem{GridWindow{1, 1, 9, 5}, {{9, 2}, {9, 4}}}; // on the right edge
    const BasePicture base = DrawBasePicture(problem, false);
    const FieldAxes axes = base.axes();
    const ClipTrace trace = TraceProblem(problem, axes);
    QImage sheet = base.image.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&sheet);
        PaintSegmentOnTop(painter, QPointF(0, 0), 1, trace, axes);
    }
    const auto greys = [&](const QImage &image) {
        std::set<int> seen;
        for (int y = PixelY(axes, 4) + 6; y <= PixelY(axes, 2) - 6; ++y)
            seen.insert(qGray(image.pixel(PixelX(axes, 9), y)) / 64); // four shades
        return seen;
    };
    EXPECT_EQ(greys(base.image).size(), 1u) << "the edge alone, the segment under it";
    const std::set<int> dashes = greys(sheet);
    EXPECT_TRUE(dashes.count(0)) << "dark dashes";
    EXPECT_TRUE(dashes.count(3)) << "clear gaps";
    for (const int y : {2, 4})
        EXPECT_LT(qGray(sheet.pixel(PixelX(axes, 9) + 2, PixelY(axes, y))), 128)
            << "a dot at the end at y " << y;
}

// The worksheet's givens are what a student works from: the window, the segment, S, D, the corners
// and the normals, and nothing of the answer.
TEST(worksheet, TheGivensStateTheProblemAndNothingOfItsAnswer)
{
    for (const Problem &p : ProblemsOfSeed(9, 20, std::nullopt)) {
        const ClipTrace trace = TraceProblem(p);
        const QStringList givens = GivensStatement(p.window, trace, FieldAxes{});
        const QString text = givens.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("Window: x from %1 to %2")
                                      .arg(p.window.sides()->left)
                                      .arg(p.window.sides()->right)));
        EXPECT_TRUE(text.contains(QStringLiteral("S = (%1, %2)").arg(p.segment.p1.x).arg(p.segment.p1.y)));
        EXPECT_TRUE(text.contains(QStringLiteral("D = (%1, %2)")
                                      .arg(p.segment.p2.x - p.segment.p1.x)
                                      .arg(p.segment.p2.y - p.segment.p1.y)));
        for (int j = 1; j <= 4; ++j) {
            const EdgeStep &e = trace.edges[j - 1];
            EXPECT_TRUE(text.contains(QStringLiteral("V%1 = (%2, %3)").arg(j).arg(e.V.x).arg(e.V.y)));
            EXPECT_TRUE(text.contains(QStringLiteral("N%1 = (%2, %3)").arg(j).arg(e.N.x).arg(e.N.y)));
        }
        EXPECT_FALSE(text.contains(QStringLiteral("t_enter"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("visible"))) << text.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// The program itself, and the PDF read back by poppler's tools. A cross-built suite leaves these to
// the native one (support/Emulator.h says why).

class worksheetProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CYRUSBECK_STEPS_IN_EMULATOR)
            GTEST_SKIP() << kNoProcessInEmulator;
    }

    struct Run
    {
        int status;
        QString err;
    };

    static Run Steps(const QStringList &arguments)
    {
        const ProcessRun run = RunWithNoDisplay(QStringLiteral(CYRUSBECK_STEPS_PATH), arguments);
        EXPECT_TRUE(run.finished);
        return Run{run.status, QString::fromUtf8(run.err)};
    }

    static QByteArray Tool(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForStarted()) << program.toStdString() << " is missing: tools/setup installs it";
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }

    // The text as laid out on the page, or in the order it was painted (a paragraph's lines in
    // turn, the rules beside the field too); as it copies, ligatures and all.
    static QString Text(const QString &pdf, const char *mode = "-layout")
    {
        return QString::fromUtf8(
            Tool(QStringLiteral("pdftotext"), {QLatin1String(mode), pdf, QStringLiteral("-")}));
    }
};

// Written with no display, twice: the same text and the same pages rendered (the PDF's own bytes
// carry the time they were written).
TEST_F(worksheetProcess, TheSameSeedGivesTheSamePagesWithNoDisplay)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf")),
                  second = dir.filePath(QStringLiteral("second.pdf"));
    for (const QString &path : {first, second}) {
        const Run run = Steps({QStringLiteral("--worksheet=") + path, QStringLiteral("--count=3"),
                               QStringLiteral("--seed=5"), QStringLiteral("--kind=crossing")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString());
    }
    const QString text = Text(first);
    EXPECT_EQ(text, Text(second));
    for (const QString &pdf : {first, second})
        Tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, pdf.chopped(4)});
    const QStringList pages =
        QDir(dir.path()).entryList({QStringLiteral("first-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 4) << "three problems and the key";
    for (const QString &page : pages) {
        const QImage a(dir.filePath(page)),
            b(dir.filePath(QString(page).replace(QStringLiteral("first"), QStringLiteral("second"))));
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b) << page.toStdString();
    }

    // Each problem's page states it and leaves its answer to the student; the key gives every one.
    const std::vector<Problem> problems = ProblemsOfSeed(5, 3, ProblemKind::Crossing);
    const QStringList sheets = text.split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 4);
    for (int k = 0; k < 3; ++k) {
        const QString page = sheets[k].simplified();
        const Problem &p = problems[std::size_t(k)];
        const ClipTrace trace = TraceProblem(p);
        SCOPED_TRACE("problem " + std::to_string(k + 1));
        EXPECT_TRUE(page.contains(QStringLiteral("Worksheet · variant 1 · problem %1 of 3").arg(k + 1)));
        EXPECT_FALSE(page.contains(QStringLiteral("seed"))) << "the seed, which gives the answers away";
        for (const QString &line : GivensStatement(p.window, trace, FieldAxes{}))
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\nin: " << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("edge W D·N W·N t effect")));
        EXPECT_FALSE(page.contains(QStringLiteral("Result:")));
        EXPECT_TRUE(page.contains(QStringLiteral("Variant 1 · page %1 of 3").arg(k + 1)));
        const QString key = sheets[3].simplified();
        EXPECT_TRUE(key.contains(QStringLiteral("Answer key · seed 5")));
        EXPECT_TRUE(key.contains(QStringLiteral("Answer key · page 1 of 1")));
        EXPECT_TRUE(key.contains(QStringLiteral("Variant 1 · problem %1 · crossing").arg(k + 1)));
        EXPECT_TRUE(key.contains(SegmentStatement(p.window, trace, FieldAxes{}).back())) << key.toStdString();
    }
}

// A problem page a student can work alone: the name line, the task, every rule the key follows,
// the effect's boxes to tick in every row; words that copy as they read.
TEST_F(worksheetProcess, AProblemPageStatesItsTaskAndRules)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run run = Steps(
        {QStringLiteral("--worksheet=") + pdf, QStringLiteral("--count=1"), QStringLiteral("--seed=3")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString page = Text(pdf, "-raw").split(QLatin1Char('\f')).front().simplified();
    const QString expected[] = {
        QStringLiteral("Name: ______________________________ Class: __________ Date: ______________"),
        QStringLiteral(
            "Clip the segment against the window by the Cyrus–Beck algorithm: fill in the table edge "
            "by edge, ticking each edge's case and action, then give t_enter, t_leave and the visible "
            "part."),
        QStringLiteral("Rules"),
        QStringLiteral("Edge j runs from V(j−1) to Vj, V0 being V4; Nj is its inner normal and W = S − "
                       "Vj."), // of a rectangle
        QStringLiteral("where D·N ≠ 0, t = −W·N / D·N."),
        QStringLiteral("D·N > 0, entering: rejected if t > 1, else t_enter := t if t > t_enter."),
        QStringLiteral("D·N < 0, leaving: rejected if t < 0, else t_leave := t if t < t_leave."),
        QStringLiteral("D·N = 0, parallel: rejected if W·N < 0 (outside), else no change."),
        QStringLiteral("After a rejection t_enter = 1 and t_leave = 0;"),
        QStringLiteral("Visible if t_enter < t_leave: from S + t_enter·D to S + t_leave·D."),
        QStringLiteral("Pixels: 300 + 30·x across, 270 − 30·y down; a half goes to the even pixel."),
        QStringLiteral("edge W D·N W·N t effect"),
    };
    for (const QString &line : expected)
        EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\nin: " << page.toStdString();
    const QString boxes = QStringLiteral("☐ entering ☐ leaving ☐ parallel ☐ t_enter := t ☐ t_leave := t ☐ no "
                                         "change ☐ rejected");
    EXPECT_EQ(page.count(boxes), 4) << "a row of boxes an edge";
    for (const QChar ligature : {QChar(0xfb00), QChar(0xfb01), QChar(0xfb02)})
        EXPECT_FALSE(page.contains(ligature)) << page.toStdString();
}

// Problems on polygon windows: the page states the polygon and a rule of its n edges, with a row of
// boxes an edge; the key works every edge out.
TEST_F(worksheetProcess, APolygonSheetAndItsKey)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("polygons.pdf"));
    const Run run =
        Steps({QStringLiteral("--worksheet=") + pdf, QStringLiteral("--count=2"), QStringLiteral("--seed=11"),
               QStringLiteral("--shape=polygon"), QStringLiteral("--kind=crossing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const std::vector<Problem> problems =
        ProblemsOfSeed(11, 2, ProblemKind::Crossing, ProblemLevel::Plain, WindowShape::Polygon);
    const QStringList pages = Text(pdf, "-raw").split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    const QString key = pages[2].simplified();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("problem " + std::to_string(k + 1));
        const Problem &p = problems[std::size_t(k)];
        ASSERT_EQ(p.window.sides(), nullptr);
        const int n = p.window.pass().count;
        const ClipTrace trace = TraceProblem(p);
        const QString page = pages[k].simplified();
        EXPECT_TRUE(page.contains(QStringLiteral("Window: the polygon V1 … V%1").arg(n)))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("V0 being V%1;").arg(n))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("☐ entering ☐ leaving ☐ parallel")), n)
            << "a row of boxes an edge";
        EXPECT_TRUE(key.contains(SegmentStatement(p.window, trace, FieldAxes{}).back())) << key.toStdString();
    }

    // An octagon's page (seed 22's first) holds its eight rows, the result's blanks and the footer.
    const QString octagon = dir.filePath(QStringLiteral("octagon.pdf"));
    ASSERT_EQ(
        Steps({QStringLiteral("--worksheet=") + octagon, QStringLiteral("--count=1"),
               QStringLiteral("--seed=22"), QStringLiteral("--shape=polygon"), QStringLiteral("--no-key")})
            .status,
        0);
    ASSERT_EQ(ProblemsOfSeed(22, 1, std::nullopt, ProblemLevel::Plain, WindowShape::Polygon)
                  .front()
                  .window.pass()
                  .count,
              8);
    const QString page = Text(octagon, "-raw").split(QLatin1Char('\f')).front().simplified();
    EXPECT_EQ(page.count(QStringLiteral("☐ entering ☐ leaving ☐ parallel")), 8);
    EXPECT_TRUE(page.contains(QStringLiteral("The visible part from (______, ______)")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Variant 1 · page 1 of 1"))) << page.toStdString();
}

// A class set: a sheet a variant, its pages numbered within it, the key in a file of its own that
// opens with every variant's results; or no key at all. Where the key cannot be written, neither
// file is, and an earlier sheet of the name stays as it was.
TEST_F(worksheetProcess, AClassSetWithItsKeyApartOrWithoutOne)
{
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("sheets.pdf")),
                  key = dir.filePath(QStringLiteral("key.pdf"));
    const Run run = Steps({QStringLiteral("--worksheet=") + sheets, QStringLiteral("--key=") + key,
                           QStringLiteral("--variants=3"), QStringLiteral("--count=2"),
                           QStringLiteral("--seed=11"), QStringLiteral("--kind=crossing")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPages(sheets), 6);
    const QStringList pages = Text(sheets).split(QLatin1Char('\f'));
    for (int p = 0; p < 6; ++p) {
        const QString page = pages.value(p).simplified();
        EXPECT_TRUE(page.contains(
            QStringLiteral("Worksheet · variant %1 · problem %2 of 2").arg(p / 2 + 1).arg(p % 2 + 1)))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Variant %1 · page %2 of 2").arg(p / 2 + 1).arg(p % 2 + 1)));
        EXPECT_FALSE(page.contains(QStringLiteral("Answer key")));
    }
    const QString keyText = Text(key, "-raw").simplified();
    EXPECT_TRUE(keyText.contains(QStringLiteral("Answer key · seed 11 · variants 1 to 3")));
    EXPECT_TRUE(
        keyText.contains(QStringLiteral("variant problem kind t_enter t_leave visible part in pixels")));
    const auto variants = VariantsOfSeed(11, {{ProblemKind::Crossing, 2}}, 3);
    for (int v = 0; v < 3; ++v) {
        for (int k = 0; k < 2; ++k) {
            const ClipTrace trace = TraceProblem(variants[std::size_t(v)][std::size_t(k)]);
            const int n = EdgeCount(trace);
            const QString row = QStringLiteral("%1 %2 crossing").arg(v + 1).arg(k + 1);
            EXPECT_TRUE(keyText.contains(row + QLatin1Char(' ') + RangeFraction(trace, n, true)))
                << row.toStdString();
            EXPECT_TRUE(
                keyText.contains(QStringLiteral("Variant %1 · problem %2 · crossing").arg(v + 1).arg(k + 1)));
        }
    }

    const QString alone = dir.filePath(QStringLiteral("alone.pdf"));
    ASSERT_EQ(Steps({QStringLiteral("--worksheet=") + alone, QStringLiteral("--no-key"),
                     QStringLiteral("--count=2"), QStringLiteral("--seed=11")})
                  .status,
              0);
    EXPECT_EQ(PdfPages(alone), 2);
    EXPECT_FALSE(Text(alone).contains(QStringLiteral("Answer key")));

    // The key's folder is missing: nothing new is written, the earlier sheet is kept.
    QFile earlier(alone);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    const QString lost = dir.filePath(QStringLiteral("missing/key.pdf"));
    const Run failed = Steps({QStringLiteral("--worksheet=") + alone, QStringLiteral("--key=") + lost,
                              QStringLiteral("--count=2"), QStringLiteral("--seed=12")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.startsWith(QStringLiteral("cyrusbeck-steps: cannot write %1: ").arg(lost)))
        << failed.err.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        (QStringList{QStringLiteral("alone.pdf"), QStringLiteral("key.pdf"), QStringLiteral("sheets.pdf")}));
}

// Each run is a shell line, the program as $0 and an empty folder as $1: what it writes where it
// cannot or must not, said in one line with its status, and nothing left in the folder.
TEST_F(worksheetProcess, ABadRequestOrAFileThatCannotBeWrittenLeavesNothing)
{
    struct Case
    {
        const char *what, *line;
        int status;
        QString err; // the start of the line, and the whole of it where it ends with a newline
    };
    const QString cannot = QStringLiteral("cyrusbeck-steps: cannot write %1/");
    const Case cases[] = {
        {"a folder that is not there", R"(exec "$0" --worksheet="$1/missing/sheet.pdf")", 1,
         cannot + QStringLiteral("missing/sheet.pdf: ")},
        {"a bad count", R"(exec "$0" --worksheet="$1/sheet.pdf" --count=0)", 2, QString()},
        {"a size limit", R"(ulimit -f 8 && exec "$0" --worksheet="$1/sheet.pdf" --count=2)", 1,
         cannot + QStringLiteral("sheet.pdf: File too large\n")},
        {"a pipe", R"(mkfifo "$1/pipe" && exec "$0" --worksheet="$1/pipe")", 1,
         cannot + QStringLiteral("pipe: it is a device or a pipe, not an ordinary file\n")},
        {"a name not in UTF-8", R"(exec "$0" --worksheet="$1/$(printf 'bad\377').pdf")", 2,
         QStringLiteral(
             "cyrusbeck-steps: --worksheet: the file name is not valid in this system's encoding\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const ProcessRun run =
            RunWithNoDisplay(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(c.line),
                                                         QStringLiteral(CYRUSBECK_STEPS_PATH), dir.path()});
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QString err = QString::fromUtf8(run.err), expected = c.err.arg(dir.path());
        if (expected.endsWith(QLatin1Char('\n')))
            EXPECT_EQ(err.toStdString(), expected.toStdString());
        else
            EXPECT_TRUE(err.startsWith(expected)) << err.toStdString();
        QStringList left = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        if (left.removeOne(QStringLiteral("pipe"))) {
            EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("pipe"))).isFile()) << "the pipe is still one";
        }
        EXPECT_EQ(left, QStringList());
    }
}

// While practising, a worksheet gives nothing of the seed being practised away: it is drawn from a
// seed of its own, which its pages state; outside practice it is the window's seed.
TEST_F(worksheetProcess, WhilePractisingASheetHasASeedOfItsOwn)
{
    QTemporaryDir dir;
    const QString practising = dir.filePath(QStringLiteral("practising.pdf")),
                  viewing = dir.filePath(QStringLiteral("viewing.pdf"));
    const Problem first = ProblemsOfSeed(7, 1, std::nullopt).front();
    StepsWindow window(first.window, {first.segment});
    window.setProblemSource(7, std::nullopt, 1);
    window.setPractising(true);
    ASSERT_TRUE(window.exportWorksheet(practising, 1));
    const QString text = Text(practising);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("seed 7\\b")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Answer key · seed "))) << "its own seed, stated";
    window.setPractising(false);
    ASSERT_TRUE(window.exportWorksheet(viewing, 1));
    EXPECT_TRUE(Text(viewing).contains(QRegularExpression(QStringLiteral("Answer key · seed 7\\b"))));
}

// From the window, a sheet is drawn on the window's shape unless another is chosen; the dialog
// offers the window's own first.
TEST_F(worksheetProcess, FromTheWindowASheetOnTheShapeChosen)
{
    QTemporaryDir dir;
    const QString triangles = dir.filePath(QStringLiteral("triangles.pdf")),
                  polygons = dir.filePath(QStringLiteral("polygons.pdf"));
    StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
    window.setProblemSource(5, std::nullopt, 0, ProblemLevel::Plain, WindowShape::Polygon);
    EXPECT_EQ(WorksheetDialog(WindowShape::Polygon).shape(), WindowShape::Polygon);
    ASSERT_TRUE(window.exportWorksheet(triangles, 1, 1, KeyPlace::LeftOut, QString(), WindowShape::Triangle));
    EXPECT_TRUE(Text(triangles).contains(QStringLiteral("Window: the polygon V1 … V3 ="))) << "a triangle";
    ASSERT_TRUE(window.exportWorksheet(polygons, 1, 1, KeyPlace::LeftOut));
    const int n = ProblemsOfSeed(5, 1, std::nullopt, ProblemLevel::Plain, WindowShape::Polygon)
                      .front()
                      .window.pass()
                      .count;
    EXPECT_TRUE(Text(polygons).contains(QStringLiteral("Window: the polygon V1 … V%1 =").arg(n)))
        << "the window's";
}

} // namespace
