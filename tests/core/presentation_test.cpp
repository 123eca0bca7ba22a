#include "core/presentation.h"

#include <gtest/gtest.h>

#include <string>

namespace finvista {
namespace {

Presentation German() {
    Presentation p;
    p.numbers = NumberFormat::German;
    return p;
}

struct FigureCase {
    const char* name;
    Real value;
    int width;
    int decimals;
    bool amount;
    const char* point;  // the default format
    const char* german; // the German format
};

// Every figure in both formats: the German text has the same digits, a comma for the point and,
// for amounts, thousands points, and it grows by the points an amount of that width can take so
// that amounts of one column keep their right edge.
TEST(Presentation, FormatsFiguresInBothNumberFormats) {
    const FigureCase cases[] = {
        {"SmallAmount", 95, 11, 2, true, "      95.00", "        95,00"},
        {"AmountWithThousands", 1234567.89, 11, 2, true, " 1234567.89", " 1.234.567,89"},
        {"NegativeAmount", -25000, 11, 2, true, "  -25000.00", "   -25.000,00"},
        {"ZeroAmountHasNoSign", -0.001, 11, 2, true, "       0.00", "         0,00"},
        {"TwelveSignificantDigits", 1234567890.12, 11, 2, true, "1234567890.12",
         "1.234.567.890,12"},
        {"BeyondTwelveDigitsZeros", 123456789012345.0, 11, 2, true, "123456789012000.00",
         "123.456.789.012.000,00"},
        {"LargestFigures", 1.7e20, 12, 2, true, "170000000000000000000.00",
         "170.000.000.000.000.000.000,00"},
        {"ExactlyThreeDigits", 999.5, 11, 2, true, "     999.50", "       999,50"},
        {"RateHasNoThousands", 1234.567, 8, 3, false, "1234.567", "1234,567"},
        {"SmallRate", 8.049, 8, 3, false, "   8.049", "   8,049"},
        {"NegativeRate", -2.516, 8, 3, false, "  -2.516", "  -2,516"},
        {"NoDecimals", 12345, 6, 0, true, " 12345", " 12.345"},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Presentation point;
        const std::string shownPoint = c.amount ? FormatAmount(point, c.value, c.width, c.decimals)
                                                : FormatNumber(point, c.value, c.width, c.decimals);
        const std::string shownGerman = c.amount
                                            ? FormatAmount(German(), c.value, c.width, c.decimals)
                                            : FormatNumber(German(), c.value, c.width, c.decimals);
        EXPECT_EQ(shownPoint, c.point);
        EXPECT_EQ(shownGerman, c.german);
    }
}

TEST(Presentation, AmountsOfOneColumnKeepTheirRightEdge) {
    const int width = AmountWidth(German(), 12, 2);
    EXPECT_EQ(width, 14);
    for (const Real value : {0.0, 1.0, 999.99, 1000.0, 12345678.9, -1234567.89})
        EXPECT_EQ(FormatAmount(German(), value, 12, 2).size(), static_cast<std::size_t>(width))
            << value;
}

TEST(Presentation, NamesTheUnit) {
    Presentation p;
    EXPECT_EQ(InUnit(p, "Rate in "), "Rate in DM");
    p.currency = Currency::Eur;
    EXPECT_EQ(InUnit(p, "Rate in "), "Rate in EUR");
    EXPECT_EQ(UnitName(p), "EUR");
}

struct YearCase {
    int typed; // JJ as typed in MMJJ
    int yearsLater;
    const char* two;
    const char* four;
};

// The century comes from the year as typed: below 50 it is 20JJ, from 50 on 19JJ; a plan that
// runs past 1999 goes on in 2000.
TEST(Presentation, ShowsYearsInTwoOrFourDigitsAcrossTheCentury) {
    const YearCase cases[] = {
        {94, 0, "94", "1994"}, {94, 5, "99", "1999"}, {94, 6, " 0", "2000"},
        {94, 7, " 1", "2001"}, {49, 0, "49", "2049"}, {50, 0, "50", "1950"},
        {0, 0, " 0", "2000"},  {99, 1, " 0", "2000"}, {94, 107, " 1", "2101"},
    };
    Presentation four;
    four.years = YearDigits::Four;
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.four);
        const int fullYear = CenturyYear(c.typed) + c.yearsLater;
        EXPECT_EQ(FormatYear(Presentation{}, fullYear, 2), c.two);
        EXPECT_EQ(FormatYear(four, fullYear, 2), c.four);
    }
}

struct ParseCase {
    const char* text;
    bool figure;
    Real value;
};

// In the German format a point groups the whole digits in threes; one that does not is never read
// as something else.
TEST(Presentation, ReadsGermanFiguresAndRefusesPointsThatDoNotGroupInThrees) {
    const ParseCase cases[] = {
        {"25.000,00", true, 25000.0},
        {"25000,5", true, 25000.5},
        {"1.234.567", true, 1234567.0},
        {",5", true, 0.5},
        {"-1.000,25", true, -1000.25},
        {"100", true, 100.0},
        {"100.00", false, 0},
        {"1.5", false, 0},
        {"1.2345", false, 0},
        {"12.34.567", false, 0},
        {"1,5,0", false, 0},
        {"1,500.000", false, 0},
        {".500", false, 0},
        {"1.000.", false, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        Real value = -1;
        EXPECT_EQ(ParseFigure(German(), c.text, value), c.figure);
        EXPECT_EQ(value, c.value);
    }
    Real value = 0;
    EXPECT_TRUE(ParseFigure(Presentation{}, "100.00", value));
    EXPECT_EQ(value, 100.0);
}

TEST(Presentation, RememberedFiguresFollowAChangeOfTheNumberFormat) {
    EXPECT_EQ(ConvertFigureText("1234.5", NumberFormat::Point, NumberFormat::German), "1234,5");
    EXPECT_EQ(ConvertFigureText("1.234,5", NumberFormat::German, NumberFormat::Point), "1234.5");
    EXPECT_EQ(ConvertFigureText("8,5", NumberFormat::German, NumberFormat::Point), "8.5");
    EXPECT_EQ(ConvertFigureText("1.5", NumberFormat::German, NumberFormat::Point), "1.5");
    EXPECT_EQ(ConvertFigureText("8.5", NumberFormat::Point, NumberFormat::Point), "8.5");
}

TEST(Presentation, FieldTextsOfTheTemplatesTakeTheComma) {
    EXPECT_EQ(PresentFieldText(German(), "8.5"), "8,5");
    EXPECT_EQ(PresentFieldText(German(), "100"), "100");
    EXPECT_EQ(PresentFieldText(Presentation{}, "8.5"), "8.5");
}

} // namespace
} // namespace finvista
