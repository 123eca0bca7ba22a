// The bond-yield calculator as a person sees it: the yield of yearly or half-yearly coupons, the
// first missing value only, refused yields and the printed page.
#include "tests/savings/calculator_test.h"

namespace finvista::test {
namespace {

// The number of the menu item Wertpapierrendite, by which the cases open the dialog.
constexpr int Command = 206;

// Title and button are the same for every result, so the cases differ only in the text. It is
// compared with all its blanks, including those at the line ends.
Box Result(const std::string& text) {
    return {"Ergebnis Wertpapierrendite", text, platform::MbOk};
}

// Switches the coupons from yearly to half-yearly. It has to come before the button that computes
// or prints, as the actions run in order; cases without it stay yearly.
const std::vector<Action> HalfYearly = {Click(103)};

using BondYieldTest = DialogTest;

TEST_F(BondYieldTest, ShowsTheYieldToMaturity) {
    // Every case starts from a price of 95, a coupon of 5.5 %, a redemption of 100 and 50 months,
    // shown as 4 years and 2 months; Set changes single fields only. Half-yearly coupons at par
    // earn 3 % per half-year, and 1.03 × 1.03 = 1.0609 gives 6.090 %. Without coupons the yield is
    // (100 / 95)^(12 / 50) - 1, which is 1.239 %. A term of whole years, such as 60 months, is
    // shown without a part for the months.
    ExpectBoxes(Command,
                {
                    // Ten months of accrued interest, five coupons still to come.
                    {"SetupInputs",
                     {Click(1)},
                     {Result("Kaufkurs:       95.000 %\n"
                             "Zins:      5.500 % , jährlich fällig \n"
                             "Rückzahlung:   100.000 % \n"
                             "Laufzeit:   4 Jahr(e) und   2 Monat(e) \n"
                             "Rendite:    6.915 % ")}},
                    {"HalfYearlyCouponsGiveTheEffectiveYearlyRate",
                     HalfYearly + Click(1),
                     {Result("Kaufkurs:       95.000 %\n"
                             "Zins:      5.500 % , halbjährlich fällig \n"
                             "Rückzahlung:   100.000 % \n"
                             "Laufzeit:   4 Jahr(e) und   2 Monat(e) \n"
                             "Rendite:    7.017 % ")}},
                    {"AtParTheYieldIsTheCoupon",
                     Join({Set(101, "100"), Set(102, "6"), Set(106, "60")}) + Click(1),
                     {Result("Kaufkurs:      100.000 %\n"
                             "Zins:      6.000 % , jährlich fällig \n"
                             "Rückzahlung:   100.000 % \n"
                             "Laufzeit:   5 Jahr(e) \n"
                             "Rendite:    6.000 % ")}},
                    {"AtParHalfYearly",
                     Join({Set(101, "100"), Set(102, "6"), Set(106, "30")}) + HalfYearly + Click(1),
                     {Result("Kaufkurs:      100.000 %\n"
                             "Zins:      6.000 % , halbjährlich fällig \n"
                             "Rückzahlung:   100.000 % \n"
                             "Laufzeit:   2 Jahr(e) und   6 Monat(e) \n"
                             "Rendite:    6.090 % ")}},
                    {"WithoutCouponsThePriceGrowsToTheRedemption",
                     Set(102, "0") + Click(1),
                     {Result("Kaufkurs:       95.000 %\n"
                             "Zins:      0.000 % , jährlich fällig \n"
                             "Rückzahlung:   100.000 % \n"
                             "Laufzeit:   4 Jahr(e) und   2 Monat(e) \n"
                             "Rendite:    1.239 % ")}},
                });
}

TEST_F(BondYieldTest, TheFirstProblemStopsTheRest) {
    // Price comes before term, so with both at 0 only the price is reported. A redemption of 0.008
    // already counts as missing, so the check is not just for 0. Input that cannot be read comes
    // before any missing value: the last case has a price of 0 as well, yet each of the two
    // buttons shows only the box for unreadable input.
    ExpectBoxes(Command,
                {
                    {"PriceMissing", Set(101, "0") + Click(1), {Missing("Kaufkurs fehlt")}},
                    {"RedemptionMissing",
                     Set(105, "0.008") + Click(1),
                     {Missing("Rückzahlungskurs fehlt")}},
                    {"TermMissing", Set(106, "0") + Click(1), {Missing("Laufzeit fehlt")}},
                    {"OnlyTheFirstMissingValue",
                     Join({Set(101, "0"), Set(106, "0")}) + Click(1),
                     {Missing("Kaufkurs fehlt")}},
                    {"UnreadableInputAlone",
                     Join({Set(101, "0"), Set(106, "")}) + Click(1) + Click(110),
                     {UnreadableStops, UnreadableStops}},
                });
}

TEST_F(BondYieldTest, YieldsThatCannotBeFoundAreRefused) {
    // One message serves every case without a usable yield, since the person can only change the
    // inputs it names.
    const Box notFound = Failure("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.\n"
                                 "Bitte Kaufkurs, Rückzahlungskurs und Laufzeit prüfen.");
    // Button 110 prints, and it must refuse with the same box as button 1. In the loss case 105.5
    // / 20000 leaves about 0.53 %, a yield of about -99.47 %. In the last case the factor is
    // 13.38309, and both sides of the equation come to about 179.11. The yield fills a field of
    // nine places, so 1238.309 leaves one blank after the colon where 6.915 leaves four.
    ExpectBoxes(
        Command,
        {
            // Compounded over a twelfth of a period the price no longer depends on the rate.
            {"OneMonthWithYearlyCoupons",
             Set(106, "1") + Click(1) + Click(110),
             {notFound, notFound}},
            // Paying 20000 for 105.50 a year later is a loss of more than 99 %.
            {"LossOfMoreThan99Percent",
             Join({Set(101, "20000"), Set(106, "12")}) + Click(1),
             {notFound}},
            // Bought at 1, the bond pays 5.5 twice and 100: (1 + x/100)^2 = 5.5 (2 + x/100) + 100
            // - 5.5 gives x = 1238.309. The secant search ends away from it; the whole range
            // finds it.
            {"YieldTheSecantSearchMisses",
             Join({Set(101, "1"), Set(106, "24")}) + Click(1),
             {Result("Kaufkurs:        1.000 %\n"
                     "Zins:      5.500 % , jährlich fällig \n"
                     "Rückzahlung:   100.000 % \n"
                     "Laufzeit:   2 Jahr(e) \n"
                     "Rendite: 1238.309 % ")}},
        });
}

TEST_F(BondYieldTest, DruckPrintsTheResultLinesUnderTheHeading) {
    // RunDialog returns the boxes shown, so an empty result means that printing neither failed nor
    // displayed the result on the screen. It has to run first, because ExpectPage looks at the
    // page it leaves behind.
    EXPECT_TRUE(RunDialog(Command, HalfYearly + Click(110)).empty());
    // The lines are those of the result box for the same inputs, one per entry and with their
    // trailing blanks, so the screen and the paper cannot drift apart unnoticed.
    ExpectPage("Wertpapierrendite", {
                                        "** Wertpapierrendite ** ",
                                        "Kaufkurs:       95.000 %",
                                        "Zins:      5.500 % , halbjährlich fällig ",
                                        "Rückzahlung:   100.000 % ",
                                        "Laufzeit:   4 Jahr(e) und   2 Monat(e) ",
                                        "Rendite:    7.017 % ",
                                    });
}

} // namespace
} // namespace finvista::test
