#include "PracticeAnswers.h"

#include "reading/Digits.h"
#include "steps/core/ExactValues.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <sstream>

namespace {

constexpr std::int64_t kLimit = std::int64_t(1) << 31; // a part's size must stay below it

// The text with "−" (U+2212) as '-', and without spaces at its ends.
std::string Plain(const std::string &text)
{
    std::string out;
    const std::string minus = "\xE2\x88\x92";
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, minus.size(), minus) == 0) {
            out += '-';
            i += minus.size();
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) { // a no-break space
            out += ' ';
            i += 2;
        } else {
            out += text[i++];
        }
    }
    const auto first = out.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

// Reads the parts of a number from text[at]: spaces, then a sign, then spaces, then digits (and a
// decimal part where allowed). Moves at past them.
struct Reader
{
    const std::string &text;
    std::size_t at = 0;

    void spaces()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    bool take(char c)
    {
        spaces();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // A signed whole number below 2^31 in size.
    std::optional<std::int64_t> whole()
    {
        const bool negative = take('-') || (take('+'), false);
        spaces();
        const Digits digits = ReadDigits(std::string_view(text).substr(at), kLimit - 1);
        if (!digits.value)
            return std::nullopt;
        at += digits.length;
        const auto v = std::int64_t(*digits.value);
        return negative ? -v : v;
    }
    bool done()
    {
        spaces();
        return at == text.size();
    }
};

std::optional<double> Decimal(const std::string &plain)
{
    // [sign] digits? (. or ,) digits, no spaces inside the digits.
    std::string text;
    std::size_t i = 0;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+'))
        text += plain[i++];
    while (i < plain.size() && plain[i] == ' ')
        ++i;
    std::size_t before = 0, after = 0;
    while (i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i])))
        text += plain[i++], ++before;
    if (i == plain.size() || (plain[i] != '.' && plain[i] != ','))
        return std::nullopt;
    text += '.';
    ++i;
    while (i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i])))
        text += plain[i++], ++after;
    if (i != plain.size() || after == 0 || before > 10)
        return std::nullopt;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (!in || v >= double(kLimit) || v <= -double(kLimit))
        return std::nullopt;
    return v;
}

Answer Unreadable()
{
    Answer a;
    a.kind = Answer::Kind::Unreadable;
    return a;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

Answer ReadNumberAnswer(const std::string &text, bool wholeOnly)
{
    const std::string plain = Plain(text);
    if (plain.empty())
        return Answer{};
    if (const std::optional<double> d = wholeOnly ? std::nullopt : Decimal(plain)) {
        Answer a;
        a.kind = Answer::Kind::Number;
        a.decimal = *d;
        return a;
    }
    Reader r{plain};
    const std::optional<std::int64_t> numerator = r.whole();
    if (!numerator)
        return Unreadable();
    std::int64_t denominator = 1;
    if (!wholeOnly && r.take('/')) {
        const std::optional<std::int64_t> d = r.whole();
        if (!d || *d == 0)
            return Unreadable();
        denominator = *d;
    }
    if (!r.done())
        return Unreadable();
    Answer a;
    a.kind = Answer::Kind::Number;
    a.exact = LowestTerms(double(*numerator), double(denominator));
    return a;
}

Answer ReadTAnswer(const std::string &text, const std::vector<std::string> &noTWords)
{
    const std::string plain = Plain(text);
    const bool dash = plain == "-" || plain == "\xE2\x80\x94" || plain == "\xE2\x80\x93"; // -, —, –
    bool word = false;
    for (const std::string &w : noTWords)
        word = word || Lower(plain) == Lower(w);
    if (dash || word) {
        Answer a;
        a.kind = Answer::Kind::NoT;
        return a;
    }
    return ReadNumberAnswer(text);
}

VectorAnswer ReadVectorAnswer(const std::string &text)
{
    std::string plain = Plain(text);
    VectorAnswer v;
    if (plain.empty())
        return v;
    v.kind = Answer::Kind::Unreadable;
    Reader r{plain};
    const bool bracket = r.take('(');
    const std::optional<std::int64_t> x = r.whole();
    if (!x)
        return v;
    if (!r.take(',') && !r.take(';'))
        r.spaces(); // "-3 -2"
    const std::optional<std::int64_t> y = r.whole();
    if (!y || (bracket && !r.take(')')) || !r.done())
        return v;
    v.kind = Answer::Kind::Number;
    v.x = *x;
    v.y = *y;
    return v;
}

bool IsValue(const Answer &answer, const Fraction &value, double stored)
{
    if (answer.kind != Answer::Kind::Number)
        return false;
    if (answer.decimal)
        return *answer.decimal == stored;
    return answer.exact == value;
}

double AnswerValue(const Answer &answer)
{
    return answer.decimal ? *answer.decimal : StoredValue(answer.exact);
}
