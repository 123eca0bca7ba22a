// How the program shows what it computes: the unit of amounts, the number format, the width of
// years, the printing options and today's date. One value of it travels from the main window to
// every dialog, result text, page and plan table, and every shown figure is formatted through it.
#pragma once

#include "core/numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace finvista {

// The unit every amount is named in. No amount is converted: the calculations do not depend on
// the unit, and a pfennig cut is a cent cut.
enum class Currency : std::uint8_t { Dm, Eur };

// Point: "1234.56", no grouping. German: "1.234,56", amounts grouped in threes.
enum class NumberFormat : std::uint8_t { Point, German };

// Two: the plans' running two-digit years (94 … 99, 0, 1). Four: 1994 … 1999, 2000, 2001.
enum class YearDigits : std::uint8_t { Two, Four };

// A day of the civil calendar.
struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 1970;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// What the printouts add around their pages and how a print starts.
struct PrintOptions {
    bool preview = false;       // a print preview before every print
    bool choosePrinter = false; // the print dialog before every print
    bool footer = false;        // the date and "Seite x von y" under every page
    std::string note;           // one line under the letterhead of every page; empty for none
    bool chartWithPlan = false; // a printed plan ends with its chart
    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};

struct Presentation {
    Currency currency = Currency::Dm;
    NumberFormat numbers = NumberFormat::Point;
    YearDigits years = YearDigits::Two;
    // The loan calculators add the EU annual percentage rate to their results.
    bool euRate = false;
    PrintOptions print;
    // The date a printout's footer shows.
    CalendarDate today;
    friend bool operator==(const Presentation&, const Presentation&) = default;
};

// "DM" or "EUR".
std::string_view UnitName(const Presentation& presentation);
// text followed by the unit's name: InUnit(p, "Rate in ") is "Rate in DM" or "Rate in EUR".
std::string InUnit(const Presentation& presentation, std::string_view text);

// A figure that is no amount (a rate, a price, a percentage, a factor): FormatReal's rounding,
// width and decimals, with the presentation's decimal separator.
std::string FormatNumber(const Presentation& presentation, Real value, int width, int decimals);

// The width an amount field of `width` characters with `decimals` decimals takes in the
// presentation: in the German format it grows by the thousands points its whole digits can take,
// so that a column of amounts stays a column and its heading can stand over it.
int AmountWidth(const Presentation& presentation, int width, int decimals);

// An amount: FormatNumber, in the German format with thousands points, right-aligned in
// AmountWidth(width, decimals).
std::string FormatAmount(const Presentation& presentation, Real value, int width, int decimals);

// Groups the whole digits of a formatted figure in threes and puts the presentation's separator
// before its decimals: "-1234567.5" gives "-1.234.567,5" in the German format. Leading blanks are
// kept, so the text grows by the points; in the point format the text is returned as it is.
std::string PresentAmountText(const Presentation& presentation, std::string_view formatted);
// The same for a figure that is no amount: only the decimal separator changes.
std::string PresentNumberText(const Presentation& presentation, std::string_view formatted);

// A year that a plan counts with two digits (0 … 99), shown in the presentation's width:
// fullYear is the same year with its century (1994, 2000, 2101, …).
std::string FormatYear(const Presentation& presentation, int fullYear, int width);

// The year with its century for a two-digit year as the user types it in MMJJ: below 50 it is
// 20JJ, from 50 on 19JJ.
int CenturyYear(int twoDigitYear);

// Reads a figure the user typed in the presentation's format. In the German format the comma is
// the decimal separator and points may group the whole digits in threes ("25.000,00"); a point
// that does not group in threes makes the text no figure. false, and value 0, for no figure.
bool ParseFigure(const Presentation& presentation, std::string_view text, Real& value);

// The text of a figure in the point format (as the program's templates hold their default texts)
// in the presentation's format: "5.5" gives "5,5" in the German format.
std::string PresentFieldText(const Presentation& presentation, std::string_view pointText);

// A figure field's text, written in one number format, in another: "1.234,5" in the German
// format is "1234.5" in the point format and back "1234,5". A text that is no figure in its
// format stays as it is.
std::string ConvertFigureText(std::string_view text, NumberFormat from, NumberFormat to);

// Why a text being typed into a figure field cannot become a figure in the German format, or
// empty when it still can: a group of other than three digits after a point, a second comma, a
// point after the comma.
std::string GermanInputProblem(std::string_view text);

} // namespace finvista
