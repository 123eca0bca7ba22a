/*
 * Compares the program's dialog templates with tables written out here, as plain data and without
 * opening a window. The table tests fetch a template by its number and check one side of it:
 * frame, numbered controls or labels. NumberedControls and LabelTexts divide a template's controls
 * by the number -1, so between them the text of every control is compared. The last test has no
 * expected values; it walks all templates and checks rules about edges, tab stops, radio groups
 * and overlaps. A new template therefore needs its rows in the tables and must also keep these
 * rules.
 */
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista::resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

struct Frame {
    int id;
    const char* caption;
    int x, y, width, height;
};

TEST(DialogTemplates, EveryTemplateHasItsCaptionPlaceAndSize) {
    // The rows stand in the order of DialogTemplates(), since the numbers collected from them are
    // compared with that list at the end. There is no 104: the numbers have gaps, and the next
    // test relies on it.
    const Frame frames[] = {
        {101, "Effektivzins Darlehen", 16, 17, 164, 165},
        {102, "Tilgungsplan", 16, 12, 152, 185},
        {103, "Sondertilgungen für Tilgungsplan", 18, 18, 142, 128},
        {105, "Bauspardarlehen", 18, 17, 151, 139},
        {106, "Ratenkredit", 15, 18, 150, 130},
        {107, "Zinsrückvergütung Ratenkredit", 18, 18, 151, 142},
        {201, "Einmalzahlung", 18, 17, 164, 145},
        {202, "Zinswechsel", 18, 17, 164, 189},
        {203, "Ratensparen", 18, 17, 164, 178},
        {204, "Sondersparen", 18, 17, 164, 123},
        {205, "Sparplan", 18, 18, 176, 179},
        {206, "Wertpapierrendite", 18, 17, 164, 141},
        {305, "Briefkopf", 18, 18, 220, 200},
    };
    std::vector<int> ids;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.id);
        const DialogTemplate& t = DialogTemplateById(f.id);
        EXPECT_EQ(t.id, f.id);
        EXPECT_EQ(t.caption, f.caption);
        EXPECT_EQ(t.x, f.x);
        EXPECT_EQ(t.y, f.y);
        EXPECT_EQ(t.width, f.width);
        EXPECT_EQ(t.height, f.height);
        ids.push_back(f.id);
    }
    // The loop above only proves that each expected template exists. Comparing the full list of
    // numbers also catches a template without a row, a duplicate and a changed order.
    std::vector<int> listed;
    for (const DialogTemplate& t : DialogTemplates())
        listed.push_back(t.id);
    EXPECT_EQ(listed, ids);
}

TEST(DialogTemplates, UnknownNumbersHaveNoTemplate) {
    // These numbers lie in a gap, just below the first template and at zero; only an exact match
    // may find a template.
    EXPECT_EQ(FindDialogTemplate(104), nullptr);
    EXPECT_EQ(FindDialogTemplate(100), nullptr);
    EXPECT_EQ(FindDialogTemplate(0), nullptr);
    // DialogTemplateById is for numbers known to exist and ends the program otherwise, where
    // FindDialogTemplate returns null. The death test runs the call in a child process and looks
    // for the text in its error output.
    EXPECT_DEATH(DialogTemplateById(999), "no dialog template 999");
}

// A numbered control as the dialogs address it.
struct Numbered {
    int id;
    ControlKind kind;
    std::string text;
};

constexpr auto E = ControlKind::Edit;
constexpr auto R = ControlKind::RadioButton;
constexpr auto S = ControlKind::Static;
constexpr auto G = ControlKind::GroupBox;
constexpr auto C = ControlKind::CheckBox;
constexpr auto B = ControlKind::PushButton;
constexpr auto D = ControlKind::DefaultButton;

struct NumberedCase {
    int templateId;
    std::vector<Numbered> controls; // every control with a number, in template order
};

// Keeps the template order, which the test compares too. The number -1 stands for no number; the
// kind plays no part, so a numbered text such as 122 in template 103 is kept.
std::vector<Numbered> NumberedControls(const DialogTemplate& t) {
    std::vector<Numbered> result;
    for (const ControlTemplate& c : t.controls)
        if (c.id != -1)
            result.push_back({c.id, c.kind, c.text});
    return result;
}

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails, so it
// has to stay in the namespace of Numbered; without it the struct would show up as raw bytes. The
// kind is printed as its number in the enum.
void PrintTo(const Numbered& n, std::ostream* os) {
    *os << "{" << n.id << ", kind " << static_cast<int>(n.kind) << ", \"" << n.text << "\"}";
}

// Needed by the comparison of two vectors of Numbered. A field added to the struct has to be added
// here as well, or differences in it go unnoticed.
bool operator==(const Numbered& a, const Numbered& b) {
    return a.id == b.id && a.kind == b.kind && a.text == b.text;
}

TEST(DialogTemplates, NumberedControlsComeInTabOrderWithKindAndText) {
    // Rows follow the template order, not the numbers: template 105 has 109 before 108. The text
    // of an edit field is its preset value and is compared character for character, so 201 keeps
    // "5,5" with a comma and 101 "8.5" with a point. Number 106 appears twice in template 107, as
    // a field and as a note; both rows belong there.
    const std::vector<NumberedCase> cases = {
        {101,
         {{101, E, "95"},
          {102, E, "100"},
          {103, E, "8.5"},
          {104, R, "mtl."},
          {105, R, "vj."},
          {106, R, "hj."},
          {107, R, "j."},
          {108, E, "2"},
          {109, E, "0.00"},
          {110, R, "mtl."},
          {111, R, "vj."},
          {112, R, "hj."},
          {113, R, "j."},
          {114, E, "36"},
          {1, D, "Ergebnis"},
          {120, B, "&Druck"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {102, {{101, E, ""},       {117, E, ""},      {107, E, ""},       {108, R, "mtl."},
               {109, R, "vj."},    {110, R, "hj."},   {111, R, "jährl."}, {118, E, ""},
               {102, E, ""},       {103, R, "mtl."},  {104, R, "vj."},    {105, R, "hj."},
               {106, R, "jährl."}, {112, R, "mtl."},  {113, R, "vj."},    {114, R, "hj."},
               {115, R, "jährl."}, {116, E, ""},      {120, C, "&Druck"}, {1, D, "OK"},
               {2, B, "Abbruch"},  {121, B, "&Hilfe"}}},
        {103,
         {{131, E, ""},
          {132, E, ""},
          {133, E, ""},
          {134, E, ""},
          {135, E, ""},
          {136, E, ""},
          {122, S, "Bei Abbruch (ESC) werden KEINE Sondertilgungen verarbeitet."},
          {1, D, "OK"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {105,
         {{101, E, "50000"},
          {102, E, "51500"},
          {103, E, "6"},
          {104, R, "mtl."},
          {105, R, "vj."},
          {106, R, "hj."},
          {107, R, "j."},
          {109, E, "500"},
          {108, E, "500"},
          {1, D, "Ergebnis"},
          {120, B, "&Druck"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {106,
         {{101, E, "2000"},
          {102, E, "2"},
          {103, E, "0.4"},
          {104, E, "30"},
          {105, E, "0"},
          {106, S, "Bitte nur für echte Ratenkredite mit Zins pro Monat verwenden!"},
          {1, D, "Ergebnis"},
          {120, B, "&Druck"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {107,
         {{101, E, "2000"},
          {102, E, "2"},
          {103, E, "0.4"},
          {104, E, "30"},
          {105, E, "0"},
          {106, E, "15"},
          {106, S, "Bitte nur für echte Ratenkredite mit Zins pro Monat verwenden!"},
          {1, D, "Ergebnis"},
          {120, B, "&Druck"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {201,
         {{101, E, "100.00"},
          {102, E, "5,5"},
          {103, R, "mtl."},
          {104, R, "vj."},
          {105, R, "hj."},
          {106, R, "j."},
          {107, E, "36"},
          {108, E, "0,00"},
          {109, S, "Melden Sie bitte einen Wert mit 0. Dieser  Wert wird vom Programm berechnet. "},
          {1, D, "Ergebnis"},
          {110, B, "&Drucken"},
          {2, B, "Abbruch"},
          {111, B, "&Hilfe"}}},
        {202,
         {{101, E, "1000,00"},
          {102, R, "Gutschr."},
          {103, R, "Auszahlg."},
          {104, G, "Zinssätze"},
          {111, E, "7,50"},
          {112, E, "8,50"},
          {113, E, "0,00"},
          {114, E, "0,00"},
          {115, E, "0,00"},
          {116, E, "0,00"},
          {117, E, "0,00"},
          {1, D, "Ergebnis"},
          {121, B, "&Druck"},
          {2, B, "Abbruch"},
          {123, B, "&Hilfe"}}},
        {203,
         {{101, E, "100"},
          {102, R, "mtl."},
          {103, R, "vj."},
          {104, R, "hj."},
          {105, R, "jährl."},
          {106, E, "0"},
          {107, E, "5.50"},
          {108, R, "mtl."},
          {109, R, "vj."},
          {110, R, "hj."},
          {111, R, "jährl."},
          {112, E, "3500"},
          {1, D, "Ergebnis"},
          {120, B, "&Druck"},
          {2, B, "Abbruch"},
          {121, B, "&Hilfe"}}},
        {204,
         {{101, E, "100"},
          {102, E, "72"},
          {103, E, "2.50"},
          {104, E, "84"},
          {105, E, "0"},
          {106, E, "16"},
          {1, D, "Ergebnis"},
          {110, B, "&Druck"},
          {2, B, "Abbruch"},
          {111, B, "&Hilfe"}}},
        {205, {{101, E, ""},      {102, E, ""},          {103, R, "mtl."},   {104, R, "vj."},
               {105, R, "hj."},   {106, R, "j."},        {107, E, ""},       {108, R, "mtl."},
               {109, R, "vj."},   {110, R, "hj."},       {111, R, "j."},     {112, R, "mtl."},
               {113, R, "vj."},   {114, R, "hj."},       {115, R, "j."},     {116, E, ""},
               {117, E, ""},      {120, C, "Aus&druck"}, {1, D, "Ergebnis"}, {2, B, "Abbruch"},
               {121, B, "&Hilfe"}}},
        {206,
         {{107, S, "Rendite festverzinslicher Wertpapiere"},
          {101, E, "95"},
          {102, E, "5.5"},
          {103, R, "halbj."},
          {104, R, "jährlich"},
          {105, E, "100"},
          {106, E, "50"},
          {1, D, "Ergebnis"},
          {110, B, "&Druck"},
          {2, B, "Abbruch"},
          {111, B, "&Hilfe"}}},
        {305,
         {{201, E, ""},
          {202, E, ""},
          {203, E, ""},
          {204, C, "&Abschlußzeile"},
          {205, E, ""},
          {206, E, ""},
          {207, E, ""},
          {208, E, ""},
          {209, E, ""},
          {1, D, "OK"},
          {2, B, "Abbruch"},
          {998, B, "&Hilfe"}}},
    };
    for (const NumberedCase& c : cases) {
        SCOPED_TRACE(c.templateId);
        EXPECT_EQ(NumberedControls(DialogTemplateById(c.templateId)), c.controls);
    }
}

// The labels a person reads next to the fields, in template order.
std::vector<std::string> LabelTexts(const DialogTemplate& t) {
    // Picks by number alone, so an unnumbered control of any kind counts, while the numbered group
    // box "Zinssätze" of template 202 is left to NumberedControls.
    std::vector<std::string> result;
    for (const ControlTemplate& c : t.controls)
        if (c.id == -1)
            result.push_back(c.text);
    return result;
}

// The ampersand is part of the compared text: it marks the letter that, pressed with Alt, leads to
// the field behind the label. Moving it changes the keys a user types, such as Alt+Z for
// "Nominal&zins in %" in template 206. Labels without one, like "Zinsperiode", have no such key.
TEST(DialogTemplates, LabelsAndGroupBoxesCarryTheirTexts) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {101,
         {"&Auszahlung in DM", "&Rückzahlung in DM", "&Zinssatz in %", "Zinsperiode",
          "&Tilgung in %", "ODER Rate in DM", "Tilgungsperiode", "&Laufzeitmonate (oder 0)"}},
        {102,
         {"&Auszahlung in DM", "Datum Auszahlg. MMJJ", "&Zinssatz in %", "Zinsperiode",
          "&Tilgung in %", "ODER Rate in DM", "Tilgungsperiode", "&Planperiode",
          "&Laufzeitmonate"}},
        {103, {"Datum MMJJ", "Betrag in DM", "==============================="}},
        {105,
         {"&Auszahlung in DM", "&Rückzahlung in DM", "&Zinssatz in %", "Zins&periode",
          "&monatliche Tilgung", "Abschluß&gebühr"}},
        {106,
         {"&Kreditbetrag in DM", "&Gebühr in %", "&Zins in % p.M.", "&Anzahl Monatsraten",
          "ODER &Rate in DM"}},
        {107,
         {"&Kreditbetrag in DM", "&Gebühr in %", "&Zins in % p.M.", "&Anzahl Monatsraten",
          "ODER &Rate in DM", "R&estzahlung nach", "Monaten"}},
        {201,
         {"&Anfangskapital", "&Zinssatz in %", "Zinsperiode", "&Laufzeitmonate", "&Endkapital"}},
        {202,
         {"&Anfangskapital", "Zins&verrechnung", "Jahr &1", "Jahr &2", "Jahr &3", "Jahr &4",
          "Jahr &5", "Jahr &6", "Jahr &7"}},
        {203,
         {"&Rate in DM", "Ratenperiode", "&Anzahl Raten", "&Zinssatz in %", "Zinsperiode",
          "&Endkapital", "Bitte einen Wert mit 0 eingeben. Dieser Wert wird dann berechnet."}},
        {204,
         {"&monatliche Rate", "&Anzahl Raten", "&Zinssatz in %", "&Laufzeitmonate",
          "Zins&bonus in %", "Einzahlungsbonus in %"}},
        {205,
         {"&Einmalzahlung", "&Rate", "Ratenperiode", "&Zinssatz in %", "Zinsperiode",
          "Periode Sparplan", "&Laufzeitmonate", "erste Zahlung (MMJJ)"}},
        {206,
         {"&Kaufkurs in %", "Nominal&zins in %", "Zins&periode", "&Rückzahlungskurs in %",
          "&Laufzeitmonate"}},
        {305,
         {"Absender beim Drucken", "Druckparameter in Druckpunkten (0-500)", "Blattrand &oben",
          "Abstand nach Briefkopf", "&linker Blattrand", "Abstand zwischen Zeilen",
          "&unterer Blattrand"}},
    };
    for (const auto& [id, labels] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LabelTexts(DialogTemplateById(id)), labels);
    }
}

TEST(DialogTemplates, ControlsOfTheLoanDialogStandWhereTheFormPutsThem) {
    const DialogTemplate& t = DialogTemplateById(101);
    // 18 numbered controls and 8 labels make 26. This is an ASSERT because a shorter list could
    // make the index 4 below reach past its end.
    ASSERT_EQ(t.controls.size(), 26u);
    // A label has no number, so it is reached by its position: two labels and the fields 101 and
    // 102 come before it, which puts it at index 4.
    const ControlTemplate& rateLabel = t.controls[4];
    EXPECT_EQ(rateLabel.text, "&Zinssatz in %");
    EXPECT_EQ(rateLabel.x, 7);
    EXPECT_EQ(rateLabel.y, 33);
    const ControlTemplate* term = platform::FindControl(t, 114);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->x, 107);
    EXPECT_EQ(term->y, 133);
    EXPECT_EQ(term->width, 56);
    EXPECT_EQ(term->height, 12);
    const ControlTemplate* help = platform::FindControl(t, 121);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->x, 118);
    EXPECT_EQ(help->y, 150);
    EXPECT_EQ(help->width, 35);
    EXPECT_EQ(help->height, 11);
}

// Template 107 has two controls numbered 106, and FindControl must return the first in template
// order, the field, not the note behind it. If the two changed places, a lookup of the months by
// this number would get the note instead.
TEST(DialogTemplates, InTheRebateDialogNumber106ReachesTheMonthsField) {
    const ControlTemplate* months = platform::FindControl(DialogTemplateById(107), 106);
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->kind, ControlKind::Edit);
    EXPECT_EQ(months->text, "15");
    EXPECT_EQ(months->x, 77);
    EXPECT_EQ(months->y, 81);
    // In template 106 the same number belongs to the note alone, so a number means something only
    // together with its template.
    const ControlTemplate* note = platform::FindControl(DialogTemplateById(106), 106);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->kind, ControlKind::Static);
    EXPECT_EQ(note->y, 80);
}

// Edges may touch: a control at x 10 with width 20 lies inside a frame at x 10 with width 20,
// since 30 <= 30.
bool Inside(const ControlTemplate& inner, const ControlTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The strict comparisons let neighbours touch: a control at x 0 with width 10 and one starting at
// x 10 do not overlap, since 10 < 10 is false.
bool Overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(DialogTemplates, EveryTemplateIsAUsableForm) {
    for (const DialogTemplate& t : DialogTemplates()) {
        SCOPED_TRACE(t.id);
        int defaultButtons = 0;
        const ControlTemplate* group = nullptr; // the group box framing the current radio group
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            SCOPED_TRACE(c.text);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_GT(c.width, 0);
            EXPECT_GT(c.height, 0);
            EXPECT_LE(c.x + c.width, t.width);
            EXPECT_LE(c.y + c.height, t.height);
            if (c.kind == ControlKind::DefaultButton) {
                ++defaultButtons;
                // The default button, the one Return presses, must have the number 1, and the
                // count after the loop requires exactly one of them in each template.
                EXPECT_EQ(c.id, 1);
            }
            // The kinds that Tab stops at by themselves. Static texts and group boxes must not
            // stop; for a radio button it depends on its place in the group, so it is judged
            // further down.
            const bool stops = c.kind == ControlKind::Edit || c.kind == ControlKind::CheckBox ||
                               c.kind == ControlKind::PushButton ||
                               c.kind == ControlKind::DefaultButton;
            if (c.kind != ControlKind::RadioButton) {
                EXPECT_EQ(c.tabStop, stops);
                EXPECT_FALSE(c.groupStart);
                // Any other control ends the frame, so only the radio buttons directly behind a
                // group box are held to lie inside it.
                group = c.kind == ControlKind::GroupBox ? &c : nullptr;
                continue;
            }
            // A radio group starts with the first radio button after any other control.
            const bool first = t.controls[i - 1].kind != ControlKind::RadioButton;
            // In template 101 this makes 104 the start and the only tab stop of its group, while
            // 105 to 107 have neither. Two groups need another control between them, or they count
            // as one.
            EXPECT_EQ(c.groupStart, first);
            EXPECT_EQ(c.tabStop, first);
            if (group != nullptr) {
                EXPECT_TRUE(Inside(c, *group));
            }
        }
        EXPECT_EQ(defaultButtons, 1);
        // Apart from group boxes, which frame other controls, no two controls share a spot.
        for (std::size_t i = 0; i < t.controls.size(); ++i)
            for (std::size_t j = i + 1; j < t.controls.size(); ++j) {
                // Starting j behind i takes each pair once, which is enough because Overlap gives
                // the same answer both ways.
                const ControlTemplate& a = t.controls[i];
                const ControlTemplate& b = t.controls[j];
                if (a.kind != ControlKind::GroupBox && b.kind != ControlKind::GroupBox) {
                    EXPECT_FALSE(Overlap(a, b)) << a.text << " / " << b.text;
                }
            }
    }
}

} // namespace
} // namespace finvista::resources
