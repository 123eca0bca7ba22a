/*
 * Pins down what a typed field may contain to count as a number, and how numbers, durations and
 * payment periods are written out. Parsing reports success by its return value and hands the
 * number back through an argument; formatting returns finished text, padding included. Tables of
 * cases drive the larger tests, and the last one repeats parsing and formatting under a locale
 * with a decimal comma.
 */
#include "core/texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace finvista {
namespace {

struct ParseRealCase {
    const char* text;
    bool ok;
    Real value;
};

// Blanks may stand before the number but not after it. A lone point counts as 0, yet a lone sign
// is refused, and 1e999 is refused because it overflows a double.
TEST(ParseRealTest, AcceptsTheFieldGrammarAndNothingElse) {
    const ParseRealCase cases[] = {
        {"5.25", true, 5.25},     {"5.", true, 5},   {".5", true, 0.5},      {".", true, 0},
        {"  -12.5", true, -12.5}, {"+3", true, 3},   {"0.009", true, 0.009}, {"1e2", true, 100},
        {"2.5E-1", true, 0.25},   {"", false, 0},    {"   ", false, 0},      {"-", false, 0},
        {"+", false, 0},          {"12 ", false, 0}, {"1,5", false, 0},      {"1.2.3", false, 0},
        {"--1", false, 0},        {"1e", false, 0},  {"e5", false, 0},       {"1e999", false, 0},
        {"12a", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -99, so a parser that left its argument alone on refusal would fail the
        // comparison with 0.
        Real value = -99;
        EXPECT_EQ(ParseReal(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

// The limit lies above 0.0089 and no higher than 0.009. A typed 0 parses, but counts as missing
// all the same.
TEST(ParseRealTest, ThresholdOfMissingInput) {
    Real value = 0;
    ASSERT_TRUE(ParseReal("0.009", value));
    EXPECT_FALSE(IsMissing(value));
    ASSERT_TRUE(ParseReal("0.0089", value));
    EXPECT_TRUE(IsMissing(value));
    ASSERT_TRUE(ParseReal("0", value));
    EXPECT_TRUE(IsMissing(value));
}

struct ParseIntegerCase {
    const char* text;
    bool ok;
    std::int16_t value;
};

// 32768 must be refused, not wrapped to -32768, and 99999999999 does not fit 32 bits either. Forms
// that ParseReal takes, such as 1e2, are refused here.
TEST(ParseIntegerTest, AcceptsSignedDigitsWithinSixteenBits) {
    const ParseIntegerCase cases[] = {
        {"36", true, 36},         {"  194", true, 194}, {"-5", true, -5},
        {"+7", true, 7},          {"0", true, 0},       {"32767", true, 32767},
        {"-32768", true, -32768}, {"32768", false, 0},  {"99999999999", false, 0},
        {"", false, 0},           {"  ", false, 0},     {"-", false, 0},
        {"3.0", false, 0},        {"36 ", false, 0},    {"1e2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int16_t value = -99;
        EXPECT_EQ(ParseInteger(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

// The width is a minimum: 123456.79 takes nine characters although six are asked for.
struct FormatCase {
    Real value;
    int width;
    int decimals;
    const char* want;
};

// 0.285 is held just below the half, so rounding its exact binary value would give 0.28; the
// decimal digits decide instead and give 0.29. A negative number that rounds to zero loses its
// minus sign, as -0.001 does.
TEST(FormatRealTest, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
    const FormatCase cases[] = {
        {1000, 11, 2, "    1000.00"},
        {5.5, 7, 3, "  5.500"},
        {0.125, 4, 2, "0.13"},
        {-0.125, 0, 2, "-0.13"},
        {123456.789, 6, 2, "123456.79"},
        {0.285, 0, 2, "0.29"}, // held as 0.28499999999999998
        {1.005, 0, 2, "1.01"}, // held as 1.00499999999999989
        {2.675, 0, 2, "2.68"},
        {0.5, 0, 0, "1"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {9.995, 0, 2, "10.00"},
        {999.9996, 8, 3, "1000.000"},
        {0.004, 0, 2, "0.00"},
        {0.005, 0, 2, "0.01"},
        {0.0004, 0, 3, "0.000"},
        {-0.001, 5, 2, " 0.00"},
        {0, 11, 2, "       0.00"},
        {-75.4323, 11, 2, "     -75.43"},
        {117.4241375, 11, 2, "     117.42"},
        {12, 3, 0, " 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.want);
    }
}

// Places after the twelfth significant digit are filled with 0, before the point as well as after
// it: 123456789012345 shows as 123456789012000.00.
TEST(FormatRealTest, ShowsAtMostTwelveSignificantDigits) {
    EXPECT_EQ(FormatReal(1234567890.123456, 0, 4), "1234567890.1200");
    EXPECT_EQ(FormatReal(123456789012345.0, 0, 2), "123456789012000.00");
    EXPECT_EQ(FormatReal(0.1234567890123456, 0, 15), "0.123456789012000");
    // The twelve-digit rule does not round: the thirteenth digit prints as 0.
    EXPECT_EQ(FormatReal(99999999999.96, 0, 2), "99999999999.90");
    // Rounding at the last shown decimal carries into a new leading digit.
    EXPECT_EQ(FormatReal(99999999999.996, 0, 2), "100000000000.00");
}

// Rounding 150288047.7047 to twelve digits first would give 150288047.705 and then .71; the wanted
// .70 needs a single rounding.
TEST(FormatRealTest, RoundsOnceAtTheLastShownDecimal) {
    // Values a little below a half at the last shown decimal round down, however many nines
    // follow; a double that stands for the half itself rounds up.
    const FormatCase cases[] = {
        {std::nextafter(150288047.7047, 0.0), 0, 2, "150288047.70"},
        {std::nextafter(std::nextafter(150288047.7047, 0.0), 0.0), 0, 2, "150288047.70"},
        {150288047.7047, 0, 2, "150288047.70"},
        {std::nextafter(111357.285, 0.0), 0, 2, "111357.28"},
        {111357.285, 0, 2, "111357.29"},
        {-std::nextafter(111357.285, 0.0), 0, 2, "-111357.28"},
        {0.4999999999999999, 0, 0, "0"},
        {1.2345678901249999, 0, 12, "1.234567890120"},
        {549.2999999999964, 0, 2, "549.30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.want);
    }
}

TEST(FormatRealTest, NeverPrintsANonFigureAsANumber) {
    EXPECT_EQ(FormatReal(std::numeric_limits<Real>::infinity(), 5, 2), "    ?");
    EXPECT_EQ(FormatReal(std::numeric_limits<Real>::quiet_NaN(), 0, 2), "?");
}

TEST(FormatIntegerTest, RightAlignsWithoutCutting) {
    EXPECT_EQ(FormatInteger(5, 3), "  5");
    EXPECT_EQ(FormatInteger(-5, 3), " -5");
    EXPECT_EQ(FormatInteger(12345, 3), "12345");
    EXPECT_EQ(FormatInteger(0, 1), "0");
}

// 232 months split into 19 years of 12 and 4 months. A part that is 0 is left out together with
// the "und", so 0 months leave the bare label. The counts are padded to three characters.
TEST(DurationTextTest, YearsAndMonths) {
    EXPECT_EQ(DurationText(0), "Laufzeit: ");
    EXPECT_EQ(DurationText(5), "Laufzeit:   5 Monat(e) ");
    EXPECT_EQ(DurationText(12), "Laufzeit:   1 Jahr(e) ");
    EXPECT_EQ(DurationText(13), "Laufzeit:   1 Jahr(e) und   1 Monat(e) ");
    EXPECT_EQ(DurationText(30), "Laufzeit:   2 Jahr(e) und   6 Monat(e) ");
    EXPECT_EQ(DurationText(232), "Laufzeit:  19 Jahr(e) und   4 Monat(e) ");
}

// Blanks and commas belong to the texts and are compared exactly. In PlanInstalmentText the yearly
// form has no comma, unlike the other three.
TEST(PeriodTextTest, EachFamilyByPeriodCode) {
    using P = PeriodMonths;
    EXPECT_EQ(InterestDueShortText(P::Monthly), " monatl. fällig ");
    EXPECT_EQ(InterestDueShortText(P::Quarterly), " viertelj. fällig ");
    EXPECT_EQ(InterestDueShortText(P::HalfYearly), " halbj. fällig ");
    EXPECT_EQ(InterestDueShortText(P::Yearly), " jährl. fällig ");
    EXPECT_EQ(InstalmentPayableText(P::Monthly), " monatl. zahlbar ");
    EXPECT_EQ(InstalmentPayableText(P::Quarterly), " viertelj. zahlbar ");
    EXPECT_EQ(InstalmentPayableText(P::HalfYearly), " halbj. zahlbar ");
    EXPECT_EQ(InstalmentPayableText(P::Yearly), " jährl. zahlbar ");
    EXPECT_EQ(InterestDueLongText(P::Monthly), "monatlich fällig ");
    EXPECT_EQ(InterestDueLongText(P::Quarterly), "vierteljährl. fällig ");
    EXPECT_EQ(InterestDueLongText(P::HalfYearly), "halbjährlich fällig ");
    EXPECT_EQ(InterestDueLongText(P::Yearly), "jährlich fällig ");
    EXPECT_EQ(PlanInstalmentText(P::Monthly), " , monatlich ");
    EXPECT_EQ(PlanInstalmentText(P::Quarterly), " , vierteljährlich ");
    EXPECT_EQ(PlanInstalmentText(P::HalfYearly), " , halbjährlich ");
    EXPECT_EQ(PlanInstalmentText(P::Yearly), " jährlich ");
    EXPECT_EQ(PlanInterestText(P::Monthly), " monatlich ");
    EXPECT_EQ(PlanInterestText(P::Quarterly), " vierteljährlich ");
    EXPECT_EQ(PlanInterestText(P::HalfYearly), " halbjährlich ");
    EXPECT_EQ(PlanInterestText(P::Yearly), " jährlich ");
    // Any other code reads as yearly.
    EXPECT_EQ(InterestDueShortText(static_cast<P>(2)), " jährl. fällig ");
}

TEST(LineBreakTest, IsASingleLineFeed) {
    EXPECT_EQ(std::string(LineBreak), "\n");
}

// A German desktop locale must not turn the decimal point into a comma.
class GermanLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        // With a null locale, setlocale only reports the current setting. The result is copied
        // because later calls may overwrite its storage, and it is taken before the skip because
        // TearDown runs after a skipped SetUp too.
        saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        }
    }
    // The locale belongs to the whole process, so later tests would otherwise inherit the comma.
    void TearDown() override { std::setlocale(LC_ALL, saved.c_str()); }
    std::string saved;
};

TEST_F(GermanLocaleTest, ParsingAndFormattingKeepThePoint) {
    // Makes sure the comma is in force; without it the checks below could pass under a locale that
    // has a point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    Real value = 0;
    EXPECT_TRUE(ParseReal("1234.56", value));
    EXPECT_EQ(value, 1234.56);
    EXPECT_FALSE(ParseReal("1234,56", value));
    EXPECT_EQ(FormatReal(1234.565, 10, 2), "   1234.57");
    EXPECT_EQ(FormatReal(5.5, 7, 3), "  5.500");
}

} // namespace
} // namespace finvista
