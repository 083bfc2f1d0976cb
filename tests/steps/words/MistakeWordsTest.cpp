// Every mistake practice can name, in a row's cell or the result's, has its words in English and in
// Russian, each its own; and every family of them a short name for the summary.
#include "steps/core/Problem.h"
#include "steps/words/PracticeWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One expected wording. The cell is a plain int because result decides which enum it belongs to,
// and Words casts it back to that one; a row whose flag and cell disagree would ask for the words
// of some other cell.
struct WordsCase
{
    const char *name;
    bool result; // a result cell's mistake, else a row cell's
    int cell;    // RowCell or ResultCell
    Mistake mistake;
};

// A mistake has several rows where it is tried in more than one cell: VjMinusS in W and in WN,
// Givens in ten cells. The names become test name suffixes, so each must be unique and hold only
// letters, digits and underscores.
const WordsCase kWordsCases[] = {
    {"FromYourW", false, int(RowCell::WN), Mistake::FromYourW},
    {"FromYourDN", false, int(RowCell::T), Mistake::FromYourDN},
    {"FromYourWN", false, int(RowCell::T), Mistake::FromYourWN},
    {"FromYourDNAndWN", false, int(RowCell::T), Mistake::FromYourDNAndWN},
    {"FromYourT", false, int(RowCell::Effect), Mistake::FromYourT},
    {"VjMinusS", false, int(RowCell::W), Mistake::VjMinusS},
    {"VjMinusSCarried", false, int(RowCell::WN), Mistake::VjMinusS},
    {"OtherEnd", false, int(RowCell::W), Mistake::OtherEnd},
    {"Reversed", false, int(RowCell::DN), Mistake::Reversed},
    {"NormalReversed", false, int(RowCell::WN), Mistake::NormalReversed},
    {"EdgeAsNormal", false, int(RowCell::DN), Mistake::EdgeAsNormal},
    {"MinusDropped", false, int(RowCell::T), Mistake::MinusDropped},
    {"UpsideDown", false, int(RowCell::T), Mistake::UpsideDown},
    {"NoTWhenParallel", false, int(RowCell::T), Mistake::NoTWhenParallel},
    {"TWhenNotParallel", false, int(RowCell::T), Mistake::TWhenNotParallel},
    {"CaseSwapped", false, int(RowCell::Effect), Mistake::CaseSwapped},
    {"MaxMinSwapped", false, int(RowCell::Effect), Mistake::MaxMinSwapped},
    {"OutsideKept", false, int(RowCell::Effect), Mistake::OutsideKept},
    {"MaxMinSwappedAndOutsideKept", false, int(RowCell::Effect), Mistake::MaxMinSwappedAndOutsideKept},
    {"BoundaryRejectsNothing", false, int(RowCell::Effect), Mistake::BoundaryRejectsNothing},
    {"OnTheLineIsInside", false, int(RowCell::Effect), Mistake::OnTheLineIsInside},
    {"ParallelRule", false, int(RowCell::Effect), Mistake::ParallelRule},
    {"NotParallel", false, int(RowCell::Effect), Mistake::NotParallel},
    {"RejectionForgotten", false, int(RowCell::Effect), Mistake::RejectionForgotten},
    {"NotWhole", false, int(RowCell::DN), Mistake::NotWhole},
    {"GivensOfW", false, int(RowCell::W), Mistake::Givens},
    {"GivensOfDN", false, int(RowCell::DN), Mistake::Givens},
    {"GivensOfWN", false, int(RowCell::WN), Mistake::Givens},
    {"GivensOfT", false, int(RowCell::T), Mistake::Givens},
    {"GivensOfTheEffect", false, int(RowCell::Effect), Mistake::Givens},
    {"HalfToEven", true, int(ResultCell::StartPixelY), Mistake::HalfToEven},
    {"RangeAfterRejection", true, int(ResultCell::TEnter), Mistake::RangeAfterRejection},
    {"NothingVisibleAfterRejection", true, int(ResultCell::Visible), Mistake::RangeAfterRejection},
    {"PointTouch", true, int(ResultCell::Visible), Mistake::PointTouch},
    {"EndsSwapped", true, int(ResultCell::EndX), Mistake::EndsSwapped},
    {"APixelNotWhole", true, int(ResultCell::EndPixelX), Mistake::NotWhole},
    {"GivensOfTEnter", true, int(ResultCell::TEnter), Mistake::Givens},
    {"GivensOfTLeave", true, int(ResultCell::TLeave), Mistake::Givens},
    {"GivensOfVisible", true, int(ResultCell::Visible), Mistake::Givens},
    {"GivensOfAnEnd", true, int(ResultCell::StartY), Mistake::Givens},
    {"GivensOfAPixel", true, int(ResultCell::StartPixelX), Mistake::Givens},
};

// The words for one table row in whatever language is installed at the moment of the call, so
// calling it before and after Russian goes in gives the two versions to compare. Only row mistakes
// need the trace, here that of a default Problem.
QString Words(const WordsCase &c)
{
    const ClipTrace trace = TraceProblem(Problem{});
    return c.result ? ResultMistakeText(ResultCell(c.cell), c.mistake, FieldAxes{})
                    : MistakeText(trace, 2, RowCell(c.cell), c.mistake);
}

// The application the translations need, Russian installed for the scope of one.
class Russian
{
public:
    // A gtest ASSERT cannot be used in a constructor, so the result of the load is kept for the
    // test to check through loaded().
    Russian()
    {
        m_loaded = m_translator.load(QStringLiteral(CYRUSBECK_STEPS_RU_QM));
        QCoreApplication::installTranslator(&m_translator);
    }
    // Puts the English words back when the scope ends, also when a failed ASSERT leaves the test
    // early, so that the next case starts from English.
    ~Russian() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    // The application keeps only a pointer to the translator, so it has to live as long as it is
    // installed.
    QTranslator m_translator;
    bool m_loaded = false;
};

class mistakeWords : public testing::TestWithParam<WordsCase>
{
protected:
    static void SetUpTestSuite() { app = new QCoreApplication(argc, argv); }
    static void TearDownTestSuite() { delete app; }
    // QCoreApplication takes argc by reference and needs it and argv valid for its whole life, so
    // they are static rather than locals of the set-up.
    static inline int argc = 1;
    static inline char name[] = "mistake_words";
    static inline char *argv[] = {name, nullptr};
    static inline QCoreApplication *app = nullptr;
};

TEST_P(mistakeWords, EachMistakeIsSaidInBothLanguages)
{
    // Taken before Russian is constructed; after that the same call would give the translation.
    const QString english = Words(GetParam());
    EXPECT_GT(english.size(), 10) << english.toStdString();
    EXPECT_TRUE(english.endsWith(QLatin1Char('.'))) << english.toStdString();
    const Russian russian;
    ASSERT_TRUE(russian.loaded());
    const QString words = Words(GetParam());
    EXPECT_NE(words, english) << "translated";
    // Words where the English has them (a formula alone, as W's givens, is the same in both).
    if (english.contains(QRegularExpression(QStringLiteral("[a-z]{3,}")))) {
        // The ё is listed apart because it lies outside the range а-я in Unicode.
        EXPECT_TRUE(words.contains(QRegularExpression(QStringLiteral("[а-яё]")))) << words.toStdString();
    }
    // Nothing of the English left but the formulas' names.
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("\\b(the|is|and|of|a|an)\\b"))))
        << words.toStdString();
}

INSTANTIATE_TEST_SUITE_P(cases, mistakeWords, testing::ValuesIn(kWordsCases),
                         [](const testing::TestParamInfo<WordsCase> &info) {
                             // Gives names such as
                             // cases/mistakeWords.EachMistakeIsSaidInBothLanguages/FromYourW, so a
                             // failure names its row instead of an index.
                             return std::string(info.param.name);
                         });

// A TEST_F on a parameterized fixture has no parameter, and GetParam() would abort here, so the
// test walks the table itself.
TEST_F(mistakeWords, EveryFamilyHasAShortNameOfItsOwn)
{
    for (const bool translated : {false, true}) {
        // A pointer, so that only the second pass installs Russian; it is removed at the end of
        // that pass.
        std::unique_ptr<Russian> russian;
        if (translated)
            russian = std::make_unique<Russian>();
        // Both sets start empty in each language, so a name is compared only with others of its
        // own language.
        std::set<QString> names;
        std::set<Mistake> families;
        for (const WordsCase &c : kWordsCases) {
            if (c.mistake == Mistake::Givens)
                continue;
            const Mistake family = MistakeFamily(c.mistake);
            const QString name = MistakeName(c.mistake);
            EXPECT_FALSE(name.isEmpty()) << c.name;
            EXPECT_EQ(name, MistakeName(family)) << c.name << ": named as its family";
            // Only the first row of a family tries its name for uniqueness. VjMinusS enters its
            // family and name; VjMinusSCarried then finds the family already there and skips the
            // check, which would otherwise report the shared name as a duplicate.
            if (families.insert(family).second) {
                EXPECT_TRUE(names.insert(name).second)
                    << c.name << ": " << name.toStdString() << " named twice";
            }
        }
    }
}

} // namespace
