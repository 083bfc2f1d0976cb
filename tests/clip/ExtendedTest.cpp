// The Extended type against the exact model: each operation the clipping runs in it rounds to a
// 64-bit significand, ties to even; storing rounds to double, ties to even; a pixel rounds to the
// nearest integer, halves to even. Built once with each type the program can use.
#include "clip/Extended.h"

#include "ExactRounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

namespace {

// Random dyadic numbers m * 2^e with up to `bits` significand bits, some of them exactly halfway
// between two numbers of `bits - 11` bits (so that a tie is met as often as anything else).
class DyadicSource
{
public:
    exact::Dyadic next(int bits, int minExponent, int maxExponent)
    {
        std::uint64_t m = engine_() >> (64 - bits);
        m |= std::uint64_t{1} << (bits - 1);
        if (engine_() % 4 == 0) // a tie for a significand 11 bits shorter
            m = (m & ~std::uint64_t{0x7ff}) | 0x400;
        const int e =
            minExponent + static_cast<int>(engine_() % static_cast<unsigned>(maxExponent - minExponent + 1));
        const exact::Int signedM = engine_() % 2 ? -exact::Int(m) : exact::Int(m);
        return exact::Dyadic{signedM, e};
    }
    std::int64_t small(int limit) { return static_cast<std::int64_t>(engine_() % (2 * limit + 1)) - limit; }

private:
    std::mt19937_64 engine_{20261216};
};

TEST(clipExtended, StoringRoundsToNearestDoubleTiesToEven)
{
    DyadicSource source;
    for (int i = 0; i < 200000; ++i) {
        const exact::Dyadic v = source.next(64, -80, 20);
        ASSERT_EQ(ToDouble(exact::ToExtended(v)), exact::ToDouble(exact::Round(v, 53)))
            << "m " << static_cast<long long>(v.m) << " e " << v.e;
    }
    // 2^53 + 1 and 2^53 + 3 lie halfway between neighbouring doubles: both go to the even one.
    const Extended two53 = Extended(std::int64_t{1} << 53);
    EXPECT_EQ(ToDouble(two53 + 1), 9007199254740992.0);
    EXPECT_EQ(ToDouble(two53 + 3), 9007199254740996.0);
    EXPECT_EQ(ToDouble(-(two53 + 1)), -9007199254740992.0);
}

TEST(clipExtended, QuotientsProductsAndSumsRoundToTheSignificand)
{
    DyadicSource source;
    const exact::Rules extended{exact::Arithmetic::Extended};
    for (int i = 0; i < 100000; ++i) {
        // t = -WN/DN for the integers of a wide window.
        const std::int64_t p = source.small(1 << 20), q = 1 + (source.small(1 << 20) & 0xfffff);
        ASSERT_EQ(Extended(double(p)) / Extended(double(q)),
                  exact::ToExtended(exact::RoundQuotient(p, q, 64)))
            << p << "/" << q;
        // s + t*d with t a stored double.
        const exact::Dyadic t = source.next(53, -60, 0);
        const std::int64_t s = source.small(2000), d = source.small(4000);
        const exact::Dyadic model =
            extended.Op(exact::Add(exact::FromInt(s), extended.Op(exact::Mul(t, exact::FromInt(d)))));
        ASSERT_EQ(Extended(double(s)) + Extended(exact::ToDouble(t)) * Extended(double(d)),
                  exact::ToExtended(model))
            << "s " << s << " d " << d << " t " << exact::ToDouble(t);
    }
}

TEST(clipExtended, PixelsRoundHalvesToEven)
{
    struct Case
    {
        Extended value;
        int pixel;
    };
    const Extended tiny = exact::ToExtended(exact::Dyadic{1, -55});
    const Case cases[] = {
        {322.5, 322},
        {187.5, 188},
        {247.5, 248},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {2.4375, 2},
        {242.5 + tiny, 243},
        {242.5 - tiny, 242},
        {-7.5 + tiny, -7},
        {-7.5 - tiny, -8},
        // At the ends of the int range, which every pixel lies within.
        {Extended(INT_MAX) - 0.5, INT_MAX - 1},
        {Extended(INT_MIN) + 0.5, INT_MIN},
        {Extended(INT_MAX) - 0.25, INT_MAX},
        {-0.0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.pixel) << static_cast<long double>(ToDouble(c.value));

    DyadicSource source;
    for (int i = 0; i < 200000; ++i) {
        const exact::Dyadic v = source.next(64, -62, -40); // |v| below 2^24
        ASSERT_EQ(RoundHalfToEven(exact::ToExtended(v)), exact::RoundToInteger(v))
            << "m " << static_cast<long long>(v.m) << " e " << v.e;
    }
}

} // namespace
