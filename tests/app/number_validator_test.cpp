/*
 * Checks which texts a number field accepts while someone types, and what it tells the user when
 * it refuses one. A validator is made for a kind of field, and its Check is given the whole text
 * after a keystroke, not the single character, so unfinished input such as a lone point or minus
 * can pass. Check may rewrite the text it is given, whereas RefusalReason explains a refusal and
 * is empty for an accepted text. The first two tests use the default format, where a comma turns
 * into a decimal point; the last uses the German one, where the comma stays and points group
 * thousands.
 */
#include "app/number_validator.h"

#include <gtest/gtest.h>

#include <string>

namespace finvista {
namespace {

// One row per typed text. For a refused text the standing text is left empty and is not compared.
struct CheckCase {
    const char* name;
    FieldKind kind;
    const char* typed; // the field's whole text after a keystroke
    bool accepted;
    const char* standing; // the text the field shows when accepted
};

// The rows sit on both sides of each limit. The point counts towards the width: "12345.67" fills
// the 8 characters of a price, and "1234.567" is one too many for a rate, though its three
// decimals are allowed. A comma is judged as the point it becomes, so "5.5," fails like "5.5.".
const CheckCase Cases[] = {
    {"CommaBecomesPointInRate", FieldKind::Rate, "1,5", true, "1.5"},
    {"CommaBecomesPointInAmount", FieldKind::Amount, "100,25", true, "100.25"},
    {"EmptyTextPasses", FieldKind::Count, "", true, ""},
    {"LonePointPassesWhileTyping", FieldKind::Amount, ".", true, "."},
    {"DigitsOfAnySizePass", FieldKind::Amount, "99999999999", true, "99999999999"},
    {"EighthCharacterInPriceFits", FieldKind::Price, "12345.67", true, "12345.67"},
    {"NinthCharacterInPriceRefused", FieldKind::Price, "12345.678", false, ""},
    {"TwelfthCharacterInAmountRefused", FieldKind::Amount, "123456789012", false, ""},
    {"EighthCharacterInRateRefused", FieldKind::Rate, "1234.567", false, ""},
    {"ThirdDecimalInRateFits", FieldKind::Rate, "5.125", true, "5.125"},
    {"FourthDecimalInRateRefused", FieldKind::Rate, "5.1255", false, ""},
    {"ThirdDecimalInAmountRefused", FieldKind::Amount, "5.125", false, ""},
    {"SecondPointRefused", FieldKind::Rate, "5.5.", false, ""},
    {"CommaAfterPointIsASecondPoint", FieldKind::Amount, "5.5,", false, ""},
    {"PointInCountRefused", FieldKind::Count, "12.", false, ""},
    {"CommaInCountRefused", FieldKind::Count, "1,", false, ""},
    {"FifthDigitInCountRefused", FieldKind::Count, "12345", false, ""},
    {"FourthDigitInShortCountRefused", FieldKind::ShortCount, "1234", false, ""},
    {"ThreeDigitsInShortCount", FieldKind::ShortCount, "360", true, "360"},
    {"LeadingMinusInSignedAmount", FieldKind::SignedAmount, "-100.50", true, "-100.50"},
    {"LoneMinusInSignedAmount", FieldKind::SignedAmount, "-", true, "-"},
    {"InnerMinusInSignedAmountRefused", FieldKind::SignedAmount, "1-", false, ""},
    {"SecondMinusInSignedAmountRefused", FieldKind::SignedAmount, "--1", false, ""},
    {"MinusInAmountRefused", FieldKind::Amount, "-1", false, ""},
    {"MinusInRateRefused", FieldKind::Rate, "-", false, ""},
    {"MinusInCountRefused", FieldKind::Count, "-1", false, ""},
    {"SecondPointInSignedAmountRefused", FieldKind::SignedAmount, "-1.2.", false, ""},
    {"LetterRefused", FieldKind::Amount, "1e5", false, ""},
    {"BlankRefused", FieldKind::Amount, "1 ", false, ""},
    {"PlusRefused", FieldKind::Amount, "+1", false, ""},
};

TEST(NumberValidatorTest, ChecksTheWholeTextOfAField) {
    for (const CheckCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // Check needs a text it can change, since it replaces the comma in place; the table itself
        // stays constant.
        std::string text = c.typed;
        EXPECT_EQ(NumberValidator::ForKind(c.kind).Check(text), c.accepted);
        // Only an accepted text is shown by the field, so nothing is laid down here about what
        // Check leaves behind after a refusal.
        if (c.accepted) {
            EXPECT_EQ(text, c.standing);
        }
    }
}

TEST(NumberValidatorTest, EveryRefusalSaysWhyAndAnAcceptedTextSaysNothing) {
    // An empty reason marks a text that must be accepted.
    struct ReasonCase {
        FieldKind kind;
        const char* typed;
        const char* reason;
    };
    // In this format each point is a decimal point. "100.000" is therefore not a hundred thousand
    // but a number with three decimals, one more than an amount may have, which is why the message
    // mentions thousands points. "1,0," gets the same message as "1.00." because both come out
    // with two points.
    const ReasonCase cases[] = {
        {FieldKind::Amount, "100.000",
         "Höchstens 2 Nachkommastellen – Tausenderpunkte bitte weglassen"},
        {FieldKind::Rate, "5.1234",
         "Höchstens 3 Nachkommastellen – Tausenderpunkte bitte weglassen"},
        {FieldKind::Amount, "1.00.", "Nur ein Dezimalpunkt – Tausenderpunkte bitte weglassen"},
        {FieldKind::Amount, "1,0,", "Nur ein Dezimalpunkt – Tausenderpunkte bitte weglassen"},
        {FieldKind::Count, "12.", "Nur ganze Zahlen, ohne Punkt und Komma"},
        {FieldKind::Amount, "-5", "Kein Minuszeichen"},
        {FieldKind::SignedAmount, "5-", "Das Minuszeichen nur am Anfang"},
        {FieldKind::Amount, "12a", "Nur Ziffern und ein Dezimalpunkt"},
        {FieldKind::Count, "1 ", "Nur Ziffern"},
        {FieldKind::ShortCount, "1234", "Höchstens 3 Zeichen"},
        {FieldKind::Amount, "100.00", ""},
        {FieldKind::Rate, "5,5", ""},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const NumberValidator validator = NumberValidator::ForKind(c.kind);
        // Check works on a copy, so RefusalReason below still gets the text exactly as typed,
        // commas included.
        std::string text = c.typed;
        // The reason is given exactly when the check refuses.
        EXPECT_EQ(validator.Check(text), std::string(c.reason).empty());
        EXPECT_EQ(validator.RefusalReason(c.typed), c.reason);
    }
}

// The German format, as a field sees it after every keystroke: the comma stays, points group the
// whole digits in threes, and the width counts no thousands point. Each whole text stands for a
// keystroke or a paste.
TEST(NumberValidatorTest, GermanFormatKeepsTheCommaAndGroupsInThrees) {
    struct GermanCase {
        FieldKind kind;
        const char* typed;
        const char* reason; // empty: accepted as typed
    };
    // The last group may still be incomplete while typing, so "25." and "25.0" pass, but "25.0000"
    // has four digits in it. In "1.50," the comma closes a group of only two, and "1234." puts a
    // point behind four leading digits. The width leaves out the points: "999.999.999,99" has nine
    // digits, a comma and two decimals, 12 characters where 11 are allowed.
    const GermanCase cases[] = {
        {FieldKind::Amount, "25.000,00", ""},
        {FieldKind::Amount, "25.", ""},
        {FieldKind::Amount, "25.0", ""},
        {FieldKind::Amount, "99.999.999,99", ""}, // eleven characters without the points
        {FieldKind::Rate, "8,5", ""},
        {FieldKind::SignedAmount, "-1.000,5", ""},
        {FieldKind::Amount, "25.0000", "Nach einem Tausenderpunkt stehen genau drei Ziffern"},
        {FieldKind::Amount, "1.50,", "Nach einem Tausenderpunkt stehen genau drei Ziffern"},
        {FieldKind::Amount, "1234.", "Tausenderpunkte trennen Gruppen von drei Ziffern"},
        {FieldKind::Amount, ".", "Tausenderpunkte trennen Gruppen von drei Ziffern"},
        {FieldKind::Amount, "1,5.", "Kein Tausenderpunkt nach dem Komma"},
        {FieldKind::Amount, "1,0,", "Nur ein Dezimalkomma"},
        {FieldKind::Amount, "1,555", "Höchstens 2 Nachkommastellen"},
        {FieldKind::Amount, "999.999.999,99", "Höchstens 11 Zeichen"},
        {FieldKind::Count, "1.000", "Nur ganze Zahlen, ohne Punkt und Komma"},
        {FieldKind::Amount, "12a", "Nur Ziffern, Tausenderpunkte und ein Dezimalkomma"},
    };
    for (const GermanCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const NumberValidator validator = NumberValidator::ForKind(c.kind, NumberFormat::German);
        std::string text = c.typed;
        EXPECT_EQ(validator.Check(text), std::string(c.reason).empty());
        // Compared for refused texts too: in this format Check leaves the text as it was typed in
        // each of these cases.
        EXPECT_EQ(text, c.typed);
        EXPECT_EQ(validator.RefusalReason(c.typed), c.reason);
    }
}

} // namespace
} // namespace finvista
