#include "PracticeAnswers.h"

#include "reading/Digits.h"
#include "reading/Unseen.h"
#include "steps/core/ExactValues.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <sstream>

namespace {

constexpr std::int64_t kLimit = std::int64_t(1) << 31; // a part's size must stay below it

// The text with "−" (U+2212) as '-', a no-break space as a space, without the characters that show
// nothing and without spaces at its ends.
std::string Plain(const std::string &typed)
{
    const std::string text = WithoutUnseen(typed);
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

// A decimal, [sign] digits? (point or comma) digits, no spaces inside its digits: its digits as
// written without leading or trailing zeros, and the double it reads as; nothing for another text.
struct Decimal
{
    std::string digits;
    double value;
};

std::optional<Decimal> ReadDecimal(const std::string &plain)
{
    std::size_t i = 0;
    const bool negative = i < plain.size() && plain[i] == '-';
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+'))
        ++i;
    while (i < plain.size() && plain[i] == ' ')
        ++i;
    const Digits whole = ReadDigits(std::string_view(plain).substr(i), kLimit - 1);
    std::string before = plain.substr(i, whole.length);
    i += whole.length;
    if (i == plain.size() || (plain[i] != '.' && plain[i] != ',') || before.size() > 10)
        return std::nullopt;
    ++i;
    const Digits fraction = ReadDigits(std::string_view(plain).substr(i), 0);
    std::string after = plain.substr(i, fraction.length);
    if (i + fraction.length != plain.size() || after.empty())
        return std::nullopt;
    before.erase(0, std::min(before.find_first_not_of('0'), before.size()));
    after.erase(after.find_last_not_of('0') + 1);
    const std::string unsigned_ = (before.empty() ? "0" : before) + (after.empty() ? "" : "." + after);
    std::istringstream in(unsigned_);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (!in || v >= double(kLimit))
        return std::nullopt;
    const bool zero = unsigned_ == "0";
    return Decimal{(negative && !zero ? "-" : "") + unsigned_, negative ? -v : v};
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

Answer ReadNumberAnswer(const std::string &text)
{
    const std::string plain = Plain(text);
    if (plain.empty())
        return Answer{};
    Answer a;
    a.kind = Answer::Kind::Number;
    if (const std::optional<Decimal> d = ReadDecimal(plain)) {
        a.decimal = d->digits;
        a.value = d->value;
        return a;
    }
    Reader r{plain};
    const std::optional<std::int64_t> numerator = r.whole();
    if (!numerator)
        return Unreadable();
    std::int64_t denominator = 1;
    if (r.take('/')) {
        const std::optional<std::int64_t> d = r.whole();
        if (!d || *d == 0)
            return Unreadable();
        denominator = *d;
    }
    if (!r.done())
        return Unreadable();
    a.fraction = LowestTerms(double(*numerator), double(denominator));
    a.value = StoredValue(*a.fraction);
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
    const char close = r.take('(') ? ')' : r.take('[') ? ']' : '\0';
    const std::optional<std::int64_t> x = r.whole();
    if (!x)
        return v;
    if (!r.take(',') && !r.take(';'))
        r.spaces(); // "-3 -2"
    const std::optional<std::int64_t> y = r.whole();
    if (!y || (close && !r.take(close)) || !r.done())
        return v;
    v.kind = Answer::Kind::Number;
    v.x = *x;
    v.y = *y;
    return v;
}

std::optional<std::string> DecimalText(const Fraction &f)
{
    // Long division: the digits end where the remainder does, as they do for a denominator of 2s
    // and 5s alone, after at most 63 of them.
    std::int64_t rest = f.denominator;
    while (rest % 2 == 0)
        rest /= 2;
    while (rest % 5 == 0)
        rest /= 5;
    if (rest != 1)
        return std::nullopt;
    const std::uint64_t d = std::uint64_t(f.denominator);
    const std::uint64_t n = std::uint64_t(f.numerator < 0 ? -f.numerator : f.numerator);
    std::string text = (f.numerator < 0 ? "-" : "") + std::to_string(n / d);
    std::uint64_t remainder = n % d;
    if (remainder != 0)
        text += '.';
    for (; remainder != 0; remainder %= d) {
        remainder *= 10; // below 10 × 2^53: no wrapping
        text += char('0' + remainder / d);
    }
    return text;
}

bool IsExactly(const Answer &answer, const Fraction &value)
{
    if (answer.kind != Answer::Kind::Number)
        return false;
    if (answer.fraction)
        return *answer.fraction == value;
    return DecimalText(value) == answer.decimal;
}

bool IsValue(const Answer &answer, const Fraction &value, double stored)
{
    if (IsExactly(answer, value))
        return true;
    // Double division of two whole numbers below 2^53 rounds once: the double nearest the value.
    const double nearest = double(value.numerator) / double(value.denominator);
    return answer.kind == Answer::Kind::Number && !answer.fraction
           && (answer.value == stored || answer.value == nearest);
}

std::optional<std::int64_t> WholeValue(const Answer &answer)
{
    if (answer.kind != Answer::Kind::Number)
        return std::nullopt;
    if (answer.fraction)
        return answer.fraction->denominator == 1 ? std::optional<std::int64_t>(answer.fraction->numerator)
                                                 : std::nullopt;
    if (answer.decimal.find('.') != std::string::npos)
        return std::nullopt;
    return std::int64_t(answer.value);
}
