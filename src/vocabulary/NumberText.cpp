#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// A number in decimal: 0.digits × 10^point, digits without leading or trailing zeros.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int point = 0;
};

// As JavaScript writes a number: plain for 10^-6 <= |v| < 10^21, with an exponent beyond.
std::string DecimalText(const Decimal &d)
{
    if (d.digits.empty())
        return "0";
    const int k = static_cast<int>(d.digits.size());
    const int n = d.point;
    std::string text = d.negative ? "-" : "";
    if (k <= n && n <= 21)
        return text + d.digits + std::string(n - k, '0');
    if (0 < n && n <= 21)
        return text + d.digits.substr(0, n) + "." + d.digits.substr(n);
    if (-6 < n && n <= 0)
        return text + "0." + std::string(-n, '0') + d.digits;
    text += d.digits.substr(0, 1);
    if (k > 1)
        text += "." + d.digits.substr(1);
    const int exponent = n - 1;
    return text + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

// Drops the trailing zeros, which 0.digits × 10^point does not need.
Decimal Trimmed(Decimal d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// ---------------------------------------------------------------------------------------------
// The shortest decimal of a value of the 64-bit-significand type, worked out in exact decimal digits.

// A non-negative integer's decimal digits, least significant first.
using Digits = std::vector<int>;

Digits FromUnsigned(std::uint64_t v)
{
    Digits d;
    for (; v > 0; v /= 10)
        d.push_back(static_cast<int>(v % 10));
    return d;
}

// d × factor^times, a few factors at a time.
void Multiply(Digits &d, int factor, int times)
{
    while (times > 0) {
        std::int64_t batch = 1;
        for (; times > 0 && batch * factor < (std::int64_t{1} << 31); --times)
            batch *= factor;
        std::int64_t carry = 0;
        for (int &digit : d) {
            const std::int64_t product = digit * batch + carry;
            digit = static_cast<int>(product % 10);
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10)
            d.push_back(static_cast<int>(carry % 10));
    }
}

// d + amount, for a small amount of either sign that leaves d non-negative.
void AddSmall(Digits &d, int amount)
{
    for (std::size_t i = 0; amount != 0; ++i) {
        if (i == d.size())
            d.push_back(0);
        const int sum = d[i] + amount;
        d[i] = ((sum % 10) + 10) % 10;
        amount = (sum - d[i]) / 10;
    }
}

// Most significant first, padded with leading zeros to the given width.
std::string Padded(const Digits &d, std::size_t width)
{
    std::string s(width - std::min(width, d.size()), '0');
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        s += static_cast<char>('0' + *it);
    return s;
}

// Adds one in the last place of the first `kept` digits, which start with a zero to carry into.
void Increment(std::string &s, std::size_t kept)
{
    for (std::size_t i = kept; i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
}

// m × 2^e written out exactly, when that takes at most 18 digits (whole pixels, halves, quarters):
// then it is also the shortest text that reads back, as any other decimal of fewer digits lies at
// least a unit of the 18th digit away, and the rounding interval of a 64-bit significand reaches
// less than 6e-20 of the value either way.
std::optional<Decimal> ShortExact(std::uint64_t m, int e)
{
    constexpr std::uint64_t Limit = 1000000000000000000; // 10^18
    for (; m % 2 == 0; m /= 2)
        ++e;
    for (; e > 0; --e) { // a whole number m × 2^e
        if (m >= Limit / 2)
            return std::nullopt;
        m *= 2;
    }
    const int fractionDigits = -e; // m × 2^e = m × 5^-e / 10^-e
    for (int k = 0; k < fractionDigits; ++k) {
        if (m >= Limit / 5)
            return std::nullopt;
        m *= 5;
    }
    if (m >= Limit)
        return std::nullopt;
    Decimal d;
    d.digits = std::to_string(m);
    d.point = static_cast<int>(d.digits.size()) - fractionDigits;
    return Trimmed(d);
}

// The decimal of fewest digits that lies inside v's rounding interval, the nearer to v where two
// do (v finite, not 0). The interval's ends belong to it when v's significand is even, as ties go
// to even. v, the interval's ends and every candidate are written as whole numbers of one unit,
// 10^scale, padded to one width, so that comparing them is comparing strings.
Decimal ShortestExtended(const Extended &v)
{
    using std::fabs;
    using std::frexp;
    using std::ldexp;
    int exponent = 0;
    const Extended fraction = frexp(fabs(v), &exponent); // in [0.5, 1)
    const std::uint64_t m = static_cast<std::uint64_t>(ldexp(fraction, 64));
    if (const std::optional<Decimal> exact = ShortExact(m, exponent - 64)) {
        Decimal d = *exact;
        d.negative = v < 0;
        return d;
    }
    const int p = exponent - 64 - 2; // |v| = 4m × 2^p

    // In units of 2^p the interval runs from 4m - 2 to 4m + 2, from 4m - 1 below a power of two,
    // where the next value down lies half as far away.
    const int below = m == (std::uint64_t{1} << 63) ? 1 : 2;
    std::array<Digits, 3> scaled; // low end, v, high end
    for (int i = 0; i < 3; ++i) {
        scaled[i] = FromUnsigned(m);
        Multiply(scaled[i], 4, 1);
        AddSmall(scaled[i], i == 0 ? -below : i == 1 ? 0 : 2);
        // 2^p = 5^-p × 10^p: whole numbers of 10^p for a negative p.
        Multiply(scaled[i], p >= 0 ? 2 : 5, std::abs(p));
    }
    const int scale = std::min(p, 0);
    const std::size_t width = scaled[2].size() + 1; // room for a carry
    const std::string low = Padded(scaled[0], width), exact = Padded(scaled[1], width),
                      high = Padded(scaled[2], width);
    const bool closed = m % 2 == 0;
    const auto inside = [&](const std::string &c) {
        return closed ? low <= c && c <= high : low < c && c < high;
    };

    // For ever more kept digits, the two candidates around v: its digits cut off, and one more in
    // the last kept place. The first length where one of them lies inside wins.
    const std::size_t first = exact.find_first_not_of('0');
    std::string chosen = exact, down, up;
    for (std::size_t kept = first + 1; kept < width; ++kept) {
        down.assign(exact, 0, kept);
        down.append(width - kept, '0');
        up.assign(down);
        Increment(up, kept);
        // The nearer first: the dropped digits against half a unit of the last kept place.
        const int versus = exact.compare(kept, std::string::npos, "5" + std::string(width - kept - 1, '0'));
        const bool upNearer = versus > 0 || (versus == 0 && (exact[kept - 1] - '0') % 2 == 1);
        const std::string &nearer = upNearer ? up : down, &farther = upNearer ? down : up;
        if (inside(nearer) || inside(farther)) {
            chosen = inside(nearer) ? nearer : farther;
            break;
        }
    }

    Decimal d;
    d.negative = v < 0;
    const std::size_t lead = chosen.find_first_not_of('0');
    d.digits = chosen.substr(lead);
    d.point = static_cast<int>(width - lead) + scale;
    return Trimmed(d);
}

} // namespace

std::string DoubleText(double v)
{
    if (v == 0 || !std::isfinite(v))
        return v == 0 ? "0" : std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
    // The shortest digits that read back, in scientific form: d.ddd e±x.
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    const std::string s(text, r.ptr);
    const std::size_t e = s.find('e');
    Decimal d;
    d.negative = s[0] == '-';
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits += c;
    d.point = std::stoi(s.substr(e + 1)) + 1;
    return DecimalText(Trimmed(d));
}

std::string ExtendedText(const Extended &v)
{
    using std::isfinite;
    if (v == 0)
        return "0";
    if (!isfinite(v))
        return DoubleText(ToDouble(v));
    return DecimalText(ShortestExtended(v));
}
