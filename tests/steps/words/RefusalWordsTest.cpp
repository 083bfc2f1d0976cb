// A polygon window the step view refuses is refused in the words the trace uses, and in Russian
// with the vertex it names written the Russian way.
#include "reading/GridInput.h"
#include "steps/words/Refusals.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct PolygonRefusal
{
    const char *text;
    const char *russianHas; // a part of the Russian words
};

const PolygonRefusal kRefusals[] = {
    {"1", "введено чисел: 1"},
    {"0,0,4,0,2", "введено чисел: 5"},
    {"0,0,4,0,2,z", "y3"},
    {"0,0,4,0,4,4,2,1,0,4", "в вершине 4 (2; 1)"},
    {"0,0,4,0,2,0,2,3", "в вершине 2 (4; 0)"},
    {"0,0,2,2,2,0,0,2", "пересекает саму себя"},
};

TEST(refusalWords, APolygonIsRefusedInTheTracesWordsAndInRussian)
{
    int argc = 1;
    char name[] = "refusal_words";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const PolygonRefusal &c : kRefusals) {
        SCOPED_TRACE(c.text);
        const PolygonOrError parsed = ParsePolygon(c.text);
        ASSERT_TRUE(std::holds_alternative<InputError>(parsed));
        const InputError &error = std::get<InputError>(parsed);
        EXPECT_EQ(RefusalText(error).toStdString(), InputErrorText(error));

        QTranslator russian;
        ASSERT_TRUE(russian.load(QStringLiteral(CYRUSBECK_STEPS_RU_QM)));
        QCoreApplication::installTranslator(&russian);
        const QString words = RefusalText(error);
        QCoreApplication::removeTranslator(&russian);
        EXPECT_TRUE(words.contains(QString::fromUtf8(c.russianHas))) << words.toStdString();
        EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("\\b(the|is|and|of|a|an)\\b"))))
            << words.toStdString();
    }
}

} // namespace
